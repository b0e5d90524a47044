// On small screens (the test command runs this at 1024 x 768 and 1280 x 720, under a real window
// manager) every window lies inside the screen's available area, and every control of the table
// can still be reached.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "screenfit.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// How long the window manager may take to frame a window: seconds, not the usual moment, when
// the machine is busy with other work.
constexpr int kFrameWait = 10000;

// The window manager's frame arrives a moment after the window is mapped; the window is fitted
// again then.
bool framedInside(const QWidget *window)
{
    return QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry() && available().contains(window->frameGeometry()); }, kFrameWait);
}

QString describe(const QWidget *window)
{
    return QStringLiteral("%1: frame %2,%3 %4x%5 on %6x%7")
        .arg(window->objectName())
        .arg(window->frameGeometry().x())
        .arg(window->frameGeometry().y())
        .arg(window->frameGeometry().width())
        .arg(window->frameGeometry().height())
        .arg(available().width())
        .arg(available().height());
}
} // namespace

class TestSmallScreen : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void fitsAWindowIntoTheArea_data();
    void fitsAWindowIntoTheArea();
    void placesByFrameOrClientArea_data();
    void placesByFrameOrClientArea();
    void tableAndHelpLieInsideTheScreen();
    void helpOpenedFirstLiesInsideTheScreen();
    void diceWindowsLieInsideTheScreen_data();
    void diceWindowsLieInsideTheScreen();
    void everyTableControlCanBeReached();
    void tableFollowsAChangedFrame();
};

void TestSmallScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(available().height() <= 768, "this test wants a small screen");
}

void TestSmallScreen::fitsAWindowIntoTheArea_data()
{
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QRect area(0, 0, 1024, 768);
    QTest::newRow("fits: at its design place") << QRect(101, 27, 800, 600) << area << QRect(101, 27, 800, 600);
    QTest::newRow("too far right: moved left") << QRect(451, 260, 700, 300) << area << QRect(324, 260, 700, 300);
    QTest::newRow("too low: moved up") << QRect(122, 22, 800, 760) << area << QRect(122, 8, 800, 760);
    QTest::newRow("too wide: as wide as the area") << QRect(101, 27, 1120, 660) << area << QRect(0, 27, 1024, 660);
    QTest::newRow("too large both ways") << QRect(122, 22, 1173, 900) << area << QRect(0, 0, 1024, 768);
    QTest::newRow("left of a panel: moved right") << QRect(0, 0, 400, 300) << QRect(48, 30, 976, 738) << QRect(48, 30, 400, 300);
}

void TestSmallScreen::fitsAWindowIntoTheArea()
{
    QFETCH(QRect, design);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(fitFrame(design, area), fitted);
}

void TestSmallScreen::placesByFrameOrClientArea_data()
{
    QTest::addColumn<bool>("byClientArea");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("placed"); // the client area
    // Wished with its frame's corner at 101, 27; a frame of 1, 24, 1, 1 on an area of 1024 x 768.
    QTest::newRow("by frame: at the wish") << false << QSize(800, 560) << QRect(101, 27, 800, 560);
    QTest::newRow("by frame: too large, smaller") << false << QSize(1100, 800) << QRect(0, 0, 1022, 743);
    QTest::newRow("by client area: inside the frame") << true << QSize(500, 300) << QRect(102, 51, 500, 300);
    QTest::newRow("by client area: too low, moved up") << true << QSize(500, 740) << QRect(102, 27, 500, 740);
}

void TestSmallScreen::placesByFrameOrClientArea()
{
    // Before the window is shown: a window of fixed size is put by its frame (the window system
    // adds the frame it finds), one shown again and again by its client area, whose place does
    // not drift with a frame known only later.
    QFETCH(bool, byClientArea);
    QFETCH(QSize, client);
    QFETCH(QRect, placed);
    QWidget window;
    placeWindow(&window, {QPoint(101, 27), client}, QMargins(1, 24, 1, 1), QRect(0, 0, 1024, 768),
                byClientArea ? PlaceBy::ClientArea : PlaceBy::FixedFrame);
    QCOMPARE(window.geometry(), placed);
    QCOMPARE(window.minimumSize() == window.maximumSize(), !byClientArea);
}

void TestSmallScreen::tableAndHelpLieInsideTheScreen()
{
    QVERIFY2(framedInside(table()), qPrintable(describe(table())));
    item("mHelpHelp")->trigger();
    TfHelp *help = windows.fHelp.get();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY2(framedInside(help), qPrintable(describe(help)));
    // A smaller help window keeps its button inside and lets its manual scroll.
    auto *close = control<QPushButton>(help, "btClose");
    QVERIFY(help->rect().contains(close->geometry()));
}

void TestSmallScreen::helpOpenedFirstLiesInsideTheScreen()
{
    // F1 as the first thing after the start, before any frame of the help window is known: its
    // frame lies inside the screen once the window manager has put it on, and stays there.
    item("mHelpHelp")->trigger();
    TfHelp *help = windows.fHelp.get();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY2(framedInside(help), qPrintable(describe(help)));
    QTest::qWait(300); // a late second placement would move it out again
    QVERIFY2(available().contains(help->frameGeometry()), qPrintable(describe(help)));
    auto *close = control<QPushButton>(help, "btClose");
    QVERIFY(help->rect().contains(close->geometry()));
}

void TestSmallScreen::diceWindowsLieInsideTheScreen_data()
{
    QTest::addColumn<bool>("realDice");
    QTest::newRow("rolling window") << false;
    QTest::newRow("entry window") << true;
}

void TestSmallScreen::diceWindowsLieInsideTheScreen()
{
    QFETCH(bool, realDice);
    QString found = QStringLiteral("not shown");
    bool inside = false;
    const auto check = [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        inside = framedInside(window);
        found = describe(window);
    };
    if (realDice) {
        item("mSettingsDicesReal")->trigger();
        whenModal<TfDice2>([&](TfDice2 *entry) {
            check(entry);
            typeEntries(entry, {"6", "6", "6", "1", "1", "1", "1", "1", "1", "", "", ""});
        });
    } else {
        whenModal<TfDice>([&](TfDice *dice) {
            check(dice);
            playRollingTurn(dice);
        });
    }
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY2(inside, qPrintable(found));
}

void TestSmallScreen::everyTableControlCanBeReached()
{
    // Three people: the table at its widest.
    item("mSettingsPlayers3")->trigger();
    item("mSettingsPlayersComputer")->trigger();
    QVERIFY(framedInside(table()));
    auto *area = control<QScrollArea>(table(), "saTable");
    // Scrolling reaches every part of the table.
    const QSize tableSize = area->widget()->size();
    QVERIFY(area->horizontalScrollBar()->maximum() + area->viewport()->width() >= tableSize.width());
    QVERIFY(area->verticalScrollBar()->maximum() + area->viewport()->height() >= tableSize.height());

    // The keyboard brings every control it reaches into view, seat 3's on the right too.
    QVERIFY(QTest::qWaitForWindowActive(table()));
    QSet<QWidget *> reached;
    for (int press = 0; press < 30; ++press) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (area->widget()->isAncestorOf(focus)) {
            reached << focus;
            const QRect shown(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7").arg(focus->objectName()).arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height()).arg(area->viewport()->width()).arg(area->viewport()->height())));
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(reached.contains(nameBox(3)));
    QVERIFY(reached.contains(points(3)));
}

void TestSmallScreen::tableFollowsAChangedFrame()
{
    // The window manager takes the table's title bar away (as a person may ask it to): the
    // table is fitted again, to the room the frame leaves, rather than by the frame it had.
    QVERIFY(framedInside(table()));
    const int framed = table()->height();
    // Asked of the window manager through the window's hints, behind the table's back.
    QWindow *handle = table()->windowHandle();
    const Qt::WindowFlags flags = handle->flags();
    const auto decorate = [&](bool on) { handle->setFlags(on ? flags : flags | Qt::FramelessWindowHint); };
    decorate(false);
    QVERIFY(QTest::qWaitFor([this] { return table()->frameGeometry() == table()->geometry(); }, kFrameWait));
    // As high as the screen now where the table wants more room than the screen has.
    if (control<QScrollArea>(table(), "saTable")->verticalScrollBar()->isVisible())
        QTRY_VERIFY2(table()->height() == available().height(), qPrintable(describe(table())));
    else
        QCOMPARE(table()->height(), framed);
    decorate(true);
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
