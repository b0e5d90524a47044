#pragma once

#include <QString>

class Game;
struct ThrowSheet;

// What the table tells the players in words: on its status line, and to screen readers.

// Where the game stands: the result of the turn or the round just ended, then the prompt.
QString gameStatus(const Game &game, const QString &buttonCaption);

// A round sum in words, with 21 and over 21 said, not only shown by colour.
QString sumInWords(int sum);

// One throw of a rolling turn: "2. Wurf: 5, 6, 3 = 14; zusammen 20", with ", über 21" or
// ", genau 21" where the total's colour says so.
QString throwInWords(int throwNo, const ThrowSheet &sheet);
