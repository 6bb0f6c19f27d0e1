#pragma once
// Pieces the receipt and issue windows build the same way.
#include <QString>
#include <QStringList>
#include <QTableView>

class QComboBox;
class QLineEdit;
class QStandardItem;
class Tdata;

// The line grid: a pending cell edit can be committed before a save.
class UiLineGrid : public QTableView {
public:
    using QTableView::QTableView;
    void commitPending();
};

namespace docui {
extern const QString addNew;     // "<< Thêm mới >>"
extern const QString separator;  // "============="

// The party box: an empty entry, "<< Thêm mới >>", the separator, then the names.
void fillPartyBox(QComboBox* box, const QStringList& names);
// Names from a one-column statement.
QStringList names(Tdata& data, const QString& sql);
// The warehouse picker: TenKho shown, ID_Kho as data.
void fillWarehouses(QComboBox* box, Tdata& data);
// A grid cell of a document line; figures sit to the right.
QStandardItem* lineCell(const QString& text, bool editable, bool figure = false);
// The total box and its words; an empty total clears both.
void showTotal(QLineEdit* total, QLineEdit* words, bool hasLines, double value);
}  // namespace docui
