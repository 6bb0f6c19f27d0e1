#pragma once
// What a subsystem may ask of the program's frame without knowing it: the frame implements
// this, each subsystem's wiring registers its windows through it, and no subsystem includes
// the frame.
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// A window made the first time it is needed: the program starts without building every
// window before the login.
class LazyWindow {
public:
    explicit LazyWindow(std::function<QWidget*()> make) : make_(std::move(make)) {}
    QWidget* get()
    {
        if (!window_)
            window_ = make_();
        return window_;
    }
    // The window when it has been made, else nullptr.
    QWidget* built() const { return window_; }

private:
    std::function<QWidget*()> make_;
    QWidget* window_ = nullptr;
};
using Lazy = std::shared_ptr<LazyWindow>;

// The toolbar's buttons.
enum class ToolButton {
    btTongQuan, btBaogia, btPurchase, btInvoice, btThuChi, btTienluong, btReport,
    btKhoaSo, btList, btSetting, btBackup, btHelp, btExit
};

class Workbench {
public:
    virtual ~Workbench() = default;

    // A window made when first needed (see LazyWindow); the frame can make them all at once.
    virtual Lazy lazy(std::function<QWidget*()> make) = 0;
    // A work window shown in the work area by a toolbar button.
    virtual void setWorkWindow(ToolButton b, Lazy window) = 0;
    // A work window opened otherwise (from the hub of catalogues and opening balances).
    virtual void addWorkWindow(QWidget* window) = 0;
    virtual void showWorkWindow(QWidget* window) = 0;
    // The customer and supplier lists, which other windows open too.
    virtual void setCustomerWindow(Lazy window) = 0;
    virtual void setSupplierWindow(Lazy window) = 0;
    virtual void showCustomers() = 0;
    virtual void showSuppliers() = 0;
    // A button of the hub ("Danh mục - Số dư ban đầu"), by its name, and what it opens.
    virtual void setHubOpener(const QString& button, std::function<void()> open) = 0;
    // While a document is being typed the toolbar is locked, and unlocked when it is saved.
    virtual void lockToolbar(bool lock) = 0;
    // Runs before the closing dialog opens (the payroll turns its computation off).
    virtual void addBeforeClosing(std::function<void()> f) = 0;
    // The parent of the dialogs a subsystem opens.
    virtual QWidget* dialogParent() = 0;
    // A toolbar button that opens a dialog.
    virtual void setToolAction(ToolButton b, std::function<void()> open) = 0;
    // The closing dialog: the frame first leaves the work windows (asking for what was typed)
    // and runs the steps before closing, and shows the open quarter again afterwards.
    virtual void setClosingWindow(std::function<void()> open) = 0;
    // The user logged in now, 0 before a login.
    virtual int loggedInUser() = 0;
};
