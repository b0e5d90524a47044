// On a desktop of several monitors (offscreen, with the screens of screens/monitors.json), the
// table stays where the person or the window manager put it, fits a smaller monitor only where
// it must, and the help and dice windows open on the table's monitor.

#include "kuz_dice.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "screenfit.h"
#include "testsupport.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
}

// What a window manager does when a person drags window to place on another monitor: a new
// geometry, then the screen change.
void dragTo(QWidget *window, const QPoint &place, QScreen *screen)
{
    QWindow *handle = window->windowHandle();
    QWindowSystemInterface::handleGeometryChange(handle, QRect(place, window->size()));
    QWindowSystemInterface::handleWindowScreenChanged(handle, screen);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}
} // namespace

class TestMonitors : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tableStaysWhereItWasPut_data();
    void tableStaysWhereItWasPut();
    void scrollsOnlyWhereItMust_data();
    void scrollsOnlyWhereItMust();
    void focusedControlComesIntoView_data();
    void focusedControlComesIntoView();
    void otherWindowsOpenOnTheTablesMonitor();
    void monitorIsWhereTheFrameLies_data();
    void monitorIsWhereTheFrameLies();
    void panelsThePlatformCannotTell_data();
    void panelsThePlatformCannotTell();
};

void TestMonitors::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 5);
}

void TestMonitors::tableStaysWhereItWasPut_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QPoint>("dropped");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("on the same monitor") << QStringLiteral("left") << QPoint(300, 200) << QRect(300, 200, 0, 0);
    QTest::newRow("to the other monitor") << QStringLiteral("right") << QPoint(2070, 80) << QRect(2070, 80, 0, 0);
    // A third off the right monitor's right edge (most of it still on it): moved in only as far
    // as it must.
    QTest::newRow("partly off the other monitor") << QStringLiteral("right") << QPoint(3000, 80) << QRect(-1, 80, 0, 0);
}

void TestMonitors::tableStaysWhereItWasPut()
{
    QFETCH(QString, monitor);
    QFETCH(QPoint, dropped);
    QFETCH(QRect, expected);
    QScreen *screen = screenNamed(monitor);
    dragTo(table(), dropped, screen);
    QTRY_COMPARE(table()->screen(), screen);
    const QRect area = screen->availableGeometry();
    const QRect frame = table()->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    // The window system reports the window without its frame.
    if (expected.x() >= 0)
        QCOMPARE(table()->geometry().topLeft(), expected.topLeft());
    else // against the right edge, at the height it was put
        QCOMPARE(QPoint(frame.right(), table()->geometry().y()), QPoint(area.right(), expected.y()));
    // A later event of the window system (here: the table's own move back) does not undo it.
    QCoreApplication::processEvents();
    QCOMPARE(table()->frameGeometry().topLeft(), frame.topLeft());
}

void TestMonitors::scrollsOnlyWhereItMust_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("1920 x 1080: as drawn") << QStringLiteral("right") << false << false;
    QTest::newRow("1024 x 768: columns closer, no scrolling") << QStringLiteral("old") << false << false;
    QTest::newRow("900 x 1000: sideways only") << QStringLiteral("narrow") << true << false;
    QTest::newRow("800 x 600: both ways") << QStringLiteral("tiny") << true << true;
}

void TestMonitors::scrollsOnlyWhereItMust()
{
    QFETCH(QString, monitor);
    QFETCH(bool, across);
    QFETCH(bool, down);
    item("mSettingsPlayers3")->trigger(); // the table at its widest
    QScreen *screen = screenNamed(monitor);
    dragTo(table(), screen->geometry().topLeft() + QPoint(20, 20), screen);
    QTRY_COMPARE(table()->screen(), screen);
    QVERIFY(screen->availableGeometry().contains(table()->frameGeometry()));
    auto *area = control<QScrollArea>(table(), "saTable");
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), across);
    QCOMPARE(area->verticalScrollBar()->isVisible(), down);
    // Whatever scrolls, every part of the table can be reached, and the rules are not cut.
    const QSize contents = area->widget()->size();
    QVERIFY(area->horizontalScrollBar()->maximum() + area->viewport()->width() >= contents.width());
    QVERIFY(area->verticalScrollBar()->maximum() + area->viewport()->height() >= contents.height());
    auto *rules = control<QWidget>(table(), "Memo1");
    QVERIFY(rules->geometry().right() < contents.width());
    auto *seat3 = control<QWidget>(table(), "edScore3");
    QVERIFY(area->widget()->rect().contains(QRect(seat3->mapTo(area->widget(), QPoint(0, 0)), seat3->size())));
}

void TestMonitors::focusedControlComesIntoView_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::newRow("seat 3's points, by the program") << QByteArray("edTotal3") << Qt::OtherFocusReason;
    QTest::newRow("seat 3's button, by a click's shortcut") << QByteArray("btRoll3") << Qt::ShortcutFocusReason;
    QTest::newRow("seat 1's name, back with Shift+Tab") << QByteArray("edPlayer1") << Qt::BacktabFocusReason;
}

void TestMonitors::focusedControlComesIntoView()
{
    // On a screen too small for the table, whatever takes the focus (by Tab or not) is scrolled
    // into view whole.
    QFETCH(QByteArray, control);
    QFETCH(Qt::FocusReason, reason);
    item("mSettingsPlayers3")->trigger();
    QScreen *tiny = screenNamed(QStringLiteral("tiny"));
    dragTo(table(), tiny->geometry().topLeft() + QPoint(20, 20), tiny);
    QTRY_COMPARE(table()->screen(), tiny);
    auto *area = ::control<QScrollArea>(table(), "saTable");
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    // Start from the other corner, so that the control is out of view.
    const bool right = control.endsWith('3');
    area->horizontalScrollBar()->setValue(right ? 0 : area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(control.startsWith("edPlayer") ? area->verticalScrollBar()->maximum() : 0);
    auto *target = ::control<QWidget>(table(), control.constData());
    target->setEnabled(true);
    target->setFocus(reason);
    QTRY_VERIFY(target->hasFocus());
    const QRect shown(target->mapTo(area->viewport(), QPoint(0, 0)), target->size());
    QVERIFY2(area->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(shown.x()).arg(shown.y()).arg(shown.width())
                            .arg(shown.height()).arg(area->viewport()->width()).arg(area->viewport()->height())));
}

void TestMonitors::otherWindowsOpenOnTheTablesMonitor()
{
    QScreen *right = screenNamed(QStringLiteral("right"));
    dragTo(table(), QPoint(2070, 80), right);
    QTRY_COMPARE(table()->screen(), right);

    TfHelp *help = windows.fHelp.get();
    item("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->screen(), right);
    // At the design place of that monitor (give or take the offscreen frame, which is known
    // only once the window is shown).
    const QPoint offset = help->frameGeometry().topLeft() - right->geometry().topLeft();
    QVERIFY2((offset - QPoint(122, 22)).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    help->close();

    QPoint diceAt;
    QScreen *diceScreen = nullptr;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowExposed(dice));
        diceAt = dice->geometry().topLeft();
        diceScreen = dice->screen();
        playRollingTurn(dice);
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(diceScreen, right);
    // Over the table, where it was drawn over it.
    QCOMPARE(diceAt, table()->frameGeometry().topLeft() + QPoint(451 - 101, 260 - 27));
}

void TestMonitors::monitorIsWhereTheFrameLies_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::newRow("wholly on the other monitor") << QPoint(2070, 80);
    // The table is about 1100 wide: its corner stays on the left one.
    QTest::newRow("mostly on the other monitor") << QPoint(1920 - 250, 80);
}

void TestMonitors::monitorIsWhereTheFrameLies()
{
    // A window system may report the table's new place before its new screen: the help and the
    // dice windows follow the monitor most of the table's frame lies on, not the screen last
    // reported.
    QFETCH(QPoint, place);
    QScreen *right = screenNamed(QStringLiteral("right"));
    QWindow *handle = table()->windowHandle();
    QVERIFY(table()->frameGeometry().width() > 2 * 250);
    QWindowSystemInterface::handleGeometryChange(handle, QRect(place, table()->size()));
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
    if (place.x() >= right->geometry().x())
        QVERIFY(table()->screen() != right); // not yet reported (the other row is fitted to it)
    QCOMPARE(monitorOf(table()), right);

    item("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(windows.fHelp.get()));
    QCOMPARE(windows.fHelp->screen(), right);
    windows.fHelp->close();

    QScreen *diceScreen = nullptr;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowExposed(dice));
        diceScreen = dice->screen();
        playRollingTurn(dice);
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QCOMPARE(diceScreen, right);
}

void TestMonitors::panelsThePlatformCannotTell_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("knowsPanels");
    QTest::addColumn<QRect>("usable");
    const QRect screen(0, 0, 1280, 720);
    QTest::newRow("X11 without panels") << screen << true << screen;
    QTest::newRow("X11 with a top bar") << QRect(0, 32, 1280, 688) << true << QRect(0, 32, 1280, 688);
    QTest::newRow("Wayland: room for a top bar") << screen << false << QRect(0, 32, 1280, 688);
}

void TestMonitors::panelsThePlatformCannotTell()
{
    QFETCH(QRect, available);
    QFETCH(bool, knowsPanels);
    QFETCH(QRect, usable);
    QCOMPARE(usableArea(available, QRect(0, 0, 1280, 720), knowsPanels), usable);
}

QTEST_MAIN(TestMonitors)
#include "tst_monitors.moc"
