#include "TfrmDoiMatKhau.h"

#include "AppTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Login.h"
#include "Prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDoiMatKhau::TfrmDoiMatKhau(Login& login, Prompt& prompt, int userId, QWidget* parent)
    : QDialog(parent), login_(login), prompt_(prompt), userId_(userId)
{
    setObjectName(QStringLiteral("frmDoiMatKhau"));
    setWindowTitle(AppTexts::doiMatKhau());
    auto* note = new QLabel(AppTexts::banDangDung());
    eMatKhau_ = new QLineEdit;
    eMatKhau_->setEchoMode(QLineEdit::Password);
    eNhapLai_ = new QLineEdit;
    eNhapLai_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(AppTexts::matKhauMoi(), eMatKhau_);
    form->addRow(AppTexts::nhapLaiMat(), eNhapLai_);
    auto* buttons = new QDialogButtonBox;
    auto* save = buttons->addButton(CommonTexts::luu(), QDialogButtonBox::AcceptRole);
    buttons->addButton(CommonTexts::boQua(), QDialogButtonBox::RejectRole);
    connect(save, &QPushButton::clicked, this, &TfrmDoiMatKhau::btLuuClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addWidget(note);
    box->addLayout(form);
    box->addWidget(buttons);
}

void TfrmDoiMatKhau::btLuuClick()
{
    try {
        login_.changePassword(userId_, eMatKhau_->text(), eNhapLai_->text());
        prompt_.info(AppTexts::daDoiMat());
        accept();
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        eMatKhau_->clear();
        eNhapLai_->clear();
        eMatKhau_->setFocus();
    }
}
