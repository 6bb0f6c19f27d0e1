#pragma once
// "Khai báo thông số tính lương": the one row of salary parameters.
#include "UiFields.h"

#include <QDialog>

class Prompt;
class QPushButton;
class Tdata;

class TfrmThongSoTinhLuong : public QDialog {
    Q_OBJECT
public:
    TfrmThongSoTinhLuong(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    UiFieldSet* fields() const { return fields_; }
    QPushButton* btSua() const { return btSua_; }
    QPushButton* btLuu() const { return btLuu_; }
    void btSuaClick();
    void btLuuClick();
    void btBoquaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void load();
    void setEditing(bool editing);
    Tdata& data_;
    Prompt& prompt_;
    UiFieldSet* fields_;
    QPushButton *btSua_, *btLuu_, *btBoqua_, *btDong_;
    bool editing_ = false;
};
