#include "UiOpeningWindow.h"
#include "UiAttempt.h"
#include "UiEnterKey.h"
#include "UiShortcuts.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "OpeningBalances.h"
#include "OpeningTexts.h"
#include "Prompt.h"
#include "Period.h"
#include "Tdata.h"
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

UiOpeningWindow::UiOpeningWindow(Tdata& data, Prompt& prompt, Catalogue rows, OpeningWindowConfig config,
                                 QList<FieldDef> amounts, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), rows_(std::move(rows)), config_(std::move(config))
{
    setObjectName(config_.objectName);
    setWindowTitle(config_.caption);
    // Subclasses add their look-ups in build(), called by their constructors.
    amounts << FieldDef{QStringLiteral("Nam"), OpeningTexts::namDauKy()}
            << FieldDef{QStringLiteral("Thang"), OpeningTexts::thangDauKy()};
    fields_ = new UiFieldSet(data_, amounts, this);
    addButtonShortcuts(this);
    enterMovesOn(this);
}

void UiOpeningWindow::build(QList<FieldDef>)
{
    auto* v = new QVBoxLayout(this);
    if (!config_.help.isEmpty()) {
        auto* help = new QLabel(config_.help);
        help->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
        v->addWidget(help);
    }
    auto* top = new QHBoxLayout;
    addFilters(top);
    auto* period = new QGroupBox(OpeningTexts::chonThoiGian());
    auto* ph = new QHBoxLayout(period);
    cboQuy_ = new QComboBox;
    cboQuy_->setObjectName(QStringLiteral("cboQuy"));
    cboQuy_->addItems({CommonTexts::quy1(), CommonTexts::quy2(), CommonTexts::quy3(), CommonTexts::quy4()});
    eNam_ = new QLineEdit;
    eNam_->setObjectName(QStringLiteral("eNam"));
    eNam_->setMaximumWidth(80);
    ph->addWidget(new QLabel(config_.periodLabel));
    ph->addWidget(cboQuy_);
    ph->addWidget(new QLabel(CommonTexts::nam()));
    ph->addWidget(eNam_);
    top->addWidget(period);
    top->addStretch();
    v->addLayout(top);

    model_ = new UiSqlModel(data_, config_.grid, this);
    grid_ = makeGrid(model_);
    v->addWidget(grid_, 1);

    auto* entry = new QGridLayout;
    int row = 0;
    addLookups(entry, row);
    for (const FieldDef& f : fields_->fields()) {
        auto* l = new QLabel(f.label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        entry->addWidget(l, row, 0);
        entry->addWidget(fields_->editor(f.column), row++, 1);
    }
    entry->setColumnStretch(1, 1);
    v->addLayout(entry);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btThem_ = button(config_.addCaption, "btThemHD");
    btSua_ = button(CommonTexts::sua(), "btSua");
    btLuu_ = button(CommonTexts::luu(), "btLuu");
    btXoa_ = button(CommonTexts::xoa(), "btXoa");
    btBoqua_ = button(CommonTexts::boQua(), "btBoqua");
    btDong_ = button(CommonTexts::dong(), "btDong");
    browseButtons_ << btThem_ << btSua_ << btXoa_;
    extraButtons(buttons);
    v->addLayout(buttons);

    connect(btThem_, &QPushButton::clicked, this, &UiOpeningWindow::btThemClick);
    connect(btSua_, &QPushButton::clicked, this, &UiOpeningWindow::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &UiOpeningWindow::btLuuClick);
    connect(btXoa_, &QPushButton::clicked, this, &UiOpeningWindow::btXoaClick);
    connect(btBoqua_, &QPushButton::clicked, this, &UiOpeningWindow::btBoquaClick);
    connect(btDong_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cboQuy_, &QComboBox::activated, this, &UiOpeningWindow::loadRows);
    connect(eNam_, &QLineEdit::editingFinished, this, &UiOpeningWindow::loadRows);
    resize(900, 640);
}

void UiOpeningWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    shown_ = true;
    locked_ = false;  // the lock lasts until the window is shown again
    editing_ = false;
    reset();
}

void UiOpeningWindow::reject()
{
    // Esc or the close box: typing is asked about, an untouched entry ends like "Bỏ qua".
    if (!settleTyping(*this, prompt_))
        return;
    btBoquaClick();
    QDialog::reject();
}

bool UiOpeningWindow::saveTyping()
{
    btLuuClick();
    return !editing_;
}

void UiOpeningWindow::dropTyping() { btBoquaClick(); }

void UiOpeningWindow::reset()
{
    cboQuy_->setCurrentIndex(Period::quarterOfMonth(QDate::currentDate().month()) - 1);
    eNam_->setText(QString::number(QDate::currentDate().year()));
    clearLookups();
    loadRows();
}

int UiOpeningWindow::selectedQuarter() const { return cboQuy_->currentIndex() + 1; }

std::optional<int> UiOpeningWindow::shownYear()
{
    try {
        return opening::parseYear(eNam_->text());
    } catch (const Refusal& r) {
        prompt_.error(r.text());
        return std::nullopt;
    }
}


void UiOpeningWindow::loadRows()
{
    if (!shown_ || eNam_->text().trimmed().isEmpty())
        return;
    const auto year = shownYear();
    if (!year)
        return;
    const int kho = warehouseOfRows();
    QVariantList params;
    if (kho != 0)
        params << kho;
    params << *year << selectedQuarter();
    attempt(prompt_, [&] {
        model_->load(opening::rowsSql(rows_, kho != 0, config_.orderBy), params);
        fitColumns(grid_, -1);
        connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &UiOpeningWindow::rowChanged,
                Qt::UniqueConnection);
        selectRow(0);
    });
}

void UiOpeningWindow::selectRow(int row)
{
    if (model_->rowCount() > 0) {
        grid_->setCurrentIndex(model_->index(row, 0));
        grid_->selectRow(row);
    }
    rowChanged();
}

void UiOpeningWindow::rowChanged()
{
    if (editing_)
        return;
    const int row = grid_->currentIndex().row();
    const int id = row >= 0 && model_->rowCount() > 0 ? model_->value(row, rows_.table().key).toInt() : 0;
    attempt(prompt_, [&] {
        const QSqlRecord r = id ? rows_.record(id) : QSqlRecord();
        fields_->load(r);
        loadLookups(r);
        if (id && opening::locked(r))
            locked_ = true;
    });
    setState();
}

void UiOpeningWindow::setState()
{
    fields_->setEditable(editing_ && !locked_);
    setLookupsEnabled(editing_ && !locked_);
    for (QPushButton* b : browseButtons_)
        b->setEnabled(!editing_ && !locked_);
    btLuu_->setEnabled(editing_ && !locked_);
    btBoqua_->setEnabled(editing_ && !locked_);
    btDong_->setEnabled(!editing_ || locked_);
    cboQuy_->setEnabled(!editing_);
    eNam_->setEnabled(!editing_);
    grid_->setEnabled(!editing_);
}

QWidget* UiOpeningWindow::addFocus() { return fields_->editor(fields_->fields().value(0).column); }

void UiOpeningWindow::btThemClick()
{
    if (editing_ || locked_)
        return;
    editingId_ = 0;
    fields_->clear();
    clearLookups();
    prepareAdd();
    // A new row goes into the quarter and year the window shows.
    const auto year = shownYear();
    if (!year)
        return;
    fields_->setValue(QStringLiteral("Nam"), QString::number(*year));
    fields_->setValue(QStringLiteral("Thang"), QString::number(opening::monthInQuarter(selectedQuarter())));
    editing_ = true;
    setState();
    typedAtStart_ = typedValues(this);
    if (QWidget* w = addFocus())
        w->setFocus();
}

void UiOpeningWindow::btSuaClick()
{
    if (editing_ || locked_ || model_->rowCount() == 0)
        return;
    editingId_ = model_->value(grid_->currentIndex().row(), rows_.table().key).toInt();
    if (!editingId_)
        return;
    prepareEdit();
    editing_ = true;
    setState();
    typedAtStart_ = typedValues(this);
    if (QWidget* w = addFocus())
        w->setFocus();
}

void UiOpeningWindow::btLuuClick()
{
    if (!editing_)
        return;
    auto values = fields_->values(prompt_);
    if (!values || !lookupValues(*values))
        return;
    try {
        rows_.save(editingId_, *values);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    editing_ = false;
    if (config_.resetAfterSave)
        reset();
    else
        loadRows();
    prompt_.info(OpeningTexts::daLuu());
}

void UiOpeningWindow::btXoaClick()
{
    if (editing_ || locked_ || model_->rowCount() == 0)
        return;
    const int id = model_->value(grid_->currentIndex().row(), rows_.table().key).toInt();
    if (!prompt_.confirm(config_.deleteQuestion, CommonTexts::xacNhan()))
        return;
    attempt(prompt_, [&] {
        rows_.remove(id);
    });
    loadRows();
}

void UiOpeningWindow::btBoquaClick()
{
    if (!editing_)
        return;
    editing_ = false;
    clearLookups();
    rowChanged();
}
