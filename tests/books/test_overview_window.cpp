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
#include <QHorizontalBarSeries>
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
        // A third warehouse at the first one's location, which sells some of the first quarter.
        db.data().exec(QStringLiteral("insert into TblDMKho (ID_Kho, TenKho, DiaDiemKDID) select 3, 'Kho phụ', DiaDiemKDID from TblDMKho where ID_Kho = 1"));
        db.data().exec(QStringLiteral("update TblDelivery set ID_Kho = 3, TenKHO = 'Kho phụ' where ID_Kho = 1 and DeliveryID % 5 = 0 "
                                      "and InvoiceDate < '2025-04-01'"));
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
        // A location's slice, the inner ring of the warehouses' pie (two locations, one of two
        // warehouses), opens the revenue book of every warehouse.
        auto* locations = qobject_cast<QPieSeries*>(w.findChild<QChartView*>(QStringLiteral("chartKho"))->chart()->series().value(1));
        QVERIFY(locations && locations->count() == 2);
        emit locations->slices().first()->clicked();
        QCOMPARE(opened.size(), before + 3);
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));

        // The best seller's bar (the top one, the last of the set) and a product running out open
        // that product's goods book, in each warehouse it moved in.
        QStringList goods;
        w.preview = [&](rpt::Report& report) {
            opened << report.title();
            QStringList names;
            for (int i = 1; const rpt::Dataset* d = report.dataset(QStringLiteral("frxDB_%1").arg(i)); ++i)
                for (const QVariantList& row : d->rows)
                    if (const QString name = row.value(d->column(QStringLiteral("Ten"))).toString(); !names.contains(name))
                        names << name;
            goods << names.join(u'|');
        };
        const Overview::Figures f = Overview(db.data()).figures(Period::quarter(2025, 1), QDate(2025, 12, 31));
        auto* top = qobject_cast<QHorizontalBarSeries*>(w.findChild<QChartView*>(QStringLiteral("chartBanChay"))->chart()->series().value(0));
        QVERIFY(top && f.top.first().goods);
        emit top->barSets().first()->clicked(int(f.top.size()) - 1);
        QCOMPARE(goods.value(0), f.top.first().name);
        QVERIFY2(opened.last().contains(QStringLiteral("quý 1/2025"), Qt::CaseInsensitive), qPrintable(opened.last()));
        const QRegularExpressionMatch low = QRegularExpression(QStringLiteral("href=\"(sp:\\d+)\"")).match(debts->toHtml());
        QVERIFY(low.hasMatch());
        emit debts->anchorClicked(QUrl(low.captured(1)));
        QCOMPARE(goods.value(1), f.low.first().name);
        // "Tờ khai quý … chưa lập" opens that quarter's declaration.
        auto* undeclared = w.findChild<QLabel*>(QStringLiteral("lblChuaLap"));
        QVERIFY(undeclared->isVisible());
        emit undeclared->linkActivated(QStringLiteral("2/2025"));
        QVERIFY2(opened.last().startsWith(QStringLiteral("Tờ khai 01/CNKD quý 2/2025"), Qt::CaseInsensitive), qPrintable(opened.last()));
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
