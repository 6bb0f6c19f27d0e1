#pragma once

#include <QCoreApplication>

// The captions and messages of the frame, the login and the hub,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class AppTexts {
    Q_DECLARE_TR_FUNCTIONS(AppTexts)

public:
    // TfrmDanhmuc
    static QString duLieuBan() { return tr("Dữ liệu ban đầu"); }
    static QString phanDanhMuc() { return tr("Phần Danh mục bạn chỉ nhập 1 lần, bạn có thể sửa hoặc nhập \nmới khi phát sinh một danh mục mới."); }
    static QString danhMucSan() { return tr("Danh mục sản phẩm"); }
    static QString danhMucKho() { return tr("Danh mục kho"); }
    static QString diaDiemKinhDoanh() { return tr("Địa điểm kinh doanh"); }
    static QString thueConPhaiNop() { return tr("Thuế còn phải nộp đầu kỳ"); }
    static QString mayMocThietBi() { return tr("Máy móc, thiết bị"); }
    static QString danhMucNhan() { return tr("Danh mục nhân viên"); }
    static QString lyDoThu() { return tr("Lý do thu/chi"); }
    static QString thongSoTinh() { return tr("Thông số tính lương"); }
    static QString nhapTuExcel() { return tr("Nhập từ Excel (danh mục, số dư)"); }
    static QString nhapSoDu() { return tr("Nhập số dư ban đầu (Các kỳ sau sẽ tự động chuyển khi khóa sổ)"); }
    static QString phanNhapSo() { return tr("Phần nhập số dư ban đầu, bạn chỉ nhập 1 lần khi bắt đầu sử dụng phần mềm\n"
                                            "khi khóa sổ  để sang kỳ sau thì phần mềm sẽ tự động chuyển số liệu cuối kỳ\n"
                                            "sang đầu kỳ sau."); }
    static QString soDuHang() { return tr("Số dư hàng hóa đầu kỳ"); }
    static QString noPhaiThu() { return tr("Nợ phải thu khách hàng đầu kỳ"); }
    static QString soDuTai() { return tr("Số dư tài khoản ngân hàng đầu kỳ"); }
    static QString soDuTien() { return tr("Số dư tiền mặt đầu kỳ"); }

    // TfrmDoiMatKhau
    static QString doiMatKhau() { return tr("Đổi mật khẩu"); }
    static QString banDangDung() { return tr("Bạn đang dùng mật khẩu mặc định của phần mềm.\n"
                                             "Hãy đặt mật khẩu mới trước khi bắt đầu làm việc."); }
    static QString matKhauMoi() { return tr("Mật khẩu mới"); }
    static QString nhapLaiMat() { return tr("Nhập lại mật khẩu mới"); }
    static QString daDoiMat() { return tr("Đã đổi mật khẩu !"); }

    // TfrmLogin
    static QString dangNhap() { return tr("Đăng nhập"); }
    static QString dangNhapPhan() { return tr("Đăng nhập phần mềm KAVORA HKD"); }
    static QString hoacQuetThe() { return tr("Hoặc quẹt thẻ nhân viên."); }
    static QString dongY() { return tr("Đồng ý"); }
    static QString phucHoiDu() { return tr("Phục hồi dữ liệu…"); }
    static QString khongMoDuocTapTinDu() { return tr("Không mở được tập tin dữ liệu: chọn một bản sao lưu để thay nó "
                                                     "(tập tin hiện có được giữ lại trong thư mục data/Backup)."); }
    static QString chonTapTin() { return tr("Chọn tập tin sao lưu"); }
    static QString tapTinSao() { return tr("Tập tin sao lưu (*.bkp);;Mọi tập tin (*)"); }
    static QString daPhucHoiXongHay() { return tr("Đã phục hồi xong ! Hãy đăng nhập."); }
    static QString daPhucHoiXongTap() { return tr("Đã phục hồi xong ! Tập tin dữ liệu cũ được giữ lại ở \"%1\". Hãy đăng nhập."); }

    // TfrmMain
    static QString bangLuong() { return tr("Bảng lương"); }
    static QString soSachBao() { return tr("Sổ sách - Báo cáo"); }
    static QString nhapBanDau() { return tr("Nhập ban đầu"); }
    static QString thongTinChung() { return tr("Thông tin chung"); }
    static QString saoLuuPhuc() { return tr("Sao lưu/Phục hồi"); }
    static QString tongQuan() { return tr("Tổng quan"); }
    static QString huongDan() { return tr("Hướng dẫn"); }
    static QString phanMemKe() { return tr("Phần mềm kế toán hộ kinh doanh Theo thông tư Số: 40/2021/TT-BTC và thông tư "
                                           "số 88/2021/TT-BTC - KAVORAHKD %1 "); }
    static QString thanhCongCu() { return tr("Thanh công cụ"); }
    static QString quyDangMo() { return tr("Quý đang mở: %1/%2"); }
    static QString nguoiDung() { return tr("Người dùng: %1"); }
    static QString duLieu() { return tr("Dữ liệu: %1"); }
    static QString khongTimThay() { return tr("Không tìm thấy tập tin hướng dẫn \"%1\"."); }
    static QString thieuXdgOpen() { return tr("Không mở được tập tin hướng dẫn \"%1\": máy chưa có xdg-open. Hãy cài gói xdg-utils (sudo apt install xdg-utils)."); }
    static QString khongMoDuocTapTinHuong() { return tr("Không mở được tập tin hướng dẫn \"%1\": máy chưa có chương trình xem trang web."); }

    // main
    static QString keToanHkd() { return tr("Kế toán HKD KAVORA - "); }
    static QString cachDungChuongTrinh()
    {
        return tr("Cách dùng: kavora [--create-if-missing] [--server ĐỊA_CHỈ] [--version] [--help]\n"
                  "Mở phần mềm kế toán hộ kinh doanh KAVORA HKD.\n"
                  "  --create-if-missing  tạo dữ liệu mới khi chưa có (lần mở đầu tiên từ trình đơn)\n"
                  "  --server ĐỊA_CHỈ     lần này dùng dữ liệu trên máy chủ (postgresql://NGƯỜI_DÙNG@MÁY/CƠ_SỞ_DỮ_LIỆU)\n"
                  "  --version            in phiên bản của chương trình\n"
                  "  --help, -h           in hướng dẫn này\n"
                  "Sổ sách, khóa sổ, sao lưu và nhập hóa đơn không cần cửa sổ: xem kavora-cli --help\n");
    }
    static QString nguonDuLieu() { return tr("Nguồn dữ liệu"); }
    static QString tapTinTrenMayNay() { return tr("Tập tin dữ liệu trên máy này"); }
    static QString mayChuDungChung() { return tr("Máy chủ dùng chung cho nhiều máy bán hàng (PostgreSQL)"); }
    static QString viDuMayChu() { return tr("tên hoặc địa chỉ IP, ví dụ 192.168.1.10"); }
    static QString matKhauGiuNguyen() { return tr("để trống: giữ mật khẩu đã lưu"); }
    static QString mayChu() { return tr("Máy chủ"); }
    static QString cong() { return tr("Cổng"); }
    static QString coSoDuLieu() { return tr("Cơ sở dữ liệu"); }
    static QString ketNoi() { return tr("Kết nối"); }
    static QString hayNhapMayChu() { return tr("Hãy nhập máy chủ, cơ sở dữ liệu và tên đăng nhập của máy chủ."); }
    static QString nhanDuLieu() { return tr("Dữ liệu"); }
    static QString doiNguon() { return tr("Đổi…"); }
    static QString khongTaoDuoc() { return tr("Không tạo được dữ liệu cho lần chạy đầu tiên. %1"); }
};
