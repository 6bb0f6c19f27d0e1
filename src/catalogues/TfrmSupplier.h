/*
 * Declares the supplier record dialog, which adds only the new-record default to UiRecordDialog,
 * and the supplier list widget, whose accessors expose its model, grid and search box. Both
 * classes hold Tdata and Prompt by reference, so these must outlive them.
 */
#pragma once
// Suppliers and individual workers: the list and the editor of one of them.
#include "UiRecordDialog.h"
#include "UiSqlModel.h"

#include <QWidget>

class Prompt;
class QLineEdit;
class QTableView;
class Tdata;

class TfrmNewSupplier : public UiRecordDialog {
    Q_OBJECT
public:
    TfrmNewSupplier(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void clearExtra() override;
};

class TfrmSupplier : public QWidget {
    Q_OBJECT
public:
    TfrmSupplier(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    QLineEdit* search() const { return search_; }
    void openEditor(const QString& mode);
    void loadGrid();
    void checkXoaNCC();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Tdata& data_;
    Prompt& prompt_;
    UiSqlModel* model_;
    QTableView* grid_;
    QLineEdit* search_;
};
