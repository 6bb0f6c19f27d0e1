#include "DeclarationXml.h"
#include "DeclarationXmlParts.h"
#include "Reasons.h"
#include "Declaration2026.h"
#include "Declaration2026Xml.h"

#include "BookTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "BookFigures.h"
#include "TaxCode.h"
#include "Tdata.h"
#include "Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlRecord>
#include <QXmlStreamWriter>
#include <array>
#include <cmath>

namespace {

using namespace declxml;

void writeIdentityPapers(Tree& x)
{
    x.empty({"ct17"});
    x.nil("ct17_ngay");
    x.open("CNKDChuaDangKyThue");
    x.nil("ct18a_ngaySinh");
    x.empty({"ct18b_maQuocTich", "ct18b_tenQuocTich", "ct18c_ma", "ct18c_ten", "ct18c_soCMND_CCCD"});
    x.nil("ct18c_1_ngayCap");
    x.el("ct18c_2_noiCap_loai", "01");
    x.empty({"ct18c_2_noiCap_ten", "ct18c_2_noiCap_ma"});
    x.close();
    x.open("CNKDKhongCoCMND_CCCD");
    x.empty({"ct18d_ma"});
    x.el("ct18d_ten", "Hộ chiếu");  // data
    x.empty({"ct18d_soHoChieu"});
    x.nil("ct18d_1_ngayCap");
    x.el("ct18d_2_noiCap_loai", "02");
    x.empty({"ct18d_2_noiCap_ten", "ct18d_2_noiCap_ma"});
    x.el("ct18dd_ma", "1040");
    x.el("ct18dd_ten", "Giấy thông hành");  // data
    x.empty({"ct18dd_soGiayThongHanh"});
    x.nil("ct18dd_1_ngayCap");
    x.el("ct18dd_2_noiCap_loai", "03");
    x.empty({"ct18dd_2_noiCap_ten", "ct18dd_2_noiCap_ma"});
    x.el("ct18e_ma", "1070");
    x.el("ct18e_ten", "CMT biên giới");  // data
    x.empty({"ct18e_soCMNDBienGioi"});
    x.nil("ct18e_1_ngayCap");
    x.empty({"ct18e_2_noiCap_loai", "ct18e_2_noiCap_ten", "ct18e_2_noiCap_ma"});
    x.el("ct18f_ma", "3000");
    x.el("ct18f_ten", "Giấy tờ khác");  // data
    x.empty({"ct18f_soGiayToKhac"});
    x.nil("ct18f_1_ngayCap");
    x.el("ct18f_2_noiCap_loai", "03");
    x.empty({"ct18f_2_noiCap_ten", "ct18f_2_noiCap_ma"});
    x.close();
    x.open("CT18g");
    x.empty({"ct18g_soNha", "ct18g_maPhuong", "ct18g_tenPhuong", "ct18g_maQuan", "ct18g_tenQuan", "ct18g_maTinh", "ct18g_tenTinh"});
    x.close();
    x.open("CT18h");
    x.empty({"ct18h_soNha", "ct18h_maPhuong", "ct18h_tenPhuong", "ct18h_maQuan", "ct18h_tenQuan", "ct18h_maTinh", "ct18h_tenTinh"});
    x.close();
    x.open("CT18i");
    x.empty({"ct18i_soGiayTo"});
    x.nil("ct18i_ngayCap");
    x.empty({"ct18i_coQuanCap"});
    x.close();
    x.el("ct18k", "0");
    x.open("ToChucKThay");
    x.empty({"ct22"});
    x.nil("ct23");
    x.empty({"ct24", "ct25", "ct26", "ct27"});
    x.close();
}

void writeHeader(Tree& x, const QSqlRecord& s)
{
    auto f = [&](const char* field) { return text(s.value(QLatin1String(field))); };
    x.open("Header");
    // The six taxpayer types: a household declaring by the declaration method.
    x.el("hkdcnkdnopthuekhoan", flag(false));
    x.el("cnkdnopps", flag(false));
    x.el("tccnkhainopthay", flag(false));
    x.el("hkdcnkdnopkekhai", flag(true));
    x.el("hkdcnkdnnxddoanhthu", flag(false));
    x.el("hkdchuyendoipptinhthue", flag(false));
    x.el("ct05", f("CompanyName"));
    x.el("ct06", f("TaiKhoanNH"));
    x.open("CT08");
    x.open("NNgheKDoanh", 1);
    x.el("maNNgheKDoanh", f("MaNNKD"));
    x.el("tenNNgheKDoanh", f("MaNNKD") + u'-' + f("NganhNgheKD"));
    x.close();
    x.close();
    x.el("ct08a", flag(false));
    x.el("ct09", f("DienTichKD"));
    x.el("ct09a", flag(s.value(QStringLiteral("ThueMB")).toInt() != 0));
    x.el("ct10", f("SoLD"));
    x.open("CT11");
    x.el("tuGio", f("TuGio"));
    x.el("tuPhut", f("TuPhut"));
    x.el("denGio", f("DenGio"));
    x.el("denPhut", f("DenPhut"));
    x.close();
    x.open("CT12");
    x.el("ct12a_tdtt", flag(false));
    x.el("ct12b_soNha", f("Address"));
    x.el("ct12c_maPhuong", f("MaPhuong"));
    x.el("ct12c_tenPhuong", f("Phuong"));
    x.el("ct12d_maQuan", f("MaHuyen"));
    x.el("ct12d_tenQuan", f("Quan_Huyen"));
    x.el("ct12d_maTinh", f("MaTinh"));
    x.el("ct12d_tenTinh", f("City"));
    x.el("ct12e_kdbiengioi", flag(false));
    x.close();
    x.open("CT13");
    x.el("ct13a_soNha", f("DiachiCT"));
    x.empty({"ct13b_maPhuong"});
    x.el("ct13b_tenPhuong", f("PhuongCT"));
    x.empty({"ct13c_maQuan"});
    x.el("ct13c_tenQuan", f("QuanHuyenCT"));
    x.empty({"ct13d_maTinh"});
    x.el("ct13d_tenTinh", f("CiTyCT"));
    x.close();
    writeIdentityPapers(x);
    x.close();  // Header
}

// Revenue and taxes of the four business lines in ct28 … ct31 and their total in ct32.
void writeDeclared(Tree& x, const DeclarationValues& v)
{
    const std::array<std::pair<const char*, std::pair<const std::array<Money, 4>*, Money>>, 4> groups{{
        {"DoanhThuThueGTGT", {&v.dtGtgt, v.DT_GTGT}},
        {"SoThueGTGT", {&v.thueGtgt, v.THUE_GTGT}},
        {"DoanhThuThueTNCN", {&v.dtTncn, v.DT_TNCN}},
        {"SoThueTNCN", {&v.thueTncn, v.THUE_TNCN}},
    }};
    static const char* const cells[] = {"ct28", "ct29", "ct30", "ct31"};
    x.open("KKThueGTGT_TNCN");
    for (const auto& [group, values] : groups) {
        x.open(group);
        for (int i = 0; i < 4; ++i)
            x.el(cells[i], (*values.first)[i]);
        x.el("ct32", values.second);
        x.close();
    }
    x.close();
}

// The special consumption, resource and environment taxes a household does not declare here.
void writeOtherTaxes(Tree& x)
{
    auto detail = [&](const char* name, std::initializer_list<const char*> zeros) {
        x.open(name, 1);
        x.empty({"ct2_ma", "ct2_ten", "ct3", "ct4"});
        for (const char* z : zeros)
            x.el(z, "0");
        x.close();
    };
    x.open("KKhaiThueTTDB");
    detail("CTietKKhaiThueTTDB", {"ct5", "ct6", "ct7"});
    x.el("tong_ct5", "0");
    x.el("tong_ct7", "0");
    x.close();
    x.open("KKhaiTBVMT_TN");
    x.open("ThueTaiNguyen");
    detail("CTietThueTaiNguyen", {"ct5", "ct6", "ct7", "ct8"});
    x.el("tongCong", "0");
    x.close();
    x.open("ThueBVMT");
    detail("CTietThueBVMT", {"ct5", "ct6", "ct7", "ct8"});
    x.el("tongCong", "0");
    x.close();
    x.open("PhiBVMT");
    detail("CTietPhiBVMT", {"ct5", "ct6", "ct7", "ct8"});
    x.el("tongCong", "0");
    x.close();
    x.close();
}

void writeAppendix(Tree& x, Tdata& data, const Period& q, const CostValues& costs)
{
    x.open("PLuc");
    x.open("PLuc_01_2_BK_HDKD");
    x.open("VlieuDcuSPHH");
    x.open("BKeVLDCSPHH");
    Query rows = BookFigures(data).appendixRows(q);
    // Quantities may have fractions; values are whole đồng.
    static const struct {
        const char* cell;
        const char* field;
        bool money;
    } fields[] = {{"ct06", "ProductName", false}, {"ct07", "Dvt", false},         {"ct08", "SL_DauKy", false},  {"ct09", "Tien_DauKy", true},
                  {"ct10", "SL_NhapKy", false},   {"ct11", "Tien_NhapKy", true}, {"ct12", "SL_XuatKy", false}, {"ct13", "Tien_XuatKy", true},
                  {"ct14", "SL_TonKy", false},    {"ct15", "Tien_TonKy", true}};
    // The total row [16] … [23]: each column of [08] … [15] summed.
    std::array<double, 8> quantities{};
    std::array<Money, 8> values{};
    for (int n = 1; rows.next(); ++n) {
        x.open("CTietHKDCNKD", n);
        for (const auto& f : fields) {
            const QVariant v = rows.value(QLatin1String(f.field));
            x.el(f.cell, f.money ? Money::of(v).toString() : text(v));
        }
        x.close();
        for (int c = 0; c < 8; ++c) {
            const QVariant v = rows.value(QLatin1String(fields[c + 2].field));
            if (fields[c + 2].money)
                values[c] += Money::of(v);
            else
                quantities[c] += v.toDouble();
        }
    }
    static const char* const totalCells[] = {"ct16", "ct17", "ct18", "ct19", "ct20", "ct21", "ct22", "ct23"};
    for (int c = 0; c < 8; ++c)
        x.el(totalCells[c], fields[c + 2].money ? values[c].toString() : number(quantities[c]));
    x.close();  // BKeVLDCSPHH
    x.close();  // VlieuDcuSPHH
    x.open("ChiPhiQL");
    static const char* const cells[] = {"ct24", "ct25", "ct26", "ct27", "ct28", "ct29", "ct30"};
    for (int i = 0; i < 7; ++i)
        x.el(cells[i], costs.cp[i]);
    x.el("ct31", costs.CP31);
    x.close();
    x.close();  // PLuc_01_2_BK_HDKD
    x.close();  // PLuc
}

}  // namespace

const std::array<DeclarationXml::Parameter, 16>& DeclarationXml::parameters()
{
    static const std::array<Parameter, 16> list{{
        {"PBPM_HTKT", BookTexts::phienBanPhanMem()},
        {"TT_NCC_DV", BookTexts::thongTinNhaCungCapDichVu()},
        {"MA_TK", BookTexts::maToKhai()},
        {"TEN_TK", BookTexts::tenToKhai()},
        {"MOTA_BM", BookTexts::moTaBieuMau()},
        {"PB_TK_XML", BookTexts::phienBanToKhaiXml()},
        {"MA_CQT", BookTexts::maCoQuanThue()},
        {"TEN_CQT", BookTexts::tenCoQuanThue()},
        {"MaPhuong", BookTexts::maPhuong()},
        {"Phuong", BookTexts::tenPhuong()},
        {"MaHuyen", BookTexts::maQuanHuyen()},
        {"Quan_Huyen", BookTexts::tenQuanHuyen()},
        {"MaTinh", BookTexts::maTinh()},
        {"City", BookTexts::tenTinh()},
        {"MaNNKD", BookTexts::maNganhNghe()},
        {"NganhNgheKD", BookTexts::tenNganhNghe()},
    }};
    return list;
}

void DeclarationXml::checkRequired()
{
    const QSqlRecord s = data_.settings();
    QStringList missing;
    for (const auto& [field, label] : {std::pair{"MaSoThue", BookTexts::mucMaSoThue()},
                                       std::pair{"NguoiNopThue", BookTexts::mucTenNguoiNopThue()},
                                       std::pair{"Address", BookTexts::mucDiaChiKinhDoanh()}})
        if (s.value(QLatin1String(field)).toString().trimmed().isEmpty())
            missing << label;
    if (!missing.isEmpty())
        throw Refusal(BookTexts::chuaXuatDuoc()
                          .arg(missing.join(QStringLiteral(", "))));
    // A code typed before codes were checked is not written into a file for the authority.
    taxcode::refuseWrong([&](const QString& c) { return s.value(c); }, {"MaSoThue", "MSTDLTHUE"});
}

void DeclarationXml::checkFolder(const QString& folder)
{
    const QFileInfo dir(folder);
    if (!dir.isDir())
        throw DataError(BookTexts::khongXuatDuocFileXmlThu().arg(QDir::toNativeSeparators(folder)));
    if (!dir.isWritable())
        throw DataError(BookTexts::khongXuatDuocFileXmlKhong().arg(QDir::toNativeSeparators(folder)));
}

QString DeclarationXml::fileName(const Period& period)
{
    if (period.isYear())
        return QStringLiteral("QTT_02CNKD_%1.XML").arg(period.yearNumber());
    const Period q = period.asQuarter();
    return QStringLiteral("BCT_%1_%2.XML").arg(q.quarterNumber()).arg(q.yearNumber());
}

Period DeclarationXml::declared(const Period& period)
{
    return period.isYear() && Declaration2026::applies(period) ? period : period.asQuarter();
}

QByteArray DeclarationXml::build(const Period& period, const QDate& today)
{
    // From 2026 the forms of Circular 18/2026; a month is declared as its quarter.
    if (Declaration2026::applies(period))
        return Declaration2026Xml(data_).build(declared(period), today);
    const Period q = period.asQuarter();
    if (!q.isQuarter())
        throw Refusal(BookTexts::chuaCoSo());
    // The figures of the data as it stands now, all read in one view of the file.
    ReadTransaction reading(data_);
    BookFigures figures(data_);
    const DeclarationValues declared = BookFigures::declaration(figures.revenueByLine(q));
    const CostValues costs = figures.costs(q);
    const QSqlRecord s = data_.settings();

    QString body;
    Tree x(&body);
    x.open("HSoThueDTu");
    x.writer().writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    x.writer().writeAttribute(QStringLiteral("xmlns"), QLatin1String(nameSpace));
    x.open("HSoKhaiThue", 1);
    const Form form{text(s.value(QStringLiteral("MA_TK"))), text(s.value(QStringLiteral("TEN_TK"))), text(s.value(QStringLiteral("MOTA_BM"))),
                    text(s.value(QStringLiteral("PB_TK_XML")))};
    writeGeneral(x, s, form, q, today);
    x.open("CTieuTKhaiChinh");
    writeHeader(x, s);
    writeDeclared(x, declared);
    writeOtherTaxes(x);
    x.close();  // CTieuTKhaiChinh
    writeAppendix(x, data_, q, costs);
    x.close();  // HSoKhaiThue
    x.close();  // HSoThueDTu
    x.writer().writeEndDocument();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body.trimmed().toUtf8() + '\n';
}

QString DeclarationXml::save(const QByteArray& document, const Period& period, const QString& folder)
{
    const QString path = QDir(folder).filePath(fileName(period));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        throw DataError(BookTexts::khongGhiDuoc().arg(QDir::toNativeSeparators(path), reasons::writing(path)));
    return path;
}
