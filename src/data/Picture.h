#pragma once
// Pictures kept in the database (logo, product and staff photos): .bmp, .jpg or .png.
#include <QByteArray>
#include <QString>

// The file's bytes; throws Refusal when it cannot be read or is not such a picture.
QByteArray readPicture(const QString& path);
