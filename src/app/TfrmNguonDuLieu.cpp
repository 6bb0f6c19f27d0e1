/*
 * Dialog that chooses the program's data: the default file on this machine, or a server database
 * given by host, port, database and user. The constructor fills the fields from the data path now
 * in use, and showChoice enables the server fields only while the server choice is checked.
 * connectClick builds the target, moves the program's lock to it and opens it. Only after that
 * succeeds does it record the choice; on failure it restores the previous data.
 */
#include "TfrmNguonDuLieu.h"

#include "AppTexts.h"
#include "CommonTexts.h"
#include "DataSource.h"
#include "DatabaseLock.h"
#include "Errors.h"
#include "Prompt.h"
#include "ServerAddress.h"
#include "Tdata.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

TfrmNguonDuLieu::TfrmNguonDuLieu(Tdata& data, Prompt& prompt, QWidget* parent) : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmNguonDuLieu"));
    setWindowTitle(AppTexts::nguonDuLieu());
    file_ = new QRadioButton(AppTexts::tapTinTrenMayNay());
    server_ = new QRadioButton(AppTexts::mayChuDungChung());
    host_ = new QLineEdit;
    host_->setPlaceholderText(AppTexts::viDuMayChu());
    port_ = new QSpinBox;
    // The full TCP port range; 5432 is PostgreSQL's default port.
    port_->setRange(1, 65535);
    port_->setValue(5432);
    database_ = new QLineEdit(QStringLiteral("kavora"));
    user_ = new QLineEdit;
    password_ = new QLineEdit;
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(AppTexts::matKhauGiuNguyen());
    auto* form = new QFormLayout;
    form->addRow(AppTexts::mayChu(), host_);
    form->addRow(AppTexts::cong(), port_);
    form->addRow(AppTexts::coSoDuLieu(), database_);
    form->addRow(CommonTexts::tenDangNhap(), user_);
    form->addRow(CommonTexts::matKhau(), password_);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(AppTexts::ketNoi(), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btConnect"));
    buttons->addButton(CommonTexts::boQua(), QDialogButtonBox::RejectRole);
    auto* box = new QVBoxLayout(this);
    box->addWidget(file_);
    box->addWidget(server_);
    box->addLayout(form);
    box->addWidget(buttons);
    setMinimumWidth(420);

    // What is in use now fills the fields.
    const QUrl url(data_.path());
    if (Tdata::isServerAddress(data_.path())) {
        server_->setChecked(true);
        host_->setText(server::hostOf(data_.path()));
        // QUrl::port() gives -1 when the address names no port, so the spin box then keeps its
        // value.
        if (url.port() > 0)
            port_->setValue(url.port());
        // mid(1) drops the path's leading slash: "/kavora" becomes "kavora".
        database_->setText(url.path().mid(1));
        user_->setText(url.userName());
    } else {
        file_->setChecked(true);
    }
    connect(file_, &QRadioButton::toggled, this, &TfrmNguonDuLieu::showChoice);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmNguonDuLieu::connectClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showChoice();
}

void TfrmNguonDuLieu::showChoice()
{
    // The server fields are enabled only while the server choice is checked.
    for (QWidget* w : {static_cast<QWidget*>(host_), static_cast<QWidget*>(port_), static_cast<QWidget*>(database_),
                       static_cast<QWidget*>(user_), static_cast<QWidget*>(password_)})
        w->setEnabled(server_->isChecked());
}

void TfrmNguonDuLieu::connectClick()
{
    try {
        QString address;
        if (server_->isChecked()) {
            if (host_->text().trimmed().isEmpty() || database_->text().trimmed().isEmpty() || user_->text().trimmed().isEmpty())
                throw Refusal(AppTexts::hayNhapMayChu());
            address = datasource::serverAddress(host_->text(), port_->value(), database_->text(), user_->text());
            // An empty password field keeps whatever password is already stored for the address.
            if (!password_->text().isEmpty())
                datasource::keepPassword(address, password_->text());
        }
        // Tried before it is kept: a server out of reach leaves the data as it was.
        const QString target = address.isEmpty() ? Tdata::defaultPath() : address;
        const QString before = data_.path();
        // One program per data on this machine, the new data too.
        DatabaseLock* lock = DatabaseLock::program();
        QString held;
        // The lock moves first; when another program holds the target, held carries the message
        // shown.
        if (lock && !lock->moveTo(target, &held))
            throw Refusal(held);
        // On failure the lock and the data go back to the previous path before the error is
        // raised, so the program stays on the data it had and datasource::choose is not reached.
        if (!data_.DataModuleCreate(target)) {
            const QString why = data_.openError();
            if (lock)
                lock->moveTo(before, nullptr);
            data_.DataModuleCreate(before);
            throw DataError(why);
        }
        datasource::choose(address);
        accept();
    } catch (const HkdError& e) {
        // Any HkdError is shown and the dialog stays open for another try.
        prompt_.error(e.text());
    }
}
