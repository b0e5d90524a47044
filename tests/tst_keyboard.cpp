// Playing without a mouse, and what a screen reader is told.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

class TestKeyboard : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:

    void wholeRoundWithTheKeyboard();
    void realDiceWithTheKeyboard();
    void menusOpenWithTheirKeys();
    void desktopShortcuts();
    void screenReadersHearWhatIsShown_data();
    void screenReadersHearWhatIsShown();

private:
    static void key(Qt::Key k)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, k);
    }
};

void TestKeyboard::wholeRoundWithTheKeyboard()
{
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(table(), "btRoll2"));

    bool played = false;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        finishThrow(dice); // the first throw starts by itself
        for (int throwNo = 2; throwNo <= 3; ++throwNo) {
            QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(dice, "btRoll"));
            key(Qt::Key_Return);
            finishThrow(dice);
            if (!control<QPushButton>(dice, "btRoll")->isEnabled())
                break; // over 21
        }
        QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(dice, "btDone"));
        key(Qt::Key_Space);
        played = !dice->isVisible();
    });
    key(Qt::Key_Return);
    waitForModalActions();
    QVERIFY(played);

    table()->activateWindow(); // the window manager's part once the dice window is gone
    QVERIFY(QTest::qWaitForWindowActive(table()));
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(table(), "btRoll1"));
    key(Qt::Key_Return); // the computer's turn
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(table(), "btRoll2"));
    QVERIFY(!control<QLineEdit>(table(), "edTotal1")->text().isEmpty());
}

void TestKeyboard::realDiceWithTheKeyboard()
{
    control<QAction>(table(), "mSettingsDicesReal")->trigger();
    bool entered = false;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        QVERIFY(QTest::qWaitForWindowActive(entry));
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(entry, "edDice11"));
        for (const Qt::Key pip : {Qt::Key_6, Qt::Key_5, Qt::Key_4}) { // throw 1, Enter moves on
            key(pip);
            key(Qt::Key_Return);
        }
        for (const Qt::Key pip : {Qt::Key_2, Qt::Key_3}) { // throws 2 and 3 with one die each
            key(pip);
            for (int skip = 0; skip < 3; ++skip)
                key(Qt::Key_Tab);
        }
        for (int skip = 0; skip < 3; ++skip) // throw 4 left empty
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(entry, "btDone"));
        key(Qt::Key_Return);
        entered = !entry->isVisible();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    waitForModalActions();
    QVERIFY(entered);
    table()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table()));
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(table(), "btRoll1"));
    QCOMPARE(control<QLineEdit>(table(), "edScore2")->text(), QStringLiteral("20"));
}

void TestKeyboard::desktopShortcuts()
{
    // The desktop's keys: Ctrl+N a new game, F1 the help (and away again), Ctrl+Q the end.
    QCOMPARE(control<QAction>(table(), "mGameNew")->shortcut(), QKeySequence(QKeySequence::New));
    playScripted(1, Pips{{{6, 6, 6}}}, 18);
    QVERIFY(!points(1)->text().isEmpty());
    QTest::keyClick(table(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(points(1)->text().isEmpty());

    QTest::keyClick(table(), Qt::Key_F1);
    QVERIFY(windows.fHelp->isVisible());
    table()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table()));
    QTest::keyClick(table(), Qt::Key_F1);
    QVERIFY(!windows.fHelp->isVisible());

    QTest::keyClick(table(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!table()->isVisible());
}

void TestKeyboard::menusOpenWithTheirKeys()
{
    // Every menu and item has its own key within its menu.
    const auto checkUnique = [](const QList<QAction *> &actions) {
        QSet<QChar> keys;
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->text().contains(QLatin1Char('&')))
                continue;
            const QChar k = a->text().at(a->text().indexOf(QLatin1Char('&')) + 1).toLower();
            QVERIFY2(!keys.contains(k), qPrintable(a->text()));
            keys.insert(k);
        }
    };
    checkUnique(control<QMenuBar>(table(), "mMenu")->actions());
    for (QMenu *menu : table()->findChildren<QMenu *>())
        checkUnique(menu->actions());

    // Alt+S opens "Spiel", and N chooses "Neu".
    control<QLineEdit>(table(), "edTotal2")->setText(QStringLiteral("3"));
    QTest::keyClick(table(), Qt::Key_S, Qt::AltModifier);
    auto *game = table()->findChild<QMenu *>(QStringLiteral("mGame"));
    QTRY_VERIFY(game->isVisible());
    QTest::keyClick(game, Qt::Key_N);
    QTRY_COMPARE(control<QLineEdit>(table(), "edTotal2")->text(), QString());
}

void TestKeyboard::screenReadersHearWhatIsShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("seat 2's name") << "fKuz" << "edPlayer2" << "Name von Spieler 2";
    QTest::newRow("seat 1's round sum") << "fKuz" << "edScore1" << "Augen von Spieler 1 in dieser Runde";
    QTest::newRow("seat 3's points") << "fKuz" << "edTotal3" << "Punkte von Spieler 3";
    QTest::newRow("a die on the table") << "fKuz" << "imDice27" << "Spieler 2, 3. Wurf, Würfel 1";
    QTest::newRow("the roll button") << "fKuz" << "btRoll2" << "Würfeln!";
    QTest::newRow("a rolling die") << "fDice" << "imDice2" << "Würfel 2";
    QTest::newRow("the throw's sum") << "fDice" << "edScore" << "Augen dieses Wurfs";
    QTest::newRow("a die box") << "fDice2" << "edDice32" << "3. Wurf, Würfel 2";
    QTest::newRow("a throw's sum box") << "fDice2" << "edDice4S" << "Summe des 4. Wurfs";
}

void TestKeyboard::screenReadersHearWhatIsShown()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget *top = window == QStringLiteral("fKuz") ? static_cast<QWidget *>(table())
                   : window == QStringLiteral("fDice") ? static_cast<QWidget *>(windows.fDice)
                                                       : static_cast<QWidget *>(windows.fDice2);
    auto *widget = top->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);

    // A die tells its pips once it shows them, and nothing when it is empty.
    if (control == QStringLiteral("imDice27")) {
        playScripted(2, Pips{{{1, 2, 3}, {4, 5, 6}, {5, 0, 0}}}, 26);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("5 Augen"));
        playScripted(2, Pips{{{1, 1, 1}}}, 3);
        QCOMPARE(face->text(QAccessible::Description), QString());
    }
    if (control == QStringLiteral("btRoll2"))
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Runde 1. Spieler 2 ist am Zug: „Würfeln!“ drücken."));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
