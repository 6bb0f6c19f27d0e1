#include "TfrmLogin.h"
#include "ServerAddress.h"
#include "TfrmNguonDuLieu.h"
#include "UiFolders.h"
#include "UiAttempt.h"

#include "Backup.h"
#include "Errors.h"
#include "Tdata.h"
#include "Prompt.h"
#include "TfrmDoiMatKhau.h"
#include "AppTexts.h"
#include "CommonTexts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmLogin::TfrmLogin(Tdata& data, Prompt& prompt, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      data_(data),
      prompt_(prompt),
      login_(data)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(AppTexts::dangNhap());
    auto* title = new QLabel(AppTexts::dangNhapPhan());
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    title->setFont(f);
    eUser_ = new QLineEdit;
    eUser_->setObjectName(QStringLiteral("eUser"));
    ePassword_ = new QLineEdit;
    ePassword_->setObjectName(QStringLiteral("ePassword"));
    ePassword_->setEchoMode(QLineEdit::Password);
    // The data in use, and the way to another: the file of this machine or a shared server.
    source_ = new QLabel;
    source_->setObjectName(QStringLiteral("lbSource"));
    source_->setStyleSheet(QStringLiteral("color: #555;"));
    auto* change = new QPushButton(AppTexts::doiNguon());
    change->setObjectName(QStringLiteral("btSource"));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(source_, 1);
    sourceRow->addWidget(change);
    connect(change, &QPushButton::clicked, this, [this] {
        TfrmNguonDuLieu dialog(data_, prompt_, this);
        if (dialog.exec() == QDialog::Accepted) {
            showSource();
            restore_->setVisible(!data_.isOpen());
        }
    });
    auto* form = new QFormLayout;
    form->addRow(AppTexts::nhanDuLieu(), sourceRow);
    form->addRow(CommonTexts::tenDangNhap(), eUser_);
    form->addRow(CommonTexts::matKhau(), ePassword_);
    auto* hint = new QLabel(AppTexts::hoacQuetThe());
    hint->setStyleSheet(QStringLiteral("color: #555;"));
    button1_ = new QPushButton(AppTexts::dongY());
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_ = new QPushButton(CommonTexts::boQua());
    button2_->setObjectName(QStringLiteral("Button2"));
    restore_ = new QPushButton(AppTexts::phucHoiDu());
    restore_->setObjectName(QStringLiteral("btRestore"));
    restore_->setToolTip(AppTexts::khongMoDuocTapTinDu());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restore_);
    buttons->addStretch();
    buttons->addWidget(button1_);
    buttons->addWidget(button2_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(title);
    box->addSpacing(8);
    box->addLayout(form);
    box->addWidget(hint);
    box->addSpacing(8);
    box->addLayout(buttons);
    setMinimumWidth(380);

    connect(button1_, &QPushButton::clicked, this, &TfrmLogin::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &TfrmLogin::cancelled);
    connect(restore_, &QPushButton::clicked, this, &TfrmLogin::restoreClick);
    chooseFile_ = [this] {
        // The program's own backup folder first: that is where the backups are.
        const QString backups = QFileInfo(data_.path()).absoluteDir().filePath(QStringLiteral("Backup"));
        return QFileDialog::getOpenFileName(this, AppTexts::chonTapTin(),
                                            QFileInfo(backups).isDir() ? backups : folders::start(QStringLiteral("backupFolder")),
                                            AppTexts::tapTinSao());
    };
    // Enter is the card reader's: it always attempts a login, exactly once.
    qApp->installEventFilter(this);
}

TfrmLogin::~TfrmLogin() { qApp->removeEventFilter(this); }

void TfrmLogin::showSource()
{
    // One line, its middle left out when long; the whole in the tooltip.
    const QString whole = Tdata::isServerAddress(data_.path()) ? server::shown(data_.path()) : QDir::toNativeSeparators(data_.path());
    source_->setText(source_->fontMetrics().elidedText(whole, Qt::ElideMiddle, 175));
    source_->setToolTip(whole);
}

void TfrmLogin::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    eUser_->clear();
    ePassword_->clear();
    cardReader_.reset();
    // Without a database there is nobody to log in, and no password to ask for a restore.
    restore_->setVisible(!data_.isOpen());
    showSource();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    eUser_->setFocus();
}

bool TfrmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible() || !watched->isWidgetType())
        return false;
    // A key travels up the parents when a widget ignores it; count it once, at the
    // widget that has the focus.
    if (watched != QApplication::focusWidget() && watched != focusWidget())
        return false;
    // Keys typed into a message box or the password dialog are theirs.
    const QWidget* top = static_cast<QWidget*>(watched)->window();
    if (top != this && (!parentWidget() || top != parentWidget()->window()))
        return false;
    const auto* ke = static_cast<QKeyEvent*>(event);
    CardReader::Key key;
    key.enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    key.mainDigit = ke->key() >= Qt::Key_0 && ke->key() <= Qt::Key_9 && !(ke->modifiers() & Qt::KeypadModifier);
    key.text = ke->text();
    QString card;
    if (!cardReader_.keyDown(key, card))
        return false;
    if (!card.isEmpty()) {
        try {
            if (const auto s = login_.loginByCard(card)) {
                accept(*s);
                return false;
            }
        } catch (const HkdError& e) {
            fail(e.text());
            return false;
        }
    }
    Button1Click();
    return false;
}

void TfrmLogin::Button1Click()
{
    try {
        LoginState s = login_.login(eUser_->text(), ePassword_->text());
        if (s.mustChangePassword) {
            TfrmDoiMatKhau change(login_, prompt_, s.CurrentUserID, this);
            if (change.exec() != QDialog::Accepted) {
                ePassword_->clear();
                ePassword_->setFocus();
                return;
            }
            s.mustChangePassword = false;
        }
        accept(s);
    } catch (const HkdError& e) {
        fail(e.text());
    }
}

void TfrmLogin::restoreClick()
{
    const QString file = chooseFile_ ? chooseFile_() : QString();
    if (file.isEmpty())
        return;
    attempt(prompt_, [&] {
        const QString safety = Backup(data_).restoreFrom(file);
        restore_->setVisible(!data_.isOpen());
        prompt_.info(safety.isEmpty() ? AppTexts::daPhucHoiXongHay()
                                      : AppTexts::daPhucHoiXongTap()
                                            .arg(QDir::toNativeSeparators(safety)));
        eUser_->setFocus();
    });
}

void TfrmLogin::accept(LoginState s)
{
    state_ = std::move(s);
    hide();
    emit loggedIn(state_);
}

void TfrmLogin::fail(const QString& message)
{
    prompt_.error(message);
    eUser_->clear();
    ePassword_->clear();
    eUser_->setFocus();
}
