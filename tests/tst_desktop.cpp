// The game under a real window manager (openbox on a virtual X screen, the xcb platform):
// minimising during a throw, the help window beside the table, and where the dice windows open.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#ifdef KUZ_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {
// Runs a desktop tool and returns what it printed. The game goes on handling its events
// meanwhile, as it does while a person works the window manager.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000))
        qWarning("%s did not finish", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

#ifdef KUZ_HAVE_XCB
// What a window manager sends a window it asks something of: a WM_PROTOCOLS message naming the
// protocol (the display's own connection, as the window manager's messages come).
void sendProtocolMessage(const QWidget *window, const QByteArray &protocol)
{
    auto *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto atom = [connection](const QByteArray &name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom(protocol);
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = message.window;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}
#endif

QString windowId(const QWidget *window)
{
    return QString::number(window->winId());
}

// The program's windows from bottom to top, as the window manager stacks them.
QStringList stacking()
{
    const QString line = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList ids;
    for (const QString &hex : line.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << QString::number(hex.trimmed().toULongLong(nullptr, 16));
    return ids;
}
} // namespace

class TestDesktop : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void minimisedThrowEnds_data();
    void minimisedThrowEnds();
    void helpWindowMayBeCoveredByTheTable();
    void diceWindowsOpenAtTheSamePlace_data();
    void diceWindowsOpenAtTheSamePlace();
    void closeBoxEndsTheGameDuringATurn();
    void otherWindowManagerMessagesLeaveTheGameOn_data();
    void otherWindowManagerMessagesLeaveTheGameOn();

private:
};

void TestDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_OPENBOX_PID")}).contains(QLatin1Char('=')),
             "no window manager on this display");
}

void TestDesktop::minimisedThrowEnds_data()
{
    QTest::addColumn<bool>("minimiseTable");
    QTest::newRow("the table minimised, the rolling window with it") << true;
    QTest::newRow("the rolling window minimised") << false;
}

void TestDesktop::minimisedThrowEnds()
{
    // However a window is minimised and restored during a throw, the throw ends and the turn
    // can be finished.
    QFETCH(bool, minimiseTable);
    bool ended = false;
    QString score;
    whenModal<TfDice>([&](TfDice *dice) {
        auto *timer = control<QTimer>(dice, "tiRoll");
        QVERIFY(timer->isActive()); // the first throw starts by itself
        QVERIFY(QTest::qWaitForWindowActive(dice));
        QWidget *target = minimiseTable ? static_cast<QWidget *>(table()) : dice;
        // Like a person, click again if the window manager was not ready for the first one.
        for (int attempt = 0; attempt < 3 && !dice->isMinimized(); ++attempt) {
            run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), windowId(target)});
            if (QTest::qWaitFor([dice] { return dice->isMinimized(); }, 1000))
                break;
        }
        QVERIFY(dice->isMinimized());
        QTest::qWait(300);
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(target)});
        QTRY_VERIFY(!dice->isMinimized());
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 3000);
        score = control<QLineEdit>(dice, "edScore")->text();
        QVERIFY(control<QPushButton>(dice, "btRoll")->isEnabled());
        playRollingTurn(dice);
        ended = true;
    });
    control<QPushButton>(table(), "btRoll2")->click();
    waitForModalActions();
    QVERIFY(ended);
    QVERIFY(!score.isEmpty());
    QVERIFY(!control<QLineEdit>(table(), "edScore2")->text().isEmpty());
    QVERIFY(control<QPushButton>(table(), "btRoll1")->isEnabled());
}

void TestDesktop::helpWindowMayBeCoveredByTheTable()
{
    TfHelp *help = windows.fHelp.get();
    control<QAction>(table(), "mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTRY_COMPARE(help->frameGeometry().topLeft(), QPoint(122, 22));
    QVERIFY(run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(help), QStringLiteral("WM_TRANSIENT_FOR")})
                .contains(QStringLiteral("not found")));
    QTRY_VERIFY(stacking().indexOf(windowId(help)) > stacking().indexOf(windowId(table())));

    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(table())});
    QTRY_VERIFY(stacking().indexOf(windowId(table())) > stacking().indexOf(windowId(help)));
    QVERIFY(help->isVisible());

    // Closing the table ends the program even while the help window is open.
    QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
}

void TestDesktop::diceWindowsOpenAtTheSamePlace_data()
{
    QTest::addColumn<bool>("realDice");
    QTest::newRow("rolling window") << false;
    QTest::newRow("entry window") << true;
}

void TestDesktop::diceWindowsOpenAtTheSamePlace()
{
    QFETCH(bool, realDice);
    if (realDice)
        control<QAction>(table(), "mSettingsDicesReal")->trigger();
    QList<QRect> places;
    for (int turn = 0; turn < 3; ++turn) {
        const auto record = [&places](QWidget *window) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(200); // the window manager's last word on the frame
            places << window->geometry();
        };
        if (realDice) {
            whenModal<TfDice2>([&](TfDice2 *entry) {
                record(entry);
                typeEntries(entry, {"6", "6", "6", "1", "1", "1", "1", "1", "1", "", "", ""});
            });
        } else {
            whenModal<TfDice>([&](TfDice *dice) {
                record(dice);
                playRollingTurn(dice);
            });
        }
        control<QPushButton>(table(), "btRoll2")->click();
        QVERIFY(waitForModalActions());
        control<QPushButton>(table(), "btRoll1")->click(); // the computer's turn
    }
    QCOMPARE(places.size(), 3);
    QCOMPARE(places[0].topLeft(), QPoint(451, 260));
    QCOMPARE(places[1], places[0]);
    QCOMPARE(places[2], places[0]);
}

QTEST_MAIN(TestDesktop)
void TestDesktop::closeBoxEndsTheGameDuringATurn()
{
    // The window manager's close request for the table (its close box, a task bar's "Close")
    // ends the game also while a dice window blocks the table, as the Quit key does.
    bool closed = false;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), windowId(table())});
        closed = QTest::qWaitFor([this] { return !table()->isVisible(); }, 5000);
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY(closed);
}

void TestDesktop::otherWindowManagerMessagesLeaveTheGameOn_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::newRow("take focus") << QByteArray("WM_TAKE_FOCUS");
    QTest::newRow("are you there") << QByteArray("_NET_WM_PING");
}

void TestDesktop::otherWindowManagerMessagesLeaveTheGameOn()
{
    // Only the close request ends the game during a turn: the window manager's other questions
    // to the table leave the turn to be finished.
#ifdef KUZ_HAVE_XCB
    QFETCH(QByteArray, protocol);
    bool open = false;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        sendProtocolMessage(table(), protocol);
        QTest::qWait(500);
        open = table()->isVisible() && dice->isVisible();
        playRollingTurn(dice);
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY(open);
    QVERIFY(table()->isVisible());
    QVERIFY(!score(2)->text().isEmpty());
#else
    QSKIP("built without the display's protocol (libxcb1-dev)");
#endif
}

#include "tst_desktop.moc"

