-- Rows every new database starts with.

INSERT INTO TblRight (RightName) VALUES ('Admin'), ('User');

-- The administrator; the password 'admin' is stored as a libsodium hash and must be
-- changed at the first login.
INSERT INTO TblUser (UserID, FullName, UserName, UserPassword, RightName, CardSwipeNumber)
VALUES (1, 'Quản trị hệ thống', 'admin',
        '$argon2id$v=19$m=65536,t=2,p=1$ON2y9+RkSN+Ol58ViBFJRQ$cVwRXPXQbWr7P+Un4UcvZ7lu7OIFQROvrqJ1/faBHpA',
        'Admin', NULL);

-- Business lines and their rates (VAT / PIT on revenue, in %).
INSERT INTO TblNganhNghe (MaDMNN, Ten_DMNN, PtGTGT_MD, ptTNCN_MD) VALUES
 (1, 'Phân phối, cung cấp hàng hóa', 1, 0.5),
 (2, 'Dịch vụ, xây dựng không bao thầu nguyên vật liệu', 5, 2),
 (3, 'Sản xuất, vận tải, dịch vụ có gắn với hàng hóa, xây dựng có bao thầu nguyên vật liệu', 3, 1.5),
 (4, 'Hoạt động kinh doanh khác', 2, 1);

INSERT INTO TblGioiTinh (ID_Gioitinh, Gioitinh) VALUES (1, 'Nam'), (2, 'Nữ');

INSERT INTO TblLoaiThuChi (ID_LoaiThuChi, LoaiThuChi) VALUES (1, 'Thu'), (2, 'Chi');

-- Ids 1-7 are the built-in expense categories of the tax appendix, [24] to [30].
INSERT INTO TblThuChi (ID_ThuChi, TenThuChi, LoaiThuChi, GhiChu, KHOA) VALUES
 (1, 'Chi phí nhân công', 'Chi', 'Chỉ tiêu [24]', 1),
 (2, 'Chi phí điện', 'Chi', 'Chỉ tiêu [25]', 1),
 (3, 'Chi phí nước', 'Chi', 'Chỉ tiêu [26]', 1),
 (4, 'Chi phí viễn thông', 'Chi', 'Chỉ tiêu [27]', 1),
 (5, 'Chi phí thuê kho bãi, mặt bằng kinh doanh', 'Chi', 'Chỉ tiêu [28]', 1),
 (6, 'Chi phí quản lý (chi phí văn phòng phẩm, công cụ, dụng cụ,...)', 'Chi', 'Chỉ tiêu [29]', 1),
 (7, 'Chi phí khác (hội nghị, công tác phí, thanh lý, nhượng bán tài sản cố định, thuê ngoài khác,...)', 'Chi', 'Chỉ tiêu [30]', 1),
 (8, 'Trả tiền mua hàng', 'Chi', NULL, 0),
 (9, 'Trả nợ nhà cung cấp', 'Chi', NULL, 0),
 (10, 'Thu tiền bán hàng', 'Thu', NULL, 0),
 (11, 'Thu nợ khách hàng', 'Thu', NULL, 0),
 (12, 'Thu khác', 'Thu', NULL, 0);

INSERT INTO TblDMKho (ID_Kho, TenKho, DiaDiem, GhiChu) VALUES (1, 'Kho chính', '', 'Kho mặc định');

INSERT INTO TblPT_ThanhToan (ID_PTTT, DienGiaiPTTT) VALUES (1, 'Tiền mặt'), (2, 'Chuyển khoản');

INSERT INTO TblKy_KeKhai (ID_Ky_KeKhai, Ten_Ky) VALUES (1, 'Kê khai theo quý'), (2, 'Kê khai theo tháng');

INSERT INTO Tbl_PP_TT_GTGT (ID_PP, TenPP) VALUES (1, 'Tỷ lệ % trên doanh thu');
INSERT INTO TblPP_TT_TNDN (ID_PP, TenPP) VALUES (1, 'Tỷ lệ % trên doanh thu');

INSERT INTO TblTax (TaxName, TaxPer) VALUES
 ('Không chịu thuế', 0), ('GTGT 1%', 1), ('GTGT 2%', 2), ('GTGT 3%', 3), ('GTGT 5%', 5),
 ('VAT 8%', 8), ('VAT 10%', 10);

INSERT INTO TblUnit (UnitName) VALUES ('Cái'), ('Chiếc'), ('Hộp'), ('Kg'), ('Thùng'), ('Gói'), ('Chai'), ('Lần');

INSERT INTO TblSettings (SettingsID, CompanyName, ID_Ky_KeKhai, StartPurchase, StartInvoice,
  TaxRate, DefaultTax, Curreny,
  MA_TK, TEN_TK, MOTA_BM, PBPM_HTKT, PB_TK_XML, TT_NCC_DV)
VALUES (1, 'Hộ kinh doanh của tôi', 1, 1, 1,
  0, 'Không chịu thuế', 'đồng',
  '473', 'TỜ KHAI THUẾ ĐỐI VỚI HỘ KINH DOANH, CÁ NHÂN KINH DOANH',
  '(Ban hành kèm theo Thông tư số 40/2021/TT-BTC ngày 01/6/2021 của Bộ trưởng Bộ Tài Chính)',
  '5.3.8', '2.8.3', '');

INSERT INTO TblThongSoLuong (LuongSP, LuongTG, ptNghiViec, ptBHXH_NLD, ptBHXH_NSD,
  ptBHYT_NLD, ptBHYT_NSD, ptBHTN_NLD, ptBHTN_NSD, ptTNCN)
VALUES (0, 0, 0, 8, 17.5, 1.5, 3, 1, 1, 0);
