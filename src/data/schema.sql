-- KAVORA HKD database, one file per business.
-- Plain SQLite: readable and writable with the sqlite3 shell. Dates are text
-- 'yyyy-MM-dd hh:mm:ss'; yes/no columns are 0/1; money and quantities REAL.
PRAGMA foreign_keys = OFF;

-- Business settings and small look-ups -------------------------------------

CREATE TABLE TblSettings (
  SettingsID INTEGER PRIMARY KEY CHECK (SettingsID = 1),
  CompanyName TEXT, CompanyLogo BLOB, TelephoneOffice TEXT, Address TEXT,
  MaPhuong TEXT, Phuong TEXT, MaHuyen TEXT, Quan_Huyen TEXT, MaTinh TEXT, City TEXT,
  Email TEXT, website TEXT, FaxNumber TEXT, MaSoThue TEXT, NguoiNopThue TEXT, TaiKhoanNH TEXT,
  DiachiCT TEXT, PhuongCT TEXT, QuanHuyenCT TEXT, CiTyCT TEXT,
  MaNNKD TEXT, NganhNgheKD TEXT,
  DienTichKD REAL DEFAULT 0, ThueMB INTEGER DEFAULT 0, SoLD INTEGER DEFAULT 0,
  TuGio INTEGER DEFAULT 0, TuPhut INTEGER DEFAULT 0, DenGio INTEGER DEFAULT 0, DenPhut INTEGER DEFAULT 0,
  TenDLThue TEXT, MSTDLTHUE TEXT, SoHDDLT TEXT,
  TenTCKT TEXT, MSTTCKT TEXT, DiaChiTCKT TEXT, FAXTCKT TEXT, SDTTCKT TEXT, EmailTCKT TEXT,
  ID_Ky_KeKhai INTEGER DEFAULT 1,
  Ngay_BD_NAM_TC TEXT, Ngay_SD_PM TEXT,
  ThangHT INTEGER, QuiHT INTEGER, NamHT INTEGER,
  StartPurchase INTEGER DEFAULT 1, StartInvoice INTEGER DEFAULT 1,
  TaxRate REAL DEFAULT 0, DefaultTax TEXT,
  Curreny TEXT, VatNo TEXT,
  BackupPath TEXT, BackupLastestTime TEXT, RestorePath TEXT, RestoreLastestTime TEXT,
  MA_CQT TEXT, TEN_CQT TEXT, MA_TK TEXT, TEN_TK TEXT, MOTA_BM TEXT,
  PBPM_HTKT TEXT, PB_TK_XML TEXT, TT_NCC_DV TEXT
);

CREATE TABLE TblKy_KeKhai (ID_Ky_KeKhai INTEGER PRIMARY KEY, Ten_Ky TEXT);
CREATE TABLE TblPT_ThanhToan (ID_PTTT INTEGER PRIMARY KEY, DienGiaiPTTT TEXT);
CREATE TABLE TblTax (TaxID INTEGER PRIMARY KEY AUTOINCREMENT, TaxName TEXT COLLATE NOCASE, TaxPer REAL DEFAULT 0);
CREATE TABLE TblKhoaKyKetoan (
  KyID INTEGER PRIMARY KEY AUTOINCREMENT,
  Quy INTEGER, Nam INTEGER, Thang INTEGER DEFAULT 0, khoa INTEGER DEFAULT 0
);
CREATE INDEX ixKhoaKyKetoan_khoa ON TblKhoaKyKetoan (khoa);
CREATE TABLE Tbl_PP_TT_GTGT (ID_PP INTEGER PRIMARY KEY, TenPP TEXT);
CREATE TABLE TblPP_TT_TNDN (ID_PP INTEGER PRIMARY KEY, TenPP TEXT);

-- Users -------------------------------------------------------------------

CREATE TABLE TblRight (RightName TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE TblUser (
  UserID INTEGER PRIMARY KEY AUTOINCREMENT,
  FullName TEXT,
  UserName TEXT NOT NULL UNIQUE COLLATE NOCASE,
  UserPassword TEXT,            -- libsodium password hash, never the typed text
  RightName TEXT COLLATE NOCASE,
  CardSwipeNumber TEXT
);
CREATE INDEX ixUser_Card ON TblUser (CardSwipeNumber);

-- Catalogues --------------------------------------------------------------

CREATE TABLE TblCategory (
  CategoryID INTEGER PRIMARY KEY AUTOINCREMENT,
  CategoryName TEXT NOT NULL UNIQUE COLLATE NOCASE
);
CREATE TABLE TblSubCategory (
  SubCategoryID INTEGER PRIMARY KEY AUTOINCREMENT,
  CategoryID INTEGER,
  CategoryName TEXT COLLATE NOCASE,
  SubCategoryName TEXT NOT NULL UNIQUE COLLATE NOCASE
);
CREATE INDEX ixSubCategory_Category ON TblSubCategory (CategoryID);
CREATE TABLE TblUnit (UnitID INTEGER PRIMARY KEY AUTOINCREMENT, UnitName TEXT COLLATE NOCASE);
CREATE TABLE TblNganhNghe (
  MaDMNN INTEGER PRIMARY KEY,
  Ten_DMNN TEXT,
  PtGTGT_MD REAL DEFAULT 0,
  ptTNCN_MD REAL DEFAULT 0
);
CREATE TABLE TblProduct (
  ProductID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProductCode TEXT COLLATE NOCASE,
  ProductName TEXT NOT NULL UNIQUE COLLATE NOCASE,
  CategoryID INTEGER DEFAULT 0, CategoryName TEXT COLLATE NOCASE,
  SubCategoryID INTEGER DEFAULT 0, SubCategoryName TEXT COLLATE NOCASE,
  UnitName TEXT COLLATE NOCASE,
  ProductCost REAL DEFAULT 0, RetailPrice REAL DEFAULT 0, PartnerPrice REAL DEFAULT 0,
  Size TEXT,
  MaDMNN INTEGER DEFAULT 1, PtGTGT REAL DEFAULT 0, ptTNCN REAL DEFAULT 0,
  ProductPicture BLOB, Warranty TEXT, MainFeatures TEXT, Notes TEXT,
  HandQty REAL DEFAULT 0, SellQty REAL DEFAULT 0,
  GiaMuaTB REAL DEFAULT 0, GiaBanTB REAL DEFAULT 0, AlertQty REAL DEFAULT 0,
  WarrantyForCustomer TEXT, WarrantyFromSupplier TEXT,
  IDLoaiSP INTEGER DEFAULT 0, CheckIn INTEGER DEFAULT 0
);
CREATE INDEX ixProduct_Code ON TblProduct (ProductCode);
CREATE INDEX ixProduct_Category ON TblProduct (CategoryID);
CREATE INDEX ixProduct_SubCategory ON TblProduct (SubCategoryID);
CREATE INDEX ixProduct_CategoryName ON TblProduct (CategoryName);
CREATE INDEX ixProduct_SubCategoryName ON TblProduct (SubCategoryName);
CREATE INDEX ixProduct_MaDMNN ON TblProduct (MaDMNN);

CREATE TABLE TblCustomerGroup (
  GroupID INTEGER PRIMARY KEY AUTOINCREMENT,
  GroupName TEXT NOT NULL UNIQUE COLLATE NOCASE
);
CREATE TABLE TblDiscountList (
  DiscountID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProductName TEXT COLLATE NOCASE,
  GroupName TEXT COLLATE NOCASE,
  DiscountLevel REAL
);
CREATE INDEX ixDiscount_Product ON TblDiscountList (ProductName);
CREATE INDEX ixDiscount_Group ON TblDiscountList (GroupName);
CREATE TABLE TblCustomer (
  CustomerID INTEGER PRIMARY KEY AUTOINCREMENT,
  CustomerName TEXT NOT NULL UNIQUE COLLATE NOCASE,
  Address TEXT, Phone TEXT, Email TEXT, MST TEXT, Note TEXT,
  Active INTEGER DEFAULT 1,
  SoNgayDuocNo INTEGER DEFAULT 0,
  CustomerGroup TEXT COLLATE NOCASE,
  ShipDefault TEXT
);
CREATE INDEX ixCustomer_Group ON TblCustomer (CustomerGroup);
CREATE INDEX ixCustomer_Active ON TblCustomer (Active);
CREATE TABLE TblCustomerShip (
  ShipID INTEGER PRIMARY KEY AUTOINCREMENT,
  CustomerID INTEGER, CustomerName TEXT COLLATE NOCASE,
  ShipAddress TEXT, ShipAddressName TEXT
);
CREATE INDEX ixCustomerShip_Customer ON TblCustomerShip (CustomerID);
CREATE TABLE TblSupplier (
  SupplierID INTEGER PRIMARY KEY AUTOINCREMENT,
  SupplierName TEXT NOT NULL UNIQUE COLLATE NOCASE,
  Address TEXT, BusPhone TEXT, BusEmail TEXT, Website TEXT,
  ContactName TEXT, ContactPhone TEXT, ContactEmail TEXT,
  TaxCode TEXT, TKNganhang TEXT, SOCMND TEXT, Note TEXT,
  Active INTEGER DEFAULT 1,
  NhaCungCap INTEGER DEFAULT 1
);
CREATE INDEX ixSupplier_NhaCungCap ON TblSupplier (NhaCungCap);
CREATE TABLE TblGioiTinh (ID_Gioitinh INTEGER PRIMARY KEY, Gioitinh TEXT);
CREATE TABLE TblEmployee (
  EmployeeID INTEGER PRIMARY KEY AUTOINCREMENT,
  MaNV TEXT COLLATE NOCASE, EmployeeName TEXT COLLATE NOCASE, ChucDanh TEXT,
  ID_Gioitinh INTEGER, NgaySinh TEXT, SoCMND TEXT, NoiCap TEXT, NgayCap TEXT,
  EmpAddress TEXT, EmpPhone TEXT, EmpEmail TEXT, MaSoThue TEXT,
  BacLuong REAL DEFAULT 0, PhuCapQuyLuong REAL DEFAULT 0, PhuCapKhac REAL DEFAULT 0,
  Manager INTEGER DEFAULT 0, ConHoatDong INTEGER DEFAULT 1,
  AnhNV BLOB, GhiChu TEXT
);
CREATE INDEX ixEmployee_Name ON TblEmployee (EmployeeName);
CREATE TABLE TblDMKho (
  ID_Kho INTEGER PRIMARY KEY AUTOINCREMENT,
  TenKho TEXT COLLATE NOCASE, DiaDiem TEXT, GhiChu TEXT
);
CREATE INDEX ixDMKho_Ten ON TblDMKho (TenKho);
CREATE TABLE TblTKNganHang (
  ID_TKNganHang INTEGER PRIMARY KEY AUTOINCREMENT,
  SoTK TEXT, TenNH TEXT COLLATE NOCASE, ChiNhanh TEXT, TenCTK TEXT, Tinh TEXT, Ghichu TEXT
);
CREATE TABLE TblLoaiThuChi (ID_LoaiThuChi INTEGER PRIMARY KEY, LoaiThuChi TEXT COLLATE NOCASE);
CREATE TABLE TblThuChi (
  ID_ThuChi INTEGER PRIMARY KEY AUTOINCREMENT,
  TenThuChi TEXT COLLATE NOCASE,
  LoaiThuChi TEXT COLLATE NOCASE,
  GhiChu TEXT,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixThuChi_Ten ON TblThuChi (TenThuChi);
CREATE INDEX ixThuChi_Loai ON TblThuChi (LoaiThuChi);

-- Trading documents -------------------------------------------------------

CREATE TABLE TblPurchase (
  PurchaseID INTEGER PRIMARY KEY AUTOINCREMENT,
  PONo TEXT COLLATE NOCASE,
  PurchaseDate TEXT,
  SupplierID INTEGER,
  SupplierName TEXT COLLATE NOCASE,
  SupplierAddress TEXT,
  ID_Kho INTEGER DEFAULT 1,
  TaxRate REAL DEFAULT 0,
  TenKHO TEXT COLLATE NOCASE,
  LyDoNhap TEXT, NguoiGiaoHang TEXT,
  QtyTotal INTEGER DEFAULT 0, SubTotal REAL DEFAULT 0, TongGtNhapKho REAL DEFAULT 0,
  Tong_Chu TEXT, SOCT_GOC TEXT,
  Khoa INTEGER DEFAULT 0
);
CREATE INDEX ixPurchase_PONo ON TblPurchase (PONo);
CREATE INDEX ixPurchase_Date ON TblPurchase (PurchaseDate);
CREATE INDEX ixPurchase_Supplier ON TblPurchase (SupplierID);
CREATE INDEX ixPurchase_Kho ON TblPurchase (ID_Kho);
CREATE TABLE TblPurchaseItem (
  PurchaseItemID INTEGER PRIMARY KEY AUTOINCREMENT,
  PurchaseID INTEGER,
  ProductID INTEGER,
  ProductCode TEXT COLLATE NOCASE,
  ProductName TEXT COLLATE NOCASE,
  UnitName TEXT COLLATE NOCASE,
  Qty REAL DEFAULT 0, Qty_NhapKHo REAL DEFAULT 0, Rate REAL DEFAULT 0,
  SubTotal REAL DEFAULT 0, GiaTriNhapKho REAL DEFAULT 0, SellRate REAL DEFAULT 0,
  AmountTotal REAL DEFAULT 0, TaxAmount REAL DEFAULT 0
);
CREATE INDEX ixPurchaseItem_Purchase ON TblPurchaseItem (PurchaseID);
CREATE INDEX ixPurchaseItem_Product ON TblPurchaseItem (ProductID);
CREATE INDEX ixPurchaseItem_ProductName ON TblPurchaseItem (ProductName);

CREATE TABLE TblDelivery (
  DeliveryID INTEGER PRIMARY KEY AUTOINCREMENT,
  InvoiceNo TEXT COLLATE NOCASE,
  InvoiceDate TEXT,
  InvoiceType INTEGER DEFAULT 1,
  CustomerID INTEGER,
  EmployeeID INTEGER DEFAULT 0,
  CustomerName TEXT COLLATE NOCASE,
  CustomerAddress TEXT,
  Masothue TEXT,
  ID_Kho INTEGER DEFAULT 1,
  TenKHO TEXT COLLATE NOCASE,
  LyDoXuat TEXT,
  GhiNhanDoanhThu INTEGER DEFAULT 1,
  QtyTotal INTEGER DEFAULT 0, SubTotal REAL DEFAULT 0,
  Tong_Chu TEXT, SOCT_GOC TEXT,
  Khoa INTEGER DEFAULT 0
);
CREATE INDEX ixDelivery_InvoiceNo ON TblDelivery (InvoiceNo);
CREATE INDEX ixDelivery_Date ON TblDelivery (InvoiceDate);
CREATE INDEX ixDelivery_Type ON TblDelivery (InvoiceType);
CREATE INDEX ixDelivery_Customer ON TblDelivery (CustomerID);
CREATE INDEX ixDelivery_CustomerName ON TblDelivery (CustomerName);
CREATE INDEX ixDelivery_Kho ON TblDelivery (ID_Kho);
CREATE TABLE TblDeliveryItem (
  DeliveryItemID INTEGER PRIMARY KEY AUTOINCREMENT,
  DeliveryID INTEGER,
  ProductID INTEGER,
  ProductCode TEXT COLLATE NOCASE,
  ProductName TEXT COLLATE NOCASE,
  Dvt TEXT COLLATE NOCASE,
  Qty_Invoice REAL DEFAULT 0, Qty_Kho REAL DEFAULT 0, Rate REAL DEFAULT 0,
  SubTotal REAL DEFAULT 0, TongGT_XuatKho REAL DEFAULT 0,
  Qty REAL DEFAULT 0, Qty_Return REAL DEFAULT 0
);
CREATE INDEX ixDeliveryItem_Delivery ON TblDeliveryItem (DeliveryID);
CREATE INDEX ixDeliveryItem_Product ON TblDeliveryItem (ProductID);
CREATE INDEX ixDeliveryItem_ProductName ON TblDeliveryItem (ProductName);

CREATE TABLE TblQuote (
  QuoteID INTEGER PRIMARY KEY AUTOINCREMENT,
  QuoteNo TEXT COLLATE NOCASE,
  QuoteDate TEXT, DateCreated TEXT, DateFinish TEXT,
  CustomerName TEXT COLLATE NOCASE,
  CustomerAddress TEXT,
  TaxRate REAL DEFAULT 0,
  QtyTotal INTEGER DEFAULT 0, SubTotal REAL DEFAULT 0, TaxAmount REAL DEFAULT 0, TotalAmount REAL DEFAULT 0,
  TienBangChu TEXT, Notes TEXT, TenNVBG TEXT, ChucVuBG TEXT
);
CREATE INDEX ixQuote_No ON TblQuote (QuoteNo);
CREATE INDEX ixQuote_Date ON TblQuote (QuoteDate);
CREATE INDEX ixQuote_CustomerName ON TblQuote (CustomerName);
CREATE TABLE TblQuoteItem (
  QuoteItemID INTEGER PRIMARY KEY AUTOINCREMENT,
  QuoteID INTEGER,
  ProductID INTEGER,
  ProductCode TEXT COLLATE NOCASE, ProductName TEXT COLLATE NOCASE,
  Qty REAL DEFAULT 0, Rate REAL DEFAULT 0, SubTotal REAL DEFAULT 0,
  DiscountRate REAL DEFAULT 0, DiscountAmount REAL DEFAULT 0,
  TaxName TEXT, TaxRate REAL DEFAULT 0, TaxAmount REAL DEFAULT 0, AmountTotal REAL DEFAULT 0,
  Notes TEXT, ItemPicture BLOB, Warranty TEXT, MainFeatures TEXT,
  PartnerPrice REAL DEFAULT 0, Cost REAL DEFAULT 0
);
CREATE INDEX ixQuoteItem_Quote ON TblQuoteItem (QuoteID);
CREATE INDEX ixQuoteItem_Product ON TblQuoteItem (ProductID);

CREATE TABLE TblPayment (
  PaymentID INTEGER PRIMARY KEY AUTOINCREMENT,
  IDNo INTEGER,
  PaymentDate TEXT,
  Amount REAL DEFAULT 0
);
CREATE INDEX ixPayment_IDNo ON TblPayment (IDNo);

-- Cash and bank vouchers --------------------------------------------------

CREATE TABLE TblThu (
  IDThu INTEGER PRIMARY KEY AUTOINCREMENT,
  SOCT TEXT COLLATE NOCASE,
  NgayCT TEXT,
  CustomerName TEXT COLLATE NOCASE,
  CustomerID INTEGER DEFAULT 0,
  NhanVienCty INTEGER DEFAULT 0,
  EmployeeID INTEGER DEFAULT 0,
  Address TEXT,
  Lydo TEXT COLLATE NOCASE,
  Tien_TT REAL DEFAULT 0,
  SoTien_Chu TEXT,
  ID_PTTT INTEGER DEFAULT 1,
  DienGiaiPTTT TEXT,
  ID_TKNganHang INTEGER DEFAULT 0,
  SoTK TEXT,                     -- text: account numbers keep their leading zeros
  TenNH TEXT COLLATE NOCASE,
  FileCT BLOB,
  TenFileCT TEXT,
  Khoa INTEGER DEFAULT 0
);
CREATE INDEX ixThu_NgayCT ON TblThu (NgayCT);
CREATE INDEX ixThu_Customer ON TblThu (CustomerID);
CREATE INDEX ixThu_PTTT ON TblThu (ID_PTTT, SoTK, TenNH);
CREATE TABLE TblChi (
  ID_CHI INTEGER PRIMARY KEY AUTOINCREMENT,
  SOCT TEXT COLLATE NOCASE,
  NgayCT TEXT,
  SupplierName TEXT COLLATE NOCASE,
  SupplierID INTEGER DEFAULT 0,
  NhanVienCty INTEGER DEFAULT 0,
  EmployeeID INTEGER DEFAULT 0,
  Address TEXT,
  Lydo TEXT COLLATE NOCASE,
  ID_ThuChi INTEGER DEFAULT 0,
  LoaiChi INTEGER DEFAULT 1,
  Tien_TT REAL DEFAULT 0,
  SoTien_Chu TEXT,
  ID_PTTT INTEGER DEFAULT 1,
  DienGiaiPTTT TEXT,
  ID_TKNganHang INTEGER DEFAULT 0,
  SoTK TEXT,
  TenNH TEXT COLLATE NOCASE,
  FileCT BLOB,
  TenFileCT TEXT,
  Khoa INTEGER DEFAULT 0
);
CREATE INDEX ixChi_NgayCT ON TblChi (NgayCT);
CREATE INDEX ixChi_Supplier ON TblChi (SupplierID);
CREATE INDEX ixChi_ThuChi ON TblChi (ID_ThuChi);
CREATE INDEX ixChi_PTTT ON TblChi (ID_PTTT, SoTK, TenNH);

-- Opening balances --------------------------------------------------------

CREATE TABLE TblTonHangBD (
  TonHangBDID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_Kho INTEGER, TenKHO TEXT COLLATE NOCASE,
  CategoryID INTEGER DEFAULT 0, SubCategoryID INTEGER DEFAULT 0,
  ProductID INTEGER, ProductCode TEXT COLLATE NOCASE, ProductName TEXT COLLATE NOCASE, UnitName TEXT COLLATE NOCASE,
  SoluongBD REAL DEFAULT 0, GiatriBD REAL DEFAULT 0,
  Thang INTEGER, Quy INTEGER, Nam INTEGER,
  Khoa INTEGER DEFAULT 0
);
CREATE INDEX ixTonHangBD_Period ON TblTonHangBD (Quy, Nam, ID_Kho);
CREATE INDEX ixTonHangBD_Product ON TblTonHangBD (ProductID);
CREATE TABLE TblNoBD (
  NoBDID INTEGER PRIMARY KEY AUTOINCREMENT,
  CustomerID INTEGER, CustomerName TEXT COLLATE NOCASE, Address TEXT,
  NoBD REAL DEFAULT 0, MuaTrongKy REAL DEFAULT 0, TraTrongKy REAL DEFAULT 0, NoCuoiKy REAL DEFAULT 0,
  Thang INTEGER, Quy INTEGER, Nam INTEGER,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixNoBD_Period ON TblNoBD (Quy, Nam, CustomerID);
CREATE INDEX ixNoBD_Customer ON TblNoBD (CustomerID);
CREATE TABLE TblNoNccBD (
  NoNccBDID INTEGER PRIMARY KEY AUTOINCREMENT,
  SupplierID INTEGER, SupplierName TEXT COLLATE NOCASE, Address TEXT,
  NoBD REAL DEFAULT 0, MuaTrongKy REAL DEFAULT 0, TraTrongKy REAL DEFAULT 0, NoCuoiKy REAL DEFAULT 0,
  Thang INTEGER, Quy INTEGER, Nam INTEGER,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixNoNccBD_Period ON TblNoNccBD (Quy, Nam, SupplierID);
CREATE INDEX ixNoNccBD_Supplier ON TblNoNccBD (SupplierID);
CREATE TABLE TblTienMatBD (
  TienMatBDID INTEGER PRIMARY KEY AUTOINCREMENT,
  SoDuBD REAL DEFAULT 0, Thu REAL DEFAULT 0, Chi REAL DEFAULT 0, SoDuCK_Temp REAL DEFAULT 0,
  Thang INTEGER, Quy INTEGER, Nam INTEGER,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixTienMatBD_Period ON TblTienMatBD (Quy, Nam);
CREATE TABLE TblTonTKNHBD (
  TonTKNHBDID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_TKNganHang INTEGER, SoTK TEXT, TenNH TEXT COLLATE NOCASE, TenCTK TEXT,
  SoDuBD REAL DEFAULT 0, Thu REAL DEFAULT 0, Chi REAL DEFAULT 0, SoDuCK_Temp REAL DEFAULT 0,
  Thang INTEGER, Quy INTEGER, Nam INTEGER,
  Khoa INTEGER DEFAULT 0
);
CREATE INDEX ixTonTKNHBD_Period ON TblTonTKNHBD (Quy, Nam, SoTK, TenNH);

-- Payroll -----------------------------------------------------------------

CREATE TABLE TblThongSoLuong (
  ThongSoID INTEGER PRIMARY KEY AUTOINCREMENT,
  LuongSP REAL DEFAULT 0, LuongTG REAL DEFAULT 0, ptNghiViec REAL DEFAULT 0,
  ptBHXH_NLD REAL DEFAULT 0, ptBHXH_NSD REAL DEFAULT 0,
  ptBHYT_NLD REAL DEFAULT 0, ptBHYT_NSD REAL DEFAULT 0,
  ptBHTN_NLD REAL DEFAULT 0, ptBHTN_NSD REAL DEFAULT 0,
  ptTNCN REAL DEFAULT 0
);
CREATE TABLE TblTienLuongThang (
  TienLuongID INTEGER PRIMARY KEY AUTOINCREMENT,
  EmployeeID INTEGER, EmployeeName TEXT COLLATE NOCASE, EmpAddress TEXT, Bacluong TEXT,
  SoSP REAL DEFAULT 0, SoTienSP REAL DEFAULT 0,
  SoCong REAL DEFAULT 0, SoTienCong REAL DEFAULT 0,
  SoCongNV REAL DEFAULT 0, PtLuongNghiViet REAL DEFAULT 0, SoTienCongNV REAL DEFAULT 0,
  PhuCapQL REAL DEFAULT 0, PhuCapKhac REAL DEFAULT 0, TienThuong REAL DEFAULT 0,
  TongSo REAL DEFAULT 0,
  ptBHXH REAL DEFAULT 0, BHXH REAL DEFAULT 0,
  ptBHYT REAL DEFAULT 0, BHYT REAL DEFAULT 0,
  ptBHTN REAL DEFAULT 0, BHTN REAL DEFAULT 0,
  ptTNCN REAL DEFAULT 0, ThueTNCN REAL DEFAULT 0,
  TruKhac REAL DEFAULT 0, TongTru REAL DEFAULT 0, SoTienLinh REAL DEFAULT 0,
  TongLinhBangChu TEXT,
  Thang INTEGER, Quy INTEGER, Nam INTEGER,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixTienLuong_Month ON TblTienLuongThang (Thang, Nam, EmployeeID);
CREATE INDEX ixTienLuong_Quarter ON TblTienLuongThang (Quy, Nam);
CREATE INDEX ixTienLuong_Employee ON TblTienLuongThang (EmployeeID);

-- Period locks and work tables --------------------------------------------

CREATE TABLE TblKhoaso (
  KhoasoID INTEGER PRIMARY KEY AUTOINCREMENT,
  Quy INTEGER, Nam INTEGER, DaKhoa INTEGER, NgayKhoa TEXT
);
CREATE INDEX ixKhoaso_Period ON TblKhoaso (Quy, Nam);
CREATE TABLE TblPhuLucXNT_KT01 (
  PhuLucID INTEGER PRIMARY KEY AUTOINCREMENT,
  Quy INTEGER DEFAULT 0, Thang INTEGER DEFAULT 0, Nam INTEGER DEFAULT 0,
  LOAIBC TEXT DEFAULT '' COLLATE NOCASE,
  ID_Kho INTEGER DEFAULT 0,
  ProductID INTEGER DEFAULT 0, ProductName TEXT DEFAULT '' COLLATE NOCASE, Dvt TEXT DEFAULT '' COLLATE NOCASE,
  SL_DauKy REAL DEFAULT 0, Tien_DauKy REAL DEFAULT 0,
  SL_NhapKy REAL DEFAULT 0, Tien_NhapKy REAL DEFAULT 0,
  SL_XuatKy REAL DEFAULT 0, DonGiaBQ_SP REAL DEFAULT 0, Tien_XuatKy REAL DEFAULT 0,
  SL_TonKy REAL DEFAULT 0, Tien_TonKy REAL DEFAULT 0,
  KHOA INTEGER DEFAULT 0
);
-- One index serves both families: closing rows by (Quy, Nam, ID_Kho), appendix rows by (Quy, Nam).
CREATE INDEX ixPhuLucXNT_Key ON TblPhuLucXNT_KT01 (Quy, Nam, ID_Kho, ProductID);
CREATE TABLE TblTonKho (
  TonKhoID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_Kho INTEGER DEFAULT 0, TenKHO TEXT DEFAULT '' COLLATE NOCASE,
  ProductID INTEGER DEFAULT 0, ProductName TEXT DEFAULT '' COLLATE NOCASE, Dvt TEXT DEFAULT '' COLLATE NOCASE,
  SL_DauKy REAL DEFAULT 0, Tien_DauKy REAL DEFAULT 0,
  SL_NhapKy REAL DEFAULT 0, Tien_NhapKy REAL DEFAULT 0,
  SL_XuatKy REAL DEFAULT 0, DonGiaBQ_SP REAL DEFAULT 0, Tien_XuatKy REAL DEFAULT 0,
  SL_TonKy REAL DEFAULT 0, Tien_TonKy REAL DEFAULT 0
);
CREATE INDEX ixTonKho_Product ON TblTonKho (ProductID);
CREATE TABLE TblKHTHUE_A (
  KHTHUEID INTEGER PRIMARY KEY AUTOINCREMENT,
  Quy INTEGER DEFAULT 0, Thang INTEGER DEFAULT 0, Nam INTEGER DEFAULT 0,
  MaDMNN INTEGER DEFAULT 0,
  DT_GTGT REAL DEFAULT 0, Thue_GTGT REAL DEFAULT 0, DT_TNCN REAL DEFAULT 0, Thue_TNCN REAL DEFAULT 0,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixKHTHUE_Period ON TblKHTHUE_A (Quy, Thang, Nam);
CREATE TABLE TblPhulucKT_01 (
  PhulucKTID INTEGER PRIMARY KEY AUTOINCREMENT,
  Quy INTEGER DEFAULT 0, Thang INTEGER DEFAULT 0, Nam INTEGER DEFAULT 0,
  CP_24 REAL DEFAULT 0, CP_25 REAL DEFAULT 0, CP_26 REAL DEFAULT 0, CP_27 REAL DEFAULT 0,
  CP_28 REAL DEFAULT 0, CP_29 REAL DEFAULT 0, CP_30 REAL DEFAULT 0,
  KHOA INTEGER DEFAULT 0
);
CREATE INDEX ixPhulucKT_Period ON TblPhulucKT_01 (Quy, Thang, Nam);

-- Saved queries -----------------------------------------------------------

-- Products with the quantity now in hand, for the product list and the item picker.
CREATE VIEW qryQtyProducts AS
SELECT p.*, coalesce(p.HandQty, 0) - coalesce(p.SellQty, 0) AS NowQty
FROM TblProduct p;

-- Receipt lines with their header and product. UnitName is the line's unit,
-- ProductUnitName the product's own.
CREATE VIEW qryChiTietNhap AS
SELECT it.PurchaseItemID, it.PurchaseID, it.ProductID, it.ProductCode, it.ProductName,
       it.UnitName, p.UnitName AS ProductUnitName,
       it.Qty, it.Qty_NhapKHo AS Qty_NhapKho, it.Rate, it.SubTotal, it.GiaTriNhapKho,
       it.SellRate, it.AmountTotal, it.TaxAmount,
       h.PONo, h.PurchaseDate, h.SupplierID, h.SupplierName, h.ID_Kho, h.TenKHO,
       h.LyDoNhap, h.NguoiGiaoHang, h.Khoa,
       p.MaDMNN, p.PtGTGT, p.ptTNCN, p.CategoryID, p.SubCategoryID
FROM TblPurchaseItem it
JOIN TblPurchase h ON h.PurchaseID = it.PurchaseID
LEFT JOIN TblProduct p ON p.ProductID = it.ProductID;

-- Issue lines with their header and product. ID_Kho and TenKho are the header's.
CREATE VIEW qryChiTietDoanhThu AS
SELECT d.DeliveryItemID, d.DeliveryID, d.ProductID, d.ProductCode, d.ProductName, d.Dvt,
       d.Qty_Invoice, d.Qty_Kho, d.Rate, d.SubTotal, d.TongGT_XuatKho, d.Qty, d.Qty_Return,
       i.InvoiceNo, i.InvoiceDate, i.InvoiceType, i.CustomerID, i.CustomerName,
       i.ID_Kho, i.TenKHO AS TenKho, i.LyDoXuat, i.GhiNhanDoanhThu, i.Khoa,
       p.MaDMNN, p.PtGTGT, p.ptTNCN AS PtTNCN, p.UnitName AS ProductUnitName,
       p.CategoryID, p.SubCategoryID
FROM TblDeliveryItem d
JOIN TblDelivery i ON i.DeliveryID = d.DeliveryID
LEFT JOIN TblProduct p ON p.ProductID = d.ProductID;
