#pragma once
// "Nhập số tồn hàng hóa": the stock each warehouse holds when the books start.
#include "Choices.h"
#include "UiOpeningWindow.h"

class QComboBox;

class TfrmTonHangBD : public UiOpeningWindow {
    Q_OBJECT
public:
    TfrmTonHangBD(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    QComboBox* cboKho() const { return cboKho_; }
    QComboBox* dblkNhomC1() const { return nhomC1_; }
    QComboBox* dblkNhomC2() const { return nhomC2_; }
    QComboBox* dblkTenhang() const { return tenHang_; }
    QPushButton* btCapNhatDMSP() const { return fill_; }
    void btCapNhatDMSPClick();
    void nhomC1Chosen();
    void nhomC2Chosen();

protected:
    void addFilters(QHBoxLayout* row) override;
    void addLookups(QGridLayout* grid, int& row) override;
    void loadLookups(const QSqlRecord& r) override;
    void clearLookups() override;
    bool lookupValues(QVariantMap& v) override;
    void setLookupsEnabled(bool on) override;
    QWidget* addFocus() override;
    int warehouseOfRows() override { return khoId(); }
    void extraButtons(QHBoxLayout* row) override;
    void showEvent(QShowEvent* e) override;

private:
    int khoId();
    void fill(QComboBox* box, const QList<choices::Choice>& items);
    QComboBox *cboKho_ = nullptr, *nhomC1_ = nullptr, *nhomC2_ = nullptr, *tenHang_ = nullptr;
    QPushButton* fill_ = nullptr;
};
