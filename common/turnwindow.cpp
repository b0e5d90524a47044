#include "turnwindow.h"

#include "errorreport.h"
#include "screenfit.h"
#include "textroom.h"

#include <QLabel>
#include <QShowEvent>

#include <utility>

void TurnWindow::setVisible(bool visible)
{
    if (visible && !m_looksApplied) {
        m_looksApplied = true;
        applyLooks();
        // The window grows by what its captions need, in their longest texts and the language's
        // words.
        ensurePolished();
        if (const QSize grown = giveTextsRoom(this, longestTexts()); !grown.isNull()) {
            const QSize most = maximumSize();
            setMinimumSize(minimumSize() + grown);
            setMaximumSize(most.width() < QWIDGETSIZE_MAX ? most.width() + grown.width() : QWIDGETSIZE_MAX,
                           most.height() < QWIDGETSIZE_MAX ? most.height() + grown.height() : QWIDGETSIZE_MAX);
            resize(size() + grown);
        }
        showThrower();
    }
    if (visible && !isVisible())
        placeOnScreen();
    QDialog::setVisible(visible);
}

void TurnWindow::placeOnScreen()
{
    // Placed by its client area before every showing: the frame that the window manager adds is
    // known only after the first one, so a frame position would drift between showings. Moved
    // into the screen where the design place would put a part of it off the screen.
    const QPoint designPlace(451, 260);
    const QMargins frame = frameMargins(this);
    const QRect design(designPlace - QPoint(frame.left(), frame.top()), size().grownBy(frame));
    const QRect framed = fitFrame(design, availableArea(this));
    setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void TurnWindow::setThrower(const QString &name)
{
    // A screen reader reads the line out as the window opens, once.
    m_thrower = tr("Am Zug: %1").arg(name);
    showThrower();
}

void TurnWindow::showThrower()
{
    // A long name ends in "…" where it is shown, in the window's own font; the tip and a screen
    // reader have it whole.
    auto *label = findChild<QLabel *>(QStringLiteral("laPlayer"));
    if (!label)
        return;
    const QString shown = label->fontMetrics().elidedText(m_thrower, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == m_thrower ? QString() : m_thrower);
    label->setAccessibleName(m_thrower);
}

void TurnWindow::reject()
{
}

void TurnWindow::runTurn()
{
    m_turnRunning = true;
    m_failure = nullptr;
    exec();
    m_turnRunning = false;
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void TurnWindow::done(int result)
{
    // The turn's outcome is shown before the window closes: the window that the focus then
    // returns to is up to date, and a screen reader hears the new state, once.
    if (std::exchange(m_turnRunning, false)) {
        try {
            Q_EMIT turnEnded(sheet());
        } catch (...) {
            m_failure = std::current_exception();
        }
    }
    QDialog::done(result);
}

void TurnWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { FormActivate(); });
}
