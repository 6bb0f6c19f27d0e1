/*
 * Builds the program's main frame: a toolbar made from a fixed table, and a work area in which the
 * subsystems' work windows are stacked and shown one at a time. Each button runs the action stored
 * under its id in actions_. A button is enabled only while allowed_ holds its id and a non-empty
 * action is set, which applyEnabled re-checks after every change. The wire functions register
 * windows and actions through the Workbench methods, and lazy windows are made on first use.
 * showEvent locks the toolbar and shows the login, and onLoggedIn opens the buttons of the user's
 * right.
 */
#include "TfrmMain.h"

#include "AppPaths.h"
#include "Errors.h"

#include "Prompt.h"
#include "ClosedPeriods.h"
#include "Tdata.h"
#include "TfrmDanhmuc.h"
#include "TfrmLogin.h"
#include "UiBooksWiring.h"
#include "UiCashWiring.h"
#include "UiCatalogueWiring.h"
#include "UiClosingWiring.h"
#include "UiDocumentsWiring.h"
#include "UiOpeningWiring.h"
#include "UiSheetsWiring.h"
#include "UiPayrollWiring.h"
#include "UiSettingsWiring.h"
#include "UiEnterKey.h"
#include "UiShortcuts.h"
#include "UiUnsavedTyping.h"
#include "UiWorkArea.h"
#include "AppTexts.h"
#include "CommonTexts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
// id keys both buttons_ and actions_; name becomes the button's objectName, and icon is the base
// name of an SVG under :/icons/.
struct ButtonDef {
    ToolButton id;
    const char* name;
    QString caption;
    const char* icon;
};

const QList<ButtonDef>& toolbarButtons()
{
    using enum ToolButton;
    // Built once on the first call; the order of the entries is the toolbar's order from left to
    // right.
    static const QList<ButtonDef> defs{
        {btTongQuan, "btTongQuan", AppTexts::tongQuan(), "tongquan"},
        {btBaogia, "btBaogia", CommonTexts::baoGia(), "baogia"},
        {btPurchase, "btPurchase", CommonTexts::nhapKho(), "nhapkho"},
        {btInvoice, "btInvoice", CommonTexts::xuatKho(), "xuatkho"},
        {btThuChi, "btThuChi", CommonTexts::thuChi(), "thuchi"},
        {btTienluong, "btTienluong", AppTexts::bangLuong(), "luong"},
        {btReport, "btReport", AppTexts::soSachBao(), "baocao"},
        {btKhoaSo, "btKhoaSo", CommonTexts::khoaSo(), "khoaso"},
        {btList, "btList", AppTexts::nhapBanDau(), "bandau"},
        {btSetting, "btSetting", AppTexts::thongTinChung(), "thongtin"},
        {btBackup, "btBackup", AppTexts::saoLuuPhuc(), "saoluu"},
        {btHelp, "btHelp", AppTexts::huongDan(), "huongdan"},
        {btExit, "btExit", CommonTexts::dong(), "dong"},
    };
    return defs;
}
}  // namespace

TfrmMain::TfrmMain(Tdata& data, Prompt& prompt, QWidget* parent)
    : QMainWindow(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTexts::phanMemKe().arg(QStringLiteral(KAVORA_VERSION)));
    setWindowIcon(QIcon(QStringLiteral(":/kavora-hkd.svg")));  // the program's own, as in the menu

    auto* bar = new QToolBar(AppTexts::thanhCongCu());
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(40, 40));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, bar);
    for (const ButtonDef& d : toolbarButtons()) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(d.name));
        b->setText(d.caption);
        b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(d.icon))));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setMinimumWidth(96);
        bar->addWidget(b);
        buttons_[d.id] = b;
        const ToolButton id = d.id;
        // The action is looked up at click time, so an action set later by a wire function works
        // without reconnecting; with a missing or empty action a click does nothing.
        connect(b, &QToolButton::clicked, this, [this, id] {
            if (const auto it = actions_.find(id); it != actions_.end() && it->second)
                it->second();
        });
    }
    setContextMenuPolicy(Qt::NoContextMenu);

    workArea_ = new UiWorkArea(QStringLiteral(":/background.svg"));
    workArea_->setObjectName(QStringLiteral("WorkArea"));
    // Every work window goes into cell (0,0) of this grid, so they lie over each other at full
    // size and only the one shown is seen.
    auto* grid = new QGridLayout(workArea_);
    grid->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(workArea_);

    // Until a login only help and exit may be enabled; the other buttons also need an action,
    // which the wire calls below supply.
    allowed_ = {ToolButton::btHelp, ToolButton::btExit};
    setAction(ToolButton::btHelp, [this] { openHelp(); });
    setAction(ToolButton::btExit, [this] { close(); });

    // Made before the wire calls, since setHubOpener passes straight to frmDanhmuc_ and would
    // dereference null otherwise.
    frmDanhmuc_ = new TfrmDanhmuc;
    setWorkWindow(ToolButton::btList, lazy([this] { return frmDanhmuc_; }));
    wireSettings(*this, data_, prompt_);
    wireClosing(*this, data_, prompt_);
    wireCatalogues(*this, data_, prompt_);
    wireOpening(*this, data_, prompt_);
    wireSheets(*this, data_, prompt_);
    wireCash(*this, data_, prompt_);
    wirePayroll(*this, data_, prompt_);
    wireDocuments(*this, data_, prompt_);
    wireBooks(*this, data_, prompt_);

    frmLogin_ = new TfrmLogin(data_, prompt_, this);
    statusLabel_ = new QLabel;
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    statusBar()->addWidget(statusLabel_, 1);
    connect(frmLogin_, &TfrmLogin::loggedIn, this, &TfrmMain::onLoggedIn);
    connect(frmLogin_, &TfrmLogin::cancelled, this, &QWidget::close);
    // Here only help and exit can be enabled; showEvent locks the right-controlled buttons again
    // before the login shows.
    applyEnabled();
}

TfrmMain::~TfrmMain() = default;

Lazy TfrmMain::lazy(std::function<QWidget*()> make)
{
    // The entry starts with work false; setWorkWindow and the customer or supplier setters mark
    // it, and buildWorkWindows later walks lazies_.
    auto window = std::make_shared<LazyWindow>(std::move(make));
    lazies_.append({window, false});
    return window;
}

void TfrmMain::markWorkWindow(const Lazy& window)
{
    // Compares shared pointers by identity, so only entries holding this very window are marked.
    for (Made& m : lazies_)
        if (m.window == window)
            m.work = true;
}

void TfrmMain::setWorkWindow(ToolButton b, Lazy window)
{
    markWorkWindow(window);
    // get() runs at click time, so the window is made on the first click of its button.
    setAction(b, [this, window] { showWorkWindow(window->get()); });
}

void TfrmMain::buildWorkWindows()
{
    for (const Made& m : lazies_) {
        // Every lazy window is made here, including those that are not work windows; only the
        // marked ones are added to the work area.
        QWidget* w = m.window->get();
        if (m.work)
            addWorkWindow(w);
    }
}

void TfrmMain::setAction(ToolButton b, std::function<void()> action)
{
    // Replaces any earlier action for the button; applyEnabled then makes its enabled state
    // follow.
    actions_[b] = std::move(action);
    applyEnabled();
}

void TfrmMain::addWorkWindow(QWidget* window)
{
    // Repeated calls are harmless: showWorkWindow calls this each time a window is shown.
    if (workWindows_.contains(window))
        return;
    workWindows_ << window;
    // A borderless child filling the work area: it moves and minimises with the frame.
    window->setParent(workArea_);
    window->setWindowFlags(Qt::Widget);
    // A work window covers the frame's picture: no line of it shows through a form.
    window->setAutoFillBackground(true);
    addButtonShortcuts(window, &prompt_);
    enterMovesOn(window);
    window->hide();
    // The cast holds because the constructor gave workArea_ a QGridLayout.
    static_cast<QGridLayout*>(workArea_->layout())->addWidget(window, 0, 0);
}

void TfrmMain::setHubOpener(const QString& button, std::function<void()> open)
{
    frmDanhmuc_->setOpener(button, std::move(open));
}

void TfrmMain::setCustomerWindow(Lazy window)
{
    markWorkWindow(window);
    customerWindow_ = std::move(window);
}

void TfrmMain::setSupplierWindow(Lazy window)
{
    markWorkWindow(window);
    supplierWindow_ = std::move(window);
}

void TfrmMain::setClosingWindow(std::function<void()> open)
{
    // The order matters: check unsaved typing, hide the work windows, run each beforeKhoaSo_
    // callback in the order added, then open the closing.
    setAction(ToolButton::btKhoaSo, [this, open = std::move(open)] {
        if (!mayLeaveWorkWindows())
            return;
        formhide();
        for (const auto& f : beforeKhoaSo_)
            f();
        open();
        showStatus(loginState_);  // the open quarter may have moved
    });
}

void TfrmMain::formhide()
{
    for (QWidget* w : workWindows_)
        w->hide();
}

bool TfrmMain::mayLeaveWorkWindows()
{
    for (QWidget* w : workWindows_)
        if (auto* typing = dynamic_cast<UnsavedTyping*>(w); typing && w->isVisible() && !settleTyping(*typing, prompt_))
            return false;
    return true;
}

void TfrmMain::showWorkWindow(QWidget* window)
{
    if (!window || !mayLeaveWorkWindows())
        return;
    formhide();
    addWorkWindow(window);
    window->show();
    window->raise();
    // The window takes the focus from the toolbar button, so that its keys (F2, Ctrl+N…) work at once.
    QWidget* inside = window->focusWidget();
    // Only when the window has no focus widget yet: the focus chain is followed until it comes
    // back to the window, taking the first enabled, visible descendant that accepts Tab focus.
    for (QWidget* w = window->nextInFocusChain(); !inside && w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus))
            inside = w;
    (inside ? inside : window)->setFocus(Qt::OtherFocusReason);
    // Skipped while CurrentUserID is 0, as it is before a login, so the status bar stays empty
    // until then.
    if (loginState_.CurrentUserID != 0)
        showStatus(loginState_);  // the business's name may have changed in the settings
}

void TfrmMain::btCustomerClick()
{
    // Does nothing until setCustomerWindow has given a window.
    if (customerWindow_)
        showWorkWindow(customerWindow_->get());
}

void TfrmMain::btSupplierClick()
{
    if (supplierWindow_)
        showWorkWindow(supplierWindow_->get());
}

void TfrmMain::setAllowed(const QList<ToolButton>& buttons, bool allowed)
{
    // allowed_ is a set, so adding a present id or removing an absent one changes nothing.
    for (ToolButton b : buttons) {
        if (allowed)
            allowed_.insert(b);
        else
            allowed_.remove(b);
    }
    applyEnabled();
}

void TfrmMain::applyEnabled()
{
    for (const auto& [id, b] : buttons_) {
        const auto it = actions_.find(id);
        // For example, a button that is allowed but has no action yet stays disabled.
        b->setEnabled(allowed_.contains(id) && it != actions_.end() && it->second);
    }
}

void TfrmMain::Disable_button() { setAllowed(Rights::rightControlled(), false); }

void TfrmMain::forAdmin() { setAllowed(Rights::rightControlled(), true); }

void TfrmMain::forUser() { setAllowed(Rights::forUser(), true); }

void TfrmMain::ThemMoi()
{
    // Remember what the user's right had open, so that the end of the entry gives back
    // exactly that and no more.
    for (ToolButton b : Rights::lockedWhileEditing())
        if (allowed_.contains(b))
            lockedByEntry_.insert(b);
    setAllowed(Rights::lockedWhileEditing(), false);
}

void TfrmMain::daluu_forAdmin()
{
    setAllowed(QList<ToolButton>(lockedByEntry_.begin(), lockedByEntry_.end()), true);
    // Cleared so that a second call gives nothing back.
    lockedByEntry_.clear();
}

void TfrmMain::onLoggedIn(const LoginState& state)
{
    // Clears the right-controlled buttons first so that a previous login's right leaves nothing
    // open, then opens the new right's buttons.
    Disable_button();
    setAllowed(Rights::enabledFor(state.CurrentRight), true);
    loginState_ = state;
    showStatus(state);
    // The owner sees the business at a glance first; a plain user the picture, as before.
    if (QToolButton* overview = buttons_.at(ToolButton::btTongQuan); overview->isEnabled())
        overview->click();
    emit loggedIn(state);
}

void TfrmMain::showStatus(const LoginState& state)
{
    // Who works on which business, in which quarter, on which file: always in view.
    QString business, quarter;
    // An HkdError leaves business or quarter empty, and an empty part is left out of the status; a
    // name read before nextOpenQuarter throws is still shown.
    try {
        business = data_.settings().value(QStringLiteral("CompanyName")).toString();
        const Period open = ClosedPeriods(data_).nextOpenQuarter();
        quarter = AppTexts::quyDangMo().arg(open.quarterNumber()).arg(open.yearNumber());
    } catch (const HkdError&) {
    }
    QStringList parts{AppTexts::nguoiDung().arg(state.CurrentFullName)};
    if (!business.trimmed().isEmpty())
        parts << business.trimmed();
    if (!quarter.isEmpty())
        parts << quarter;
    parts << AppTexts::duLieu().arg(QDir::toNativeSeparators(data_.path()));
    // For example: the user part, the business, the open quarter and the data part, joined by "
    // |   ".
    statusLabel_->setText(parts.join(QStringLiteral("   |   ")));
}

void TfrmMain::openHelp()
{
    const QString file = QDir(paths::resourceDir()).filePath(QStringLiteral("Help/index.htm"));
    if (!QFileInfo::exists(file)) {
        prompt_.error(AppTexts::khongTimThay().arg(QDir::toNativeSeparators(file)));
        return;
    }
    // When the file exists but cannot be opened, a Linux system with no xdg-open on the PATH gets
    // its own message; every other failure gets the general one.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        // On Linux the help opens through xdg-open, which the package only recommends.
        prompt_.error((QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() && QSysInfo::kernelType() == QLatin1String("linux")
                           ? AppTexts::thieuXdgOpen()
                           : AppTexts::khongMoDuocTapTinHuong())
                          .arg(QDir::toNativeSeparators(file)));
}

void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The login opens only on the first show; later shows of the frame leave it alone.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    Disable_button();
    frmLogin_->show();
    frmLogin_->raise();
    frmLogin_->activateWindow();
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    // An ignored close event keeps the frame open with the user's typing in place.
    if (!mayLeaveWorkWindows()) {
        e->ignore();
        return;
    }
    // Each work window's own hide handler runs before the program ends.
    formhide();
    frmLogin_->hide();
    e->accept();
}
