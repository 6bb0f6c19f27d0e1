#pragma once
// Pieces the document windows (receipts, issues, quotations) build the same way.
#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Prompt.h"
#include "UiAttempt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <optional>

class Prompt;
class QBoxLayout;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QWidget;
class Query;
class Tdata;
namespace rpt {
class Report;
}

// The line grid: a pending cell edit can be committed before a save.
class UiLineGrid : public QTableView {
public:
    using QTableView::QTableView;
    void commitPending();
};

namespace docui {
extern const QString separator;  // "============="

// The party box: an empty entry, "<< Thêm mới >>", the separator, then the names.
void fillPartyBox(QComboBox* box, const QStringList& names);
// The warehouse picker: TenKho shown, ID_Kho as data.
void fillWarehouses(QComboBox* box, Tdata& data);
// A column of a document's line grid: the line's field, how it shows, whether it is typed in.
struct LineColumn {
    enum Show { Text, Number, Amount };
    const char* field;
    Show show;
    bool editable;
};
// Replaces the grid's lines by the rows of the query; the first cell of a line carries
// its key (`keyField`). Throws DataError.
void fillLines(QStandardItemModel* lines, Query& q, const QList<LineColumn>& columns, const char* keyField);
// The key of the line in this row.
int lineId(const QStandardItemModel* lines, int row);
// "- Xóa sản phẩm khỏi phiếu": deletes the grid's current line, if any, through `remove`.
void deleteCurrentLine(UiLineGrid* grid, const QStandardItemModel* lines, Prompt& prompt, const std::function<void(int)>& remove);
// The total box and its words; an empty total clears both.
void showTotal(QLineEdit* total, QLineEdit* words, bool hasLines, double value);
}  // namespace docui

namespace rpt {
class Report;
}

namespace docui {
// The line grid over its model: whole rows, one at a time, shaded every second row.
UiLineGrid* makeLineGrid(QStandardItemModel* lines, const QStringList& titles);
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

namespace docui {
// Under the line grid of a receipt or an issue: the two line buttons, the total, the
// amount in words and the source documents.
struct TotalsArea {
    QPushButton *addItem, *delRow;
    QLineEdit* scan;  // a scanner's code
    QLineEdit *total, *words, *sourceDocuments;
    QGridLayout* layout;
};
TotalsArea makeTotalsArea(const QString& totalCaption);
}  // namespace docui

namespace docui {
// "Bỏ qua" after "Sửa": the lines go back to what they were when the edit began.
template <class Document>
void restoreLines(Document& doc, int id, const docs::LineSnapshot& lines, Prompt& prompt)
{
    try {
        doc.restore(id, lines);
    } catch (const HkdError& e) {
        prompt.error(e.text());
    }
}

// A new document's row could not be written: the reason, never a bare code.
inline void createFailed(Prompt& prompt, const HkdError& e)
{
    prompt.error(DocumentTexts::khongGhiDuocDu().arg(e.text()));
}

// The save of a receipt or an issue: the checks in their order, the question (none when
// empty), the write.
// False when refused or declined; `closedQuarter` runs after that refusal's message.
template <class Document, class Header>
bool saveDocument(Document& doc, int id, const Header& h, bool editing, Prompt& prompt, const QString& question, QWidget* form,
                  const std::function<void()>& closedQuarter)
{
    bool closed = false;
    const bool checked = attempt(
        prompt,
        [&] {
            try {
                doc.check(id, h, editing);
            } catch (const ClosedQuarter&) {
                closed = true;
                throw;
            }
        },
        form);
    if (closed)
        closedQuarter();
    if (!checked || (!question.isEmpty() && !prompt.confirm(question)))
        return false;
    return attempt(prompt, [&] { doc.save(id, h, editing); });
}
}  // namespace docui
