/*
 * Declares TfrmNewCustomer, a UiRecordDialog whose overrides add a group combo and carry
 * ShipDefault, and TfrmCustomer, the list widget. TfrmCustomer exposes its model, grid and filter
 * widgets through accessors and offers openEditor, loadGrid, fillGroups and btXoaClick as public
 * entry points.
 */
#pragma once
// Customers: the list (filter by group and state) and the editor of one customer.
#include "UiRecordDialog.h"
#include "UiSqlModel.h"

#include <QWidget>

class Prompt;
class QComboBox;
class QPushButton;
class QRadioButton;
class QLineEdit;
class QTableView;
class Tdata;

class TfrmNewCustomer : public UiRecordDialog {
    Q_OBJECT
public:
    TfrmNewCustomer(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    QComboBox* cboGroup() const { return cboGroup_; }
    void fillGroups();

protected:
    void loadExtra(const QSqlRecord& r) override;
    void clearExtra() override;
    bool extraValues(QVariantMap& v) override;
    void setExtraEditable(bool editable) override;

private:
    void groupChosen(int index);
    QComboBox* cboGroup_;
    // ShipDefault as loaded. It has no editor, is written back unchanged on save, and is cleared
    // for a new customer.
    QString shipDefault_;
};

class TfrmCustomer : public QWidget {
    Q_OBJECT
public:
    TfrmCustomer(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    QLineEdit* search() const { return search_; }
    QComboBox* cboGroup() const { return cboGroup_; }
    QRadioButton* radio(int i) const { return radios_[i]; }  // 0 all, 1 active, 2 paused
    // Shows the editor in this mode and reloads the grid afterwards.
    void openEditor(const QString& mode);
    void loadGrid();
    void fillGroups();
    void btXoaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Tdata& data_;
    Prompt& prompt_;
    UiSqlModel* model_;
    QTableView* grid_;
    QComboBox* cboGroup_;
    QLineEdit* search_;
    QRadioButton* radios_[3];
};
