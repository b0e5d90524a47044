#include "statusline.h"

#include <QFontMetrics>

#include <algorithm>

StatusLine::StatusLine(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    // It takes the bar's width as it is, and the height its text needs there: no hunt for a
    // "nice" width at every new text.
    QSizePolicy wraps(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wraps.setHeightForWidth(true);
    setSizePolicy(wraps);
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
