#include "TfrmThongSoTinhLuong.h"
#include "UiAttempt.h"

#include "Payroll.h"

#include "Catalogue.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "PayrollTexts.h"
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
    setWindowTitle(PayrollTexts::khaiBaoThong());
    using K = FieldDef::Kind;
    fields_ = new UiFieldSet(data_,
                             {{QStringLiteral("LuongSP"), PayrollTexts::moiSanPham(), K::Number},
                              {QStringLiteral("LuongTG"), PayrollTexts::moiCongHuong(), K::Number},
                              {QStringLiteral("ptBHXH_NSD"), PayrollTexts::nguoiSuDung(), K::Number},
                              {QStringLiteral("ptBHXH_NLD"), PayrollTexts::nguoiLaoDong(), K::Number},
                              {QStringLiteral("ptBHYT_NSD"), PayrollTexts::nguoiSuDung(), K::Number},
                              {QStringLiteral("ptBHYT_NLD"), PayrollTexts::nguoiLaoDong(), K::Number},
                              {QStringLiteral("ptBHTN_NSD"), PayrollTexts::nguoiSuDung(), K::Number},
                              {QStringLiteral("ptBHTN_NLD"), PayrollTexts::nguoiLaoDong(), K::Number},
                              {QStringLiteral("ptNghiViec"), PayrollTexts::khiNghiViec(), K::Number},
                              {QStringLiteral("ptTNCN"), PayrollTexts::thueTncnPhai(), K::Number}},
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
    const QString dong = PayrollTexts::dong(), luong = PayrollTexts::luong();
    auto* left = new QVBoxLayout;
    left->addWidget(group(PayrollTexts::luongSanPham(), {{"LuongSP", PayrollTexts::moiSanPham(), dong}}));
    left->addWidget(group(PayrollTexts::luongThoiGian(), {{"LuongTG", PayrollTexts::moiCongHuong(), dong}}));
    for (const auto& [title, nsd, nld] : {std::tuple{PayrollTexts::baoHiemXaHoi(), "ptBHXH_NSD", "ptBHXH_NLD"},
                                          std::tuple{PayrollTexts::baoHiemYTe(), "ptBHYT_NSD", "ptBHYT_NLD"},
                                          std::tuple{PayrollTexts::baoHiemThatNghiep(), "ptBHTN_NSD", "ptBHTN_NLD"}})
        left->addWidget(group(title, {{nsd, PayrollTexts::nguoiSuDung(), luong},
                                                         {nld, PayrollTexts::nguoiLaoDong(), luong}}));
    left->addWidget(group(QString(), {{"ptNghiViec", PayrollTexts::khiNghiViec(), luong},
                                      {"ptTNCN", PayrollTexts::thueTncnPhai(), luong}}));
    auto* help = makeNote(PayrollTexts::dayLaThong());
    help->setAlignment(Qt::AlignTop);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(help, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btSua_ = new QPushButton(CommonTexts::sua());
    btLuu_ = new QPushButton(CommonTexts::luu());
    btBoqua_ = new QPushButton(CommonTexts::boQua());
    btDong_ = new QPushButton(CommonTexts::dong());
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
    attempt(prompt_, [&] {
        fields_->load(Payroll(data_).parametersRecord());
    });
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
    prompt_.info(PayrollTexts::daLuuXong());
}

void TfrmThongSoTinhLuong::btBoquaClick()
{
    load();
    setEditing(false);
}
