/*
 * Paints a repeated HTML table row by row without laying out a document for each row. make() has
 * Qt lay out the header, a single sample row and the footer once. From them it takes the column
 * positions, the grid edges, the padding a row adds, the height of a line and a recording of the
 * header and of the footer. For each data row, rowHeight() and paintRow() then place simple text
 * themselves as QRawFont glyphs, using a cache per face. They fall back to QTextLayout when a cell
 * has mixed formatting, characters that need real shaping, or breaks that only Qt can find. Both
 * call shape(), so a row's measured height matches how it is painted. They share the scratch
 * buffers shaped_ and glyphs_, so one result lasts only until the next call.
 */
#include "TablePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace rpt {

// Looks only at the direct children of the root frame and returns the first of them that is a
// table, or null when there is none.
QTextTable* firstTable(QTextDocument& doc)
{
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

namespace {

// Reads only double-quoted values, ignoring case; an attribute that is missing gives an empty
// string. The \b means "color" does not match inside "bgcolor". For example, `td align="right"
// nowrap` gives "right" for align.
QString attribute(const QString& tag, const char* name)
{
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(QLatin1String(name)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(tag).captured(1);
}



// A cell's HTML as text with its bold and italic stretches. Only <b>, <i>, <br/> and
// entities occur (make() checks the template); values arrive escaped.
QString cellText(const QString& html, QList<QTextLayout::FormatRange>* formats)
{
    // Runs through the HTML once, copying characters and turning <b> and <i> stretches into
    // FormatRanges of the text that has been built so far.
    QString text;
    text.reserve(html.size());
    int boldFrom = -1, italicFrom = -1;
    // Records a stretch only when it is open and holds at least one character. A close tag without
    // an opening tag is ignored.
    auto close = [&](int& from, bool bold) {
        if (from >= 0 && text.size() > from) {
            QTextLayout::FormatRange r;
            r.start = from;
            r.length = int(text.size()) - from;
            if (bold)
                r.format.setFontWeight(QFont::Bold);
            else
                r.format.setFontItalic(true);
            formats->append(r);
        }
        from = -1;
    };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype end = html.indexOf(u'>', i);
            // Tags are compared after lower-casing and trimming, so a tag with attributes, such as
            // <b class="x">, is skipped like any other unknown tag.
            const QString tag = html.mid(i + 1, end - i - 1).trimmed().toLower();
            if (tag == QLatin1String("b"))
                boldFrom = int(text.size());
            else if (tag == QLatin1String("/b"))
                close(boldFrom, true);
            else if (tag == QLatin1String("i"))
                italicFrom = int(text.size());
            else if (tag == QLatin1String("/i"))
                close(italicFrom, false);
            else if (tag.startsWith(QLatin1String("br")))
                text += QChar::LineSeparator;
            // A "<" with no ">" after it ends the scan.
            i = end < 0 ? html.size() : end + 1;
        } else if (c == u'&') {
            const qsizetype end = html.indexOf(u';', i);
            const QString name = html.mid(i + 1, end - i - 1);
            if (name == QLatin1String("amp"))
                text += u'&';
            else if (name == QLatin1String("lt"))
                text += u'<';
            else if (name == QLatin1String("gt"))
                text += u'>';
            else if (name == QLatin1String("quot"))
                text += u'"';
            else if (name == QLatin1String("nbsp"))
                text += QChar::Nbsp;
            else if (name.startsWith(u'#'))
                text += QChar(name.mid(1).toInt());
            else
                text += html.mid(i, end - i + 1);
            i = end < 0 ? html.size() : end + 1;
        } else {
            // HTML folds runs of white space into one.
            if (c.isSpace()) {
                // White space at the start is dropped and any run of white space becomes a single
                // space, as in HTML.
                if (!text.isEmpty() && !text.back().isSpace())
                    text += u' ';
            } else {
                text += c;
            }
            ++i;
        }
    }
    // Stretches still open at the end run to the end of the text.
    close(boldFrom, true);
    close(italicFrom, false);
    return text.trimmed();
}
}  // namespace

// Returns null when the table cannot be painted this way, and the caller is then left to lay out
// the rows with Qt. That happens when the table has no header, or the sample is not exactly one
// <tr> and one row of cells. It also happens when a sample cell spans, holds a tag other than b, i
// or br, or carries a style without nowrap. Every later row is assumed to have the sample's cell
// layout.
std::unique_ptr<TablePainter> TablePainter::make(const Piece& piece, const QString& sampleRow, const QList<CellRow>& sampleCells,
                                                 const QFont& font, const LayOut& layOut)
{
    // Matches any "<" that does not begin <b>, </b>, <i>, </i> or a <br> with or without its
    // slash.
    static const QRegularExpression otherTags(QStringLiteral("<(?!/?[bi]>|br\\s*/?>)"), QRegularExpression::CaseInsensitiveOption);
    if (piece.head.isEmpty() || sampleRow.count(QLatin1String("<tr"), Qt::CaseInsensitive) != 1 || sampleCells.size() != 1)
        return nullptr;
    for (const Cell& c : sampleCells.first())
        if (c.colspan != 1 || c.rowspan != 1 || c.html.contains(otherTags) || (c.open.contains(QLatin1String("style"), Qt::CaseInsensitive) &&
                                                                                    !c.open.contains(QLatin1String("nowrap"))))
            return nullptr;

    // piece.html is the table's opening tag. Putting the header into thead makes Qt count its rows
    // as header rows, so the data row's index is headerRowCount().
    const QString head = piece.html + QStringLiteral("<thead>") + piece.head + QStringLiteral("</thead>");
    auto headDoc = layOut(head + QStringLiteral("</table>"));
    const auto rowDoc = layOut(head + sampleRow + QStringLiteral("</table>"));
    QTextTable* table = firstTable(*rowDoc);
    // The table must have a data row below its header rows, and as many columns as the sample row
    // has cells.
    if (!table || table->rows() <= table->format().headerRowCount() || table->columns() != sampleCells.first().size())
        return nullptr;

    auto p = std::unique_ptr<TablePainter>(new TablePainter);
    // Text is measured on the device the documents are laid out on.
    p->font_ = QFont(font, rowDoc->documentLayout()->paintDevice());
    p->borderWidth_ = table->format().border();
    p->border_ = table->format().borderBrush().color();
    // A table with no border colour, or with an empty border brush, gets dark grey lines.
    if (!p->border_.isValid() || table->format().borderBrush().style() == Qt::NoBrush)
        p->border_ = Qt::darkGray;
    const int dataRow = table->format().headerRowCount();
    for (int c = 0; c < table->columns(); ++c) {
        // The bounding rect of the cell's first block is the text area, without padding, so
        // col.left and col.width are where text may go.
        const QRectF r = rowDoc->documentLayout()->blockBoundingRect(table->cellAt(dataRow, c).firstCursorPosition().block());
        Column col;
        col.left = r.left();
        col.width = r.width();
        const QString& open = sampleCells.first()[c].open;
        const QString align = attribute(open, "align").toLower();
        col.align = align == QLatin1String("right") ? Qt::AlignRight : align == QLatin1String("center") ? Qt::AlignHCenter : Qt::AlignLeft;
        col.nowrap = open.contains(QLatin1String("nowrap"), Qt::CaseInsensitive);
        p->columns_.push_back(col);
    }
    // The grid runs halfway between one column's text and the next one's.
    const auto& cols = p->columns_;
    // The first edge sits half the gap between the first two columns to the left of the first
    // column, or 4 to its left when there is one column. For example, with columns at 10 (width
    // 50) and 70, the gap is 10, so the edge is at 5, and the middle edge is at (10+50+70)/2 = 65.
    p->edges_.push_back(cols.front().left - (cols.size() > 1 ? (cols[1].left - cols[0].left - cols[0].width) / 2 : 4));
    for (size_t c = 1; c < cols.size(); ++c)
        p->edges_.push_back((cols[c - 1].left + cols[c - 1].width + cols[c].left) / 2);
    // The last edge sits as far to the right of the last column as the first edge sits to the left
    // of the first.
    p->edges_.push_back(cols.back().left + cols.back().width + (cols.front().left - p->edges_.front()));

    p->headHeight_ = headDoc->size().height();
    // What a row adds beyond its text: padding and the line under it, as Qt lays it out.
    double text = 0;
    for (size_t c = 0; c < cols.size(); ++c) {
        QTextLayout layout;
        p->layoutCell(layout, sampleCells.first()[int(c)], cols[c]);
        text = std::max(text, layout.boundingRect().height());
    }
    // For example, if rowDoc is 60 tall, the header 30 and the tallest sample cell's text 14,
    // every row adds 16 to the height of its text.
    p->rowExtra_ = rowDoc->size().height() - p->headHeight_ - text;
    {
        QTextLayout one;
        Cell plain;
        // One line of "0" in a column too wide to wrap gives the line height, oneLine_, and the
        // baseline that shape() uses for each line it stacks.
        plain.html = QStringLiteral("0");  // a line is as tall as its font, whatever it says
        p->layoutCell(one, plain, Column{0, 1e6, Qt::AlignLeft, true});
        p->oneLine_ = one.boundingRect().height();
        const QList<QGlyphRun> runs = one.glyphRuns();
        // The y of the first glyph is where Qt put the baseline. Without glyphs, the line's ascent
        // stands in for it.
        p->baseline_ = runs.isEmpty() || runs.first().positions().isEmpty() ? one.lineAt(0).ascent() : runs.first().positions().first().y();
    }
    // The three faces whose glyph indexes shape() looks up. A face that does not load leaves
    // shape() returning false, so its cells always go to QTextLayout.
    p->regular_.raw = QRawFont::fromFont(p->font_);
    QFont bold(p->font_), italic(p->font_);
    bold.setBold(true);
    italic.setItalic(true);
    p->bold_.raw = QRawFont::fromFont(bold);
    p->italic_.raw = QRawFont::fromFont(italic);

    // The header and the footer are drawn as Qt lays them out, recorded once.
    QPaintDevice* device = rowDoc->documentLayout()->paintDevice();
    // Builds a painting function that draws a document in black text, limited to the clip given;
    // an empty clip draws all of it.
    auto draw = [](QTextDocument& doc, const QRectF& clip) {
        return [&doc, clip](QPainter& painter) {
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.palette.setColor(QPalette::Text, Qt::black);
            ctx.clip = clip;
            doc.documentLayout()->draw(&painter, ctx);
        };
    };
    if (!piece.foot.isEmpty()) {
        // The footer's document repeats the header above the footer rows; only the rows are kept.
        const auto footDoc = layOut(head + piece.foot + QStringLiteral("</table>"));
        p->footHeight_ = footDoc->size().height() - p->headHeight_;
        // The clip starts one border width above the footer rows so that their top line is kept,
        // and is 10 wider on each side so that the outer lines are kept too.
        const QRectF rows(-10, p->headHeight_ - p->borderWidth_, footDoc->textWidth() + 20, p->footHeight_ + p->borderWidth_);
        p->foot_ = PaintRecording::record(device, draw(*footDoc, rows));
        // Shifted up by the header's height to match the translate in paintFoot().
        p->footClip_ = rows.translated(0, -p->headHeight_);
    }
    p->head_ = PaintRecording::record(device, draw(*headDoc, QRectF()));
    return p;
}

// Stacks the lines one under the other, each as wide as the column and with its leading included.
// Its bounding rect is the text height that make() and rowHeight() compare against.
void TablePainter::layoutCell(QTextLayout& layout, const Cell& cell, const Column& column) const
{
    QList<QTextLayout::FormatRange> formats;
    layout.setText(cellText(cell.html, &formats));
    layout.setFont(font_);
    layout.setFormats(formats);
    QTextOption option(column.align);
    option.setUseDesignMetrics(true);
    option.setWrapMode(column.nowrap ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(column.width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

// Places a cell's glyphs without Qt's shaping and returns false to send the cell to QTextLayout.
// That happens when the cell has more than one format range, or one that does not cover all of it,
// or when its face did not load. It also happens when a character is not simple or has no single
// glyph, or when wrapping is needed and the text holds characters other than letters, digits,
// spaces and the listed punctuation. The result goes to *out.
bool TablePainter::shape(const Cell& cell, const Column& column, Shaped* out) const
{
    QList<QTextLayout::FormatRange> formats;
    const QString text = cellText(cell.html, &formats);
    const Face* face = &regular_;
    if (!formats.isEmpty()) {
        const QTextLayout::FormatRange& f = formats.first();
        if (formats.size() > 1 || f.start != 0 || f.length != text.size())
            return false;
        // Only a cell that is all bold or all italic gets the bold or italic face. A cell that is
        // both bold and italic has two ranges and was already refused.
        face = f.format.fontWeight() == QFont::Bold ? &bold_ : &italic_;
    }
    if (!face->raw.isValid())
        return false;
    const qsizetype n = text.size();
    glyphs_.resize(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        auto known = face->chars.constFind(c.unicode());
        if (known == face->chars.cend()) {
            // Letters, digits, punctuation and spaces of Latin (Vietnamese included, as
            // composed characters) look the same shaped or not; anything else is shaped.
            const auto cat = c.category();
            const bool simple = !c.isSurrogate() && (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common) &&
                                cat != QChar::Mark_NonSpacing && cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing &&
                                cat != QChar::Other_Control && cat != QChar::Other_Format && cat != QChar::Separator_Line &&
                                cat != QChar::Separator_Paragraph && c != u'\t';
            std::pair<quint32, double> glyph{0, 0};
            if (simple) {
                const QList<quint32> index = face->raw.glyphIndexesForString(QString(c));
                // The result is cached per face and character. Glyph 0 stands for "cannot be
                // placed", so a character that failed once fails at once on later rows without
                // being looked up again.
                if (index.size() == 1 && index.first() != 0)
                    glyph = {index.first(), face->raw.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics).value(0).x()};
            }
            known = face->chars.insert(c.unicode(), glyph);
        }
        if (known->first == 0)
            return false;
        glyphs_[size_t(i)] = *known;
    }

    out->face = face;
    out->lines = 0;
    out->glyphs.clear();
    out->positions.clear();
    // Places glyphs [from, to) on the next line down, shifted for right or centre alignment by the
    // line's width.
    auto line = [&](qsizetype from, qsizetype to, double width) {
        double x = 0;
        if (column.align & Qt::AlignRight)
            x = column.width - width;
        else if (column.align & Qt::AlignHCenter)
            x = (column.width - width) / 2;
        const double y = out->lines * oneLine_ + baseline_;
        for (qsizetype i = from; i < to; ++i) {
            out->glyphs.push_back(glyphs_[size_t(i)].first);
            out->positions.push_back(QPointF(x, y));
            x += glyphs_[size_t(i)].second;
        }
        ++out->lines;
    };
    auto advance = [&](qsizetype i) { return glyphs_[size_t(i)].second; };
    // A nowrap cell is always one line, even when it is wider than its column.
    if (column.nowrap) {
        double width = 0;
        for (qsizetype i = 0; i < n; ++i)
            width += advance(i);
        line(0, n, width);
        return true;
    }
    double whole = 0;
    for (qsizetype i = 0; i < n; ++i)
        whole += advance(i);
    if (whole <= column.width) {
        line(0, n, whole);
        return true;
    }
    // Lines broken between words, a word wider than the column anywhere in it, as Qt breaks
    // them when spaces are the only places to break; a hyphen or a slash (where Qt may break
    // too) goes to Qt's layout.
    for (const QChar c : text)
        if (!c.isLetterOrNumber() && !c.isSpace() && !QStringView(u".,:;()#&'\"!?%").contains(c))
            return false;
    // Greedy breaking. Each line starts after any spaces, then takes whole words, together with
    // the spaces before each of them, for as long as the width holds. For example, in a column 100
    // wide, with "ab" at 40 and " cd" at 45, " ef" would reach 130, so the line is "ab cd" and the
    // next one starts at the space before "ef".
    qsizetype start = 0;
    for (;;) {
        while (start < n && text[start] == u' ')
            ++start;
        if (start >= n)
            break;
        qsizetype end = start;
        double width = 0;
        for (qsizetype k = start; k < n;) {
            qsizetype w = k;
            double x = width;
            while (w < n && text[w] == u' ')
                x += advance(w++);
            while (w < n && text[w] != u' ')
                x += advance(w++);
            if (x > column.width) {
                if (end == start) {
                    double cut = 0;
                    // A word wider than the column is cut after the characters that fit, but
                    // always after at least its first character, so that every pass moves forward.
                    while (end < n && text[end] != u' ' && (end == start || cut + advance(end) <= column.width))
                        cut += advance(end++);
                    width = cut;
                }
                break;
            }
            end = k = w;
            width = x;
        }
        line(start, end, width);
        start = end;
    }
    // Keeps a cell that was sent down the wrapping path at least one line tall.
    out->lines = std::max(out->lines, 1);
    return true;
}

// The tallest cell's text, plus the padding and line that make() measured. An empty cell counts as
// one line, and cells beyond the last column are ignored. It goes through the same shape() and
// layoutCell() as paintRow(), so the height fits what is drawn.
double TablePainter::rowHeight(const CellRow& cells) const
{
    double text = 0;
    for (size_t c = 0; c < columns_.size() && int(c) < cells.size(); ++c) {
        const Cell& cell = cells[int(c)];
        const Column& column = columns_[c];
        if (cell.html.isEmpty()) {
            text = std::max(text, oneLine_);
        } else if (shape(cell, column, &shaped_)) {
            text = std::max(text, shaped_.lines * oneLine_);
        } else {
            QTextLayout layout;
            layoutCell(layout, cell, column);
            text = std::max(text, layout.boundingRect().height());
        }
    }
    return text + rowExtra_;
}

void TablePainter::paintHead(QPainter& painter) const { head_.replay(painter); }

// The footer rows lie below a copy of the header in their recording, so moving up by headHeight_
// brings them to the painter's origin. The clip cuts away the copy of the header.
void TablePainter::paintFoot(QPainter& painter) const
{
    if (foot_.isEmpty())
        return;
    painter.save();
    painter.setClipRect(footClip_, Qt::IntersectClip);
    painter.translate(0, -headHeight_);
    foot_.replay(painter);
    painter.restore();
}

// Draws at the painter's current origin as the row's top. Backgrounds fill the space between grid
// edges. Cells shaped by shape() are gathered and drawn at the end, over every background, while
// the other cells are drawn one by one through QTextLayout.
void TablePainter::paintRow(QPainter& painter, const CellRow& cells, double height) const
{
    painter.setPen(Qt::black);
    // The row's shaped cells are drawn as one run of glyphs per face: one text object in the
    // PDF instead of one per cell.
    struct Glyphs {
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    Glyphs faces[3];
    // Maps a face to its slot in faces; the order must match `order` below.
    auto faceIndex = [this](const Face* f) { return f == &regular_ ? 0 : f == &bold_ ? 1 : 2; };
    for (size_t c = 0; c < columns_.size() && int(c) < cells.size(); ++c) {
        const Cell& cell = cells[int(c)];
        // The same few opening tags come back on every row.
        auto known = backgrounds_.find(cell.open);
        if (known == backgrounds_.end()) {
            const QString bg = attribute(cell.open, "bgcolor");
            known = backgrounds_.insert(cell.open, bg.isEmpty() ? QColor() : QColor(bg));
        }
        if (const QColor bg = *known; bg.isValid())
            painter.fillRect(QRectF(edges_[c], 0, edges_[c + 1] - edges_[c], height), bg);
        if (cell.html.isEmpty())
            continue;  // nothing to lay out or draw (a third of a book's cells)
        const Column& column = columns_[c];
        if (shape(cell, column, &shaped_)) {
            // Cells are centred vertically, as Qt's HTML tables do.
            const QPointF at(column.left, (height - shaped_.lines * oneLine_) / 2);
            Glyphs& g = faces[faceIndex(shaped_.face)];
            g.indexes += shaped_.glyphs;
            for (const QPointF& p : std::as_const(shaped_.positions))
                g.positions.push_back(p + at);
            continue;
        }
        QTextLayout layout;
        layoutCell(layout, cell, column);
        const double text = layout.boundingRect().height();
        // Cells are centred vertically, as Qt's HTML tables do.
        layout.draw(&painter, QPointF(column.left, (height - text) / 2));
    }
    const Face* order[3] = {&regular_, &bold_, &italic_};
    QGlyphRun run;
    for (int f = 0; f < 3; ++f) {
        if (faces[f].indexes.isEmpty())
            continue;
        run.setRawFont(order[f]->raw);
        run.setGlyphIndexes(faces[f].indexes);
        run.setPositions(faces[f].positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

// Draws a vertical line at every edge down the rows' total height, and a horizontal line under
// each row. No line is drawn at top itself.
void TablePainter::paintGrid(QPainter& painter, double top, const std::vector<double>& heights) const
{
    double total = 0;
    for (double h : heights)
        total += h;
    painter.save();
    painter.setPen(QPen(border_, borderWidth_));
    for (double x : edges_)
        painter.drawLine(QPointF(x, top), QPointF(x, top + total));
    double y = top;
    for (double h : heights) {
        y += h;
        painter.drawLine(QPointF(edges_.front(), y), QPointF(edges_.back(), y));
    }
    painter.restore();
}

}  // namespace rpt
