/*
 * A preview window for one rendered report. It owns the report and a paginator over it, and shows
 * one page at a time as an image scaled to the chosen zoom. The rest of the book is cut in the
 * background by a zero-interval timer, twenty pages per tick. The navigation buttons go through
 * setPage, and showPageLabel keeps the counter and the buttons in step with how many pages are
 * known so far. Export asks for a file and hands a cancellable progress callback to rpt::exportTo,
 * while printing paints pages onto a QPrinter scaled from the report's Dpi.
 */
#include "TfrmPreview.h"

#include "UiFolders.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Exporters.h"
#include "Prompt.h"
#include "ReportTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// One export format: the file extension that keys it in chooseExport, the menu caption, and the
// save dialog's filter.
struct ExportKind {
    QString ext, caption, filter;
};
// Built once on first use and shared by the export menu and chooseExport; the order of this list
// is the order of the menu.
const QList<ExportKind>& exportKinds()
{
    static const QList<ExportKind> kinds{
        {QStringLiteral("pdf"), ReportTexts::tapTinPdf(), QStringLiteral("PDF (*.pdf)")},
        {QStringLiteral("xlsx"), ReportTexts::bangTinhExcel(), QStringLiteral("Excel (*.xlsx)")},
        {QStringLiteral("csv"), ReportTexts::tapTinCsv(), QStringLiteral("CSV (*.csv)")},
        {QStringLiteral("odt"), ReportTexts::vanBanOdt(), QStringLiteral("OpenDocument (*.odt)")},
        {QStringLiteral("png"), ReportTexts::anhPngMoi(), QStringLiteral("PNG (*.png)")},
        {QStringLiteral("jpg"), ReportTexts::anhJpegMoi(), QStringLiteral("JPEG (*.jpg)")},
    };
    return kinds;
}
}  // namespace

TfrmPreview::TfrmPreview(std::unique_ptr<rpt::RenderedReport> report, Prompt& prompt, QWidget* parent)
    : QDialog(parent, Qt::Window), report_(std::move(report)), pages_(std::make_unique<rpt::Paginator>(*report_)), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(ReportTexts::xemTruoc() + report_->title());
    auto* bar = new QHBoxLayout;
    // Buttons are never auto-default, so pressing Enter in the dialog does not fire whichever
    // button has focus.
    auto button = [&](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    auto* printButton = button(ReportTexts::inHoi(), ReportTexts::inRaMay());
    // A push button sizes itself for its text and the menu's arrow together.
    auto* exportButton = new QPushButton(ReportTexts::xuatRa());
    exportButton->setAutoDefault(false);
    auto* menu = new QMenu(exportButton);
    for (const ExportKind& k : exportKinds())
        menu->addAction(k.caption, this, [this, ext = k.ext] { chooseExport(ext); });
    exportButton->setMenu(menu);
    bar->addWidget(exportButton);
    bar->addSpacing(8);
    first_ = button(QStringLiteral("|<"), ReportTexts::trangDau());
    prev_ = button(QStringLiteral("<"), ReportTexts::trangTruoc());
    pageLabel_ = new QLabel;
    // Measured on a sample with a three-digit page, a four-digit total and the ellipsis, plus 8
    // pixels. Up to those sizes, the label does not widen and shift the bar while the pages are
    // being counted.
    pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().horizontalAdvance(ReportTexts::trangTrenTong().arg(QStringLiteral("888"), QStringLiteral("8888"), CommonTexts::ellipsis())) + 8);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    next_ = button(QStringLiteral(">"), ReportTexts::trangSau());
    last_ = button(QStringLiteral(">|"), ReportTexts::trangCuoi());
    // Arrows need no more room than their marks: the bar fits a small screen.
    for (QPushButton* b : {first_, prev_, next_, last_})
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 28);
    bar->addSpacing(8);
    bar->addWidget(new QLabel(ReportTexts::thuPhong()));
    zoomBox_ = new QComboBox;
    // The item data is read by effectiveZoom: -1 fits the width, 0 fits the whole page, and a
    // positive value is a fraction of real size.
    zoomBox_->addItem(ReportTexts::vuaChieuRong(), -1.0);
    zoomBox_->addItem(ReportTexts::caTrang(), 0.0);
    for (int z : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    bar->addWidget(zoomBox_);
    bar->addStretch();
    auto* close = button(CommonTexts::dong(), QString());

    view_ = new QLabel;
    view_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea;
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: #8a939b; } QLabel { background: #8a939b; }"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(bar);
    v->addWidget(scroll_, 1);

    connect(printButton, &QPushButton::clicked, this, &TfrmPreview::print);
    connect(first_, &QPushButton::clicked, this, [this] { setPage(0); });
    connect(prev_, &QPushButton::clicked, this, [this] { setPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { setPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] {
        // pageCount cuts the whole book before it returns, so the wait cursor covers a possibly
        // long pause.
        QApplication::setOverrideCursor(Qt::WaitCursor);  // the last page waits for every page before it
        const int pages = pages_->pageCount();
        QApplication::restoreOverrideCursor();
        setPage(pages - 1);
    });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this] { setZoom(zoomBox_->currentData().toDouble()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Nine tenths of the screen, inside it.
    if (const QScreen* s = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = s->availableGeometry();
        // For example, an available area of 1920×1080 gives 1728×972, grown to the minimum size
        // hint if needed and never larger than the area.
        const QSize size = (room.size() * 0.9).expandedTo(minimumSizeHint()).boundedTo(room.size());
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room));
    }
    // The save dialog is reached only through this function object, which chooseExport calls.
    fileChooser_ = [this](const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, suggested, filter);
    };
    // The first page shows at once; the rest of a long book is cut a few pages at a time
    // while the window stays usable.
    pages_->paginateUntil(1);
    auto* cutting = new QTimer(this);
    connect(cutting, &QTimer::timeout, this, [this, cutting] {
        // A true result from paginateUntil ends the timer. Only then are the pages shown again, so
        // their headers and footers can carry the final page total.
        if (pages_->paginateUntil(pages_->pagesReady() + 20)) {
            cutting->stop();
            showPage();  // now with the page headers and footers, which count the pages
        } else {
            showPageLabel();
        }
    });
    // With an interval of 0, the timer runs whenever the event loop is idle, so the window keeps
    // answering input between batches.
    if (!pages_->allPagesReady())
        cutting->start(0);
    showPage();
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::preview(const rpt::Report& report, Prompt& prompt, QWidget* parent)
{
    std::unique_ptr<rpt::RenderedReport> rendered;
    // Rendering runs under a wait cursor. On HkdError the cursor is restored and the error is
    // shown, and no window opens.
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        rendered = report.render();
        QApplication::restoreOverrideCursor();
    } catch (const HkdError& e) {
        QApplication::restoreOverrideCursor();
        prompt.error(e.text());
        return;
    }
    // The window runs modally and is destroyed when exec returns, together with the report and the
    // pages it owns.
    TfrmPreview w(std::move(rendered), prompt, parent);
    w.exec();
}

void TfrmPreview::setPage(int page)
{
    // The requested page is cut first, then the index is clamped to the pages that exist. For
    // example, asking for page 15 of a 12-page book shows page 12, and asking for -1 shows the
    // first page.
    pages_->paginateUntil(page + 1);
    page_ = std::clamp(page, 0, pages_->pagesReady() - 1);
    showPage();
}

void TfrmPreview::setZoom(double zoom)
{
    zoom_ = zoom;
    // A value that matches an item selects that item. The signal is blocked so the selection does
    // not call setZoom again; a value that matches no item leaves the box unchanged.
    const int i = zoomBox_->findData(zoom);
    if (i >= 0 && i != zoomBox_->currentIndex()) {
        const QSignalBlocker block(zoomBox_);
        zoomBox_->setCurrentIndex(i);
    }
    showPage();
}

double TfrmPreview::effectiveZoom() const
{
    const QSizeF page = report_->pageSize();
    // The 24-pixel margin keeps a fitted page off the viewport's edges. The 0.1 floor keeps a tiny
    // viewport from giving a zero or negative zoom.
    const QSize room = scroll_->viewport()->size() - QSize(24, 24);
    if (zoom_ < 0)
        return std::max(0.1, room.width() / page.width());
    if (zoom_ == 0)
        return std::max(0.1, std::min(room.width() / page.width(), room.height() / page.height()));
    // Real size: the screen's own dots per inch.
    return zoom_ * logicalDpiX() / rpt::RenderedReport::Dpi;
}

void TfrmPreview::showPage()
{
    // The image is rendered at the device pixel ratio and tagged with it. On a 2× screen it
    // therefore has twice the pixels but the same logical size, so it stays sharp.
    const double ratio = devicePixelRatioF();
    QImage img = pages_->pageImage(page_, rpt::RenderedReport::Dpi * effectiveZoom() * ratio);
    img.setDevicePixelRatio(ratio);
    view_->setPixmap(QPixmap::fromImage(img));
    showPageLabel();
}

void TfrmPreview::showPageLabel()
{
    // While pages are still being cut, the label ends in an ellipsis and next and last stay
    // enabled, because more pages may follow.
    const bool all = pages_->allPagesReady();
    const int known = pages_->pagesReady();
    pageLabel_->setText(ReportTexts::trangTrenTong().arg(QString::number(page_ + 1), QString::number(known), all ? QString() : CommonTexts::ellipsis()));
    first_->setEnabled(page_ > 0);
    prev_->setEnabled(page_ > 0);
    next_->setEnabled(!all || page_ + 1 < known);
    last_->setEnabled(!all || page_ + 1 < known);
}

void TfrmPreview::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The page fits the width the window has once shown, not the size it had while built.
    layout()->activate();
    showPage();
}

void TfrmPreview::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Only the two fit modes depend on the viewport's size.
    if (zoom_ <= 0)
        showPage();
}

bool TfrmPreview::exportTo(const QString& path)
{
    // The initial maximum comes from pageCount, which cuts the whole book. The callback then
    // resets the maximum to the total the exporter reports.
    QProgressDialog progress(ReportTexts::dangXuat() + QFileInfo(path).fileName() + QStringLiteral("..."),
                             ReportTexts::dung(), 0, pages_->pageCount(), this);
    progress.setWindowTitle(ReportTexts::xuatTapTin());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The callback's false answer is how a cancel reaches the exporter. A Cancelled exception
        // is reported as information, not as an error.
        const auto shown = [&](int done, int total) {
            progress.setMaximum(total);
            progress.setLabelText(ReportTexts::dangXuatTrang().arg(done).arg(total));
            progress.setValue(done);
            return !progress.wasCanceled();
        };
        const QStringList files = rpt::exportTo(*report_, path, shown, pages_.get());
        QApplication::restoreOverrideCursor();
        progress.reset();
        prompt_.info(ReportTexts::daXuatRa() + files.join(QStringLiteral(", ")));
        return true;
    } catch (const Cancelled& e) {
        QApplication::restoreOverrideCursor();
        progress.reset();
        prompt_.info(e.text());
        return false;
    } catch (const HkdError& e) {
        QApplication::restoreOverrideCursor();
        progress.reset();
        prompt_.error(e.text());
        return false;
    }
}

void TfrmPreview::chooseExport(const QString& kind)
{
    const auto& kinds = exportKinds();
    // The kind comes from menu actions built from this same list, so the search finds an entry.
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const ExportKind& k) { return k.ext == kind; });
    // Offered under the name of what it is, in the folder used last.
    const QString dir = folders::start(QStringLiteral("export/folder"));
    QString path = fileChooser_(it->caption, QDir(dir).filePath(report_->fileTitle() + u'.' + kind), it->filter);
    if (path.isEmpty())
        return;
    // An extension is added only when the chosen name has none: "may" becomes "may.xlsx", but
    // "may.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + kind;
    // The folder is remembered before exporting, so it is kept even if the export then fails.
    folders::remember(QStringLiteral("export/folder"), path);
    exportTo(path);
}

void TfrmPreview::print()
{
    // Printing to a printer goes through CUPS, which the package only recommends.
    if (QPrinterInfo::availablePrinters().isEmpty())
        prompt_.info(ReportTexts::chuaCoMayIn());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report_->pageLayout());
    printer.setFullPage(true);
    printer.setDocName(report_->fileTitle());  // also the name offered for printing to a file
    printer.setFromTo(1, pages_->pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages_->pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // For example, a range of 3 to 50 in a 12-page book prints pages 3 to 12, and the current-page
    // choice prints only the page on screen.
    int from = 1, to = pages_->pageCount();
    if (printer.printRange() == QPrinter::PageRange) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages_->pageCount(), printer.toPage());
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = page_ + 1;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        prompt_.error(ReportTexts::khongInDuoc());
        return;
    }
    QProgressDialog progress(ReportTexts::dangIn(), ReportTexts::dung(), from - 1, to, this);
    progress.setWindowTitle(CommonTexts::in());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // The pages are painted in the report's Dpi units, and this scale maps them onto the printer's
    // resolution.
    const double scale = printer.resolution() / rpt::RenderedReport::Dpi;
    painter.scale(scale, scale);
    for (int p = from; p <= to; ++p) {
        progress.setLabelText(ReportTexts::dangInTrang().arg(p).arg(to));
        progress.setValue(p - 1);
        if (progress.wasCanceled()) {
            // The pages sent so far are withdrawn from the printer's queue.
            printer.abort();
            painter.end();
            prompt_.info(ReportTexts::daDungIn());
            return;
        }
        // Only pages after the first start a new sheet; the first sheet is opened by
        // painter.begin.
        if (p > from)
            printer.newPage();
        pages_->paintPage(painter, p - 1);
    }
    progress.setValue(to);
    painter.end();
    // Recorded only after every page in the range is painted, never after a cancel or a failed
    // begin.
    report_->delivered(QStringLiteral("in"));
}
