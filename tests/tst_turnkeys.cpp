// Every key in a dice window either does what it does on the table or says why not: F1 shows the
// help (which takes keys while the turn goes on), the Quit key ends the game, Escape and the close
// box tell how the turn ends, and the dice choice answers at its ends and throws with Return.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "testsupport.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
// Presses key in window as a person would: with the window active, at the control that has the
// focus, through the shortcuts of the window.
void pressIn(QWidget *window, const QKeySequence &key)
{
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QWidget *at = QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : window;
    QTest::keySequence(at, key);
    QCoreApplication::processEvents();
}
} // namespace

class TestTurnKeys : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void tableKeysAnswerInADiceWindow_data();
    void tableKeysAnswerInADiceWindow();
    void quitKeyEndsTheGameDuringATurn();
    void helpIsReadDuringATurn_data();
    void helpIsReadDuringATurn();
    void diceChoiceAnswersEveryKey();
    void stopBetweenThrowsSaysWhy();
    void entryWindowSaysWhatIsLeftOver21();

private:
    QLabel *status() const { return control<QLabel>(table(), "laStatus"); }
};

void TestTurnKeys::tableKeysAnswerInADiceWindow_data()
{
    QTest::addColumn<bool>("realDice");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("said");
    const QString rolling = QStringLiteral("Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.");
    const QString entry = QStringLiteral("Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.");
    // The same sentence twice within a moment is said once: the rows take turns.
    QTest::newRow("Escape, rolling") << false << "Escape" << rolling;
    QTest::newRow("Escape, real dice") << true << "Escape" << entry;
    QTest::newRow("close box, rolling") << false << "close" << rolling;
    QTest::newRow("close box, real dice") << true << "close" << entry;
    QTest::newRow("Ctrl+N") << false << "Ctrl+N" << "Ein neues Spiel erst, wenn dieser Zug zu Ende ist.";
    QTest::newRow("F10") << true << "F10" << "Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.";
}

void TestTurnKeys::tableKeysAnswerInADiceWindow()
{
    QFETCH(bool, realDice);
    QFETCH(QString, key);
    QFETCH(QString, said);
    if (realDice)
        item("mSettingsDicesReal")->trigger();
    AccessibilityRecorder recorder;
    bool stayed = false;
    QString shown;
    const auto press = [&](QDialog *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        recorder.clear();
        if (key == QStringLiteral("close")) {
            QCloseEvent closing;
            QCoreApplication::sendEvent(window, &closing);
        } else {
            pressIn(window, QKeySequence(key));
        }
        QCoreApplication::processEvents();
        stayed = window->isVisible();
        shown = status()->text();
    };
    if (realDice) {
        whenModal<TfDice2>([&](TfDice2 *entry) {
            press(entry);
            typeEntries(entry, {"1", "1", "1", "1", "", "", "1", "", "", "", "", ""});
        });
    } else {
        whenModal<TfDice>([&](TfDice *dice) {
            press(dice);
            playRollingTurn(dice);
        });
    }
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY(stayed);
    QCOMPARE(shown, said);
    QVERIFY2(recorder.announced().contains(said), qPrintable(recorder.announced().join(QStringLiteral(" | "))));
}

void TestTurnKeys::quitKeyEndsTheGameDuringATurn()
{
    bool open = false;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        pressIn(dice, QKeySequence(Qt::CTRL | Qt::Key_Q));
        open = table()->isVisible();
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY(!open);
}

void TestTurnKeys::helpIsReadDuringATurn_data()
{
    QTest::addColumn<bool>("openBefore");
    QTest::newRow("help closed") << false;
    QTest::newRow("help open behind the table") << true;
}

void TestTurnKeys::helpIsReadDuringATurn()
{
    // F1 in the dice window shows the help, also when it was left open behind the table (it
    // hid it then), which takes keys while the turn goes on; the table stays blocked until the
    // turn ends, and F1 in the help gives the turn back.
    QFETCH(bool, openBefore);
    TfHelp *help = windows.fHelp.get();
    if (openBefore) {
        item("mHelpHelp")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        table()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table()));
    }
    bool shown = false;
    bool scrolled = false;
    bool tableBlocked = false;
    bool backAtTheTurn = false;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        pressIn(dice, QKeySequence(Qt::Key_F1));
        shown = help->isVisible() && QTest::qWaitForWindowActive(help);
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        auto *manual = control<QPlainTextEdit>(help, "Memo1");
        const int before = manual->verticalScrollBar()->value();
        QTest::keyClick(manual, Qt::Key_PageDown);
        scrolled = manual->verticalScrollBar()->value() > before;
        tableBlocked = table()->windowHandle() && QGuiApplication::modalWindow() == dice->windowHandle();
        QTest::keyClick(manual, Qt::Key_F1);
        backAtTheTurn = !help->isVisible() && dice->isVisible();
        playRollingTurn(dice);
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY(shown);
    QVERIFY(scrolled);
    QVERIFY(tableBlocked);
    QVERIFY(backAtTheTurn);
}

void TestTurnKeys::diceChoiceAnswersEveryKey()
{
    AccessibilityRecorder recorder;
    item("mSettingsDicesAuto")->trigger(); // the first throw waits for "Würfeln"
    QStringList checked;
    QStringList heard;
    QStringList focusWhileRolling;
    bool fourthThrown = false;
    bool finishedWithReturn = false;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        auto *one = control<QRadioButton>(dice, "rbDices1");
        auto *three = control<QRadioButton>(dice, "rbDices3");
        // Before the first throw only three dice may be thrown: Left keeps them.
        three->setFocus(Qt::TabFocusReason);
        QTest::keyClick(three, Qt::Key_Left);
        checked << (three->isChecked() ? QStringLiteral("3") : QStringLiteral("moved"));
        RollingWindowDriver::scriptThrows(dice, {{1, 1, 1}, {1}, {1}, {1}});
        control<QPushButton>(dice, "btRoll")->click();
        finishThrow(dice);
        // Past the end of the choice, the key says the choice as it stands.
        three->setFocus(Qt::TabFocusReason);
        recorder.clear();
        QTest::keyClick(three, Qt::Key_Down);
        heard = recorder.announced();
        QTest::keyClick(three, Qt::Key_Up);
        QTest::keyClick(control<QRadioButton>(dice, "rbDices2"), Qt::Key_Up);
        checked << (one->isChecked() ? QStringLiteral("1") : QStringLiteral("not 1"));
        // Return on the choice throws, the fourth time too, and then finishes the turn.
        // While those dice roll the focus stays on the choice: moved to the disabled "Würfeln", a
        // screen reader said "greyed" and the throw before again.
        for (int throwNo = 2; throwNo <= 4; ++throwNo) {
            one->setFocus(Qt::TabFocusReason);
            QTest::keyClick(one, Qt::Key_Return);
            focusWhileRolling << dice->focusWidget()->objectName();
            finishThrow(dice);
        }
        fourthThrown = dice->sheet().dice[3][0] == 1;
        one->setFocus(Qt::TabFocusReason);
        QTest::keyClick(one, Qt::Key_Return);
        finishedWithReturn = !dice->isVisible();
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QCOMPARE(checked, (QStringList{"3", "1"}));
    QVERIFY2(heard.size() == 1 && heard.first().startsWith(QStringLiteral("3 Würfel. Chance, bei 21 oder darunter zu bleiben: ")),
             qPrintable(heard.join(QStringLiteral(" | "))));
    QCOMPARE(focusWhileRolling, (QStringList{"rbDices1", "rbDices1", "rbDices1"}));
    QVERIFY(fourthThrown);
    QVERIFY(finishedWithReturn);
}

void TestTurnKeys::stopBetweenThrowsSaysWhy()
{
    AccessibilityRecorder recorder;
    item("mSettingsDicesInt")->trigger();
    item("mSettingsDicesAuto")->trigger();
    QStringList heard;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        recorder.clear();
        control<QPushButton>(dice, "btStop")->click();
        heard = recorder.announced();
        control<QPushButton>(dice, "btRoll")->click();
        control<QPushButton>(dice, "btStop")->click();
        finishThrow(dice);
        playRollingTurn(dice);
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QCOMPARE(heard, QStringList{QStringLiteral("„Stopp“ hält rollende Würfel an; gerade rollen keine.")});
}

void TestTurnKeys::entryWindowSaysWhatIsLeftOver21()
{
    // Over 21 before the third throw, the entry window says at once what is left to do; a refused
    // key leaves an empty throw's sum box empty; after the fourth throw no chances are shown.
    AccessibilityRecorder recorder;
    item("mSettingsDicesReal")->trigger();
    QString heard;
    QString emptySum = QStringLiteral("not checked");
    QString chancesAfterFour = QStringLiteral("not checked");
    whenModal<TfDice2>([&](TfDice2 *entry) {
        for (const char *box : {"edDice11", "edDice12", "edDice13", "edDice21"})
            QTest::keyClicks(control<QLineEdit>(entry, box), QStringLiteral("6"));
        heard = recorder.announced().isEmpty() ? QString() : recorder.announced().last();
        auto *third = control<QLineEdit>(entry, "edDice31");
        third->setFocus();
        typeText(third, QStringLiteral("9"));
        emptySum = control<QLineEdit>(entry, "edDice3S")->text();
        typeEntries(entry, {"1", "", "", "1", "", "", "1", "", "", "1", "", ""});
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QVERIFY2(heard.endsWith(QStringLiteral("über 21. Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“")),
             qPrintable(heard));
    QCOMPARE(emptySum, QStringLiteral("0")); // the refused 9 changed the throw, which has no pip

    item("mSettingsDicesReal")->trigger();
    roll(1)->click(); // the computer ends the round
    whenModal<TfDice2>([&](TfDice2 *entry) {
        typeEntries(entry, {"1", "1", "1", "1", "", "", "1", "", "", "1", "", ""});
        chancesAfterFour = control<QLabel>(entry, "laChances")->text();
        entry->accept();
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    QCOMPARE(chancesAfterFour, QString());
}

QTEST_MAIN(TestTurnKeys)
#include "tst_turnkeys.moc"
