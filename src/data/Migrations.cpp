#include "Migrations.h"

#include "DataTexts.h"
#include "UnicodeLike.h"
#include "Reasons.h"

#include <QDir>
#include <sqlite3.h>

namespace migrations {

const QList<QByteArray>& steps()
{
    // The returns' part of the view of everything that brings stock in (steps 6 and 7).
    static const QByteArray returnsIntoStock =
        "UNION ALL\n"
        "SELECT r.ID_Kho, r.ReturnDate, r.ReturnNo, r.PartyName,\n"
        "       CASE r.Kind WHEN 1 THEN 'Hàng bán bị trả lại' ELSE 'Trả lại hàng cho người bán' END,\n"
        "       -ri.ReturnItemID, ri.ProductID, ri.ProductName, ri.Dvt,\n"
        "       CASE r.Kind WHEN 1 THEN ri.Qty ELSE -ri.Qty END, CASE r.Kind WHEN 1 THEN ri.StockValue ELSE -ri.StockValue END\n"
        "FROM TblReturn r JOIN TblReturnItem ri ON ri.ReturnID = r.ReturnID;\n";
    static const QList<QByteArray> all{
        // 1: "Nộp thuế", a built-in payment reason: the tax book counts the payments made with it.
        "UPDATE TblThuChi SET KHOA = 1 WHERE TenThuChi = 'Nộp thuế' AND LoaiThuChi = 'Chi';\n"
        "INSERT INTO TblThuChi (TenThuChi, LoaiThuChi, GhiChu, KHOA)\n"
        "  SELECT 'Nộp thuế', 'Chi', 'Thuế GTGT, thuế TNCN nộp ngân sách (sổ S4-HKD)', 1\n"
        "  WHERE NOT EXISTS (SELECT 1 FROM TblThuChi WHERE TenThuChi = 'Nộp thuế' AND LoaiThuChi = 'Chi');\n",
        // 2: a payment reason per tax, so that the tax book can tell VAT from PIT paid.
        "UPDATE TblThuChi SET KHOA = 1 WHERE TenThuChi IN ('Nộp thuế GTGT', 'Nộp thuế TNCN') AND LoaiThuChi = 'Chi';\n"
        "INSERT INTO TblThuChi (TenThuChi, LoaiThuChi, GhiChu, KHOA)\n"
        "  SELECT t.name, 'Chi', t.note, 1 FROM (SELECT 'Nộp thuế GTGT' AS name, 'Thuế giá trị gia tăng nộp ngân sách (sổ S4-HKD)' AS note\n"
        "    UNION ALL SELECT 'Nộp thuế TNCN', 'Thuế thu nhập cá nhân nộp ngân sách (sổ S4-HKD)') t\n"
        "  WHERE NOT EXISTS (SELECT 1 FROM TblThuChi WHERE TenThuChi = t.name AND LoaiThuChi = 'Chi');\n",
        // 3: receipts made from suppliers' e-invoices: the invoice each came from (never
        // imported twice) and the supplier's item codes remembered for their products.
        "CREATE TABLE TblPurchaseEInvoice (\n"
        "  PurchaseID INTEGER PRIMARY KEY, SellerTaxCode TEXT NOT NULL, Form TEXT, Series TEXT, Number TEXT NOT NULL,\n"
        "  AuthorityCode TEXT, SellerSigned INTEGER DEFAULT 0);\n"
        "CREATE UNIQUE INDEX uxPurchaseEInvoice ON TblPurchaseEInvoice (SellerTaxCode, Form, Series, Number);\n"
        "CREATE TABLE TblSupplierItemCode (\n"
        "  SupplierID INTEGER NOT NULL, ItemCode TEXT NOT NULL, ProductID INTEGER NOT NULL,\n"
        "  PRIMARY KEY (SupplierID, ItemCode));\n",
        // 4: for the declaration of 2026: the tax rules of household businesses as dated data (a
        // later change is a new row with its own date and source); the taxpayer's choice of PIT on
        // revenue (1) or on income (2); the business locations.
        "CREATE TABLE TblTaxRule (\n"
        "  TaxRuleID INTEGER PRIMARY KEY AUTOINCREMENT, Kind TEXT NOT NULL, MaDMNN INTEGER, Value REAL NOT NULL,\n"
        "  FromDate TEXT NOT NULL, Source TEXT);\n"
        "INSERT INTO TblTaxRule (Kind, MaDMNN, Value, FromDate, Source) VALUES\n"
        "  ('VAT', 1, 1, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('PIT', 1, 0.5, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('VAT', 2, 5, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('PIT', 2, 2, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('VAT', 3, 3, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('PIT', 3, 1.5, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('VAT', 4, 2, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('PIT', 4, 1, '2026-01-01 00:00:00', 'Thông tư 40/2021/TT-BTC, Phụ lục I: tỷ lệ % tính thuế GTGT, TNCN theo nhóm ngành nghề'),\n"
        "  ('THRESHOLD', NULL, 500000000, '2026-01-01 00:00:00', 'Mẫu 01/CNKD (Thông tư 18/2026/TT-BTC): áp dụng cho hộ kinh doanh có doanh thu năm trên 500 triệu đồng');\n"
        "ALTER TABLE TblSettings ADD COLUMN ThueTNCNTheo INTEGER DEFAULT 1;\n"
        // The business locations the 2026 declaration has a row for, each warehouse in one:
        // one location, the head office, made from the address in the settings.
        "CREATE TABLE TblDiaDiemKD (\n"
        "  DiaDiemKDID INTEGER PRIMARY KEY AUTOINCREMENT, TenDiaDiem TEXT NOT NULL, MaDiaDiem TEXT, DiaChi TEXT,\n"
        "  XaPhuong TEXT, TinhThanh TEXT, TruSoChinh INTEGER DEFAULT 0);\n"
        "INSERT INTO TblDiaDiemKD (TenDiaDiem, DiaChi, XaPhuong, TinhThanh, TruSoChinh) VALUES (\n"
        "  coalesce((SELECT nullif(trim(CompanyName), '') FROM TblSettings LIMIT 1), 'Trụ sở kinh doanh'),\n"
        "  (SELECT Address FROM TblSettings LIMIT 1), (SELECT Phuong FROM TblSettings LIMIT 1),\n"
        "  (SELECT City FROM TblSettings LIMIT 1), 1);\n"
        "ALTER TABLE TblDMKho ADD COLUMN DiaDiemKDID INTEGER;\n"
        "UPDATE TblDMKho SET DiaDiemKDID = (SELECT min(DiaDiemKDID) FROM TblDiaDiemKD);\n",
        // 5: the yearly 02/CNKD of a household taxed on income: its rates by the year's revenue
        // (a rate applies from the revenue of its row); bank accounts and e-wallets told apart
        // (1 account, 2 e-wallet) for 01/BK-STK; the machinery and equipment that 01/BK-HTK lists
        // beside the stock, which the program keeps nowhere else.
        "ALTER TABLE TblTaxRule ADD COLUMN FromRevenue REAL DEFAULT 0;\n"
        "INSERT INTO TblTaxRule (Kind, MaDMNN, Value, FromDate, Source, FromRevenue) VALUES\n"
        "  ('PIT_INCOME', 1, 15, '2026-01-01 00:00:00', 'Luật Thuế thu nhập cá nhân (sửa đổi) 2025: hộ kinh doanh nộp thuế trên thu nhập tính thuế, doanh thu năm đến 3 tỷ đồng', 0),\n"
        "  ('PIT_INCOME', 2, 17, '2026-01-01 00:00:00', 'Luật Thuế thu nhập cá nhân (sửa đổi) 2025: doanh thu năm trên 3 tỷ đến 50 tỷ đồng', 3000000001),\n"
        "  ('PIT_INCOME', 3, 20, '2026-01-01 00:00:00', 'Luật Thuế thu nhập cá nhân (sửa đổi) 2025: doanh thu năm trên 50 tỷ đồng', 50000000001);\n"
        "ALTER TABLE TblTKNganHang ADD COLUMN LoaiTK INTEGER DEFAULT 1;\n"
        "CREATE TABLE TblMayMocTB (\n"
        "  MayMocTBID INTEGER PRIMARY KEY AUTOINCREMENT, TenMayMoc TEXT NOT NULL, Dvt TEXT, SoLuong REAL DEFAULT 0,\n"
        "  GiaTri INTEGER DEFAULT 0);\n",
        // 6: returns, each a document naming the original, in the period of the return: a
        // customer's goods back (Kind 1, "Hàng bán bị trả lại": stock back at the cost the goods
        // left with, revenue and the customer's debt reduced) and goods back to a supplier
        // (Kind 2: stock out at the cost they came in with, the supplier's debt reduced).
        // The revenue lines read a sale return as a negative line; stock comes in through one
        // view of receipts and returns.
        "CREATE TABLE TblReturn (\n"
        "  ReturnID INTEGER PRIMARY KEY AUTOINCREMENT, Kind INTEGER NOT NULL, ReturnNo TEXT NOT NULL COLLATE NOCASE,\n"
        "  ReturnDate TEXT NOT NULL, OriginalID INTEGER NOT NULL, OriginalNo TEXT, PartyID INTEGER, PartyName TEXT,\n"
        "  ID_Kho INTEGER, TenKho TEXT, Total INTEGER DEFAULT 0, StockTotal INTEGER DEFAULT 0, Reason TEXT, Khoa INTEGER DEFAULT 0);\n"
        "CREATE UNIQUE INDEX uxReturnNo ON TblReturn (ReturnNo);\n"
        "CREATE INDEX ixReturnDate ON TblReturn (ReturnDate);\n"
        "CREATE TABLE TblReturnItem (\n"
        "  ReturnItemID INTEGER PRIMARY KEY AUTOINCREMENT, ReturnID INTEGER NOT NULL, OriginalItemID INTEGER NOT NULL,\n"
        "  ProductID INTEGER, ProductCode TEXT, ProductName TEXT, Dvt TEXT, Qty REAL NOT NULL, Rate REAL DEFAULT 0,\n"
        "  Amount INTEGER DEFAULT 0, Charged INTEGER DEFAULT 0, StockValue INTEGER DEFAULT 0);\n"
        "CREATE INDEX ixReturnItem_Return ON TblReturnItem (ReturnID);\n"
        "CREATE INDEX ixReturnItem_Original ON TblReturnItem (OriginalItemID);\n"
        "DROP VIEW qryChiTietDoanhThu;\n"
        "CREATE VIEW qryChiTietDoanhThu AS\n"
        "SELECT d.DeliveryItemID, d.DeliveryID, d.ProductID, d.ProductCode, d.ProductName, d.Dvt,\n"
        "       d.Qty_Invoice, d.Qty_Kho, d.Rate, d.SubTotal, d.TongGT_XuatKho, d.Qty, d.Qty_Return,\n"
        "       i.InvoiceNo, i.InvoiceDate, i.InvoiceType, i.CustomerID, i.CustomerName,\n"
        "       i.ID_Kho, i.TenKHO AS TenKho, i.LyDoXuat, i.GhiNhanDoanhThu, i.Khoa,\n"
        "       p.MaDMNN, p.PtGTGT, p.ptTNCN AS PtTNCN, p.UnitName AS ProductUnitName,\n"
        "       p.CategoryID, p.SubCategoryID,\n"
        "       'Bán ' || coalesce(d.ProductName, '') || coalesce(' cho ' || nullif(i.CustomerName, ''), '') AS DienGiai\n"
        "FROM TblDeliveryItem d\n"
        "JOIN TblDelivery i ON i.DeliveryID = d.DeliveryID\n"
        "LEFT JOIN TblProduct p ON p.ProductID = d.ProductID\n"
        "UNION ALL\n"
        "SELECT -ri.ReturnItemID, -r.ReturnID, ri.ProductID, ri.ProductCode, ri.ProductName, ri.Dvt,\n"
        "       -ri.Qty, -ri.Qty, ri.Rate, -ri.Amount, -ri.Amount, -ri.Qty, 0,\n"
        "       r.ReturnNo, r.ReturnDate, o.InvoiceType, r.PartyID, r.PartyName,\n"
        "       r.ID_Kho, r.TenKho, 'Hàng bán bị trả lại', o.GhiNhanDoanhThu, r.Khoa,\n"
        "       p.MaDMNN, p.PtGTGT, p.ptTNCN, p.UnitName, p.CategoryID, p.SubCategoryID,\n"
        "       'Hàng bán bị trả lại: ' || coalesce(ri.ProductName, '') || ' (' || coalesce(r.OriginalNo, '') || ')'\n"
        "FROM TblReturnItem ri\n"
        "JOIN TblReturn r ON r.ReturnID = ri.ReturnID AND r.Kind = 1\n"
        "JOIN TblDelivery o ON o.DeliveryID = r.OriginalID\n"
        "LEFT JOIN TblProduct p ON p.ProductID = ri.ProductID;\n"
        // Everything that brings stock in, as the stock valuation and the goods book read it: the
        // receipt lines, a customer's goods back (at the cost they left with) and, negative,
        // goods back to a supplier (at the cost they came in with).
        "CREATE VIEW qryNhapKho AS\n"
        "SELECT h.ID_Kho, h.PurchaseDate AS NgayNhap, h.PONo AS SoCT, h.SupplierName AS DoiTac, NULL AS LoaiNhap,\n"
        "       it.PurchaseItemID AS DongID, it.ProductID, it.ProductName, it.UnitName, it.Qty_NhapKHo AS SoLuong, it.SubTotal AS GiaTri\n"
        "FROM TblPurchase h JOIN TblPurchaseItem it ON it.PurchaseID = h.PurchaseID\n"
        + returnsIntoStock + QByteArray(
        // What the household pays on wages besides the wage: the employer's share of social,
        // health and unemployment insurance as dated rules, and a payment reason for each
        // contribution and for the PIT withheld from employees, which the wages book follows.
        "INSERT INTO TblTaxRule (Kind, MaDMNN, Value, FromDate, Source) VALUES\n"
        "  ('BH_CHU', 1, 17.5, '2018-01-01 00:00:00', 'Luật Bảo hiểm xã hội 2014; Quyết định 595/QĐ-BHXH: người sử dụng lao động đóng BHXH 17,5 %'),\n"
        "  ('BH_CHU', 2, 3, '2018-01-01 00:00:00', 'Luật Bảo hiểm y tế; Quyết định 595/QĐ-BHXH: người sử dụng lao động đóng BHYT 3 %'),\n"
        "  ('BH_CHU', 3, 1, '2018-01-01 00:00:00', 'Luật Việc làm 2013; Quyết định 595/QĐ-BHXH: người sử dụng lao động đóng BHTN 1 %');\n"
        "UPDATE TblThuChi SET KHOA = 1 WHERE LoaiThuChi = 'Chi' AND TenThuChi IN ('Nộp BHXH', 'Nộp BHYT', 'Nộp BHTN', 'Nộp thuế TNCN của người lao động');\n"
        "INSERT INTO TblThuChi (TenThuChi, LoaiThuChi, GhiChu, KHOA)\n"
        "  SELECT t.name, 'Chi', t.note, 1 FROM (\n"
        "    SELECT 'Nộp BHXH' AS name, 'Bảo hiểm xã hội nộp cho cơ quan BHXH (sổ S5-HKD)' AS note\n"
        "    UNION ALL SELECT 'Nộp BHYT', 'Bảo hiểm y tế nộp cho cơ quan BHXH (sổ S5-HKD)'\n"
        "    UNION ALL SELECT 'Nộp BHTN', 'Bảo hiểm thất nghiệp nộp cho cơ quan BHXH (sổ S5-HKD)'\n"
        "    UNION ALL SELECT 'Nộp thuế TNCN của người lao động', 'Thuế TNCN đã khấu trừ của người lao động nộp ngân sách (sổ S5-HKD)') t\n"
        "  WHERE NOT EXISTS (SELECT 1 FROM TblThuChi WHERE TenThuChi = t.name AND LoaiThuChi = 'Chi');\n"
        // The e-invoices imported are known by their keys written one way (the seller's code
        // without separators, the form as a number, the series in capitals, the number without
        // leading zeros), so that one written otherwise is not imported twice.
        "UPDATE OR IGNORE TblPurchaseEInvoice SET\n"
        "  SellerTaxCode = replace(replace(replace(SellerTaxCode, '-', ''), ' ', ''), '.', ''),\n"
        "  Form = CASE WHEN trim(Form) <> '' AND trim(Form) NOT GLOB '*[^0-9]*' THEN CAST(CAST(trim(Form) AS INTEGER) AS TEXT)\n"
        "    ELSE upper(trim(Form)) END,\n"
        "  Series = upper(trim(Series)),\n"
        "  Number = CASE WHEN ltrim(trim(Number), '0') = '' THEN '0' ELSE ltrim(trim(Number), '0') END;\n"
        // The VAT and PIT still owed when the books begin (a quarter declared before), typed
        // like the other opening balances; the tax book carries them on.
        "CREATE TABLE TblThueBD (\n"
        "  ThueBDID INTEGER PRIMARY KEY AUTOINCREMENT, ThueGTGT INTEGER DEFAULT 0, ThueTNCN INTEGER DEFAULT 0,\n"
        "  Thang INTEGER, Quy INTEGER, Nam INTEGER, KHOA INTEGER DEFAULT 0);\n"),
        // 7: goods come into stock at the receipt line's stock value, the same figure the
        // supplier is owed: with the VAT a household cannot deduct and net of the trade discount
        // (a receipt from an e-invoice), or as typed in the picker; no longer at price × quantity.
        "DROP VIEW qryNhapKho;\n"
        "CREATE VIEW qryNhapKho AS\n"
        "SELECT h.ID_Kho, h.PurchaseDate AS NgayNhap, h.PONo AS SoCT, h.SupplierName AS DoiTac, NULL AS LoaiNhap,\n"
        "       it.PurchaseItemID AS DongID, it.ProductID, it.ProductName, it.UnitName, it.Qty_NhapKHo AS SoLuong,\n"
        "       it.GiaTriNhapKho AS GiaTri\n"
        "FROM TblPurchase h JOIN TblPurchaseItem it ON it.PurchaseID = h.PurchaseID\n"
        + returnsIntoStock + QByteArray(
        // Suppliers' invoices that made no receipt of their own, each taken once: an adjusting
        // invoice applied to the receipt of the invoice it adjusts (with the return it made when
        // goods went back), or services recorded as a payment voucher.
        "CREATE TABLE TblEInvoiceOther (\n"
        "  OtherID INTEGER PRIMARY KEY AUTOINCREMENT, SellerTaxCode TEXT NOT NULL, Form TEXT, Series TEXT, Number TEXT NOT NULL,\n"
        "  AuthorityCode TEXT, InvoiceDate TEXT, PurchaseID INTEGER, ReturnNo TEXT, ID_CHI INTEGER);\n"
        "CREATE UNIQUE INDEX uxEInvoiceOther ON TblEInvoiceOther (SellerTaxCode, Form, Series, Number);\n"
        "CREATE INDEX ixEInvoiceOther_Purchase ON TblEInvoiceOther (PurchaseID);\n"
        "CREATE INDEX ixEInvoiceOther_Chi ON TblEInvoiceOther (ID_CHI);\n"),
        // 8: the searched names of products, customers and suppliers, folded once and indexed:
        // a search or an invoice's line is matched without folding the whole catalogue again.
        // Every write of a name keeps its folded copy right, whichever statement makes it.
        "ALTER TABLE TblProduct ADD COLUMN SearchName TEXT;\n"
        "ALTER TABLE TblCustomer ADD COLUMN SearchName TEXT;\n"
        "ALTER TABLE TblSupplier ADD COLUMN SearchName TEXT;\n"
        "UPDATE TblProduct SET SearchName = searchname(ProductName);\n"
        "UPDATE TblCustomer SET SearchName = searchname(CustomerName);\n"
        "UPDATE TblSupplier SET SearchName = searchname(SupplierName);\n"
        "CREATE INDEX ixProduct_SearchName ON TblProduct (SearchName);\n"
        "CREATE INDEX ixCustomer_SearchName ON TblCustomer (SearchName);\n"
        "CREATE INDEX ixSupplier_SearchName ON TblSupplier (SearchName);\n"
        // The picker's stock of the products it lists, from the lines' own indexes alone.
        "DROP INDEX ixDeliveryItem_Product;\n"
        "CREATE INDEX ixDeliveryItem_ProductStock ON TblDeliveryItem (ProductID, DeliveryID, Qty_Kho);\n"
        "DROP INDEX ixPurchaseItem_Product;\n"
        "CREATE INDEX ixPurchaseItem_ProductStock ON TblPurchaseItem (ProductID, PurchaseID, Qty_NhapKHo);\n"
        "CREATE TRIGGER trProduct_SearchName AFTER INSERT ON TblProduct BEGIN\n"
        "  UPDATE TblProduct SET SearchName = searchname(NEW.ProductName) WHERE ProductID = NEW.ProductID; END;\n"
        "CREATE TRIGGER trProduct_SearchNameRenamed AFTER UPDATE OF ProductName ON TblProduct BEGIN\n"
        "  UPDATE TblProduct SET SearchName = searchname(NEW.ProductName) WHERE ProductID = NEW.ProductID; END;\n"
        "CREATE TRIGGER trCustomer_SearchName AFTER INSERT ON TblCustomer BEGIN\n"
        "  UPDATE TblCustomer SET SearchName = searchname(NEW.CustomerName) WHERE CustomerID = NEW.CustomerID; END;\n"
        "CREATE TRIGGER trCustomer_SearchNameRenamed AFTER UPDATE OF CustomerName ON TblCustomer BEGIN\n"
        "  UPDATE TblCustomer SET SearchName = searchname(NEW.CustomerName) WHERE CustomerID = NEW.CustomerID; END;\n"
        "CREATE TRIGGER trSupplier_SearchName AFTER INSERT ON TblSupplier BEGIN\n"
        "  UPDATE TblSupplier SET SearchName = searchname(NEW.SupplierName) WHERE SupplierID = NEW.SupplierID; END;\n"
        "CREATE TRIGGER trSupplier_SearchNameRenamed AFTER UPDATE OF SupplierName ON TblSupplier BEGIN\n"
        "  UPDATE TblSupplier SET SearchName = searchname(NEW.SupplierName) WHERE SupplierID = NEW.SupplierID; END;\n",
        // 9: a supplier's invoice finds its seller by tax code without reading every supplier.
        "CREATE INDEX ixSupplier_TaxCode ON TblSupplier (TaxCode);\n",
        // 10: a product's barcode, which a scanner types at the counter.
        "ALTER TABLE TblProduct ADD COLUMN Barcode TEXT;\n"
        "CREATE INDEX ixProduct_Barcode ON TblProduct (Barcode);\n",
        // 11: the sales of a period by their kind and date together; the kind alone made a
        // month's revenue read every sale ever made. The declarations made (printed, exported,
        // written for HTKK), so that the overview can say which is still to be made.
        "CREATE INDEX ixDelivery_TypeDate ON TblDelivery (InvoiceType, InvoiceDate);\n"
        "DROP INDEX ixDelivery_Type;\n"
        "CREATE TABLE TblToKhaiDaLap (\n"
        "  ID INTEGER PRIMARY KEY AUTOINCREMENT, TuNgay TEXT NOT NULL, DenNgay TEXT NOT NULL, Cach TEXT, NgayLap TEXT);\n"
        "CREATE INDEX ixToKhaiDaLap_Ky ON TblToKhaiDaLap (TuNgay, DenNgay);\n",
        // 12: the cashier's right, for a till at the counter: sales and receipts only.
        "INSERT INTO TblRight (RightName) SELECT 'Cashier' WHERE NOT EXISTS (SELECT 1 FROM TblRight WHERE RightName = 'Cashier');\n",
    };
    return all;
}

int current() { return static_cast<int>(steps().size()); }

QString applyStep(sqlite3* db, int k)
{
    char* err = nullptr;
    registerSearchName(db);  // step 8 folds the names, and its triggers keep them folded
    const QByteArray sql = steps()[k - 1] + "\nPRAGMA user_version = " + QByteArray::number(k) + ";";
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) == SQLITE_OK)
        return {};
    reasons::log(QString::fromUtf8(err ? err : sqlite3_errmsg(db)));
    const QString reason = DataTexts::buocNangCap().arg(QString::number(k), reasons::database(sqlite3_extended_errcode(db)));
    sqlite3_free(err);
    return reason;
}

QString apply(sqlite3* db, int from)
{
    for (int k = from + 1; k <= current(); ++k)
        if (const QString reason = applyStep(db, k); !reason.isEmpty())
            return reason;
    return {};
}

QString newerVersion(const QString& path, int version)
{
    return DataTexts::tapTinDuLieuMoiHon().arg(QDir::toNativeSeparators(path), QString::number(version), QString::number(current()));
}

}  // namespace migrations
