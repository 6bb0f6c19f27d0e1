#pragma once
// A read-only grid model over a statement: fetches rows lazily as the grid scrolls,
// shows numbers the Vietnamese way, dates day first, yes/no as a tick and pictures
// as thumbnails.
#include <QHash>
#include <QSqlQueryModel>

class Tdata;

class UiSqlModel : public QSqlQueryModel {
public:
    // YesNo shows a tick; Check a check box that only shows (a click changes nothing).
    enum class Show { Text, Number, Amount, Date, YesNo, Check, Picture };
    struct Column {
        QString field;
        QString title;
        Show show = Show::Text;
    };

    UiSqlModel(Tdata& data, QList<Column> columns, QObject* parent = nullptr);
    // Runs the statement; throws DataError.
    void load(const QString& sql, const QVariantList& params = {});
    void reload() { load(sql_, params_); }
    int fieldIndex(const QString& field) const;
    QVariant value(int row, const QString& field) const;
    // The row whose field has this value, fetching further rows as needed; -1 when none.
    int rowOf(const QString& field, const QVariant& value);
    // The grid's column of a field, or -1 when it is not shown.
    int columnOf(const QString& field) const;

    // A click on a column's header: the rows again, ordered by it (names in Vietnamese order);
    // a column below 0 gives back the statement's own order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    Tdata& data_;
    QList<Column> columns_;
    QList<int> sourceColumns_;
    QString sql_;
    QVariantList params_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    mutable QHash<int, QPixmap> thumbs_;
};

class QTableView;
// Selects and shows the row whose field has this value (a row just saved); false when the
// list does not hold it, for the window to widen its filter.
bool showRow(QTableView* grid, UiSqlModel* model, const QString& field, const QVariant& value);
