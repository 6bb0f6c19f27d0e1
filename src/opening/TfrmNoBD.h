#pragma once
// Opening debts: what each customer owes ("Nợ phải thu của khách hàng đầu kỳ") and what
// the business owes each supplier ("Nợ phải trả nhà cung cấp đầu kỳ"). One window, two sides.
#include "UiOpeningWindow.h"

class QComboBox;
class QLineEdit;

class UiDebtWindow : public UiOpeningWindow {
    Q_OBJECT
public:
    UiDebtWindow(Tdata& data, Prompt& prompt, bool customers, QWidget* parent = nullptr);
    QComboBox* dblkHoten() const { return party_; }
    QLineEdit* dbeDiachi() const { return address_; }
    void partyChosen();

protected:
    void addLookups(QGridLayout* grid, int& row) override;
    void loadLookups(const QSqlRecord& r) override;
    void clearLookups() override;
    void prepareAdd() override;
    void prepareEdit() override;
    bool lookupValues(QVariantMap& v) override;
    void setLookupsEnabled(bool on) override;
    QWidget* addFocus() override;

private:
    void fillParties(const QList<std::pair<int, QString>>& parties);
    bool customers_;
    QString idColumn_;
    QComboBox* party_ = nullptr;
    QLineEdit* address_ = nullptr;
};

// The two windows of the initial-data hub.
UiDebtWindow* makeFrmNOKHBD(Tdata& data, Prompt& prompt, QWidget* parent);
UiDebtWindow* makeFrmNONCCBD(Tdata& data, Prompt& prompt, QWidget* parent);
