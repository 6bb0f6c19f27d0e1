#pragma once
// "Thông tin chung xuất định dạng XML": the settings only the declaration's XML file
// needs. Read-only until "Sửa"; while editing it is left only through "Lưu".
#include <QDialog>

class Prompt;
class QLineEdit;
class QPushButton;
class Tdata;
class UiFieldSet;

class TfrmThamSoXML : public QDialog {
    Q_OBJECT
public:
    TfrmThamSoXML(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    QLineEdit* edit(const QString& field) const;
    QPushButton* btLuu() const { return btLuu_; }
    QPushButton* btSua() const { return btSua_; }
    QPushButton* btDong() const { return btDong_; }

    void btSuaClick();
    void btLuuClick();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void load();
    void setEditing(bool editing);

    Tdata& data_;
    Prompt& prompt_;
    UiFieldSet* fields_;
    QPushButton *btLuu_, *btSua_, *btDong_;
};
