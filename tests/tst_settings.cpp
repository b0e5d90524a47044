// The settings menu and the seat names: marks, enabled items, fields, new games, and the
// name rule with its refusal.

#include "kuz_dice.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "settingsmenu.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {
// Object names of the checkable menu items. menuCommands() looks each one up and reads its mark,
// so a wrong mark anywhere in this list shows, not just one on the items a row triggers.
const QStringList kCheckable{"mSettingsPlayers2", "mSettingsPlayers3", "mSettingsPlayersComputer",
                             "mSettingsDicesApp", "mSettingsDicesInt", "mSettingsDicesReal",
                             "mSettingsDicesAuto", "mSettingsEval1", "mSettingsEval2",
                             "mSettingsEval3", "mSettingsEval4"};
// The marks expected on a table nobody has touched. Most expectations in menuCommands_data() are
// this list with one name swapped, so a changed default has to be entered here.
const QStringList kStart{"mSettingsPlayers2", "mSettingsPlayersComputer", "mSettingsDicesApp",
                         "mSettingsDicesAuto", "mSettingsEval1"};

// Builds an expected list from another by swapping one name. An empty "to" only removes, which
// describes a toggle switched off: without "mSettingsDicesAuto", kStart keeps four names. The new
// name goes to the end, so the result has no menu order and menuCommands() sorts before comparing.
QStringList replaced(QStringList marks, const QString &from, const QString &to)
{
    // The list came in by value, so the shared constants stay as they are.
    marks.removeAll(from);
    if (!to.isEmpty())
        marks << to;
    return marks;
}
} // namespace

// Two kinds of test share this class: those that drive the real menu and name boxes of the table
// window, and the last one, which builds a SettingsMenu of its own. The table tests spell out
// their commands from the start state (two seats, computer on), so each test and each data row
// needs a table in that state.
class TestSettings : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:

    void menuCommands_data();
    void menuCommands();
    void seatNameRule_data();
    void seatNameRule();
    void enterInAnUnchangedBoxAcceptsSilently();
    void focusLeavingTheBoxEndsTheEditing();
    void otherWindowsTakingTheFocusDoNotEndTheEditing();
    void tappingAltDoesNotEndTheEditing();
    void rightClickInTheBoxDoesNotEndTheEditing();
    void boxesNobodyCanEditAreNotChecked();
    void refusalNeverBringsTheComputerBack();
    void restoredNameIsNotTestedAgain();
    void menuItemsStandForTheirSettings();

private:
    // Finds a menu item by object name. The temporary byte array lives until the end of the full
    // expression, so the pointer holds for the whole lookup.
    QAction *item(const QString &name) { return control<QAction>(table(), name.toLatin1().constData()); }
    // Seats count from 1, as in the object names: nameBox(2) looks up "edPlayer2".
    QLineEdit *nameBox(int seat) { return control<QLineEdit>(table(), QByteArray("edPlayer" + QByteArray::number(seat)).constData()); }
    void enterName(int seat, const QString &name);

};

// Replaces the whole name of a seat the way a person would, by keyboard, and ends the editing with
// Return. It does not look at the outcome, so a caller expecting a refusal must have its
// MessageCatcher in place before the call.
void TestSettings::enterName(int seat, const QString &name)
{
    QLineEdit *box = nameBox(seat);
    box->setFocus();
    box->selectAll();
    // Typing nothing would leave the selected old name standing, so an empty name is entered by
    // deleting the selection.
    if (name.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        typeText(box, name);
    QTest::keyClick(box, Qt::Key_Return);
}

// A row gives the commands to trigger in order and the complete state expected afterwards. The
// mode is the number of the scoring rule, and the method is a word that methodNamed() turns into
// the value the game holds.
void TestSettings::menuCommands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("threeSeatRules"); // "2 1 0" and "2/3 1 0" enabled
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("newGame"); // by the last command

    const QString app = QStringLiteral("application");
    // Base for the rows that end with three seats: only the seat mark differs from the start.
    const QStringList three = replaced(kStart, "mSettingsPlayers2", "mSettingsPlayers3");
    // With no command there is nothing to wipe, so the last column is not looked at in this row.
    QTest::newRow("at start") << QStringList{} << kStart << false << 2 << 1 << app << false;
    QTest::newRow("3 Spieler") << QStringList{"mSettingsPlayers3"} << three << true << 3 << 1 << app << true;
    // Choosing the seat count already in force still starts a new game, unlike choosing the same
    // dice again further down.
    QTest::newRow("3 Spieler again") << QStringList{"mSettingsPlayers3", "mSettingsPlayers3"} << three << true << 3 << 1 << app << true;
    QTest::newRow("2 Spieler again") << QStringList{"mSettingsPlayers2"} << kStart << false << 2 << 1 << app << true;
    // Triggering a disabled action has no effect in Qt, so marks, mode and the planted points all
    // stay.
    QTest::newRow("disabled 2 1 0 does nothing") << QStringList{"mSettingsEval3"} << kStart << false << 2 << 1 << app << false;
    QTest::newRow("2 1 0 with three seats") << QStringList{"mSettingsPlayers3", "mSettingsEval3"}
                                            << replaced(three, "mSettingsEval1", "mSettingsEval3") << true << 3 << 3 << app << false;
    // The mode goes 1, 3 and back to 1: with two seats rule 3 is not available, and its
    // counterpart is rule 1. In the next row rule 4 becomes rule 2 in the same way.
    QTest::newRow("2 1 0 falls back to 1 0 [0]") << QStringList{"mSettingsPlayers3", "mSettingsEval3", "mSettingsPlayers2"}
                                                 << kStart << false << 2 << 1 << app << true;
    QTest::newRow("2/3 1 0 falls back to 1/2 0 [0}") << QStringList{"mSettingsPlayers3", "mSettingsEval4", "mSettingsPlayers2"}
                                                     << replaced(kStart, "mSettingsEval1", "mSettingsEval2") << false << 2 << 2 << app << true;
    // A rule that fits both seat counts survives the change to three seats and back, so the mode
    // is still 2 and not the default 1.
    QTest::newRow("1/2 0 [0} stays") << QStringList{"mSettingsEval2", "mSettingsPlayers3", "mSettingsPlayers2"}
                                     << replaced(kStart, "mSettingsEval1", "mSettingsEval2") << false << 2 << 2 << app << true;
    QTest::newRow("3 Spieler keeps the rule") << QStringList{"mSettingsEval2", "mSettingsPlayers3"}
                                              << replaced(three, "mSettingsEval1", "mSettingsEval2") << true << 3 << 2 << app << true;
    QTest::newRow("1 0 [0] again") << QStringList{"mSettingsEval2", "mSettingsEval1"} << kStart << false << 2 << 1 << app << false;
    QTest::newRow("Interaktiv") << QStringList{"mSettingsDicesInt"} << replaced(kStart, "mSettingsDicesApp", "mSettingsDicesInt")
                                << false << 2 << 1 << "interactive" << false;
    QTest::newRow("Echte Würfel") << QStringList{"mSettingsDicesReal"} << replaced(kStart, "mSettingsDicesApp", "mSettingsDicesReal")
                                  << false << 2 << 1 << "user" << false;
    QTest::newRow("Anwendung again") << QStringList{"mSettingsDicesReal", "mSettingsDicesApp"} << kStart << false << 2 << 1 << app << false;
    // Triggering the choice already marked must not clear its mark.
    QTest::newRow("Anwendung chosen twice") << QStringList{"mSettingsDicesApp"} << kStart << false << 2 << 1 << app << false;
    QTest::newRow("1. Wurf automatisch off") << QStringList{"mSettingsDicesAuto"} << replaced(kStart, "mSettingsDicesAuto", "")
                                             << false << 2 << 1 << app << false;
    QTest::newRow("1. Wurf automatisch on again") << QStringList{"mSettingsDicesAuto", "mSettingsDicesAuto"} << kStart << false << 2 << 1 << app << false;
    // Switching the computer off or on changes who plays, so both directions start a new game,
    // while the dice and scoring commands leave the points alone.
    QTest::newRow("computer off") << QStringList{"mSettingsPlayersComputer"} << replaced(kStart, "mSettingsPlayersComputer", "")
                                  << false << 2 << 1 << app << true;
    QTest::newRow("computer off and on") << QStringList{"mSettingsPlayersComputer", "mSettingsPlayersComputer"} << kStart
                                         << false << 2 << 1 << app << true;
}

void TestSettings::menuCommands()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, checked);
    QFETCH(bool, threeSeatRules);
    QFETCH(int, seats);
    QFETCH(int, mode);
    QFETCH(QString, method);
    QFETCH(bool, newGame);

    // The points are planted just before the last command. Planted earlier, they could be wiped by
    // a previous one: in "2 1 0 with three seats" the change to three seats starts a new game, but
    // the scoring command being tested does not.
    for (int i = 0; i < commands.size(); ++i) {
        if (i == commands.size() - 1)
            control<QLineEdit>(table(), "edTotal2")->setText(QStringLiteral("5")); // points a new game would wipe
        item(commands[i])->trigger();
    }

    QStringList marks;
    for (const QString &name : kCheckable)
        if (item(name)->isChecked())
            marks << name;
    // The order of the names carries no meaning here, so both lists are sorted to compare them as
    // sets.
    checked.sort();
    marks.sort();
    QCOMPARE(marks, checked);
    QCOMPARE(item("mSettingsEval3")->isEnabled(), threeSeatRules);
    QCOMPARE(item("mSettingsEval4")->isEnabled(), threeSeatRules);
    QCOMPARE(table()->game().seats(), seats);
    QCOMPARE(table()->game().scoringMode(), mode);
    QCOMPARE(table()->game().diceMethod(), methodNamed(method));
    if (!commands.isEmpty())
        QCOMPARE(control<QLineEdit>(table(), "edTotal2")->text().isEmpty(), newGame);

    // The marks were compared above, so this one can be relied on to choose the texts. Seat 1's
    // name, its read-only state and its button caption must all follow the same setting.
    const bool computer = item("mSettingsPlayersComputer")->isChecked();
    QCOMPARE(nameBox(1)->text(), computer ? QStringLiteral("Computer") : QStringLiteral("Spieler 1"));
    QCOMPARE(nameBox(1)->isReadOnly(), computer);
    QCOMPARE(control<QPushButton>(table(), "btRoll1")->text(), computer ? QStringLiteral("Würfelt...") : QStringLiteral("Würfeln!"));
    // Out of play, seat 3 shows an empty, disabled name box and no roll button.
    QCOMPARE(nameBox(3)->text(), seats == 3 ? QStringLiteral("Spieler 3") : QString());
    QCOMPARE(nameBox(3)->isEnabled(), seats == 3);
    QCOMPARE(control<QPushButton>(table(), "btRoll3")->isVisible(), seats == 3);
}

// For refused names, "restored" is the text that must come back. Accepted rows leave it empty
// because seatNameRule() returns before comparing it.
void TestSettings::seatNameRule_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("restored");
    QTest::newRow("seat 2 empty") << true << 2 << 2 << "" << false << "Spieler 2";
    QTest::newRow("seat 2 Computer") << true << 2 << 2 << "Computer" << false << "Spieler 2";
    // The default names of the other seats are refused even when the seat is not in play.
    QTest::newRow("seat 2 seat 3's default while two seats play") << true << 2 << 2 << "Spieler 3" << false << "Spieler 2";
    QTest::newRow("seat 2 seat 1's default") << true << 2 << 2 << "Spieler 1" << false << "Spieler 2";
    // The comparison is exact: another case or a leading blank makes a different name. The next
    // row also expects the blank to be kept in the stored name.
    QTest::newRow("seat 2 lower-case computer") << true << 2 << 2 << "computer" << true << "";
    QTest::newRow("seat 2 leading blank") << true << 2 << 2 << " Computer" << true << "";
    QTest::newRow("seat 2 a name") << true << 2 << 2 << "Anna" << true << "";
    QTest::newRow("seat 1 Computer") << false << 2 << 1 << "Computer" << false << "Spieler 1";
    QTest::newRow("seat 1 Spieler 2") << false << 2 << 1 << "Spieler 2" << false << "Spieler 1";
    QTest::newRow("seat 1 Spieler 3") << false << 2 << 1 << "Spieler 3" << false << "Spieler 1";
    // A seat's own default is no clash, so typing it again is accepted without a message.
    QTest::newRow("seat 1 own default") << false << 2 << 1 << "Spieler 1" << true << "";
    QTest::newRow("seat 3 seat 2's text") << true << 3 << 3 << "Spieler 2" << false << "Spieler 3";
    QTest::newRow("seat 3 Computer's box") << true << 3 << 3 << "Computer" << false << "Spieler 3";
    QTest::newRow("seat 3 a name") << true << 3 << 3 << "Zoë" << true << "";
}

void TestSettings::seatNameRule()
{
    QFETCH(bool, computer);
    QFETCH(int, seats);
    QFETCH(int, seat);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, restored);
    // The computer is on at the start and the item toggles, so one trigger frees seat 1's box for
    // editing.
    if (!computer)
        item("mSettingsPlayersComputer")->trigger();
    if (seats == 3)
        item("mSettingsPlayers3")->trigger();

    MessageCatcher catcher;
    enterName(seat, name);
    if (accepted) {
        QVERIFY(catcher.messages().empty());
        QCOMPARE(nameBox(seat)->text(), name);
        QCOMPARE(storedName(table(), seat), name);
        return;
    }
    // Box and stored name are compared separately: a refusal must put back both, not just the
    // visible text.
    QCOMPARE(nameBox(seat)->text(), restored);
    QCOMPARE(storedName(table(), seat), restored);
    // Exactly one message, although a name box can end its editing by Return and by losing focus.
    // The comparison also ends the test on a mismatch, so the entry read next exists.
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(catcher.messages()[0].title, QStringLiteral("Eingabefehler"));
    QCOMPARE(catcher.messages()[0].text, QStringLiteral("Ungültiger Name für Spieler %1").arg(seat));
    QCOMPARE(catcher.messages()[0].icon, QMessageBox::Warning);
}

// Return is pressed three times in all, once inside enterName() and twice on the unchanged box. A
// repeated check must not take the seat's own name for a clash.
void TestSettings::enterInAnUnchangedBoxAcceptsSilently()
{
    MessageCatcher catcher;
    enterName(2, QStringLiteral("Anna"));
    QLineEdit *box = nameBox(2);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(catcher.messages().empty());
    QCOMPARE(storedName(table(), 2), QStringLiteral("Anna"));
}

// No Return here: the move to seat 2's box alone has to trigger the check. "Spieler 2" is taken,
// so the check shows itself by one message and the restored default.
void TestSettings::focusLeavingTheBoxEndsTheEditing()
{
    item("mSettingsPlayers3")->trigger();
    MessageCatcher catcher;
    QLineEdit *box = nameBox(3);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Spieler 2"));
    nameBox(2)->setFocus();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(box->text(), QStringLiteral("Spieler 3"));
}

void TestSettings::otherWindowsTakingTheFocusDoNotEndTheEditing()
{
    // A name half typed when the About message comes up is checked only when the person goes
    // on to another control of the table: one message at a time.
    MessageCatcher catcher;
    // "Computer" is a name the rule refuses, so a check that comes too early cannot go unnoticed:
    // it would add a message and change the text.
    QLineEdit *box = nameBox(2);
    box->setFocus();
    box->selectAll();
    typeText(box, QStringLiteral("Computer"));
    control<QAction>(table(), "mHelpAbout")->trigger();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    // The icon tells the About message from a refusal, which is a warning.
    QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
    QCOMPARE(box->text(), QStringLiteral("Computer"));

    // The message box took the activation from the table. Focus changes inside a window only reach
    // its widgets while it is active, so the test waits before moving on.
    table()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table()));
    box->setFocus();
    control<QPushButton>(table(), "btRoll2")->setFocus();
    QCOMPARE(catcher.messages().size(), std::size_t(2));
    QCOMPARE(catcher.messages()[1].text, QStringLiteral("Ungültiger Name für Spieler 2"));
    QCOMPARE(box->text(), QStringLiteral("Spieler 2"));
}

void TestSettings::tappingAltDoesNotEndTheEditing()
{
    // Alt on its own reaches the menu bar by keyboard; the name is checked only once the
    // person goes on to another control.
    MessageCatcher catcher;
    QLineEdit *box = nameBox(2);
    box->setFocus();
    box->selectAll();
    typeText(box, QStringLiteral("Computer"));
    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(box, Qt::Key_Alt);
    // Shows that the tap really moved the focus away. Without this, the two checks below would
    // also pass if Alt had done nothing.
    QVERIFY(!box->hasFocus());
    QCOMPARE(catcher.messages().size(), std::size_t(0));
    QCOMPARE(box->text(), QStringLiteral("Computer"));

    // Escape goes to whichever widget has the focus now, to leave the keyboard menu before the
    // focus moves to a real control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    control<QPushButton>(table(), "btRoll2")->setFocus();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(box->text(), QStringLiteral("Spieler 2"));
}

void TestSettings::rightClickInTheBoxDoesNotEndTheEditing()
{
    // The box's own menu (cut, copy, paste) is part of the editing: the name is checked only
    // once the person goes on to another control.
    MessageCatcher catcher;
    QLineEdit *box = nameBox(2);
    box->setFocus();
    box->selectAll();
    typeText(box, QStringLiteral("Computer"));
    // Through the window, as the window system delivers a click (the menu comes from there).
    QTest::mouseClick(table()->windowHandle(), Qt::RightButton, {}, box->mapTo(table(), box->rect().center()));
    // The popup may open only after further events, so this polls. The cast makes sure that it is
    // a menu.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QCOMPARE(catcher.messages().size(), std::size_t(0));
    QCOMPARE(box->text(), QStringLiteral("Computer"));

    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The popup has to be gone before the focus moves, so that the change counts as the person
    // leaving the box.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    control<QPushButton>(table(), "btRoll2")->setFocus();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(box->text(), QStringLiteral("Spieler 2"));
}

void TestSettings::boxesNobodyCanEditAreNotChecked()
{
    MessageCatcher catcher;
    // Seat 1 is the computer's: read-only, and Enter in it checks nothing.
    QLineEdit *seat1 = nameBox(1);
    // A read-only box still accepts focus and keys, so the test can type into it. The text it
    // holds, "Computer", is one the rule refuses for a person, so a check on Return would produce
    // a message.
    seat1->setFocus();
    QTest::keyClicks(seat1, QStringLiteral("x"));
    QTest::keyClick(seat1, Qt::Key_Return);
    QCOMPARE(seat1->text(), QStringLiteral("Computer"));
    // Seat 3 is not in play: disabled, it takes no focus and no editing.
    QVERIFY(!nameBox(3)->isEnabled());
    QVERIFY(catcher.messages().empty());
}

void TestSettings::refusalNeverBringsTheComputerBack()
{
    // The computer was on from the start, so seat 1 never had a name accepted.
    item("mSettingsPlayersComputer")->trigger();
    MessageCatcher catcher;
    // With nothing accepted for seat 1 yet, the refusal has to fall back to the default "Spieler
    // 1" and not to the earlier "Computer".
    enterName(1, QStringLiteral("Spieler 2"));
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(nameBox(1)->text(), QStringLiteral("Spieler 1"));
    QVERIFY(!nameBox(1)->isReadOnly());

    // A person still throws for seat 1.
    whenModal<TfDice>([](TfDice *dice) { playRollingTurn(dice); });
    // Seat 2 takes its turn first so that seat 1 is next. The action for the dice dialog is
    // registered before the click, because the dialog is modal and the click may not return until
    // it closes.
    control<QPushButton>(table(), "btRoll2")->click();
    waitForModalActions();
    // Set only when a dice dialog opens for seat 1, which tells a person's throw from one the
    // computer makes by itself.
    bool personThrew = false;
    whenModal<TfDice>([&](TfDice *dice) {
        personThrew = true;
        playRollingTurn(dice);
    });
    control<QPushButton>(table(), "btRoll1")->click();
    waitForModalActions();
    QVERIFY(personThrew);

    // A name accepted before the computer came back does not return with a refusal either.
    enterName(1, QStringLiteral("Anna"));
    item("mSettingsPlayersComputer")->trigger();
    QCOMPARE(storedName(table(), 1), QStringLiteral("Computer"));
    item("mSettingsPlayersComputer")->trigger();
    // An empty name is refused. "Anna" was replaced in the store when the computer took the seat,
    // so the default comes back.
    enterName(1, QString());
    QCOMPARE(nameBox(1)->text(), QStringLiteral("Spieler 1"));
}

void TestSettings::restoredNameIsNotTestedAgain()
{
    item("mSettingsPlayers3")->trigger();
    enterName(3, QStringLiteral("Ben"));
    item("mSettingsPlayers2")->trigger(); // seat 3's box is emptied, its stored name stays
    // Accepted although seat 3 still has "Ben" stored, since that seat is out of play and its box
    // is empty.
    enterName(2, QStringLiteral("Ben"));
    QCOMPARE(storedName(table(), 2), QStringLiteral("Ben"));
    // Back in play, seat 3 shows its default, while the store still holds "Ben". The refusal below
    // brings that difference to light.
    item("mSettingsPlayers3")->trigger();
    QCOMPARE(nameBox(3)->text(), QStringLiteral("Spieler 3"));

    MessageCatcher catcher;
    enterName(3, QString());
    QCOMPARE(nameBox(3)->text(), QStringLiteral("Ben")); // restored as stored, though seat 2 reads it too
    // One message for the empty name and none for the restored "Ben", which would fail the rule if
    // it were tested again.
    QCOMPARE(catcher.messages().size(), std::size_t(1));
}

void TestSettings::menuItemsStandForTheirSettings()
{
    // Without a table: each item names its own setting, shows the game it is given, and a
    // choice is told with the caption of the menu that holds it.
    QMenu players(QStringLiteral("&Mitspieler")), dice(QStringLiteral("&Würfel"));
    // The position in this array ties an item to its Setting. The first three go into one menu and
    // the rest into the other, and each caption carries its index so that the texts at the end can
    // be traced to an item.
    SettingsMenu::Items items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = (i < 3 ? players : dice).addAction(QStringLiteral("&Wahl %1").arg(i));
        items[i]->setCheckable(true);
    }
    SettingsMenu menu(items, nullptr);
    QSignalSpy chosen(&menu, &SettingsMenu::chosen);
    // takeFirst() removes the signal it reads, so each round sees the one from its own trigger.
    for (int i = 0; i < kSettings; ++i) {
        items[static_cast<std::size_t>(i)]->trigger();
        QCOMPARE(chosen.takeFirst().at(0).value<Setting>(), static_cast<Setting>(i));
    }

    // Collects the marks in the order of the Setting values, so the expected lists below must be
    // written in that order too.
    const auto marked = [&] {
        QList<Setting> checked;
        for (int i = 0; i < kSettings; ++i)
            if (menu.item(static_cast<Setting>(i))->isChecked())
                checked << static_cast<Setting>(i);
        return checked;
    };
    Game game;
    // AutoFirstThrow is a toggle that starts switched on, so choosing it once removes its mark.
    // Computer is not chosen and keeps its mark from the start.
    for (Setting setting : {Setting::ThreeSeats, Setting::DiceUser, Setting::AutoFirstThrow, Setting::Scoring4})
        game.choose(setting);
    // The triggers above have left marks of their own on the items, and show() must replace them
    // all with the state of the game.
    menu.show(game);
    QCOMPARE(marked(), (QList<Setting>{Setting::ThreeSeats, Setting::Computer, Setting::DiceUser, Setting::Scoring4}));
    QVERIFY(menu.item(Setting::Scoring3)->isEnabled());
    game.choose(Setting::TwoSeats); // the rule for three becomes its counterpart for two
    menu.show(game);
    QCOMPARE(marked(), (QList<Setting>{Setting::TwoSeats, Setting::Computer, Setting::DiceUser, Setting::Scoring2}));
    // A disabled rule has to say why it cannot be chosen, with the same text as tooltip and in the
    // status bar.
    for (Setting rule : {Setting::Scoring3, Setting::Scoring4}) {
        QVERIFY(!menu.item(rule)->isEnabled());
        QVERIFY(menu.item(rule)->toolTip().contains(QStringLiteral("Nur mit 3 Spielern")));
        QCOMPARE(menu.item(rule)->statusTip(), menu.item(rule)->toolTip());
    }
    // The sentence joins the menu's title and the item's caption, both without the ampersand of
    // the keyboard shortcut: "&Würfel" and "&Wahl 5" become "Würfel: „Wahl 5“."
    QVERIFY(menu.chosenInWords(Setting::DiceUser, game).startsWith(QStringLiteral("Würfel: „Wahl 5“.")));
    QVERIFY(menu.chosenInWords(Setting::TwoSeats, game).startsWith(QStringLiteral("Mitspieler: „Wahl 0“.")));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
