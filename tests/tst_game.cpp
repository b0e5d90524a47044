// The game model and the rolling throw's state machine, without any window: turn order,
// rounds and points, settings, seat names, and the steps of a person's animated turn.

#include "game.h"
#include "rollingthrow.h"
#include "throwing.h"

#include <QTest>

#include <deque>

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(DiceMethod)

namespace {
ThrowSheet sheetOf(int total)
{
    return {Pips{{{total, 0, 0}}}, total}; // the model takes sheets as handed in
}

QString qs(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// A die that shows the given faces in turn, then ones.
RollingThrow::DieFunction scriptedDie(std::deque<int> faces)
{
    auto queue = std::make_shared<std::deque<int>>(std::move(faces));
    return [queue] {
        if (queue->empty())
            return 1;
        const int face = queue->front();
        queue->pop_front();
        return face;
    };
}

// Ticks until the throw under way ends; returns the ticks that rolled.
int rollOut(RollingThrow &turn, const RollingThrow::DieFunction &die)
{
    int rolled = 0;
    while (turn.tick(die) == RollingThrow::Step::Rolled)
        ++rolled;
    return rolled;
}
} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheDefaults();
    void turnsGoRoundFromSeat2ToSeat1_data();
    void turnsGoRoundFromSeat2ToSeat1();
    void roundsScoreAndAddUp_data();
    void roundsScoreAndAddUp();
    void seat2ClearsTheFinishedRoundButNotThePoints();
    void newGameKeepsSettingsAndNames();
    void seatCountFallsBackToTwoSeatScoring_data();
    void seatCountFallsBackToTwoSeatScoring();
    void computerSwitchNamesSeat1();
    void settingsMenuChoices_data();
    void settingsMenuChoices();
    void nameRule_data();
    void nameRule();
    void refusedNameBringsBackTheStoredOne();
    void computerPlaysAgainstTheBestSumAt21OrLess();
    void roundsAreCounted();
    void defaultNamesFollowTheLanguage();
    void chanceToStayMatchesEveryOutcome();
    void chancesAsWholePercents_data();
    void chancesAsWholePercents();

    void applicationThrowEndsAfterTenRollingTicks();
    void interactiveThrowRollsUntilStopped();
    void stopBeforeTheFirstTickStillShowsFaces();
    void whatThePersonMayDoAfterEachThrow_data();
    void whatThePersonMayDoAfterEachThrow();
    void diceChosenOnlyWhileAThrowMayStart();
};

void TestGame::startsWithTheDefaults()
{
    const Game game;
    QCOMPARE(game.seats(), 2);
    QVERIFY(game.computerPlays());
    QCOMPARE(game.diceMethod(), DiceMethod::Application);
    QVERIFY(game.autoFirstThrow());
    QCOMPARE(game.scoringMode(), 1);
    QCOMPARE(game.currentSeat(), 2);
    QCOMPARE(qs(game.name(1)), QStringLiteral("Computer"));
    QCOMPARE(qs(game.name(2)), QStringLiteral("Spieler 2"));
    QCOMPARE(qs(game.name(3)), QString());
    for (int seat = 1; seat <= 3; ++seat)
        QVERIFY(!game.sheet(seat) && !game.points(seat));
    QVERIFY(!game.nameEditable(1) && game.nameEditable(2) && !game.nameEditable(3));
}

void TestGame::turnsGoRoundFromSeat2ToSeat1_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<std::vector<int>>("order");
    QTest::newRow("two seats") << 2 << std::vector<int>{2, 1, 2, 1, 2};
    QTest::newRow("three seats") << 3 << std::vector<int>{2, 3, 1, 2, 3, 1, 2};
}

void TestGame::turnsGoRoundFromSeat2ToSeat1()
{
    QFETCH(int, seats);
    QFETCH(std::vector<int>, order);
    Game game;
    game.chooseSeats(seats);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(game.currentSeat(), order[i]);
        QCOMPARE(game.computerToThrow(), order[i] == 1);
        game.beginTurn();
        game.finishTurn(sheetOf(10));
        // Only seat 1's turn closes the round.
        QCOMPARE(game.lastRound().has_value(), order[i] == 1);
    }
    QCOMPARE(game.currentSeat(), order.back());
}

void TestGame::roundsScoreAndAddUp_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::vector<int>>("sums");   // seat 1, 2 (, 3), each round the same
    QTest::addColumn<std::vector<int>>("gained"); // per round
    QTest::newRow("seat 1 wins") << 2 << 1 << std::vector<int>{19, 17} << std::vector<int>{1, 0};
    QTest::newRow("a tie: both score") << 2 << 1 << std::vector<int>{18, 18} << std::vector<int>{1, 1};
    QTest::newRow("21 counts double") << 2 << 2 << std::vector<int>{21, 20} << std::vector<int>{2, 0};
    QTest::newRow("everyone over 21") << 2 << 1 << std::vector<int>{22, 25} << std::vector<int>{0, 0};
    QTest::newRow("three seats, 2 1 0") << 3 << 3 << std::vector<int>{15, 20, 18} << std::vector<int>{0, 2, 1};
    QTest::newRow("three seats, 21 and a bust") << 3 << 4 << std::vector<int>{24, 21, 12} << std::vector<int>{0, 3, 1};
}

void TestGame::roundsScoreAndAddUp()
{
    QFETCH(int, seats);
    QFETCH(int, mode);
    QFETCH(std::vector<int>, sums);
    QFETCH(std::vector<int>, gained);
    Game game;
    game.chooseSeats(seats);
    game.setScoringMode(mode);
    for (int round = 1; round <= 2; ++round) {
        for (int seat = game.currentSeat(); seat != 1; seat = game.currentSeat()) {
            game.beginTurn();
            game.finishTurn(sheetOf(sums[static_cast<std::size_t>(seat - 1)]));
        }
        game.beginTurn();
        game.finishTurn(sheetOf(sums[0]));
        const RoundResult &result = *game.lastRound();
        QCOMPARE(result.seats, seats);
        for (int seat = 1; seat <= seats; ++seat) {
            const auto i = static_cast<std::size_t>(seat - 1);
            QCOMPARE(result.sums[i], sums[i]);
            QCOMPARE(result.gained[i], gained[i]);
            QCOMPARE(*game.points(seat), round * gained[i]);
        }
        if (seats == 2)
            QVERIFY(!game.points(3));
    }
}

void TestGame::seat2ClearsTheFinishedRoundButNotThePoints()
{
    Game game;
    game.finishTurn(sheetOf(17));
    game.finishTurn(sheetOf(19));
    QVERIFY(game.sheet(1) && game.sheet(2) && game.lastRound());
    game.beginTurn();
    QVERIFY(!game.sheet(1) && !game.sheet(2) && !game.lastRound());
    QCOMPARE(*game.points(1), 1);
    QCOMPARE(game.currentSeat(), 2);
}

void TestGame::newGameKeepsSettingsAndNames()
{
    Game game;
    game.chooseSeats(3);
    game.setScoringMode(4);
    game.setDiceMethod(DiceMethod::User);
    game.setAutoFirstThrow(false);
    QVERIFY(game.rename(2, u"Anna"));
    game.finishTurn(sheetOf(17));
    game.newGame();
    QCOMPARE(game.currentSeat(), 2);
    QVERIFY(!game.sheet(2) && !game.points(2) && !game.lastRound());
    QCOMPARE(game.seats(), 3);
    QCOMPARE(game.scoringMode(), 4);
    QCOMPARE(game.diceMethod(), DiceMethod::User);
    QVERIFY(!game.autoFirstThrow());
    QCOMPARE(qs(game.name(2)), QStringLiteral("Anna"));
}

void TestGame::seatCountFallsBackToTwoSeatScoring_data()
{
    QTest::addColumn<int>("modeWithThree");
    QTest::addColumn<int>("modeWithTwo");
    QTest::newRow("2 1 0 falls back to 1 0 [0]") << 3 << 1;
    QTest::newRow("2/3 1 0 falls back to 1/2 0 [0}") << 4 << 2;
    QTest::newRow("1 0 [0] stays") << 1 << 1;
    QTest::newRow("1/2 0 [0} stays") << 2 << 2;
}

void TestGame::seatCountFallsBackToTwoSeatScoring()
{
    QFETCH(int, modeWithThree);
    QFETCH(int, modeWithTwo);
    Game game;
    game.setScoringMode(3); // not with two seats
    QCOMPARE(game.scoringMode(), 1);
    game.chooseSeats(3);
    game.setScoringMode(modeWithThree);
    QCOMPARE(game.scoringMode(), modeWithThree);
    game.chooseSeats(2);
    QCOMPARE(game.scoringMode(), modeWithTwo);
    QVERIFY(!game.scoringModeAvailable(3) && !game.scoringModeAvailable(4));
}

void TestGame::computerSwitchNamesSeat1()
{
    Game game;
    game.finishTurn(sheetOf(17));
    game.switchComputer();
    QVERIFY(!game.computerPlays());
    QCOMPARE(qs(game.name(1)), QStringLiteral("Spieler 1"));
    QVERIFY(game.nameEditable(1));
    QVERIFY(!game.sheet(2)); // a new game
    // A refused name never brings the computer back.
    QVERIFY(!game.rename(1, u""));
    QCOMPARE(qs(game.name(1)), QStringLiteral("Spieler 1"));
    game.switchComputer();
    QCOMPARE(qs(game.name(1)), QStringLiteral("Computer"));
    QVERIFY(!game.nameEditable(1));
}

void TestGame::settingsMenuChoices_data()
{
    // A choice from a game with three seats, mode 4, the computer on, real dice, no automatic
    // throw and points on the table: what it changes, and whether it begins a new game.
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<DiceMethod>("method");
    QTest::addColumn<bool>("autoThrow");
    QTest::newRow("two seats") << Setting::TwoSeats << true << true << 2 << 2 << true << DiceMethod::User << false;
    QTest::newRow("three seats again") << Setting::ThreeSeats << true << true << 3 << 4 << true << DiceMethod::User << false;
    QTest::newRow("computer off") << Setting::Computer << true << true << 3 << 4 << false << DiceMethod::User << false;
    QTest::newRow("interactive") << Setting::DiceInteractive << true << false << 3 << 4 << true << DiceMethod::Interactive << false;
    QTest::newRow("automatic throw on") << Setting::AutoFirstThrow << true << false << 3 << 4 << true << DiceMethod::User << true;
    QTest::newRow("mode 3") << Setting::Scoring3 << true << false << 3 << 3 << true << DiceMethod::User << false;
}

void TestGame::settingsMenuChoices()
{
    QFETCH(Setting, setting);
    QFETCH(bool, taken);
    QFETCH(bool, newGame);
    Game game;
    game.choose(Setting::ThreeSeats);
    game.choose(Setting::Scoring4);
    game.choose(Setting::DiceUser);
    game.choose(Setting::AutoFirstThrow);
    game.finishTurn(sheetOf(17));
    game.finishTurn(sheetOf(12));
    game.finishTurn(sheetOf(20)); // the round is scored: points on the table
    QVERIFY(game.points(2));

    QCOMPARE(game.choose(setting), taken);
    QCOMPARE(Game::beginsNewGame(setting), newGame);
    QCOMPARE(!game.points(2), newGame);
    QTEST(game.seats(), "seats");
    QTEST(game.scoringMode(), "mode");
    QTEST(game.computerPlays(), "computer");
    QTEST(game.diceMethod(), "method");
    QTEST(game.autoFirstThrow(), "autoThrow");
}

void TestGame::nameRule_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a name") << 2 << "Anna" << true;
    QTest::newRow("own default") << 2 << "Spieler 2" << true;
    QTest::newRow("empty") << 2 << "" << false;
    QTest::newRow("Computer") << 2 << "Computer" << false;
    QTest::newRow("small computer") << 2 << "computer" << true;
    QTest::newRow("blank before Computer") << 2 << " Computer" << true;
    QTest::newRow("another's default") << 2 << "Spieler 1" << false;
    QTest::newRow("seat 3's default, seat 3 out of play") << 2 << "Spieler 3" << false;
    QTest::newRow("seat 1 with a person, own default") << 1 << "Spieler 1" << true;
    QTest::newRow("seat 1 with a person, seat 2's name") << 1 << "Spieler 2" << false;
}

void TestGame::nameRule()
{
    QFETCH(int, seat);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    Game game;
    if (seat == 1)
        game.switchComputer();
    const QString before = qs(game.name(seat));
    QCOMPARE(game.rename(seat, name.toStdU16String()), accepted);
    QCOMPARE(qs(game.name(seat)), accepted ? name : before);
}

void TestGame::refusedNameBringsBackTheStoredOne()
{
    // Seat 3's stored name outlives a change to two seats and back; its box starts from the
    // default again, and a refusal restores the stored name without testing it.
    Game game;
    game.chooseSeats(3);
    QVERIFY(game.rename(3, u"Ben"));
    game.chooseSeats(3);
    QCOMPARE(qs(game.name(3)), QStringLiteral("Spieler 3"));
    QVERIFY(game.rename(2, u"Ben"));
    QVERIFY(!game.rename(3, u""));
    QCOMPARE(qs(game.name(3)), QStringLiteral("Ben"));
}

void TestGame::computerPlaysAgainstTheBestSumAt21OrLess()
{
    Game game;
    game.chooseSeats(3);
    game.finishTurn(sheetOf(23));
    game.finishTurn(sheetOf(16));
    QCOMPARE(game.sumToBeat(), 16);
}

void TestGame::applicationThrowEndsAfterTenRollingTicks()
{
    RollingThrow turn;
    turn.reset(DiceMethod::Application);
    QVERIFY(turn.press());
    QVERIFY(!turn.press()); // no second throw while one rolls
    std::deque<int> faces;
    for (int tick = 0; tick < 10; ++tick)
        faces.insert(faces.end(), {1 + tick % 6, 2, 3});
    QCOMPARE(rollOut(turn, scriptedDie(faces)), RollingThrow::kRollingTicks);
    // The faces of the last rolling tick count.
    QCOMPARE(turn.faces(), (std::array<int, 3>{4, 2, 3}));
    QCOMPARE(turn.throwSum(), 9);
    QCOMPARE(turn.total(), 9);
    QCOMPARE(turn.sheet().dice[0], (std::array<std::int32_t, 3>{4, 2, 3}));
    QCOMPARE(turn.tick(scriptedDie({})), RollingThrow::Step::None);
}

void TestGame::interactiveThrowRollsUntilStopped()
{
    RollingThrow turn;
    turn.reset(DiceMethod::Interactive);
    QVERIFY(turn.stopAvailable());
    turn.press();
    for (int tick = 0; tick < 50; ++tick)
        QCOMPARE(turn.tick(scriptedDie({})), RollingThrow::Step::Rolled);
    turn.stop();
    QCOMPARE(turn.tick(scriptedDie({})), RollingThrow::Step::Ended);
    QCOMPARE(turn.total(), 3);
}

void TestGame::stopBeforeTheFirstTickStillShowsFaces()
{
    RollingThrow turn;
    turn.reset(DiceMethod::Interactive);
    turn.press();
    turn.stop();
    QCOMPARE(turn.tick(scriptedDie({5, 5, 5})), RollingThrow::Step::Rolled);
    QCOMPARE(turn.tick(scriptedDie({})), RollingThrow::Step::Ended);
    QCOMPARE(turn.total(), 15);
    QCOMPARE(sumOfPips(turn.sheet().dice), turn.sheet().total);
}

void TestGame::whatThePersonMayDoAfterEachThrow_data()
{
    QTest::addColumn<std::vector<int>>("throwSums"); // each throw with three dice of sum/3
    QTest::addColumn<bool>("mayThrow");
    QTest::addColumn<bool>("mayFinish");
    QTest::newRow("after one throw") << std::vector<int>{9} << true << false;
    QTest::newRow("21 after two: a third is due") << std::vector<int>{12, 9} << true << false;
    QTest::newRow("22 after two: out") << std::vector<int>{12, 12} << false << true;
    QTest::newRow("21 after three: both") << std::vector<int>{9, 9, 3} << true << true;
    QTest::newRow("after four") << std::vector<int>{3, 3, 3, 3} << false << true;
}

void TestGame::whatThePersonMayDoAfterEachThrow()
{
    QFETCH(std::vector<int>, throwSums);
    QFETCH(bool, mayThrow);
    QFETCH(bool, mayFinish);
    RollingThrow turn;
    turn.reset(DiceMethod::Application);
    QVERIFY(!turn.mayChooseFewerDice());
    int total = 0;
    for (const int sum : throwSums) {
        QVERIFY(turn.press());
        QVERIFY(!turn.mayFinish()); // not while the dice roll
        const int face = sum / 3;
        rollOut(turn, scriptedDie(std::deque<int>(30, face)));
        total += sum;
    }
    QCOMPARE(turn.total(), total);
    QCOMPARE(turn.mayThrow(), mayThrow);
    QCOMPARE(turn.mayFinish(), mayFinish);
    QVERIFY(turn.mayChooseFewerDice());
}

void TestGame::diceChosenOnlyWhileAThrowMayStart()
{
    RollingThrow turn;
    turn.reset(DiceMethod::Application);
    turn.press();
    turn.chooseDice(1); // while rolling: no effect
    rollOut(turn, scriptedDie({}));
    QCOMPARE(turn.dice(), 3);
    turn.chooseDice(2);
    turn.press();
    rollOut(turn, scriptedDie({}));
    turn.chooseDice(1);
    turn.press();
    rollOut(turn, scriptedDie({}));
    const Pips expected{{{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}};
    QCOMPARE(turn.sheet().dice, expected);
    QCOMPARE(turn.sheet().total, 6);
}

void TestGame::roundsAreCounted()
{
    // A round counts from seat 2's first press after the last one was evaluated; an abandoned
    // turn begun again opens none, and a new game starts at 1 again.
    Game game;
    QCOMPARE(game.round(), 1);
    for (int round = 1; round <= 3; ++round) {
        game.beginTurn();
        game.beginTurn(); // the same turn again, after a failure
        QCOMPARE(game.round(), round);
        game.finishTurn(sheetOf(10));
        game.beginTurn();
        game.finishTurn(sheetOf(12));
        QVERIFY(game.lastRound().has_value());
        QCOMPARE(game.round(), round); // the round just evaluated
    }
    game.newGame();
    QCOMPARE(game.round(), 1);
}

void TestGame::defaultNamesFollowTheLanguage()
{
    Game game;
    game.setDefaultNames({u"Player 1", u"Player 2", u"Player 3"});
    QCOMPARE(qs(game.name(2)), QStringLiteral("Player 2"));
    QCOMPARE(qs(game.name(1)), QStringLiteral("Computer"));
    game.chooseSeats(3);
    QCOMPARE(qs(game.name(3)), QStringLiteral("Player 3"));
    game.switchComputer();
    QCOMPARE(qs(game.name(1)), QStringLiteral("Player 1"));
    // The rule compares the names shown: another seat's default is taken, the German one is not.
    NameRefusal why = NameRefusal::None;
    QVERIFY(!game.rename(2, u"Player 3", &why));
    QCOMPARE(why, NameRefusal::OtherSeatsName);
    game.chooseSeats(2);
    QVERIFY(!game.rename(2, u"Player 3", &why));
    QCOMPARE(why, NameRefusal::OtherSeatsDefault);
    QVERIFY(game.rename(2, u"Spieler 3"));
    QVERIFY(game.rename(1, u"Player 1")); // its own default
}

void TestGame::chanceToStayMatchesEveryOutcome()
{
    // Against a count of every outcome of one, two and three dice from every total.
    for (int total = 0; total <= 24; ++total) {
        for (int dice = 1; dice <= 3; ++dice) {
            int within = 0;
            int all = 0;
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= (dice >= 2 ? 6 : 1); ++b)
                    for (int c = 1; c <= (dice >= 3 ? 6 : 1); ++c) {
                        const int pips = a + (dice >= 2 ? b : 0) + (dice >= 3 ? c : 0);
                        ++all;
                        within += total + pips <= 21 ? 1 : 0;
                    }
            QCOMPARE(chanceToStayAtMost21(total, dice), double(within) / all);
        }
    }
}

void TestGame::chancesAsWholePercents_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing thrown, three dice") << 0 << 3 << 100;
    QTest::newRow("15, one die") << 15 << 1 << 100;
    QTest::newRow("15, two dice: 15 of 36") << 15 << 2 << 42;
    QTest::newRow("12, three dice") << 12 << 3 << 38; // 81 of 216
    QTest::newRow("18, two dice: 3 of 36") << 18 << 2 << 8;
    QTest::newRow("18, three dice: 1 of 216, not 0") << 18 << 3 << 1;
    QTest::newRow("4, three dice: 215 of 216, not 100") << 4 << 3 << 99;
    QTest::newRow("21, one die") << 21 << 1 << 0;
}

void TestGame::chancesAsWholePercents()
{
    QFETCH(int, total);
    QFETCH(int, dice);
    QFETCH(int, percent);
    QCOMPARE(wholePercent(chanceToStayAtMost21(total, dice)), percent);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
