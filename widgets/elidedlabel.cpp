/*
 * Keeps the whole text apart from the one QLabel shows, so that each change of text, size, font or
 * style cuts afresh from the whole.
 */
#include "elidedlabel.h"

#include <QEvent>

void ElidedLabel::setFullText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    showFitting();
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showFitting();
}

void ElidedLabel::showFitting()
{
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width());
    // Setting the same text again would only ask for another layout.
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_text ? QString() : m_text);
}
