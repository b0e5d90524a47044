// The game's rules without any window: numbers, throwing, scoring, the computer, names, entries.

#include "computer.h"
#include "entryrules.h"
#include "random.h"
#include "scoring.h"
#include "seatnames.h"
#include "throwing.h"

#include <QTest>

#include <deque>

// Checks the rules of the dice game as plain function calls, with no window and no event loop.
// Most tests come in pairs: a _data function fills a table of named rows, then the test function
// of the same name runs once per row, fetches the columns by name and compares one result with the
// expected one. The metatype declarations let the game's own types travel through those columns.
// The computer's turn is tested twice, first with scripted draws that fix every die, then with
// seeded random draws whose sheets are checked against general rules. Tests that use the random
// engine seed it themselves, so their results repeat.
Q_DECLARE_METATYPE(SeatValues)
Q_DECLARE_METATYPE(Pips)
Q_DECLARE_METATYPE(DiceChoice)
Q_DECLARE_METATYPE(TotalState::Kind)

namespace {
// QString already holds UTF-16, so the code units pass through unchanged; the dice emoji in a name
// row stays a pair of two units.
std::u16string u16(const QString &text)
{
    return text.toStdU16String();
}

// A draw function that hands out scripted values and records what was asked.
struct ScriptedDraws
{
    // The front is the next draw. Whatever is left after a turn shows that fewer draws were made
    // than the script foresaw.
    std::deque<int> values;
    // Filled before the checks below, so a draw that then fails is still on record.
    std::vector<int> asked;

    // Stands in for a random draw from 0 to n - 1. Running out of script or leaving that range
    // throws, so a turn that asks for something unexpected stops at that draw instead of going on
    // with a wrong die.
    int operator()(int n)
    {
        asked.push_back(n);
        if (values.empty())
            throw std::runtime_error("more draws than scripted");
        const int v = values.front();
        values.pop_front();
        // The range depends on what is asked: a scripted 3 is fine for a die (n = 6) but throws
        // when the turn asks for a choice of two (n = 2). A script that has slipped by one place
        // is often caught here.
        if (v < 0 || v >= n)
            throw std::runtime_error("scripted draw out of range");
        return v;
    }
};
} // namespace

// Qt Test runs the private slots as tests in the order they are declared; a slot ending in _data
// is not a test itself but is called first to fill the table of its partner. Both names must match
// apart from that ending.
class TestRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawScalesThe32BitOutput();

    void throwingRules_data();
    void throwingRules();

    void ranksFollowTheRankingTable_data();
    void ranksFollowTheRankingTable();
    void evaluationAwardsPoints_data();
    void evaluationAwardsPoints();
    void evaluationAccumulatesOverRounds();

    void sumToBeat_data();
    void sumToBeat();
    void decisionTables_data();
    void decisionTables();
    void scriptedTurns_data();
    void scriptedTurns();
    void simulatedTurnsKeepTheRules();

    void seatNameRule_data();
    void seatNameRule();

    void entryText_data();
    void entryText();
    void entryOrder_data();
    void entryOrder();
    void entryProblems_data();
    void entryProblems();
};

// Pins the exact link between engine output and draw, one output for each draw. If a draw took a
// second output or rejected some, the two sequences would drift apart and the comparison would
// fail.
void TestRules::drawScalesThe32BitOutput()
{
    // The draw takes the high bits of (x * n): the same engine state gives (x * 6) >> 32.
    Random::seed(42);
    // Must have the same seed as the line above and be advanced exactly once per draw to stay in
    // step.
    std::mt19937 copy(42);
    for (int i = 0; i < 1000; ++i) {
        // The product needs more than 32 bits. For x = 3000000000, x * 6 is 18000000000, and
        // shifting right by 32 gives 4; in 32-bit arithmetic the upper part would be lost before
        // the shift.
        const auto x = static_cast<std::uint64_t>(copy());
        QCOMPARE(Random::draw(6), int((x * 6) >> 32));
    }
    std::array<int, 6> seen{};
    // The result less one is the index, so a die of 0 would wrap to a huge index. About 10000 hits
    // are expected per face with a spread of roughly 91, so the limits of 9000 and 11000 leave
    // wide room.
    for (int i = 0; i < 60000; ++i)
        ++seen[static_cast<std::size_t>(Random::die() - 1)];
    for (const int count : seen)
        QVERIFY2(count > 9000 && count < 11000, "a die must be fair");
}

// The rows sit on both sides of each limit: 20, 21 and 22 for the total, and three against four
// throws for the right to go on. The columns again and finish are independent: after three throws
// with 20 both hold, after four only finish does.
void TestRules::throwingRules_data()
{
    using Kind = TotalState::Kind;
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("throwNo");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<SumColour>("colour");
    QTest::addColumn<bool>("again");
    QTest::addColumn<bool>("finish");
    QTest::newRow("21 after one throw") << 21 << 1 << Kind::ThrowStillDue << SumColour::Default << true << false;
    // With 21 the turn is not over before the third throw, so the state is neither Reached nor
    // coloured, and finishing is refused.
    QTest::newRow("21 after two throws") << 21 << 2 << Kind::ThrowStillDue << SumColour::Default << true << false;
    QTest::newRow("21 after three throws") << 21 << 3 << Kind::Reached << SumColour::Lime << true << true;
    QTest::newRow("21 after four throws") << 21 << 4 << Kind::Reached << SumColour::Lime << false << true;
    QTest::newRow("20 after three throws") << 20 << 3 << Kind::Below << SumColour::Default << true << true;
    QTest::newRow("22 after two throws") << 22 << 2 << Kind::Over << SumColour::Red << false << true;
    // Three dice make at most 18, so one throw cannot reach 25 in play; the row shows that going
    // over ends the turn whatever the throw number.
    QTest::newRow("25 after one throw") << 25 << 1 << Kind::Over << SumColour::Red << false << true;
    QTest::newRow("12 after four throws") << 12 << 4 << Kind::Below << SumColour::Default << false << true;
}

void TestRules::throwingRules()
{
    QFETCH(int, total);
    QFETCH(int, throwNo);
    QFETCH(TotalState::Kind, kind);
    QFETCH(SumColour, colour);
    QFETCH(bool, again);
    QFETCH(bool, finish);
    const TotalState state = totalState(total, throwNo);
    QCOMPARE(state.kind, kind);
    QCOMPARE(state.colour(), colour);
    QCOMPARE(state.total, total);
    const TurnOutlook outlook = turnOutlook(total, throwNo);
    QCOMPARE(outlook.mayThrow(), again);
    QCOMPARE(outlook.mayFinish(), finish);
    // Chances are shown when another throw is allowed and does not have to be made. 20 after three
    // throws shows them; 21 after two throws does not, although a throw follows, because its state
    // is ThrowStillDue.
    QCOMPARE(outlook.showsChances(), again && throwNo > 0 && kind != TotalState::Kind::ThrowStillDue);
    // The state agrees with the rules: a 21 that stands may end the turn, one with a throw due
    // may not; over 21 always ends it.
    if (kind == TotalState::Kind::Reached || kind == TotalState::Kind::Over)
        QVERIFY(finish);
    if (kind == TotalState::Kind::ThrowStillDue)
        QVERIFY(again && !finish);
}

// A rank is one more than the number of seats with a higher sum, so ties share a rank and the next
// one is skipped: 9, 8, 8 gives 1, 2, 2, while 9, 9, 8 gives 1, 1, 3.
void TestRules::ranksFollowTheRankingTable_data()
{
    QTest::addColumn<SeatValues>("sums");
    QTest::addColumn<SeatValues>("ranks");
    // The thirteen orders of three sums, each with its row of ranks.
    QTest::newRow("a>b>c") << SeatValues{9, 8, 7} << SeatValues{1, 2, 3};
    QTest::newRow("a>c>b") << SeatValues{9, 7, 8} << SeatValues{1, 3, 2};
    QTest::newRow("b>a>c") << SeatValues{8, 9, 7} << SeatValues{2, 1, 3};
    QTest::newRow("b>c>a") << SeatValues{7, 9, 8} << SeatValues{3, 1, 2};
    QTest::newRow("c>a>b") << SeatValues{8, 7, 9} << SeatValues{2, 3, 1};
    QTest::newRow("c>b>a") << SeatValues{7, 8, 9} << SeatValues{3, 2, 1};
    QTest::newRow("a>b=c") << SeatValues{9, 8, 8} << SeatValues{1, 2, 2};
    QTest::newRow("b>a=c") << SeatValues{8, 9, 8} << SeatValues{2, 1, 2};
    QTest::newRow("c>a=b") << SeatValues{8, 8, 9} << SeatValues{2, 2, 1};
    QTest::newRow("a=b>c") << SeatValues{9, 9, 8} << SeatValues{1, 1, 3};
    QTest::newRow("a=c>b") << SeatValues{9, 8, 9} << SeatValues{1, 3, 1};
    QTest::newRow("b=c>a") << SeatValues{8, 9, 9} << SeatValues{3, 1, 1};
    QTest::newRow("a=b=c") << SeatValues{9, 9, 9} << SeatValues{1, 1, 1};
    // An absent seat carries -1, which puts it behind a present seat whose sum is still 0.
    QTest::newRow("two seats, absent third") << SeatValues{0, 0, -1} << SeatValues{1, 1, 3};
}

void TestRules::ranksFollowTheRankingTable()
{
    QFETCH(SeatValues, sums);
    QFETCH(SeatValues, ranks);
    QCOMPARE(rankSeats(sums), ranks);

    // Exactly 21 turns a first place into rank 0, on every seat that has it.
    SeatValues with21 = sums;
    // In the thirteen order rows 9 is the highest sum, so raising it to 21 keeps the order and the
    // ranks from the table still apply. The row with the absent seat has no 9 and passes through
    // unchanged.
    for (auto &s : with21)
        if (s == 9)
            s = 21;
    SeatValues expected = ranks;
    for (std::size_t i = 0; i < 3; ++i)
        if (with21[i] == 21)
            expected[i] = 0;
    SeatValues got{};
    // The plain ranks must exist before SetRanks, which takes them as input. For sums 9, 9, 8 the
    // changed sums are 21, 21, 8, the places 1, 1, 3 and the final ranks 0, 0, 3: the third seat
    // keeps its rank.
    const SeatValues places = rankSeats(with21);
    SetRanks(places[0], places[1], places[2], with21, got);
    QCOMPARE(got, expected);
}

// What the rows expect: a first place earns 1 point in modes 1 and 2 and 2 points in modes 3 and
// 4; exactly 21 raises that to 2 in mode 2 and to 3 in mode 4. A second place earns 1 point in
// modes 3 and 4 and nothing otherwise. A sum over 21 earns nothing.
void TestRules::evaluationAwardsPoints_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("mode");
    QTest::addColumn<SeatValues>("sums");
    QTest::addColumn<SeatValues>("before");
    QTest::addColumn<SeatValues>("after");
    const SeatValues none{0, 0, 0};
    QTest::newRow("18 15 15, mode 3") << 3 << 3 << SeatValues{18, 15, 15} << none << SeatValues{2, 1, 1};
    for (int mode = 1; mode <= 4; ++mode) {
        // The seat with 15 gets 0 even in modes 3 and 4, because behind two shared first places it
        // ranks third, not second.
        const int top = mode >= 3 ? 2 : 1;
        QTest::addRow("18 18 15, mode %d", mode) << 3 << mode << SeatValues{18, 18, 15} << none << SeatValues{top, top, 0};
    }
    QTest::newRow("21 20 19, mode 1") << 3 << 1 << SeatValues{21, 20, 19} << none << SeatValues{1, 0, 0};
    QTest::newRow("21 20 19, mode 2") << 3 << 2 << SeatValues{21, 20, 19} << none << SeatValues{2, 0, 0};
    QTest::newRow("21 20 19, mode 3") << 3 << 3 << SeatValues{21, 20, 19} << none << SeatValues{2, 1, 0};
    QTest::newRow("21 20 19, mode 4") << 3 << 4 << SeatValues{21, 20, 19} << none << SeatValues{3, 1, 0};
    QTest::newRow("21 21 20, mode 1") << 3 << 1 << SeatValues{21, 21, 20} << none << SeatValues{1, 1, 0};
    QTest::newRow("21 21 20, mode 3") << 3 << 3 << SeatValues{21, 21, 20} << none << SeatValues{2, 2, 0};
    QTest::newRow("21 21 20, mode 4") << 3 << 4 << SeatValues{21, 21, 20} << none << SeatValues{3, 3, 0};
    // 23 is the highest number here, so it must be taken out before ranking; both 18s then share
    // first place.
    QTest::newRow("bust 23 18 18, mode 1") << 3 << 1 << SeatValues{23, 18, 18} << none << SeatValues{0, 1, 1};
    QTest::newRow("bust 23 18 18, mode 3") << 3 << 3 << SeatValues{23, 18, 18} << none << SeatValues{0, 2, 2};
    QTest::newRow("busts 22 24 17, mode 3") << 3 << 3 << SeatValues{22, 24, 17} << none << SeatValues{0, 0, 2};
    QTest::newRow("busts 22 24 17, mode 1") << 3 << 1 << SeatValues{22, 24, 17} << none << SeatValues{0, 0, 1};
    // The points before the round are not zero, so the row can tell points that are kept from
    // points that are reset.
    QTest::newRow("all bust keep points") << 3 << 4 << SeatValues{22, 23, 24} << SeatValues{3, 1, 2} << SeatValues{3, 1, 2};
    QTest::newRow("21 against 22 is told apart") << 3 << 2 << SeatValues{21, 22, 5} << none << SeatValues{2, 0, 0};
    QTest::newRow("two seats 19 19, mode 1") << 2 << 1 << SeatValues{19, 19, 0} << none << SeatValues{1, 1, 0};
    QTest::newRow("two seats 19 17, mode 2") << 2 << 2 << SeatValues{19, 17, 0} << none << SeatValues{1, 0, 0};
    QTest::newRow("two seats 21 17, mode 2") << 2 << 2 << SeatValues{21, 17, 0} << none << SeatValues{2, 0, 0};
    QTest::newRow("two seats 19 22, mode 1") << 2 << 1 << SeatValues{19, 22, 0} << none << SeatValues{1, 0, 0};
    QTest::newRow("two seats 17 21, mode 4") << 2 << 4 << SeatValues{17, 21, 0} << none << SeatValues{1, 3, 0};
    QTest::newRow("two seats both bust") << 2 << 1 << SeatValues{22, 30, 0} << SeatValues{4, 2, 0} << SeatValues{4, 2, 0};
    // With two seats the third seat's values are neither read nor changed.
    QTest::newRow("two seats leave seat 3") << 2 << 3 << SeatValues{15, 12, 21} << SeatValues{0, 0, 7}
                                            << SeatValues{2, 1, 7};
}

void TestRules::evaluationAwardsPoints()
{
    QFETCH(int, seats);
    QFETCH(int, mode);
    QFETCH(SeatValues, sums);
    QFETCH(SeatValues, before);
    QFETCH(SeatValues, after);
    QCOMPARE(evaluateRound(seats, mode, sums, before), after);
}

// evaluateRound returns the new points, so each result is fed into the next call. In mode 4 the
// rounds bring 3, 1, 0, then 0, 2, 2 and again 0, 2, 2, which makes 3, 5, 4.
void TestRules::evaluationAccumulatesOverRounds()
{
    SeatValues points{0, 0, 0};
    points = evaluateRound(3, 4, {21, 18, 12}, points);
    points = evaluateRound(3, 4, {15, 19, 19}, points);
    points = evaluateRound(3, 4, {23, 20, 20}, points);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(points, (SeatValues{3, 1 + 2 + 2, 0 + 2 + 2}));
}

// The sum to beat is the greater of the other seats' sums that are not over 21, or 0 when none is
// left. With two seats s3 does not count: 18 and 20 give 18.
void TestRules::sumToBeat_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("s2");
    QTest::addColumn<int>("s3");
    QTest::addColumn<int>("toBeat");
    QTest::newRow("two seats") << 2 << 18 << 20 << 18;
    QTest::newRow("two seats, bust") << 2 << 22 << 20 << 0;
    QTest::newRow("two seats, 21") << 2 << 21 << 0 << 21;
    QTest::newRow("three, seat 2 bust") << 3 << 23 << 16 << 16;
    QTest::newRow("three, level") << 3 << 19 << 19 << 19;
    QTest::newRow("three, seat 3 bust") << 3 << 14 << 25 << 14;
    QTest::newRow("three, both bust") << 3 << 22 << 24 << 0;
    QTest::newRow("three, greater") << 3 << 12 << 20 << 20;
}

void TestRules::sumToBeat()
{
    QFETCH(int, seats);
    QFETCH(int, s2);
    QFETCH(int, s3);
    QFETCH(int, toBeat);
    // The leading colons are needed because the test method of the same name hides the free
    // function inside the class.
    QCOMPARE(::sumToBeat(seats, s2, s3), toBeat);
}

// The throw number is that of the throw about to be made, and total is the sum so far. Ahead means
// total is greater than toBeat, hence t - 1 in those rows. The bands start at the lowest sum
// possible by then: 3 before throw 2, 4 before throw 3, 5 before throw 4.
void TestRules::decisionTables_data()
{
    QTest::addColumn<int>("throwNo");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("toBeat");
    QTest::addColumn<DiceChoice>("choice");
    using enum DiceChoice;
    // Throw 2: behind or level | ahead, at both ends of each band.
    for (const auto &[lo, hi, behind, ahead] : std::vector<std::tuple<int, int, DiceChoice, DiceChoice>>{
             {3, 5, Three, Two}, {6, 10, Two, OneOrTwo}, {11, 12, OneOrTwo, One}, {13, 18, One, One}}) {
        // Testing the first and last total of each band catches a limit that has moved by one.
        for (const int t : {lo, hi}) {
            QTest::addRow("throw 2, %d level", t) << 2 << t << t << behind;
            QTest::addRow("throw 2, %d behind", t) << 2 << t << 21 << behind;
            QTest::addRow("throw 2, %d ahead", t) << 2 << t << t - 1 << ahead;
        }
    }
    for (const auto &[lo, hi, behind, ahead] : std::vector<std::tuple<int, int, DiceChoice, DiceChoice>>{
             {4, 10, Three, One}, {11, 12, Two, One}, {13, 15, OneOrTwo, One}, {16, 21, One, One}}) {
        for (const int t : {lo, hi}) {
            QTest::addRow("throw 3, %d level", t) << 3 << t << t << behind;
            QTest::addRow("throw 3, %d ahead", t) << 3 << t << t - 1 << ahead;
        }
    }
    // With 0 to beat the total counts as ahead, and an ahead total up to 21 would throw one die
    // here; being over 21 has to win over that.
    QTest::newRow("throw 3 after bust") << 3 << 22 << 0 << None;
    // The last column means level here, not ahead as in the two tables above: before throw 4 being
    // ahead means no throw at all. At 18 the computer throws one die when behind but stops when
    // level.
    for (const auto &[lo, hi, behind, level] : std::vector<std::tuple<int, int, DiceChoice, DiceChoice>>{
             {5, 11, Two, Two}, {12, 14, OneOrTwo, OneOrTwo}, {15, 17, One, One}, {18, 21, One, None}}) {
        for (const int t : {lo, hi}) {
            // Nothing above 21 can be the sum to beat, so a total of 21 is never behind.
            if (t < 21)
                QTest::addRow("throw 4, %d behind", t) << 4 << t << t + 1 << behind;
            QTest::addRow("throw 4, %d level", t) << 4 << t << t << level;
            QTest::addRow("throw 4, %d ahead", t) << 4 << t << t - 1 << None;
        }
    }
    QTest::newRow("throw 4 after bust") << 4 << 23 << 21 << None;
    QTest::newRow("no fifth throw") << 5 << 10 << 21 << None;
}

void TestRules::decisionTables()
{
    QFETCH(int, throwNo);
    QFETCH(int, total);
    QFETCH(int, toBeat);
    QFETCH(DiceChoice, choice);
    QCOMPARE(diceForThrow(throwNo, total, toBeat), choice);
}

// A draw with n = 2 settles a OneOrTwo cell, where 0 means one die and 1 means two; it comes
// before the dice it decides about. Dice that were not thrown stay 0 in the expected sheet.
void TestRules::scriptedTurns_data()
{
    QTest::addColumn<int>("toBeat");
    QTest::addColumn<QList<int>>("draws"); // raw draws: a die is 1 + the draw
    QTest::addColumn<QList<int>>("asked"); // the n of every draw, in order
    QTest::addColumn<Pips>("dice");
    QTest::newRow("ahead from the start, no fourth throw")
        << 0 << QList<int>{0, 1, 2, 1, 3, 4, 4} << QList<int>{6, 6, 6, 2, 6, 6, 6}
        << Pips{{{1, 2, 3}, {4, 5, 0}, {5, 0, 0}, {0, 0, 0}}};
    // The first throw makes 12, behind 20, so a choice is drawn: 1 means two dice, 1 and 2, for
    // 15. The next choice is 0, so one die, 3, for 18. Still behind, the fourth throw is a single
    // die, 2, which ends at 20.
    QTest::newRow("1-or-2 cells draw their choice first")
        << 20 << QList<int>{5, 4, 0, 1, 0, 1, 0, 2, 1} << QList<int>{6, 6, 6, 2, 6, 6, 2, 6, 6}
        << Pips{{{6, 5, 1}, {1, 2, 0}, {3, 0, 0}, {2, 0, 0}}};
    QTest::newRow("bust after throw 2")
        << 18 << QList<int>{5, 5, 5, 5} << QList<int>{6, 6, 6, 6}
        << Pips{{{6, 6, 6}, {6, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    QTest::newRow("fourth throw when behind at 18")
        << 21 << QList<int>{5, 5, 0, 2, 1, 0} << QList<int>{6, 6, 6, 6, 6, 6}
        << Pips{{{6, 6, 1}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}}};
    QTest::newRow("level at 18 stops")
        << 18 << QList<int>{5, 5, 0, 2, 1} << QList<int>{6, 6, 6, 6, 6}
        << Pips{{{6, 6, 1}, {3, 0, 0}, {2, 0, 0}, {0, 0, 0}}};
    QTest::newRow("level at 17 throws one more")
        << 17 << QList<int>{5, 5, 0, 2, 0, 3} << QList<int>{6, 6, 6, 6, 6, 6}
        << Pips{{{6, 6, 1}, {3, 0, 0}, {1, 0, 0}, {4, 0, 0}}};
    // Round brackets make eleven equal entries; braces would make a list of the two numbers. The
    // totals run 3, 6, 9 and 11, so the dice are 3 + 3 + 3 + 2.
    QTest::newRow("low start: three, three, three, two")
        << 21 << QList<int>(11, 0) << QList<int>(11, 6)
        << Pips{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 0}}};
    // The totals before each later throw are 4, 7 and 12. At 12 the fourth throw draws its choice,
    // 1, and so takes two dice, 3 and 4, ending at 19.
    QTest::newRow("fourth throw with a drawn choice")
        << 21 << QList<int>{0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 2, 3} << QList<int>{6, 6, 6, 6, 6, 6, 6, 6, 6, 2, 6, 6}
        << Pips{{{1, 1, 2}, {1, 1, 1}, {1, 2, 2}, {3, 4, 0}}};
}

void TestRules::scriptedTurns()
{
    QFETCH(int, toBeat);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, asked);
    QFETCH(Pips, dice);

    // The lambda holds a shared pointer, so copies of it work on one script, and what was drawn
    // and asked can still be read after the turn.
    auto script = std::make_shared<ScriptedDraws>();
    script->values.assign(draws.begin(), draws.end());
    const ThrowSheet sheet = playComputerTurn(toBeat, [script](int n) { return (*script)(n); });
    QCOMPARE(sheet.dice, dice);
    QCOMPARE(sheet.total, sumOfPips(dice));
    // Without this check a turn that stopped too early would leave draws behind unnoticed.
    QVERIFY2(script->values.empty(), "every scripted draw is used");
    QCOMPARE(QList<int>(script->asked.begin(), script->asked.end()), asked);
}

void TestRules::simulatedTurnsKeepTheRules()
{
    // Many seeded turns against every sum to beat: the tables' promises hold in every one.
    Random::seed(20261215);
    for (int turn = 0; turn < 100000; ++turn) {
        // Remainders 0 to 21 are used as they are and 22 becomes 0: turn 44 plays against 21,
        // turns 45 and 46 both against 0. So 0, the value when the others are all over 21, comes
        // up twice as often.
        const int toBeat = turn % 23 == 22 ? 0 : turn % 23;
        const ThrowSheet sheet = playComputerTurn(toBeat, Random::draw);
        QCOMPARE(sheet.total, sumOfPips(sheet.dice));

        int throws = 0;
        int totalAfter3 = 0;
        int running = 0;
        for (int t = 0; t < 4; ++t) {
            const auto &row = sheet.dice[static_cast<std::size_t>(t)];
            // The first die alone tells whether a row was thrown; the check that dice fill from
            // the left makes that enough.
            const bool thrown = row[0] != 0;
            for (int d = 0; d < 3; ++d) {
                const int v = row[static_cast<std::size_t>(d)];
                QVERIFY(v >= 0 && v <= 6);
                if (d > 0 && v != 0)
                    QVERIFY2(row[static_cast<std::size_t>(d - 1)] != 0, "dice fill a row from the left");
                running += v;
            }
            if (thrown) {
                // Before it is raised, throws counts the filled rows so far. If row 1 were empty
                // and row 2 filled, t would be 2 but throws only 1.
                QVERIFY2(t == throws, "rows are filled without gaps");
                ++throws;
            }
            // Taken after the third row even if that row is empty; it is used only when there were
            // four throws.
            if (t == 2)
                totalAfter3 = running;
        }
        QCOMPARE(sheet.dice[0][2] != 0, true); // throw 1 uses all three dice
        QVERIFY(throws >= 2);
        // Even 21 after two throws does not end a turn, so the total must be over 21.
        if (throws == 2)
            QVERIFY2(sheet.total > 21, "only a bust ends after two throws");
        // Level is allowed, since the table throws a fourth time when level at 17 or less.
        if (throws == 4)
            QVERIFY2(totalAfter3 <= toBeat, "never a fourth throw when ahead");
    }
}

// In each row the box of the seat being checked already holds the new name, so a seat must not be
// compared with its own box, or the accepted rows would fail.
void TestRules::seatNameRule_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("accepted");
    const QStringList start{"Computer", "Spieler 2", ""};
    QTest::newRow("seat 1 own default") << 1 << "Spieler 1" << QStringList{"Spieler 1", "Spieler 2", ""} << true;
    QTest::newRow("seat 1 Computer") << 1 << "Computer" << QStringList{"Computer", "Spieler 2", ""} << false;
    // Seat 2's box holds another text here, so the refusal comes from the default name being
    // reserved and not from a duplicate.
    QTest::newRow("seat 1 seat 2's default") << 1 << "Spieler 2" << QStringList{"Spieler 2", "Anna", ""} << false;
    QTest::newRow("seat 1 seat 3's default") << 1 << "Spieler 3" << QStringList{"Spieler 3", "Anna", ""} << false;
    QTest::newRow("seat 2 empty") << 2 << "" << QStringList{"Computer", "", ""} << false;
    QTest::newRow("seat 2 seat 3's default, two seats") << 2 << "Spieler 3" << QStringList{"Computer", "Spieler 3", ""} << false;
    QTest::newRow("seat 2 seat 1's text") << 2 << "Anna" << QStringList{"Anna", "Anna", ""} << false;
    QTest::newRow("seat 2 Computer") << 2 << "Computer" << QStringList{"Computer", "Computer", ""} << false;
    // The comparison is exact: neither a different case nor a leading blank makes a name equal to
    // the reserved one.
    QTest::newRow("seat 2 lower-case computer") << 2 << "computer" << QStringList{"Computer", "computer", ""} << true;
    QTest::newRow("seat 2 leading blank") << 2 << " Computer" << QStringList{"Computer", " Computer", ""} << true;
    QTest::newRow("seat 2 unchanged") << 2 << "Spieler 2" << start << true;
    QTest::newRow("seat 3 seat 2's text") << 3 << "Ben" << QStringList{"Computer", "Ben", "Ben"} << false;
    QTest::newRow("seat 3 seat 1's default") << 3 << "Spieler 1" << QStringList{"Computer", "Ben", "Spieler 1"} << false;
    QTest::newRow("seat 3 unicode") << 3 << "Zoë 🎲" << QStringList{"Computer", "Ben", "Zoë 🎲"} << true;
}

void TestRules::seatNameRule()
{
    QFETCH(int, seat);
    QFETCH(QString, name);
    QFETCH(QStringList, boxes);
    QFETCH(bool, accepted);
    const std::array<std::u16string, 3> texts{u16(boxes[0]), u16(boxes[1]), u16(boxes[2])};
    // The rows decide only between accepted and refused; which reason is given is not compared.
    QCOMPARE(seatNameRefusal(seat, u16(name), texts) == NameRefusal::None, accepted);
}

// Three kinds of result are kept apart: 0 for an empty box, 1 to 6 for a valid digit and -1 for
// anything else. A typed 0 therefore gives -1 and cannot pass for an empty box.
void TestRules::entryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pips");
    QTest::newRow("empty") << "" << 0;
    for (int v = 1; v <= 6; ++v)
        QTest::addRow("%d", v) << QString::number(v) << v;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("7") << "7" << -1;
    QTest::newRow("letter") << "a" << -1;
    QTest::newRow("blank") << " " << -1;
    // Unicode counts this character as a decimal digit of value 5, so a check by digit property
    // would let it in; the plain digits 1 to 6 are what counts.
    QTest::newRow("full-width 5") << QString(QChar(0xFF15)) << -1;
    QTest::newRow("combining mark") << QString(QChar(0x0301)) << -1;
    QTest::newRow("two characters") << "12" << -1;
    QTest::newRow("digit with mark") << QStringLiteral("5\u0301") << -1;
}

void TestRules::entryText()
{
    QFETCH(QString, text);
    QFETCH(int, pips);
    QCOMPARE(pipsOfEntry(u16(text)), pips);
}

// Die 2 or 3 needs the die to its left in the same throw; die 1 of a later throw needs die 1 of
// the throw before. So throw 2 may start after a single die, long before throw 1 is complete.
void TestRules::entryOrder_data()
{
    QTest::addColumn<Pips>("pips");
    QTest::addColumn<int>("throwNo");
    QTest::addColumn<int>("die");
    QTest::addColumn<bool>("allowed");
    const Pips empty{};
    QTest::newRow("first die of throw 1") << empty << 1 << 1 << true;
    QTest::newRow("die 2 without die 1") << empty << 1 << 2 << false;
    QTest::newRow("die 3 without die 2") << Pips{{{4, 0, 0}}} << 1 << 3 << false;
    QTest::newRow("die 3 after 1 and 2") << Pips{{{4, 2, 0}}} << 1 << 3 << true;
    QTest::newRow("throw 2 needs only die 1 of throw 1") << Pips{{{4, 0, 0}}} << 2 << 1 << true;
    QTest::newRow("throw 3 without throw 2") << Pips{{{4, 5, 6}}} << 3 << 1 << false;
    QTest::newRow("throw 4 after throws 1 to 3") << Pips{{{4, 0, 0}, {1, 0, 0}, {2, 0, 0}}} << 4 << 1 << true;
    QTest::newRow("die 2 of throw 3 ignores throw 2") << Pips{{{4, 5, 6}, {0, 0, 0}, {3, 0, 0}}} << 3 << 2 << true;
}

void TestRules::entryOrder()
{
    QFETCH(Pips, pips);
    QFETCH(int, throwNo);
    QFETCH(int, die);
    QFETCH(bool, allowed);
    QCOMPARE(entryInOrder(pips, throwNo, die), allowed);
}

// The first throw is judged first and needs all three dice; then throws 2 and 3 each need their
// die 1. Gaps further right, the whole of throw 4 and the total play no part.
void TestRules::entryProblems_data()
{
    QTest::addColumn<Pips>("pips");
    QTest::addColumn<int>("problem");
    QTest::newRow("nothing entered") << Pips{} << int(EntryProblem::FirstThrowIncomplete);
    QTest::newRow("throw 1 with two dice") << Pips{{{3, 4, 0}, {1, 0, 0}, {1, 0, 0}}} << int(EntryProblem::FirstThrowIncomplete);
    QTest::newRow("both problems: only the first") << Pips{{{3, 4, 0}}} << int(EntryProblem::FirstThrowIncomplete);
    QTest::newRow("throw 3 missing") << Pips{{{3, 4, 5}, {1, 0, 0}}} << int(EntryProblem::TooFewThrows);
    // The 2 in the middle does not make up for the missing die 1, so the throw counts as not made.
    QTest::newRow("die 1 of throw 2 deleted") << Pips{{{3, 4, 5}, {0, 2, 0}, {1, 0, 0}}} << int(EntryProblem::TooFewThrows);
    QTest::newRow("one die in throws 2 and 3") << Pips{{{3, 4, 5}, {1, 0, 0}, {1, 0, 0}}} << int(EntryProblem::None);
    QTest::newRow("gap in throw 2 accepted") << Pips{{{3, 4, 5}, {4, 0, 5}, {1, 0, 0}}} << int(EntryProblem::None);
    QTest::newRow("throw 4 never tested") << Pips{{{3, 4, 5}, {4, 0, 5}, {1, 0, 0}, {0, 6, 6}}} << int(EntryProblem::None);
    QTest::newRow("over 21 accepted") << Pips{{{6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}}} << int(EntryProblem::None);
}

void TestRules::entryProblems()
{
    QFETCH(Pips, pips);
    QFETCH(int, problem);
    QCOMPARE(int(entryProblem(pips)), problem);
}

// This main creates no application object, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
