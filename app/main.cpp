#include "firstpaint.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "language.h"
#include "platformchoice.h"
#include "random.h"
#include "styling.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

namespace {
void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kullerzahl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KUZ_VERSION));
}

const QString kSeed = QStringLiteral("seed");

// The game's options beside Qt's own (-platform, -style, ...).
void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- "
                                            "oder viermal werfen und 21 erreichen, ohne darüber zu kommen."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kSeed,
                      QCoreApplication::translate("main", "Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, "
                                                          "für eine Fehlermeldung oder einen Test."),
                      QStringLiteral("N")});
}

// --help and --version are answered here, before any window system is asked for, so that
// they work without a display.
void answerCommandLine(int argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    describeProgram();
    installTranslations(core, languageFor(QLocale::system().uiLanguages()));
    QCommandLineParser parser;
    addOptions(parser);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

// The sizes a title bar and a task switcher use; larger ones come from the installed theme.
void setWindowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/kullerzahl-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
}
} // namespace

int main(int argc, char *argv[])
{
    // Only options can ask for an answer; a plain start goes straight to the windows.
    if (std::any_of(argv + 1, argv + argc, [](const char *arg) { return arg[0] == '-'; }))
        answerCommandLine(argc, argv);

    // Before the application: Qt reads the platform as it starts.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const QString platform = preferredPlatform(QProcessEnvironment::systemEnvironment(), arguments);
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());

    // Fontconfig reads its configuration and the font caches once, when Qt measures the first
    // text; read beside the application's start (the display's connection, the platform plugin),
    // the table waits less for it. Qt's own FcInit() then finds it done.
    std::jthread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    describeProgram();
    QApplication::setDesktopFileName(QStringLiteral("kullerzahl"));
    const QString language = languageFor(QLocale::system().uiLanguages());
    installGameTranslation(app, language);
    // What is left after Qt took its own options must be nothing the game does not know.
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(app);

    // Every run throws other dice, unless a seed asks for the same ones again: the one generator
    // is seeded once, here.
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    auto seed = static_cast<std::uint32_t>(ticks.count());
    if (parser.isSet(kSeed)) {
        bool ok = false;
        seed = parser.value(kSeed).toUInt(&ok);
        if (!ok) {
            std::fputs(qPrintable(QCoreApplication::translate("main", "--seed braucht eine ganze Zahl von 0 bis %1.")
                                      .arg(std::numeric_limits<std::uint32_t>::max())
                                  + QLatin1Char('\n')),
                       stderr);
            return 1;
        }
    }
    Random::seed(seed);

    installGameStyle();
    fontconfig.join(); // before the first text is measured
    const KuzWindows windows = createWindows();
    windows.fKuz->show();
    // The icon and Qt's own texts follow the first frame: reading them would hold the table
    // back, and both are needed only a moment later.
    FirstPaint afterFirstFrame(windows.fKuz.get(), [&app, language] {
        setWindowIcon();
        installQtTranslation(app, language);
    });
    return QApplication::exec();
}
