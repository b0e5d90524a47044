#include "game.h"

#include "computer.h"
#include "seatnames.h"

#include <algorithm>
#include <stdexcept>

namespace {
std::size_t at(int seat)
{
    if (seat < 1 || seat > 3)
        throw std::out_of_range("seat out of range");
    return static_cast<std::size_t>(seat - 1);
}
} // namespace

std::vector<int> RoundResult::winners() const
{
    std::int32_t best = 0;
    for (int seat = 1; seat <= seats; ++seat)
        best = std::max(best, adjustedSum(sums[at(seat)]));
    std::vector<int> found;
    for (int seat = 1; seat <= seats && best > 0; ++seat)
        if (adjustedSum(sums[at(seat)]) == best)
            found.push_back(seat);
    return found;
}

Game::Game()
    : m_names{std::u16string(kComputerName), defaultSeatName(2), std::u16string()}
    , m_storedNames{std::u16string(kComputerName), defaultSeatName(2), defaultSeatName(3)}
{
    newGame();
}

void Game::setDefaultNames(const SeatNames &names)
{
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::u16string *name : {&m_names[i], &m_storedNames[i]})
            if (*name == m_defaultNames[i])
                *name = names[i];
    }
    m_defaultNames = names;
}

const std::u16string &Game::defaultName(int seat) const
{
    return m_defaultNames[at(seat)];
}

void Game::chooseSeats(int count)
{
    if (count != 2 && count != 3)
        throw std::out_of_range("two or three seats");
    m_seats = count;
    // Seat 3's stored name survives; its box starts again from the default.
    m_names[2] = count == 3 ? m_defaultNames[2] : std::u16string();
    if (count == 2) {
        if (m_scoringMode == 3)
            m_scoringMode = 1;
        else if (m_scoringMode == 4)
            m_scoringMode = 2;
    }
    newGame();
}

void Game::switchComputer()
{
    m_computer = !m_computer;
    // The stored name follows, so that a refused name never brings the computer back to a
    // seat that a person owns.
    m_names[0] = m_computer ? std::u16string(kComputerName) : m_defaultNames[0];
    m_storedNames[0] = m_names[0];
    newGame();
}

bool Game::scoringModeAvailable(int mode) const
{
    return mode == 1 || mode == 2 || (m_seats == 3 && (mode == 3 || mode == 4));
}

void Game::setScoringMode(int mode)
{
    if (scoringModeAvailable(mode))
        m_scoringMode = mode;
}

bool Game::choose(Setting setting)
{
    switch (setting) {
    case Setting::TwoSeats:
    case Setting::ThreeSeats:
        chooseSeats(setting == Setting::TwoSeats ? 2 : 3);
        return true;
    case Setting::Computer:
        switchComputer();
        return true;
    case Setting::DiceApplication:
        m_diceMethod = DiceMethod::Application;
        return true;
    case Setting::DiceInteractive:
        m_diceMethod = DiceMethod::Interactive;
        return true;
    case Setting::DiceUser:
        m_diceMethod = DiceMethod::User;
        return true;
    case Setting::AutoFirstThrow:
        m_autoFirstThrow = !m_autoFirstThrow;
        return true;
    case Setting::Scoring1:
    case Setting::Scoring2:
    case Setting::Scoring3:
    case Setting::Scoring4:
        break;
    }
    const int mode = scoringModeOf(setting);
    setScoringMode(mode);
    return m_scoringMode == mode;
}

bool Game::beginsNewGame(Setting setting)
{
    return setting == Setting::TwoSeats || setting == Setting::ThreeSeats || setting == Setting::Computer;
}

const std::u16string &Game::name(int seat) const
{
    return m_names[at(seat)];
}

bool Game::nameEditable(int seat) const
{
    return seat >= 1 && seat <= 3 && !(seat == 1 && m_computer) && !(seat == 3 && m_seats != 3);
}

bool Game::rename(int seat, const std::u16string &name, NameRefusal *why, int *clashSeat)
{
    if (why)
        *why = NameRefusal::None;
    if (!nameEditable(seat))
        return true; // nobody can name it: there is nothing to check
    std::array<std::u16string, 3> shown = m_names;
    shown[at(seat)] = name;
    const NameRefusal refusal = seatNameRefusal(seat, name, shown, clashSeat, m_defaultNames);
    if (why)
        *why = refusal;
    if (refusal == NameRefusal::None) {
        m_names[at(seat)] = name;
        m_storedNames[at(seat)] = name;
        return true;
    }
    m_names[at(seat)] = m_storedNames[at(seat)];
    return false;
}

void Game::newGame()
{
    m_sheets = {};
    m_points = {};
    m_lastRound.reset();
    m_current = 2;
    m_round = 1;
}

void Game::beginTurn()
{
    if (m_current != 2)
        return;
    // Seat 2 opens the next round once the last one has been evaluated (a turn that was
    // abandoned and begun again opens none).
    if (m_lastRound)
        ++m_round;
    clearRound();
}

void Game::clearRound()
{
    m_sheets = {};
    m_lastRound.reset();
}

void Game::finishTurn(const ThrowSheet &sheet)
{
    const int seat = m_current;
    m_sheets[at(seat)] = sheet;
    NextSeat();
    if (seat == 1)
        EvaluateRound();
}

int Game::previousSeat() const
{
    if (m_current == 2)
        return m_sheets[0] ? 1 : 0;
    if (m_current == 3)
        return 2;
    return m_seats == 3 ? 3 : 2;
}

int Game::sumToBeat() const
{
    const auto sumOf = [this](int seat) { return m_sheets[at(seat)] ? m_sheets[at(seat)]->total : 0; };
    return ::sumToBeat(m_seats, sumOf(2), m_seats == 3 ? sumOf(3) : 0);
}

const std::optional<ThrowSheet> &Game::sheet(int seat) const
{
    return m_sheets[at(seat)];
}

const std::optional<std::int32_t> &Game::points(int seat) const
{
    return m_points[at(seat)];
}

void Game::NextSeat()
{
    // Seat 2, then seat 3 when three play, then seat 1, and back to seat 2.
    if (m_current == 1)
        m_current = 2;
    else if (m_current == 2)
        m_current = m_seats == 3 ? 3 : 1;
    else
        m_current = 1;
}

void Game::EvaluateRound()
{
    RoundResult result;
    result.seats = m_seats;
    SeatValues before{};
    for (int seat = 1; seat <= m_seats; ++seat) {
        result.sums[at(seat)] = m_sheets[at(seat)] ? m_sheets[at(seat)]->total : 0;
        before[at(seat)] = m_points[at(seat)].value_or(0);
    }
    const SeatValues after = evaluateRound(m_seats, m_scoringMode, result.sums, before);
    for (int seat = 1; seat <= m_seats; ++seat) {
        m_points[at(seat)] = after[at(seat)];
        result.gained[at(seat)] = after[at(seat)] - before[at(seat)];
    }
    m_lastRound = result;
}
