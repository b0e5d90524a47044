#pragma once

#include "seatnames.h"
#include "settings.h"

#include <QString>

class Game;

// What the table says of its settings and of the names the players give their seats.

// What a setting does, as the game stands: its tip, and what is said once it is chosen. A
// scoring rule that needs three seats says so while it cannot be chosen.
QString settingExplanation(Setting setting, const Game &game);

// What a screen reader hears once a setting is chosen: "Würfelmethode: „Echte Würfel“." or
// "„1. Wurf automatisch“ ist an.", then what it does; a switch turned off says what that means.
// caption is the item's as read out, group the caption of the menu that holds it.
QString settingConfirmation(Setting setting, const Game &game, const QString &caption, const QString &group);

// The message for a refused seat name: its heading, and why it was refused with the name that stays.
QString nameRefusedHeading(int seat);
QString nameRefusedReason(NameRefusal why, const QString &offered, int clashSeat, const QString &kept);
