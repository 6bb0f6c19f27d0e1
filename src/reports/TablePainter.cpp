#include "TablePainter.h"

#include <QFontMetricsF>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace rpt {

QTextTable* firstTable(QTextDocument& doc)
{
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

namespace {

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
    QString text;
    text.reserve(html.size());
    int boldFrom = -1, italicFrom = -1;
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
                if (!text.isEmpty() && !text.back().isSpace())
                    text += u' ';
            } else {
                text += c;
            }
            ++i;
        }
    }
    close(boldFrom, true);
    close(italicFrom, false);
    return text.trimmed();
}
}  // namespace

std::unique_ptr<TablePainter> TablePainter::make(const Piece& piece, const QString& sampleRow, const QList<CellRow>& sampleCells,
                                                 const QFont& font, const LayOut& layOut)
{
    static const QRegularExpression otherTags(QStringLiteral("<(?!/?[bi]>|br\\s*/?>)"), QRegularExpression::CaseInsensitiveOption);
    if (piece.head.isEmpty() || sampleRow.count(QLatin1String("<tr"), Qt::CaseInsensitive) != 1 || sampleCells.size() != 1)
        return nullptr;
    for (const Cell& c : sampleCells.first())
        if (c.colspan != 1 || c.rowspan != 1 || c.html.contains(otherTags) || (c.open.contains(QLatin1String("style"), Qt::CaseInsensitive) &&
                                                                                    !c.open.contains(QLatin1String("nowrap"))))
            return nullptr;

    const QString head = piece.html + QStringLiteral("<thead>") + piece.head + QStringLiteral("</thead>");
    auto headDoc = layOut(head + QStringLiteral("</table>"));
    const auto rowDoc = layOut(head + sampleRow + QStringLiteral("</table>"));
    QTextTable* table = firstTable(*rowDoc);
    if (!table || table->rows() <= table->format().headerRowCount() || table->columns() != sampleCells.first().size())
        return nullptr;

    auto p = std::unique_ptr<TablePainter>(new TablePainter);
    // Text is measured on the device the documents are laid out on.
    p->font_ = QFont(font, rowDoc->documentLayout()->paintDevice());
    p->borderWidth_ = table->format().border();
    p->border_ = table->format().borderBrush().color();
    if (!p->border_.isValid() || table->format().borderBrush().style() == Qt::NoBrush)
        p->border_ = Qt::darkGray;
    const int dataRow = table->format().headerRowCount();
    for (int c = 0; c < table->columns(); ++c) {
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
    p->edges_.push_back(cols.front().left - (cols.size() > 1 ? (cols[1].left - cols[0].left - cols[0].width) / 2 : 4));
    for (size_t c = 1; c < cols.size(); ++c)
        p->edges_.push_back((cols[c - 1].left + cols[c - 1].width + cols[c].left) / 2);
    p->edges_.push_back(cols.back().left + cols.back().width + (cols.front().left - p->edges_.front()));

    p->headHeight_ = headDoc->size().height();
    // What a row adds beyond its text: padding and the line under it, as Qt lays it out.
    double text = 0;
    for (size_t c = 0; c < cols.size(); ++c) {
        QTextLayout layout;
        p->layoutCell(layout, sampleCells.first()[int(c)], cols[c]);
        text = std::max(text, layout.boundingRect().height());
    }
    p->rowExtra_ = rowDoc->size().height() - p->headHeight_ - text;
    {
        QTextLayout one;
        Cell plain;
        plain.html = QStringLiteral("0");  // a line is as tall as its font, whatever it says
        p->layoutCell(one, plain, Column{0, 1e6, Qt::AlignLeft, true});
        p->oneLine_ = one.boundingRect().height();
    }

    // The header and the footer are drawn as Qt lays them out.
    if (!piece.foot.isEmpty()) {
        p->footDoc_ = layOut(head + piece.foot + QStringLiteral("</table>"));
        p->footHeight_ = p->footDoc_->size().height() - p->headHeight_;
    }
    p->headDoc_ = layOut(head + QStringLiteral("</table>"));
    return p;
}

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

double TablePainter::rowHeight(const CellRow& cells) const
{
    // Most cells are one line of plain text that fits its column: measured by its width alone
    // (with room to spare, so that the painting never wraps what was measured as one line);
    // the others are laid out as they will be painted.
    const QFontMetricsF metrics(font_);
    double text = 0;
    for (size_t c = 0; c < columns_.size() && int(c) < cells.size(); ++c) {
        const Cell& cell = cells[int(c)];
        const Column& column = columns_[c];
        const bool plain = !cell.html.contains(u'<') && !cell.html.contains(u'&');
        if (plain && (column.nowrap || metrics.horizontalAdvance(cell.html) <= column.width * 0.95)) {
            text = std::max(text, oneLine_);
            continue;
        }
        QTextLayout layout;
        layoutCell(layout, cell, column);
        text = std::max(text, layout.boundingRect().height());
    }
    return text + rowExtra_;
}

void TablePainter::paintHead(QPainter& painter) const
{
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    headDoc_->documentLayout()->draw(&painter, ctx);
}

void TablePainter::paintFoot(QPainter& painter) const
{
    if (!footDoc_)
        return;
    // The footer document repeats the header above the footer rows; only the rows are drawn.
    painter.save();
    painter.translate(0, -headHeight_);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    ctx.clip = QRectF(-10, headHeight_ - borderWidth_, footDoc_->textWidth() + 20, footHeight_ + borderWidth_);
    painter.setClipRect(ctx.clip, Qt::IntersectClip);
    footDoc_->documentLayout()->draw(&painter, ctx);
    painter.restore();
}

void TablePainter::paintRow(QPainter& painter, const CellRow& cells, double height) const
{
    painter.setPen(Qt::black);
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
        QTextLayout layout;
        layoutCell(layout, cell, column);
        const double text = layout.boundingRect().height();
        // Cells are centred vertically, as Qt's HTML tables do.
        layout.draw(&painter, QPointF(column.left, (height - text) / 2));
    }
}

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
