#pragma once

#include <QString>

class QLabel;

// The picture of a die showing pips (1 to 6): "./dices/dice<pips>.jpg" with the platform's
// separators, resolved against the working directory, where that has a dices folder (a
// player's own pictures); otherwise the one installed with the game beside the executable.
QString dicePictureFile(int pips);

// Reads the picture from disk (every time, nothing is cached) and shows it in image, from the
// picture drawn at twice the pixels beside it where the screen is scaled; a screen
// reader is told the pips, unless they are only a face of a rolling die. Throws KuzError naming the file when it cannot be read, and then
// leaves the image empty rather than showing an old face.
void showDicePicture(QLabel *image, int pips, bool describePips = true);

// The pips of a die in words: "1 Auge", "5 Augen".
QString pipsInWords(int pips);

// Empties an image of a die.
void clearDicePicture(QLabel *image);
