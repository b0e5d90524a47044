#include "turnwindow.h"

#include "errorreport.h"

#include <QLabel>
#include <QShowEvent>

void TurnWindow::setVisible(bool visible)
{
    if (visible && !m_looksApplied) {
        m_looksApplied = true;
        applyLooks();
    }
    // Placed by its client area before every showing: the frame that the window manager adds is
    // known only after the first one, so a frame position would drift between showings.
    if (visible && !isVisible())
        setGeometry(QRect(QPoint(451, 260), size()));
    QDialog::setVisible(visible);
}

void TurnWindow::setThrower(const QString &name)
{
    const QString text = tr("Am Zug: %1").arg(name);
    if (auto *label = findChild<QLabel *>(QStringLiteral("laPlayer")))
        label->setText(text);
    setAccessibleDescription(text);
}

void TurnWindow::reject()
{
}

void TurnWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { FormActivate(); });
}
