#include "UiWorkArea.h"

#include <QPainter>

UiWorkArea::UiWorkArea(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void UiWorkArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture_.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawPixmap(rect(), picture_);
}
