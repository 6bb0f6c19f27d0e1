#include "TfrmThamSoXML.h"

#include "DeclarationXml.h"
#include "Errors.h"
#include "Prompt.h"
#include "Settings.h"
#include "Tdata.h"
#include "UiWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

TfrmThamSoXML::TfrmThamSoXML(Tdata& data, Prompt& prompt, QWidget* parent) : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmThamSoXML"));
    setWindowTitle(QStringLiteral("Thông tin chung xuất định dạng XML"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* g = new QGridLayout;
    int row = 0;
    for (const auto& p : DeclarationXml::parameters()) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(p.field));
        e->setMinimumWidth(540);
        edits_.insert(QLatin1String(p.field), e);
        g->addWidget(new QLabel(QString::fromUtf8(p.label)), row, 0);
        g->addWidget(e, row, 1);
        connect(e, &QLineEdit::textEdited, this, [this] { modified_ = true; });
        ++row;
    }
    auto* tags = makeNote(QStringLiteral("(Phần tên nằm giữa 2 dấu <> là tên thẻ trong file XML của \nphần mềm hỗ trợ khai thuế.)"));
    g->addWidget(tags, 0, 2, 3, 1, Qt::AlignTop);
    auto* hint = makeNote(QStringLiteral("(Lưu ý : Nếu bạn không biết chính xác thông tin cần nhập\n - Ví dụ như mã phường ...thì vào phần mềm HKKT và\n"
                                         " xuất ra file XML, mở file XML và lấy thông tin cần nhập)"));
    hint->setStyleSheet(QStringLiteral("color: #c00000;"));

    btLuu_ = new QPushButton(QStringLiteral("Lưu"));
    btLuu_->setObjectName(QStringLiteral("btLuu"));
    btSua_ = new QPushButton(QStringLiteral("Sửa"));
    btSua_->setObjectName(QStringLiteral("btSua"));
    btDong_ = new QPushButton(QStringLiteral("Đóng"));
    btDong_->setObjectName(QStringLiteral("btDong"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btLuu_, btSua_, btDong_}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(hint);
    v->addLayout(buttons);
    connect(btSua_, &QPushButton::clicked, this, &TfrmThamSoXML::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &TfrmThamSoXML::btLuuClick);
    connect(btDong_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmThamSoXML::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    load();
}

void TfrmThamSoXML::load()
{
    try {
        data_.reloadSettings();
        const QSqlRecord s = data_.settings();
        for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
            it.value()->setText(s.value(it.key()).toString());
    } catch (const HkdError& err) {
        prompt_.error(err.text());
    }
    modified_ = false;
    setEditing(false);
}

void TfrmThamSoXML::setEditing(bool editing)
{
    for (QLineEdit* e : edits_)
        e->setEnabled(editing);
    btLuu_->setEnabled(editing);
    btSua_->setEnabled(!editing);
    btDong_->setEnabled(!editing);
}

void TfrmThamSoXML::btSuaClick()
{
    setEditing(true);
    edits_.value(QLatin1String(DeclarationXml::parameters().front().field))->setFocus();
}

void TfrmThamSoXML::btLuuClick()
{
    if (modified_) {
        QVariantMap values;
        for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
            values.insert(it.key(), it.value()->text().trimmed());
        try {
            Settings(data_).save(values);
        } catch (const HkdError& err) {
            prompt_.error(err.text());
            return;  // the edits keep what was typed
        }
        modified_ = false;
    }
    setEditing(false);
}

void TfrmThamSoXML::reject()
{
    // Escape closes only where "Đóng" would.
    if (btDong_->isEnabled())
        QDialog::reject();
}
