// A player who uses the keyboard only, or a screen reader: what has the focus after each step,
// what is said there, and what a screen reader's bridge is sent (each change once, nothing
// stale, no rolling faces).

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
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
    table()->activateWindow(); // the window manager's part once the dice window is gone
    QTRY_COMPARE(QApplication::activeWindow(), table());
    // The table's own: the dice window's late activation offscreen may still be recorded.
    QStringList focused = recorder.said(QAccessible::Focus, table());
    QVERIFY(!focused.isEmpty());
    for (const QString &said : focused)
        QVERIFY2(said.contains(QStringLiteral("Computer ist am Zug")), qPrintable(said));
    QCOMPARE(recorder.count(QAccessible::DescriptionChanged, roll(1)), 1);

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
    const QString range = QStringLiteral("Nur 1 bis 6: so viele Augen zeigt ein Würfel.");
    const QString order = QStringLiteral("Erst die Würfel links davon und die Würfe davor eintragen.");
    QCOMPARE(said, (QStringList{range, range, order, QString()}));
    QCOMPARE(beside, (QStringList{range, range, order, QString()}));
    QCOMPARE(kept, (QStringList{QString(), QString(), QString(), QStringLiteral("3")}));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
