#pragma once

#include <QCoreApplication>

// The captions and messages of the toolkit every window uses,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class WidgetTexts {
    Q_DECLARE_TR_FUNCTIONS(WidgetTexts)

public:
    // UiFields
    static QString chuaCoAnh() { return tr("(chưa có ảnh)"); }

    // UiPrompt
    static QString co() { return tr("Có"); }
    static QString khong() { return tr("Không"); }
    static QString huy() { return tr("Hủy"); }

    // UiShortcuts
    static QString boQuaNhung() { return tr("Bỏ qua những gì đã nhập?"); }
    static QString phimTat() { return tr("Phím tắt: %1"); }

    // UiSqlModel
    static QString tick() { return tr("✔"); }

    // UiUnsavedTyping
    static QString luuThayDoi() { return tr("Lưu thay đổi?"); }

    // UiShortcuts
    static QString xoaSanPhamKhoi() { return tr("- Xóa sản phẩm khỏi…"); }
};
