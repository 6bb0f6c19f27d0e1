/*
 * Builds the grids and labels that the windows share, and sizes a grid's columns from what they
 * hold. makeGrid and makeSortable set up the view. fitColumns should run after the model has rows,
 * because it reads row 0's alignment to find the figure columns and the column that takes the
 * spare width.
 */
#include "UiWidgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

QTableView* makeGrid(QAbstractItemModel* model, bool alternate)
{
    auto* grid = new QTableView;
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(alternate);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QLabel* makeHeader(const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(QStringLiteral("lblHeader"));
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #0d47a1;"));
    return l;
}

QLabel* makeNote(const QString& text)
{
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
    return l;
}

void makeSortable(QTableView* grid)
{
    // Section -1 shows no arrow, and enabling sorting makes the view call the model's sort with
    // that section, which UiSqlModel takes as the statement's own order.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->horizontalHeader()->setSortIndicatorShown(true);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->setSortingEnabled(true);
}

void fitColumns(QTableView* grid, int stretchColumn)
{
    QHeaderView* header = grid->horizontalHeader();
    QAbstractItemModel* model = grid->model();
    // Stretching of the last section is turned off so that only the chosen column takes the width
    // that is left.
    header->setStretchLastSection(false);
    // Long lists are measured on their first rows: enough for the widths, fast on years.
    header->setResizeContentsPrecision(200);
    // This is the least width of a right-aligned column: the advance of a nine-digit amount
    // written with dot separators, plus 16 pixels of margin.
    const int figure = grid->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999")) + 16;
    int widestText = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        grid->resizeColumnToContents(c);
        // Alignment is read from row 0 only. With no rows it is 0, so no column is widened as
        // figures and none is left out of the choice of stretch column as centred or
        // right-aligned.
        const int align = model->rowCount() > 0 ? model->index(0, c).data(Qt::TextAlignmentRole).toInt() : 0;
        if ((align & Qt::AlignRight) && header->sectionSize(c) < figure)
            header->resizeSection(c, figure);
        if (stretchColumn < 0 && !(align & (Qt::AlignRight | Qt::AlignHCenter)) && header->sectionSize(c) > widestText) {
            widestText = header->sectionSize(c);
            stretchColumn = c;
        }
    }
    // An index past the last column is ignored, so no column stretches.
    if (stretchColumn >= 0 && stretchColumn < model->columnCount())
        header->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
}
