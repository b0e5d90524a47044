// The game table with its real windows: start-up, new game, the turn cycle through the rolling
// window, the display of throws, the computer's turn, failing pictures, and a layout that holds
// still through a round and follows a change of style.

#include "dicepicture.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "random.h"
#include "scoring.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

Q_DECLARE_METATYPE(Pips)

class TestTable : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:

    void startsWithTwoSeatsAndSeat2ToThrow();
    void menuTreeAsDrawn_data();
    void menuTreeAsDrawn();
    void turnsGoRoundInSeatOrder_data();
    void turnsGoRoundInSeatOrder();
    void newGameInTheMiddleOfARound_data();
    void newGameInTheMiddleOfARound();
    void showThrowsColoursTheRoundSum_data();
    void showThrowsColoursTheRoundSum();
    void showThrowsHidesDiceNotThrown_data();
    void showThrowsHidesDiceNotThrown();
    void rollingWindowGetsTheSettingsOfThePress();
    void seat2ClearsTheFinishedRound();
    void missingPictureAbandonsThePress();
    void missingPictureAbandonsTheComputersTurn();
    void roundsAgainstTheComputerScore_data();
    void roundsAgainstTheComputerScore();
    void pointsComeFromTheGameNotFromTheBoxes();
    void seat1NotNamedComputerThrowsInTheDiceWindow();
    void aRoundMovesNothing();
    void tableFollowsAStyleSwitch();

private:
    QPushButton *roll(int seat) { return button(QByteArray("btRoll") + QByteArray::number(seat)); }
    QPushButton *button(const QByteArray &name) { return control<QPushButton>(table(), name.constData()); }
    QLineEdit *box(const QByteArray &name) { return control<QLineEdit>(table(), name.constData()); }
    QLineEdit *score(int seat) { return box("edScore" + QByteArray::number(seat)); }
    QLineEdit *points(int seat) { return box("edTotal" + QByteArray::number(seat)); }
    QAction *item(const char *name) { return control<QAction>(table(), name); }
    int enabledSeat();
    void throwFor(int seat, const std::vector<int> &laterDice = {3, 3});

};

int TestTable::enabledSeat()
{
    int seat = 0;
    for (int s = 1; s <= 3; ++s)
        if (roll(s)->isEnabled()) {
            if (seat != 0)
                return -1; // more than one
            seat = s;
        }
    return seat;
}

// Presses the seat's roll button; a person's turn is played in the rolling window.
void TestTable::throwFor(int seat, const std::vector<int> &laterDice)
{
    if (seat != 1 || table()->findChild<QLineEdit *>(QStringLiteral("edPlayer1"))->text() != QStringLiteral("Computer"))
        whenModal<TfDice>([laterDice](TfDice *dice) { playRollingTurn(dice, laterDice); });
    roll(seat)->click();
    waitForModalActions();
}

void TestTable::startsWithTwoSeatsAndSeat2ToThrow()
{
    QCOMPARE(table()->objectName(), QStringLiteral("fKuz"));
    QCOMPARE(table()->windowTitle(), QStringLiteral("Kullerzahl"));
    QCOMPARE(windows.fDice->objectName(), QStringLiteral("fDice"));
    QCOMPARE(windows.fDice2->objectName(), QStringLiteral("fDice2"));
    QCOMPARE(windows.fHelp->objectName(), QStringLiteral("fHelp"));
    QVERIFY(!windows.fDice->isVisible() && !windows.fDice2->isVisible() && !windows.fHelp->isVisible());

    QCOMPARE(table()->game().currentSeat(), 2);
    QCOMPARE(enabledSeat(), 2);
    QCOMPARE(roll(1)->text(), QStringLiteral("Würfelt..."));
    QCOMPARE(roll(2)->text(), QStringLiteral("Würfeln!"));
    QVERIFY(roll(1)->isVisible() && roll(2)->isVisible() && !roll(3)->isVisible());
    for (QPushButton *b : {roll(1), roll(2), roll(3)})
        QVERIFY(b->font().bold());

    QCOMPARE(box("edPlayer1")->text(), QStringLiteral("Computer"));
    QVERIFY(box("edPlayer1")->isReadOnly());
    QCOMPARE(box("edPlayer2")->text(), QStringLiteral("Spieler 2"));
    QCOMPARE(box("edPlayer3")->text(), QString());
    QVERIFY(!control<QLabel>(table(), "laPlayer3")->isEnabled());
    QVERIFY(!box("edPlayer3")->isEnabled() && box("edPlayer3")->isVisible());
    QVERIFY(!score(3)->isEnabled() && score(3)->isVisible());
    QVERIFY(!points(3)->isVisible());
    for (int n = 1; n <= 12; ++n) {
        const QByteArray name = "imDice3" + QByteArray::number(n);
        QVERIFY(!control<QLabel>(table(), name.constData())->isVisible());
    }
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE(score(s)->text(), QString());
        QCOMPARE(points(s)->text(), QString());
    }

    // Seat 2's button has the focus; Tab goes on to the names, sums and points, seat by seat,
    // past what is disabled or hidden, and back to the button.
    QCOMPARE(QApplication::focusWidget(), roll(2));
    const QList<QWidget *> order{nameBox(1), score(1), points(1), nameBox(2), score(2), points(2), roll(2)};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestTable::menuTreeAsDrawn_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("checked"); // -1: not checkable
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Neu") << "mGame" << "mGameNew" << "Neu" << -1 << true;
    QTest::newRow("Verlassen") << "mGame" << "mGameExit" << "Verlassen" << -1 << true;
    QTest::newRow("2 Spieler") << "mSettingsPlayers" << "mSettingsPlayers2" << "2 Spieler" << 1 << true;
    QTest::newRow("3 Spieler") << "mSettingsPlayers" << "mSettingsPlayers3" << "3 Spieler" << 0 << true;
    QTest::newRow("Computer spielt") << "mSettingsPlayers" << "mSettingsPlayersComputer" << "Computer spielt" << 1 << true;
    QTest::newRow("Anwendung") << "mSettingsDices" << "mSettingsDicesApp" << "Anwendung" << 1 << true;
    QTest::newRow("Interaktiv") << "mSettingsDices" << "mSettingsDicesInt" << "Interaktiv" << 0 << true;
    QTest::newRow("Echte Würfel") << "mSettingsDices" << "mSettingsDicesReal" << "Echte Würfel" << 0 << true;
    QTest::newRow("1. Wurf automatisch") << "mSettingsDices" << "mSettingsDicesAuto" << "1. Wurf automatisch" << 1 << true;
    QTest::newRow("1 0 [0]") << "mSettingsEval" << "mSettingsEval1" << "1 0 [0]" << 1 << true;
    QTest::newRow("1/2 0 [0}") << "mSettingsEval" << "mSettingsEval2" << "1/2 0 [0}" << 0 << true;
    QTest::newRow("2 1 0") << "mSettingsEval" << "mSettingsEval3" << "2 1 0" << 0 << false;
    QTest::newRow("2/3 1 0") << "mSettingsEval" << "mSettingsEval4" << "2/3 1 0" << 0 << false;
    QTest::newRow("Hilfe") << "mHelp" << "mHelpHelp" << "Hilfe" << -1 << true;
    QTest::newRow("Über") << "mHelp" << "mHelpAbout" << "Über" << -1 << true;
}

void TestTable::menuTreeAsDrawn()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, checked);
    QFETCH(bool, enabled);
    auto *parent = table()->findChild<QMenu *>(menu);
    QVERIFY(parent);
    QAction *action = nullptr;
    for (QAction *a : parent->actions())
        if (a->objectName() == name)
            action = a;
    QVERIFY2(action, "the item sits in its menu");
    QCOMPARE(action->text().remove(QLatin1Char('&')), caption);
    QCOMPARE(action->isCheckable(), checked >= 0);
    if (checked >= 0)
        QCOMPARE(action->isChecked(), checked == 1);
    QCOMPARE(action->isEnabled(), enabled);

    // The menu bar and the submenus as drawn.
    QStringList top;
    for (QAction *a : control<QMenuBar>(table(), "mMenu")->actions())
        top << a->text().remove(QLatin1Char('&'));
    QCOMPARE(top, (QStringList{"Spiel", "Einstellungen", "Hilfe"}));
    QVERIFY(table()->findChild<QAction *>(QStringLiteral("Separator1"))->isSeparator());
    QVERIFY(table()->findChild<QAction *>(QStringLiteral("Separator2"))->isSeparator());
}

void TestTable::turnsGoRoundInSeatOrder_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("two seats, computer") << 2 << true << QList<int>{2, 1};
    QTest::newRow("two seats, people") << 2 << false << QList<int>{2, 1};
    QTest::newRow("three seats, computer") << 3 << true << QList<int>{2, 3, 1};
    QTest::newRow("three seats, people") << 3 << false << QList<int>{2, 3, 1};
}

void TestTable::turnsGoRoundInSeatOrder()
{
    QFETCH(int, seats);
    QFETCH(bool, computer);
    QFETCH(QList<int>, order);
    if (seats == 3)
        item("mSettingsPlayers3")->trigger();
    if (!computer)
        item("mSettingsPlayersComputer")->trigger();

    for (int round = 1; round <= 3; ++round) {
        for (int i = 0; i < order.size(); ++i) {
            const int seat = order[i];
            QCOMPARE(enabledSeat(), seat);
            QCOMPARE(table()->game().currentSeat(), seat);
            throwFor(seat);
            const int next = i + 1 < order.size() ? order[i + 1] : 2;
            QCOMPARE(enabledSeat(), next);
            QVERIFY2(table()->focusWidget() == roll(next), "the next seat's button takes the focus");
            QCOMPARE(pipsOnTable(table(), seat) == Pips{}, false);
            QCOMPARE(score(seat)->text(), QString::number(sumOfPips(pipsOnTable(table(), seat))));
        }
        // The round has been evaluated: every playing seat shows its points.
        int sum = 0;
        for (int s = 1; s <= seats; ++s) {
            bool ok = false;
            sum += points(s)->text().toInt(&ok);
            QVERIFY(ok);
        }
        QVERIFY(sum <= round * seats);
        if (seats == 2)
            QCOMPARE(points(3)->text(), QString());
    }
}

void TestTable::newGameInTheMiddleOfARound_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("turns"); // turns thrown before the new game
    QTest::newRow("two seats, after seat 2") << 2 << 1;
    QTest::newRow("two seats, after a whole round") << 2 << 2;
    QTest::newRow("three seats, after seat 3") << 3 << 2;
}

void TestTable::newGameInTheMiddleOfARound()
{
    QFETCH(int, seats);
    QFETCH(int, turns);
    if (seats == 3) {
        item("mSettingsPlayers3")->trigger();
        item("mSettingsDicesInt")->trigger();
        item("mSettingsEval3")->trigger();
    }
    box("edPlayer2")->setText(QStringLiteral("Anna"));
    const QList<int> order = seats == 3 ? QList<int>{2, 3, 1} : QList<int>{2, 1};
    for (int i = 0; i < turns; ++i) {
        if (seats == 3 && order[i] != 1) {
            whenModal<TfDice>([](TfDice *dice) {
                control<QPushButton>(dice, "btStop")->click();
                playRollingTurn(dice);
            });
            roll(order[i])->click();
            waitForModalActions();
        } else {
            throwFor(order[i]);
        }
    }

    item("mGameNew")->trigger();
    QCOMPARE(table()->game().currentSeat(), 2);
    QCOMPARE(enabledSeat(), 2);
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE(score(s)->text(), QString());
        QCOMPARE(score(s)->palette().color(QPalette::Active, QPalette::Base), QPalette().color(QPalette::Active, QPalette::Base));
        QCOMPARE(points(s)->text(), QString());
        for (int n = 1; n <= 12; ++n) {
            const QByteArray name = "imDice" + QByteArray::number(s) + QByteArray::number(n);
            QCOMPARE(pipsShown(control<QLabel>(table(), name.constData())), 0);
        }
    }
    QCOMPARE(roll(3)->isVisible(), seats == 3);
    QCOMPARE(points(3)->isVisible(), seats == 3);
    // New game keeps names and settings.
    QCOMPARE(box("edPlayer2")->text(), QStringLiteral("Anna"));
    QCOMPARE(table()->game().seats(), seats);
    QCOMPARE(table()->game().scoringMode(), seats == 3 ? 3 : 1);
    QCOMPARE(table()->game().diceMethod(), seats == 3 ? DiceMethod::Interactive : DiceMethod::Application);
}

void TestTable::showThrowsColoursTheRoundSum_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("total");
    QTest::addColumn<QColor>("colour");
    const QColor normal = QPalette().color(QPalette::Base);
    for (int seat = 1; seat <= 2; ++seat) {
        QTest::addRow("seat %d, 20", seat) << seat << 20 << normal;
        QTest::addRow("seat %d, 21", seat) << seat << 21 << QColor(0, 255, 0);
        QTest::addRow("seat %d, 22", seat) << seat << 22 << QColor(255, 0, 0);
    }
}

void TestTable::showThrowsColoursTheRoundSum()
{
    QFETCH(int, seat);
    QFETCH(int, total);
    QFETCH(QColor, colour);
    // The total is shown as handed in; the colour follows it, whatever the number of throws.
    playScripted(seat, Pips{{{6, 6, 6}, {3, 0, 0}}}, total);
    QCOMPARE(score(seat)->text(), QString::number(total));
    QCOMPARE(score(seat)->palette().color(QPalette::Base), colour);
    playScripted(seat, Pips{{{1, 1, 1}}}, 3);
    QCOMPARE(score(seat)->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

void TestTable::showThrowsHidesDiceNotThrown_data()
{
    QTest::addColumn<Pips>("sheet");
    QTest::newRow("3, 2, 1 dice") << Pips{{{1, 2, 3}, {4, 5, 0}, {6, 0, 0}, {0, 0, 0}}};
    QTest::newRow("four throws of three") << Pips{{{1, 2, 3}, {4, 5, 6}, {1, 1, 1}, {2, 2, 2}}};
    QTest::newRow("gaps from real dice") << Pips{{{6, 5, 4}, {4, 0, 5}, {1, 0, 0}, {0, 0, 3}}};
}

void TestTable::showThrowsHidesDiceNotThrown()
{
    QFETCH(Pips, sheet);
    playScripted(2, sheet, sumOfPips(sheet));
    QCOMPARE(pipsOnTable(table(), 2), sheet);
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 3; ++d) {
            const QByteArray name = "imDice2" + QByteArray::number(3 * t + d + 1);
            auto *image = control<QLabel>(table(), name.constData());
            QCOMPARE(image->isVisible(), sheet[t][d] != 0);
            if (sheet[t][d] != 0) {
                QVERIFY(!image->pixmap().isNull());
                QVERIFY(image->hasScaledContents());
            }
        }
}

void TestTable::rollingWindowGetsTheSettingsOfThePress()
{
    item("mSettingsDicesInt")->trigger();
    item("mSettingsDicesAuto")->trigger();
    QVERIFY(!item("mSettingsDicesAuto")->isChecked());
    bool stopEnabled = false, rolling = true;
    whenModal<TfDice>([&](TfDice *dice) {
        stopEnabled = control<QPushButton>(dice, "btStop")->isEnabled();
        rolling = control<QTimer>(dice, "tiRoll")->isActive();
        playRollingTurn(dice);
    });
    roll(2)->click();
    waitForModalActions();
    QVERIFY(stopEnabled);
    QVERIFY(!rolling);

    // A change between two presses takes effect at the next press.
    item("mSettingsDicesApp")->trigger();
    item("mSettingsDicesAuto")->trigger();
    item("mSettingsPlayersComputer")->trigger(); // a person at seat 1: new game
    throwFor(2);
    whenModal<TfDice>([&](TfDice *dice) {
        stopEnabled = control<QPushButton>(dice, "btStop")->isEnabled();
        rolling = control<QTimer>(dice, "tiRoll")->isActive();
        playRollingTurn(dice);
    });
    roll(1)->click();
    waitForModalActions();
    QVERIFY(!stopEnabled);
    QVERIFY(rolling);
}

void TestTable::seat2ClearsTheFinishedRound()
{
    throwFor(2);
    throwFor(1);
    const QString pointsBefore = points(2)->text();
    QVERIFY(!score(1)->text().isEmpty());

    bool clearedBeforeTheWindow = false;
    whenModal<TfDice>([&](TfDice *dice) {
        clearedBeforeTheWindow = score(1)->text().isEmpty() && score(2)->text().isEmpty()
                                 && pipsOnTable(table(), 1) == Pips{} && points(2)->text() == pointsBefore;
        playRollingTurn(dice);
    });
    roll(2)->click();
    waitForModalActions();
    QVERIFY(clearedBeforeTheWindow);
}

void TestTable::missingPictureAbandonsThePress()
{
    PictureFolder folder;
    folder.removeAll();
    MessageCatcher catcher;

    throwFor(2, {1, 1});
    // The rolling window reported once per throw, the table once; the turn did not pass.
    QVERIFY(!catcher.messages().empty());
    QCOMPARE(catcher.messages().back().icon, QMessageBox::Critical);
    QVERIFY(catcher.messages().back().text.contains(QStringLiteral("dice")));
    QCOMPARE(enabledSeat(), 2);
    QCOMPARE(table()->game().currentSeat(), 2);
    QCOMPARE(score(2)->text(), QString());

    folder.restore();
    catcher.clear();
    throwFor(2);
    QVERIFY(catcher.messages().empty());
    QCOMPARE(enabledSeat(), 1);
}

void TestTable::missingPictureAbandonsTheComputersTurn()
{
    throwFor(2);
    PictureFolder folder;
    folder.removeAll();
    MessageCatcher catcher;

    roll(1)->click();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(enabledSeat(), 1);
    QCOMPARE(score(1)->text(), QString());
    QCOMPARE(points(1)->text(), QString());
    QCOMPARE(points(2)->text(), QString());

    folder.restore();
    roll(1)->click();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(enabledSeat(), 2);
    QVERIFY(!points(1)->text().isEmpty() && !points(2)->text().isEmpty());
    QCOMPARE(score(1)->text(), QString::number(sumOfPips(pipsOnTable(table(), 1))));
}

void TestTable::roundsAgainstTheComputerScore_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("mode");
    QTest::newRow("two seats, 1 0 [0]") << 2 << 1;
    QTest::newRow("two seats, 1/2 0 [0}") << 2 << 2;
    QTest::newRow("three seats, 2 1 0") << 3 << 3;
    QTest::newRow("three seats, 2/3 1 0") << 3 << 4;
}

void TestTable::roundsAgainstTheComputerScore()
{
    // Whatever the dice, the points after each round are the evaluation of the round sums on
    // the table, added to the points before; the computer never opens a dice window.
    QFETCH(int, seats);
    QFETCH(int, mode);
    if (seats == 3)
        item("mSettingsPlayers3")->trigger();
    item(QByteArray("mSettingsEval" + QByteArray::number(mode)).constData())->trigger();

    SeatValues before{0, 0, 0};
    for (int round = 0; round < 10; ++round) {
        throwFor(2, {round % 3 + 1, 3 - round % 3});
        if (seats == 3)
            throwFor(3, {1, 1, 1});
        QCOMPARE(score(1)->text(), QString());
        roll(1)->click();
        QVERIFY(!windows.fDice->isVisible());

        SeatValues sums{};
        SeatValues after{};
        for (int s = 1; s <= seats; ++s) {
            sums[static_cast<std::size_t>(s - 1)] = score(s)->text().toInt();
            after[static_cast<std::size_t>(s - 1)] = points(s)->text().toInt();
        }
        QCOMPARE(score(1)->text(), QString::number(sumOfPips(pipsOnTable(table(), 1))));
        QCOMPARE(after, evaluateRound(seats, mode, sums, before));
        before = after;
    }
}

void TestTable::pointsComeFromTheGameNotFromTheBoxes()
{
    // Whatever a points box shows, the round adds to the points the game holds.
    playScripted(1, Pips{{{6, 6, 6}, {1, 0, 0}}}, 19);
    QCOMPARE(points(2)->text(), QStringLiteral("0"));
    points(2)->setText(QStringLiteral("zwei"));
    MessageCatcher catcher;
    playScripted(1, Pips{{{6, 6, 6}, {1, 0, 0}}}, 19);
    QVERIFY(catcher.messages().empty());
    QCOMPARE(points(2)->text(), QStringLiteral("0"));
    QCOMPARE(points(1)->text(), QStringLiteral("2"));
    QCOMPARE(enabledSeat(), 2);
}

void TestTable::seat1NotNamedComputerThrowsInTheDiceWindow()
{
    item("mSettingsPlayersComputer")->trigger();
    QLineEdit *name = box("edPlayer1");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("computer"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("computer"));

    throwFor(2);
    bool opened = false;
    whenModal<TfDice>([&](TfDice *dice) {
        opened = true;
        playRollingTurn(dice);
    });
    roll(1)->click();
    waitForModalActions();
    QVERIFY(opened);
    QCOMPARE(enabledSeat(), 2);
}

void TestTable::aRoundMovesNothing()
{
    // Dice that a short throw leaves out, the winners' frames and their names in bold leave
    // every control where it was, and the window keeps its size.
    item("mSettingsPlayers3")->trigger();
    const auto places = [this] {
        QStringList found;
        for (const QWidget *control : table()->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty() && !control->isWindow()) {
                const QPoint at = control->mapTo(table(), QPoint(0, 0));
                found << QStringLiteral("%1 %2,%3 %4x%5").arg(control->objectName()).arg(at.x()).arg(at.y()).arg(control->width()).arg(control->height());
            }
        }
        return found;
    };
    const QSize window = table()->size();
    const QStringList before = places();
    playScripted(2, Pips{{{6, 6, 6}, {1, 2, 0}, {2, 0, 0}}}, 21);
    playScripted(3, Pips{{{6, 6, 6}, {6, 0, 0}, {4, 6, 0}}}, 34);
    playScripted(1, Pips{{{6, 6, 6}, {3, 0, 0}}}, 21);
    QVERIFY(control<QWidget>(table(), "frWinner1")->isVisible() && nameBox(1)->font().bold());
    QVERIFY(control<QWidget>(table(), "imDice14")->isVisible() && !control<QWidget>(table(), "imDice15")->isVisible());
    QCOMPARE(places(), before);
    QCOMPARE(table()->size(), window);
}

void TestTable::tableFollowsAStyleSwitch()
{
    // A desktop that switches its style while the game runs: the seats' columns take the new
    // controls' sizes (Adwaita's boxes are higher than Fusion's) and the window follows, so
    // that nothing is cut off or scrolls on a screen with room for all; and back again.
    if (!QStyleFactory::keys().contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive))
        QSKIP("Adwaita (adwaita-qt6) is not installed");
    const QString before = QApplication::style()->name();
    auto restore = qScopeGuard([&before] { QApplication::setStyle(before); });
    QApplication::setStyle(QStringLiteral("Adwaita"));
    auto *area = control<QScrollArea>(table(), "saTable");
    const auto showsAll = [area] {
        const QSize needed = area->widget()->minimumSizeHint();
        return area->viewport()->width() >= needed.width() && area->viewport()->height() >= needed.height();
    };
    QTest::qWait(50); // the controls' new sizes reach the table through posted layout requests
    QTRY_VERIFY(showsAll());
    QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
    restore.dismiss();
    QApplication::setStyle(before);
    QTest::qWait(50);
    QTRY_VERIFY(showsAll());
}

QTEST_MAIN(TestTable)
#include "tst_table.moc"
