#pragma once

#include <QSize>
#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QWidget;

// Gives every caption (label, button, or box with a text) on canvas the room its text needs in the language and font it now has:
// the designed sizes are minimums. A caption that is too narrow first takes free room up to its
// next neighbour in its row; beyond that, a strip as wide as it still needs is opened to its
// right across the whole canvas, which moves what lies right of it and widens what spans it.
// A caption that wraps its text and needs more lines opens a strip below itself in the same way.
// A label listed in longest is measured with its longest text instead of the one it shows now.
// Captions that fit leave everything as designed. Returns how much wider and taller the canvas's
// content has become; the caller grows the window by that.
QSize giveTextsRoom(QWidget *canvas, const std::vector<std::pair<QLabel *, QString>> &longest = {});
