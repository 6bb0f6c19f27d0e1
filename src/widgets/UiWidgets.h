#pragma once
// The small pieces every window builds the same way.
class QAbstractItemModel;
class QLabel;
class QString;
class QTableView;

// A read-only grid selecting whole rows, one at a time.
QTableView* makeGrid(QAbstractItemModel* model, bool alternate = true);
// A click on a column's header sorts the rows by it (the model sorts; names in Vietnamese
// order); until then the rows keep the list's own order.
void makeSortable(QTableView* grid);
// Every column as wide as its title and contents, a column of figures at least as wide as
// a large amount, and the column of names (stretchColumn; -1: the widest column of text)
// taking the width that is left. Call again after loading rows.
void fitColumns(QTableView* grid, int stretchColumn);
// The blue header at the top of a work window.
QLabel* makeHeader(const QString& text);
// A note in the program's help colour.
QLabel* makeNote(const QString& text);
