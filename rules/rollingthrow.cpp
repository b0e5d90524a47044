#include "rollingthrow.h"

#include "throwing.h"

void RollingThrow::reset(DiceMethod method)
{
    *this = RollingThrow();
    m_method = method;
}

bool RollingThrow::press()
{
    if (!m_mayThrow || m_rolling)
        return false;
    ++m_throw;
    m_tick = 0;
    m_rolled = false;
    m_rolling = true;
    m_mayThrow = false;
    // "Fertig" waits until the dice have settled, so that the sheet and the total agree.
    m_mayFinish = false;
    return true;
}

void RollingThrow::stop()
{
    m_tick = -1;
}

void RollingThrow::chooseDice(int count)
{
    if (m_mayThrow && count >= 1 && count <= 3)
        m_dice = count;
}

RollingThrow::Step RollingThrow::tick(const DieFunction &die)
{
    if (!m_rolling)
        return Step::None;
    ++m_tick;
    bool rolls = (m_method == DiceMethod::Application && m_tick <= kRollingTicks)
                 || (m_method == DiceMethod::Interactive && m_tick != 0);
    if (!rolls && !m_rolled) {
        // "Stopp" came before the first tick: one set of faces, and the next tick ends it.
        rolls = true;
        m_tick = -1;
    }
    if (!rolls) {
        endThrow();
        return Step::Ended;
    }
    auto &row = m_sheet[static_cast<std::size_t>(m_throw - 1)];
    for (std::size_t p = 0; p < 3; ++p) {
        if (p < static_cast<std::size_t>(m_dice))
            m_faces[p] = die();
        row[p] = p < static_cast<std::size_t>(m_dice) ? m_faces[p] : 0;
    }
    m_rolled = true;
    return Step::Rolled;
}

void RollingThrow::endThrow()
{
    m_rolling = false;
    m_throwSum = 0;
    for (int p = 0; p < m_dice; ++p)
        m_throwSum += m_faces[static_cast<std::size_t>(p)];
    m_total = m_hasTotal ? m_total + m_throwSum : m_throwSum;
    m_hasTotal = true;
    const TurnOutlook outlook = turnOutlook(m_total, m_throw);
    m_mayThrow = outlook.mayThrow();
    m_fewerDice = true;
    m_mayFinish = outlook.mayFinish();
}
