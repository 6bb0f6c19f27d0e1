// "Tổng quan": the cards show the overview's figures for the period chosen, and the page
// exports as a PDF and a picture.
#include "DemoData.h"
#include "Formats.h"
#include "Overview.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "Report.h"
#include "TfrmTongQuan.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QDir>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

class TestOverviewWindow : public QObject {
    Q_OBJECT

private slots:
    void cardsFollowThePeriod()
    {
        TestDb db;
        generateDemoData(db.data(), DemoSize::small(), 7, 2025);
        ScriptedPrompt prompt;
        TfrmTongQuan w(db.data(), prompt);
        w.resize(1300, 700);
        w.show();
        // This month by default.
        QCOMPARE(w.period(), Period::month(QDate::currentDate().year(), QDate::currentDate().month()));
        Overview o(db.data());
        for (const Period& p : {Period::quarter(2025, 1), Period::year(2025), Period::month(2025, 2)}) {
            w.setPeriod(p);
            QCOMPARE(w.period(), p);
            QTRY_VERIFY(!w.busy());  // read away from the window
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblTieuDe"))->text(), QStringLiteral("Tổng quan kinh doanh %1").arg(p.shortCaption()));
            const Overview::Profit profit = o.profit(p);
            QCOMPARE(w.cardText(QStringLiteral("theDoanhThu")), fmt::amount(profit.revenue));
            QCOMPARE(w.cardText(QStringLiteral("theLaiGop")), fmt::amount(profit.gross()));
            QCOMPARE(w.cardText(QStringLiteral("thePhaiThu")), fmt::amount(o.receivables(p).total));
        }
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));

        // A figure opens its book for the same period (the first quarter has its cash opening).
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        w.setPeriod(Period::quarter(2025, 1));
        QTRY_VERIFY(!w.busy());
        QStringList opened;
        w.preview = [&](rpt::Report& report) { opened << report.title(); };
        for (const char* card : {"theDoanhThu", "theChiPhi", "thePhaiThu", "theTien"})
            w.openBook(QLatin1String(card));
        QVERIFY2(opened.size() == 4, qPrintable(prompt.errors.join(u'\n')));
        QVERIFY2(opened[0].contains(QStringLiteral("quý 1/2025"), Qt::CaseInsensitive), qPrintable(opened.join(u'|')));
        // A month's bar opens that month's revenue book; a partner's name its debt report.
        auto* months = w.findChild<QChartView*>(QStringLiteral("chartThang"));
        auto* bars = qobject_cast<QBarSeries*>(months->chart()->series().value(0));
        QVERIFY(bars);
        emit bars->barSets().last()->clicked(1);
        QVERIFY2(opened.last().contains(QStringLiteral("2/2025")), qPrintable(opened.last()));
        auto* debts = w.findChild<QTextBrowser*>(QStringLiteral("txtCongNo"));
        const QRegularExpression partner(QStringLiteral("href=\"(kh:\\d+)\""));
        const QRegularExpressionMatch m = partner.match(debts->toHtml());
        QVERIFY(m.hasMatch());
        const int before = int(opened.size());
        emit debts->anchorClicked(QUrl(m.captured(1)));
        QCOMPARE(opened.size(), before + 1);
        // A slice opens the revenue book of its warehouse.
        auto* warehouses = qobject_cast<QPieSeries*>(w.findChild<QChartView*>(QStringLiteral("chartKho"))->chart()->series().value(0));
        QVERIFY(warehouses && warehouses->count() > 0);
        emit warehouses->slices().first()->clicked();
        QCOMPARE(opened.size(), before + 2);
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));

        for (const char* name : {"tongquan.pdf", "tongquan.png"}) {
            const QString file = QDir(db.dir()).filePath(QLatin1String(name));
            QVERIFY(w.exportTo(file));
            QVERIFY(QFileInfo(file).size() > 10000);
        }
    }
};

QTEST_MAIN(TestOverviewWindow)
#include "test_overview_window.moc"
