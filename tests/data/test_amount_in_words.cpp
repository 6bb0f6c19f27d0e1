/*
 * Checks SoThanhChu, which reads an amount typed with '.' between thousands and ',' before
 * decimals as Vietnamese words ending in 'đồng', and doichu, which reads a single three-digit
 * group. A parameterised gtest runs every row of the table through SoThanhChu; separate tests
 * cover the group reader and the refusals.
 */
#include "AmountInWords.h"
#include "Errors.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char* typed;
    const char* words;
};

// Worked rounding: '1234,6' rounds to 1235 and '2,5' to 2. Zero reads in lowercase while the other
// amounts start with a capital. A group that reads as zero inside a larger number still says
// 'không trăm', as in 1.005.
const Case cases[] = {
    {"0", "không đồng"},
    {"5", "Năm đồng"},
    {"11", "Mười một đồng"},
    {"15", "Mười lăm đồng"},
    {"21", "Hai mươi mốt đồng"},
    {"25", "Hai mươi lăm đồng"},
    {"31", "Ba mươi mốt đồng"},
    {"105", "Một trăm lẻ năm đồng"},
    {"110", "Một trăm mười đồng"},
    {"250", "Hai trăm năm mươi đồng"},
    {"1.000", "Một nghìn đồng"},
    {"1.005", "Một nghìn không trăm lẻ năm đồng"},
    {"2.021", "Hai nghìn không trăm hai mươi mốt đồng"},
    {"10.000", "Mười nghìn đồng"},
    {"1.000.000", "Một triệu đồng"},
    {"1.000.005", "Một triệu không trăm lẻ năm đồng"},
    {"12.500.000", "Mười hai triệu năm trăm nghìn đồng"},
    {"1.250.000.000", "Một tỷ hai trăm năm mươi triệu đồng"},
    {"15.000.000.001", "Mười lăm tỷ không trăm lẻ một đồng"},
    {"999.999.999.999",
     "Chín trăm chín mươi chín tỷ chín trăm chín mươi chín triệu chín trăm chín mươi chín nghìn chín trăm chín "
     "mươi chín đồng"},
    {"1.000.000.000.000", "Một nghìn tỷ đồng"},
    {"1.500.000.000.000", "Một nghìn năm trăm tỷ đồng"},
    {"2.005.000.000.000", "Hai nghìn không trăm lẻ năm tỷ đồng"},
    {"2.000.005.000.000", "Hai nghìn tỷ không trăm lẻ năm triệu đồng"},
    {"15.000.000.000.001", "Mười lăm nghìn tỷ không trăm lẻ một đồng"},
    {"999.999.999.999.999",
     "Chín trăm chín mươi chín nghìn chín trăm chín mươi chín tỷ chín trăm chín mươi chín triệu chín trăm chín "
     "mươi chín nghìn chín trăm chín mươi chín đồng"},
    {"1000000", "Một triệu đồng"},
    {"1234,6", "Một nghìn hai trăm ba mươi lăm đồng"},
    {"2,5", "Hai đồng"},         // a half goes to the even neighbour
    {"0,4", "không đồng"},       // rounds to nothing: still a sentence, never " đồng"
};

class AmountInWords : public ::testing::TestWithParam<Case> {};

TEST_P(AmountInWords, ReadsTheTypedAmount)
{
    // The typed text is printed when a row fails, so failing rows can be told apart.
    EXPECT_EQ(SoThanhChu(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().words))
        << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Table, AmountInWords, ::testing::ValuesIn(cases));
}  // namespace

TEST(Doichu, ReadsOneGroupWithItsHundreds)
{
    // Each group is read with its hundreds and a leading space, even when the hundreds digit is 0,
    // so groups join by simple concatenation.
    EXPECT_EQ(doichu(0), QStringLiteral(" không trăm"));
    EXPECT_EQ(doichu(5), QStringLiteral(" không trăm lẻ năm"));
    EXPECT_EQ(doichu(10), QStringLiteral(" không trăm mười"));
    EXPECT_EQ(doichu(15), QStringLiteral(" không trăm mười lăm"));
    EXPECT_EQ(doichu(21), QStringLiteral(" không trăm hai mươi mốt"));
    EXPECT_EQ(doichu(999), QStringLiteral(" chín trăm chín mươi chín"));
}

TEST(SoThanhChu, TextThatIsNotANumberIsRefused)
{
    EXPECT_THROW(SoThanhChu(QStringLiteral("12a")), Refusal);
    EXPECT_THROW(SoThanhChu(QString()), Refusal);
    EXPECT_THROW(SoThanhChu(QStringLiteral("1234.5")), Refusal);  // "." only between thousands
    EXPECT_THROW(SoThanhChu(QStringLiteral("1.000.000.000.000.000")), Refusal);  // beyond what the totals show
}
