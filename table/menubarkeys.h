#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenuBar;

// The menu bar's keys as on GNOME: F10 opens the bar at its first menu (a key without a
// modifier, which a screen reader's replay of keys cannot spoil as it can an Alt chord), and
// Escape in a menu of the bar closes it and leaves the bar (Qt keeps the bar's keyboard, its
// title highlighted and a screen reader silent, until a second Escape).
class MenuBarKeys : public QObject
{
    Q_OBJECT

public:
    explicit MenuBarKeys(QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openBar();

    QMainWindow *m_window;
    QPointer<QMenuBar> m_bar;
};
