#pragma once

class QColor;
class QPlainTextEdit;
class QWidget;

// Fonts are given in pixels, as the layouts were drawn.
void setPixelFont(QWidget *widget, int pixels, bool bold = false, bool underline = false);

// The background of a text panel (the cream of the rules and hints), with dark text on it: a
// dark desktop style would otherwise put its light text on the light background.
void setBackground(QWidget *widget, const QColor &colour);

// The text colour that reads on a light background the game sets, whatever the style.
QColor textOnLight();

// colour where it stands out from background by ratio, otherwise a lighter shade of it on a
// dark background or a darker one on a light background that does.
QColor readableOn(const QColor &colour, const QColor &background, double ratio);

// Colours a title so that it reads (at least 4.5:1) on background, the window's: at a palette
// change, the window has the new colours before its children have.
void setTitleColour(QWidget *title, const QColor &colour, const QColor &background);

// Colours a frame's lines so that they stand out (at least 3:1) from background.
void setFrameColour(QWidget *frame, const QColor &colour, const QColor &background);

// The contrast of two colours by the WCAG formula, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// A cream background, as on the rules panel and the entry hint.
QColor cream();

// Lays a plain text's lines out in its widget's direction: a text panel otherwise starts every
// line at the left, also in a mirrored window.
void alignWithWindow(QPlainTextEdit *text);

// A window whose title bar has no buttons at all.
void removeTitleBarButtons(QWidget *window);

// Makes the application's style, as the desktop or -style chose it, the game's: the same look,
// except that the icon of a menu bar's overflow button is read when it is first drawn. Reading
// it at once loads every image format plugin before the table can appear, and the table's
// menu bar never overflows. Call before the first window is made.
void installGameStyle();
