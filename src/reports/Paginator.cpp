/*
 * Cuts a RenderedReport into pages on demand and paints or reads them back. A report that is not
 * isLong is first laid out as one document; if that fits one page or has no table with rows, it is
 * kept and shown in slices of the body's height. Otherwise paginateStep builds PagePlans one step
 * at a time from a Cursor over the pieces. Each plan holds bands, runs of table rows (fitted by
 * measured TablePainter heights or by trial layouts in fitRows) or one slice of a band taller than
 * a page. Page header and footer bands are evaluated only in finishPages, once the page count is
 * final, so paintPage draws them only after every page is cut.
 */
#include "Paginator.h"

#include "ReportExpression.h"
#include "TablePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace rpt {

// Only a reference is held, so the report must outlive the paginator.
Paginator::Paginator(const RenderedReport& report) : r_(report) {}

Paginator::~Paginator() = default;

namespace {
// Where the text of a table row starts: its first cell's first line. A row Qt moved to
// the next page starts below that page's repeated header, so any cell tells the page.
double rowTop(QTextDocument& doc, QTextTable* table, int row)
{
    // A missing cell counts as infinitely low, so fitRows takes that row as not starting on the
    // page.
    const QTextTableCell cell = table->cellAt(row, 0);
    return cell.isValid() ? doc.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top()
                          : std::numeric_limits<double>::max();
}
}  // namespace

const QTextDocument& Paginator::tallDocument(int piece)
{
    // Made once per piece, with the body's height as its page size, so its pageCount() is the
    // number of body-high slices; each page plan shows one of them.
    auto& doc = tall_[piece];
    if (!doc) {
        const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
        doc = r_.makeBandDocument(r_.pieces_[piece].html, QSizeF(bodyWidth, r_.bodyHeight_));
    }
    return *doc;
}

const TablePainter* Paginator::tablePainter(int piece)
{
    const Piece& p = r_.pieces_[piece];
    if (!p.table || p.rowCount == 0)
        return nullptr;
    // The result is cached by piece even when it is null, so make is tried only once per piece.
    auto it = painters_.find(piece);
    if (it == painters_.end()) {
        QList<CellRow> cells;
        // Row 0, as HTML and as cells, is the sample passed to TablePainter::make.
        const QString sample = r_.rows_->row(p.index, 0, &cells);
        QFont font(r_.template_.fontFamily);
        font.setPointSizeF(r_.template_.fontSize);
        const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
        auto painter = TablePainter::make(p, sample, cells, font, [&](const QString& html) {
            auto doc = r_.makeBandDocument(html);
            doc->setTextWidth(bodyWidth);
            doc->size();  // laid out now
            return doc;
        });
        it = painters_.emplace(piece, std::move(painter)).first;
    }
    return it->second.get();
}

double Paginator::rowHeight(int piece, int r)
{
    // Measured in order as the pages need them, each once.
    std::vector<float>& heights = heights_[piece];
    // Rows are measured from the first unmeasured one up to r, so a first request for row 50
    // measures rows 0–50. painters_.at throws unless tablePainter has already made this piece's
    // painter.
    if (r < int(heights.size()))
        return heights[size_t(r)];
    const TablePainter& painter = *painters_.at(piece);
    QList<CellRow> cells;
    while (int(heights.size()) <= r) {
        cells.clear();
        r_.rows_->cells(r_.pieces_[piece].index, int(heights.size()), &cells);
        // Only the row's first CellRow is measured; value(0) gives an empty row when the source
        // returned none.
        heights.push_back(float(painter.rowHeight(cells.value(0))));
    }
    return heights[size_t(r)];
}

Paginator::Fit Paginator::fitMeasured(int piece, int from, double room)
{
    const TablePainter& painter = *painters_.at(piece);
    const int n = int(r_.pieces_[piece].rowCount);
    // The head repeats on every page, so it counts before any row.
    double total = painter.headHeight();
    int k = 0;
    while (from + k < n && total + rowHeight(piece, from + k) <= room)
        total += rowHeight(piece, from + k++);
    if (from + k < n)
        return {k, false, total};
    // E.g. room 100, head 10, three rows of 20 and a footer of 35: the rows reach 70, but 70 + 35
    // > 100, so two rows stay here and the third goes on with the footer.
    if (total + painter.footHeight() <= room)
        return {k, true, total + painter.footHeight()};
    // The rows fit but the footer does not: the last row goes along with it.
    return {std::max(0, k - 1), false, total};
}

Paginator::Fit Paginator::fitRows(const Piece& piece, int from, int guess, double room)
{
    const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
    const int left = int(piece.rowCount) - from;
    // The first trial takes the guess, but at least one row and at most the rows left.
    int k = std::clamp(guess, 1, std::max(1, left));
    for (;;) {
        const bool last = from + k >= piece.rowCount;
        // A trial layout of those rows as HTML, paged at the room left, so more than one page
        // means they overflow.
        auto doc = r_.makeBandDocument(r_.tableHtml(piece, from, from + k, last), QSizeF(bodyWidth, room));
        QTextTable* table = firstTable(*doc);
        // With no table in the result, the rows are taken as they are, at the document's height.
        if (!table)
            return {k, last, doc->size().height()};
        if (doc->pageCount() == 1) {
            const double height = doc->documentLayout()->frameBoundingRect(table).bottom();
            if (last)
                return {k, true, height};
            // Everything fits: try more rows, as many more as the room left suggests.
            const double perRow = std::max(1.0, height / (k + 1));
            // E.g. room 600, k = 10 and a height of 220 give 20 per row (the head counted as one
            // row), so 19 more are tried: k = 29, capped at the rows left.
            k = std::min(left, k + std::max(1, int((room - height) / perRow)));
            continue;
        }
        // The rows whose text starts on the first page are whole there; the first that
        // does not went to the next one, and so did the rest.
        const int headRows = table->format().headerRowCount();
        int fitted = 0;
        // Rows are counted after the table's repeated header rows; a row whose top lies above the
        // room starts on the first page.
        while (fitted < k && headRows + fitted < table->rows() && rowTop(*doc, table, headRows + fitted) < room)
            ++fitted;
        if (fitted == k)
            --fitted;  // the rows fit but the footer or the table's bottom did not: one row goes along
        // The page is then taken as full, however many rows fitted.
        return {std::max(0, fitted), false, room};
    }
}

void Paginator::paginate() { paginateUntil(std::numeric_limits<int>::max()); }

// A short body counts its document's pages; a long one counts the plans cut so far.
int Paginator::pagesReady() const { return body_ ? pages_ : int(pagePlans_.size()); }

bool Paginator::paginateUntil(int wanted)
{
    if (complete_)
        return true;
    if (!started_) {
        started_ = true;
        // The short path: the whole body as one document at the body's size.
        if (!r_.isLong()) {
            const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
            body_ = r_.makeBandDocument(r_.joinedHtml(), QSizeF(bodyWidth, r_.bodyHeight_));
            pages_ = std::max(1, body_->pageCount());
            // One page is printed as laid out; a table over several is cut here, where the
            // signatures keep company and every cut table is closed.
            const bool tables = std::any_of(r_.pieces_.begin(), r_.pieces_.end(), [](const Piece& p) { return p.table && p.rowCount > 0; });
            if (pages_ == 1 || !tables) {
                finishPages();
                return true;
            }
            // The body is cut instead. The document is dropped, and pages_ stays 1 until
            // paginateStep sets the final count.
            body_.reset();
            pages_ = 1;
            wanted = std::numeric_limits<int>::max();  // a few hundred rows: every page at once
        }
    }
    // Each step adds to the current page or closes it, until enough plans exist or the last piece
    // is passed.
    while (!complete_ && pagePlans_.size() < wanted)
        paginateStep();
    return complete_;
}

void Paginator::finishPages()
{
    for (int p = 1; p <= pages_; ++p) {
        // Pages are numbered from 1 and given the total, which is why this runs only once pages_
        // is final. Blank bands stay empty and are not painted.
        pageHeaders_ << (r_.pageHeader_.trimmed().isEmpty() ? QString() : r_.pageBand_(r_.pageHeader_, p, pages_));
        pageFooters_ << (r_.pageFooter_.trimmed().isEmpty() ? QString() : r_.pageBand_(r_.pageFooter_, p, pages_));
    }
    complete_ = true;
}

void Paginator::paginateStep()
{
    // A band whose HTML asks for page-break-before: always starts a new page.
    static const QRegularExpression breakBefore(QStringLiteral("page-break-before\\s*:\\s*always"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Bands stacked on one page add up to a little more than their heights alone.
    constexpr double slack = 4;
    const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
    Cursor& c = cursor_;
    // Closes the current page: a non-empty page becomes a plan, and the used height starts again
    // at zero.
    auto flush = [&] {
        if (!c.page.isEmpty())
            pagePlans_ << c.page;
        c.page.clear();
        c.used = 0;
    };
    // Past the last piece the last page is closed, and a report with nothing placed still gets one
    // empty page.
    if (c.piece >= r_.pieces_.size()) {
        flush();
        pages_ = std::max(1, int(pagePlans_.size()));
        if (pagePlans_.isEmpty())
            pagePlans_ << PagePlan{};
        finishPages();
        return;
    }
    const int i = c.piece;
    const Piece& p = r_.pieces_[i];
    if (!p.table) {
        ++c.piece;
        if (p.html.contains(breakBefore))
            flush();
        auto doc = r_.makeBandDocument(p.html);
        doc->setTextWidth(bodyWidth);
        const double h = doc->size().height();
        // A band taller than the body gets pages of its own, one plan per slice of its paged
        // document. The next part starts a new page, since the current one is left empty.
        if (h > r_.bodyHeight_) {
            flush();
            for (int k = 0; k < tallDocument(i).pageCount(); ++k)
                pagePlans_ << PagePlan{Segment{i, 0, 0, false, k}};
            return;
        }
        // The slack counts only when something is already on the page. E.g. body 1000, used 900
        // and a band of 120: 1020 > 996, so the band goes to the next page.
        if (c.used + h > r_.bodyHeight_ - (c.page.isEmpty() ? 0 : slack)) {
            // Only when no table follows (the closing bands) are a few of the last table's rows
            // taken along; takeRowsAlong then closes the page itself, so no flush is needed.
            const bool closing = std::none_of(r_.pieces_.begin() + i, r_.pieces_.end(), [](const Piece& q) { return q.table; });
            if (!closing || !takeRowsAlong())
                flush();
        }
        c.page << Segment{i, 0, 0, false, -1, h};
        c.used += h;
        return;
    }
    const TablePainter* painter = tablePainter(i);
    const double room = r_.bodyHeight_ - c.used - (c.page.isEmpty() ? 0 : slack);
    Fit fit = painter ? fitMeasured(i, c.from, room) : fitRows(p, c.from, c.guess, room);
    // When nothing fits, a page that already holds parts is closed and the same rows are tried
    // again on an empty one; piece and from stay as they are.
    if (fit.rows == 0 && !fit.foot) {
        if (!c.page.isEmpty()) {
            flush();
            return;
        }
        // Not one row fits an empty page: it is printed cut at the page's foot.
        fit = {1, c.from + 1 >= p.rowCount, r_.bodyHeight_};
    }
    c.page << Segment{i, c.from, c.from + fit.rows, fit.foot, -1, fit.height};
    c.guess = fit.rows + 2;  // the next page most likely holds as many
    c.from += fit.rows;
    // With its footer placed, the table is done and the page stays open for the parts that follow.
    // Otherwise the rows filled the page and it is closed.
    if (fit.foot) {
        c.used += fit.height;
        ++c.piece;
        c.from = 0;
        return;
    }
    flush();
}

// The same sum fitMeasured makes when a painter exists; otherwise a layout of the rows as HTML at
// the body's width.
double Paginator::segmentHeight(const Segment& seg)
{
    const Piece& p = r_.pieces_[seg.piece];
    if (const TablePainter* painter = tablePainter(seg.piece)) {
        double h = painter->headHeight() + (seg.foot ? painter->footHeight() : 0);
        for (int r = seg.from; r < seg.to; ++r)
            h += rowHeight(seg.piece, r);
        return h;
    }
    const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
    auto doc = r_.makeBandDocument(r_.tableHtml(p, seg.from, seg.to, seg.foot));
    doc->setTextWidth(bodyWidth);
    return doc->size().height();
}

bool Paginator::takeRowsAlong()
{
    constexpr int along = 3;  // rows that go with the closing bands
    Cursor& c = cursor_;
    // Looks for the last segment on the open page that ends a table with its footer; the segments
    // after it are closing bands already placed.
    int t = int(c.page.size()) - 1;
    while (t >= 0 && !(r_.pieces_[c.page[t].piece].table && c.page[t].foot && c.page[t].tallPage < 0))
        --t;
    if (t < 0)
        return false;
    const Segment last = c.page[t];
    // At least one row stays behind: 40 rows give 3 and 2 rows give 1. A single row gives 0, and
    // nothing is moved.
    const int k = std::min(along, last.to - last.from - 1);
    if (k < 1)
        return false;
    // E.g. rows 0–40 with their footer become rows 0–37 without it on the closed page, and rows
    // 37–40 with the footer, then the bands after them, on the new page. Only the moved rows are
    // measured again.
    PagePlan moved{Segment{last.piece, last.to - k, last.to, true}};
    moved.first().height = segmentHeight(moved.first());
    moved += c.page.mid(t + 1);
    c.page.resize(t + 1);
    c.page[t] = Segment{last.piece, last.from, last.to - k, false};
    pagePlans_ << c.page;
    c.page = moved;
    // The new page's used height is that of the parts carried over; the caller then adds the band
    // that did not fit.
    c.used = 0;
    for (const Segment& s : c.page)
        c.used += s.height;
    return true;
}

int Paginator::pageCount()
{
    // Every page is cut first, since the count is final only then.
    paginate();
    return pages_;
}

QString Paginator::plainText()
{
    paginate();
    // A short body is one document, so its text is read whole.
    if (body_)
        return body_->toPlainText();
    QStringList pages;
    for (int p = 0; p < pages_; ++p)
        pages << pageText(p);
    return pages.join(u'\n');
}

QString Paginator::pageText(int page)
{
    paginate();
    // A page out of range is read as the nearest page.
    page = std::clamp(page, 0, pages_ - 1);
    QStringList lines;
    // A page of one document laid out in pages: the lines whose text starts on it.
    auto slice = [&](const QTextDocument& doc, int slice) {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const double top = doc.documentLayout()->blockBoundingRect(b).top();
            if (top >= slice * r_.bodyHeight_ && top < (slice + 1) * r_.bodyHeight_ && !b.text().isEmpty())
                lines << b.text();
        }
    };
    if (body_) {
        slice(*body_, page);
        return lines.join(u'\n');
    }
    const PagePlan& plan = pagePlans_[page];
    // A tall band's page is read as the same slice that is painted for it.
    if (plan.size() == 1 && plan.first().tallPage >= 0) {
        slice(tallDocument(plan.first().piece), plan.first().tallPage);
        return lines.join(u'\n');
    }
    auto cellsText = [&](const QList<CellRow>& rows) {
        // Each CellRow is one line: its cells' HTML as plain text, joined by tabs.
        for (const CellRow& row : rows) {
            QStringList cells;
            for (const Cell& c : row)
                cells << htmlToPlain(c.html);
            lines << cells.join(u'\t');
        }
    };
    for (const Segment& seg : plan) {
        const Piece& p = r_.pieces_[seg.piece];
        if (!p.table) {
            // A band's text is read whole, as its own document.
            lines << r_.makeBandDocument(p.html)->toPlainText();
            continue;
        }
        // The head's cells are read on every page the table reaches, as they are painted; the
        // footer's cells only with the segment that closes the table.
        cellsText(p.headCells);
        QList<CellRow> rows;
        for (int r = seg.from; r < seg.to; ++r)
            r_.rows_->cells(p.index, r, &rows);
        cellsText(rows);
        if (seg.foot)
            cellsText(p.footCells);
    }
    return lines.join(u'\n');
}

void Paginator::paintPage(QPainter& painter, int page)
{
    // A page can be painted as soon as it is cut; the page bands (which may count the
    // pages) follow once every page is.
    paginateUntil(page + 1);
    // A page past the cut ones is shown as the last page cut. The page bands stay empty until
    // finishPages has run, so they are skipped until then.
    page = std::clamp(page, 0, pagesReady() - 1);
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), r_.pageSize_), Qt::white);
    const double bodyWidth = r_.pageSize_.width() - r_.margins_.left() - r_.margins_.right();
    if (!pageHeaders_.value(page).isEmpty()) {
        auto doc = r_.makeBandDocument(pageHeaders_[page]);
        doc->setTextWidth(bodyWidth);
        painter.save();
        painter.translate(r_.margins_.left(), r_.margins_.top());
        doc->drawContents(&painter);
        painter.restore();
    }
    painter.save();
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    // plan is null for a short body, which is always painted as a slice of body_.
    const PagePlan* plan = body_ ? nullptr : &pagePlans_[page];
    if (plan && !(plan->size() == 1 && plan->first().tallPage >= 0)) {
        // A page of a long body: its parts stacked, each its own small document or rows
        // painted directly.
        painter.translate(r_.margins_.left(), r_.margins_.top() + r_.headerHeight_);
        // Clipped to the body, so a part that runs past the body's foot is cut there.
        ctx.clip = QRectF(0, 0, bodyWidth, r_.bodyHeight_);
        painter.setClipRect(ctx.clip);
        double y = 0;
        for (const Segment& seg : *plan) {
            const Piece& p = r_.pieces_[seg.piece];
            painter.save();
            painter.translate(0, y);
            if (const TablePainter* table = p.table ? tablePainter(seg.piece) : nullptr) {
                table->paintHead(painter);
                // Rows start below the head, each painted at its measured height; the grid is
                // drawn over all of them afterwards.
                double rowsTop = table->headHeight(), at = rowsTop;
                std::vector<double> heights;
                QList<CellRow> cells;
                for (int r = seg.from; r < seg.to; ++r) {
                    const double h = rowHeight(seg.piece, r);
                    cells.clear();
                    r_.rows_->cells(p.index, r, &cells);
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
                auto doc = r_.makeBandDocument(p.table ? r_.tableHtml(p, seg.from, seg.to, seg.foot) : p.html);
                doc->setTextWidth(bodyWidth);
                QAbstractTextDocumentLayout::PaintContext part = ctx;
                // Clipped to the height left below y, so a part taller than the rest of the body,
                // such as a row printed cut, stops at the body's foot.
                part.clip = QRectF(0, 0, bodyWidth, r_.bodyHeight_ - y);
                doc->documentLayout()->draw(&painter, part);
                y += doc->size().height();
            }
            painter.restore();
        }
    } else {
        // A slice of one document laid out in pages.
        const QTextDocument& doc = plan ? tallDocument(plan->first().piece) : *body_;
        const int slice = plan ? plan->first().tallPage : page;
        // The slice's top is moved to the body's top. For slice 2 and a body height of 900, the
        // document is shifted up by 1800 and clipped to 1800–2700 in its own coordinates.
        painter.translate(r_.margins_.left(), r_.margins_.top() + r_.headerHeight_ - slice * r_.bodyHeight_);
        ctx.clip = QRectF(0, slice * r_.bodyHeight_, bodyWidth, r_.bodyHeight_);
        painter.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&painter, ctx);
    }
    painter.restore();
    if (!pageFooters_.value(page).isEmpty()) {
        auto doc = r_.makeBandDocument(pageFooters_[page]);
        doc->setTextWidth(bodyWidth);
        painter.save();
        // The footer band sits right above the bottom margin.
        painter.translate(r_.margins_.left(), r_.pageSize_.height() - r_.margins_.bottom() - r_.footerHeight_);
        doc->drawContents(&painter);
        painter.restore();
    }
    painter.restore();
}

QImage Paginator::pageImage(int page, double dpi)
{
    // Layout units are RenderedReport::Dpi per inch, so the painter is scaled by dpi over that.
    const double scale = dpi / RenderedReport::Dpi;
    QImage img((r_.pageSize_ * scale).toSize(), QImage::Format_RGB32);
    // Dots per metre from dots per inch (0.0254 m to the inch): 300 dpi gives 11811.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    paintPage(p, page);
    return img;
}

}  // namespace rpt
