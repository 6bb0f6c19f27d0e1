#include "RenderedReport.h"

#include "Errors.h"
#include "Formats.h"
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
constexpr double pointsToPx = RenderedReport::Dpi / 72.0;

QString wrapHtml(const QString& body) { return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"); }

// A band's text. Pictures come from the report (fields) or from files in the template's
// folder, never from anywhere else on the machine, and never larger than the limit.
class BandDocument : public QTextDocument {
public:
    explicit BandDocument(QString templatePath) : templatePath_(std::move(templatePath)) {}

protected:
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
    layoutDevice_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    layoutDevice_->setDotsPerMeterX(qRound(Dpi / 0.0254));
    layoutDevice_->setDotsPerMeterY(qRound(Dpi / 0.0254));

    const QRectF full = layout_.fullRectPoints();
    pageSize_ = QSizeF(full.width() * pointsToPx, full.height() * pointsToPx);
    const QMarginsF m = layout_.marginsPoints();
    margins_ = QMarginsF(m.left() * pointsToPx, m.top() * pointsToPx, m.right() * pointsToPx, m.bottom() * pointsToPx);
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();

    auto measure = [&](const QString& html) {
        if (html.trimmed().isEmpty())
            return 0.0;
        auto doc = makeBandDocument(pageBand_(html, 9999, 9999));
        doc->setTextWidth(bodyWidth);
        return doc->size().height();
    };
    headerHeight_ = measure(pageHeader_);
    footerHeight_ = measure(pageFooter_);
    bodyHeight_ = pageSize_.height() - margins_.top() - margins_.bottom() - headerHeight_ - footerHeight_;
    if (bodyHeight_ < 50)
        throw Refusal(templateFault(t.path, t.pageHeaderLine, ReportTexts::dauTrangVa()));
}

RenderedReport::~RenderedReport() = default;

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

bool RenderedReport::isLong() const
{
    qsizetype rows = 0;
    for (const Piece& p : pieces_)
        rows += p.rowCount;
    return rows > longTableRows;
}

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

QString RenderedReport::joinedHtml() const
{
    QString html;
    for (const Piece& p : pieces_)
        html += p.table ? tableHtml(p, 0, int(p.rowCount), true) : p.html;
    return html;
}

const QTextDocument& RenderedReport::tallDocument(int piece) const
{
    auto& doc = tall_[piece];
    if (!doc) {
        const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
        doc = makeBandDocument(pieces_[piece].html, QSizeF(bodyWidth, bodyHeight_));
    }
    return *doc;
}

namespace {
// Where the text of a table row starts: its first cell's first line. A row Qt moved to
// the next page starts below that page's repeated header, so any cell tells the page.
double rowTop(QTextDocument& doc, QTextTable* table, int row)
{
    const QTextTableCell cell = table->cellAt(row, 0);
    return cell.isValid() ? doc.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top()
                          : std::numeric_limits<double>::max();
}
}  // namespace

const TablePainter* RenderedReport::tablePainter(int piece) const
{
    const Piece& p = pieces_[piece];
    if (!p.table || p.rowCount == 0)
        return nullptr;
    auto it = painters_.find(piece);
    if (it == painters_.end()) {
        QList<CellRow> cells;
        const QString sample = rows_->row(p.index, 0, &cells);
        QFont font(template_.fontFamily);
        font.setPointSizeF(template_.fontSize);
        const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
        auto painter = TablePainter::make(p, sample, cells, font, [&](const QString& html) {
            auto doc = makeBandDocument(html);
            doc->setTextWidth(bodyWidth);
            doc->size();  // laid out now
            return doc;
        });
        it = painters_.emplace(piece, std::move(painter)).first;
    }
    return it->second.get();
}

double RenderedReport::rowHeight(int piece, int r) const
{
    // Measured in order as the pages need them, each once.
    std::vector<float>& heights = heights_[piece];
    if (r < int(heights.size()))
        return heights[size_t(r)];
    const TablePainter& painter = *painters_.at(piece);
    QList<CellRow> cells;
    while (int(heights.size()) <= r) {
        cells.clear();
        rows_->row(pieces_[piece].index, int(heights.size()), &cells);
        heights.push_back(float(painter.rowHeight(cells.value(0))));
    }
    return heights[size_t(r)];
}

RenderedReport::Fit RenderedReport::fitMeasured(int piece, int from, double room) const
{
    const TablePainter& painter = *painters_.at(piece);
    const int n = int(pieces_[piece].rowCount);
    double total = painter.headHeight();
    int k = 0;
    while (from + k < n && total + rowHeight(piece, from + k) <= room)
        total += rowHeight(piece, from + k++);
    if (from + k < n)
        return {k, false, total};
    if (total + painter.footHeight() <= room)
        return {k, true, total + painter.footHeight()};
    // The rows fit but the footer does not: the last row goes along with it.
    return {std::max(0, k - 1), false, total};
}

RenderedReport::Fit RenderedReport::fitRows(const Piece& piece, int from, int guess, double room) const
{
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
    const int left = int(piece.rowCount) - from;
    int k = std::clamp(guess, 1, std::max(1, left));
    for (;;) {
        const bool last = from + k >= piece.rowCount;
        auto doc = makeBandDocument(tableHtml(piece, from, from + k, last), QSizeF(bodyWidth, room));
        QTextTable* table = firstTable(*doc);
        if (!table)
            return {k, last, doc->size().height()};
        if (doc->pageCount() == 1) {
            const double height = doc->documentLayout()->frameBoundingRect(table).bottom();
            if (last)
                return {k, true, height};
            // Everything fits: try more rows, as many more as the room left suggests.
            const double perRow = std::max(1.0, height / (k + 1));
            k = std::min(left, k + std::max(1, int((room - height) / perRow)));
            continue;
        }
        // The rows whose text starts on the first page are whole there; the first that
        // does not went to the next one, and so did the rest.
        const int headRows = table->format().headerRowCount();
        int fitted = 0;
        while (fitted < k && headRows + fitted < table->rows() && rowTop(*doc, table, headRows + fitted) < room)
            ++fitted;
        if (fitted == k)
            --fitted;  // the rows fit but the footer or the table's bottom did not: one row goes along
        return {std::max(0, fitted), false, room};
    }
}

void RenderedReport::paginate() const { paginateUntil(std::numeric_limits<int>::max()); }

int RenderedReport::pagesReady() const { return body_ ? pages_ : int(pagePlans_.size()); }

bool RenderedReport::paginateUntil(int wanted) const
{
    if (complete_)
        return true;
    if (!started_) {
        started_ = true;
        if (!isLong()) {
            const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
            body_ = makeBandDocument(joinedHtml(), QSizeF(bodyWidth, bodyHeight_));
            pages_ = std::max(1, body_->pageCount());
            finishPages();
            return true;
        }
    }
    while (!complete_ && pagePlans_.size() < wanted)
        paginateStep();
    return complete_;
}

void RenderedReport::finishPages() const
{
    for (int p = 1; p <= pages_; ++p) {
        pageHeaders_ << (pageHeader_.trimmed().isEmpty() ? QString() : pageBand_(pageHeader_, p, pages_));
        pageFooters_ << (pageFooter_.trimmed().isEmpty() ? QString() : pageBand_(pageFooter_, p, pages_));
    }
    complete_ = true;
}

void RenderedReport::paginateStep() const
{
    static const QRegularExpression breakBefore(QStringLiteral("page-break-before\\s*:\\s*always"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Bands stacked on one page add up to a little more than their heights alone.
    constexpr double slack = 4;
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
    Cursor& c = cursor_;
    auto flush = [&] {
        if (!c.page.isEmpty())
            pagePlans_ << c.page;
        c.page.clear();
        c.used = 0;
    };
    if (c.piece >= pieces_.size()) {
        flush();
        pages_ = std::max(1, int(pagePlans_.size()));
        if (pagePlans_.isEmpty())
            pagePlans_ << PagePlan{};
        finishPages();
        return;
    }
    const int i = c.piece;
    const Piece& p = pieces_[i];
    if (!p.table) {
        ++c.piece;
        if (p.html.contains(breakBefore))
            flush();
        auto doc = makeBandDocument(p.html);
        doc->setTextWidth(bodyWidth);
        const double h = doc->size().height();
        if (h > bodyHeight_) {
            flush();
            for (int k = 0; k < tallDocument(i).pageCount(); ++k)
                pagePlans_ << PagePlan{Segment{i, 0, 0, false, k}};
            return;
        }
        if (c.used + h > bodyHeight_ - (c.page.isEmpty() ? 0 : slack))
            flush();
        c.page << Segment{i};
        c.used += h;
        return;
    }
    const TablePainter* painter = tablePainter(i);
    const double room = bodyHeight_ - c.used - (c.page.isEmpty() ? 0 : slack);
    Fit fit = painter ? fitMeasured(i, c.from, room) : fitRows(p, c.from, c.guess, room);
    if (fit.rows == 0 && !fit.foot) {
        if (!c.page.isEmpty()) {
            flush();
            return;
        }
        // Not one row fits an empty page: it is printed cut at the page's foot.
        fit = {1, c.from + 1 >= p.rowCount, bodyHeight_};
    }
    c.page << Segment{i, c.from, c.from + fit.rows, fit.foot};
    c.guess = fit.rows + 2;  // the next page most likely holds as many
    c.from += fit.rows;
    if (fit.foot) {
        c.used += fit.height;
        ++c.piece;
        c.from = 0;
        return;
    }
    flush();
}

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
            rows_->row(p.index, r, &rows);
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

int RenderedReport::pageCount() const
{
    paginate();
    return pages_;
}

QString RenderedReport::plainText() const
{
    paginate();
    if (body_)
        return body_->toPlainText();
    QStringList pages;
    for (int p = 0; p < pages_; ++p)
        pages << pageText(p);
    return pages.join(u'\n');
}

QString RenderedReport::pageText(int page) const
{
    paginate();
    page = std::clamp(page, 0, pages_ - 1);
    QStringList lines;
    // A page of one document laid out in pages: the lines whose text starts on it.
    auto slice = [&](const QTextDocument& doc, int slice) {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const double top = doc.documentLayout()->blockBoundingRect(b).top();
            if (top >= slice * bodyHeight_ && top < (slice + 1) * bodyHeight_ && !b.text().isEmpty())
                lines << b.text();
        }
    };
    if (body_) {
        slice(*body_, page);
        return lines.join(u'\n');
    }
    const PagePlan& plan = pagePlans_[page];
    if (plan.size() == 1 && plan.first().tallPage >= 0) {
        slice(tallDocument(plan.first().piece), plan.first().tallPage);
        return lines.join(u'\n');
    }
    auto cellsText = [&](const QList<CellRow>& rows) {
        for (const CellRow& row : rows) {
            QStringList cells;
            for (const Cell& c : row)
                cells << htmlToPlain(c.html);
            lines << cells.join(u'\t');
        }
    };
    for (const Segment& seg : plan) {
        const Piece& p = pieces_[seg.piece];
        if (!p.table) {
            lines << makeBandDocument(p.html)->toPlainText();
            continue;
        }
        cellsText(p.headCells);
        QList<CellRow> rows;
        for (int r = seg.from; r < seg.to; ++r)
            rows_->row(p.index, r, &rows);
        cellsText(rows);
        if (seg.foot)
            cellsText(p.footCells);
    }
    return lines.join(u'\n');
}

QString RenderedReport::title() const { return QFileInfo(template_.path).completeBaseName(); }

void RenderedReport::paintPage(QPainter& painter, int page) const
{
    // A page can be painted as soon as it is cut; the page bands (which may count the
    // pages) follow once every page is.
    paginateUntil(page + 1);
    page = std::clamp(page, 0, pagesReady() - 1);
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), pageSize_), Qt::white);
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
    if (!pageHeaders_.value(page).isEmpty()) {
        auto doc = makeBandDocument(pageHeaders_[page]);
        doc->setTextWidth(bodyWidth);
        painter.save();
        painter.translate(margins_.left(), margins_.top());
        doc->drawContents(&painter);
        painter.restore();
    }
    painter.save();
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    const PagePlan* plan = body_ ? nullptr : &pagePlans_[page];
    if (plan && !(plan->size() == 1 && plan->first().tallPage >= 0)) {
        // A page of a long body: its parts stacked, each its own small document or rows
        // painted directly.
        painter.translate(margins_.left(), margins_.top() + headerHeight_);
        ctx.clip = QRectF(0, 0, bodyWidth, bodyHeight_);
        painter.setClipRect(ctx.clip);
        double y = 0;
        for (const Segment& seg : *plan) {
            const Piece& p = pieces_[seg.piece];
            painter.save();
            painter.translate(0, y);
            if (const TablePainter* table = p.table ? tablePainter(seg.piece) : nullptr) {
                table->paintHead(painter);
                double rowsTop = table->headHeight(), at = rowsTop;
                std::vector<double> heights;
                QList<CellRow> cells;
                for (int r = seg.from; r < seg.to; ++r) {
                    const double h = rowHeight(seg.piece, r);
                    cells.clear();
                    rows_->row(p.index, r, &cells);
                    painter.save();
                    painter.translate(0, at);
                    table->paintRow(painter, cells.value(0), h);
                    painter.restore();
                    heights.push_back(h);
                    at += h;
                }
                table->paintGrid(painter, rowsTop, heights);
                if (seg.foot) {
                    painter.save();
                    painter.translate(0, at);
                    table->paintFoot(painter);
                    painter.restore();
                    at += table->footHeight();
                }
                y += at;
            } else {
                auto doc = makeBandDocument(p.table ? tableHtml(p, seg.from, seg.to, seg.foot) : p.html);
                doc->setTextWidth(bodyWidth);
                QAbstractTextDocumentLayout::PaintContext part = ctx;
                part.clip = QRectF(0, 0, bodyWidth, bodyHeight_ - y);
                doc->documentLayout()->draw(&painter, part);
                y += doc->size().height();
            }
            painter.restore();
        }
    } else {
        // A slice of one document laid out in pages.
        const QTextDocument& doc = plan ? tallDocument(plan->first().piece) : *body_;
        const int slice = plan ? plan->first().tallPage : page;
        painter.translate(margins_.left(), margins_.top() + headerHeight_ - slice * bodyHeight_);
        ctx.clip = QRectF(0, slice * bodyHeight_, bodyWidth, bodyHeight_);
        painter.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&painter, ctx);
    }
    painter.restore();
    if (!pageFooters_.value(page).isEmpty()) {
        auto doc = makeBandDocument(pageFooters_[page]);
        doc->setTextWidth(bodyWidth);
        painter.save();
        painter.translate(margins_.left(), pageSize_.height() - margins_.bottom() - footerHeight_);
        doc->drawContents(&painter);
        painter.restore();
    }
    painter.restore();
}

QImage RenderedReport::pageImage(int page, double dpi) const
{
    const double scale = dpi / Dpi;
    QImage img((pageSize_ * scale).toSize(), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    paintPage(p, page);
    return img;
}

std::unique_ptr<QTextDocument> RenderedReport::wholeDocument() const { return makeBandDocument(joinedHtml()); }

}  // namespace rpt
