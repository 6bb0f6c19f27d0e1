#include "TfrmReport.h"
#include "UiFolders.h"
#include "UiAttempt.h"
#include "UiDateBox.h"

#include "Checks.h"
#include "Declaration2026.h"
#include "DeclarationXml.h"
#include "DeclarationsMade.h"
#include "Choices.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "Report.h"
#include "Tdata.h"
#include "TfrmPreview.h"
#include "TfrmThamSoXML.h"
#include "UiWidgets.h"
#include "BookTexts.h"
#include "CommonTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmReport::TfrmReport(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmReport"));
    d1_ = new UiDateBox;
    d2_ = new UiDateBox;
    cboQuy_ = new QComboBox;
    for (const Period& p : Period::choices(QDate::currentDate().year()))
        cboQuy_->addItem(p.choiceCaption());
    eNam_ = new QLineEdit;
    eNam_->setMaximumWidth(70);
    auto* period = new QGroupBox(BookTexts::chonThoiGianBao());
    auto* pg = new QGridLayout(period);
    pg->addWidget(new QLabel(CommonTexts::tu()), 0, 0);
    pg->addWidget(d1_, 0, 1);
    pg->addWidget(new QLabel(CommonTexts::den()), 0, 2);
    pg->addWidget(d2_, 0, 3);
    pg->addWidget(new QLabel(BookTexts::thangQuy()), 1, 0);
    pg->addWidget(cboQuy_, 1, 1);
    pg->addWidget(new QLabel(CommonTexts::nam()), 1, 2);
    pg->addWidget(eNam_, 1, 3);
    auto* note = makeNote(BookTexts::chonThoiGianXem());
    note->setStyleSheet(QStringLiteral("color: #c00000;"));
    pg->addWidget(note, 2, 0, 1, 5);
    pg->setColumnStretch(4, 1);

    cboKho_ = new QComboBox;
    auto* kho = new QGroupBox(BookTexts::chonKhoHang());
    (new QHBoxLayout(kho))->addWidget(cboKho_);
    cboNganhNghe_ = new QComboBox;
    cboNganhNghe_->addItems(Books::businessLines());
    auto* nganh = new QGroupBox(BookTexts::chonNganhNghe());
    (new QHBoxLayout(nganh))->addWidget(cboNganhNghe_);

    choice_ = new QButtonGroup(this);
    auto* reports = new QGroupBox(BookTexts::chonBaoCao());
    auto* rg = new QGridLayout(reports);
    auto section = [&](int col, const QString& title, const QList<std::pair<Books::Book, QString>>& items) {
        auto* box = new QGroupBox(title);
        auto* v = new QVBoxLayout(box);
        for (const auto& [book, caption] : items) {
            auto* r = new QRadioButton(caption);
            choice_->addButton(r, int(book));
            v->addWidget(r);
        }
        rg->addWidget(box, 0, col);
        return v;
    };
    using B = Books::Book;
    auto* tax = section(0, BookTexts::baoCaoThue(),
                        {{B::Declaration, BookTexts::toKhaiThue()},
                         {B::Appendix, BookTexts::phuLucCua()}});
    radXml_ = new QRadioButton(BookTexts::xuatSangDinh());
    radXml_->setObjectName(QStringLiteral("RadXML"));
    choice_->addButton(radXml_, -2);
    tax->addWidget(radXml_);
    btXml_ = new QPushButton(BookTexts::kiemTraThong());
    btXml_->setObjectName(QStringLiteral("btXML"));
    tax->addWidget(btXml_);
    auto* xmlNote = makeNote(BookTexts::nhanNutTren());
    xmlNote->setWordWrap(true);
    tax->addWidget(xmlNote);
    section(1, BookTexts::soKeToan(),
            {{B::Revenue, BookTexts::soChiTietDoanh()},
             {B::Goods, BookTexts::soChiTietVatLieuDung()},
             {B::Received, BookTexts::soChiTietHang()}, {B::Costs, BookTexts::soChiPhi()},
             {B::TaxObligations, BookTexts::soTheoDoiNghia()},
             {B::PayrollBook, BookTexts::soTheoDoiThanh()}, {B::Cash, BookTexts::soQuyTien()},
             {B::Bank, BookTexts::soTienGui()}});
    section(2, CommonTexts::danhMuc(), {{B::Customers, CommonTexts::danhMucKhachHang()}, {B::Suppliers, CommonTexts::danhMucNhaCungCap()}});
    section(3, BookTexts::tonKhoCong(),
            {{B::Stock, BookTexts::xemHangTon()}, {B::DebtCustomers, BookTexts::noPhaiThu()},
             {B::DebtSuppliers, BookTexts::noPhaiTra()}, {B::DebtBalancesCustomers, BookTexts::bangNoPhaiThu()},
             {B::DebtBalancesSuppliers, BookTexts::bangNoPhaiTra()}});
    for (QGroupBox* box : reports->findChildren<QGroupBox*>())
        static_cast<QVBoxLayout*>(box->layout())->addStretch();
    radio(B::Revenue)->setChecked(true);
    auto* btPrint = new QPushButton(CommonTexts::xem());
    btPrint->setObjectName(QStringLiteral("btPrint"));
    btPrint->setMinimumWidth(120);

    auto* top = new QHBoxLayout;
    top->addWidget(period, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(kho);
    side->addWidget(nganh);
    top->addLayout(side, 1);
    // The choices sit on white: the work area's picture must not run through their texts.
    reports->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgba(255, 255, 255, 245); }"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(BookTexts::soSachBao()));
    v->addLayout(top);
    v->addWidget(reports);
    auto* btCheck = new QPushButton(BookTexts::kiemTraSoLieu());
    btCheck->setObjectName(QStringLiteral("btCheck"));
    btCheck->setMinimumWidth(120);
    btCheck->setToolTip(BookTexts::kiemTraCac());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btPrint);
    buttons->addWidget(btCheck);
    buttons->addStretch();
    v->addLayout(buttons);
    v->addStretch();
    connect(btCheck, &QPushButton::clicked, this, &TfrmReport::btCheckClick);

    connect(cboQuy_, &QComboBox::currentIndexChanged, this, &TfrmReport::eNamChange);
    connect(eNam_, &QLineEdit::textChanged, this, &TfrmReport::eNamChange);
    connect(btPrint, &QPushButton::clicked, this, &TfrmReport::btPrintClick);
    connect(btXml_, &QPushButton::clicked, this, &TfrmReport::btXMLClick);
    preview_ = [this](rpt::Report& report) { TfrmPreview::preview(report, prompt_, this); };
    chooseFolder_ = [this] {
        const QString folder = QFileDialog::getExistingDirectory(window(), BookTexts::chonThuMuc(), folders::start(QStringLiteral("xmlFolder")),
                                                                 QFileDialog::ShowDirsOnly);
        folders::remember(QStringLiteral("xmlFolder"), folder);
        return folder;
    };
}

QRadioButton* TfrmReport::radio(Books::Book b) const
{
    return qobject_cast<QRadioButton*>(choice_->button(int(b)));
}

void TfrmReport::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    showPeriod(Period::month(QDate::currentDate().year(), QDate::currentDate().month()));
    LoadKho();
}

void TfrmReport::LoadKho()
{
    cboKho_->clear();
    attempt(prompt_, [&] {
        for (const choices::Choice& c : choices::warehousesByKey(data_))
            cboKho_->addItem(c.text, c.id);
    });
    cboKho_->setCurrentIndex(0);
}

Period TfrmReport::chosenPeriod() const
{
    return Period::choices(Period::parseYear(eNam_->text())).value(cboQuy_->currentIndex());
}

void TfrmReport::showPeriod(const Period& p)
{
    setting_ = true;
    cboQuy_->setCurrentIndex(int(Period::choices(p.yearNumber()).indexOf(p.narrowedTo({}, {}))));
    eNam_->setText(QString::number(p.yearNumber()));
    setting_ = false;
    eNamChange();
}

void TfrmReport::eNamChange()
{
    if (setting_ || eNam_->text().trimmed().isEmpty())
        return;
    const auto year = fmt::parseInt(eNam_->text());
    if (!year || *year < 1900 || *year > 9999)
        return;  // the pickers keep their dates until the year is a number
    const Period p = Period::choices(*year).value(cboQuy_->currentIndex());
    d1_->setDate(p.first());
    d2_->setDate(p.last());
}

void TfrmReport::btXMLClick()
{
    TfrmThamSoXML(data_, prompt_, window()).exec();
}

void TfrmReport::exportXml()
{
    if (!prompt_.confirm(BookTexts::banDaXem())) {
        prompt_.info(BookTexts::banCanXem());
        return;
    }
    // A year from 2026 is the yearly 02/CNKD; every other choice its quarter's declaration.
    const Period quarter = DeclarationXml::declared(chosenPeriod());
    showPeriod(quarter);
    DeclarationXml declaration(data_);
    declaration.checkRequired();
    const QByteArray document = declaration.build(quarter);
    const QString folder = chooseFolder_ ? chooseFolder_() : QString();
    if (folder.isEmpty()) {
        prompt_.info(BookTexts::banChuaChon());
        return;
    }
    written_[quarter.fileTag()] = DeclarationXml::save(document, quarter, folder);
    DeclarationsMade(data_).recordQuietly(quarter, QStringLiteral("xml"));
    prompt_.info(BookTexts::daXuatBao()
                     .arg(DeclarationXml::fileName(quarter)));
}

void TfrmReport::btCheckClick()
{
    try {
        const Period period = chosenPeriod();
        // The file written last for the quarter in this window, when there is one, is what the
        // printed form is compared with.
        QByteArray written;
        if (const QString path = written_.value(period.asQuarter().fileTag()); !path.isEmpty()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                written = f.read(64 * 1024 * 1024);
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QList<Checks::Identity> all = Checks(data_).run(period, written);
        QApplication::restoreOverrideCursor();
        if (Checks::allHold(all))
            prompt_.info(Checks::text(all));
        else
            prompt_.error(BookTexts::coSoLieu() + Checks::text(all));
    } catch (const HkdError& e) {
        QApplication::restoreOverrideCursor();
        prompt_.error(e.text());
    }
}

void TfrmReport::btPrintClick()
{
    if (radXml_->isChecked()) {
        attempt(prompt_, [&] {
            exportXml();
        });
        return;
    }
    const auto book = Books::Book(choice_->checkedId());
    try {
        Period period = chosenPeriod();
        // Days typed over the period's own count, except where the book goes by quarter.
        if (d1_->date() != period.first() || d2_->date() != period.last())
            period = period.narrowedTo(d1_->date(), d2_->date());
        Books::Choice choice{period, cboKho_->currentText(), cboNganhNghe_->currentIndex() + 1, {}, {}};
        choice.warehouseId = cboKho_->currentData().toInt();
        if (book == Books::Book::Bank) {
            if (!chooseAccount_)
                return;
            const auto [soTK, tenNH] = chooseAccount_();
            if (soTK.isEmpty())
                return;
            choice.soTK = soTK;
            choice.tenNH = tenNH;
        }
        if (book == Books::Book::DebtCustomers || book == Books::Book::DebtSuppliers) {
            if (!choosePartner_)
                return;
            const auto id = choosePartner_(book == Books::Book::DebtCustomers ? QStringLiteral("KH") : QStringLiteral("NCC"));
            if (!id)
                return;
            choice.partnerId = *id;
        }
        rpt::Report report;
        const Period printed = Books(data_).fill(report, book, choice);
        if (printed.kind() != period.kind() || printed.quarterNumber() != period.quarterNumber() || printed.yearNumber() != period.yearNumber())
            showPeriod(printed);
        preview_(report);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}
