// What the game asks of the desktop it starts on: the window system (X11 through Xwayland on a
// GNOME session, the person's own choice always first), and the room a screen really has where
// the platform reports it in device pixels.

#include "platformchoice.h"
#include "screenfit.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

// Checks the platform and screen decisions by calling their functions with made-up values, so no
// real GNOME session or scaled monitor is needed. Functions ending in _data fill a table, and Qt
// Test runs the test of the same name once for each row. The seed test differs: it starts the game
// itself as a child process and judges it by exit code and printed text.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gnomeSessionRunsOnX11_data();
    void gnomeSessionRunsOnX11();
    void scaledScreenHasTheRoomAPersonSees_data();
    void scaledScreenHasTheRoomAPersonSees();
    void platformThatKnowsItsPanelsIsTakenAtItsWord();
    void seedIsTakenOnlyAsAWholeNumber_data();
    void seedIsTakenOnlyAsAWholeNumber();
};

// An empty expected platform means the function states no preference. "xcb" is expected only when
// GNOME is among the desktop names, both displays are set and the person has chosen nothing.
void TestPlatform::gnomeSessionRunsOnX11_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    const QStringList session{"XDG_CURRENT_DESKTOP=GNOME", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    QTest::newRow("GNOME session") << session << QStringList{} << "xcb";
    // The variable holds a list separated by colons, so GNOME has to be found in second place too.
    QTest::newRow("GNOME Classic") << QStringList{"XDG_CURRENT_DESKTOP=GNOME-Classic:GNOME", "WAYLAND_DISPLAY=wayland-0",
                                                  "DISPLAY=:0"}
                                   << QStringList{} << "xcb";
    QTest::newRow("Ubuntu's GNOME") << QStringList{"XDG_CURRENT_DESKTOP=ubuntu:GNOME", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"}
                                    << QStringList{} << "xcb";
    // A choice already made gives an empty answer, even in the next row, where it equals what
    // would have been picked.
    QTest::newRow("person chose Wayland") << session + QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{} << "";
    QTest::newRow("person chose X11") << session + QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{} << "";
    QTest::newRow("-platform wayland") << session << QStringList{"-platform", "wayland"} << "";
    QTest::newRow("--platform=wayland") << session << QStringList{"--platform=wayland"} << "";
    // Without DISPLAY there is no X server to connect to, so xcb must not be asked for.
    QTest::newRow("GNOME without Xwayland") << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "WAYLAND_DISPLAY=wayland-0"}
                                            << QStringList{} << "";
    QTest::newRow("GNOME on X11") << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "DISPLAY=:0"} << QStringList{} << "";
    QTest::newRow("KDE Plasma on Wayland") << QStringList{"XDG_CURRENT_DESKTOP=KDE", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                           << QStringList{} << "";
    QTest::newRow("no desktop named") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QStringList{} << "";
}

void TestPlatform::gnomeSessionRunsOnX11()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    // Starts empty rather than from the system environment, so the desktop running the test cannot
    // change the result.
    QProcessEnvironment env;
    // Splits at the first equals sign only: "DISPLAY=:0" gives the name DISPLAY and the value
    // ":0".
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QCOMPARE(preferredPlatform(env, arguments), platform);
}

void TestPlatform::scaledScreenHasTheRoomAPersonSees_data()
{
    QTest::addColumn<QRect>("reported");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("devicePixels");
    QTest::addColumn<QRect>("seen");
    QTest::newRow("960 x 540 at 200 % on mutter") << QRect(0, 0, 1920, 1080) << 2.0 << true << QRect(0, 0, 960, 540);
    // The origin is divided as well as the size: 1920 / 2 = 960 across, and 2560 x 1440 becomes
    // 1280 x 720.
    QTest::newRow("second monitor at 200 % on mutter") << QRect(1920, 0, 2560, 1440) << 2.0 << true
                                                       << QRect(960, 0, 1280, 720);
    QTest::newRow("monitor below another at 200 % on mutter") << QRect(0, 1440, 2560, 1440) << 2.0 << true
                                                              << QRect(0, 720, 1280, 720);
    QTest::newRow("100 % on mutter") << QRect(0, 0, 1280, 720) << 1.0 << true << QRect(0, 0, 1280, 720);
    // With logical pixels the ratio must be ignored; dividing again would leave only 640 x 360.
    QTest::newRow("200 % where Qt reports logical pixels") << QRect(0, 0, 1280, 720) << 2.0 << false
                                                           << QRect(0, 0, 1280, 720);
}

void TestPlatform::scaledScreenHasTheRoomAPersonSees()
{
    QFETCH(QRect, reported);
    QFETCH(qreal, ratio);
    QFETCH(bool, devicePixels);
    QFETCH(QRect, seen);
    QCOMPARE(seenArea(reported, ratio, devicePixels), seen);
    // The table (1118 x 635) then no longer believes it fits a 960 x 540 desktop.
    const QRect fitted = fitFrame(QRect(QPoint(101, 27), QSize(1118, 635)), seenArea(reported, ratio, devicePixels));
    // At 960 x 540 the table is too large both ways and must shrink. On the second monitor its
    // size fits, but its left edge at 101 lies before 960, so it must move.
    QVERIFY(seen.contains(fitted));
}

void TestPlatform::platformThatKnowsItsPanelsIsTakenAtItsWord()
{
    // Only where the platform cannot tell its panels (Wayland) is room kept for a top bar; here
    // (X11, offscreen) the screen's own available area holds.
    QScreen *screen = QGuiApplication::primaryScreen();
    // A failed check leaves the test here, before the pointer is used.
    QVERIFY(screen);
    QCOMPARE(availableArea(screen), screen->availableGeometry());
}

void TestPlatform::seedIsTakenOnlyAsAWholeNumber_data()
{
    QTest::addColumn<QString>("seed");
    QTest::newRow("a word") << "seven";
    QTest::newRow("negative") << "-7";
    // This is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
    QTest::newRow("beyond 32 bits") << "4294967296";
    // The empty string is still passed as an argument of its own, so "-platform" is not taken for
    // the seed.
    QTest::newRow("empty") << "";
}

void TestPlatform::seedIsTakenOnlyAsAWholeNumber()
{
    // --seed N replays a game; anything but a whole number says so before a window opens.
    QFETCH(QString, seed);
    QProcess game;
    // Copies the whole environment, since the child may need its paths to start, and then replaces
    // only the language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KUZ_GAME), {QStringLiteral("--seed"), seed, QStringLiteral("-platform"), QStringLiteral("offscreen")});
    // Also fails if the game could not start, or if it took the seed and was still running after
    // 30 seconds.
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitCode(), 1);
    QVERIFY2(QString::fromLocal8Bit(game.readAllStandardError()).contains(QStringLiteral("--seed")), "no word why");

    QProcess help;
    help.start(QStringLiteral(KUZ_GAME), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(30000));
    QVERIFY(QString::fromLocal8Bit(help.readAllStandardOutput()).contains(QStringLiteral("--seed <N>")));
}

// Creates the application object before the tests run, which the primary screen lookup depends on.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
