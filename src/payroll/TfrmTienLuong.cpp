#include "TfrmTienLuong.h"
#include "UiAttempt.h"

#include "AmountInWords.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "PayrollTexts.h"
#include "Prompt.h"
#include "Report.h"
#include "Tdata.h"
#include "TfrmPreview.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
using K = FieldDef::Kind;
const QStringList inputsColumns{"SoSP", "SoCong", "SoCongNV", "PtLuongNghiViet", "PhuCapQL", "PhuCapKhac", "TienThuong",
                                "TruKhac", "ptBHXH", "ptBHYT", "ptBHTN", "ptTNCN"};

// The grade is stored as text; it shows, and is kept, the Vietnamese way ("2,1").
QString gradeText(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return {};
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? fmt::number(d, 2) : v.toString();
}

QList<FieldDef> payFields()
{
    QList<FieldDef> f;
    using T = PayrollTexts;
    const QList<std::pair<const char*, QString>> defs{
        {"SoSP", T::soSP()}, {"SoTienSP", CommonTexts::soTien()}, {"SoCong", T::soCong()}, {"SoTienCong", CommonTexts::soTien()},
        {"SoCongNV", T::soCong()}, {"PtLuongNghiViet", T::huong()}, {"SoTienCongNV", CommonTexts::soTien()},
        {"PhuCapQL", CommonTexts::phuCapThuoc()}, {"PhuCapKhac", CommonTexts::phuCapKhac()}, {"TienThuong", T::tienThuong()},
        {"BHXH", T::bhxh()}, {"ptBHXH", T::phanTramLuong()}, {"BHYT", T::bhyt()}, {"ptBHYT", T::phanTramLuong()},
        {"BHTN", T::bhtn()}, {"ptBHTN", T::phanTramLuong()}, {"ThueTNCN", CommonTexts::thueTncn()}, {"ptTNCN", T::phanTramLuong()},
        {"TruKhac", T::khac()}, {"TongTru", T::tongKhauTru()}, {"TongSo", T::tongChuaKhau()}, {"SoTienLinh", T::tongTienLinh()}};
    for (const auto& [c, l] : defs)
        f << FieldDef{QLatin1String(c), l, K::Number};
    return f;
}
}  // namespace

TfrmTienLuong::TfrmTienLuong(Tdata& data, Prompt& prompt, QWidget* parent)
    : QWidget(parent), data_(data), prompt_(prompt), payroll_(data)
{
    setObjectName(QStringLiteral("frmTienLuong"));
    setAutoFillBackground(true);
    fields_ = new UiFieldSet(data_, payFields(), this);
    auto f = [&](const char* c) { return fields_->editor(QLatin1String(c)); };

    cboThang_ = new QComboBox;
    cboThang_->setObjectName(QStringLiteral("cboThang"));
    for (int m = 1; m <= 12; ++m)
        cboThang_->addItem(QString::number(m));
    eNam_ = new QLineEdit;
    eNam_->setObjectName(QStringLiteral("eNam"));
    eNam_->setMaximumWidth(80);
    employee_ = new QComboBox;
    employee_->setObjectName(QStringLiteral("dblkHoten"));
    employee_->setMinimumWidth(240);
    address_ = new QLineEdit;
    address_->setEnabled(false);
    grade_ = new QLineEdit;
    grade_->setEnabled(false);
    words_ = new QLineEdit;
    words_->setObjectName(QStringLiteral("dbeTongLinhBC"));
    words_->setEnabled(false);
    photo_ = new QLabel;
    photo_->setFixedSize(90, 110);
    photo_->setFrameShape(QFrame::StyledPanel);
    photo_->setAlignment(Qt::AlignCenter);

    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(CommonTexts::thang()));
    period->addWidget(cboThang_);
    period->addWidget(new QLabel(CommonTexts::nam()));
    period->addWidget(eNam_);
    period->addSpacing(12);
    period->addWidget(new QLabel(PayrollTexts::buoc2ChonThang()));
    period->addStretch();

    auto* who = new QGridLayout;
    who->addWidget(new QLabel(CommonTexts::hoTen()), 0, 0);
    who->addWidget(employee_, 0, 1);
    who->addWidget(new QLabel(PayrollTexts::buoc3ChonTen()), 0, 2);
    who->addWidget(new QLabel(CommonTexts::diaChi()), 1, 0);
    who->addWidget(address_, 1, 1, 1, 2);
    who->addWidget(new QLabel(PayrollTexts::bacHeSo()), 2, 0);
    who->addWidget(grade_, 2, 1);
    who->setColumnStretch(1, 1);

    auto group = [&](const QString& title, const QList<std::pair<QString, QWidget*>>& rows) {
        auto* box = new QGroupBox(title);
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(4);
        int r = 0;
        for (const auto& [label, w] : rows) {
            g->addWidget(new QLabel(label), r, 0);
            g->addWidget(w, r++, 1);
        }
        return box;
    };
    auto* pay = new QHBoxLayout;
    pay->addWidget(group(PayrollTexts::luongSanPham(), {{PayrollTexts::soSP(), f("SoSP")}, {CommonTexts::soTien(), f("SoTienSP")}}));
    pay->addWidget(group(PayrollTexts::luongThoiGian(), {{PayrollTexts::soCong(), f("SoCong")}, {CommonTexts::soTien(), f("SoTienCong")}}));
    pay->addWidget(group(PayrollTexts::nghiViec(), {{PayrollTexts::soCong(), f("SoCongNV")},
                                                       {PayrollTexts::huongLuong(), f("PtLuongNghiViet")},
                                                       {CommonTexts::soTien(), f("SoTienCongNV")}}));
    pay->addWidget(group(PayrollTexts::phuCapThuong(), {{CommonTexts::phuCapThuoc(), f("PhuCapQL")},
                                                               {CommonTexts::phuCapKhac(), f("PhuCapKhac")},
                                                               {PayrollTexts::tienThuong(), f("TienThuong")}}));
    auto* deductions = new QGroupBox(PayrollTexts::cacKhoanPhai());
    auto* dg = new QGridLayout(deductions);
    int col = 0;
    for (const auto& [title, amount, pct] : {std::tuple{PayrollTexts::bhxh(), "BHXH", "ptBHXH"}, std::tuple{PayrollTexts::bhyt(), "BHYT", "ptBHYT"},
                                             std::tuple{PayrollTexts::bhtn(), "BHTN", "ptBHTN"},
                                             std::tuple{CommonTexts::thueTncn(), "ThueTNCN", "ptTNCN"}}) {
        // The share beside its amount: one row less, so the month's list shows more rows.
        dg->addWidget(new QLabel(title), 0, col, Qt::AlignCenter);
        dg->addWidget(f(amount), 1, col);
        dg->addWidget(new QLabel(PayrollTexts::phanTramLuong()), 0, col + 1, Qt::AlignCenter);
        dg->addWidget(f(pct), 1, col + 1);
        dg->setColumnStretch(col, 3);
        dg->setColumnStretch(col + 1, 1);
        col += 2;
    }
    dg->addWidget(new QLabel(PayrollTexts::khac()), 0, col, Qt::AlignCenter);
    dg->addWidget(f("TruKhac"), 1, col);
    dg->addWidget(new QLabel(PayrollTexts::tongKhauTru()), 0, col + 1, Qt::AlignCenter);
    dg->addWidget(f("TongTru"), 1, col + 1);
    dg->setColumnStretch(col, 3);
    dg->setColumnStretch(col + 1, 3);
    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(PayrollTexts::tongChuaKhau()), 0, 0);
    totals->addWidget(f("TongSo"), 0, 1);
    totals->addWidget(new QLabel(PayrollTexts::tongTienLinh()), 0, 2);
    totals->addWidget(f("SoTienLinh"), 0, 3);
    totals->addWidget(new QLabel(PayrollTexts::tongLinhBang()), 1, 0);
    totals->addWidget(words_, 1, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(100);
        buttons->addWidget(b);
        return b;
    };
    btThem_ = button(CommonTexts::themMoi(), "btThemmoi");
    btSua_ = button(CommonTexts::sua(), "btSua");
    btLuu_ = button(CommonTexts::luu(), "btLuu");
    btBoqua_ = button(CommonTexts::boQua(), "btBoqua");
    btXoa_ = button(PayrollTexts::xoaDong(), "btXoa");
    btIn_ = button(CommonTexts::in(), "btIn");
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel(PayrollTexts::huongDanBangLuong()));
    buttons->addStretch();

    model_ = new UiSqlModel(data_,
                            {{QStringLiteral("EmployeeName"), CommonTexts::hoVaTen()},
                             {QStringLiteral("EmpAddress"), CommonTexts::diaChi()},
                             {QStringLiteral("Bacluong"), PayrollTexts::bacHSo()},
                             {QStringLiteral("TongSo"), PayrollTexts::tongChuaKhau(), UiSqlModel::Show::Amount},
                             {QStringLiteral("TongTru"), PayrollTexts::tongKhauTru(), UiSqlModel::Show::Amount},
                             {QStringLiteral("SoTienLinh"), PayrollTexts::tongLinh(), UiSqlModel::Show::Amount},
                             {QStringLiteral("Thang"), CommonTexts::thang()},
                             {QStringLiteral("Nam"), CommonTexts::nam()}},
                            this);
    grid_ = makeGrid(model_);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(period);
    left->addLayout(who);
    top->addLayout(left, 1);
    top->addWidget(photo_);
    auto* v = new QVBoxLayout(this);
    v->setSpacing(4);
    v->addWidget(makeHeader(PayrollTexts::thanhToanTien()));
    v->addLayout(top);
    v->addLayout(pay);
    v->addWidget(deductions);
    v->addLayout(totals);
    v->addLayout(buttons);
    v->addWidget(grid_, 1);

    connect(btThem_, &QPushButton::clicked, this, &TfrmTienLuong::btThemmoiClick);
    connect(btSua_, &QPushButton::clicked, this, &TfrmTienLuong::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &TfrmTienLuong::btLuuClick);
    connect(btBoqua_, &QPushButton::clicked, this, &TfrmTienLuong::btBoquaClick);
    connect(btXoa_, &QPushButton::clicked, this, &TfrmTienLuong::btXoaClick);
    connect(btIn_, &QPushButton::clicked, this, &TfrmTienLuong::btInClick);
    connect(employee_, &QComboBox::activated, this, &TfrmTienLuong::employeeChosen);
    connect(cboThang_, &QComboBox::activated, this, &TfrmTienLuong::loadMonth);
    connect(eNam_, &QLineEdit::editingFinished, this, &TfrmTienLuong::loadMonth);
    // The inputs recompute when the user leaves them, so that a half-typed number is no error.
    for (const QString& c : inputsColumns)
        if (auto* e = qobject_cast<QLineEdit*>(fields_->editor(c)))
            connect(e, &QLineEdit::editingFinished, this, [this, c] { inputChanged(c); });
}

void TfrmTienLuong::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    computing_ = false;
    cboThang_->setCurrentIndex(QDate::currentDate().month() - 1);
    eNam_->setText(QString::number(QDate::currentDate().year()));
    setEditing(false);
    loadMonth();
}

void TfrmTienLuong::hideEvent(QHideEvent* e)
{
    // The frame asked about typing before; an entry still open had nothing typed, or the
    // program is going away.
    if (editing_)
        btBoquaClick();
    QWidget::hideEvent(e);
}

int TfrmTienLuong::month() const { return cboThang_->currentIndex() + 1; }

std::optional<int> TfrmTienLuong::year()
{
    const auto y = fmt::parseInt(eNam_->text());
    if (!y || *y < 1900 || *y > 9999) {
        prompt_.error(CommonTexts::namKhongHop().arg(eNam_->text().trimmed()));
        return std::nullopt;
    }
    return *y;
}

void TfrmTienLuong::fillEmployees(const QList<std::pair<int, QString>>& list)
{
    employee_->clear();
    employee_->addItem(QString(), QVariant());
    for (const auto& [id, name] : list)
        employee_->addItem(name, id);
}

void TfrmTienLuong::loadMonth()
{
    if (eNam_->text().trimmed().isEmpty() || editing_)
        return;
    const auto y = year();
    if (!y)
        return;
    attempt(prompt_, [&] {
        model_->load(Payroll::monthListSql(), {month(), *y});
        fitColumns(grid_, -1);
        connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmTienLuong::rowChanged,
                Qt::UniqueConnection);
        fillEmployees(payroll_.employees());
        if (model_->rowCount() > 0)
            grid_->selectRow(0);
        rowChanged();
    });
}

void TfrmTienLuong::rowChanged()
{
    if (editing_)
        return;
    const int row = grid_->currentIndex().row();
    const int id = row >= 0 && model_->rowCount() > 0 ? model_->value(row, QStringLiteral("TienLuongID")).toInt() : 0;
    attempt(prompt_, [&] {
        const QSqlRecord r = id ? payroll_.row(id) : QSqlRecord();
        fields_->load(r);
        employee_->setCurrentIndex(std::max(0, employee_->findData(r.value(QStringLiteral("EmployeeID")).toInt())));
        address_->setText(r.value(QStringLiteral("EmpAddress")).toString());
        grade_->setText(gradeText(r.value(QStringLiteral("Bacluong"))));
        words_->setText(r.value(QStringLiteral("TongLinhBangChu")).toString());
        const QSqlRecord e = id ? payroll_.employee(r.value(QStringLiteral("EmployeeID")).toInt()) : QSqlRecord();
        QPixmap p;
        if (p.loadFromData(e.value(QStringLiteral("AnhNV")).toByteArray()))
            photo_->setPixmap(p.scaled(photo_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            photo_->clear();
    });
}

void TfrmTienLuong::setEditing(bool editing)
{
    editing_ = editing;
    fields_->setEditable(editing);
    for (QPushButton* b : {btThem_, btSua_, btXoa_, btIn_})
        b->setEnabled(!editing);
    btLuu_->setEnabled(editing);
    btBoqua_->setEnabled(editing);
    employee_->setEnabled(editing && editingId_ == 0);
    cboThang_->setEnabled(!editing);
    eNam_->setEnabled(!editing);
    grid_->setEnabled(!editing);
}

void TfrmTienLuong::btThemmoiClick()
{
    computing_ = false;
    loadMonth();
    const auto y = year();
    if (!y)
        return;
    const auto free = payroll_.employeesWithoutRow(month(), *y);
    if (free.isEmpty()) {
        prompt_.info(Payroll::noneLeft());
        return;
    }
    editingId_ = 0;
    fields_->clear();
    address_->clear();
    grade_->clear();
    words_->clear();
    photo_->clear();
    fillEmployees(free);
    setEditing(true);
    PayInputs in;
    Payroll::FillRates(in, payroll_.rates());
    fields_->setValue(QStringLiteral("PtLuongNghiViet"), in.PtLuongNghiViet);
    fields_->setValue(QStringLiteral("ptBHXH"), in.ptBHXH);
    fields_->setValue(QStringLiteral("ptBHYT"), in.ptBHYT);
    fields_->setValue(QStringLiteral("ptBHTN"), in.ptBHTN);
    fields_->setValue(QStringLiteral("ptTNCN"), in.ptTNCN);
    employee_->setFocus();
    typedAtStart_ = typedValues(this);
    computing_ = true;
}

void TfrmTienLuong::employeeChosen()
{
    if (!editing_)
        return;
    const QSqlRecord e = payroll_.employee(employee_->currentData().toInt());
    address_->setText(e.value(QStringLiteral("EmpAddress")).toString());
    grade_->setText(gradeText(e.value(QStringLiteral("BacLuong"))));
    fields_->setValue(QStringLiteral("PhuCapQL"), e.value(QStringLiteral("PhuCapQuyLuong")));
    fields_->setValue(QStringLiteral("PhuCapKhac"), e.value(QStringLiteral("PhuCapKhac")));
    QPixmap p;
    if (p.loadFromData(e.value(QStringLiteral("AnhNV")).toByteArray()))
        photo_->setPixmap(p.scaled(photo_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        photo_->clear();
    inputChanged(QStringLiteral("PhuCapQL"));
}

std::optional<PayInputs> TfrmTienLuong::inputs()
{
    // A value that is not a number is said once; the row keeps its previous figures.
    const auto values = fields_->values(prompt_);
    if (!values)
        return std::nullopt;
    auto v = [&](const char* c) { return values->value(QLatin1String(c)).toDouble(); };
    PayInputs in;
    in.SoSP = v("SoSP");
    in.SoCong = v("SoCong");
    in.SoCongNV = v("SoCongNV");
    in.PtLuongNghiViet = v("PtLuongNghiViet");
    in.PhuCapQL = v("PhuCapQL");
    in.PhuCapKhac = v("PhuCapKhac");
    in.TienThuong = v("TienThuong");
    in.TruKhac = v("TruKhac");
    in.ptBHXH = v("ptBHXH");
    in.ptBHYT = v("ptBHYT");
    in.ptBHTN = v("ptBHTN");
    in.ptTNCN = v("ptTNCN");
    return in;
}

void TfrmTienLuong::showResult(const PayResult& r)
{
    const QList<std::pair<const char*, double>> out{
        {"SoTienCongNV", r.SoTienCongNV}, {"SoTienSP", r.SoTienSP}, {"SoTienCong", r.SoTienCong}, {"TongSo", r.TongSo},
        {"BHXH", r.BHXH}, {"BHYT", r.BHYT}, {"BHTN", r.BHTN}, {"ThueTNCN", r.ThueTNCN}, {"TongTru", r.TongTru},
        {"SoTienLinh", r.SoTienLinh}};
    for (const auto& [c, value] : out)
        fields_->setValue(QLatin1String(c), value);
    words_->setText(SoThanhChu(r.SoTienLinh));
}

void TfrmTienLuong::inputChanged(const QString& column)
{
    if (!computing_ || !editing_ || !isVisible())
        return;
    auto in = inputs();
    if (!in)
        return;
    const PayRates rates = payroll_.rates();
    if (column == QLatin1String("SoCongNV") || column == QLatin1String("PtLuongNghiViet")) {
        Payroll::FillRates(*in, rates);
        fields_->setValue(QStringLiteral("PtLuongNghiViet"), in->PtLuongNghiViet);
        fields_->setValue(QStringLiteral("ptBHXH"), in->ptBHXH);
        fields_->setValue(QStringLiteral("ptBHYT"), in->ptBHYT);
        fields_->setValue(QStringLiteral("ptBHTN"), in->ptBHTN);
        fields_->setValue(QStringLiteral("ptTNCN"), in->ptTNCN);
    }
    showResult(Payroll::Compute(*in, rates));
}

void TfrmTienLuong::btSuaClick()
{
    computing_ = false;
    const int row = grid_->currentIndex().row();
    if (model_->rowCount() == 0 || row < 0)
        return;
    if (model_->value(row, QStringLiteral("KHOA")).toInt() == 1) {
        prompt_.error(Payroll::lockedEdit());
        return;
    }
    editingId_ = model_->value(row, QStringLiteral("TienLuongID")).toInt();
    setEditing(true);
    if (QWidget* w = fields_->editor(QStringLiteral("SoSP")))
        w->setFocus();
    typedAtStart_ = typedValues(this);
    computing_ = true;
}

void TfrmTienLuong::btLuuClick()
{
    computing_ = false;
    if (!editing_)
        return;
    auto values = fields_->values(prompt_);
    const auto y = year();
    if (!values || !y) {
        computing_ = true;
        return;
    }
    (*values)[QStringLiteral("EmployeeID")] = employee_->currentData();
    (*values)[QStringLiteral("EmpAddress")] = address_->text();
    (*values)[QStringLiteral("Bacluong")] = grade_->text();
    try {
        payroll_.save(editingId_, month(), *y, *values);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        computing_ = true;
        return;
    }
    setEditing(false);
    loadMonth();
}

void TfrmTienLuong::btBoquaClick()
{
    computing_ = false;
    setEditing(false);
    editingId_ = 0;
    loadMonth();
}

void TfrmTienLuong::btXoaClick()
{
    const int row = grid_->currentIndex().row();
    if (model_->rowCount() == 0 || row < 0)
        return;
    if (model_->value(row, QStringLiteral("KHOA")).toInt() == 1) {
        prompt_.error(Payroll::lockedDelete());
        return;
    }
    if (!prompt_.confirm(PayrollTexts::banCoChac(), CommonTexts::xacNhan()))
        return;
    computing_ = false;
    attempt(prompt_, [&] {
        payroll_.remove(model_->value(row, QStringLiteral("TienLuongID")).toInt());
    });
    loadMonth();
}

void TfrmTienLuong::btInClick()
{
    const auto y = year();
    if (!y)
        return;
    attempt(prompt_, [&] {
        rpt::Report report;
        payroll_.fillSheet(report, month(), *y);
        TfrmPreview::preview(report, prompt_, this);
    });
}
