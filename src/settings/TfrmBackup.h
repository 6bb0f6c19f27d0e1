#pragma once
// "Sao lưu - Phục hồi dữ liệu": backups into a chosen folder, restore from a chosen file.
#include <QWidget>

class Prompt;
class QLineEdit;
class Tdata;

class TfrmBackup : public QWidget {
    Q_OBJECT
public:
    TfrmBackup(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    QLineEdit* eBackupPath() const { return eBackupPath_; }
    QLineEdit* eRestorePath() const { return eRestorePath_; }
    void chooseBackupFolder(const QString& folder);
    void chooseRestoreFile(const QString& file);
    void btBackupClick();
    void btRestoreClick();

signals:
    // The database was replaced: open windows reload what they show.
    void restored();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();
    Tdata& data_;
    Prompt& prompt_;
    QLineEdit *eBackupPath_, *eBackupTime_, *eRestorePath_, *eRestoreTime_;
};
