// What the game tells every player: the status line, the headings and descriptions of the
// boxes, the thrower's name in the dice windows, why "Fertig" waits, and what a screen reader
// finds at the focus after every throw and every round.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "settingwords.h"
#include "testsupport.h"
#include "throwing.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Setting)

namespace {
ThrowSheet sheetOf(int total)
{
    return {Pips{{{1, 1, 1}}}, total};
}

QString describedAtFocus()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->accessibleDescription() : QString();
}

} // namespace

class TestStatus : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void statusLineTellsTurnsAndRounds_data();
    void statusLineTellsTurnsAndRounds();
    void statusFollowsNamesAndSettings();
    void boxesSayWhatTheyAre();
    void rollingWindowTellsEveryThrow();
    void entryWindowNamesTheThrower();
    void settingsSayWhatTheyDid_data();
    void settingsSayWhatTheyDid();

private:
    QString status() const { return control<QLabel>(table(), "laStatus")->text(); }
};

void TestStatus::statusLineTellsTurnsAndRounds_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("sums"); // in the order the seats throw: 2, (3,) 1
    QTest::addColumn<QStringList>("said"); // the status after each of those turns
    const QString seat2 = QStringLiteral("Spieler 2 ist am Zug: „Würfeln!“ drücken.");
    const QString computer = QStringLiteral("Computer ist am Zug: „Würfelt...“ drücken.");
    QTest::newRow("the computer wins")
        << 2 << 1 << QList<int>{17, 19}
        << QStringList{QStringLiteral("Runde 1. Spieler 2: 17 Augen (1, 1, 1). ") + computer,
                       QStringLiteral("Computer: 19 Augen (1, 1, 1). Runde 1 vorbei: Computer gewinnt mit 19 Augen. Punkte: Computer +1, Spieler 2 +0. ") + seat2};
    QTest::newRow("a tie")
        << 2 << 1 << QList<int>{18, 18}
        << QStringList{QStringLiteral("Runde 1. Spieler 2: 18 Augen (1, 1, 1). ") + computer,
                       QStringLiteral("Computer: 18 Augen (1, 1, 1). Runde 1 vorbei: Computer und Spieler 2 gewinnen mit je 18 Augen. Punkte: Computer +1, Spieler 2 +1. ") + seat2};
    QTest::newRow("everyone over 21")
        << 2 << 1 << QList<int>{23, 22}
        << QStringList{QStringLiteral("Runde 1. Spieler 2: 23 Augen, über 21 (1, 1, 1). ") + computer,
                       QStringLiteral("Computer: 22 Augen, über 21 (1, 1, 1). Runde 1 vorbei: alle über 21, niemand gewinnt. Punkte: Computer +0, Spieler 2 +0. ") + seat2};
    QTest::newRow("three seats, 21 and a bust")
        << 3 << 4 << QList<int>{21, 25, 16}
        << QStringList{QStringLiteral("Runde 1. Spieler 2: 21 Augen, genau 21 (1, 1, 1). Spieler 3 ist am Zug: „Würfeln!“ drücken."),
                       QStringLiteral("Runde 1. Spieler 3: 25 Augen, über 21 (1, 1, 1). ") + computer,
                       QStringLiteral("Computer: 16 Augen (1, 1, 1). Runde 1 vorbei: Spieler 2 gewinnt mit 21 Augen. Über 21: Spieler 3. Punkte: Computer +1, Spieler 2 +3, Spieler 3 +0. ") + seat2};
}

void TestStatus::statusLineTellsTurnsAndRounds()
{
    QFETCH(int, seats);
    QFETCH(int, mode);
    QFETCH(QList<int>, sums);
    QFETCH(QStringList, said);
    if (seats == 3)
        item("mSettingsPlayers3")->trigger();
    item(mode == 4 ? "mSettingsEval4" : "mSettingsEval1")->trigger();
    QCOMPARE(status(), QStringLiteral("Runde 1. Spieler 2 ist am Zug: „Würfeln!“ drücken."));

    ScriptedTurns turns;
    table()->setTurnSource(&turns);
    for (int i = 0; i < sums.size(); ++i) {
        turns.add(sheetOf(sums[i]));
        roll(table()->game().currentSeat())->click();
        QCOMPARE(status(), said[i]);
        // The focus is on the next seat's button, which tells the same to a screen reader.
        QCOMPARE(QApplication::focusWidget(), roll(table()->game().currentSeat()));
        QCOMPARE(describedAtFocus(), said[i]);
    }

    // The next round's first turn clears the result from the line.
    turns.add(sheetOf(10));
    roll(2)->click();
    QVERIFY(status().startsWith(QStringLiteral("Runde 2. Spieler 2: 10 Augen (1, 1, 1).")));
    table()->setTurnSource(nullptr);
}

void TestStatus::statusFollowsNamesAndSettings()
{
    nameBox(2)->setFocus();
    nameBox(2)->selectAll();
    typeText(nameBox(2), QStringLiteral("Anna"));
    QTest::keyClick(nameBox(2), Qt::Key_Return);
    QCOMPARE(status(), QStringLiteral("Runde 1. Anna ist am Zug: „Würfeln!“ drücken."));
    QCOMPARE(score(2)->toolTip(), QStringLiteral("Augen von Anna in dieser Runde"));

    playScripted(1, Pips{{{6, 6, 6}}}, 18);
    item("mSettingsPlayersComputer")->trigger(); // a new game, and seat 1 is a person
    QCOMPARE(status(), QStringLiteral("Runde 1. Anna ist am Zug: „Würfeln!“ drücken."));
    playScripted(2, Pips{{{6, 6, 6}}}, 18);
    QCOMPARE(status(), QStringLiteral("Runde 1. Anna: 18 Augen (6, 6, 6). Spieler 1 ist am Zug: „Würfeln!“ drücken."));
}

void TestStatus::boxesSayWhatTheyAre()
{
    // Headings to the eye, descriptions in words for 21 and over 21.
    for (int seat = 1; seat <= 3; ++seat) {
        QCOMPARE(control<QLabel>(table(), QByteArray("laScore" + QByteArray::number(seat)).constData())->text(),
                 QStringLiteral("Augen"));
        QCOMPARE(control<QLabel>(table(), QByteArray("laPoints" + QByteArray::number(seat)).constData())->text(),
                 QStringLiteral("Punkte"));
    }
    QVERIFY(!control<QLabel>(table(), "laPoints3")->isVisible());
    QCOMPARE(points(1)->toolTip(), QStringLiteral("Punkte von Computer in diesem Spiel"));
    playScripted(1, Pips{{{6, 6, 6}, {3, 0, 0}}}, 21);
    QCOMPARE(score(1)->accessibleDescription(), QStringLiteral("21 Augen, genau 21"));
    QCOMPARE(score(2)->accessibleDescription(), QStringLiteral("3 Augen"));
    QCOMPARE(points(1)->accessibleDescription(), QStringLiteral("1 Punkt"));
    playScripted(1, Pips{{{6, 6, 6}, {6, 0, 0}}}, 24);
    QCOMPARE(score(1)->accessibleDescription(), QStringLiteral("24 Augen, über 21"));
}

void TestStatus::rollingWindowTellsEveryThrow()
{
    nameBox(2)->setFocus();
    nameBox(2)->selectAll();
    typeText(nameBox(2), QStringLiteral("Anna"));
    roll(2)->setFocus(); // ends the editing
    item("mSettingsDicesAuto")->trigger(); // the person presses "Würfeln" each time

    QStringList described;
    QString thrower;
    QString doneWhy;
    bool focusStayed = true;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        thrower = control<QLabel>(dice, "laPlayer")->text();
        auto *rollButton = control<QPushButton>(dice, "btRoll");
        auto *done = control<QPushButton>(dice, "btDone");
        doneWhy = done->toolTip();
        // The window's own focus, which is the keyboard's while it is active (offscreen, the
        // table's late activation may hold the application's for a moment).
        for (int throwNo = 1; throwNo <= 3; ++throwNo) {
            QCOMPARE(dice->focusWidget(), rollButton);
            QTest::keyClick(rollButton, Qt::Key_Space);
            // While the dice roll, no radio button takes the focus.
            focusStayed = focusStayed && !qobject_cast<QRadioButton *>(dice->focusWidget());
            QCOMPARE(done->toolTip(), QStringLiteral("Die Würfel rollen noch."));
            finishThrow(dice);
            described << (dice->focusWidget() ? dice->focusWidget()->accessibleDescription() : QString());
            if (!rollButton->isEnabled())
                break;
        }
        done->click();
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(thrower, QStringLiteral("Am Zug: Anna"));
    QCOMPARE(doneWhy, QStringLiteral("„Fertig“ erst nach mindestens drei Würfen."));
    QVERIFY(focusStayed);
    // Each throw in words with the running total, ending with what the table received.
    QVERIFY(!described.isEmpty());
    const Pips dice = pipsOnTable(table(), 2);
    int total = 0;
    for (int t = 0; t < described.size(); ++t) {
        QStringList faces;
        int sum = 0;
        for (const int pips : dice[static_cast<std::size_t>(t)])
            if (pips != 0) {
                faces << QString::number(pips);
                sum += pips;
            }
        total += sum;
        const QString standing = total > 21    ? QStringLiteral("über 21")
                                 : total < 21  ? QStringLiteral("noch %1 bis 21").arg(21 - total)
                                 : t + 1 >= 3  ? QStringLiteral("genau 21")
                                               : QStringLiteral("21 – ein dritter Wurf muss noch sein");
        QCOMPARE(described[t], QStringLiteral("%1. Wurf: %2 = %3; zusammen %4; %5")
                                   .arg(t + 1).arg(faces.join(QStringLiteral(", "))).arg(sum).arg(total).arg(standing));
    }
    QCOMPARE(score(2)->text(), QString::number(total));
}

void TestStatus::entryWindowNamesTheThrower()
{
    item("mSettingsDicesReal")->trigger();
    QString thrower;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        thrower = control<QLabel>(entry, "laPlayer")->text();
        typeEntries(entry, {"6", "6", "6", "1", "", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(thrower, QStringLiteral("Am Zug: Spieler 2"));
}

void TestStatus::settingsSayWhatTheyDid_data()
{
    // A switch says whether it is on and what that means; a choice of a group says the group;
    // a scoring rule out of reach says how to reach it.
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("said");
    QTest::newRow("computer off") << Setting::Computer << "Computer spielt"
                                  << "„Computer spielt“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. "
                                     "Beginnt ein neues Spiel.";
    QTest::newRow("automatic throw off") << Setting::AutoFirstThrow << "1. Wurf automatisch"
                                         << "„1. Wurf automatisch“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.";
    QTest::newRow("real dice") << Setting::DiceUser << "Echte Würfel"
                               << "Gruppe: „Echte Würfel“. Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.";
    QTest::newRow("mode 3 out of reach")
        << Setting::Scoring3 << "2 1 0"
        << "Gruppe: „2 1 0“. Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen. Wer über 21 kommt, "
           "bekommt nie einen Punkt. Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.";
}

void TestStatus::settingsSayWhatTheyDid()
{
    QFETCH(Setting, setting);
    QFETCH(QString, caption);
    Game game; // two seats, the computer on, the first throw automatic
    if (setting == Setting::Computer || setting == Setting::AutoFirstThrow)
        game.choose(setting); // switched off
    QTEST(settingConfirmation(setting, game, caption, QStringLiteral("Gruppe")), "said");
}

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
