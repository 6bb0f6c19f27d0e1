/*
 * Turns the evaluated pieces of a report into layout terms: page size and margins in 96 dpi
 * pixels, the heights of the page header and footer bands, and the body height left between them.
 * makeBandDocument gives every piece of HTML the same font, pictures and layout device, so
 * measurements taken here match the pages Paginator cuts. Table pieces are rebuilt as HTML from
 * the RowSource one row at a time, and forEachCellRow walks the same rows as cells for spreadsheet
 * export. The page count and page text come from a new Paginator on each call.
 */
#include "RenderedReport.h"

#include "Errors.h"
#include "Formats.h"
#include "Paginator.h"
#include "ReportExpression.h"
#include "TablePainter.h"
#include "WholeFile.h"
#include "ReportTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTextTable>
#include <QUrl>
#include <limits>

namespace rpt {

namespace {
// Layout pixels per point: 96 / 72 ≈ 1.333, so an A4 width of 595.3 pt becomes about 793.7 px.
constexpr double pointsToPx = RenderedReport::Dpi / 72.0;

QString wrapHtml(const QString& body) { return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"); }

// A band's text. Pictures come from the report (fields) or from files in the template's
// folder, never from anywhere else on the machine, and never larger than the limit.
class BandDocument : public QTextDocument {
public:
    explicit BandDocument(QString templatePath) : templatePath_(std::move(templatePath)) {}

protected:
    // Only image resources are answered. Data URLs go to Qt's own loader. Any other name must pass
    // allowedImage against the template path, and then at most Limits::imageBytes bytes are read
    // from the file.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        if (name.scheme() == QLatin1String("data"))
            return QTextDocument::loadResource(type, name);
        const QString file = allowedImage(templatePath_, name.isLocalFile() ? name.toLocalFile() : name.toString());
        if (file.isEmpty())
            return {};
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QVariant(f.read(Limits::imageBytes)) : QVariant();
    }

private:
    QString templatePath_;
};

}  // namespace

RenderedReport::RenderedReport(const Template& t, QList<Piece> body, std::shared_ptr<RowSource> rows, QString pageHeader,
                               QString pageFooter, std::function<QString(const QString&, int, int)> pageBand,
                               QHash<QString, QByteArray> pictures)
    : template_(t),
      layout_(t.pageLayout()),
      pieces_(std::move(body)),
      rows_(std::move(rows)),
      pageHeader_(std::move(pageHeader)),
      pageFooter_(std::move(pageFooter)),
      pageBand_(std::move(pageBand))
{
    // Lay out against a fixed 96 dpi device, so the preview, the PDF and the printer
    // all get the same pages whatever the screen.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        pictures_.insert(it.key(), QImage::fromData(it.value()));  // an empty or broken picture prints nothing
    // The layout device is a 1×1 image whose resolution is set to 96 dpi: 96 / 0.0254 ≈ 3779.5,
    // rounded to 3780 dots per metre.
    layoutDevice_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    layoutDevice_->setDotsPerMeterX(qRound(Dpi / 0.0254));
    layoutDevice_->setDotsPerMeterY(qRound(Dpi / 0.0254));

    const QRectF full = layout_.fullRectPoints();
    pageSize_ = QSizeF(full.width() * pointsToPx, full.height() * pointsToPx);
    const QMarginsF m = layout_.marginsPoints();
    margins_ = QMarginsF(m.left() * pointsToPx, m.top() * pointsToPx, m.right() * pointsToPx, m.bottom() * pointsToPx);
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();

    // An empty or all-whitespace band takes no height. Any other band is evaluated with 9999 for
    // the page and page count, so page numbers are measured at four digits, then laid out at the
    // body width.
    auto measure = [&](const QString& html) {
        if (html.trimmed().isEmpty())
            return 0.0;
        auto doc = makeBandDocument(pageBand_(html, 9999, 9999));
        doc->setTextWidth(bodyWidth);
        return doc->size().height();
    };
    headerHeight_ = measure(pageHeader_);
    footerHeight_ = measure(pageFooter_);
    // The body must keep at least 50 px; otherwise the template is refused at its page header
    // line.
    bodyHeight_ = pageSize_.height() - margins_.top() - margins_.bottom() - headerHeight_ - footerHeight_;
    if (bodyHeight_ < 50)
        throw Refusal(templateFault(t.path, t.pageHeaderLine, ReportTexts::dauTrangVa()));
}

RenderedReport::~RenderedReport() = default;

// Pictures given to the report win over pictures with the same key from the row source. A default
// QSizeF is invalid, so the document is left without pages unless a size is passed.
std::unique_ptr<QTextDocument> RenderedReport::makeBandDocument(const QString& html, QSizeF pageSize) const
{
    auto doc = std::make_unique<BandDocument>(template_.path);
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    QFont font(template_.fontFamily);
    font.setPointSizeF(template_.fontSize);
    doc->setDefaultFont(font);
    if (pageSize.isValid())
        doc->setPageSize(pageSize);
    for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it)
        doc->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    if (rows_)
        for (auto it = rows_->pictures().cbegin(); it != rows_->pictures().cend(); ++it)
            if (!pictures_.contains(it.key()))
                doc->addResource(QTextDocument::ImageResource, QUrl(it.key()), QImage::fromData(it.value()));
    // The text goes in before the layout exists, so it is laid out once, on first use.
    doc->setHtml(wrapHtml(html));
    doc->documentLayout()->setPaintDevice(layoutDevice_.get());
    return doc;
}

// Lays the whole body out as one document at the body width, then adds margins, bands and 2 px.
// The conversion px / (96/72) / 72 × 25.4 is px / 96 × 25.4, so 960 px gives 254 mm.
double RenderedReport::usedLengthMm() const
{
    auto doc = makeBandDocument(joinedHtml());
    doc->setTextWidth(pageSize_.width() - margins_.left() - margins_.right());
    const double px = margins_.top() + margins_.bottom() + headerHeight_ + footerHeight_ + doc->size().height() + 2;
    return px / pointsToPx / 72.0 * 25.4;
}

// The rows of all tables are summed: two tables of 200 rows give 400, which is over the 300-row
// limit.
bool RenderedReport::isLong() const
{
    qsizetype rows = 0;
    for (const Piece& p : pieces_)
        rows += p.rowCount;
    return rows > longTableRows;
}

// piece.html holds only the opening table tag. Data rows run from `from` up to but not including
// `to`, so 0 to 3 gives rows 0, 1 and 2, and the closing tag is added in every case.
QString RenderedReport::tableHtml(const Piece& piece, int from, int to, bool foot) const
{
    QString html = piece.html;
    if (!piece.head.isEmpty())
        html += QStringLiteral("<thead>") + piece.head + QStringLiteral("</thead>");
    for (int r = from; r < to; ++r)
        html += rowHtml(piece, r);
    if (foot)
        html += piece.foot;
    return html + QStringLiteral("</table>");
}

// Every table is written whole with its foot, and other pieces are taken as they stand.
QString RenderedReport::joinedHtml() const
{
    QString html;
    for (const Piece& p : pieces_)
        html += p.table ? tableHtml(p, 0, int(p.rowCount), true) : p.html;
    return html;
}

// Pieces that are not tables are skipped. An empty CellRow is sent between tables but not before
// the first. The `rows` list is cleared and reused for each data row.
void RenderedReport::forEachCellRow(const std::function<void(const CellRow&)>& each) const
{
    bool first = true;
    for (const Piece& p : pieces_) {
        if (!p.table)
            continue;
        if (!first)
            each(CellRow{});
        first = false;
        for (const CellRow& row : p.headCells)
            each(row);
        QList<CellRow> rows;
        for (int r = 0; r < p.rowCount; ++r) {
            rows.clear();
            rows_->cells(p.index, r, &rows);
            for (const CellRow& row : rows)
                each(row);
        }
        for (const CellRow& row : p.footCells)
            each(row);
    }
}

QList<CellRow> RenderedReport::cells() const
{
    QList<CellRow> all;
    forEachCellRow([&](const CellRow& row) { all << row; });
    return all;
}

// An empty title falls back to the file title, which in turn falls back to the template's file
// name.
QString RenderedReport::title() const { return title_.isEmpty() ? fileTitle() : title_; }

// A new Paginator is built for each of these three calls, so each call paginates the report again.
int RenderedReport::pageCount() const { return Paginator(*this).pageCount(); }

QString RenderedReport::plainText() const { return Paginator(*this).plainText(); }

QString RenderedReport::pageText(int page) const { return Paginator(*this).pageText(page); }

std::unique_ptr<QTextDocument> RenderedReport::wholeDocument() const { return makeBandDocument(joinedHtml()); }

}  // namespace rpt
