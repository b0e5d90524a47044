#pragma once

#include "throwsheet.h"

#include <QDialog>
#include <QKeySequence>

#include <QStringList>

class ElidedLabel;
class QAbstractButton;

// The desktop's key for Quit, on the table and in the dice windows alike: not every platform
// theme names one, and Ctrl+Q is the desktops' common one.
inline QKeySequence quitKey()
{
    const QKeySequence quit(QKeySequence::Quit);
    return quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit;
}

// A window for one seat's turn, modal to the table only: it is left only through its own
// "Fertig" (Escape, the window manager's close and shortcuts are refused), and it starts afresh
// for every turn, at the same place over the table.
class TurnWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

    // The name of the seat that throws, shown in the window while it is its turn.
    void setThrower(const QString &name);

    // Opens the window for one turn and returns at once; turnEnded follows when the turn is over.
    void startTurn();

    // The turn thrown in the last showing.
    virtual ThrowSheet sheet() const = 0;

Q_SIGNALS:
    // The turn is over, while the window is still open: the table shows the turn and its outcome
    // before the focus returns to it.
    void turnEnded(const ThrowSheet &sheet);
    // F1: the person wants the help shown or hidden, also in the middle of a turn.
    void helpRequested();
    // The desktop's Quit key: the person wants to leave the game, also in the middle of a turn.
    void quitRequested();
    // What the window told the person of a key it does not take here, for the table's status line.
    void told(const QString &words);

public Q_SLOTS:
    void reject() override;
    void done(int result) override;

protected:
    // Hidden only to be shown again at once, where the window system had minimised it.
    bool showingAgain() const { return m_showingAgain; }
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Resets the window for a new turn; runs once for each turn, as the window is shown.
    virtual void resetForTurn() = 0;
    // Sets the window's fonts and colours, once, before it is first shown: a window that the
    // game's start does not show does not hold the start back with font lookups.
    virtual void applyLooks() = 0;
    // Where the window shows whose turn it is; set once by the window's form.
    void setThrowerLabel(ElidedLabel *label);

    // Every text that the caption beside a turn's total may show (laLeft), for the room it keeps.
    static QStringList everyStanding();

    // How this turn can end now: said where Escape or the close box asks to leave the window.
    virtual QString howTheTurnEnds() const = 0;
    // The button Return presses from a choice (a dice count); the default button where none.
    virtual QAbstractButton *returnPresses() const { return nullptr; }
    // Tells the person why a key does nothing here: to a screen reader, and on the table's
    // status line.
    void tell(const QString &words);

private:
    void placeOnScreen();
    void belongToOwner();
    void showAgainWhenMinimised();
    void keepTheKeyboard();
    void passEnterToDefaultButton();
    void showThrower();
    void answerTheTablesKeys();

    bool m_looksApplied = false;
    ElidedLabel *m_throwerLabel = nullptr;
    QString m_thrower;
    bool m_turnRunning = false;
    bool m_showingAgain = false; // shown again after the window system hid it: the turn goes on
};
