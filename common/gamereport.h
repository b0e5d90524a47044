#pragma once

#include <QString>

class Game;
struct ThrowSheet;

// What the table tells the players in words: on its status line, and to screen readers.

// Where the game stands: the result of the turn or the round just ended, then the prompt.
QString gameStatus(const Game &game, const QString &buttonCaption);

// A round sum in words, with 21 and over 21 said, not only shown by colour.
QString sumInWords(int sum);

// What is left of a turn's way to 21: "noch 7 bis 21", "genau 21", "über 21".
QString leftInWords(int total);

// One throw of a rolling turn: "2. Wurf: 5, 6, 3 = 14; zusammen 20; noch 1 bis 21", with
// ", über 21" or ", genau 21" where the total's colour says so.
QString throwInWords(int throwNo, const ThrowSheet &sheet);
