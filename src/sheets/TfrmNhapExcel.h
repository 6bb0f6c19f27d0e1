#pragma once
// "Nhập từ Excel": the user picks what to import, the file and its sheet; every row is tried
// at once and shown with what would happen to it (its problem in red), and one button imports
// the good rows. A template of each kind is saved from here too.
#include "SheetFile.h"
#include "SheetImport.h"

#include <QDialog>
#include <functional>
#include <optional>

class Prompt;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class Tdata;

class TfrmNhapExcel : public QDialog {
    Q_OBJECT
public:
    TfrmNhapExcel(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    // Opens `path` as the window's file (what "Chọn tệp..." does once a file is chosen).
    void openFile(const QString& path);
    // The dialogs that choose a file to read and a file to write; tests answer them.
    std::function<QString()> chooseFile;
    std::function<QString(const QString& suggested)> chooseTemplateFile;

    sheets::Kind kind() const;
    void setKind(sheets::Kind k);
    void setUpdateExisting(bool update);
    // The last rows tried or imported.
    const sheets::Result& result() const { return result_; }
    void btNhapClick();
    void btMauClick();

private:
    Tdata& data_;
    Prompt& prompt_;
    QComboBox* cboKind_;
    QLineEdit* txtFile_;
    QComboBox* cboSheet_;
    QRadioButton* optUpdate_;
    QRadioButton* optSkip_;
    QTableWidget* grid_;
    QLabel* lblSummary_;
    QPushButton* btNhap_;
    std::optional<sheetfile::Workbook> book_;
    sheets::Result result_;

    // Tries every row (nothing written) and shows what would happen.
    void preview();
    void showRows(const sheets::Result& r);
    sheets::Existing existing() const;
};
