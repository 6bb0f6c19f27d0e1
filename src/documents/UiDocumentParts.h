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
// The warehouse picker: TenKho shown, ID_Kho as data.
void fillWarehouses(QComboBox* box, Tdata& data);
// A grid cell of a document line; figures sit to the right.
QStandardItem* lineCell(const QString& text, bool editable, bool figure = false);
// The total box and its words; an empty total clears both.
void showTotal(QLineEdit* total, QLineEdit* words, bool hasLines, double value);
}  // namespace docui

class Prompt;
class QBoxLayout;
class QDateEdit;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QWidget;
namespace rpt {
class Report;
}
#include <QList>
#include <functional>
#include <optional>

namespace docui {
// The line grid over its model: whole rows, one at a time, shaded every second row.
UiLineGrid* makeLineGrid(QStandardItemModel* lines, const QStringList& titles);
// After loading lines: columns to their contents, the name column taking the rest.
void fitLineGrid(UiLineGrid* grid, int nameColumn);
void setGridEditable(UiLineGrid* grid, bool editable);
// The fixed steps beside a document, in red.
QLabel* redHints(const QString& text);
QPushButton* barButton(QBoxLayout* bar, const QString& text);
QDateEdit* dateBox();
// The figures of a line's cells; a cell that is not a number is named in a message.
std::optional<QList<double>> readFigures(QStandardItemModel* lines, int row, const QList<int>& columns, Prompt& prompt);
// Fills a report and shows its preview; refusals and faults as messages.
void preview(Prompt& prompt, QWidget* parent, const std::function<void(rpt::Report&)>& fill);
}  // namespace docui

class QGridLayout;
namespace docui {
// Under the line grid of a receipt or an issue: the two line buttons, the total, the
// amount in words and the source documents.
struct TotalsArea {
    QPushButton *addItem, *delRow;
    QLineEdit *total, *words, *sourceDocuments;
    QGridLayout* layout;
};
TotalsArea makeTotalsArea(const QString& totalCaption);
}  // namespace docui
