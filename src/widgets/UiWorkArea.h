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
    QString path_;
    // The picture drawn once at the area's size, when first painted: reading it while the
    // window is built (with the image plugins it needs) held the login window back by 20 ms,
    // and stretching it on every paint cost each paint.
    QPixmap picture_;
};
