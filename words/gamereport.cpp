/*
 * Turns the state of a game into translated sentences for display and for reading aloud. Small
 * pieces, such as a sum, a throw or a list of names, are worded singly and then joined by patterns
 * that are translated too, so that each language sets its own signs and spaces. gameStatus sits at
 * the top: it puts the last turn, the last round and the prompt together from the helpers above
 * it. Nothing here changes the game, and a text keeps the language it was made in until it is
 * asked for again.
 */
#include "gamereport.h"

#include "game.h"
#include "throwing.h"
#include "throwsheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {
// The first of the private-use signs that stand for the names in a list.
constexpr int kFirstMark = 0xE000;

// Parts joined pair by pair by join, whose translated pattern carries the language's own signs
// and spaces; empty parts are left out.
template<typename Join>
QString chained(const QStringList &parts, Join join)
{
    // The first part that is not empty goes in as it is, so join never gets an empty side: "5", ""
    // and "6" with a comma pattern give "5, 6". No parts at all give an empty string.
    QString said;
    for (const QString &part : parts)
        if (!part.isEmpty())
            said = said.isEmpty() ? part : join(said, part);
    return said;
}

QString nameOf(const Game &game, int seat)
{
    return QString::fromStdU16String(game.name(seat));
}

// Tells the result, then who went over 21, then the points each seat gained, as separate sentences
// joined by followedBy.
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
        // Seats count from 1 but sums from 0. The first winner's sum is told for all joint
        // winners, and as the count passed to translate() it also picks the plural form.
        const int best = round.sums[static_cast<std::size_t>(winners.front() - 1)];
        // The names are filled in after the round number: a percent sign with a digit in a name
        // would otherwise be taken for a place still to fill.
        parts << (winners.size() == 1
                      ? QCoreApplication::translate("GameReport", "Runde %1 vorbei: %2 gewinnt mit %n Augen.", nullptr, best)
                            .arg(game.round()).arg(winnerNames.front())
                      : QCoreApplication::translate("GameReport", "Runde %1 vorbei: %2 gewinnen mit je %n Augen.", nullptr, best)
                            .arg(game.round()).arg(namesInWords(winnerNames)));
    }
    QStringList bust;
    QStringList points;
    for (int seat = 1; seat <= round.seats; ++seat) {
        const auto i = static_cast<std::size_t>(seat - 1);
        // Without a winner the first sentence has already said that all are over 21, so nobody is
        // listed again.
        if (round.sums[i] > kTarget && !winners.empty())
            bust << nameOf(game, seat);
        // The gain keeps its sign before it also where names run right to left.
        const QString gain = QStringLiteral("+%1").arg(round.gained[i]);
        // U+2066 opens a left-to-right isolate and U+2069 closes it; the two belong together. A
        // seat that gained nothing is listed as well, with "+0".
        points << nameOf(game, seat) + QLatin1Char(' ')
                      + (QGuiApplication::isRightToLeft() ? QChar(0x2066) + gain + QChar(0x2069) : gain);
    }
    if (!bust.isEmpty())
        parts << QCoreApplication::translate("GameReport", "Über 21: %1.").arg(namesInWords(bust));
    parts << QCoreApplication::translate("GameReport", "Punkte: %1.").arg(listInWords(points));
    return chained(parts, followedBy);
}

// A finished turn: "Anna: 24 Augen, über 21 (5, 6, 3; 4, 6)." With 21 after two throws, why a
// third was still thrown.
QString turnInWords(const Game &game, int seat)
{
    // The seat must have a sheet, as it is dereferenced unchecked; gameStatus tests that before it
    // calls.
    const ThrowSheet &sheet = *game.sheet(seat);
    const TotalState state = finishedTurnState(sheet.total);
    QString said = QCoreApplication::translate("GameReport", "%1: %2 (%3).")
                       .arg(nameOf(game, seat), sumInWords(state), throwsInWords(sheet));
    if (thirdThrowWasForced(sheet.dice))
        said = followedBy(said, QCoreApplication::translate("GameReport", "Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein."));
    return said;
}

// Whose turn it is and what to press.
QString turnPrompt(const Game &game, const QString &buttonCaption)
{
    return QCoreApplication::translate("GameReport", "%1 ist am Zug: „%2“ drücken.").arg(nameOf(game, game.currentSeat()), buttonCaption);
}
} // namespace

QString sumInWords(const TotalState &state)
{
    switch (state.kind) {
    case TotalState::Kind::Reached:
        return QCoreApplication::translate("GameReport", "%n Augen, genau 21", nullptr, state.total);
    case TotalState::Kind::ThrowStillDue:
        return QCoreApplication::translate("GameReport", "%n Augen, ein dritter Wurf muss noch sein", nullptr, state.total);
    case TotalState::Kind::Over:
        return QCoreApplication::translate("GameReport", "%n Augen, über 21", nullptr, state.total);
    // Below leaves the switch for the plain sum after it, which says nothing about 21.
    case TotalState::Kind::Below:
        break;
    }
    return QCoreApplication::translate("GameReport", "%n Augen", nullptr, state.total);
}

QString standingInWords(const TotalState &state)
{
    switch (state.kind) {
    case TotalState::Kind::Reached:
        return QCoreApplication::translate("GameReport", "genau 21");
    case TotalState::Kind::ThrowStillDue:
        return QCoreApplication::translate("GameReport", "21 – ein dritter Wurf muss noch sein");
    case TotalState::Kind::Over:
        return QCoreApplication::translate("GameReport", "über 21");
    case TotalState::Kind::Below:
        break;
    }
    // The count here is what is left, not the total: 20 gives "noch 1 bis 21".
    return QCoreApplication::translate("GameReport", "noch %n bis 21", nullptr, state.left());
}

QString gameStatus(const Game &game, const QString &buttonCaption)
{
    const QString prompt = turnPrompt(game, buttonCaption);
    // The turn that closed a round is told with the round's result.
    if (const auto &round = game.lastRound()) {
        // A previous seat of 0 means that there is no turn to tell. The order is the closing turn,
        // the round's result, then the prompt; without a sheet for that seat, the turn is left
        // out.
        const int closing = game.previousSeat();
        const QString result = followedBy(roundInWords(game, *round), prompt);
        return closing != 0 && game.sheet(closing) ? followedBy(turnInWords(game, closing), result) : result;
    }
    const QString round = QCoreApplication::translate("GameReport", "Runde %1.").arg(game.round());
    const int previous = game.previousSeat();
    // At the start of a game only the round and the prompt remain. The sheet test also guards
    // turnInWords.
    if (previous == 0 || !game.sheet(previous))
        return followedBy(round, prompt);
    return followedBy(round, followedBy(turnInWords(game, previous), prompt));
}

QString gamePrompt(const Game &game, const QString &buttonCaption)
{
    // After a finished round the number is left out: game.round() is then the number roundInWords
    // gives to the round that is over.
    if (game.lastRound())
        return turnPrompt(game, buttonCaption);
    return followedBy(QCoreApplication::translate("GameReport", "Runde %1.").arg(game.round()), turnPrompt(game, buttonCaption));
}

// throwNo counts from 1 and must name a row of the sheet. The total comes from the sheet, not from
// the rows up to throwNo, so the sentence fits the latest throw. A face of 0 stands for no die and
// is skipped: 5, 6 and 3 are told as "5, 6, 3 = 14".
QString throwInWords(int throwNo, const ThrowSheet &sheet)
{
    QStringList faces;
    int sum = 0;
    for (const int pips : sheet.dice[static_cast<std::size_t>(throwNo - 1)]) {
        if (pips == 0)
            continue;
        faces << QLocale().toString(pips);
        sum += pips;
    }
    return QCoreApplication::translate("GameReport", "%1. Wurf: %2 = %3; zusammen %4; %5")
        .arg(throwNo)
        .arg(listInWords(faces))
        .arg(QLocale().toString(sum), QLocale().toString(sheet.total),
             standingInWords(totalState(sheet.total, throwNo)));
}

QString throwsInWords(const ThrowSheet &sheet)
{
    QStringList throws;
    for (const auto &row : sheet.dice) {
        QStringList faces;
        for (const int pips : row)
            if (pips != 0)
                faces << QLocale().toString(pips);
        // A row without faces is a throw that was not made. With an empty third row, the dice 5,
        // 6, 3 and 4, 6 become "5, 6, 3; 4, 6".
        if (!faces.isEmpty())
            throws << listInWords(faces);
    }
    return chained(throws, [](const QString &before, const QString &faces) {
        return QCoreApplication::translate("GameReport", "%1; %2", "the throws of a turn, one after another: 5, 6, 3; 4, 6")
            .arg(before, faces);
    });
}

QString percentInWords(int percent)
{
    //: A whole percent; German puts a (non-breaking) space before the sign, English none.
    return QCoreApplication::translate("GameReport", "%1 %").arg(QLocale().toString(percent));
}

QString pointsInWords(int points)
{
    return QCoreApplication::translate("GameReport", "%n Punkte", nullptr, points);
}

QString followedBy(const QString &first, const QString &second)
{
    // Both parts are filled in by one arg() call, so a percent sign with a digit inside first,
    // perhaps from a player's name, is not replaced by second.
    return QCoreApplication::translate("GameReport", "%1 %2",
                                       "two parts of a text, each closed by its own mark (a full stop, a colon)")
        .arg(first, second);
}

QString namesInWords(const QStringList &names)
{
    // Each name stands in the language's list as a sign of its own, so that what the list writes
    // right before a name is seen whatever the names hold.
    QStringList marks;
    // Name i becomes the sign 0xE000 + i. For Anna and Ben, German yields the two signs with " und
    // " between them, and the loop below puts the names in their place.
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QString(QChar(kFirstMark + static_cast<int>(i)));
    const QString list = QLocale().createSeparatedList(marks);
    QString said;
    for (const QChar c : list) {
        // Ordinary letters lie below 0xE000 and give a negative index; signs above the range, such
        // as a full-width comma, give one far past the names. Both are copied as they are. Only
        // the list is searched, so a private-use sign inside a name is left alone.
        const qsizetype i = c.unicode() - kFirstMark;
        if (i < 0 || i >= names.size()) {
            said += c;
            continue;
        }
        const QString &name = names[i];
        // Hebrew and Arabic write their "and" onto the next word; before a name in other letters
        // Hebrew joins it with a maqaf (ו־Ben), Arabic lets it stand alone (و Ben).
        if (!said.isEmpty() && !name.isEmpty() && said.back().isLetter() && said.back().script() != name.front().script()) {
            // Reached only when a letter stands directly before the name: after a space or comma,
            // as in "Anna und Ben", nothing is added. A name that starts with a digit also differs
            // in script and gets the joining sign.
            if (said.back().script() == QChar::Script_Hebrew)
                said += QChar(0x05BE);
            else if (said.back().script() == QChar::Script_Arabic)
                said += QLatin1Char(' ');
        }
        said += name;
    }
    return said;
}

// Unlike namesInWords, it puts the same separator before the last item, without an "and".
QString listInWords(const QStringList &items)
{
    return chained(items, [](const QString &before, const QString &item) {
        return QCoreApplication::translate("GameReport", "%1, %2",
                                           "items of a list, one after another: the faces of a throw, each player's points")
            .arg(before, item);
    });
}

// The pattern supplies the full stop between two parts, so a part that another follows must come
// without its own. Nothing is added after the last one.
QString sentences(const QStringList &parts)
{
    return chained(parts, [](const QString &before, const QString &part) {
        return QCoreApplication::translate("GameReport", "%1. %2", "one sentence after another").arg(before, part);
    });
}

QString captionInWords(const QString &caption)
{
    // The bracketed form has to go first, or the second pattern would turn "(&G)" into "(G)" and
    // leave it standing. "&Spiel" becomes "Spiel", and a doubled "&&", which stands for a real
    // ampersand, becomes a single one.
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&\\s]\\)"));
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return QString(caption).remove(bracketed).replace(marker, QStringLiteral("\\1"));
}
