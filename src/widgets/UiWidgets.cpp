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
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->horizontalHeader()->setSortIndicatorShown(true);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->setSortingEnabled(true);
}
