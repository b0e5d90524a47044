#include "menubarkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

MenuBarKeys::MenuBarKeys(QMainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_bar(window->menuBar())
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::openBar);
    for (QAction *title : m_bar->actions())
        if (QMenu *menu = title->menu())
            menu->installEventFilter(this);
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now && now == m_bar && old && old->window() == m_window)
            m_left = old;
    });
}

void MenuBarKeys::openBar()
{
    // As a tap of Alt does: the menu bar takes the keyboard, and gives it back where it was once
    // a command is chosen or the menu is left.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
    QCoreApplication::sendEvent(focus, &release);
    if (!m_bar->actions().isEmpty())
        m_bar->setActiveAction(m_bar->actions().constFirst());
}

// Qt gives the keyboard back to the table as the menu closes, before the command runs. A command
// that opens a modal window would so move the focus to the table and at once into the window: a
// screen reader that reads the new window as the key reaches it (Orca 48) then hears the focus
// come back to the table and reads the window a second time.
void MenuBarKeys::holdReturn(QObject *menu)
{
    const auto *open = qobject_cast<QMenu *>(menu);
    const QAction *chosen = open ? open->activeAction() : nullptr;
    const QWidget *focus = QApplication::focusWidget();
    if (!chosen || !chosen->isEnabled() || chosen->menu() || !m_left || m_held || (focus != m_bar && focus != open))
        return;
    // The bar gives the keyboard back by focusing this control, which now leaves it with the bar.
    m_held = m_left;
    m_held->setFocusProxy(m_bar);
    QMetaObject::invokeMethod(this, &MenuBarKeys::releaseReturn, Qt::QueuedConnection);
}

void MenuBarKeys::releaseReturn()
{
    QWidget *control = m_held;
    m_held = nullptr;
    if (!control)
        return;
    control->setFocusProxy(nullptr);
    if (QApplication::activePopupWidget() || m_window->focusWidget() != m_bar)
        return; // a menu is still open, or the command moved the focus itself
    const QWidget *modal = QApplication::activeModalWidget();
    if (m_window->isActiveWindow() && modal && modal != m_window) {
        m_afterModal = control; // moved there once the table has given up the keyboard
        return;
    }
    // Unheard where the window has already taken the keyboard.
    control->setFocus(Qt::MenuBarFocusReason);
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // Once the table has given the keyboard to the window, the control is the table's focus
        // again without a screen reader hearing of it (or as usual, if the window closed first).
        if ((event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowActivate) && m_afterModal) {
            QWidget *control = m_afterModal;
            m_afterModal = nullptr;
            if (m_window->focusWidget() == m_bar)
                control->setFocus(Qt::MenuBarFocusReason);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select:
            holdReturn(watched);
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        QMetaObject::invokeMethod(this, [bar = m_bar] {
            if (bar && bar->activeAction()) { // still highlighted: the bar kept the keyboard
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &escape);
            }
        }, Qt::QueuedConnection);
    }
    return false;
}
