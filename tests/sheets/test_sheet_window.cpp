// "Nhập từ Excel": the preview writes nothing, the import asks and writes the good rows, a
// template saved from the window reads back, and a file that is no sheet is said and kept out.
#include "ScriptedPrompt.h"
#include "SheetImport.h"
#include "Fixtures.h"
#include "TestDb.h"
#include "TfrmNhapExcel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
QString writeFile(const QString& dir, const char* name, const QByteArray& bytes)
{
    const QString path = QDir(dir).filePath(QLatin1String(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}
}  // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT

private slots:
    void previewThenImport()
    {
        TestDb db;
        Tdata& data = db.data();
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Gói')"));
        ScriptedPrompt prompt;
        TfrmNhapExcel w(data, prompt);
        w.openFile(writeFile(db.dir(), "hang.csv", "Ten hang;Don vi tinh;Gia ban le\nKeo dua;Goi;30.000\nKeo lac;Lit;1\n;Goi;5\n"));
        auto* grid = w.findChild<QTableWidget*>(QStringLiteral("grdXemTruoc"));
        QCOMPARE(grid->rowCount(), 3);
        // The rows to mend first, each with its problem; then what will be done.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Đơn vị tính \"Lit\" chưa có trong danh mục."));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Thiếu Tên hàng."));
        QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("2"));
        QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("Thêm"));
        QCOMPARE(data.scalar(QStringLiteral("select count(*) from TblProduct")).toInt(), 0);  // tried, not written
        auto* nhap = w.findChild<QPushButton*>(QStringLiteral("btNhap"));
        QVERIFY(nhap->isEnabled());

        prompt.answers = {false};  // No: nothing
        nhap->click();
        QCOMPARE(prompt.questions.last(), QStringLiteral("Nhập 1 dòng vào danh mục \"Hàng hóa, dịch vụ\"? 2 dòng có lỗi sẽ không được nhập."));
        QCOMPARE(data.scalar(QStringLiteral("select count(*) from TblProduct")).toInt(), 0);
        prompt.answers = {true};
        nhap->click();
        QCOMPARE(fixture::row(data, QStringLiteral("select UnitName, RetailPrice from TblProduct where ProductName = 'Keo dua'")),
                 QStringLiteral("Gói/30000"));
        QCOMPARE(prompt.infos.last(), QStringLiteral("Đã nhập xong. Đã thêm 1, sửa 0, bỏ qua 0 dòng đã có; 2 dòng không nhập."));
        QVERIFY(!nhap->isEnabled());

        // The template of the kind shown, then read back as a file that has every row already.
        const QString mau = QDir(db.dir()).filePath(QStringLiteral("mau"));
        w.chooseTemplateFile = [&](const QString& suggested) {
            [&] { QVERIFY(suggested.endsWith(QStringLiteral("hang-hoa.xlsx"))); }();
            return mau;
        };
        w.findChild<QPushButton*>(QStringLiteral("btTaiMau"))->click();
        QVERIFY(QFile::exists(mau + QStringLiteral(".xlsx")));
        w.openFile(mau + QStringLiteral(".xlsx"));
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Bỏ qua (đã có)"));
        QVERIFY(!nhap->isEnabled());

        // A file that is no workbook: its message, and the window keeps nothing of it.
        w.openFile(writeFile(db.dir(), "hong.xlsx", "PK\x03\x04 no zip"));
        QVERIFY(prompt.errors.last().startsWith(QStringLiteral("Tệp này không phải là bảng tính Excel (.xlsx) đọc được")));
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(!nhap->isEnabled());
    }
};

QTEST_MAIN(TestSheetWindow)
#include "test_sheet_window.moc"
