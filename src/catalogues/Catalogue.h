#pragma once

#include "CatalogueTexts.h"
// A catalogue table edited row by row, with the rules every catalogue window shares:
// names unique without regard to letter case, checks before a save or a delete that
// refuse with the window's own message, and nothing written after a refusal.
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <functional>

class Tdata;

struct CatalogueTable {
    QString table;
    QString key;               // autonumber key column
    QString nameColumn;        // unique name, or empty
    QString duplicateMessage;  // shown when the name exists
    QString emptyNameMessage;  // shown when the name is blank, or empty for no check
    QString orderBy;           // list order
};

class Catalogue {
public:
    Catalogue(Tdata& data, CatalogueTable table);

    const CatalogueTable& table() const { return table_; }
    Tdata& data() { return data_; }
    QString listSql() const;
    QSqlRecord record(int id);
    // Writes the row (a new one when id is 0) and returns its key.
    int save(int id, QVariantMap values);
    void remove(int id);
    // True when another row than exceptId has this name, in any letter case.
    bool nameTaken(const QString& name, int exceptId);

    // Derived columns and checks before a save; throw Refusal to refuse.
    std::function<void(int id, QVariantMap& values)> beforeSave;
    // Refuses a delete by throwing Refusal.
    std::function<void(int id)> beforeDelete;
    // Statements to run before the row's own delete, in the same transaction.
    std::function<void(int id)> deleteDependants;

    // Rows elsewhere that keep this row's name: a rename rewrites them in the same transaction
    // (those with `idColumn` = the row's key, or, without one or where it is not set, the old
    // name). Printed documents are not followers: they keep the name they were printed with.
    struct Follower {
        const char* table;
        const char* column;
        const char* idColumn;  // or nullptr
    };
    QList<Follower> followers;

private:
    void loadColumns();

    Tdata& data_;
    CatalogueTable table_;
    QStringList columns_;
};

// The catalogues of the program, each with its rules.
namespace catalogues {
Catalogue categories(Tdata& data);
Catalogue subCategories(Tdata& data);
Catalogue units(Tdata& data);
Catalogue customerGroups(Tdata& data);
Catalogue customers(Tdata& data);
Catalogue suppliers(Tdata& data);
Catalogue employees(Tdata& data);
Catalogue warehouses(Tdata& data);
Catalogue bankAccounts(Tdata& data);
// The business locations of the 2026 declaration: one head office always; a location that
// warehouses belong to is not deleted.
Catalogue locations(Tdata& data);
// The machinery and equipment 01/BK-HTK lists beside the stock.
Catalogue equipment(Tdata& data);
Catalogue cashReasons(Tdata& data);

inline QString cashReasonLockedEdit() { return CatalogueTexts::duLieuNayKhongDuocPhepSua(); }
inline QString cashReasonLockedDelete() { return CatalogueTexts::duLieuNayKhongDuocPhepXoa(); }
}  // namespace catalogues
