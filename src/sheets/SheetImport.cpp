/*
 * Imports the catalogue sheets (products, customers, suppliers, employees, opening stock and
 * opening debts) from rows a sheetfile::Workbook has read, and writes templates of them filled
 * with the current rows. defs() describes each kind: its columns, their heading words, their value
 * types and the query the template is filled from. importRows finds the heading row, turns the
 * cells of each following row into typed values with valueOf, and hands them to an Importer. The
 * Importer matches names against the catalogues, refuses keys repeated within the file and saves
 * through the kind's catalogue class. The whole import runs in one transaction that a trial run
 * never commits, and each row runs in its own nested one.
 */
#include "SheetImport.h"

#include "Catalogue.h"
#include "Errors.h"
#include "Exporters.h"
#include "Formats.h"
#include "Money.h"
#include "OpeningBalances.h"
#include "Period.h"
#include "Products.h"
#include "SheetTexts.h"
#include "Tdata.h"
#include "Transaction.h"
#include "UnicodeLike.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace sheets {

namespace {

// How a cell is read: valueOf parses by it, and writeTemplate picks each cell's value and each
// column's format by it.
enum class Type { Text, TaxCode, Phone, Amount, SignedAmount, Number, Whole, Date, GoodsOrService, Gender, Party };

struct Field {
    const char* column;
    QString (*headings)();  // "Tên hàng|Tên sản phẩm|…": the first is the template's
    Type type;
    // A required field must have a heading for findHeadings to accept a row, and an empty cell in
    // it leaves the row out.
    bool required;
};

struct KindDef {
    Kind kind;
    // name is the kind's fixed identifier. kindNamed matches it exactly and nameOf gives it back.
    const char* name;
    QString (*title)();
    QList<Field> fields;
    // writeTemplate reads this query's columns by position, field f from column f, so its select
    // list must keep the fields' count and order.
    const char* templateSql;  // the rows of the template, in the order of the fields
};

const QList<KindDef>& defs()
{
    using T = Type;
    // Built on the first call and shared afterwards. Each field's column is the key under which
    // importRows passes the value to Importer::row.
    static const QList<KindDef> all{
        {Kind::Products, "hang-hoa", &SheetTexts::hangHoa,
         {{"ProductCode", &SheetTexts::cotMaHang, T::Text, false},
          {"ProductName", &SheetTexts::cotTenHang, T::Text, true},
          {"IDLoaiSP", &SheetTexts::cotLoai, T::GoodsOrService, false},
          {"CategoryName", &SheetTexts::cotNhomHang, T::Text, false},
          {"SubCategoryName", &SheetTexts::cotNhomCap2, T::Text, false},
          {"UnitName", &SheetTexts::cotDonViTinh, T::Text, false},
          {"ProductCost", &SheetTexts::cotGiaMua, T::Amount, false},
          {"RetailPrice", &SheetTexts::cotGiaBanLe, T::Amount, false},
          {"PartnerPrice", &SheetTexts::cotGiaBanSi, T::Amount, false},
          {"Barcode", &SheetTexts::cotMaVach, T::Text, false},
          {"Size", &SheetTexts::cotKichThuoc, T::Text, false},
          {"MaDMNN", &SheetTexts::cotNganhNghe, T::Text, false},  // its number or its name
          {"Notes", &SheetTexts::cotGhiChu, T::Text, false}},
         "select ProductCode, ProductName, IDLoaiSP, CategoryName, SubCategoryName, UnitName, ProductCost, RetailPrice, "
         "PartnerPrice, Barcode, Size, MaDMNN, Notes from TblProduct order by ProductCode, ProductID"},
        {Kind::Customers, "khach-hang", &SheetTexts::khachHang,
         {{"CustomerName", &SheetTexts::cotTenKhach, T::Text, true},
          {"Address", &SheetTexts::cotDiaChi, T::Text, false},
          {"Phone", &SheetTexts::cotDienThoai, T::Phone, false},
          {"Email", &SheetTexts::cotEmail, T::Text, false},
          {"MST", &SheetTexts::cotMaSoThue, T::TaxCode, false},
          {"CustomerGroup", &SheetTexts::cotNhomKhach, T::Text, false},
          {"SoNgayDuocNo", &SheetTexts::cotSoNgayNo, T::Whole, false},
          {"Note", &SheetTexts::cotGhiChu, T::Text, false}},
         "select CustomerName, Address, Phone, Email, MST, CustomerGroup, SoNgayDuocNo, Note from TblCustomer "
         "order by CustomerID"},
        {Kind::Suppliers, "nha-cung-cap", &SheetTexts::nhaCungCap,
         {{"SupplierName", &SheetTexts::cotTenNcc, T::Text, true},
          {"Address", &SheetTexts::cotDiaChi, T::Text, false},
          {"BusPhone", &SheetTexts::cotDienThoai, T::Phone, false},
          {"BusEmail", &SheetTexts::cotEmail, T::Text, false},
          {"Website", &SheetTexts::cotWebsite, T::Text, false},
          {"ContactName", &SheetTexts::cotNguoiLienHe, T::Text, false},
          {"ContactPhone", &SheetTexts::cotDienThoaiLienHe, T::Phone, false},
          {"TaxCode", &SheetTexts::cotMaSoThue, T::TaxCode, false},
          {"TKNganhang", &SheetTexts::cotTaiKhoan, T::Text, false},
          {"Note", &SheetTexts::cotGhiChu, T::Text, false}},
         "select SupplierName, Address, BusPhone, BusEmail, Website, ContactName, ContactPhone, TaxCode, TKNganhang, Note "
         "from TblSupplier where coalesce(NhaCungCap, 1) = 1 order by SupplierID"},
        {Kind::Employees, "nhan-vien", &SheetTexts::nhanVien,
         {{"MaNV", &SheetTexts::cotMaNhanVien, T::Text, false},
          {"EmployeeName", &SheetTexts::cotHoTen, T::Text, true},
          {"ChucDanh", &SheetTexts::cotChucDanh, T::Text, false},
          {"ID_Gioitinh", &SheetTexts::cotGioiTinh, T::Gender, false},
          {"NgaySinh", &SheetTexts::cotNgaySinh, T::Date, false},
          {"SoCMND", &SheetTexts::cotSoCccd, T::Text, false},
          {"NoiCap", &SheetTexts::cotNoiCap, T::Text, false},
          {"NgayCap", &SheetTexts::cotNgayCap, T::Date, false},
          {"EmpAddress", &SheetTexts::cotDiaChi, T::Text, false},
          {"EmpPhone", &SheetTexts::cotDienThoai, T::Phone, false},
          {"EmpEmail", &SheetTexts::cotEmail, T::Text, false},
          {"MaSoThue", &SheetTexts::cotMaSoThue, T::TaxCode, false},
          {"BacLuong", &SheetTexts::cotBacLuong, T::Number, false},
          {"PhuCapQuyLuong", &SheetTexts::cotPhuCapQuy, T::Amount, false},
          {"PhuCapKhac", &SheetTexts::cotPhuCapKhac, T::Amount, false},
          {"GhiChu", &SheetTexts::cotGhiChu, T::Text, false}},
         "select MaNV, EmployeeName, ChucDanh, (select Gioitinh from TblGioiTinh g where g.ID_Gioitinh = e.ID_Gioitinh), NgaySinh, SoCMND, NoiCap, NgayCap, EmpAddress, EmpPhone, "
         "EmpEmail, MaSoThue, BacLuong, PhuCapQuyLuong, PhuCapKhac, GhiChu from TblEmployee e order by EmployeeID"},
        {Kind::OpeningStock, "ton-dau-ky", &SheetTexts::tonDauKy,
         {{"TenKHO", &SheetTexts::cotKho, T::Text, false},
          {"ProductCode", &SheetTexts::cotMaHang, T::Text, false},
          {"ProductName", &SheetTexts::cotTenHang, T::Text, false},
          {"SoluongBD", &SheetTexts::cotSoLuong, T::Number, false},
          {"GiatriBD", &SheetTexts::cotGiaTri, T::Amount, false},
          {"Thang", &SheetTexts::cotThang, T::Whole, true},
          {"Nam", &SheetTexts::cotNam, T::Whole, true}},
         "select TenKHO, ProductCode, ProductName, SoluongBD, GiatriBD, Thang, Nam from TblTonHangBD "
         "where coalesce(Khoa, 0) = 0 order by Nam, Quy, ID_Kho, ProductCode"},
        {Kind::OpeningDebts, "no-dau-ky", &SheetTexts::noDauKy,
         {{"DoiTuong", &SheetTexts::cotDoiTuong, T::Party, true},
          {"Ten", &SheetTexts::cotTenDoiTuong, T::Text, true},
          {"NoBD", &SheetTexts::cotNoDauKy, T::SignedAmount, false},
          {"Thang", &SheetTexts::cotThang, T::Whole, true},
          {"Nam", &SheetTexts::cotNam, T::Whole, true}},
         "select 1, CustomerName, NoBD, Thang, Nam from TblNoBD where coalesce(KHOA, 0) = 0 "
         "union all select 2, SupplierName, NoBD, Thang, Nam from TblNoNccBD where coalesce(KHOA, 0) = 0 "
         "order by 5, 4, 1, 2"},
    };
    return all;
}

const KindDef& defOf(Kind k)
{
    for (const KindDef& d : defs())
        if (d.kind == k)
            return d;
    // An unknown kind falls back to the first definition, products, instead of failing.
    return defs().first();
}

// For "Tên hàng|Tên sản phẩm" this is "Tên hàng", the heading that the template and the messages
// use.
QString headingOf(const Field& f) { return f.headings().section(u'|', 0, 0); }

// A heading or a word as compared: no accents, no letter case, letters and digits only.
QString folded(const QString& s)
{
    // Spaces and punctuation are dropped after folding, so headings such as "Mã hàng" and "Mã-hàng
    // (*)" compare equal.
    QString out;
    for (QChar c : foldForSearch(s))
        if (c.isLetterOrNumber())
            out += c;
    return out;
}

// The cell as text, for the text columns: a number is its digits (a code, a phone number).
QString textOf(const QVariant& cell) { return sheetfile::text(cell).trimmed(); }

// The value of a cell for its field; empty for an empty cell; `problem` says why not.
QVariant valueOf(const Field& f, const QVariant& cell, QString& problem)
{
    const QString label = headingOf(f);
    const QString text = textOf(cell);
    // An empty or blank cell gives no value and no problem, so only a required field reports it,
    // and that happens in importRows.
    if (text.isEmpty())
        return {};
    // Only a double cell counts as a number here; a number typed as text is parsed below.
    const bool isNumber = cell.typeId() == QMetaType::Double;
    switch (f.type) {
    case Type::Text:
        return text;
    case Type::TaxCode:
    case Type::Phone: {
        // A code typed into a number cell lost its leading zero: a tax code of Hà Nội
        // (0100109106), a mobile number (0912…).
        if (!isNumber || cell.toDouble() != std::floor(cell.toDouble()))
            return text;
        // A whole-number cell is read back as its digits. Worked: a phone stored as 912345678 has
        // 9 digits and becomes 0912345678. A tax code stored as 100109106 has 9 digits and is
        // padded to 10, giving 0100109106. An 11-digit tax code is padded to 12, and other lengths
        // are left as they are.
        const QString digits = QString::number(qlonglong(cell.toDouble()));
        const int width = f.type == Type::Phone ? (digits.size() == 9 ? 10 : 0) : digits.size() == 11 ? 12 : digits.size() < 10 ? 10 : 0;
        return width ? digits.rightJustified(width, u'0') : digits;
    }
    case Type::Amount:
    case Type::SignedAmount:
    case Type::Number:
    case Type::Whole: {
        std::optional<double> v;
        // A number cell is used as it is. Text first loses any currency suffix and its spaces,
        // then goes to fmt::parseNumber.
        if (isNumber) {
            v = cell.toDouble();
        } else {
            QString t = text;
            static const QRegularExpression currency(QStringLiteral("\\s*(\\x{20AB}|VND|VN\\x{0110}|\\x{0111})$"), QRegularExpression::CaseInsensitiveOption);
            t.remove(currency);
            t.remove(u' ');
            // "30,000": thirty thousand in an English sheet, thirty in a Vietnamese one.
            static const QRegularExpression commaGroups(QStringLiteral("^-?\\d{1,3}(,\\d{3})+$"));
            // Worked: "30,000" matches, so the row is left out with a message that offers 30000
            // rather than guessing. "30,5" and "1,234.5" do not match and go to fmt::parseNumber.
            if (commaGroups.match(t).hasMatch()) {
                QString digits = t;
                digits.remove(u',');
                problem = SheetTexts::soKhongRo().arg(label, text, digits, fmt::amount(digits.toDouble()));
                return {};
            }
            v = fmt::parseNumber(t);
        }
        // Unparsable, infinite and out-of-range values all get the same not-a-number problem.
        if (!v || !std::isfinite(*v) || !fmt::isAmountInRange(*v)) {
            problem = SheetTexts::khongPhaiSo().arg(label, text);
            return {};
        }
        // Only a SignedAmount, the opening debt, may be negative.
        if (*v < 0 && f.type != Type::SignedAmount) {
            problem = SheetTexts::soAm().arg(label);
            return {};
        }
        // Whole fields (months, years, days of credit) refuse a fraction: 3.5 is refused, and 3.0
        // becomes 3.
        if (f.type == Type::Whole) {
            if (*v != std::floor(*v)) {
                problem = SheetTexts::khongPhaiSo().arg(label, text);
                return {};
            }
            return qlonglong(*v);
        }
        if (f.type == Type::Number)
            return *v;
        // Amounts are rounded by Money::round and stored in its variant form.
        return Money::round(*v).toVariant();
    }
    case Type::Date: {
        // A cell the workbook already typed as a date is taken directly; text is parsed with
        // fmt::parseDate.
        if (cell.typeId() == QMetaType::QDate)
            return cell.toDate();
        if (const auto d = fmt::parseDate(text))
            return *d;
        problem = SheetTexts::khongPhaiNgay().arg(label, text);
        return {};
    }
    case Type::GoodsOrService: {
        const QString w = folded(text);
        // Matching uses the folded word, so letter case, accents and spacing do not matter. "1"
        // and "2" are the numeric forms, and the words are what writeTemplate writes.
        if (w == folded(SheetTexts::hangHoaGiaTri()) || w == QLatin1String("hang") || w == QLatin1String("1"))
            return Products::goodsKind;
        if (w == folded(SheetTexts::dichVuGiaTri()) || w == QLatin1String("2"))
            return Products::serviceKind;
        problem = SheetTexts::loaiKhongRo().arg(text);
        return {};
    }
    case Type::Gender: {
        const QString w = folded(text);
        if (w == QLatin1String("nam") || w == QLatin1String("1"))
            return 1;
        if (w == QLatin1String("nu") || w == QLatin1String("2"))
            return 2;
        problem = SheetTexts::gioiTinhKhongRo().arg(text);
        return {};
    }
    case Type::Party: {
        const QString w = folded(text);
        // Accepts the kind word for customer or supplier, the short forms kh and ncc, or 1 and 2.
        // The words are what writeTemplate writes into the Party column.
        if (w == folded(SheetTexts::khachHang()) || w == QLatin1String("kh") || w == QLatin1String("1"))
            return 1;
        if (w == folded(SheetTexts::nhaCungCap()) || w == QLatin1String("ncc") || w == QLatin1String("2"))
            return 2;
        problem = SheetTexts::doiTuongKhongRo().arg(text);
        return {};
    }
    }
    return {};
}

// The row of headings among the first rows: the first that names every required column.
// Returns its index and, for each field, the sheet's column (-1 when the sheet has none).
std::pair<int, QList<int>> findHeadings(const KindDef& def, const QList<sheetfile::Row>& rows)
{
    // Only the first 30 rows are searched, so a title block above the headings may be at most 29
    // rows tall.
    for (int r = 0; r < std::min<int>(rows.size(), 30); ++r) {
        // Every field starts at -1 on each candidate row, so nothing carries over from one row to
        // the next.
        QList<int> columns(def.fields.size(), -1);
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString cell = folded(sheetfile::text(rows[r][c]));
            if (cell.isEmpty())
                continue;
            // A heading names the first field that knows it and has no column yet.
            for (int f = 0; f < def.fields.size(); ++f) {
                // A field that already has a column is passed over. So two cells with the same
                // heading fill two fields that both accept it, in field order, and a cell no free
                // field accepts is ignored.
                if (columns[f] != -1)
                    continue;
                bool named = false;
                for (const QString& h : def.fields[f].headings().split(u'|'))
                    named = named || folded(h) == cell;
                if (named) {
                    columns[f] = c;
                    break;
                }
            }
        }
        // Optional fields missing from the heading row are simply not read; only the required
        // fields decide whether the row is the heading row.
        bool all = true;
        for (int f = 0; f < def.fields.size(); ++f)
            all = all && (!def.fields[f].required || columns[f] != -1);
        if (all)
            return {r, columns};
    }
    QStringList required;
    for (const Field& f : def.fields)
        if (f.required)
            required << headingOf(f);
    throw Refusal(SheetTexts::khongThayTieuDe().arg(required.join(QStringLiteral("\", \""))));
}

// Names as a catalogue compares them: whatever the letter case.
QString key(const QString& s) { return s.trimmed().toLower(); }

// A sheet typed without accents ("Goi") names the catalogue's "Gói" when no other name
// folds the same way: kept under "~" and the folded name, with no value when two fold alike.
QString foldedKey(const QString& s) { return u'~' + searchName(s); }

// The first query column is the name and the second is the value kept. A name's exact key keeps
// the first row that has it, and its folded key keeps a value only while every name folding to it
// agrees.
QHash<QString, QVariant> lookup(Tdata& data, const QString& sql)
{
    QHash<QString, QVariant> m;
    Query q = data.query(sql);
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (const QString k = key(name); !k.isEmpty() && !m.contains(k))
            m.insert(k, q.value(1));
        const QString f = foldedKey(name);
        // Worked: two names that fold alike and both carry id 3 keep 3. Ids 3 and 5 leave the
        // folded key invalid, and find then treats the name as absent.
        if (const auto it = m.constFind(f); it == m.constEnd())
            m.insert(f, q.value(1));
        else if (*it != q.value(1))
            m[f] = QVariant();
    }
    return m;
}

QVariant find(const QHash<QString, QVariant>& names, const QString& name)
{
    // The exact, case-insensitive name wins; the folded key is tried only when there is no exact
    // match.
    const QVariant exact = names.value(key(name));
    return exact.isValid() ? exact : names.value(foldedKey(name));
}

// One import: the catalogues' names read once, the file's own keys remembered as its rows
// are saved.
class Importer {
public:
    Importer(Tdata& data, const KindDef& def, Existing existing) : data_(data), def_(def), existing_(existing), products_(data) {}

    // Checks and saves one row's values (columns of the fields given); the outcome's action
    // and problem. Refusal from a catalogue's rules becomes the problem.
    void row(const QVariantMap& values, RowOutcome& out);

private:
    Tdata& data_;
    const KindDef& def_;
    Existing existing_;
    Products products_;
    std::optional<Catalogue> catalogue_, suppliers_;  // the opening debts: customers', suppliers'
    std::optional<QString> onlyWarehouse_;           // the warehouse a stock row may leave out
    QHash<QString, int> seen_;         // the file's keys: their line
    // load() fills it, and each save adds the saved id under the row's keys.
    QHash<QString, QVariant> byKey_;   // the catalogue's rows by key: their id
    bool loaded_ = false;

    // The names of a catalogue (read once) and the value kept for `name`, none when absent.
    QVariant found(const QString& sql, const QString& name);
    QVariant known(const QString& sql, const QString& name, const QString& what);
    void load();
    // One lookup is kept for each SQL text, so each catalogue is read at most once per import.
    QHash<QString, QHash<QString, QVariant>> names_;

    void noteSeen(const QString& k, const QString& label, const QString& shown, RowOutcome& out);
    int decide(const QVariant& id, RowOutcome& out);
};

void Importer::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // Reading waits for the first row and is done once. The keys take the form the row cases below
    // build: "c:" with the code and "n:" with the name for products and employees, the bare name
    // for customers and suppliers, and warehouse:product:quarter:year or
    // partykind:party:quarter:year for opening balances.
    switch (def_.kind) {
    case Kind::Products:
        // A product with a blank code gets only a name key.
        byKey_ = lookup(data_, QStringLiteral("select 'c:' || ProductCode, ProductID from TblProduct where trim(coalesce(ProductCode, '')) <> '' "
                                              "union all select 'n:' || ProductName, ProductID from TblProduct"));
        break;
    case Kind::Customers:
        byKey_ = lookup(data_, QStringLiteral("select CustomerName, CustomerID from TblCustomer"));
        catalogue_.emplace(catalogues::customers(data_));
        break;
    case Kind::Suppliers:
        byKey_ = lookup(data_, QStringLiteral("select SupplierName, SupplierID from TblSupplier"));
        catalogue_.emplace(catalogues::suppliers(data_));
        break;
    case Kind::Employees:
        byKey_ = lookup(data_, QStringLiteral("select 'c:' || MaNV, EmployeeID from TblEmployee where trim(coalesce(MaNV, '')) <> '' "
                                              "union all select 'n:' || EmployeeName, EmployeeID from TblEmployee"));
        catalogue_.emplace(catalogues::employees(data_));
        break;
    case Kind::OpeningStock:
        byKey_ = lookup(data_, QStringLiteral("select ID_Kho || ':' || ProductID || ':' || Quy || ':' || Nam, TonHangBDID from TblTonHangBD"));
        catalogue_.emplace(opening::stock(data_));
        break;
    case Kind::OpeningDebts:
        byKey_ = lookup(data_, QStringLiteral("select '1:' || CustomerID || ':' || Quy || ':' || Nam, NoBDID from TblNoBD "
                                              "union all select '2:' || SupplierID || ':' || Quy || ':' || Nam, NoNccBDID from TblNoNccBD"));
        catalogue_.emplace(opening::customerDebts(data_));
        suppliers_.emplace(opening::supplierDebts(data_));
        break;
    }
}

QVariant Importer::found(const QString& sql, const QString& name)
{
    auto it = names_.find(sql);
    if (it == names_.end())
        it = names_.insert(sql, lookup(data_, sql));
    return find(*it, name);
}

// The stored spelling or id of a name a catalogue has; Refusal naming `what` when it has none.
QVariant Importer::known(const QString& sql, const QString& name, const QString& what)
{
    const QVariant v = found(sql, name);
    if (!v.isValid())
        throw Refusal(SheetTexts::chuaCo().arg(what, name));
    return v;
}

void Importer::noteSeen(const QString& k, const QString& label, const QString& shown, RowOutcome& out)
{
    if (const auto it = seen_.constFind(k); it != seen_.constEnd())
        throw Refusal(SheetTexts::trungVoiDong().arg(label, shown).arg(*it));
    // Keys are recorded before the row is saved, under the row's sheet line from out.line.
    seen_.insert(k, out.line);
}

// Add (0), update (the id) or skip (-1) a row the catalogue may already have.
int Importer::decide(const QVariant& id, RowOutcome& out)
{
    if (!id.isValid()) {
        out.action = RowOutcome::Action::Add;
        return 0;
    }
    // With Existing::Update, a match is overwritten by its id. Otherwise the row is skipped, and
    // -1 tells the caller to save nothing.
    out.action = existing_ == Existing::Update ? RowOutcome::Action::Update : RowOutcome::Action::Skip;
    return existing_ == Existing::Update ? id.toInt() : -1;
}

void Importer::row(const QVariantMap& given, RowOutcome& out)
{
    load();
    // The values are copied because names are replaced by the catalogue's spellings and derived
    // columns are added before saving.
    QVariantMap v = given;
    auto text = [&](const char* c) { return v.value(QLatin1String(c)).toString(); };
    // The period of an opening balance: a month and a year the catalogue checks again.
    auto period = [&] {
        // The key uses the quarter rather than the month, so two rows for different months of one
        // quarter and year have the same key, and the second is refused as a duplicate.
        const int month = opening::parseMonth(text("Thang"));
        const int year = opening::parseYear(text("Nam"));
        return QStringLiteral("%1:%2").arg(Period::quarterOfMonth(month)).arg(year);
    };
    Transaction t(data_);  // the row's own savepoint: a refused row leaves nothing behind
    switch (def_.kind) {
    case Kind::Products: {
        const QString code = text("ProductCode").trimmed(), name = text("ProductName").trimmed();
        // The code and the name must each be unique within the file; an empty code is not
        // recorded.
        if (!code.isEmpty())
            noteSeen(QStringLiteral("c:") + key(code), headingOf(def_.fields[0]), code, out);
        noteSeen(QStringLiteral("n:") + key(name), headingOf(def_.fields[1]), name, out);
        // The unit and the group are replaced by their stored spelling. The select lists the name
        // twice, so the value found is the name as the catalogue writes it.
        if (v.contains(QStringLiteral("UnitName")))
            v[QStringLiteral("UnitName")] = known(QStringLiteral("select UnitName, UnitName from TblUnit"), text("UnitName"),
                                                  headingOf(def_.fields[5]));
        if (v.contains(QStringLiteral("CategoryName")))
            v[QStringLiteral("CategoryName")] = known(QStringLiteral("select CategoryName, CategoryName from TblCategory"),
                                                      text("CategoryName"), headingOf(def_.fields[3]));
        if (v.contains(QStringLiteral("SubCategoryName"))) {
            const QString sub = text("SubCategoryName");
            // This lookup gives the owning group; the second one below gives the sub-group's
            // stored spelling.
            const QString owner = known(QStringLiteral("select SubCategoryName, CategoryName from TblSubCategory"), sub,
                                        headingOf(def_.fields[4]))
                                      .toString();
            // A sub-group names its group when the sheet has none.
            if (!v.contains(QStringLiteral("CategoryName")))
                v[QStringLiteral("CategoryName")] = owner;
            else if (key(owner) != key(text("CategoryName")))
                throw Refusal(SheetTexts::khongThuocNhom().arg(sub, text("CategoryName")));
            v[QStringLiteral("SubCategoryName")] =
                known(QStringLiteral("select SubCategoryName, SubCategoryName from TblSubCategory"), sub, headingOf(def_.fields[4]));
        }
        if (v.contains(QStringLiteral("MaDMNN"))) {
            // The industry line may be given by its number or by its name, and one lookup tries
            // both. The line's VAT and personal-income-tax rates from products_.lineRates are
            // stored with it.
            const int line = known(QStringLiteral("select cast(MaDMNN as text), MaDMNN from TblNganhNghe union all select Ten_DMNN, MaDMNN from TblNganhNghe"),
                                   text("MaDMNN"), headingOf(def_.fields[11]))
                                 .toInt();
            const auto [vat, pit] = products_.lineRates(line);
            v[QStringLiteral("MaDMNN")] = line;
            v[QStringLiteral("PtGTGT")] = vat;
            v[QStringLiteral("ptTNCN")] = pit;
        }
        // An existing product is matched by code first and by name only after that, so a known
        // name with a new code still updates or skips that product.
        QVariant id = code.isEmpty() ? QVariant() : byKey_.value(QStringLiteral("c:") + key(code));
        if (!id.isValid())
            id = byKey_.value(QStringLiteral("n:") + key(name));
        const int target = decide(id, out);
        if (target < 0)
            return;
        if (target == 0) {
            v.insert(QStringLiteral("IDLoaiSP"), v.value(QStringLiteral("IDLoaiSP"), Products::goodsKind));
            if (!v.contains(QStringLiteral("MaDMNN"))) {
                const auto [vat, pit] = products_.lineRates(1);
                v[QStringLiteral("MaDMNN")] = 1;
                v[QStringLiteral("PtGTGT")] = vat;
                v[QStringLiteral("ptTNCN")] = pit;
            }
        }
        const int saved = products_.save(target, v);
        // Called only for a product just added, by its name.
        if (target == 0)
            products_.completeDiscountRows(name);
        if (!code.isEmpty())
            byKey_.insert(QStringLiteral("c:") + key(code), saved);
        byKey_.insert(QStringLiteral("n:") + key(name), saved);
        break;
    }
    case Kind::Customers:
    case Kind::Suppliers: {
        const char* nameColumn = def_.kind == Kind::Customers ? "CustomerName" : "SupplierName";
        const QString name = text(nameColumn).trimmed();
        // fields[0] is the name column for both kinds.
        noteSeen(key(name), headingOf(def_.fields[0]), name, out);
        if (v.contains(QStringLiteral("CustomerGroup")))
            v[QStringLiteral("CustomerGroup")] = known(QStringLiteral("select GroupName, GroupName from TblCustomerGroup"),
                                                       text("CustomerGroup"), headingOf(def_.fields[5]));
        // Customers and suppliers are matched by name alone, whatever the letter case.
        const int target = decide(byKey_.value(key(name)), out);
        if (target < 0)
            return;
        byKey_.insert(key(name), catalogue_->save(target, v));
        break;
    }
    case Kind::Employees: {
        const QString code = text("MaNV").trimmed(), name = text("EmployeeName").trimmed();
        if (!code.isEmpty())
            noteSeen(QStringLiteral("c:") + key(code), headingOf(def_.fields[0]), code, out);
        // When a code is given it is the only match, so a row with an unknown code is added even
        // if the name already exists.
        QVariant id = code.isEmpty() ? QVariant() : byKey_.value(QStringLiteral("c:") + key(code));
        // Without a code, a name the list has is that employee.
        if (!id.isValid() && code.isEmpty())
            id = byKey_.value(QStringLiteral("n:") + key(name));
        const int target = decide(id, out);
        if (target < 0)
            return;
        // A new employee is marked active (ConHoatDong 1).
        if (target == 0)
            v.insert(QStringLiteral("ConHoatDong"), 1);
        const int saved = catalogue_->save(target, v);
        if (!code.isEmpty())
            byKey_.insert(QStringLiteral("c:") + key(code), saved);
        byKey_.insert(QStringLiteral("n:") + key(name), saved);
        break;
    }
    case Kind::OpeningStock: {
        const QString code = text("ProductCode").trimmed(), name = text("ProductName").trimmed();
        // A stock row needs a product code or a name; the message names the name column.
        if (code.isEmpty() && name.isEmpty())
            throw Refusal(SheetTexts::thieu().arg(headingOf(def_.fields[2])));
        // The warehouse may be left out where there is only one.
        if (!onlyWarehouse_)
            onlyWarehouse_ = data_.scalar(QStringLiteral("select case when count(*) = 1 then max(TenKho) else '' end from TblDMKho")).toString();
        // onlyWarehouse_ is queried once per import. It holds the single warehouse's name, or an
        // empty text when there are none or several, and in that case a blank warehouse cell is
        // refused.
        QString kho = text("TenKHO").trimmed();
        if (kho.isEmpty())
            kho = *onlyWarehouse_;
        if (kho.isEmpty())
            throw Refusal(SheetTexts::thieu().arg(headingOf(def_.fields[0])));
        const QVariant khoId = known(QStringLiteral("select TenKho, ID_Kho from TblDMKho"), kho, headingOf(def_.fields[0]));
        // found, unlike known, gives an invalid value for an absent name, so the refusal below can
        // name whichever of code or name was given.
        QVariant product = code.isEmpty() ? QVariant() : found(QStringLiteral("select ProductCode, ProductID from TblProduct"), code);
        if (!product.isValid() && !name.isEmpty())
            product = found(QStringLiteral("select ProductName, ProductID from TblProduct"), name);
        if (!product.isValid())
            throw Refusal(SheetTexts::khongCoSanPham().arg(code.isEmpty() ? name : code));
        // Worked: warehouse 2, product 15, quarter q and year y give the key "2:15:q:y", the same
        // form load() reads from TblTonHangBD.
        const QString k = khoId.toString() + u':' + product.toString() + u':' + period();
        // The duplicate message names the code column when a code was given, and the name column
        // otherwise.
        noteSeen(k, headingOf(def_.fields[code.isEmpty() ? 2 : 1]), code.isEmpty() ? name : code, out);
        const int target = decide(byKey_.value(k), out);
        if (target < 0)
            return;
        // The text columns give way to the ids the opening-stock catalogue saves.
        v.remove(QStringLiteral("TenKHO"));
        v.remove(QStringLiteral("ProductCode"));
        v.remove(QStringLiteral("ProductName"));
        v[QStringLiteral("ID_Kho")] = khoId;
        v[QStringLiteral("ProductID")] = product;
        byKey_.insert(k, catalogue_->save(target, v));
        break;
    }
    case Kind::OpeningDebts: {
        // Any DoiTuong other than 1 is a supplier; valueOf lets through only 1 or 2.
        const bool customer = v.value(QStringLiteral("DoiTuong")).toInt() == 1;
        const QString name = text("Ten").trimmed();
        const QString what = customer ? SheetTexts::khachHang() : SheetTexts::nhaCungCap();
        const QVariant party = found(customer ? QStringLiteral("select CustomerName, CustomerID from TblCustomer")
                                              : QStringLiteral("select SupplierName, SupplierID from TblSupplier"),
                                     name);
        if (!party.isValid())
            throw Refusal(SheetTexts::khongCoDoiTuong().arg(what.toLower(), name));
        // The key starts with 1 or 2 so that a customer and a supplier with the same id stay
        // apart.
        const QString k = QString::number(customer ? 1 : 2) + u':' + party.toString() + u':' + period();
        noteSeen(k, what, name, out);
        const int target = decide(byKey_.value(k), out);
        if (target < 0)
            return;
        // A fresh map holds only the party's id, the debt (0 when the cell is empty), the month
        // and the year, so Ten and DoiTuong never reach the save.
        QVariantMap row{{customer ? QStringLiteral("CustomerID") : QStringLiteral("SupplierID"), party},
                        {QStringLiteral("NoBD"), v.value(QStringLiteral("NoBD"), 0)},
                        {QStringLiteral("Thang"), v.value(QStringLiteral("Thang"))},
                        {QStringLiteral("Nam"), v.value(QStringLiteral("Nam"))}};
        // Customer debts go to catalogue_ and supplier debts to suppliers_.
        byKey_.insert(k, (customer ? catalogue_ : suppliers_)->save(target, row));
        break;
    }
    }
    // Reached only by rows that were saved. A skipped row has already returned without committing,
    // and a Refusal leaves through the throw.
    t.commit();
}

}  // namespace

QList<Kind> kinds()
{
    QList<Kind> all;
    for (const KindDef& d : defs())
        all << d.kind;
    return all;
}

QString nameOf(Kind k) { return QLatin1String(defOf(k).name); }
QString titleOf(Kind k) { return defOf(k).title(); }

// An exact, case-sensitive match on the kind's identifier; any other text gives nullopt.
std::optional<Kind> kindNamed(const QString& name)
{
    for (const KindDef& d : defs())
        if (name == QLatin1String(d.name))
            return d.kind;
    return std::nullopt;
}

// The first heading of each field, in field order. This is the template's header row and also the
// order of RowOutcome::cells.
QStringList headings(Kind k)
{
    QStringList h;
    for (const Field& f : defOf(k).fields)
        h << headingOf(f);
    return h;
}

int Result::count(RowOutcome::Action a) const
{
    return int(std::count_if(rows.begin(), rows.end(), [a](const RowOutcome& r) { return r.action == a; }));
}

QString Result::summary() const
{
    using A = RowOutcome::Action;
    // The counts fill the message in this order: added, updated, skipped, left out.
    return SheetTexts::tongKet().arg(count(A::Add)).arg(count(A::Update)).arg(count(A::Skip)).arg(count(A::LeftOut));
}

Result importRows(Tdata& data, Kind kind, const QList<sheetfile::Row>& rows, Existing existing, bool trial)
{
    const KindDef& def = defOf(kind);
    // Refusal here, before any transaction opens, when no heading row is found.
    const auto [headingRow, columns] = findHeadings(def, rows);
    Result result;
    result.headingLine = headingRow + 1;
    // One transaction covers the whole import. With trial set it is never committed, so the
    // outcomes can be shown without keeping the rows.
    Transaction t(data);
    Importer importer(data, def, existing);
    // The heading row and the rows above it are never imported.
    for (int r = headingRow + 1; r < rows.size(); ++r) {
        const sheetfile::Row& row = rows[r];
        RowOutcome out;
        out.line = r + 1;
        bool empty = true;
        QVariantMap values;
        QString problem;
        for (int f = 0; f < def.fields.size(); ++f) {
            // Every field gets a text in out.cells, empty when the sheet lacks its column, so the
            // cells line up with headings(kind).
            const QVariant cell = columns[f] >= 0 ? row.value(columns[f]) : QVariant();
            out.cells << textOf(cell);
            empty = empty && out.cells.last().isEmpty();
            if (columns[f] < 0)
                continue;
            QString p;
            const QVariant v = valueOf(def.fields[f], cell, p);
            // Only the first problem in a row is kept.
            if (!p.isEmpty() && problem.isEmpty())
                problem = p;
            // An empty required cell is reported as missing only when the row has no problem yet.
            if (v.isValid())
                values.insert(QLatin1String(def.fields[f].column), v);
            else if (def.fields[f].required && p.isEmpty() && problem.isEmpty())
                problem = SheetTexts::thieu().arg(headingOf(def.fields[f]));
        }
        if (empty)
            continue;  // a blank line between the rows
        // A row with a cell problem is left out without reaching the Importer, and a Refusal from
        // the Importer becomes the row's problem.
        if (problem.isEmpty()) {
            try {
                importer.row(values, out);
            } catch (const Refusal& e) {
                problem = e.text();
            }
        }
        if (!problem.isEmpty()) {
            out.action = RowOutcome::Action::LeftOut;
            out.problem = problem;
        }
        result.rows << out;
    }
    if (!trial)
        t.commit();
    return result;
}

void writeTemplate(Tdata& data, Kind kind, const QString& path)
{
    const KindDef& def = defOf(kind);
    const QString ext = QFileInfo(path).suffix().toLower();
    // Only .xlsx and .csv, in any letter case, are written, and the suffix decides the format.
    if (ext != QLatin1String("xlsx") && ext != QLatin1String("csv"))
        throw Refusal(SheetTexts::mauCanXlsx().arg(path));
    // The rows as cells: numbers, dates and the words the import reads back.
    QList<sheetfile::Row> rows;
    Query q = data.query(QLatin1String(def.templateSql));
    while (q.next()) {
        sheetfile::Row row;
        for (int f = 0; f < def.fields.size(); ++f) {
            const QVariant v = q.value(f);
            QVariant cell;
            switch (def.fields[f].type) {
            case Type::Amount:
            case Type::SignedAmount:
            case Type::Number:
            case Type::Whole:
                // A null number stays an empty cell rather than becoming 0.
                cell = v.isNull() ? QVariant() : QVariant(v.toDouble());
                break;
            case Type::Date:
                // A stored value that fmt::dateFromDb cannot read becomes an empty cell.
                cell = fmt::dateFromDb(v).isValid() ? QVariant(fmt::dateFromDb(v)) : QVariant();
                break;
            case Type::GoodsOrService:
                // Words are written instead of codes so that the import's GoodsOrService and Party
                // parsing reads them back. Any value other than the service kind is written as
                // goods.
                cell = v.toInt() == Products::serviceKind ? SheetTexts::dichVuGiaTri() : SheetTexts::hangHoaGiaTri();
                break;
            case Type::Party:
                cell = v.toInt() == 1 ? SheetTexts::khachHang() : SheetTexts::nhaCungCap();
                break;
            case Type::Text:
            case Type::TaxCode:
            case Type::Phone:
            case Type::Gender:
                // Gender is already a word here, because the employees' template query selects the
                // name from TblGioiTinh.
                cell = v.toString();
                break;
            }
            row << cell;
        }
        rows << row;
    }
    const QStringList heads = headings(kind);
    if (ext == QLatin1String("csv")) {
        // A UTF-8 byte-order mark, semicolons and CRLF line ends, which csvRows reads back as
        // UTF-8 with ';' as the separator.
        QByteArray out("\xEF\xBB\xBF");
        QStringList fields;
        for (const QString& h : heads)
            fields << rpt::csvField(h);
        out += fields.join(u';').toUtf8() + "\r\n";
        // Numbers go through rpt::csvNumber, and everything else through sheetfile::text and
        // rpt::csvField, so dates are written as fmt::date text.
        for (const sheetfile::Row& row : rows) {
            fields.clear();
            for (const QVariant& c : row)
                fields << (c.typeId() == QMetaType::Double ? rpt::csvNumber(c.toDouble())
                                                           : rpt::csvField(sheetfile::text(c)));
            out += fields.join(u';').toUtf8() + "\r\n";
        }
        wholefile::writeBytes(path, out);
        return;
    }
    // The lambda gets the path it should write to and returns whether writing succeeded.
    wholefile::write(
        path,
        [&](const QString& temp) {
            lxw_workbook* wb = workbook_new(QFile::encodeName(temp).constData());
            if (!wb)
                return false;
            // The sheet is named after the kind's title, cut to 31 characters, the longest sheet
            // name XLSX allows.
            lxw_worksheet* ws = workbook_add_worksheet(wb, def.title().left(31).toUtf8().constData());
            lxw_format* head = workbook_add_format(wb);
            format_set_bold(head);
            format_set_border(head, LXW_BORDER_THIN);
            format_set_align(head, LXW_ALIGN_CENTER);
            format_set_align(head, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(head);
            lxw_format* amount = workbook_add_format(wb);
            format_set_num_format(amount, "#,##0");
            lxw_format* number = workbook_add_format(wb);
            format_set_num_format(number, "#,##0.##");
            lxw_format* date = workbook_add_format(wb);
            format_set_num_format(date, "dd/mm/yyyy");
            lxw_format* text = workbook_add_format(wb);
            format_set_num_format(text, "@");  // a code typed there keeps its leading zeros
            for (int c = 0; c < heads.size(); ++c) {
                worksheet_write_string(ws, 0, lxw_col_t(c), heads[c].toUtf8().constData(), head);
                const Type type = def.fields[c].type;
                // Each column gets a default format by field type: text for codes and phones, then
                // dates, numbers with decimals, and whole amounts. Whole, Gender, GoodsOrService
                // and Party columns get none.
                lxw_format* f = type == Type::Text || type == Type::TaxCode || type == Type::Phone ? text
                                : type == Type::Date ? date
                                : type == Type::Number ? number
                                : type == Type::Amount || type == Type::SignedAmount ? amount
                                                                                      : nullptr;
                // The width is at least 12, otherwise 1.1 per heading character: a 20-character
                // heading gives 22.
                worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max<double>(12, heads[c].size() * 1.1), f);
            }
            // Keeps the heading row in view while scrolling.
            worksheet_freeze_panes(ws, 1, 0);
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c) {
                    const QVariant& cell = rows[r][c];
                    // Data starts on row 1, under the headings on row 0.
                    const lxw_row_t row = lxw_row_t(r + 1);
                    if (cell.typeId() == QMetaType::Double) {
                        const Type type = def.fields[c].type;
                        // Whole numbers are written without a format, Number values with decimals,
                        // and amounts as #,##0.
                        worksheet_write_number(ws, row, lxw_col_t(c), cell.toDouble(), type == Type::Number ? number : type == Type::Whole ? nullptr : amount);
                    } else if (cell.typeId() == QMetaType::QDate) {
                        const QDate d = cell.toDate();
                        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                        worksheet_write_datetime(ws, row, lxw_col_t(c), &dt, date);
                    } else if (!cell.toString().isEmpty()) {
                        // Empty strings are not written at all; other text carries the text
                        // format.
                        worksheet_write_string(ws, row, lxw_col_t(c), cell.toString().toUtf8().constData(), text);
                    }
                }
            // The write succeeds only if libxlsxwriter closes the workbook without an error.
            return workbook_close(wb) == LXW_NO_ERROR;
        },
        wholefile::endsZip);
}

}  // namespace sheets
