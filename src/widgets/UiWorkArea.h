#pragma once
// The main window's client area: a stretched background picture under the work windows.
#include <QPixmap>
#include <QWidget>

class UiWorkArea : public QWidget {
public:
    explicit UiWorkArea(const QString& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
};
