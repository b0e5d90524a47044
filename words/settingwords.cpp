/*
 * Words what each setting does, what is said once it has been chosen, and why a seat's name was
 * refused. settingExplanation is the base, and settingConfirmation puts the item's caption and
 * state in front of it. Both read the game at the moment of the call, so their texts have to be
 * fetched again when the game or the language changes. Whole sentences are joined by followedBy,
 * which leaves the space between them to the translation.
 */
#include "settingwords.h"

#include "game.h"
#include "gamereport.h"
#include "scoring.h"

#include <QCoreApplication>

#include <array>

// Exists only to give the free functions here a tr(). Its name is the context under which the
// translations are looked up, so renaming it would cut them off.
class SettingWords
{
    Q_DECLARE_TR_FUNCTIONS(SettingWords)
};

namespace {
// A name in quotes is kept on one line.
QString unbroken(QString name)
{
    // name is a copy, so the caller's text keeps its ordinary spaces.
    return name.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
}

// These two can be turned off; the other settings are picks from a group. settingConfirmation
// takes any switch other than Computer for AutoFirstThrow, so a new switch needs a branch there
// too.
bool isSwitch(Setting setting)
{
    return setting == Setting::Computer || setting == Setting::AutoFirstThrow;
}

// A scoring rule; one that needs three seats says so while it cannot be chosen.
QString scoringExplanation(int mode, const Game &game)
{
    // Built anew at each call, so that tr() uses the current language. The order follows the mode
    // numbers: mode 1 is the first entry, and mode must lie between 1 and 4.
    const std::array rules{
        SettingWords::tr("Der Sieger bekommt 1 Punkt, alle anderen keinen."),
        SettingWords::tr("Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen."),
        SettingWords::tr("Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen."),
        SettingWords::tr("Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen."),
    };
    QString text = followedBy(rules[static_cast<std::size_t>(mode - 1)], SettingWords::tr("Wer über 21 kommt, bekommt nie einen Punkt."));
    if (!game.scoringModeAvailable(mode))
        text = followedBy(text, SettingWords::tr("Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen."));
    return text;
}
} // namespace

QString settingExplanation(Setting setting, const Game &game)
{
    switch (setting) {
    case Setting::TwoSeats:
        return SettingWords::tr("Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.");
    case Setting::ThreeSeats:
        return SettingWords::tr("Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.");
    case Setting::Computer:
        return SettingWords::tr("Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.");
    case Setting::DiceApplication:
        return SettingWords::tr("Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.");
    case Setting::DiceInteractive:
        return SettingWords::tr("Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.");
    case Setting::DiceUser:
        return SettingWords::tr("Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.");
    case Setting::AutoFirstThrow:
        return SettingWords::tr("Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.");
    // The four scoring rules share one path, since their text also depends on whether the game can
    // offer the mode now.
    case Setting::Scoring1:
    case Setting::Scoring2:
    case Setting::Scoring3:
    case Setting::Scoring4:
        return scoringExplanation(scoringModeOf(setting), game);
    }
    return {};
}

QString settingConfirmation(Setting setting, const Game &game, const QString &caption, const QString &group)
{
    if (isSwitch(setting)) {
        // The state comes from the game, not from the caller, so the game must have taken the
        // change before this is called; otherwise the old state is announced.
        const bool on = setting == Setting::Computer ? game.computerPlays() : game.autoFirstThrow();
        // A switch that is off needs a text of its own, as settingExplanation describes only what
        // it does when on.
        if (!on) {
            return setting == Setting::Computer
                       ? SettingWords::tr("„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.").arg(caption)
                       : SettingWords::tr("„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.").arg(caption);
        }
        return followedBy(SettingWords::tr("„%1“ ist an.").arg(caption), settingExplanation(setting, game));
    }
    // A pick from a group has no off state: it is named with its group, then explained.
    return followedBy(SettingWords::tr("%1: „%2“.").arg(group, caption), settingExplanation(setting, game));
}

QString nameRefusedHeading(int seat)
{
    return SettingWords::tr("Ungültiger Name für Spieler %1").arg(seat);
}

// clashSeat matters only for the two reasons that name another seat, and offered only where the
// refused name is quoted. Whatever the reason, the message ends with the name that stays.
QString nameRefusedReason(NameRefusal why, const QString &offered, int clashSeat, const QString &kept)
{
    const QString name = unbroken(offered);
    QString reason;
    switch (why) {
    case NameRefusal::Empty:
        reason = SettingWords::tr("Ein Name darf nicht leer sein.");
        break;
    case NameRefusal::OtherSeatsName:
        reason = SettingWords::tr("„%1“ ist schon der Name von Spieler %2.").arg(name).arg(clashSeat);
        break;
    case NameRefusal::Computer:
        reason = SettingWords::tr("„Computer“ ist dem Computer vorbehalten.");
        break;
    case NameRefusal::OtherSeatsDefault:
        reason = SettingWords::tr("„%1“ ist der vorgegebene Name von Spieler %2.").arg(name).arg(clashSeat);
        break;
    case NameRefusal::None:
        break;
    }
    return followedBy(reason, SettingWords::tr("Es bleibt beim Namen „%1“.").arg(unbroken(kept)));
}
