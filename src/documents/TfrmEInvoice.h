#pragma once
// "Nhập hóa đơn điện tử": one supplier's e-invoice shown before it becomes a receipt — the
// invoice, the seller (new or known), whether it carries a signature, each line with the
// product it matched and how; the user picks another product or a new one (with its group and
// sale price), the warehouse, and whether services become a payment voucher. An adjusting
// invoice shows the difference it makes to the receipt of the invoice it adjusts.
#include "Choices.h"
#include "EInvoiceImport.h"

#include <QDialog>

class Prompt;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QPushButton;
class QTableWidget;
class Tdata;

class TfrmEInvoice : public QDialog {
    Q_OBJECT
public:
    TfrmEInvoice(Tdata& data, Prompt& prompt, einvoice::Invoice invoice, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QComboBox* warehouse() const { return warehouse_; }
    // The product box of a receipt line: "<< Tạo sản phẩm mới >>" (0) or a product's id.
    QComboBox* productBox(int line) const;
    // A new product's group and sale price on a line.
    QComboBox* groupBox(int line) const;
    QLineEdit* priceBox(int line) const;
    // The services as a payment voucher: ticked, with the cost reason chosen; null without services.
    QCheckBox* servicesAsPayment() const { return servicesAsPayment_; }
    QComboBox* serviceReason() const { return serviceReason_; }
    const EInvoiceImported& result() const { return result_; }

    // "Nhập": asks about a new supplier and another buyer, then writes the receipt.
    void btNhapClick();

private:
    // The choices with a first entry of key 0 ("create", "none").
    QStandardItemModel* choiceModel(const QString& none, const QList<choices::Choice>& choices);

    Tdata& data_;
    Prompt& prompt_;
    einvoice::Invoice invoice_;
    EInvoicePlan plan_;
    EInvoiceImported result_;
    QTableWidget* grid_;
    QComboBox* warehouse_;
    QCheckBox* servicesAsPayment_ = nullptr;
    QComboBox* serviceReason_ = nullptr;
};
