// The preview window: paging, zoom, exports, and no preview for a broken template.
#include "Report.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmPreview.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Qt Test case class: QTEST_MAIN runs each private slot below as a separate test, in declaration
// order.
class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    // The shipped customer list is rendered from 80 rows and shown. The test checks the window's
    // title, its placement, the fit-to-width start, page clamping, zoom, and how export success
    // and failure are reported through the scripted prompt.
    void pagesThroughAndExports()
    {
        TestDb db;
        // Eighty customers are enough for the list to span the three or more pages that the check
        // after rendering requires.
        for (int i = 0; i < 80; ++i)
            db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Address) values (:N, 'Đà Nẵng')"),
                           {QStringLiteral("Khách hàng số %1").arg(i)});
        rpt::Report r;
        r.loadFromFile(QStringLiteral(KAVORA_SOURCE_DIR "/Reports/Customer.krp"));
        r.addSettings(db.data());
        Query q = db.data().query(QStringLiteral("select * from TblCustomer order by CustomerName"));
        r.addDataset(QStringLiteral("frxDB"), q);
        r.setTitle(QStringLiteral("Danh mục khách hàng"));
        ScriptedPrompt prompt;
        // The prompt collects messages in its infos and errors lists instead of showing dialogs,
        // and the asserts at the end read those lists.
        TfrmPreview w(r.render(), prompt);
        w.show();
        // Named as the user knows it, inside the screen, the page as wide as the window from the start.
        QVERIFY2(w.windowTitle().endsWith(QStringLiteral("Danh mục khách hàng")), qPrintable(w.windowTitle()));
        QVERIFY(w.screen()->availableGeometry().contains(w.geometry()));
        // Dividing by the device pixel ratio gives the width in logical pixels, so it compares
        // with widget widths on high-dpi screens too. For example, a 1600-pixel pixmap at ratio 2
        // counts as 800.
        const double shown = w.pageView()->pixmap().width() / w.pageView()->pixmap().devicePixelRatio();
        // The page may fall up to 40 logical pixels short of the viewport's width and still count
        // as fitted.
        QVERIFY2(shown > w.pageView()->parentWidget()->width() - 40, qPrintable(QString::number(shown)));
        const int pages = w.pages().pageCount();
        QVERIFY(pages >= 3);
        // The label counts pages from 1, while page() is zero-based, as the clamp checks below
        // show.
        QCOMPARE(w.pageLabel()->text(), QStringLiteral("Trang 1 / %1").arg(pages));
        // Out-of-range page numbers are clamped rather than refused: 99 lands on index pages - 1,
        // and -5 lands on 0.
        w.setPage(99);
        QCOMPARE(w.page(), pages - 1);
        w.setPage(-5);
        QCOMPARE(w.page(), 0);
        w.setZoom(1.0);
        const int real = w.pageView()->pixmap().width();
        // Doubling the zoom must widen the pixmap by more than 1.8 times, which leaves slack for
        // rounding of the rendered width.
        w.setZoom(2.0);
        QVERIFY(w.pageView()->pixmap().width() > real * 1.8);

        const QString pdf = db.dir() + QStringLiteral("/list.pdf");
        // exportTo returns a bool and, on success, adds exactly one info message naming the
        // written path.
        QVERIFY(w.exportTo(pdf));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã xuất ra: ") + pdf});
        // A target whose folders do not exist makes exportTo return false and report exactly one
        // error.
        QVERIFY(!w.exportTo(db.dir() + QStringLiteral("/missing/dir/list.pdf")));
        QCOMPARE(prompt.errors.size(), 1);
    }

    // A long list: the first page shows before the rest is cut; an export is offered under
    // the report's name in the folder used last.
    void longListShowsItsFirstPageAtOnce()
    {
        TestDb db;
        // This is set before the window is built, so whatever folder it remembers is stored under
        // the throwaway test directory rather than the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(db.dir()));  // the folder used last is kept here
        for (int i = 0; i < 400; ++i)
            db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Address) values (:N, 'Huế')"),
                           {QStringLiteral("Khách hàng số %1").arg(i, 3, 10, QChar(u'0'))});
        rpt::Report r;
        r.loadFromFile(QStringLiteral(KAVORA_SOURCE_DIR "/Reports/Customer.krp"));
        r.addSettings(db.data());
        Query q = db.data().query(QStringLiteral("select * from TblCustomer order by CustomerName"));
        r.addDataset(QStringLiteral("frxDB"), q);
        // The space and the slash in this title become hyphens in the suggested file name, giving
        // "DanhMuc-KhachHang-2025".
        r.setFileTitle(QStringLiteral("DanhMuc KhachHang/2025"));
        ScriptedPrompt prompt;
        TfrmPreview w(r.render(), prompt);
        // This is checked straight after construction, before the event loop has run. The pages
        // are still being cut, and the label ends in an ellipsis while the total is unknown.
        QVERIFY(!w.pages().allPagesReady());
        QVERIFY(w.pageLabel()->text().endsWith(QStringLiteral("…")));
        // QTRY_ macros spin the event loop until the condition holds or their timeout passes,
        // which lets the remaining pages finish.
        QTRY_VERIFY(w.pages().allPagesReady());
        QTRY_COMPARE(w.pageLabel()->text(), QStringLiteral("Trang 1 / %1").arg(w.pages().pageCount()));

        QStringList offered;
        // This replaces the file dialog. The first call answers a path in out/, and any later call
        // answers an empty string, so the xlsx export is cancelled but its suggestion is still
        // recorded.
        w.fileChooser_ = [&](const QString&, const QString& suggested, const QString&) {
            offered << suggested;
            return offered.size() == 1 ? db.dir() + QStringLiteral("/out/list.csv") : QString();
        };
        // The folder must exist before the csv export writes into it.
        QDir(db.dir()).mkpath(QStringLiteral("out"));
        w.chooseExport(QStringLiteral("csv"));
        QVERIFY(QFileInfo::exists(db.dir() + QStringLiteral("/out/list.csv")));
        w.chooseExport(QStringLiteral("xlsx"));
        // Only the file name of the first offer is checked, since the test does not fix which
        // folder is offered before any export has been made.
        QCOMPARE(offered.value(0).section(u'/', -1), QStringLiteral("DanhMuc-KhachHang-2025.csv"));
        // The second offer uses the folder chosen for the csv, with the extension switched to the
        // new format.
        QCOMPARE(offered.value(1), db.dir() + QStringLiteral("/out/DanhMuc-KhachHang-2025.xlsx"));
    }

    void brokenTemplateShowsItsFaultAndNoPreview()
    {
        TestDb db;
        rpt::Report r;
        // KhongCoBien names no variable and no settings or datasets are added, so rendering this
        // template is expected to refuse.
        r.setTemplate(rpt::Template::parse(QStringLiteral("<report><title>[KhongCoBien]</title></report>"),
                                           QStringLiteral("Loi.krp")));
        ScriptedPrompt prompt;
        bool previewOpened = false;
        // The zero-delay timer runs once an event loop spins. If preview had opened a modal
        // window, the timer would find it, record that fact, and close it so the test cannot hang.
        QTimer::singleShot(0, [&] {
            if (auto* p = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget())) {
                previewOpened = true;
                p->reject();
            }
        });
        // The error must reach the prompt and the call must return without showing the preview.
        TfrmPreview::preview(r, prompt, nullptr);
        QVERIFY(!previewOpened);
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY(prompt.errors[0].contains(QStringLiteral("không có biến \"KhongCoBien\"")));
    }
};

QTEST_MAIN(TestPreviewWindow)
#include "test_preview_window.moc"
