/*
 * Edits the single settings record and the list of user accounts in one dialog. Every particular
 * is a widget registered in fields_ under its column name; loadRecord and btLuuClick walk that map
 * and convert by widget type, so a new field only has to be registered. showEvent fills the period
 * and right lists, reloads the record and the users, and leaves the dialog read-only; btSuaClick
 * opens editing, btLuuClick saves and closes it again, and reject refuses to close in between. The
 * logo is held as bytes in logo_ and saved only when changed, while removal is stored at once.
 * Accounts are edited in a form under a read-only grid, with newUser_ telling an added row from an
 * edit.
 */
#include "TfrmSettings.h"
#include "UiFolders.h"
#include "UiAttempt.h"
#include "UiDateBox.h"

#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "Picture.h"
#include "Choices.h"
#include "Settings.h"
#include "Tdata.h"
#include "UserAccounts.h"
#include "UiSqlModel.h"
#include "CommonTexts.h"
#include "SettingsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A picture that opens the logo chooser on a double click.
class LogoView : public QLabel {
public:
    // Set by buildBusinessGroup; the logo chooser button calls it as well, so both routes share
    // one dialog.
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // setEditing disables this view outside edit mode, so a double click then does nothing.
        if (isEnabled() && onDoubleClick)
            onDoubleClick();
    }
};

QLabel* note(const QString& text)
{
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
    // Unlike the notes on the backup page these do not wrap, so each stays on one line.
    l->setWordWrap(false);
    return l;
}
}  // namespace

TfrmSettings::TfrmSettings(Tdata& data, Prompt& prompt, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(SettingsTexts::thietLap());
    // Columns whose widgets stay enabled outside edit mode; setEditing checks each key of fields_
    // against this list.
    alwaysEnabled_ = {QStringLiteral("CompanyName"), QStringLiteral("MaPhuong"), QStringLiteral("MaHuyen"),
                      QStringLiteral("MaTinh"),      QStringLiteral("MaNNKD"),   QStringLiteral("TuPhut"),
                      QStringLiteral("DenPhut")};

    auto* columns = new QHBoxLayout;
    // Stretch factors 5:4:4 share the width among the business group, the side groups and the
    // right-hand column.
    columns->addWidget(buildBusinessGroup(), 5);
    columns->addWidget(buildSideGroups(), 4);
    auto* right = new QVBoxLayout;
    right->addWidget(buildPeriodGroup());
    right->addWidget(buildUserGroup(), 1);
    columns->addLayout(right, 4);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns);
    resize(1320, 700);
}

QWidget* TfrmSettings::buildBusinessGroup()
{
    auto* box = new QGroupBox(SettingsTexts::thongTinHo());
    auto* form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight);
    // Each text field is named after its column and entered into fields_, which is what makes
    // loadRecord fill it and btLuuClick save it.
    auto text = [&](const QString& column) {
        auto* e = new QLineEdit;
        e->setObjectName(column);
        setField(e, column);
        fields_[column] = e;
        return e;
    };
    // Puts a narrow code box and a stretching name box on one row, each bound to its own column.
    auto codeAndName = [&](const QString& code, const QString& name) {
        auto* row = new QHBoxLayout;
        auto* c = text(code);
        c->setMaximumWidth(90);
        c->setPlaceholderText(CommonTexts::ma());
        row->addWidget(c);
        row->addWidget(text(name), 1);
        return row;
    };
    form->addRow(note(SettingsTexts::luuYAnh()));
    form->addRow(SettingsTexts::tenCuaHang(), text(QStringLiteral("CompanyName")));
    form->addRow(SettingsTexts::nguoiNopThue(), text(QStringLiteral("NguoiNopThue")));
    form->addRow(CommonTexts::maSoThue(), text(QStringLiteral("MaSoThue")));
    // The declaration's bank account ([06]): typed, or picked from the bank-account catalogue.
    auto* account = new QHBoxLayout;
    account->addWidget(text(QStringLiteral("TaiKhoanNH")), 1);
    auto* pick = new QToolButton;
    pick->setObjectName(QStringLiteral("btChonTaiKhoan"));
    pick->setText(CommonTexts::ellipsis());
    pick->setToolTip(SettingsTexts::chonTuDanhMucTaiKhoan());
    pick->setPopupMode(QToolButton::InstantPopup);
    auto* accounts = new QMenu(pick);
    pick->setMenu(accounts);
    // The menu is rebuilt each time it opens, so accounts added to the catalogue after the dialog
    // opened still appear.
    connect(accounts, &QMenu::aboutToShow, this, [this, accounts] {
        accounts->clear();
        attempt(prompt_, [&] {
            for (const choices::BankAccount& a : choices::bankAccounts(data_))
                accounts->addAction(QStringLiteral("%1 - %2").arg(a.soTK, a.tenNH), this, [this, a] {
                    static_cast<QLineEdit*>(fields_.value(QStringLiteral("TaiKhoanNH")))->setText(QStringLiteral("%1 - %2").arg(a.soTK, a.tenNH));
                });
        });
        // A failed lookup or an empty catalogue leaves one disabled entry instead of an empty
        // menu.
        if (accounts->isEmpty())
            accounts->addAction(SettingsTexts::chuaCoTaiKhoan())->setEnabled(false);
    });
    btChonTaiKhoan_ = pick;
    account->addWidget(pick);
    form->addRow(CommonTexts::taiKhoanNganHang(), account);
    form->addRow(SettingsTexts::soNhaDuongPhoXom(), text(QStringLiteral("Address")));
    form->addRow(SettingsTexts::maVaTenPhuong(), codeAndName(QStringLiteral("MaPhuong"), QStringLiteral("Phuong")));
    form->addRow(SettingsTexts::maVaTenQuan(), codeAndName(QStringLiteral("MaHuyen"), QStringLiteral("Quan_Huyen")));
    form->addRow(SettingsTexts::maVaTenTinh(), codeAndName(QStringLiteral("MaTinh"), QStringLiteral("City")));
    form->addRow(CommonTexts::soDienThoai(), text(QStringLiteral("TelephoneOffice")));
    form->addRow(SettingsTexts::soFax(), text(QStringLiteral("FaxNumber")));
    form->addRow(SettingsTexts::diaChiEmail(), text(QStringLiteral("Email")));
    form->addRow(SettingsTexts::diaChiWebsite(), text(QStringLiteral("website")));
    form->addRow(SettingsTexts::maVaTenNganh(),
                 codeAndName(QStringLiteral("MaNNKD"), QStringLiteral("NganhNgheKD")));
    form->addRow(note(SettingsTexts::neuBanKhong()));

    auto* area = new QHBoxLayout;
    // DienTichKD is the one text field holding a number: loadRecord formats it with fmt::number
    // and btLuuClick parses it back, a blank box meaning 0.
    auto* dienTich = text(QStringLiteral("DienTichKD"));
    dienTich->setMaximumWidth(110);
    dienTich->setAlignment(Qt::AlignRight);
    area->addWidget(dienTich);
    auto* thue = new QCheckBox(SettingsTexts::diThue());
    thue->setObjectName(QStringLiteral("ThueMB"));
    // Saved as 1 or 0 by btLuuClick; any nonzero stored value loads as checked.
    fields_[QStringLiteral("ThueMB")] = thue;
    area->addWidget(thue);
    area->addSpacing(16);
    area->addWidget(new QLabel(SettingsTexts::soLaoDong()));
    auto* soLD = new QSpinBox;
    soLD->setObjectName(QStringLiteral("SoLD"));
    soLD->setRange(0, 100000);
    fields_[QStringLiteral("SoLD")] = soLD;
    area->addWidget(soLD);
    area->addStretch();
    form->addRow(SettingsTexts::dienTichKinh(), area);

    auto* logoRow = new QHBoxLayout;
    auto* logo = new LogoView;
    // Opens in the folders::start location for pictureFolder and passes the chosen file to
    // folders::remember; chooseLogo only stages the picture, it is not saved yet.
    logo->onDoubleClick = [this] {
        const QString file = QFileDialog::getOpenFileName(this, SettingsTexts::chonLogo(), folders::start(QStringLiteral("pictureFolder")),
                                                          CommonTexts::anhBmpJpg());
        if (!file.isEmpty()) {
            folders::remember(QStringLiteral("pictureFolder"), file);
            chooseLogo(file);
        }
    };
    logoView_ = logo;
    // showLogo scales the picture into this size less 6 pixels each way, 144 by 84, keeping its
    // aspect ratio.
    logoView_->setFixedSize(150, 90);
    logoView_->setFrameShape(QFrame::StyledPanel);
    logoView_->setAlignment(Qt::AlignCenter);
    logoRow->addWidget(logoView_);
    auto* logoButtons = new QVBoxLayout;
    btChonLogo_ = new QPushButton(SettingsTexts::chonLogo());
    btXoaLogo_ = new QPushButton(CommonTexts::xoa());
    logoButtons->addWidget(btChonLogo_);
    logoButtons->addWidget(btXoaLogo_);
    logoButtons->addStretch();
    logoRow->addLayout(logoButtons);
    logoRow->addStretch();
    form->addRow(SettingsTexts::logo(), logoRow);
    // The button reuses the double-click handler, so both take the same staging path.
    connect(btChonLogo_, &QPushButton::clicked, this, [logo] { logo->onDoubleClick(); });
    connect(btXoaLogo_, &QPushButton::clicked, this, &TfrmSettings::btXoaLogoClick);
    return box;
}

QWidget* TfrmSettings::buildSideGroups()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    // Each row becomes a QLineEdit registered in fields_ under its column, exactly like the
    // business fields, so loading and saving need no extra code.
    auto addForm = [&](const QString& title, const QList<QPair<QString, QString>>& rows) {
        auto* box = new QGroupBox(title);
        auto* form = new QFormLayout(box);
        for (const auto& [column, label] : rows) {
            auto* e = new QLineEdit;
            e->setObjectName(column);
            setField(e, column);
            fields_[column] = e;
            form->addRow(label, e);
        }
        v->addWidget(box);
        return form;
    };
    addForm(SettingsTexts::diaChiCu(), {{QStringLiteral("DiachiCT"), SettingsTexts::soNhaDuongPho()},
                                               {QStringLiteral("PhuongCT"), SettingsTexts::phuongXaThi()},
                                               {QStringLiteral("QuanHuyenCT"), SettingsTexts::quanHuyen()},
                                               {QStringLiteral("CiTyCT"), CommonTexts::tinhThanhPho()}});

    auto* hours = new QGroupBox(SettingsTexts::thoiGianHoat());
    auto* h = new QHBoxLayout(hours);
    // Hour boxes take 0 to 23 and minute boxes 0 to 59; QSpinBox clamps any loaded value outside
    // that range.
    auto spin = [&](const QString& column, int max) {
        auto* s = new QSpinBox;
        s->setObjectName(column);
        s->setRange(0, max);
        fields_[column] = s;
        return s;
    };
    h->addWidget(new QLabel(CommonTexts::tu()));
    h->addWidget(spin(QStringLiteral("TuGio"), 23));
    h->addWidget(new QLabel(SettingsTexts::gio()));
    h->addWidget(spin(QStringLiteral("TuPhut"), 59));
    h->addWidget(new QLabel(SettingsTexts::phutDen()));
    h->addWidget(spin(QStringLiteral("DenGio"), 23));
    h->addWidget(new QLabel(SettingsTexts::gio()));
    h->addWidget(spin(QStringLiteral("DenPhut"), 59));
    h->addWidget(new QLabel(SettingsTexts::phut()));
    h->addStretch();
    v->addWidget(hours);

    addForm(SettingsTexts::thongTinDai(),
            {{QStringLiteral("TenDLThue"), SettingsTexts::tenDaiLy()},
             {QStringLiteral("MSTDLTHUE"), CommonTexts::maSoThue()},
             {QStringLiteral("SoHDDLT"), SettingsTexts::hopDongDai()}});
    addForm(SettingsTexts::thongTinTo(),
            {{QStringLiteral("TenTCKT"), SettingsTexts::tenToChuc()},
             {QStringLiteral("MSTTCKT"), CommonTexts::maSoThue()},
             {QStringLiteral("DiaChiTCKT"), CommonTexts::diaChi()},
             {QStringLiteral("FAXTCKT"), SettingsTexts::soFax()},
             {QStringLiteral("SDTTCKT"), CommonTexts::soDienThoai()},
             {QStringLiteral("EmailTCKT"), SettingsTexts::diaChiEmail()}});
    v->addStretch();
    return w;
}

QWidget* TfrmSettings::buildPeriodGroup()
{
    auto* box = new QGroupBox(SettingsTexts::tinhNangNghiep());
    auto* form = new QFormLayout(box);
    auto* ky = new QComboBox;
    ky->setObjectName(QStringLiteral("ID_Ky_KeKhai"));
    // Filled in showEvent with period ids as item data; loadRecord and btLuuClick use that data,
    // not the text.
    fields_[QStringLiteral("ID_Ky_KeKhai")] = ky;
    form->addRow(SettingsTexts::kyKeKhaiThue(), ky);
    auto date = [&](const QString& column) {
        auto* d = new UiDateBox;
        d->setObjectName(column);
        d->allowBlank();  // the date has not been given
        fields_[column] = d;
        return d;
    };
    form->addRow(SettingsTexts::ngayBatDauNamTaiChinh(), date(QStringLiteral("Ngay_BD_NAM_TC")));
    form->addRow(SettingsTexts::ngaySuDungPhanMem(), date(QStringLiteral("Ngay_SD_PM")));
    // From 2026 the household chooses how its PIT is counted.
    auto* pit = new QComboBox;
    pit->setObjectName(QStringLiteral("ThueTNCNTheo"));
    // The stored value is the item data, Settings::pitOnRevenue or Settings::pitOnIncome, not the
    // visible text.
    pit->addItem(SettingsTexts::tncnTrenDoanhThu(), Settings::pitOnRevenue);
    pit->addItem(SettingsTexts::tncnTrenThuNhap(), Settings::pitOnIncome);
    fields_[QStringLiteral("ThueTNCNTheo")] = pit;
    form->addRow(SettingsTexts::thueTncnNam2026(), pit);
    auto* buttons = new QHBoxLayout;
    btSua_ = new QPushButton(CommonTexts::sua());
    btLuu_ = new QPushButton(CommonTexts::luu());
    btDong_ = new QPushButton(CommonTexts::dong());
    for (QPushButton* b : {btSua_, btLuu_, btDong_}) {
        // With autoDefault off, pressing Enter in a field does not trigger any of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    form->addRow(buttons);
    connect(btSua_, &QPushButton::clicked, this, &TfrmSettings::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &TfrmSettings::btLuuClick);
    // Closing here accepts the dialog; the button is disabled while editing, matching the check in
    // reject.
    connect(btDong_, &QPushButton::clicked, this, &QDialog::accept);
    return box;
}

QWidget* TfrmSettings::buildUserGroup()
{
    auto* box = new QGroupBox(SettingsTexts::quanLyNguoi());
    auto* v = new QVBoxLayout(box);
    // UserID is read from this model through value() even though it is not one of the three
    // displayed columns.
    users_ = new UiSqlModel(data_,
                            {{QStringLiteral("FullName"), CommonTexts::hoVaTen()},
                             {QStringLiteral("UserName"), CommonTexts::tenDangNhap()},
                             {QStringLiteral("RightName"), SettingsTexts::quyen()}},
                            this);
    gridUsers_ = new QTableView;
    gridUsers_->setObjectName(QStringLiteral("gridUsers"));
    gridUsers_->setModel(users_);
    gridUsers_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridUsers_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid only chooses a row; changes go through the form below it.
    gridUsers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridUsers_->verticalHeader()->hide();
    gridUsers_->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(gridUsers_, 1);
    auto* form = new QFormLayout;
    eFullName_ = new QLineEdit;
    eUserName_ = new QLineEdit;
    eUserPassword_ = new QLineEdit;
    eUserPassword_->setEchoMode(QLineEdit::Password);
    eUserPassword_->setPlaceholderText(SettingsTexts::deTrongNeu());
    cboRight_ = new QComboBox;
    form->addRow(CommonTexts::hoTen(), eFullName_);
    form->addRow(CommonTexts::tenDangNhap(), eUserName_);
    form->addRow(CommonTexts::matKhau(), eUserPassword_);
    form->addRow(SettingsTexts::quyen(), cboRight_);
    v->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(SettingsTexts::themMoiNguoi());
    auto* save = new QPushButton(CommonTexts::luu());
    auto* del = new QPushButton(SettingsTexts::xoaNguoiDung());
    for (QPushButton* b : {add, save, del}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &TfrmSettings::btThemNguoiDungClick);
    connect(save, &QPushButton::clicked, this, &TfrmSettings::btLuuNguoiDungClick);
    connect(del, &QPushButton::clicked, this, &TfrmSettings::btXoaNguoiDungClick);
    return box;
}

void TfrmSettings::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The period and right lists are filled first because loadRecord and userRowChanged select
    // combo entries by data or text already in them; data_.reloadSettings runs before loadRecord
    // reads data_.settings().
    attempt(prompt_, [&] {
        auto* ky = static_cast<QComboBox*>(fields_.value(QStringLiteral("ID_Ky_KeKhai")));
        ky->clear();
        for (const auto& [id, name] : Settings(data_).declarationPeriods())
            ky->addItem(name, id);
        cboRight_->clear();
        cboRight_->addItems(UserAccounts(data_).rights());
        data_.reloadSettings();
        loadRecord();
        loadUsers();
        // Every show ends read-only, and loadRecord has already dropped any staged logo by
        // clearing logoChanged_.
        setEditing(false);
    });
}

void TfrmSettings::reject()
{
    // Like "Đóng", closing is not offered while editing.
    if (!editing_)
        QDialog::reject();
}

void TfrmSettings::loadRecord()
{
    const QSqlRecord r = data_.settings();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        const QVariant v = r.value(it.key());
        // Conversion by widget type: text as is, spin boxes as int, check boxes nonzero as
        // checked, dates through fmt::dateFromDb, combo boxes by matching item data.
        if (auto* e = qobject_cast<QLineEdit*>(it.value()))
            e->setText(it.key() == QLatin1String("DienTichKD") ? (v.isNull() ? QString() : fmt::number(v.toDouble()))
                                                               : v.toString());
        else if (auto* s = qobject_cast<QSpinBox*>(it.value()))
            s->setValue(v.toInt());
        else if (auto* c = qobject_cast<QCheckBox*>(it.value()))
            c->setChecked(v.toInt() != 0);
        else if (auto* d = dynamic_cast<UiDateBox*>(it.value()))
            d->setDateOrBlank(fmt::dateFromDb(v));
        else if (auto* cb = qobject_cast<QComboBox*>(it.value())) {
            // findData returns -1 when no item carries the stored value, and max turns that into
            // the first item.
            cb->setCurrentIndex(std::max(0, cb->findData(v.toInt())));
        }
    }
    // The stored bytes become the baseline; logoChanged_ is cleared so a later save does not
    // rewrite them.
    logo_ = r.value(QStringLiteral("CompanyLogo")).toByteArray();
    logoChanged_ = false;
    showLogo(logo_);
}

void TfrmSettings::showLogo(const QByteArray& bytes)
{
    QPixmap p;
    // Empty bytes and bytes that do not decode both show the placeholder text instead of a
    // picture.
    if (!bytes.isEmpty() && p.loadFromData(bytes))
        logoView_->setPixmap(p.scaled(logoView_->size() - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        logoView_->setText(SettingsTexts::chuaCoLogo());
}

void TfrmSettings::setEditing(bool editing)
{
    editing_ = editing;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->setEnabled(editing || alwaysEnabled_.contains(it.key()));
    btChonLogo_->setEnabled(editing);
    btXoaLogo_->setEnabled(editing);
    btChonTaiKhoan_->setEnabled(editing);
    logoView_->setEnabled(editing);
    // btSua_ and btLuu_ are never enabled together and btDong_ only outside edit mode, so within
    // the dialog editing ends only through a btLuuClick that gets past its validation and save.
    btSua_->setEnabled(!editing);
    btLuu_->setEnabled(editing);
    btDong_->setEnabled(!editing);
}

void TfrmSettings::btSuaClick()
{
    // setEditing runs first because it enables every field; afterwards the start-of-year date is
    // disabled when periodsLocked is true, and stays enabled if that check fails.
    setEditing(true);
    attempt(prompt_, [&] {
        // A closed period fixes the start of the financial year.
        fields_.value(QStringLiteral("Ngay_BD_NAM_TC"))->setEnabled(!Settings(data_).periodsLocked());
    });
}

void TfrmSettings::btLuuClick()
{
    QVariantMap values;
    // Values are gathered into a map keyed by column, with the same type dispatch as loadRecord.
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        const QString& column = it.key();
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            if (column == QLatin1String("DienTichKD")) {
                // A blank area saves as 0; text that fmt::parseNumber rejects stops the save
                // before anything is written and puts the cursor in the box.
                if (e->text().trimmed().isEmpty()) {
                    values[column] = 0;
                } else if (const auto n = fmt::parseNumber(e->text())) {
                    values[column] = *n;
                } else {
                    prompt_.error(fmt::notANumber(SettingsTexts::dienTichKinh(), e->text()));
                    e->setFocus();
                    return;
                }
            } else {
                values[column] = e->text();
            }
        } else if (auto* s = qobject_cast<QSpinBox*>(it.value())) {
            values[column] = s->value();
        } else if (auto* c = qobject_cast<QCheckBox*>(it.value())) {
            values[column] = c->isChecked() ? 1 : 0;
        } else if (auto* d = dynamic_cast<UiDateBox*>(it.value())) {
            const QDate date = d->dateOrNull();
            // A blank date is saved as a null value rather than an invalid QDate.
            values[column] = date.isValid() ? QVariant(date) : QVariant();
        } else if (auto* cb = qobject_cast<QComboBox*>(it.value())) {
            values[column] = cb->currentData();
        }
    }
    // The logo column is included only when a new picture was staged, so an unchanged logo is not
    // rewritten.
    if (logoChanged_)
        values[QStringLiteral("CompanyLogo")] = logo_;
    Settings settings(data_);
    // When attempt returns false the handler stops, leaving edit mode and logoChanged_ as they
    // were, so a second save still includes the staged logo.
    if (!attempt(prompt_, [&] { settings.save(values); }, this))
        return;
    logoChanged_ = false;
    try {
        // Runs only after the particulars are stored; its error is reported, but the confirmation,
        // reload and end of editing still follow.
        settings.KhoiTao_KyKeKhai();
    } catch (const HkdError& e) {
        // The particulars are saved; only the periods wait for a start date.
        prompt_.error(e.text());
    }
    prompt_.info(CommonTexts::daLuu());
    loadRecord();
    setEditing(false);
}

void TfrmSettings::chooseLogo(const QString& path)
{
    attempt(prompt_, [&] {
        // The picture is held in memory here and reaches the database only through btLuuClick.
        logo_ = readPicture(path);
        logoChanged_ = true;
        showLogo(logo_);
    });
}

void TfrmSettings::btXoaLogoClick()
{
    attempt(prompt_, [&] {
        // Unlike a new picture, removal is written immediately; logoChanged_ is cleared so a later
        // save does not send the emptied bytes.
        Settings(data_).clearLogo();
        logo_.clear();
        logoChanged_ = false;
        showLogo(logo_);
    });
}

void TfrmSettings::loadUsers(int selectId)
{
    // The query runs again on each call, after every add, edit or delete.
    users_->load(UserAccounts::listSql());
    gridUsers_->resizeColumnsToContents();
    // UniqueConnection keeps repeated reloads from connecting the slot more than once to the same
    // selection model.
    connect(gridUsers_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmSettings::userRowChanged, Qt::UniqueConnection);
    int row = 0;
    // Picks the row whose UserID equals selectId, falling back to the first row when none matches.
    for (int i = 0; i < users_->rowCount(); ++i)
        if (users_->value(i, QStringLiteral("UserID")).toInt() == selectId)
            row = i;
    selectUser(row);
}

void TfrmSettings::selectUser(int row)
{
    newUser_ = false;
    gridUsers_->selectRow(row);
    gridUsers_->setCurrentIndex(users_->index(row, 0));
    // Called directly because making the current row current again emits no currentRowChanged, and
    // the form must still be refilled.
    userRowChanged();
}

int TfrmSettings::currentUserId() const
{
    const int row = gridUsers_->currentIndex().row();
    // With no current row this yields 0, which the save and delete handlers treat as no user
    // selected.
    return row < 0 ? 0 : users_->value(row, QStringLiteral("UserID")).toInt();
}

void TfrmSettings::userRowChanged()
{
    // Moving to any row cancels a pending new-user entry.
    newUser_ = false;
    const int row = gridUsers_->currentIndex().row();
    auto field = [&](const char* name) { return users_->value(row, QLatin1String(name)); };
    eFullName_->setText(field("FullName").toString());
    eUserName_->setText(field("UserName").toString());
    // The password box is never filled from the grid, so it starts blank for every user.
    eUserPassword_->clear();
    // MatchFixedString compares without regard to case; a right missing from the list leaves the
    // combo empty.
    cboRight_->setCurrentIndex(cboRight_->findText(field("RightName").toString(), Qt::MatchFixedString));
    // The administrator keeps his user name and right.
    const bool admin = field("UserID").toInt() == UserAccounts::AdminID;
    eUserName_->setEnabled(!admin);
    cboRight_->setEnabled(!admin);
}

void TfrmSettings::btThemNguoiDungClick()
{
    // Clearing the selection and setting newUser_ make the next save add an account instead of
    // updating the current one.
    gridUsers_->clearSelection();
    newUser_ = true;
    eFullName_->clear();
    eUserName_->clear();
    eUserPassword_->clear();
    // Preselects the right named User when the list has it; findText with default flags is
    // case-sensitive.
    cboRight_->setCurrentIndex(cboRight_->findText(QStringLiteral("User")));
    eUserName_->setEnabled(true);
    cboRight_->setEnabled(true);
    eFullName_->setFocus();
}

void TfrmSettings::btLuuNguoiDungClick()
{
    UserAccounts accounts(data_);
    // The full name is trimmed but the user name is passed as typed; the right is the combo's
    // visible text.
    UserRow row{newUser_ ? 0 : currentUserId(), eFullName_->text().trimmed(), eUserName_->text(),
                cboRight_->currentText()};
    try {
        // add returns the new id so the reload can select the added account; with no row selected
        // and no pending entry the click does nothing.
        if (newUser_)
            row.UserID = accounts.add(row, eUserPassword_->text());
        else if (row.UserID != 0)
            accounts.update(row, eUserPassword_->text());
        else
            return;
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    prompt_.info(CommonTexts::daLuu());
    // Reloading selects the saved account, which refills the form and resets newUser_.
    loadUsers(row.UserID);
}

void TfrmSettings::btXoaNguoiDungClick()
{
    const int id = currentUserId();
    // Nothing happens during a new-user entry or with no row selected.
    if (newUser_ || id == 0)
        return;
    // The administrator is refused before any confirmation is asked.
    if (id == UserAccounts::AdminID) {
        prompt_.error(UserAccounts::adminRefusal());
        return;
    }
    if (!prompt_.confirm(CommonTexts::banCoChacXoa(), CommonTexts::xacNhan()))
        return;
    try {
        // The logged-in user's id comes from the loggedInUser_ callback, or 0 when it is unset,
        // and is passed along with the id being removed.
        UserAccounts(data_).remove(id, loggedInUser_ ? loggedInUser_() : 0);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    // Reloads without passing an id, since the removed account can no longer be selected.
    loadUsers();
}
