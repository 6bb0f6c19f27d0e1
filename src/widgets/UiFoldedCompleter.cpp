/*
 * Puts a completer on a combo box that matches the folded form of its item names anywhere within
 * them. The folded forms live on each item under a private role, so the function must run again
 * after each fill. A property marks boxes that already carry the completer.
 */
#include "UiFoldedCompleter.h"

#include "UnicodeLike.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace {
constexpr int foldedRole = Qt::UserRole + 40;
}

void completeWithoutAccents(QComboBox* box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, foldForSearch(box->itemText(i)), foldedRole);
    // Boxes without a line edit get only the folded data.
    if (!box->lineEdit() || box->property("foldedCompleter").toBool())
        return;
    box->setProperty("foldedCompleter", true);
    box->setCompleter(nullptr);
    auto* completer = new QCompleter(box);
    completer->setModel(box->model());
    completer->setCompletionRole(foldedRole);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setWidget(box->lineEdit());
    // Typed text is folded and trimmed before matching, and empty text hides the popup.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, completer, [completer](const QString& text) {
        const QString folded = foldForSearch(text.trimmed());
        completer->setCompletionPrefix(folded);
        if (folded.isEmpty())
            completer->popup()->hide();
        else
            completer->complete();
    });
    QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), box, [box](const QModelIndex& index) {
        // The chosen offer is mapped back by its exact shown text, so among items with the same
        // text the first one is chosen.
        const int row = box->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly);
        if (row < 0)
            return;
        box->setCurrentIndex(row);
        emit box->activated(row);
    });
}
