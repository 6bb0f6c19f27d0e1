#include "UiLook.h"

#include "UiLanguage.h"

#include <QApplication>
#include <QLocale>

void setUpLook(QApplication& app)
{
    installVietnamese(app);
    // Numbers with "." between thousands and "," before decimals, dates day first.
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    // A field shown for reading only is grey, so nobody tries to type in it.
    app.setStyleSheet(QStringLiteral("QLineEdit[readOnly=\"true\"], QPlainTextEdit[readOnly=\"true\"], QTextEdit[readOnly=\"true\"] "
                                     "{ background-color: #eef0f2; color: #333333; }"));
}
