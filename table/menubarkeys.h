#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenuBar;

// The menu bar's keys as on GNOME: F10 opens the bar at its first menu (a key without a
// modifier, which a screen reader's replay of keys cannot spoil as it can an Alt chord), and
// Escape in a menu of the bar closes it and leaves the bar (Qt keeps the bar's keyboard, its
// title highlighted and a screen reader silent, until a second Escape).
// A command chosen with the keyboard that opens a modal window takes the keyboard straight from
// the menu into that window: the control the bar took it from gets it back only after the window.
class MenuBarKeys : public QObject
{
    Q_OBJECT

public:
    explicit MenuBarKeys(QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openBar();
    void holdReturn(QObject *menu);
    void releaseReturn();

    QMainWindow *m_window;
    QPointer<QMenuBar> m_bar;
    QPointer<QWidget> m_left;      // the control the bar took the keyboard from
    QPointer<QWidget> m_held;      // m_left, while the chosen command runs
    QPointer<QWidget> m_afterModal; // m_left, once the command's modal window has the keyboard
};
