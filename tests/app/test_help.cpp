// The user's help: every picture and every link of its pages points at something that is there.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Help, PicturesAndLinksExist)
{
    // The source-folder macro is pasted onto the literal, so the pages are read from the source
    // tree and not from an installed copy.
    const QDir help(QStringLiteral(KAVORA_SOURCE_DIR "/Help"));
    const QStringList pages = help.entryList({QStringLiteral("*.htm")}, QDir::Files);
    // The entry page must exist, or the test stops here.
    ASSERT_TRUE(pages.contains(QStringLiteral("index.htm")));
    QHash<QString, QString> text;
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // All pages are read first, so that links between pages can be checked against this map by
        // file name.
        text[page] = QString::fromUtf8(f.readAll());
    }
    // Only double-quoted src and href attributes are matched. Picture paths are taken relative to
    // the help folder.
    const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\"")), link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& page : pages) {
        for (auto m = picture.globalMatch(text[page]); m.hasNext();) {
            const QString src = m.next().captured(1);
            EXPECT_TRUE(QFile::exists(help.filePath(src))) << page.toStdString() << ": " << src.toStdString();
        }
        for (auto m = link.globalMatch(text[page]); m.hasNext();) {
            const QString href = m.next().captured(1);
            // A link such as "thu-chi.htm#so-du" splits into the target "thu-chi.htm" and the
            // anchor "so-du". A link with no '#' gives an empty anchor.
            const QString target = href.section(u'#', 0, 0), anchor = href.section(u'#', 1);
            if (target.endsWith(QLatin1String(".css")))
                continue;
            // Every link other than a stylesheet must name a page in the folder, and the first
            // broken one ends the test.
            ASSERT_TRUE(text.contains(target)) << page.toStdString() << ": " << href.toStdString();
            if (!anchor.isEmpty()) {
                // The anchor must appear on the target page written exactly as id="anchor", with
                // double quotes.
                EXPECT_TRUE(text[target].contains(QStringLiteral("id=\"%1\"").arg(anchor))) << page.toStdString() << ": " << href.toStdString();
            }
        }
    }
}

// The program answers --help, -h and --version on the terminal and ends, without a window or a
// display.
TEST(Help, TheProgramsUsageWithoutAWindow)
{
    for (const char* option : {"--help", "-h", "--version"}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With no display variable and no platform plugin chosen, the program has no display to
        // open a window on. Passing therefore shows that these options are answered on the
        // terminal alone.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KAVORA_PROGRAM), {QString::fromLatin1(option)});
        // A process still running after ten seconds fails the option.
        ASSERT_TRUE(p.waitForFinished(10000)) << option;
        EXPECT_EQ(p.exitCode(), 0) << option;
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (QLatin1String(option) == QLatin1String("--version")) {
            // The version output must be exactly one line, built from the version macro.
            EXPECT_EQ(out, QStringLiteral("KAVORA HKD " KAVORA_VERSION "\n"));
            continue;
        }
        EXPECT_TRUE(out.startsWith(QStringLiteral("Cách dùng: kavora"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("--create-if-missing"))) << option;
    }
}
