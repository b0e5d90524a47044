#pragma once

class QColor;
class QWidget;

// Fonts are given in pixels, as the layouts were drawn.
void setPixelFont(QWidget *widget, int pixels, bool bold = false, bool underline = false);

// The background of a text panel (the cream of the rules and hints).
void setBackground(QWidget *widget, const QColor &colour);

// A cream background, as on the rules panel and the entry hint.
QColor cream();

// A window whose title bar has no buttons at all.
void removeTitleBarButtons(QWidget *window);

// Makes the application's style, as the desktop or -style chose it, the game's: the same look,
// except that the icon of a menu bar's overflow button is read when it is first drawn. Reading
// it at once loads every image format plugin before the table can appear, and the table's
// menu bar never overflows. Call before the first window is made.
void installGameStyle();
