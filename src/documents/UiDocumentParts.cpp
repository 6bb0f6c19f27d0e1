#include "UiDocumentParts.h"

#include "AmountInWords.h"
#include "Formats.h"
#include "Tdata.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItem>

void UiLineGrid::commitPending()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

namespace docui {
const QString addNew = QStringLiteral("<< Thêm mới >>");
const QString separator = QStringLiteral("=============");

void fillPartyBox(QComboBox* box, const QStringList& names)
{
    box->clear();
    box->addItems({QString(), addNew, separator});
    box->addItems(names);
    box->setCurrentIndex(0);
}

QStringList names(Tdata& data, const QString& sql)
{
    QStringList out;
    Query q = data.query(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void fillWarehouses(QComboBox* box, Tdata& data)
{
    box->clear();
    Query q = data.query(QStringLiteral("select * from TblDMKho\norder by ID_Kho"));
    while (q.next())
        box->addItem(q.value(QStringLiteral("TenKho")).toString(), q.value(QStringLiteral("ID_Kho")));
}

QStandardItem* lineCell(const QString& text, bool editable, bool figure)
{
    auto* item = new QStandardItem(text);
    item->setEditable(editable);
    if (figure)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void showTotal(QLineEdit* total, QLineEdit* words, bool hasLines, double value)
{
    if (!hasLines) {
        total->clear();
        words->clear();
        return;
    }
    total->setText(fmt::amount(value));
    words->setText(SoThanhChu(fmt::roundHalfEven(value)));
}
}  // namespace docui
