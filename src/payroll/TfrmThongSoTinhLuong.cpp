#include "TfrmThongSoTinhLuong.h"

#include "Payroll.h"

#include "Catalogue.h"
#include "Errors.h"
#include "Prompt.h"
#include "Tdata.h"
#include "UiWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


TfrmThongSoTinhLuong::TfrmThongSoTinhLuong(Tdata& data, Prompt& prompt, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmThongSoTinhLuong"));
    setWindowTitle(QStringLiteral("Khai báo thông số tính lương"));
    using K = FieldDef::Kind;
    fields_ = new UiFieldSet(data_,
                             {{QStringLiteral("LuongSP"), QStringLiteral("Mỗi sản phẩm hoàn thành hưởng tiền"), K::Number},
                              {QStringLiteral("LuongTG"), QStringLiteral("Mỗi công hưởng tiền"), K::Number},
                              {QStringLiteral("ptBHXH_NSD"), QStringLiteral("Người sử dụng lao động nộp"), K::Number},
                              {QStringLiteral("ptBHXH_NLD"), QStringLiteral("Người lao động nộp"), K::Number},
                              {QStringLiteral("ptBHYT_NSD"), QStringLiteral("Người sử dụng lao động nộp"), K::Number},
                              {QStringLiteral("ptBHYT_NLD"), QStringLiteral("Người lao động nộp"), K::Number},
                              {QStringLiteral("ptBHTN_NSD"), QStringLiteral("Người sử dụng lao động nộp"), K::Number},
                              {QStringLiteral("ptBHTN_NLD"), QStringLiteral("Người lao động nộp"), K::Number},
                              {QStringLiteral("ptNghiViec"), QStringLiteral("- Khi nghỉ việc, hưởng "), K::Number},
                              {QStringLiteral("ptTNCN"), QStringLiteral("- Thuế TNCN phải nộp"), K::Number}},
                             this);
    auto group = [&](const QString& title, const QList<std::tuple<const char*, QString, QString>>& rows) {
        auto* box = new QGroupBox(title);
        auto* g = new QGridLayout(box);
        int r = 0;
        for (const auto& [column, label, unit] : rows) {
            g->addWidget(new QLabel(label), r, 0);
            g->addWidget(fields_->editor(QLatin1String(column)), r, 1);
            g->addWidget(new QLabel(unit), r++, 2);
        }
        return box;
    };
    const QString dong = QStringLiteral("đồng"), luong = QStringLiteral("% lương");
    auto* left = new QVBoxLayout;
    left->addWidget(group(QStringLiteral("Lương sản phẩm"), {{"LuongSP", QStringLiteral("Mỗi sản phẩm hoàn thành hưởng tiền"), dong}}));
    left->addWidget(group(QStringLiteral("Lương thời gian"), {{"LuongTG", QStringLiteral("Mỗi công hưởng tiền"), dong}}));
    for (const auto& [title, nsd, nld] : {std::tuple{"Bảo hiểm xã hội", "ptBHXH_NSD", "ptBHXH_NLD"},
                                          std::tuple{"Bảo hiểm y tế", "ptBHYT_NSD", "ptBHYT_NLD"},
                                          std::tuple{"Bảo hiểm thất nghiệp", "ptBHTN_NSD", "ptBHTN_NLD"}})
        left->addWidget(group(QString::fromUtf8(title), {{nsd, QStringLiteral("Người sử dụng lao động nộp"), luong},
                                                         {nld, QStringLiteral("Người lao động nộp"), luong}}));
    left->addWidget(group(QString(), {{"ptNghiViec", QStringLiteral("- Khi nghỉ việc, hưởng "), luong},
                                      {"ptTNCN", QStringLiteral("- Thuế TNCN phải nộp"), luong}}));
    auto* help = makeNote(QStringLiteral("Đây là thông số để tính lương hàng tháng cho nhân viên\n"
                                         "Phần mềm sẽ dựa vào các thông số này khi tính lương \n"
                                         "tháng trong bảng lương. Ví dụ : mỗi sản phẩm hưởng\n"
                                         "5000 đồng - khi qua bảng lương, bạn chỉ cần nhập số sản\n"
                                         "phẩm của nhân viên trong tháng, ví dụ 100 sản phẩm\n"
                                         "Phần mềm sẽ tính lương 5000x100 - đồng thời tự động\n"
                                         "tính các khoản khác như BHXH, BHYT...và tổng thực nhận"));
    help->setAlignment(Qt::AlignTop);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(help, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btSua_ = new QPushButton(QStringLiteral("Sửa"));
    btLuu_ = new QPushButton(QStringLiteral("Lưu"));
    btBoqua_ = new QPushButton(QStringLiteral("Bỏ qua"));
    btDong_ = new QPushButton(QStringLiteral("Đóng"));
    for (auto* b : {btSua_, btLuu_, btBoqua_, btDong_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns);
    v->addLayout(buttons);
    connect(btSua_, &QPushButton::clicked, this, &TfrmThongSoTinhLuong::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &TfrmThongSoTinhLuong::btLuuClick);
    connect(btBoqua_, &QPushButton::clicked, this, &TfrmThongSoTinhLuong::btBoquaClick);
    connect(btDong_, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmThongSoTinhLuong::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    load();
    setEditing(false);
}

void TfrmThongSoTinhLuong::load()
{
    try {
        fields_->load(Payroll(data_).parametersRecord());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmThongSoTinhLuong::setEditing(bool editing)
{
    editing_ = editing;
    fields_->setEditable(editing);
    btSua_->setEnabled(!editing);
    btDong_->setEnabled(!editing);
    btLuu_->setEnabled(editing);
    btBoqua_->setEnabled(editing);
}

void TfrmThongSoTinhLuong::btSuaClick() { setEditing(true); }

void TfrmThongSoTinhLuong::btLuuClick()
{
    if (!editing_)
        return;
    const auto values = fields_->values(prompt_);
    if (!values)
        return;
    try {
        Payroll(data_).saveParameters(*values);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    setEditing(false);
    prompt_.info(QStringLiteral("Đã lưu xong !"));
}

void TfrmThongSoTinhLuong::btBoquaClick()
{
    load();
    setEditing(false);
}
