#pragma once

#include <QString>

class Game;
struct ThrowSheet;
struct TotalState;

// What the game tells the players in words: on the table's status line, in the dice windows,
// and to screen readers. Counted words are the translation's plural forms.

// Where the game stands: the result of the turn or the round just ended, then the prompt.
QString gameStatus(const Game &game, const QString &buttonCaption);

// Only whose turn it is now, without what the last turn or round brought: "Runde 2. Anna ist
// am Zug: „Würfeln!“ drücken."
QString gamePrompt(const Game &game, const QString &buttonCaption);

// A sum with where it stands: "14 Augen", "21 Augen, genau 21", "24 Augen, über 21".
QString sumInWords(const TotalState &state);

// Where a turn's total stands, as the dice windows show it beside the total: "noch 7 bis 21",
// "genau 21", "21 – ein dritter Wurf muss noch sein", "über 21".
QString standingInWords(const TotalState &state);

// One throw of a rolling turn: "2. Wurf: 5, 6, 3 = 14; zusammen 20; noch 1 bis 21".
QString throwInWords(int throwNo, const ThrowSheet &sheet);

// The pips of every throw of a turn: "5, 6, 3; 4, 2; 1".
QString throwsInWords(const ThrowSheet &sheet);

// A whole percent in the game's language: "83 %" in German, "83%" in English.
QString percentInWords(int percent);

// Points in words: "1 Punkt", "3 Punkte".
QString pointsInWords(int points);

// Two parts of a text one after another, each closed by its own mark (a full stop, a colon): a
// space between them, none after Chinese and Japanese marks.
QString followedBy(const QString &first, const QString &second);

// Names as the language lists them: "Anna", "Anna und Ben", "Anna, Ben und Carla", by its own
// rule (Spanish "e" before an i-sound, Chinese "、"), which a translated "und" cannot follow.
QString namesInWords(const QStringList &names);

// Items of a list one after another, as the language writes them: "5, 6, 3".
QString listInWords(const QStringList &items);

// Sentences said one after another: "2. Wurf: … noch 3 bis 21. Chance, …".
QString sentences(const QStringList &parts);

// A menu item's or button's caption as it is read out: without its mnemonic marker, and without
// the bracketed letter that Chinese and Japanese add for it ("游戏(&G)").
QString captionInWords(const QString &caption);
