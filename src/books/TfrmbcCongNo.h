#pragma once
// "Báo cáo công nợ": which customer or supplier the debt report is for ("<< Tất cả >>"
// for all of them).
#include <QDialog>

class Prompt;
class QComboBox;
class QLabel;
class QLineEdit;
class Tdata;

class TfrmbcCongNo : public QDialog {
    Q_OBJECT
public:
    // kind: "KH" for customers, "NCC" for suppliers.
    TfrmbcCongNo(Tdata& data, Prompt& prompt, const QString& kind, QWidget* parent = nullptr);

    QComboBox* cboLuaChon() const { return cboLuaChon_; }
    QLineEdit* eDiaChi() const { return eDiaChi_; }
    // The chosen partner's id, 0 for all.
    int chosenId() const { return chosenId_; }
    void selectionChanged(int index);
    void btXemBCClick();

private:
    Tdata& data_;
    Prompt& prompt_;
    bool customers_;
    int chosenId_ = 0;
    QLabel* lbLuachon_;
    QComboBox* cboLuaChon_;
    QLineEdit* eDiaChi_;
};
