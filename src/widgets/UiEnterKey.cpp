/*
 * Adds keyboard helpers for forms. A window-level filter turns a plain Enter into Tab unless the
 * focused box or one of its ancestors takes Enter itself. A filter on a single box runs an action
 * on Enter. For grids, Enter that commits an edit opens the next editable cell. A box marked
 * through keepEnter or onEnter is left alone by the window filter.
 */
#include "UiEnterKey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {
const char* const keepProperty = "kavoraKeepEnter";

bool isEnter(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    // The keypad flag is masked out, so keypad Enter counts. Any other modifier, such as Shift or
    // Ctrl, keeps the key out.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Enter reaches the window when the focused box has let it pass (a line, a list, a date).
class EnterMovesOn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!isEnter(e))
            return false;
        QWidget* focus = QApplication::focusWidget();
        auto* window = qobject_cast<QWidget*>(watched);
        // Acts only on focus inside the watched window.
        if (!focus || !window || !window->isAncestorOf(focus))
            return false;
        // An item view or a box marked through keepEnter, anywhere between the focus and the
        // window, keeps Enter.
        for (QWidget* w = focus; w && w != window; w = w->parentWidget())
            if (w->property(keepProperty).toBool() || qobject_cast<QAbstractItemView*>(w))
                return false;
        // A button presses on Enter and a text edit takes a new line, so they keep the key.
        if (qobject_cast<QAbstractButton*>(focus) || qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus))
            return false;
        // Tab to the window, not to the box: a date box takes its own Tab to its next part.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Sent at once and then consumed, so the focused widget never sees this Enter.
        QCoreApplication::sendEvent(window, &tab);
        return true;
    }
};

class OnEnter : public QObject {
public:
    OnEnter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!isEnter(e))
            return false;
        action_();
        // The key is consumed, so the box's own handling of Enter never runs.
        return true;
    }

private:
    std::function<void()> action_;
};

QModelIndex nextEditable(const QAbstractItemView* grid, const QModelIndex& from)
{
    const QAbstractItemModel* m = grid->model();
    const auto* table = qobject_cast<const QTableView*>(grid);
    // Scans the rest of the current row, then the rows below from column 0, without wrapping.
    // Hidden columns are skipped only in a QTableView.
    for (int row = from.row(), column = from.column() + 1; row < m->rowCount(); ++row, column = 0) {
        for (; column < m->columnCount(); ++column) {
            const QModelIndex i = m->index(row, column);
            if ((m->flags(i) & Qt::ItemIsEditable) && !(table && table->isColumnHidden(column)))
                return i;
        }
    }
    return {};
}
}  // namespace

void enterMovesOn(QWidget* window)
{
    // The property makes a second call a no-op, so a window gets one filter only.
    if (window->property("kavoraEnterMovesOn").toBool())
        return;
    window->setProperty("kavoraEnterMovesOn", true);
    window->installEventFilter(new EnterMovesOn(window));
}

void keepEnter(QWidget* box) { box->setProperty(keepProperty, true); }

void onEnter(QWidget* box, std::function<void()> action)
{
    keepEnter(box);
    // The filter is parented to the box and dies with it.
    box->installEventFilter(new OnEnter(box, std::move(action)));
}

void enterMovesToNextCell(QAbstractItemView* grid)
{
    QObject::connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, grid,
                     [grid](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         if (hint != QAbstractItemDelegate::SubmitModelCache)
                             return;  // Enter only; Tab, Esc and a click elsewhere keep their ways
                         // A persistent index follows the cell through row changes. If the model
                         // is reset, it becomes invalid and the move is dropped.
                         const QPersistentModelIndex from = grid->currentIndex();
                         // After the store of the cell and a reload it may cause.
                         QTimer::singleShot(0, grid, [grid, from] {
                             // No move happens when the old cell is gone or an editor is already
                             // open at the current cell.
                             if (!from.isValid() || grid->indexWidget(grid->currentIndex()))
                                 return;
                             const QModelIndex next = nextEditable(grid, from);
                             if (!next.isValid())
                                 return;
                             grid->setCurrentIndex(next);
                             grid->edit(next);
                         });
                     });
}
