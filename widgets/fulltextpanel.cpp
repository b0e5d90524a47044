#include "fulltextpanel.h"

#include <QTextDocument>

#include <algorithm>
#include <cmath>

FullTextPanel::FullTextPanel(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] { m_heights.clear(); });
}

void FullTextPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_heights.clear();
    QPlainTextEdit::changeEvent(event);
}

int FullTextPanel::textHeight(int room) const
{
    auto known = m_heights.constFind(room);
    if (known == m_heights.cend())
        known = m_heights.insert(room, fontMetrics().boundingRect(0, 0, room, QWIDGETSIZE_MAX, Qt::TextWordWrap, toPlainText()).height());
    return *known;
}

int FullTextPanel::heightForWidth(int width) const
{
    // The text is laid out in the viewport, inside the document's margin.
    const QMargins around = contentsMargins() + viewportMargins();
    const int margin = int(std::ceil(document()->documentMargin()));
    const int room = std::max(width - around.left() - around.right() - 2 * margin, 0);
    // The panel counts its last line as shown only with a pixel to spare below the margin.
    return textHeight(room) + 2 * margin + 1 + around.top() + around.bottom();
}

QSize FullTextPanel::sizeHint() const
{
    const int width = std::max(QPlainTextEdit::minimumSizeHint().width(), minimumWidth());
    // A scroll area asks the height for the width it has; a long text measured at its narrowest
    // width, a word a line, would only take time.
    if (m_inScrollArea)
        return {width, minimumHeight()};
    return {width, heightForWidth(width)};
}

QSize FullTextPanel::minimumSizeHint() const
{
    // As high at the narrowest width it gets: a window's own minimum knows nothing of heights
    // that follow widths.
    return m_inScrollArea ? minimumSize() : sizeHint();
}

void FullTextPanel::setInScrollArea(bool inScrollArea)
{
    m_inScrollArea = inScrollArea;
    updateGeometry();
}
