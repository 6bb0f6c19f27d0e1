#pragma once
// Paints the data rows of a long table without a text document: the columns, the header
// and the footer are measured once from the table as Qt lays it out, then every row is
// its cells' lines of text, a background and single grid lines. A book of thousands of
// rows then costs the same per page as a book of one page.
#include "LaidOut.h"
#include "PaintRecording.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

class QTextTable;

namespace rpt {

// The first table of a document laid out from one table's HTML.
QTextTable* firstTable(QTextDocument& doc);

class TablePainter {
public:
    // A laid-out document of the given HTML (at the body's width, no pages).
    using LayOut = std::function<std::unique_ptr<QTextDocument>(const QString& html)>;

    // nullptr when the table's data rows need more than this painter draws (several rows
    // per record, spanned cells, markup other than <b>, <i> and <br/>): the pages are then
    // laid out as documents.
    static std::unique_ptr<TablePainter> make(const Piece& piece, const QString& sampleRow, const QList<CellRow>& sampleCells,
                                              const QFont& font, const LayOut& layOut);

    double headHeight() const { return headHeight_; }
    double footHeight() const { return footHeight_; }
    double rowHeight(const CellRow& cells) const;

    // Each at the top left of its band, in layout units.
    void paintHead(QPainter& painter) const;
    void paintFoot(QPainter& painter) const;
    void paintRow(QPainter& painter, const CellRow& cells, double height) const;
    // The grid of data rows drawn from `top`, one line under each row.
    void paintGrid(QPainter& painter, double top, const std::vector<double>& heights) const;

private:
    struct Column {
        double left = 0, width = 0;  // the text's box, inside padding and border
        Qt::Alignment align = Qt::AlignLeft;
        bool nowrap = false;
    };
    void layoutCell(QTextLayout& layout, const Cell& cell, const Column& column) const;
    // A cell's text as glyphs of one face, broken into lines between words: most cells
    // (numbers, dates, names) are drawn from glyphs looked up once per character, without
    // Qt's shaping and layout. False when the cell needs Qt's layout: several faces, a line
    // break, a character the font lacks or one that needs shaping (a combining mark).
    struct Face {
        QRawFont raw;
        mutable QHash<char16_t, std::pair<quint32, double>> chars;  // glyph and advance
    };
    struct Shaped {
        const Face* face = nullptr;
        QList<quint32> glyphs;
        QList<QPointF> positions;  // from the top left of the cell's text box
        int lines = 0;
    };
    bool shape(const Cell& cell, const Column& column, Shaped* out) const;

    QFont font_;
    std::vector<Column> columns_;
    std::vector<double> edges_;  // the grid's vertical lines
    double rowExtra_ = 0;        // a row's height beyond its text
    double oneLine_ = 0;         // the height of a cell of one line of plain text
    double baseline_ = 0;        // from the top of that line to its baseline
    Face regular_, bold_, italic_;
    mutable std::vector<std::pair<quint32, double>> glyphs_;  // of the cell being shaped
    mutable Shaped shaped_;
    double headHeight_ = 0, footHeight_ = 0;
    QColor border_;
    double borderWidth_ = 1;
    PaintRecording head_, foot_;
    QRectF footClip_;  // the footer's rows, without the header its document repeats
    mutable QHash<QString, QColor> backgrounds_;  // by a cell's opening tag
};

}  // namespace rpt
