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

bool MenuBarKeys::eventFilter(QObject *, QEvent *event)
{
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
