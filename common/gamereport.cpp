#include "gamereport.h"

#include "game.h"
#include "throwing.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
QString nameOf(const Game &game, int seat)
{
    return QString::fromStdU16String(game.name(seat));
}

// "Anna", "Anna und Ben", "Anna, Ben und Carla".
QString joined(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QCoreApplication::translate("GameReport", " und ") + names.last();
}

QString roundInWords(const Game &game, const RoundResult &round)
{
    QStringList parts;
    const std::vector<int> winners = round.winners();
    QStringList winnerNames;
    for (const int seat : winners)
        winnerNames << nameOf(game, seat);
    if (winners.empty()) {
        parts << QCoreApplication::translate("GameReport", "Runde %1 vorbei: alle über 21, niemand gewinnt.").arg(game.round());
    } else {
        const int best = round.sums[static_cast<std::size_t>(winners.front() - 1)];
        parts << (winners.size() == 1
                      ? QCoreApplication::translate("GameReport", "Runde %1 vorbei: %2 gewinnt mit %3 Augen.")
                            .arg(game.round()).arg(winnerNames.front()).arg(best)
                      : QCoreApplication::translate("GameReport", "Runde %1 vorbei: %2 gewinnen mit je %3 Augen.")
                            .arg(game.round()).arg(joined(winnerNames)).arg(best));
    }
    QStringList bust;
    QStringList points;
    for (int seat = 1; seat <= round.seats; ++seat) {
        const auto i = static_cast<std::size_t>(seat - 1);
        if (round.sums[i] > kTarget && !winners.empty())
            bust << nameOf(game, seat);
        points << QStringLiteral("%1 +%2").arg(nameOf(game, seat)).arg(round.gained[i]);
    }
    if (!bust.isEmpty())
        parts << QCoreApplication::translate("GameReport", "Über 21: %1.").arg(joined(bust));
    parts << QCoreApplication::translate("GameReport", "Punkte: %1.").arg(points.join(QStringLiteral(", ")));
    return parts.join(QLatin1Char(' '));
}
// Whose turn it is and what to press.
QString turnPrompt(const Game &game, const QString &buttonCaption)
{
    return QCoreApplication::translate("GameReport", "%1 ist am Zug: „%2“ drücken.").arg(nameOf(game, game.currentSeat()), buttonCaption);
}
} // namespace

QString sumInWords(int sum)
{
    if (sum == kTarget)
        return QCoreApplication::translate("GameReport", "%1 Augen, genau 21").arg(sum);
    if (sum > kTarget)
        return QCoreApplication::translate("GameReport", "%1 Augen, über 21").arg(sum);
    return QCoreApplication::translate("GameReport", "%1 Augen").arg(sum);
}

QString gameStatus(const Game &game, const QString &buttonCaption)
{
    const QString prompt = turnPrompt(game, buttonCaption);
    if (const auto &round = game.lastRound())
        return roundInWords(game, *round) + QLatin1Char(' ') + prompt;
    const QString round = QCoreApplication::translate("GameReport", "Runde %1: ").arg(game.round());
    const int previous = game.previousSeat();
    if (previous == 0 || !game.sheet(previous))
        return round + prompt;
    return round + QStringLiteral("%1: %2. ").arg(nameOf(game, previous), sumInWords(game.sheet(previous)->total)) + prompt;
}

QString leftInWords(int total)
{
    if (total == kTarget)
        return QCoreApplication::translate("GameReport", "genau 21");
    if (total > kTarget)
        return QCoreApplication::translate("GameReport", "über 21");
    return QCoreApplication::translate("GameReport", "noch %1 bis 21").arg(kTarget - total);
}

QString throwInWords(int throwNo, const ThrowSheet &sheet)
{
    QStringList faces;
    int sum = 0;
    for (const int pips : sheet.dice[static_cast<std::size_t>(throwNo - 1)]) {
        if (pips == 0)
            continue;
        faces << QString::number(pips);
        sum += pips;
    }
    const QString said = QCoreApplication::translate("GameReport", "%1. Wurf: %2 = %3; zusammen %4")
                             .arg(throwNo)
                             .arg(faces.join(QStringLiteral(", ")))
                             .arg(sum)
                             .arg(sheet.total);
    // As the total's box shows it: lime at 21 only from the third throw on, red over 21.
    switch (turnTotalColour(sheet.total, throwNo)) {
    case SumColour::Lime:
        return said + QCoreApplication::translate("GameReport", ", genau 21");
    case SumColour::Red:
        return said + QCoreApplication::translate("GameReport", ", über 21");
    case SumColour::Default:
        break;
    }
    if (sheet.total < kTarget)
        return said + QStringLiteral("; ") + leftInWords(sheet.total);
    return said;
}
