#pragma once
// The initial-data hub: opens every catalogue and opening-balance window. A button
// stays disabled until the window behind it is wired with setOpener.
#include <QWidget>
#include <functional>

class QPushButton;

class TfrmDanhmuc : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDanhmuc(QWidget* parent = nullptr);
    // name is the button's name, e.g. "btSanPham".
    QPushButton* button(const QString& name) const;
    void setOpener(const QString& name, std::function<void()> open);
};
