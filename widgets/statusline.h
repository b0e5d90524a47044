#pragma once

#include <QLabel>

class QStatusBar;

// The table's status line: whose turn it is and what the last turn or round brought, with room
// for two lines whatever the names, as high as their script needs; more lines where the window
// is narrow. The text is its tip too.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    // Fills the bar, in the desktop's font and without a size grip.
    explicit StatusLine(QStatusBar *bar);

    // Shows text; whether the line now needs another height.
    bool showText(const QString &text);
    // Keeps room for two lines of the text shown; whether that changed the height.
    bool keepTwoLines();
};
