#pragma once

#include "dicemethod.h"
#include "scoring.h"
#include "seatnames.h"
#include "settings.h"
#include "throwsheet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the last round brought, seat by seat (index seat - 1; seat 3 only with three seats).
struct RoundResult
{
    int seats = 2;
    SeatValues sums{};   // round sums; above 21 is bust
    SeatValues gained{}; // points won in the round

    // The seats with the best sum at 21 or less, in seat order; none when all went over.
    std::vector<int> winners() const;
};

// The game: seats with their names, the turn order, each seat's throws of the round, the
// points, and the settings. The table shows it and hands it what the players do; it holds
// no window and draws no dice.
class Game
{
public:
    Game(); // the defaults, and a new game

    // --- Settings -------------------------------------------------------------------------
    int seats() const { return m_seats; }
    // "2 Spieler" or "3 Spieler": seat 3's name, the scoring fallback, then a new game.
    void chooseSeats(int count);
    bool computerPlays() const { return m_computer; }
    // "Computer spielt": switches the computer at seat 1 on or off, then a new game.
    void switchComputer();
    DiceMethod diceMethod() const { return m_diceMethod; }
    void setDiceMethod(DiceMethod method) { m_diceMethod = method; }
    bool autoFirstThrow() const { return m_autoFirstThrow; }
    void setAutoFirstThrow(bool on) { m_autoFirstThrow = on; }
    int scoringMode() const { return m_scoringMode; }
    // Modes 3 and 4 rank a second and a third place, so they need three seats.
    bool scoringModeAvailable(int mode) const;
    void setScoringMode(int mode); // an unavailable mode is ignored
    // A choice of the settings menu; false where it changed nothing (an unavailable scoring rule).
    bool choose(Setting setting);
    // Whether the choice begins a new game: the seat count and the computer do.
    static bool beginsNewGame(Setting setting);

    // --- Seat names -----------------------------------------------------------------------
    // The seats' default names in the game's language, which the seat-name rule compares; a
    // seat that shows or stores a default name takes the new one.
    void setDefaultNames(const SeatNames &names);
    const std::u16string &defaultName(int seat) const;
    // The name a seat shows; empty for seat 3 while two seats play.
    const std::u16string &name(int seat) const;
    // Whether a person may name the seat: not the computer's, not seat 3 out of play.
    bool nameEditable(int seat) const;
    // Offers a new name for an editable seat. Refused (false), the seat shows its stored name,
    // and why (with the seat the name clashes with, where one does) is stored where asked.
    bool rename(int seat, const std::u16string &name, NameRefusal *why = nullptr, int *clashSeat = nullptr);

    // --- The round ------------------------------------------------------------------------
    void newGame();
    // The round under way, or the one just evaluated until the next begins: 1, 2, ...
    int round() const { return m_round; }
    int currentSeat() const { return m_current; } // seat 2 opens each round, seat 1 closes it
    bool computerToThrow() const { return m_current == 1 && m_computer; }
    // A turn begins: seat 2's, which opens a round, clears the finished one (the points stay).
    void beginTurn();
    // The current seat's turn is over: its sheet counts, the turn passes on, and after seat 1
    // the round is evaluated.
    void finishTurn(const ThrowSheet &sheet);
    // The seat whose turn ended last in this round; 0 before the round's first turn.
    int previousSeat() const;
    // The best sum of the other seats at 21 or less, which the computer plays against.
    int sumToBeat() const;

    // A seat's throws in this round; none before it has thrown.
    const std::optional<ThrowSheet> &sheet(int seat) const;
    // A seat's points in this game; none before the first round was evaluated.
    const std::optional<std::int32_t> &points(int seat) const;
    // The round just evaluated, until the next round begins or a new game.
    const std::optional<RoundResult> &lastRound() const { return m_lastRound; }

private:
    void clearRound();
    void NextSeat();
    void EvaluateRound();

    int m_seats = 2;
    bool m_computer = true;
    DiceMethod m_diceMethod = DiceMethod::Application;
    bool m_autoFirstThrow = true;
    int m_scoringMode = 1;
    SeatNames m_defaultNames = defaultSeatNames();
    std::array<std::u16string, 3> m_names;
    std::array<std::u16string, 3> m_storedNames;
    int m_current = 2;
    int m_round = 1;
    std::array<std::optional<ThrowSheet>, 3> m_sheets;
    std::array<std::optional<std::int32_t>, 3> m_points;
    std::optional<RoundResult> m_lastRound;
};
