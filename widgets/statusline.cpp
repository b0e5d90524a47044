#include "statusline.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStatusBar>

#include <algorithm>

StatusLine::StatusLine(QStatusBar *bar)
    : QLabel(bar)
{
    setWordWrap(true);
    // It takes the bar's width as it is, and the height its text needs there: no hunt for a
    // "nice" width at every new text.
    QSizePolicy wraps(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wraps.setHeightForWidth(true);
    setSizePolicy(wraps);
    bar->setFont(QApplication::font());
    bar->setSizeGripEnabled(false);
    // The window gives the bar the height for its width, not a label's hint for its own width.
    bar->setSizePolicy(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    bar->addWidget(this, 1);
    keepTwoLines(); // in the bar's font
}

bool StatusLine::showText(const QString &text)
{
    setText(text);
    setToolTip(text);
    return keepTwoLines() || heightForWidth(width()) > height();
}

bool StatusLine::keepTwoLines()
{
    // One drawn in another font may need higher lines than the window's font has, which the
    // label does not count.
    const QFontMetrics metrics = fontMetrics();
    const int line = std::max(metrics.lineSpacing(), metrics.boundingRect(QRect(), Qt::TextSingleLine, text()).height());
    const int height = 2 * line + 4;
    if (height == minimumHeight())
        return false;
    setMinimumHeight(height);
    return true;
}
