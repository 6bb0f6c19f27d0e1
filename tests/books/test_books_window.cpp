// The books window: the period rules of "Xem", the messages of a missing opening balance
// or warehouse, and the bank book's account chooser.
#include "Fixtures.h"
#include "Report.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmReport.h"
#include "TfrmbcCongNo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

class TestBooksWindow : public QObject {
    Q_OBJECT

private slots:
    void periodsAndBooks()
    {
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        TestDb db;
        Tdata& data = db.data();
        const int rice = fixture::product(data, QStringLiteral("Gạo"));
        data.exec(QStringLiteral("update TblProduct set MaDMNN = 1 where ProductID = :P"), {rice});
        for (const QDate& d : {QDate(2025, 2, 10), QDate(2025, 3, 10)})
            fixture::delivery(data, QStringLiteral("Lan"), 1, rice, d, 1, 100000);
        data.exec(QStringLiteral("update TblDelivery set TenKHO = (select TenKho from TblDMKho where ID_Kho = 1)"));
        fixture::voucher(data, true, QDateTime(QDate(2025, 2, 1), QTime(8, 0)), 300000);
        fixture::voucher(data, false, QDateTime(QDate(2025, 3, 1), QTime(8, 0)), 50000);

        ScriptedPrompt prompt;
        TfrmReport w(data, prompt);
        std::unique_ptr<rpt::Report> last;
        w.setPreview([&](rpt::Report& r) { last = std::make_unique<rpt::Report>(r); });
        w.show();
        QCOMPARE(w.cboQuy()->currentIndex(), QDate::currentDate().month() - 1);
        w.eNam()->setText(QStringLiteral("2025"));
        w.cboQuy()->setCurrentIndex(2);  // "Tháng 3"
        QCOMPARE(w.d1()->date(), QDate(2025, 3, 1));
        QCOMPARE(w.d2()->date(), QDate(2025, 3, 31));

        // The revenue book keeps the month.
        w.btPrintClick();
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));
        QCOMPARE(last->dataset(QStringLiteral("frxDB"))->rows.size(), 1);
        QCOMPARE(w.cboQuy()->currentIndex(), 2);

        // The cash book turns the month into its quarter, once there is an opening balance.
        w.radio(Books::Book::Cash)->setChecked(true);
        w.btPrintClick();
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Chưa thấy số dư ban đầu, hãy cập nhật số dư ban đầu của quỹ tiền mặt")});
        data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Quy, Nam, Thang) values (1000000, 1, 2025, 1)"));
        prompt.clear();
        w.btPrintClick();
        QVERIFY(prompt.errors.isEmpty());
        QCOMPARE(w.cboQuy()->currentText(), QStringLiteral("Quý 1"));
        QCOMPARE(last->dataset(QStringLiteral("frxSoQuy"))->rows.size(), 2);
        QCOMPARE(data.scalar(QStringLiteral("select SoDuCK_Temp from TblTienMatBD")).toDouble(), 1250000.0);

        // The bank book asks for its account; no account, no print.
        bool asked = false;
        w.setAccountChooser([&] {
            asked = true;
            return std::make_pair(QString(), QString());
        });
        last.reset();
        w.radio(Books::Book::Bank)->setChecked(true);
        w.btPrintClick();
        QVERIFY(asked && !last && prompt.errors.isEmpty());

        // The debt reports ask for their partner; closing the question prints nothing.
        QStringList kinds;
        std::optional<int> answer;
        w.setPartnerChooser([&](const QString& kind) {
            kinds << kind;
            return answer;
        });
        last.reset();
        w.cboQuy()->setCurrentIndex(7);  // "Tháng 8"
        w.radio(Books::Book::DebtSuppliers)->setChecked(true);
        w.btPrintClick();
        QVERIFY(!last);
        answer = 0;
        w.btPrintClick();
        QVERIFY(last && prompt.errors.isEmpty());
        QCOMPARE(kinds, (QStringList{QStringLiteral("NCC"), QStringLiteral("NCC")}));
        QCOMPARE(w.cboQuy()->currentText(), QStringLiteral("Quý 3"));

        // The chooser lists active partners after "<< Tất cả >>" and remembers the chosen one.
        data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Address, Active) values ('Lan', 'Huế', 1), ('Cũ', '', 0)"));
        TfrmbcCongNo chooser(data, prompt, QStringLiteral("KH"));
        QCOMPARE(chooser.cboLuaChon()->count(), 2);
        chooser.cboLuaChon()->setCurrentIndex(1);
        QCOMPARE(chooser.eDiaChi()->text(), QStringLiteral("Huế"));
        QVERIFY(chooser.chosenId() > 0);
        chooser.cboLuaChon()->setCurrentIndex(0);
        QCOMPARE(chooser.chosenId(), 0);

        // A year that is not a number is refused; the stock view needs a warehouse.
        w.eNam()->setText(QStringLiteral("20x5"));
        w.radio(Books::Book::Customers)->setChecked(true);
        w.btPrintClick();
        QCOMPARE(prompt.errors.size(), 1);
        w.eNam()->setText(QStringLiteral("2025"));
        w.cboKho()->clear();
        w.radio(Books::Book::Stock)->setChecked(true);
        w.btPrintClick();
        QCOMPARE(prompt.errors.last(), QStringLiteral("Chưa khai báo kho hàng!"));
    }
};

QTEST_MAIN(TestBooksWindow)
#include "test_books_window.moc"
