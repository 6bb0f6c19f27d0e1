#include "DatabaseLock.h"
#include "Tdata.h"
#include "TfrmLogin.h"
#include "TfrmMain.h"
#include "UiPrompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kế toán HKD KAVORA - 1.7.1"));
    QApplication::setApplicationVersion(QStringLiteral("1.7.1"));
    // Numbers with "." between thousands and "," before decimals, dates day first.
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));

    // The program is the one writer of its file from the login on; a second copy says
    // which file is in use and stops before it opens it.
    DatabaseLock lock(Tdata::defaultPath());
    MessageBoxPrompt prompt;
    if (!lock.acquire()) {
        prompt.error(lock.heldMessage());
        return 1;
    }
    Tdata data;
    data.DataModuleCreate();  // silent: the login names a missing or foreign file

    TfrmMain frmMain(data, prompt);
    prompt.setParent(&frmMain);
    if (qEnvironmentVariableIsSet("KAVORA_TRACE_STARTUP")) {
        QTimer::singleShot(0, [&] {
            std::fprintf(stderr, "login window shown after %lld ms\n", static_cast<long long>(started.elapsed()));
        });
    }
    // Without a window manager "maximised" means nothing; fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frmMain.setGeometry(screen->availableGeometry());
    frmMain.showMaximized();
    return app.exec();
}
