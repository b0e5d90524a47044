#include "turnwindow.h"

#include "elidedlabel.h"
#include "errorreport.h"
#include "screenreader.h"
#include "gamereport.h"
#include "screenfit.h"
#include "throwing.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {
// Where the dice windows were drawn: on the screen, and over the table, this far from its
// frame's corner.
constexpr QPoint kDesignPlace(451, 260);
constexpr QPoint kPlaceOverOwner(350, 233);
} // namespace

void TurnWindow::setVisible(bool visible)
{
    if (visible && !m_looksApplied) {
        m_looksApplied = true;
        applyLooks();
        // As large as its layout asks for in these fonts; later showings keep the size that the
        // person may have given it.
        adjustSize();
        keepTheKeyboard();
        showThrower();
        answerTheTablesKeys();
    }
    if (visible && !isVisible()) {
        belongToOwner();
        placeOnScreen();
        passEnterToDefaultButton();
    }
    QDialog::setVisible(visible);
}

void TurnWindow::belongToOwner()
{
    // Said to the window system in so many words, so that a compositor that places windows
    // itself (Wayland) opens this one over the table rather than in a corner of the screen.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->windowHandle())
        return;
    if (!windowHandle()) {
        create();
        showAgainWhenMinimised();
    }
    windowHandle()->setTransientParent(owner->windowHandle());
}

void TurnWindow::showAgainWhenMinimised()
{
    // On Wayland, Qt's own title bar offers minimising whatever the window's flags say, and
    // the compositor never tells a program that its window was minimised or restored: a
    // minimised dice window would be lost, with the table blocked behind it. It is shown
    // again instead, which the compositor does as for a new window; the turn goes on. On X11
    // the window manager minimises the table along, and restores both.
    if (!compositorPlacesWindows())
        return;
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state != Qt::WindowMinimized || !isVisible())
            return;
        QTimer::singleShot(0, this, [this] {
            if (!m_turnRunning || !isVisible())
                return;
            m_showingAgain = true;
            hide();
            show();
            m_showingAgain = false;
        });
    });
}

void TurnWindow::keepTheKeyboard()
{
    // A click on the table while this window is open gives the table the keyboard where the
    // compositor knows nothing of Qt's modal windows (Wayland), and there no key does anything;
    // this window may even have been minimised by a title bar that always offers it, and
    // Wayland never says so. The open dice window takes the keyboard back, and comes back.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!isVisible() || !owner || !now || now != owner->windowHandle())
            return;
        QTimer::singleShot(0, this, [this] {
            if (!isVisible())
                return;
            if (isMinimized())
                showNormal();
            raise();
            activateWindow();
        });
    });
}

void TurnWindow::passEnterToDefaultButton()
{
    // Some platform themes (GNOME's) let Return press the focused button, a radio button or
    // check box too; then the window's default button would never see it and keyboard play
    // would stall on a choice. Watched at every showing: a choice added later is watched too.
    for (QAbstractButton *choice : findChildren<QAbstractButton *>())
        if (qobject_cast<QRadioButton *>(choice) || qobject_cast<QCheckBox *>(choice))
            choice->installEventFilter(this);
}

bool TurnWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (qobject_cast<QRadioButton *>(watched) || qobject_cast<QCheckBox *>(watched))) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QAbstractButton *next = returnPresses())
                next->click();
            else
                keyPressEvent(key); // the dialog's own handling: its default button
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TurnWindow::placeOnScreen()
{
    // Over the window it belongs to (the table), at the same place on it at every showing, on
    // its monitor: by the client area, since the frame that the window manager adds is known
    // only after the first showing and a frame position would drift between showings. Moved
    // into the monitor's area where that place would put a part of it off the screen.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen *monitor = owner ? monitorOf(owner) : screen();
    QPoint place = kDesignPlace;
    if (owner) {
        if (monitor && monitor != screen())
            setScreen(monitor);
        place = owner->frameGeometry().topLeft() + kPlaceOverOwner;
    }
    // Before the first showing, the table's frame is the best guess of this window's.
    const QMargins frame = owner ? frameMargins(owner) : frameMargins(this);
    placeWindow(this, {place - QPoint(frame.left(), frame.top()), size()}, frame, availableArea(monitor), PlaceBy::ClientArea);
}

void TurnWindow::setThrower(const QString &name)
{
    // A screen reader reads the line out as the window opens, once.
    m_thrower = tr("Am Zug: %1").arg(name);
    showThrower();
}

void TurnWindow::setThrowerLabel(ElidedLabel *label)
{
    m_throwerLabel = label;
    showThrower();
}

void TurnWindow::showThrower()
{
    // A long name ends in "…" where it is shown; the tip and a screen reader have it whole.
    if (m_throwerLabel)
        m_throwerLabel->setFullText(m_thrower);
}

QStringList TurnWindow::everyStanding()
{
    QStringList texts;
    for (int total = 1; total < kTarget; ++total)
        texts << standingInWords({TotalState::Kind::Below, total});
    texts << standingInWords({TotalState::Kind::Reached, kTarget})
          << standingInWords({TotalState::Kind::ThrowStillDue, kTarget})
          << standingInWords({TotalState::Kind::Over, kTarget + 1});
    return texts;
}

void TurnWindow::answerTheTablesKeys()
{
    // The table's keys do here what they do there, or say why not: nothing is silently refused.
    // The table has the same keys; where a platform finds both, the one of this window counts.
    const auto onKey = [this](const QKeySequence &key, auto &&action) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, action);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, action);
    };
    onKey(QKeySequence::HelpContents, [this] { Q_EMIT helpRequested(); });
    onKey(quitKey(), [this] { Q_EMIT quitRequested(); });
    onKey(QKeySequence::New, [this] { tell(tr("Ein neues Spiel erst, wenn dieser Zug zu Ende ist.")); });
    onKey(QKeySequence(Qt::Key_F10), [this] { tell(tr("Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.")); });
}

void TurnWindow::tell(const QString &words)
{
    announce(words);
    Q_EMIT told(words);
}

void TurnWindow::reject()
{
    // Escape or the close box: the window stays for the turn, and says how the turn ends.
    tell(howTheTurnEnds());
}

void TurnWindow::startTurn()
{
    m_turnRunning = true;
    open(); // modal to the table only: the help stays at hand
}

void TurnWindow::done(int result)
{
    // The turn's outcome is shown before the window closes: the window that the focus then
    // returns to is up to date, and a screen reader hears the new state, once. A receiver
    // reports its own failures; none comes back through the signal.
    if (std::exchange(m_turnRunning, false))
        Q_EMIT turnEnded(sheet());
    QDialog::done(result);
}

void TurnWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && !m_showingAgain)
        guarded([this] { resetForTurn(); });
}
