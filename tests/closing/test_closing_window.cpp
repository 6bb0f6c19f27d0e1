// The closing window: selectors follow the list, the DaKhoa check box, and the
// questions and refusals of "Khóa sổ" and "Mở khóa sổ".
#include "ClosedPeriods.h"
#include "Fixtures.h"
#include "KhoaSo.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmKhoaSo.h"

#include <QComboBox>
#include <QLineEdit>
#include "UiSqlModel.h"
#include <QTableView>
#include <QtTest>

class TestClosingWindow : public QObject {
    Q_OBJECT

private slots:
    void closeAndReopenThroughTheWindow()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmKhoaSo w(db.data(), prompt);
        w.show();
        QCOMPARE(w.cboQuy()->currentIndex() + 1, Period::quarterOfMonth(QDate::currentDate().month()));
        QCOMPARE(w.eNam()->text(), QString::number(QDate::currentDate().year()));

        // No: nothing. A year with letters: a message, nothing written.
        w.btKhoaSoClick();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Bạn muốn khóa sổ quý này ?")});
        w.eNam()->setText(QStringLiteral("2O25"));
        prompt.answers = {true};
        w.btKhoaSoClick();
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(w.model()->rowCount(), 0);

        for (int q : {1, 2}) {
            prompt.clear();
            w.cboQuy()->setCurrentIndex(q - 1);
            w.eNam()->setText(QStringLiteral("2025"));
            prompt.answers = {true};
            w.btKhoaSoClick();
            QVERIFY(prompt.errors.isEmpty());
        }
        QCOMPARE(w.model()->rowCount(), 2);
        prompt.clear();
        prompt.answers = {true};
        w.btKhoaSoClick();  // quarter 2 again
        QCOMPARE(prompt.errors, QStringList{KhoaSo::alreadyClosed()});

        // The selectors follow the list; reopening quarter 1 first is refused.
        w.selectRow(0);
        QCOMPARE(w.cboQuy()->currentIndex(), 0);
        QCOMPARE(w.eNam()->text(), QStringLiteral("2025"));
        prompt.clear();
        prompt.answers = {true};
        w.btMoKhoaClick();
        QCOMPARE(prompt.errors, QStringList{KhoaSo::laterClosed()});

        // The tick shows the lock and cannot change it: only "Mở khóa sổ" reopens.
        const QModelIndex flag = w.model()->index(1, w.model()->fieldIndex(QStringLiteral("DaKhoa")));
        QCOMPARE(w.model()->data(flag, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!(w.model()->flags(flag) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)));
        QVERIFY(!w.model()->setData(flag, Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(ClosedPeriods(db.data()).isClosed(QDate(2025, 5, 1)));
        prompt.clear();
        prompt.answers = {true};
        w.selectRow(1);
        w.cboQuy()->setCurrentIndex(3);  // the selectors may be changed: the row decides
        w.btMoKhoaClick();
        QVERIFY(prompt.errors.isEmpty());
        QVERIFY(!ClosedPeriods(db.data()).isClosed(QDate(2025, 5, 1)));
        QVERIFY(ClosedPeriods(db.data()).isClosed(QDate(2025, 2, 1)));
        QCOMPARE(w.model()->rowCount(), 1);
        QCOMPARE(w.cboQuy()->currentIndex(), 0);  // the remaining row, quarter 1, is current
    }

    void negativeStockIsShownBeforeClosing()
    {
        TestDb db;
        const int rice = fixture::product(db.data(), QStringLiteral("Gạo ST25"));
        fixture::delivery(db.data(), QStringLiteral("Lan"), 1, rice, QDate(2025, 2, 10), 3, 90000);
        ScriptedPrompt prompt;
        TfrmKhoaSo w(db.data(), prompt);
        w.show();
        w.cboQuy()->setCurrentIndex(0);
        w.eNam()->setText(QStringLiteral("2025"));
        prompt.answers = {true, false};  // close? yes; with stock below zero? no (the default)
        w.btKhoaSoClick();
        QCOMPARE(prompt.questions.size(), 2);
        QVERIFY(prompt.questions[1].contains(QStringLiteral("Gạo ST25 - kho Kho chính: -3")));
        QVERIFY(!ClosedPeriods(db.data()).isClosed(QDate(2025, 2, 1)));
        prompt.clear();
        prompt.answers = {true, true};
        w.btKhoaSoClick();
        QVERIFY(ClosedPeriods(db.data()).isClosed(QDate(2025, 2, 1)));
        QVERIFY(prompt.errors.isEmpty());
    }
};

QTEST_MAIN(TestClosingWindow)
#include "test_closing_window.moc"
