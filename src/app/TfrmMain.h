#pragma once
// The frame of the program: a toolbar of large buttons and a work area in which one
// work window at a time is shown. The toolbar is locked until a login and then
// follows the user's right; a button whose window is not there stays disabled.
#include "Login.h"
#include "Rights.h"
#include "Workbench.h"

#include <QMainWindow>
#include <QSet>
#include <functional>
#include <map>

class Prompt;
class QToolButton;
class Tdata;
class TfrmDanhmuc;
class TfrmLogin;

class TfrmMain : public QMainWindow, public Workbench {
    Q_OBJECT
public:
    TfrmMain(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    ~TfrmMain() override;

    QToolButton* button(ToolButton b) const { return buttons_.at(b); }
    TfrmLogin* frmLogin() const { return frmLogin_; }
    TfrmDanhmuc* frmDanhmuc() const { return frmDanhmuc_; }
    QWidget* workArea() const { return workArea_; }

    // The subsystems' windows come through the Workbench the frame is.
    Lazy lazy(std::function<QWidget*()> make) override;
    void setWorkWindow(ToolButton b, Lazy window) override;
    void addWorkWindow(QWidget* window) override;
    void showWorkWindow(QWidget* window) override;
    void setCustomerWindow(Lazy window) override;
    void setSupplierWindow(Lazy window) override;
    // Makes every window not made yet (tools and tests that look for them).
    void buildWorkWindows();
    void showCustomers() override { btCustomerClick(); }
    void showSuppliers() override { btSupplierClick(); }
    void setHubOpener(const QString& button, std::function<void()> open) override;
    void lockToolbar(bool lock) override { lock ? ThemMoi() : daluu_forAdmin(); }
    void addBeforeClosing(std::function<void()> f) override { beforeKhoaSo_ << std::move(f); }
    QWidget* dialogParent() override { return this; }
    void setToolAction(ToolButton b, std::function<void()> open) override { setAction(b, std::move(open)); }
    void setClosingWindow(std::function<void()> open) override;
    int loggedInUser() override { return loginState_.CurrentUserID; }
    void setAction(ToolButton b, std::function<void()> action);

    void formhide();
    // Asks "Lưu thay đổi?" for typing in the shown work window; false when the user stays.
    bool mayLeaveWorkWindows();
    void Disable_button();
    void forAdmin();
    void forUser();
    void ThemMoi();
    void daluu_forAdmin();
    void btCustomerClick();
    // The status bar: who is logged in, the business, the open quarter, the data file.
    void showStatus(const LoginState& state);
    void btSupplierClick();

signals:
    void loggedIn(const LoginState& state);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setAllowed(const QList<ToolButton>& buttons, bool allowed);
    void markWorkWindow(const Lazy& window);
    void applyEnabled();
    void onLoggedIn(const LoginState& state);
    void openHelp();

    Tdata& data_;
    Prompt& prompt_;
    std::map<ToolButton, QToolButton*> buttons_;
    std::map<ToolButton, std::function<void()>> actions_;
    QSet<ToolButton> allowed_;
    QSet<ToolButton> lockedByEntry_;
    QList<QWidget*> workWindows_;
    struct Made {
        Lazy window;
        bool work;  // shown in the work area
    };
    QList<Made> lazies_;
    Lazy customerWindow_, supplierWindow_;
    QList<std::function<void()>> beforeKhoaSo_;
    QWidget* workArea_ = nullptr;
    TfrmLogin* frmLogin_ = nullptr;
    TfrmDanhmuc* frmDanhmuc_ = nullptr;
    bool shownOnce_ = false;
    class QLabel* statusLabel_ = nullptr;
    LoginState loginState_;
};
