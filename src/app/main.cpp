#include "UiLook.h"
#include "DataSource.h"
#include "DatabaseFile.h"
#include "DatabaseLock.h"
#include "Errors.h"
#include "Tdata.h"
#include "TfrmLogin.h"
#include "TfrmMain.h"
#include "UiPrompt.h"
#include "AppTexts.h"

#include <QApplication>
#include <QIcon>
#include <QElapsedTimer>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    bool createIfMissing = false;
    QString server;  // --server ADDRESS: this run on that server database, the choice kept as it is
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc) {
            server = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("KAVORA HKD %s\n", KAVORA_VERSION);
            return 0;
        }
        // Answered on the terminal, before any window or display is needed.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s", AppTexts::cachDungChuongTrinh().toUtf8().constData());
            return 0;
        }
        // The menu launcher's: the first start creates the business's database.
        if (std::strcmp(argv[i], "--create-if-missing") == 0)
            createIfMissing = true;
    }
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTexts::keToanHkd() + QStringLiteral(KAVORA_VERSION));
    QApplication::setApplicationVersion(QStringLiteral(KAVORA_VERSION));
    // The desktop matches the windows with the menu entry kavora-hkd.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kavora-hkd"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kavora-hkd.svg")));
    setUpLook(app);

    // The program is the one writer of its file from the login on; a second copy says
    // which file is in use and stops before it opens it.
    const QString source = Tdata::isServerAddress(server) ? server : datasource::current();
    DatabaseLock lock(source);
    MessageBoxPrompt prompt;
    if (!lock.acquire()) {
        prompt.error(lock.heldMessage());
        return 1;
    }
    DatabaseLock::setProgram(&lock);
    if (createIfMissing && !Tdata::isServerAddress(source) && !QFileInfo::exists(Tdata::defaultPath())) {
        try {
            createDatabase(Tdata::defaultPath());
        } catch (const HkdError& e) {
            prompt.error(AppTexts::khongTaoDuoc().arg(e.text()));
            return 1;
        }
    }
    Tdata data;
    data.setMappedReads(true);  // the windows read the same pages again on every search
    data.DataModuleCreate(source);  // silent: the login names a missing or foreign file, a server out of reach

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
