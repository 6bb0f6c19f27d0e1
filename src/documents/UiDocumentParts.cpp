/*
 * Helpers shared by the document windows: they fill the party and warehouse boxes, load a query
 * into the line model, read typed figures back, show the total with its words, and build the line
 * grid and the totals area. A line's key travels in Qt::UserRole on the first cell of its row;
 * fillLines writes it and lineId reads it back. deleteCurrentLine and preview run their work
 * through attempt, so failures come back as messages to the user. UiLineGrid::commitPending lets a
 * save pick up a cell value that is still open in its editor.
 */
#include "UiDocumentParts.h"
#include "UiFoldedCompleter.h"
#include "UiAttempt.h"

#include "Choices.h"
#include "UiEnterKey.h"
#include "UiDateBox.h"

#include "AmountInWords.h"
#include "Errors.h"
#include "Prompt.h"
#include "Report.h"
#include "TfrmPreview.h"
#include "UiWidgets.h"
#include "Formats.h"
#include "Tdata.h"
#include "CommonTexts.h"
#include "DocumentTexts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QLineEdit>
#include <QStandardItem>

void UiLineGrid::commitPending()
{
    // Only a cell being edited has anything to commit.
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // commitData writes the editor's text into the model, which may set off the model's change
        // handlers. closeEditor with NoHint then ends the edit without moving to another cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

namespace docui {
const QString separator = QStringLiteral("=============");

void fillPartyBox(QComboBox* box, const QStringList& names)
{
    box->clear();
    // The entries sit at fixed places: index 0 is blank, index 1 is the add-new entry and index 2
    // is the separator, so names start at index 3. Callers test indices 1 and 2 against these
    // texts.
    box->addItems({QString(), CommonTexts::chonThemMoi(), separator});
    box->addItems(names);
    // The box starts on the blank entry.
    box->setCurrentIndex(0);
    completeWithoutAccents(box);
}

void fillWarehouses(QComboBox* box, Tdata& data)
{
    box->clear();
    for (const choices::Choice& c : choices::warehousesByKey(data))
        box->addItem(c.text, c.id);
}

void fillLines(QStandardItemModel* lines, Query& q, const QList<LineColumn>& columns, const char* keyField)
{
    // Old lines are removed first, so an empty query leaves an empty grid.
    lines->removeRows(0, lines->rowCount());
    while (q.next()) {
        QList<QStandardItem*> row;
        for (const LineColumn& c : columns) {
            const QVariant v = q.value(QLatin1String(c.field));
            // Text columns show the raw value. Number and Amount columns are read as doubles and
            // formatted by fmt::number and fmt::amount.
            auto* item = new QStandardItem(c.show == LineColumn::Text     ? v.toString()
                                           : c.show == LineColumn::Number ? fmt::number(v.toDouble())
                                                                          : fmt::amount(v.toDouble()));
            item->setEditable(c.editable);
            // Figures are right-aligned.
            if (c.show != LineColumn::Text)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        }
        // The key goes on the row's first cell, so `columns` must have at least one entry.
        row[0]->setData(q.value(QLatin1String(keyField)), Qt::UserRole);
        lines->appendRow(row);
    }
}

int lineId(const QStandardItemModel* lines, int row)
{
    // Reads the key that fillLines stored in Qt::UserRole of column 0.
    return lines->item(row, 0)->data(Qt::UserRole).toInt();
}

void deleteCurrentLine(UiLineGrid* grid, const QStandardItemModel* lines, Prompt& prompt, const std::function<void(int)>& remove)
{
    const QModelIndex current = grid->currentIndex();
    // With no current row nothing happens and no message is shown.
    if (!current.isValid())
        return;
    // An error from `remove` becomes a message. Reloading the grid is left to the caller.
    attempt(prompt, [&] {
        remove(lineId(lines, current.row()));
    });
}

void showTotal(QLineEdit* total, QLineEdit* words, bool hasLines, double value)
{
    // With no lines both boxes are left blank rather than showing zero.
    if (!hasLines) {
        total->clear();
        words->clear();
        return;
    }
    total->setText(fmt::amount(value));
    // The words are built from the value after fmt::roundHalfEven, while the box shows the value
    // as fmt::amount formats it.
    words->setText(SoThanhChu(fmt::roundHalfEven(value)));
}
}  // namespace docui

namespace docui {
UiLineGrid* makeLineGrid(QStandardItemModel* lines, const QStringList& titles)
{
    // The model gets one column per title.
    lines->setColumnCount(titles.size());
    lines->setHorizontalHeaderLabels(titles);
    auto* grid = new UiLineGrid;
    grid->setModel(lines);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    enterMovesToNextCell(grid);
    return grid;
}

void setGridEditable(UiLineGrid* grid, bool editable)
{
    // AnyKeyPressed lets typing into a cell start the edit without a double click.
    grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

QLabel* redHints(const QString& text)
{
    QLabel* hints = makeNote(text);
    hints->setStyleSheet(QStringLiteral("color: #c00000;"));
    hints->setAlignment(Qt::AlignTop);
    return hints;
}

QPushButton* barButton(QBoxLayout* bar, const QString& text)
{
    auto* b = new QPushButton(text);
    bar->addWidget(b);
    return b;
}

QDateEdit* dateBox()
{
    return new UiDateBox;
}

std::optional<QList<double>> readFigures(QStandardItemModel* lines, int row, const QList<int>& columns, Prompt& prompt)
{
    QList<double> out;
    // Cells are read in the order of `columns`, and the figures come back in that same order.
    for (int c : columns) {
        const QString text = lines->item(row, c)->text();
        const auto n = fmt::parseNumber(text);
        if (!n) {
            // The first cell that is not a number stops the read. The message names the column's
            // header and the text found. For example, "abc" under a "Qty" header yields that
            // header and "abc" in the message, and the result is nullopt.
            prompt.error(fmt::notANumber(lines->horizontalHeaderItem(c)->text(), text));
            return std::nullopt;
        }
        out << *n;
    }
    return out;
}

void preview(Prompt& prompt, QWidget* parent, const std::function<void(rpt::Report&)>& fill)
{
    // Building the report and showing its preview share one attempt, so a failure in either
    // becomes one message.
    attempt(prompt, [&] {
        rpt::Report report;
        fill(report);
        TfrmPreview::preview(report, prompt, parent);
    });
}
}  // namespace docui

namespace docui {
TotalsArea makeTotalsArea(const QString& totalCaption)
{
    TotalsArea a;
    a.addItem = new QPushButton(DocumentTexts::themSanPhamVaoPhieu());
    a.delRow = new QPushButton(DocumentTexts::xoaSanPhamKhoiPhieu());
    a.scan = new QLineEdit;
    a.scan->setObjectName(QStringLiteral("txtMaVach"));
    a.scan->setPlaceholderText(DocumentTexts::quetMaVach());
    a.scan->setClearButtonEnabled(true);
    a.total = new QLineEdit;
    a.total->setReadOnly(true);
    a.total->setAlignment(Qt::AlignRight);
    a.words = new QLineEdit;
    a.words->setReadOnly(true);
    a.sourceDocuments = new QLineEdit;
    // Row 0 holds the two line buttons, the scan box, the total caption and the total. Rows 1 and
    // 2 give the words and the source documents the span of columns 1 to 4.
    a.layout = new QGridLayout;
    a.layout->addWidget(a.addItem, 0, 0);
    a.layout->addWidget(a.delRow, 0, 1);
    a.layout->addWidget(a.scan, 0, 2);
    a.layout->addWidget(new QLabel(totalCaption), 0, 3, Qt::AlignRight);
    a.layout->addWidget(a.total, 0, 4);
    a.layout->addWidget(new QLabel(DocumentTexts::tongSoTienViet()), 1, 0);
    a.layout->addWidget(a.words, 1, 1, 1, 4);
    a.layout->addWidget(new QLabel(DocumentTexts::soChungTuGoc()), 2, 0);
    a.layout->addWidget(a.sourceDocuments, 2, 1, 1, 4);
    // Only the scan box's column stretches. The widgets get a parent only once the caller installs
    // this layout.
    a.layout->setColumnStretch(2, 1);
    return a;
}
}  // namespace docui
