#pragma once

#include <QCoreApplication>

// The captions and messages of the catalogues,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class CatalogueTexts {
    Q_DECLARE_TR_FUNCTIONS(CatalogueTexts)

public:
    // Catalogue
    static QString maVachSai() { return tr("Mã vạch \"%1\" sai: số cuối của mã EAN không khớp, hãy quét hoặc gõ lại."); }
    static QString maVachDaCo() { return tr("Mã vạch \"%1\" đã dùng cho \"%2\"."); }
    static QString maVach() { return tr("Mã vạch"); }
    static QString bangKhongCo() { return tr("Bảng %1 không có cột \"%2\"."); }
    static QString khongXoaDuoc() { return tr("Không xóa được \"%1\": đang có %2 dùng đến. Hãy xóa hoặc sửa các dòng đó trước."); }
    static QString tenNhomNay() { return tr("Tên nhóm này đã có !"); }
    static QString hayNhapTenNhomHang() { return tr("Hãy nhập tên nhóm hàng !"); }
    static QString tenNhomHangNay() { return tr("Tên nhóm hàng này đã có !"); }
    static QString hayNhapTenNhomHangCap() { return tr("Hãy nhập tên nhóm hàng cấp 2 !"); }
    static QString hayChonNhom() { return tr("Hãy chọn nhóm hàng cấp 1 trước khi lưu !"); }
    static QString donViTinh() { return tr("Đơn vị tính này đã có !"); }
    static QString hayNhapTenDon() { return tr("Hãy nhập tên đơn vị tính !"); }
    static QString hayNhapTenNhomKhach() { return tr("Hãy nhập tên nhóm khách hàng !"); }
    static QString thongTinKhach() { return tr("Thông tin khách hàng này đã có, vui lòng kiểm tra lại !"); }
    static QString hayNhapTenKhach() { return tr("Hãy nhập tên khách hàng !"); }
    static QString thongTinNha() { return tr("Thông tin nhà cung cấp này đã có trong cơ sở dữ liệu, vui lòng kiểm tra lại !"); }
    static QString hayNhapTenCa() { return tr("Hãy nhập tên cá nhân/nhà cung cấp !"); }
    static QString tonTaiDon() { return tr("Tồn tại đơn hàng/Phiếu thu/chi... gắn với nhà cung cấp này, vui lòng xóa đơn hàng, "
                                           "phiếu thu/chi...của nhà cung cấp này trước khi xóa thông tin nhà cung cấp"); }
    static QString tenKhoNay() { return tr("Tên kho này đã có, hãy đặt tên khác !"); }
    static QString hayNhapTenKho() { return tr("Hãy nhập tên kho !"); }
    static QString khoNayDang() { return tr("Kho này đang sử dụng trong nhập/xuất/tồn nên bạn không thể xóa ! Bạn có thể "
                                            "sửa tên hoặc địa chỉ kho"); }
    static QString dayLaKho() { return tr("Đây là Kho mặc định, bạn có thể sửa tên,địa điểm... không thể xóa !"); }
    static QString hayNhapSo() { return tr("Hãy nhập số tài khoản !"); }
    static QString lyDoThu() { return tr("Lý do thu/chi này đã có !"); }
    static QString hayNhapTenLy() { return tr("Hãy nhập tên lý do thu/chi !"); }
    static QString hayChonLoai() { return tr("Hãy chọn loại Thu hoặc Chi !"); }
    static QString duLieuNayKhongDuocPhepSua() { return tr("Dữ liệu này không được phép sửa"); }
    static QString duLieuNayKhongDuocPhepXoa() { return tr("Dữ liệu này không được phép xóa"); }
    static QString hangHoaThuocNhom() { return tr("hàng hóa thuộc nhóm này"); }
    static QString hangHoaTinhTheoDonVi() { return tr("hàng hóa tính theo đơn vị này"); }
    static QString khachHangThuocNhom() { return tr("khách hàng thuộc nhóm này"); }
    static QString phieuThu() { return tr("phiếu thu"); }
    static QString phieuChi() { return tr("phiếu chi"); }
    static QString soDuNoDauKy() { return tr("số dư nợ đầu kỳ"); }
    static QString bangLuong() { return tr("bảng lương"); }
    static QString existCustomerInQuote() { return tr("exist data of customer in quote, need delete in quote before delete at here"); }
    static QString existCustomerInDelivery() { return tr("exist data of customer in delivery/invoice, need delete in delivery/invoice before delete at here"); }

    // Products
    static QString hayNhapTenSan() { return tr("Hãy nhập tên sản phẩm !"); }
    static QString tyLeThue() { return tr("Tỷ lệ thuế phải từ 0 đến 100 %."); }
    static QString giaKhongDuoc() { return tr("Giá không được âm."); }
    static QString tenSanPhamNay() { return tr("Tên sản phẩm này đã có , Vui lòng kiểm tra lại !"); }
    static QString sanPhamNay() { return tr("Sản phẩm này đang sử dụng trong nhập/xuất/tồn nên bạn không thể xóa ! Bạn có thể sửa"); }

    // TfrmCustomer
    static QString soNgayDuoc() { return tr("Số ngày được nợ:"); }
    static QString dangHoatDong() { return tr("Đang hoạt động"); }
    static QString themMoiSuaThongTinKhach() { return tr("Thêm mới / Sửa thông tin khách hàng"); }
    static QString nhom() { return tr("Nhóm"); }
    static QString trangThaiKhach() { return tr("Trạng thái khách hàng"); }
    static QString tatCa() { return tr("Tất cả"); }
    static QString tamDung() { return tr("Tạm dừng"); }
    static QString timTheoTen() { return tr("Tìm theo tên, có dấu hay không dấu đều được"); }
    static QString tim() { return tr("Tìm"); }
    static QString dienThoai() { return tr("Điện thoại"); }
    static QString themMoiKhach() { return tr("Thêm mới khách hàng"); }
    static QString suaKhachHang() { return tr("Sửa khách hàng"); }
    static QString xoaKhachHang() { return tr("Xóa khách hàng"); }
    static QString themSuaNhom() { return tr("Thêm/Sửa nhóm"); }
    static QString khachHang() { return tr("Khách hàng"); }
    static QString areYouSureToDelete() { return tr("Are you sure to delete ?"); }
    static QString empty() { return tr("Empty !!"); }

    // TfrmNewProduct
    static QString giaBanLe() { return tr("Giá bán lẻ "); }
    static QString giaBanSi() { return tr("Giá bán sỉ"); }
    static QString kichThuoc() { return tr("Kích thước"); }
    static QString cheDoBao() { return tr("Chế độ Bảo hành"); }
    static QString tinhNangChinh() { return tr("Tính năng chính"); }
    static QString ghiChuLabel() { return tr("Ghi chú:"); }
    static QString anh() { return tr("Ảnh"); }
    static QString themMoiSuaSan() { return tr("Thêm mới/Sửa sản phẩm"); }
    static QString thuocDanhMuc() { return tr("Thuộc danh mục ngành nghề"); }
    static QString tyLeTinh() { return tr("Tỷ lệ % tính thuế"); }
    static QString tyLeNay() { return tr("Tỷ lệ này dùng để tính thuế GTGT và thuế TNCN theo\n"
                                         "doanh thu - Bạn kiểm tra chính xác với từng loại hàng."); }
    static QString chenAnh() { return tr("Chèn ảnh"); }
    static QString xoaAnh() { return tr("Xóa ảnh"); }

    // TfrmProduct
    static QString hangHoaDich() { return tr("Hàng hóa, Dịch vụ"); }
    static QString goMotPhan() { return tr("Gõ một phần tên rồi nhấn Enter, có dấu hay không dấu đều được"); }
    static QString nhomSanPhamCap1() { return tr("Nhóm Sản phẩm cấp 1"); }
    static QString nhomSanPhamCap2() { return tr("Nhóm Sản phẩm cấp 2"); }
    static QString tenSanPhamDich() { return tr("Tên sản phẩm/Dịch vụ"); }
    static QString giaLe() { return tr("Giá lẻ"); }
    static QString thueGtgt() { return tr("Thuế GTGT (%)"); }
    static QString thueTncnPhanTram() { return tr("Thuế TNCN (%)"); }
    static QString xoaSanPham() { return tr("Xóa sản phẩm"); }
    static QString khongThaySan() { return tr("Không thấy sản phẩm để sửa"); }
    static QString khongCoSan() { return tr("Không có sản phẩm để xóa"); }

    // TfrmSupplier
    static QString tenCaNhan() { return tr("Tên cá nhân/nhà cung cấp"); }
    static QString dienThoaiCo() { return tr("Điện thoại cố định"); }
    static QString emailCongTy() { return tr("Email Công ty"); }
    static QString tenNguoiLien() { return tr("Tên người liên hệ"); }
    static QString dienThoaiNguoi() { return tr("Điện thoại người liên hệ"); }
    static QString emailNguoiLien() { return tr("Email người liên hệ"); }
    static QString soCmndSo() { return tr("Số CMND/Số Căn cước (Nếu Cá nhân)"); }
    static QString themSuaThong() { return tr("Thêm/Sửa thông tin nhà cung cấp/Nhân công"); }
    static QString themNhaCung() { return tr("Thêm nhà cung cấp"); }
    static QString suaNhaCung() { return tr("Sửa nhà cung cấp"); }
    static QString xoaNhaCung() { return tr("Xóa nhà cung cấp"); }
    static QString danhSachNha() { return tr("Danh sách nhà cung cấp"); }
    static QString banCoChacXoaCa() { return tr("Bạn có chắc xóa Cá nhân/nhà cung cấp này ?"); }
    static QString khongConNha() { return tr("Không còn nhà cung cấp nào để xóa !"); }
    static QString website() { return tr("Website"); }

    // UiCatalogueEditor
    static QString timKiemLabel() { return tr("Tìm kiếm:"); }
    static QString goTenCan() { return tr("Gõ tên cần tìm (có dấu hay không dấu đều được)"); }
    static QString viDuMay() { return tr("Ví dụ: máy tính xách tay Dell Vostro thuộc nhóm hàng cấp 1 \"Máy tính\"\n"
                                         "và nhóm hàng cấp 2 \"Máy tính xách tay\"."); }
    static QString nhanThemMoi() { return tr("Nhấn \"Thêm mới\", chọn nhóm hàng cấp 1, nhập tên nhóm hàng cấp 2\nrồi nhấn \"Lưu\"."); }
    static QString chonNhomHang() { return tr("Chọn nhóm hàng cấp 1:"); }
    static QString tenNhomHangCap() { return tr("Tên nhóm hàng cấp 2:"); }
    static QString banCoChacXoaNhomHang() { return tr("Bạn có chắc xóa nhóm hàng này ?"); }
    static QString chonTatCaNhom() { return tr("<< ===== Tất cả =====>>"); }
    static QString danhMucDon() { return tr("Danh mục đơn vị tính"); }
    static QString tenDonVi() { return tr("Tên đơn vị"); }
    static QString theNaoLa() { return tr("Thế nào là nhóm khách hàng ? Để tiện chăm sóc khách hàng, nên chia khách hàng \n"
                                          "vào các nhóm khác nhau như : Nhóm VIP, Nhóm bán buôn, Nhóm khách lẻ..."); }
    static QString banCoChacXoaNhomNay() { return tr("Bạn có chắc xóa nhóm này ?"); }
    static QString themMoiSuaThongTinNhan() { return tr("Thêm mới /Sửa thông tin nhân viên"); }
    static QString maNhanVien() { return tr("Mã nhân viên"); }
    static QString tenNhanVien() { return tr("Tên nhân viên"); }
    static QString diaChiEmail() { return tr("Địa chỉ Email"); }
    static QString quanLy() { return tr("Quản lý"); }
    static QString chucDanh() { return tr("Chức danh"); }
    static QString gioiTinh() { return tr("Giới tính"); }
    static QString soCmndThe() { return tr("Số CMND/Thẻ căn cước"); }
    static QString noiCap() { return tr("Nơi cấp"); }
    static QString ngayCap() { return tr("Ngày cấp"); }
    static QString ngaySinh() { return tr("Ngày sinh"); }
    static QString diaChiHien() { return tr("Địa chỉ hiện tại"); }
    static QString bacHeSo() { return tr("Bậc/hệ số lương"); }
    static QString nhanVienDang() { return tr("Nhân viên đang làm việc"); }
    static QString danhMucKho() { return tr("Danh mục Kho"); }
    static QString tenKho() { return tr("Tên Kho"); }
    static QString diaDiem() { return tr("Địa điểm"); }
    static QString ghiChu() { return tr("Ghi Chú"); }
    static QString danhMucDiaDiem() { return tr("Địa điểm kinh doanh (tờ khai 01/CNKD từ năm 2026)"); }
    static QString tenDiaDiem() { return tr("Tên địa điểm kinh doanh"); }
    static QString maDiaDiem() { return tr("Mã địa điểm (cơ quan thuế cấp)"); }
    static QString diaChiDiaDiem() { return tr("Số nhà, đường phố/thôn, xóm"); }
    static QString xaPhuongDacKhu() { return tr("Xã/phường/đặc khu"); }
    static QString tinhThanhPho() { return tr("Tỉnh/thành phố"); }
    static QString truSoChinh() { return tr("Trụ sở kinh doanh"); }
    static QString tenDiaDiemNay() { return tr("Tên địa điểm kinh doanh này đã có!"); }
    static QString hayNhapTenDiaDiem() { return tr("Hãy nhập tên địa điểm kinh doanh!"); }
    static QString maDiaDiemChiGom() { return tr("Mã địa điểm kinh doanh chỉ gồm chữ số (ví dụ 00001), tối đa 10 chữ số."); }
    static QString phaiCoMotTruSo() { return tr("Hộ kinh doanh phải có một trụ sở kinh doanh: hãy đánh dấu \"Trụ sở kinh doanh\" ở địa điểm khác "
                                                "trước khi bỏ ở địa điểm này."); }
    static QString khoHang() { return tr("kho hàng"); }
    static QString diaDiemKinhDoanh() { return tr("Địa điểm kinh doanh"); }
    static QString danhMucMayMoc() { return tr("Máy móc, thiết bị (bảng kê 01/BK-HTK)"); }
    static QString ghiChuMayMoc() { return tr("Máy móc, thiết bị có tại ngày 31/12/2025, kê cùng hàng tồn kho trên bảng kê 01/BK-HTK "
                                              "nộp với tờ khai quý 1 năm 2026."); }
    static QString tenMayMoc() { return tr("Tên máy móc, thiết bị"); }
    static QString soLuong() { return tr("Số lượng"); }
    static QString giaTri() { return tr("Giá trị"); }
    static QString tenMayMocNay() { return tr("Máy móc, thiết bị này đã có!"); }
    static QString hayNhapTenMayMoc() { return tr("Hãy nhập tên máy móc, thiết bị!"); }
    static QString soLuongGiaTriKhongAm() { return tr("Số lượng và giá trị không được âm."); }
    static QString loaiTaiKhoan() { return tr("Loại"); }
    static QString taiKhoanNganHangLoai() { return tr("Tài khoản ngân hàng"); }
    static QString viDienTu() { return tr("Ví điện tử"); }
    static QString danhMucTai() { return tr("Danh mục tài khoản ngân hàng"); }
    static QString chiNhanh() { return tr("Chi nhánh"); }
    static QString daLuuXong() { return tr("Đã lưu xong"); }
    static QString danhMucLy() { return tr("Danh mục lý do thu chi"); }
    static QString theoQuiDinh() { return tr("Theo qui định báo cáo thuế gồm có 6 loại chi phí phần mềm đã có sẵn - bạn không cần nhập\n"
                                             "Ngoài 6 loại chi phí này ra, trong hoạt động sản xuất - kinh doanh bạn có các loại thu/chi "
                                             "khác thì bạn thêm vào."); }
    static QString ten() { return tr("Tên"); }
    static QString loai() { return tr("Loại"); }
    static QString daLuuXongCham() { return tr("Đã lưu xong!"); }
    // The product's kind
    static QString loaiSanPham() { return tr("Loại"); }
    static QString hangHoa() { return tr("Hàng hóa"); }
    static QString dichVu() { return tr("Dịch vụ (không tồn kho)"); }
};
