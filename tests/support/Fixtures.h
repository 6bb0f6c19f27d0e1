#pragma once
// Builders for the rows tests need, written once for every test program.
#include <QDate>
#include <QString>

class Tdata;

namespace fixture {
// A TblKhoaso row; daKhoa < 0 leaves DaKhoa empty.
void khoaSo(Tdata& data, int quy, int nam, int daKhoa = 1);
int product(Tdata& data, const QString& name, int categoryId = 0, int subCategoryId = 0);
int warehouse(Tdata& data, const QString& name);
int user(Tdata& data, const QString& userName, const QString& password, const QString& right = QStringLiteral("User"),
         const QString& card = {});
}  // namespace fixture
