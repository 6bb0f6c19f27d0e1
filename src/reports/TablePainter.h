#pragma once
// Paints the data rows of a long table without a text document: the columns, the header
// and the footer are measured once from the table as Qt lays it out, then every row is
// its cells' lines of text, a background and single grid lines. A book of thousands of
// rows then costs the same per page as a book of one page.
#include "LaidOut.h"

#include <QColor>
#include <QFont>
#include <QHash>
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

    QFont font_;
    std::vector<Column> columns_;
    std::vector<double> edges_;  // the grid's vertical lines
    double rowExtra_ = 0;        // a row's height beyond its text
    double oneLine_ = 0;         // the height of a cell of one line of plain text
    double headHeight_ = 0, footHeight_ = 0;
    QColor border_;
    double borderWidth_ = 1;
    std::unique_ptr<QTextDocument> headDoc_, footDoc_;
    mutable QHash<QString, QColor> backgrounds_;  // by a cell's opening tag
};

}  // namespace rpt
