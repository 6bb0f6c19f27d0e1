#pragma once
// The window every opening balance shares: a quarter and a year to show, the rows of
// that quarter, an entry panel and "Thêm mới", "Sửa", "Lưu", "Xóa", "Bỏ qua", "Đóng".
// A row written by the closing (locked) makes the window read-only until shown again.
#include "Catalogue.h"
#include "CommonTexts.h"
#include "UiFields.h"
#include "UiSqlModel.h"
#include "UiUnsavedTyping.h"

#include <QDialog>

class Prompt;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableView;

struct OpeningWindowConfig {
    QString objectName, caption, help;
    QString periodLabel = CommonTexts::thang();
    QList<UiSqlModel::Column> grid;
    QString addCaption = CommonTexts::themMoi();
    QString deleteQuestion;
    // After "Lưu" the window shows the quarter of today again (debts, cash, bank).
    bool resetAfterSave = true;
    QString orderBy;
};

class UiOpeningWindow : public QDialog, public UnsavedTyping {
    Q_OBJECT
public:
    bool hasUnsavedTyping() override { return editing_ && typedValues(this) != typedAtStart_; }
    bool saveTyping() override;
    void dropTyping() override;
    UiOpeningWindow(Tdata& data, Prompt& prompt, Catalogue rows, OpeningWindowConfig config, QList<FieldDef> amounts,
                    QWidget* parent);

    QTableView* grid() const { return grid_; }
    UiSqlModel* model() const { return model_; }
    UiFieldSet* fields() const { return fields_; }
    QComboBox* cboQuy() const { return cboQuy_; }
    QLineEdit* eNam() const { return eNam_; }
    QPushButton* btThem() const { return btThem_; }
    QPushButton* btLuu() const { return btLuu_; }
    QPushButton* btXoa() const { return btXoa_; }
    QPushButton* btDong() const { return btDong_; }
    bool editing() const { return editing_; }
    bool locked() const { return locked_; }
    void selectRow(int row);

    void btThemClick();
    void btSuaClick();
    void btLuuClick();
    void btXoaClick();
    void btBoquaClick();
    void loadRows();
    void reset();

protected:
    // The entry panel's own look-ups, laid out above the amounts.
    virtual void addLookups(QGridLayout*, int&) {}
    virtual void loadLookups(const QSqlRecord&) {}
    virtual void clearLookups() {}
    virtual void prepareAdd() {}
    virtual void prepareEdit() {}
    virtual bool lookupValues(QVariantMap&) { return true; }
    virtual void setLookupsEnabled(bool) {}
    virtual QWidget* addFocus();
    // Extra filters and widgets above the grid (the warehouse of the stock window).
    virtual void addFilters(QHBoxLayout*) {}
    // The warehouse whose rows are shown, 0 for rows not kept by warehouse.
    virtual int warehouseOfRows() { return 0; }
    virtual void extraButtons(QHBoxLayout*) {}

    void showEvent(QShowEvent* e) override;
    void reject() override;
    void build(QList<FieldDef> amounts);
    int selectedQuarter() const;
    std::optional<int> shownYear();
    void setState();

    Tdata& data_;
    Prompt& prompt_;
    Catalogue rows_;
    OpeningWindowConfig config_;
    QList<QPushButton*> browseButtons_;

private:
    void rowChanged();

    UiSqlModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    UiFieldSet* fields_ = nullptr;
    QComboBox* cboQuy_ = nullptr;
    QLineEdit* eNam_ = nullptr;
    QPushButton *btThem_ = nullptr, *btSua_ = nullptr, *btLuu_ = nullptr, *btXoa_ = nullptr, *btBoqua_ = nullptr,
                *btDong_ = nullptr;
    bool editing_ = false;
    QStringList typedAtStart_;
    bool locked_ = false;
    bool shown_ = false;
    int editingId_ = 0;
};
