#pragma once
// The document lists: documents of a date range (by default the last 90 days), all or
// one party's; the chosen one is loaded into its window.
#include "DocumentLists.h"
#include "UiSqlModel.h"

#include <QDialog>
#include <functional>

class Prompt;
class QDateEdit;
class QPushButton;
class QTableView;
class Tdata;

class UiDocumentList : public QDialog {
    Q_OBJECT
public:
    using Statement = std::function<ListQuery(const QDate& from, const QDate& to)>;
    struct Kind {
        const char* objectName;
        QString caption;
        QList<UiSqlModel::Column> columns;
        QString numberField, keyField;
        bool dated = true;  // with the "Từ"/"Đến" range
    };

    // `load` shows the document with that key in its window.
    UiDocumentList(Tdata& data, Prompt& prompt, Kind kind, std::function<void(int)> load, QWidget* parent = nullptr);

    QDateEdit* d1() const { return d1_; }
    QDateEdit* d2() const { return d2_; }
    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    QPushButton* btSelect() const { return btSelect_; }

    void run();
    void btSelectClick();

protected:
    // The statement of the scope the opener chose; cleared when the list closes.
    void setStatement(Statement s) { statement_ = std::move(s); }
    Tdata& data_;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void enableSelect();
    QString number(int row) const;

    Prompt& prompt_;
    Kind kind_;
    std::function<void(int)> load_;
    Statement statement_;
    UiSqlModel* model_;
    QTableView* grid_;
    QDateEdit *d1_, *d2_;
    QPushButton *btSelect_, *btClose_;
};

// "Danh sách phiếu nhập kho".
class TfrmPurchaseList : public UiDocumentList {
public:
    TfrmPurchaseList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent = nullptr);
    // "TC" for all receipts, anything else for those of `supplier`.
    void setScope(const QString& scope, const QString& supplier);
};

// "Danh mục phiếu Xuất kho/Bán hàng".
class TfrmInvoiceList : public UiDocumentList {
public:
    TfrmInvoiceList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent = nullptr);
    // "TC" for all issues, "KH" for those of the customer with this id.
    void setScope(const QString& scope, int customerId);
};

// "Danh sách báo giá": the quotations of one customer, undated.
class TfrmQuoteList : public UiDocumentList {
public:
    TfrmQuoteList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent = nullptr);
    void setCustomer(const QString& customer);
};
