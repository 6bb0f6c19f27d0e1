/*
 * Paints the work area's background picture stretched to the widget. It caches the picture in a
 * pixmap at device-pixel size and renders it again only when that size changes.
 */
#include "UiWorkArea.h"

#include <QPainter>
#include <QSvgRenderer>

UiWorkArea::UiWorkArea(const QString& picture, QWidget* parent) : QWidget(parent), path_(picture) {}

void UiWorkArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The size is in device pixels, so a 400×300 area on a screen with ratio 2 caches an 800×600
    // pixmap and stays sharp.
    const QSize size = this->size() * devicePixelRatioF();
    if (!path_.isEmpty() && picture_.size() != size) {
        if (path_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer svg(path_);
            picture_ = QPixmap(size);
            // An SVG that fails to load still leaves a pixmap of the right size filled with the
            // window colour, so it is not read again on the next paint.
            picture_.fill(palette().window().color());
            if (svg.isValid()) {
                QPainter on(&picture_);
                svg.render(&on);
            }
        } else {
            picture_ = QPixmap(path_).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        picture_.setDevicePixelRatio(devicePixelRatioF());
    }
    if (picture_.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawPixmap(0, 0, picture_);
}
