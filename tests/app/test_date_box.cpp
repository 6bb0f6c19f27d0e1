// A date box takes typing at once and never opens on 1900.
#include "UiDateBox.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestDateBox : public QObject {
    Q_OBJECT

private slots:
    void typingReplacesTheDate()
    {
        const struct {
            const char* typed;
            QDate date;
        } cases[] = {
            {"15052025", QDate(2025, 5, 15)},  {"15/05/2025", QDate(2025, 5, 15)}, {"1/5/2025", QDate(2025, 5, 1)},
            {"01.12.2024", QDate(2024, 12, 1)}, {"31022025", QDate(2024, 1, 1)},   // no 31 February: the date stays
            {"15/0", QDate(2024, 1, 1)},        // not a date: the date stays
        };
        for (const auto& c : cases) {
            QWidget form;
            auto* box = new UiDateBox;
            auto* next = new QLineEdit;
            auto* v = new QVBoxLayout(&form);
            v->addWidget(box);
            v->addWidget(next);
            box->setDate(QDate(2024, 1, 1));
            form.show();
            QApplication::setActiveWindow(&form);
            QVERIFY(QTest::qWaitForWindowActive(&form));
            box->setFocus();
            QTest::keyClicks(box, QString::fromUtf8(c.typed));
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(box->date(), c.date);
            QCOMPARE(box->text(), c.date.toString(QStringLiteral("dd/MM/yyyy")));
            QVERIFY2(next->hasFocus(), c.typed);  // Tab leaves the box
        }
        // Enter takes the typing too; Backspace corrects it.
        UiDateBox box;
        box.setDate(QDate(2024, 1, 1));
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("150520255"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.date(), QDate(2025, 5, 15));
    }

    void blankOpensOnToday()
    {
        UiDateBox box;
        box.setMinimumDate(QDate(1900, 1, 1));
        box.setSpecialValueText(QStringLiteral(" "));
        box.setDate(QDate(1900, 1, 1));
        box.show();
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(box.calendarWidget()->yearShown(), QDate::currentDate().year());
        QCOMPARE(box.calendarWidget()->monthShown(), QDate::currentDate().month());
        QCOMPARE(box.text(), QStringLiteral(" "));
    }

    // A box that may hold no date gives no date back, and its date once one is set; the
    // keyboard opens a blank box's calendar on today as a click does.
    void blankMeansNoDate()
    {
        UiDateBox box;
        box.allowBlank();
        box.setDateOrBlank(QDate());
        QVERIFY(!box.dateOrNull().isValid());
        QCOMPARE(box.text(), QStringLiteral(" "));
        box.show();
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_F4);
        QCOMPARE(box.calendarWidget()->yearShown(), QDate::currentDate().year());
        box.setDateOrBlank(QDate(2025, 5, 15));
        QCOMPARE(box.dateOrNull(), QDate(2025, 5, 15));
        QCOMPARE(box.text(), QStringLiteral("15/05/2025"));
    }
};

QTEST_MAIN(TestDateBox)
#include "test_date_box.moc"
