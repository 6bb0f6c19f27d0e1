/*
 * A QSqlQueryModel that shows only the configured columns, each found in the query result by field
 * name. load keeps the statement and parameters, so sort can run them again with an ordering from
 * Query::sortedBy. data formats values by each column's Show kind and caches picture thumbnails by
 * row until the next load. value and rowOf read raw query columns directly.
 */
#include "UiSqlModel.h"

#include <QTableView>

#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Query.h"
#include "Tdata.h"
#include "WidgetTexts.h"

#include <QPixmap>
#include <QSqlError>
#include <QSqlRecord>

UiSqlModel::UiSqlModel(Tdata& data, QList<Column> columns, QObject* parent)
    : QSqlQueryModel(parent), data_(data), columns_(std::move(columns))
{
}

void UiSqlModel::load(const QString& sql, const QVariantList& params)
{
    sql_ = sql;
    params_ = params;
    // Thumbnails are keyed by row number, so every load drops them.
    thumbs_.clear();
    // The saved sort applies only when it is in range and not a Picture column; Text columns are
    // flagged to sortedBy.
    const bool sorted = sortColumn_ >= 0 && sortColumn_ < columns_.size() && columns_[sortColumn_].show != Show::Picture;
    Query q(data_.db(), sorted ? Query::sortedBy(sql, columns_[sortColumn_].field, columns_[sortColumn_].show == Show::Text,
                                                 sortOrder_ == Qt::DescendingOrder)
                               : sql);
    q.bind(params);
    q.raw().setForwardOnly(false);  // the grid scrolls back
    q.exec();
    setQuery(std::move(q.raw()));
    if (lastError().isValid())
        throw DataError(Query::errorText(lastError()));
    // sourceColumns_ maps grid column to query column; a field missing from the result gets -1 and
    // its cells show nothing.
    sourceColumns_.clear();
    const QSqlRecord r = record();
    for (const Column& c : columns_)
        sourceColumns_ << r.indexOf(c.field);
}

void UiSqlModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    // Before any load the sort is only remembered.
    if (sql_.isEmpty())
        return;
    // Called by the grid, which cannot take an exception: a sort that fails shows the
    // rows in their own order.
    try {
        reload();
    } catch (const HkdError&) {
        // -1 means unsorted. A failure is retried without sorting, and a second failure leaves the
        // model as it is.
        sortColumn_ = -1;
        try {
            reload();
        } catch (const HkdError&) {
        }
    }
}

int UiSqlModel::fieldIndex(const QString& field) const { return record().indexOf(field); }

QVariant UiSqlModel::value(int row, const QString& field) const
{
    // record(row) would go through data(), which shows the grid's columns only.
    const int i = record().indexOf(field);
    return i < 0 || row < 0 || row >= rowCount() ? QVariant() : QSqlQueryModel::data(createIndex(row, i), Qt::EditRole);
}

// Searches row by row, fetching further batches as needed, so it may read the whole result. It
// returns -1 for an unknown field, an invalid value or no match.
int UiSqlModel::rowOf(const QString& field, const QVariant& value)
{
    const int i = record().indexOf(field);
    if (i < 0 || !value.isValid())
        return -1;
    for (int row = 0;; ++row) {
        if (row >= rowCount()) {
            if (!canFetchMore())
                return -1;
            fetchMore();
            // This stops when fetchMore brought no new rows.
            if (row >= rowCount())
                return -1;
        }
        if (QSqlQueryModel::data(createIndex(row, i), Qt::EditRole) == value)
            return row;
    }
}

bool showRow(QTableView* grid, UiSqlModel* model, const QString& field, const QVariant& value)
{
    const int row = model->rowOf(field, value);
    if (row < 0)
        return false;
    grid->selectRow(row);
    grid->scrollTo(model->index(row, 0));
    return true;
}

// Gives a grid column, compared case-insensitively, whereas fieldIndex gives a query column.
int UiSqlModel::columnOf(const QString& field) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int UiSqlModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant UiSqlModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section].title;
    return QSqlQueryModel::headerData(section, o, role);
}

QVariant UiSqlModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= columns_.size())
        return {};
    const Column& c = columns_[index.column()];
    const int source = sourceColumns_.value(index.column(), -1);
    if (source < 0)
        return {};
    // The raw value comes from the query column and is shaped below by role.
    const QVariant v = QSqlQueryModel::data(createIndex(index.row(), source), Qt::DisplayRole);
    switch (role) {
    case Qt::DisplayRole:
        switch (c.show) {
        case Show::Number:
            return v.isNull() ? QString() : fmt::number(v.toDouble(), 4);
        case Show::Amount:
            return v.isNull() ? QString() : fmt::amount(v.toDouble());
        case Show::Date:
            return fmt::date(fmt::dateFromDb(v));
        case Show::YesNo:
            return v.toInt() != 0 ? WidgetTexts::tick() : QString();
        case Show::Check:
        case Show::Picture:
            // Check cells show through CheckStateRole and pictures through DecorationRole, so
            // neither has text.
            return {};
        case Show::Text:
            return v;
        }
        return v;
    case Qt::CheckStateRole:
        if (c.show == Show::Check)
            return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (c.show == Show::Picture) {
            const int key = index.row();
            auto it = thumbs_.find(key);
            if (it == thumbs_.end()) {
                QPixmap p;
                const QByteArray bytes = v.toByteArray();
                if (!bytes.isEmpty() && p.loadFromData(bytes))
                    p = p.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                // A picture that fails to decode is cached as a null pixmap, so it is not decoded
                // again.
                it = thumbs_.insert(key, p);
            }
            return it->isNull() ? QVariant() : QVariant(*it);
        }
        return {};
    case Qt::TextAlignmentRole:
        if (c.show == Show::Number || c.show == Show::Amount)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c.show == Show::YesNo || c.show == Show::Check || c.show == Show::Date)
            return int(Qt::AlignCenter);
        return {};
    default:
        return {};
    }
}
