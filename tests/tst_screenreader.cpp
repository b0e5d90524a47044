// A player who uses the keyboard only, or a screen reader: what has the focus after each step,
// what is said there, and what a screen reader's bridge is sent (each change once, nothing
// stale, no rolling faces).

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "testsupport.h"

#include <QAccessibleTextInterface>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Plays the scripted throws in the rolling window: each with as many dice as it lists.
void throwScripted(TfDice *dice, const std::vector<std::vector<int>> &throws)
{
    RollingWindowDriver::scriptThrows(dice, throws);
    for (std::size_t t = 0; t < throws.size(); ++t) {
        if (t > 0) {
            const QByteArray radio = "rbDices" + QByteArray::number(int(throws[t].size()));
            control<QRadioButton>(dice, radio.constData())->click();
            control<QPushButton>(dice, "btRoll")->click();
        }
        finishThrow(dice);
    }
}
} // namespace

class TestScreenReader : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void focusAndWordsAfterAThrow_data();
    void focusAndWordsAfterAThrow();
    void diceAreDescribedOnceAThrowHasEnded();
    void noDieShowsAFaceThatDoesNotCount();
    void turnChangeSaysTheNewStateOnce();
    void newGameGivesTheFocusToTheRollButton_data();
    void newGameGivesTheFocusToTheRollButton();
    void refusedNameSaysWhy_data();
    void refusedNameSaysWhy();
    void entryWindowSaysWhatABoxTakes();
    void throwsAreHeardOnceWhereverTheFocusGoes();
    void entryWindowAnnouncesEachPipAndRefusal();
    void newGameAndSettingsAreAnnounced_data();
    void newGameAndSettingsAreAnnounced();
    void menuCommandIsTheFirstThingHeard_data();
    void menuCommandIsTheFirstThingHeard();
    void descriptionOfTheFocusWaitsUntilItMoves();
    void diceChoiceIsOneStopChosenWithArrows();
    void f10OpensTheMenuBar();
    void escapeInASubmenuGoesBackToItsMenu();
    void aboutTakesTheKeyboardStraightFromTheMenu();
    void nameBoxIsEnteredWithoutASelection();
    void textBoxesAreReadWhole_data();
    void textBoxesAreReadWhole();
    void sameSentenceLaterIsSaidAgain();
    void turnsNewsIsHeardOnceAtTheButton();
};

void TestScreenReader::focusAndWordsAfterAThrow_data()
{
    QTest::addColumn<std::vector<std::vector<int>>>("throws");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("onTable");
    QTest::newRow("over 21 after two throws")
        << std::vector<std::vector<int>>{{6, 6, 6}, {2, 1, 1}} << "2. Wurf: 2, 1, 1 = 4; zusammen 22; über 21" << "btDone"
        << "22 Augen, über 21";
    QTest::newRow("21 after two throws: a third is still due")
        << std::vector<std::vector<int>>{{6, 6, 6}, {3}} << "2. Wurf: 3 = 3; zusammen 21; 21 – ein dritter Wurf muss noch sein" << "btRoll" << "";
    // Enter then ends the turn instead of throwing a fourth time, which could only go over.
    QTest::newRow("21 after three throws")
        << std::vector<std::vector<int>>{{5, 5, 5}, {3}, {3}} << "3. Wurf: 3 = 3; zusammen 21; genau 21" << "btDone"
        << "21 Augen, genau 21";
    QTest::newRow("under 21 after three throws")
        << std::vector<std::vector<int>>{{1, 2, 3}, {4}, {5}} << "3. Wurf: 5 = 5; zusammen 15; noch 6 bis 21" << "btDone" << "15 Augen";
}

void TestScreenReader::focusAndWordsAfterAThrow()
{
    QFETCH(std::vector<std::vector<int>>, throws);
    QFETCH(QString, said);
    QFETCH(QString, focus);
    QFETCH(QString, onTable);
    QString saidInWindow;
    QString focusInWindow;
    whenModal<TfDice>([&](TfDice *dice) {
        throwScripted(dice, throws);
        // The window's own focus, which is the keyboard's while the window is active (offscreen,
        // another window's late activation may hold the application's for a moment).
        QWidget *focused = dice->focusWidget();
        QVERIFY(focused);
        saidInWindow = focused->accessibleDescription();
        focusInWindow = focused->objectName();
        if (focusInWindow == QStringLiteral("btDone"))
            QTest::keyClick(focused, Qt::Key_Return);
        else
            dice->accept();
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(saidInWindow, said);
    QCOMPARE(focusInWindow, focus);
    if (!onTable.isEmpty()) {
        // The table says the same at its focus, the next seat's button.
        QCOMPARE(table()->focusWidget(), roll(1));
        QVERIFY2(roll(1)->accessibleDescription().contains(onTable), qPrintable(roll(1)->accessibleDescription()));
    }
}

void TestScreenReader::diceAreDescribedOnceAThrowHasEnded()
{
    // The rolling faces are no results: each die is described once, when the throw has ended.
    AccessibilityRecorder recorder;
    std::array<int, 3> changes{};
    std::array<QString, 3> described;
    whenModal<TfDice>([&](TfDice *dice) {
        RollingWindowDriver::scriptThrows(dice, {{2, 4, 6}});
        recorder.clear();
        finishThrow(dice);
        for (int p = 0; p < 3; ++p) {
            auto *image = control<QLabel>(dice, QByteArray("imDice" + QByteArray::number(p + 1)).constData());
            changes[std::size_t(p)] = recorder.count(QAccessible::DescriptionChanged, image);
            described[std::size_t(p)] = image->accessibleDescription();
        }
        playRollingTurn(dice, {});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(changes, (std::array<int, 3>{1, 1, 1}));
    QCOMPARE(described, (std::array<QString, 3>{"2 Augen", "4 Augen", "6 Augen"}));
}

void TestScreenReader::noDieShowsAFaceThatDoesNotCount()
{
    // A picture fails in the middle of a roll: the die shows nothing rather than an old face.
    PictureFolder folder;
    MessageCatcher catcher;
    std::array<int, 3> shown{};
    std::array<int, 3> counted{};
    whenModal<TfDice>([&](TfDice *dice) {
        // The first five ticks show sixes, the rest ones, whose picture is gone by then.
        RollingWindowDriver::scriptThrows(dice, {{6, 6, 6}});
        for (int tick = 0; tick < 5; ++tick)
            RollingWindowDriver::tick(dice);
        RollingWindowDriver::scriptThrows(dice, {{1, 1, 1}});
        folder.remove(1);
        finishThrow(dice);
        for (int p = 0; p < 3; ++p) {
            shown[std::size_t(p)] = pipsShown(control<QLabel>(dice, QByteArray("imDice" + QByteArray::number(p + 1)).constData()));
            counted[std::size_t(p)] = dice->sheet().dice[0][std::size_t(p)];
        }
        folder.restore();
        playRollingTurn(dice, {});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(counted, (std::array<int, 3>{1, 1, 1}));
    QCOMPARE(shown, (std::array<int, 3>{0, 0, 0}));
    QCOMPARE(catcher.messages().size(), std::size_t(1));
}

void TestScreenReader::turnChangeSaysTheNewStateOnce()
{
    // After "Fertig" the table's next button takes the focus saying the new state, and no
    // control of the table is focused or described with the old one on the way.
    AccessibilityRecorder recorder;
    whenModal<TfDice>([&](TfDice *dice) {
        // Its activation first, so that none arrives after it has closed.
        QVERIFY(QTest::qWaitForWindowActive(dice));
        throwScripted(dice, {{6, 6, 6}, {1, 1, 1}});
        recorder.clear();
        control<QPushButton>(dice, "btDone")->click();
    });
    roll(2)->click();
    waitForModalActions();
    table()->activateWindow(); // the window manager's part once the dice window is gone
    QTRY_COMPARE(QApplication::activeWindow(), table());
    // The table's own: the dice window's late activation offscreen may still be recorded.
    QStringList focused = recorder.said(QAccessible::Focus, table());
    QVERIFY(!focused.isEmpty());
    for (const QString &said : focused)
        QVERIFY2(said.contains(QStringLiteral("Computer ist am Zug")), qPrintable(said));
    // Described once with the news; once the focus has moved on (offscreen, the dice window's late
    // activation may take it), only with whose turn it is.
    QStringList described;
    for (const auto &event : recorder.events())
        if (event.type == QAccessible::DescriptionChanged && event.object == roll(1))
            described << event.description;
    QVERIFY(!described.isEmpty());
    QVERIFY2(described.first().contains(QStringLiteral("Spieler 2: 21 Augen")), qPrintable(described.join(QStringLiteral(" | "))));
    QCOMPARE(described.filter(QStringLiteral("Spieler 2: 21 Augen")).size(), 1);

    // The computer's turn ends the round: the result is said once, at seat 2's button.
    recorder.clear();
    QTest::keyClick(roll(1), Qt::Key_Return);
    QCOMPARE(table()->focusWidget(), roll(2));
    focused = recorder.said(QAccessible::Focus, table());
    QCOMPARE(focused.size(), 1);
    QVERIFY2(focused.first().contains(QStringLiteral("Runde 1 vorbei")), qPrintable(focused.first()));
    QCOMPARE(recorder.count(QAccessible::DescriptionChanged, roll(2)), 1);
}

void TestScreenReader::newGameGivesTheFocusToTheRollButton_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Neu") << "mGameNew";
    QTest::newRow("2 Spieler") << "mSettingsPlayers2";
    QTest::newRow("3 Spieler") << "mSettingsPlayers3";
    QTest::newRow("Computer spielt") << "mSettingsPlayersComputer";
}

void TestScreenReader::newGameGivesTheFocusToTheRollButton()
{
    QFETCH(QString, command);
    nameBox(2)->setFocus(); // wherever the focus was
    item(command.toLatin1().constData())->trigger();
    QCOMPARE(table()->focusWidget(), roll(2));
    // Enter presses it.
    ScriptedTurns turns;
    turns.add({Pips{{{1, 1, 1}}}, 3});
    table()->setTurnSource(&turns);
    QTest::keyClick(table()->focusWidget(), Qt::Key_Return);
    table()->setTurnSource(nullptr);
    QCOMPARE(turns.seatsAsked(), std::vector<int>{2});
}

void TestScreenReader::refusedNameSaysWhy_data()
{
    // A quoted name is kept on one line: its spaces do not break.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QStringList{} << 2 << "" << "Ein Name darf nicht leer sein. Es bleibt beim Namen „Spieler\u00a02“.";
    QTest::newRow("another seat's name") << QStringList{} << 2 << "Computer"
                                         << "„Computer“ ist schon der Name von Spieler 1. Es bleibt beim Namen „Spieler\u00a02“.";
    QTest::newRow("the computer's name in seat 1") << QStringList{"mSettingsPlayersComputer"} << 1 << "Computer"
                                                   << "„Computer“ ist dem Computer vorbehalten. Es bleibt beim Namen „Spieler\u00a01“.";
    QTest::newRow("another seat's default name") << QStringList{} << 2 << "Spieler 3"
                                                 << "„Spieler\u00a03“ ist der vorgegebene Name von Spieler 3. Es bleibt beim Namen „Spieler\u00a02“.";
}

void TestScreenReader::refusedNameSaysWhy()
{
    QFETCH(QStringList, commands);
    QFETCH(int, seat);
    QFETCH(QString, name);
    QFETCH(QString, why);
    for (const QString &command : commands)
        item(command.toLatin1().constData())->trigger();
    MessageCatcher catcher;
    nameBox(seat)->setFocus();
    nameBox(seat)->selectAll();
    QTest::keyClick(nameBox(seat), Qt::Key_Delete);
    typeText(nameBox(seat), name);
    QTest::keyClick(nameBox(seat), Qt::Key_Return);
    QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(catcher.messages()[0].text, QStringLiteral("Ungültiger Name für Spieler %1").arg(seat));
    QCOMPARE(catcher.messages()[0].informativeText, why);
}

void TestScreenReader::entryWindowSaysWhatABoxTakes()
{
    // A key that a die box drops says why, beside "Fertig" and at the box (which has the focus);
    // a good entry takes it back.
    item("mSettingsDicesReal")->trigger();
    QStringList said;
    QStringList beside;
    QStringList kept;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        QVERIFY(QTest::qWaitForWindowActive(entry));
        auto *refused = control<QLabel>(entry, "laRefused");
        const auto type = [&](const char *box, const QString &text) {
            auto *field = control<QLineEdit>(entry, box);
            field->setFocus();
            typeText(field, text);
            said << field->accessibleDescription();
            beside << refused->text();
            kept << field->text();
        };
        type("edDice11", QStringLiteral("7"));
        type("edDice11", QStringLiteral("x"));
        type("edDice12", QStringLiteral("4")); // die 1 is still empty
        type("edDice11", QStringLiteral("3"));
        typeEntries(entry, {"3", "4", "5", "1", "", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
    const QString range = QStringLiteral("Nur 1 bis 6: so viele Augen zeigt ein Würfel.");
    const QString order = QStringLiteral("Erst die Würfel links davon und die Würfe davor eintragen.");
    QCOMPARE(said, (QStringList{range, range, order, QString()}));
    QCOMPARE(beside, (QStringList{range, range, order, QString()}));
    QCOMPARE(kept, (QStringList{QString(), QString(), QString(), QStringLiteral("3")}));
}

void TestScreenReader::throwsAreHeardOnceWhereverTheFocusGoes()
{
    // Each throw is heard once: announced where the focus stays on "Würfeln", from "Fertig"'s
    // description where the focus moves there. Rolling faces say nothing; no description is sent
    // for the focused button (a screen reader drops those) until the focus has left it.
    item("mSettingsDicesAuto")->trigger(); // the person starts every throw
    AccessibilityRecorder recorder;
    QStringList announced;
    QStringList atDone;
    int rollingDescriptions = -1;
    int rollDescriptions = -1;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        auto *rollButton = control<QPushButton>(dice, "btRoll");
        auto *done = control<QPushButton>(dice, "btDone");
        // Offscreen, the table's late activation may have taken the keyboard meanwhile.
        dice->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), rollButton);
        recorder.clear();
        rollButton->click();
        for (const std::vector<int> &faces : std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {2, 6, 1}}) {
            RollingWindowDriver::scriptThrows(dice, {faces});
            RollingWindowDriver::tick(dice);
        }
        rollingDescriptions = 0;
        for (const char *image : {"imDice1", "imDice2", "imDice3"})
            rollingDescriptions += recorder.count(QAccessible::DescriptionChanged, control<QLabel>(dice, image));
        RollingWindowDriver::scriptThrows(dice, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
        finishThrow(dice);
        for (int throwNo = 2; throwNo <= 3; ++throwNo) {
            rollButton->click();
            finishThrow(dice);
        }
        announced = recorder.announced();
        QCOMPARE(dice->focusWidget(), done);
        for (const QString &said : recorder.said(QAccessible::Focus, dice))
            if (said.startsWith(QStringLiteral("Fertig:")))
                atDone << said;
        QCoreApplication::processEvents(); // the description that waited for the focus to leave
        rollDescriptions = recorder.count(QAccessible::DescriptionChanged, rollButton);
        done->click();
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(rollingDescriptions, 0);
    QCOMPARE(announced, (QStringList{QStringLiteral("1. Wurf: 1, 1, 1 = 3; zusammen 3; noch 18 bis 21"),
                                     QStringLiteral("2. Wurf: 2, 2, 2 = 6; zusammen 9; noch 12 bis 21")}));
    QCOMPARE(atDone, QStringList{QStringLiteral("Fertig: 3. Wurf: 3, 3, 3 = 9; zusammen 18; noch 3 bis 21")});
    QCOMPARE(rollDescriptions, 1);
}

void TestScreenReader::entryWindowAnnouncesEachPipAndRefusal()
{
    // The key echo says the digit; what it did follows: the throw, its sum, the total and what is
    // left, or why it was not taken. The refusal stands only at the box typed in.
    item("mSettingsDicesReal")->trigger();
    AccessibilityRecorder recorder;
    QStringList describedBoxes;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        QVERIFY(QTest::qWaitForWindowActive(entry));
        recorder.clear();
        for (const auto &[box, pips] : std::vector<std::pair<const char *, const char *>>{
                 {"edDice11", "6"}, {"edDice12", "5"}, {"edDice13", "7"}, {"edDice13", "4"}, {"edDice21", "6"}, {"edDice31", "2"}}) {
            auto *field = control<QLineEdit>(entry, box);
            field->setFocus();
            typeText(field, QString::fromLatin1(pips));
        }
        auto *field = control<QLineEdit>(entry, "edDice33");
        field->setFocus();
        // Offscreen, the table's late activation may have taken the keyboard meanwhile.
        entry->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        typeText(field, QStringLiteral("1")); // die 2 of throw 3 is still empty
        const auto described = [&] {
            QStringList boxes;
            for (int t = 1; t <= 4; ++t)
                for (int d = 1; d <= 3; ++d)
                    if (auto *box = control<QLineEdit>(entry, QStringLiteral("edDice%1%2").arg(t).arg(d).toLatin1().constData());
                        !box->accessibleDescription().isEmpty())
                        boxes << box->objectName();
            return boxes;
        };
        // Not at the box while the screen reader is at it (it hears the announcement), and at
        // no other box; at the box once the focus has left it.
        describedBoxes << described().join(QLatin1Char(','));
        control<QLineEdit>(entry, "edDice32")->setFocus();
        QCoreApplication::processEvents();
        describedBoxes << described().join(QLatin1Char(','));
        typeEntries(entry, {"", "", "", "", "", "", "", "", "", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(recorder.announced(), (QStringList{
                                       QStringLiteral("1. Wurf: 6 = 6; zusammen 6; noch 15 bis 21"),
                                       QStringLiteral("1. Wurf: 6, 5 = 11; zusammen 11; noch 10 bis 21"),
                                       QStringLiteral("7 gilt nicht. Nur 1 bis 6: so viele Augen zeigt ein Würfel."),
                                       QStringLiteral("1. Wurf: 6, 5, 4 = 15; zusammen 15; noch 6 bis 21. Chance, mit dem "
                                                      "nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel 100\u00a0%, "
                                                      "2 Würfel 42\u00a0%, 3 Würfel 9\u00a0%"),
                                       QStringLiteral("2. Wurf: 6 = 6; zusammen 21; 21 – ein dritter Wurf muss noch sein"),
                                       QStringLiteral("3. Wurf: 2 = 2; zusammen 23; über 21"),
                                       QStringLiteral("1 gilt nicht. Erst die Würfel links davon und die Würfe davor eintragen."),
                                   }));
    QCOMPARE(describedBoxes, (QStringList{QString(), QStringLiteral("edDice33")}));
}

void TestScreenReader::newGameAndSettingsAreAnnounced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("said");
    const QString newGame = QStringLiteral("Neues Spiel. Runde 1. Spieler 2 ist am Zug: „Würfeln!“ drücken.");
    QTest::newRow("Neu") << "mGameNew" << newGame;
    QTest::newRow("3 Spieler") << "mSettingsPlayers3"
                               << "Anzahl der Spieler: „3 Spieler“. Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder "
                                  "der Computer. Beginnt ein neues Spiel. " + newGame;
    QTest::newRow("Computer spielt") << "mSettingsPlayersComputer"
                                     << "„Computer spielt“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt "
                                        "ein neues Spiel. " + newGame;
    QTest::newRow("Echte Würfel") << "mSettingsDicesReal"
                                  << "Würfelmethode: „Echte Würfel“. Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.";
    QTest::newRow("1. Wurf automatisch") << "mSettingsDicesAuto"
                                         << "„1. Wurf automatisch“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.";
    QTest::newRow("1/2 0 [0}") << "mSettingsEval2"
                               << "Rundenwertung: „1/2 0 [0}“. Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle "
                                  "anderen keinen. Wer über 21 kommt, bekommt nie einen Punkt.";
}

void TestScreenReader::newGameAndSettingsAreAnnounced()
{
    // Said once, after the focus' own words as the menu closes, with what the setting does.
    QFETCH(QString, command);
    QFETCH(QString, said);
    AccessibilityRecorder recorder;
    item(command.toLatin1().constData())->trigger();
    QVERIFY(recorder.announced().isEmpty()); // not before the focus is back from the menu
    QTRY_COMPARE(recorder.announced(), QStringList{said});
    // Nothing else is waiting to be said once the events of the command are handled.
    QCoreApplication::processEvents();
    const auto *waiting = qApp->findChild<QTimer *>(QStringLiteral("kuzAnnouncementWaiting"));
    QVERIFY(waiting && !waiting->isActive());
    QCOMPARE(recorder.announced().size(), 1);
}

void TestScreenReader::descriptionOfTheFocusWaitsUntilItMoves()
{
    // A screen reader drops description changes of the control it is at: nothing is sent for
    // the focused button, and a description set again unchanged is not sent at all.
    AccessibilityRecorder recorder;
    QCOMPARE(table()->focusWidget(), roll(2));
    const QString before = roll(2)->accessibleDescription();
    item("mSettingsEval2")->trigger(); // the status stays the same
    item("mSettingsEval1")->trigger();
    QCOMPARE(recorder.count(QAccessible::DescriptionChanged, roll(2)), 0);
    nameBox(2)->setFocus();
    nameBox(2)->setText(QStringLiteral("Anna"));
    QTest::keyClick(nameBox(2), Qt::Key_Return); // the status names Anna now
    roll(2)->setFocus();
    QCOMPARE(recorder.count(QAccessible::DescriptionChanged, roll(2)), 1);
    QVERIFY(roll(2)->accessibleDescription() != before);
    recorder.clear();
    ScriptedTurns turns;
    turns.add({Pips{{{6, 6, 6}}}, 18});
    table()->setTurnSource(&turns);
    QTest::keyClick(roll(2), Qt::Key_Return); // the focus moves on to the computer's button
    table()->setTurnSource(nullptr);
    QCOMPARE(table()->focusWidget(), roll(1));
    // Seat 2's button is described anew once the focus has left it, not while it had it.
    QTRY_COMPARE(roll(2)->accessibleDescription(), QStringLiteral("Anna würfelt"));
    QCOMPARE(recorder.count(QAccessible::DescriptionChanged, roll(2)), 1);
}

void TestScreenReader::diceChoiceIsOneStopChosenWithArrows()
{
    // Tab enters the dice choice at the checked button; the arrow keys choose among the enabled
    // ones; Enter throws with the choice.
    item("mSettingsDicesAuto")->trigger();
    QStringList path;
    int diceOfThrow2 = 0;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        auto *rollButton = control<QPushButton>(dice, "btRoll");
        QTest::keyClick(rollButton, Qt::Key_Space);
        finishThrow(dice);
        const auto press = [&](Qt::Key key) {
            QWidget *focus = dice->focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, key);
            path << (dice->focusWidget() ? dice->focusWidget()->objectName() : QString());
        };
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Tab})
            press(key);
        QVERIFY(control<QRadioButton>(dice, "rbDices2")->isChecked());
        rollButton->setFocus();
        rollButton->click();
        finishThrow(dice);
        const ThrowSheet sheet = dice->sheet();
        diceOfThrow2 = int(std::count_if(sheet.dice[1].begin(), sheet.dice[1].end(), [](int p) { return p > 0; }));
        while (rollButton->isEnabled()) {
            rollButton->click();
            finishThrow(dice);
        }
        control<QPushButton>(dice, "btDone")->click();
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(path, (QStringList{"rbDices3", "rbDices2", "rbDices1", "rbDices1", "rbDices2", "btRoll"}));
    QCOMPARE(diceOfThrow2, 2);
}

void TestScreenReader::f10OpensTheMenuBar()
{
    // As on GNOME: F10 opens the first menu; one Escape leaves it and the bar (Qt's own way
    // kept the bar's keyboard, and a screen reader said nothing), and the focus is back where
    // it was.
    QCOMPARE(table()->focusWidget(), roll(2));
    QTest::keyClick(roll(2), Qt::Key_F10);
    auto *menu = control<QMenu>(table(), "mGame");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(table()->focusWidget(), roll(2)); // the window's own: offscreen deactivates it
}

void TestScreenReader::escapeInASubmenuGoesBackToItsMenu()
{
    // A submenu's Escape goes back to its menu; that menu's Escape leaves the bar.
    QTest::keyClick(roll(2), Qt::Key_F10);
    auto *menu = control<QMenu>(table(), "mGame");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Right);
    auto *settings = control<QMenu>(table(), "mSettings");
    QTRY_VERIFY(settings->isVisible()); // at its first item, "Anzahl der Spieler"
    QTest::keyClick(settings, Qt::Key_Right);
    auto *players = control<QMenu>(table(), "mSettingsPlayers");
    QTRY_VERIFY(players->isVisible());
    QTest::keyClick(players, Qt::Key_Escape);
    QTRY_VERIFY(!players->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(settings->isVisible());
    QTest::keyClick(settings, Qt::Key_Escape);
    QTRY_COMPARE(table()->focusWidget(), roll(2)); // the window's own: offscreen deactivates it
}

void TestScreenReader::aboutTakesTheKeyboardStraightFromTheMenu()
{
    // The focus goes from the menu into the About box without touching the roll button first
    // (Orca 48 read the box twice around it), and comes back to the button once it is closed.
    AccessibilityRecorder recorder;
    QTest::keyClick(roll(2), Qt::Key_F10);
    auto *help = control<QMenu>(table(), "mHelp");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    QTRY_VERIFY(help->isVisible());
    help->setActiveAction(control<QAction>(table(), "mHelpAbout"));
    QTest::keyClick(help, Qt::Key_Return);
    QMessageBox *about = nullptr;
    QTRY_VERIFY((about = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
    QTRY_COMPARE(QApplication::focusWidget(), about->button(QMessageBox::Ok));
    QCOMPARE(recorder.count(QAccessible::Focus, roll(2)), 0);
    QTest::keyClick(about->button(QMessageBox::Ok), Qt::Key_Return);
    table()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table()));
    QTRY_COMPARE(QApplication::focusWidget(), roll(2));
}

void TestScreenReader::menuCommandIsTheFirstThingHeard_data()
{
    // The keys after F10, which opens "Spiel"; nothing heard stands for the game's prompt.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("heard");
    QTest::newRow("Neu") << QList<int>{Qt::Key_Down, Qt::Key_Return}
                         << "Neues Spiel. Runde 1. Spieler 2 ist am Zug: „Würfeln!“ drücken.";
    QTest::newRow("menu left with Escape") << QList<int>{Qt::Key_Escape} << QString();
    // Settings, Rundenwertung, its second item.
    QTest::newRow("a setting") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
                               << "Rundenwertung: „1/2 0 [0}“. Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle "
                                  "anderen keinen. Wer über 21 kommt, bekommt nie einen Punkt.";
    // Settings, Würfelmethode, its last item: a switch.
    QTest::newRow("a switch") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
                              << "„1. Wurf automatisch“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.";
}

void TestScreenReader::menuCommandIsTheFirstThingHeard()
{
    // The roll button the focus comes back to does not read the game's prompt before what the
    // command did, and nothing after it; left without a command, the prompt follows the button.
    // Either way the button has its prompt again for its next visit.
    QFETCH(QList<int>, keys);
    QFETCH(QString, heard);
    AccessibilityRecorder recorder;
    const QString prompt = roll(2)->accessibleDescription();
    QVERIFY(!prompt.isEmpty());
    QTest::keyClick(roll(2), Qt::Key_F10);
    QTRY_VERIFY(control<QMenu>(table(), "mGame")->isVisible());
    for (const int key : keys) {
        QCoreApplication::processEvents(); // as before a person's next key
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(key));
    }
    QTRY_COMPARE(QApplication::focusWidget(), roll(2));
    QCOMPARE(roll(2)->accessibleDescription(), QString());
    QTRY_COMPARE(recorder.announced().size(), 1);
    QCOMPARE(recorder.announced().first(), heard.isEmpty() ? prompt : heard);
    QTest::qWait(50); // nothing follows once the menu's events are handled
    QCOMPARE(recorder.announced().size(), 1);
    table()->activateWindow(); // the offscreen platform leaves the table inactive after a popup
    QVERIFY(QTest::qWaitForWindowActive(table()));
    nameBox(2)->setFocus();
    QTRY_COMPARE(roll(2)->accessibleDescription(), prompt);
}

void TestScreenReader::nameBoxIsEnteredWithoutASelection()
{
    // A screen reader reads a selection out after the box (Orca 43 its end, Orca 48 "selected"):
    // while one listens, Tab enters the box without selecting the name. Without one, Tab selects
    // as usual. Shift+Tab from seat 2's button goes back over its points and its sum to its name.
    const auto backToTheName = [this] {
        roll(2)->setFocus();
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(table()->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(table()->focusWidget(), nameBox(2));
    };
    QLineEdit *box = nameBox(2);
    backToTheName();
    QCOMPARE(box->selectedText(), box->text());
    AccessibilityRecorder recorder;
    backToTheName();
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->text(), QStringLiteral("Spieler 2"));
}

void TestScreenReader::textBoxesAreReadWhole_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("a name") << QByteArray("edPlayer2") << "Spieler 2";
    QTest::newRow("one-digit points") << QByteArray("edTotal2") << "1";
    QTest::newRow("the computer's name") << QByteArray("edPlayer1") << "Computer";
}

void TestScreenReader::textBoxesAreReadWhole()
{
    // A screen reader reads a text box's line from its text and its attribute runs; every offset
    // lies in one run over the whole text, and the line is the whole text.
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    playScripted(2, Pips{{{1, 0, 0}}}, 1);
    roll(1)->click(); // the computer's turn ends the round: seat 2 gets its point
    AccessibilityRecorder recorder;
    QLineEdit *edit = this->box(box.constData());
    QCOMPARE(edit->text(), text);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(access && access->textInterface());
    QAccessibleTextInterface *reading = access->textInterface();
    QCOMPARE(reading->characterCount(), text.size());
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -1;
        int end = -1;
        reading->attributes(offset, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, int(text.size())));
        QCOMPARE(reading->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
    }
}

void TestScreenReader::sameSentenceLaterIsSaidAgain()
{
    // The same refusal twice is two events: said twice, once the moment of the first has passed.
    AccessibilityRecorder recorder;
    item("mSettingsDicesReal")->trigger();
    QStringList heard;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        auto *first = control<QLineEdit>(entry, "edDice11");
        recorder.clear();
        QTest::keyClick(first, Qt::Key_7);
        QTest::qWait(1600);
        QTest::keyClick(first, Qt::Key_7);
        heard = recorder.announced();
        typeEntries(entry, {"1", "1", "1", "1", "", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    QVERIFY(waitForModalActions());
    const QString refusal = QStringLiteral("7 gilt nicht. Nur 1 bis 6: so viele Augen zeigt ein Würfel.");
    QCOMPARE(heard.count(refusal), 2);
}

void TestScreenReader::turnsNewsIsHeardOnceAtTheButton()
{
    // The next button says what the turn brought as the focus arrives; coming back to it later
    // (after the help or a message), only whose turn it is.
    AccessibilityRecorder recorder;
    playScripted(2, Pips{{{6, 6, 6}, {1, 1, 1}}}, 21);
    QTRY_VERIFY(roll(1)->hasFocus());
    QVERIFY2(roll(1)->accessibleDescription().contains(QStringLiteral("Spieler 2: 21 Augen")),
             qPrintable(roll(1)->accessibleDescription()));
    nameBox(2)->setFocus(Qt::TabFocusReason);
    roll(1)->setFocus(Qt::BacktabFocusReason);
    QTRY_COMPARE(roll(1)->accessibleDescription(), QStringLiteral("Runde 1. Computer ist am Zug: „Würfelt...“ drücken."));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
