#include "steadylabel.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

void SteadyLabel::setTexts(std::function<QStringList()> texts)
{
    m_texts = std::move(texts);
    updateGeometry();
}

QStringList SteadyLabel::measured() const
{
    QStringList texts = m_texts ? m_texts() : QStringList();
    texts << text();
    return texts;
}

QSize SteadyLabel::textSize(const QString &text, int width) const
{
    // Measured as QLabel measures its own plain text, with the room it keeps around it.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int across = 2 * margin();
    int down = across;
    if (indent() > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            across += indent();
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            down += indent();
    }
    const QMargins around = contentsMargins();
    across += around.left() + around.right();
    down += around.top() + around.bottom();
    int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    const int room = width < 0 ? 2000 : std::max(width - across, 0);
    const QRect needed = fontMetrics().boundingRect(0, 0, room, 2000, flags, text);
    return {needed.width() + across, needed.height() + down};
}

int SteadyLabel::widestWord() const
{
    int widest = 0;
    for (const QString &text : measured())
        widest = std::max(widest, textSize(text, 0).width());
    return widest;
}

QSize SteadyLabel::sizeHint() const
{
    if (wordWrap()) {
        // Not wider than its longest word: the rest of the window decides the width.
        const int width = std::max(widestWord(), minimumWidth());
        return {width, heightForWidth(width)};
    }
    QSize size = QLabel::sizeHint();
    for (const QString &text : measured())
        size = size.expandedTo(textSize(text, -1));
    return size;
}

QSize SteadyLabel::minimumSizeHint() const
{
    // A wrapped caption is at least as high as its longest text at the narrowest width it gets:
    // a window's own minimum knows nothing of heights that follow widths.
    return sizeHint();
}

int SteadyLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    int height = 0;
    for (const QString &text : measured())
        height = std::max(height, textSize(text, width).height());
    return height;
}

void SteadyLabel::changeEvent(QEvent *event)
{
    // The texts are the new language's: the room is measured again.
    if (event->type() == QEvent::LanguageChange)
        updateGeometry();
    QLabel::changeEvent(event);
}
