/*
 * Loads Qt's Vietnamese translation from the resources and installs it; a translator that fails to
 * load is deleted.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

bool installVietnamese(QCoreApplication& app)
{
    auto* qt = new QTranslator(&app);
    if (!qt->load(QStringLiteral(":/i18n/qtbase_vi.qm"))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}
