#pragma once

#include "throwsheet.h"

#include <QDialog>

#include <exception>
#include <utility>
#include <vector>

class QLabel;

// A modal window for one seat's turn: it is left only through its own "Fertig" (Escape, the
// window manager's close and shortcuts are refused), and it starts afresh at every showing, at
// the same place on the screen.
class TurnWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

    // The name of the seat that throws, shown in the window while it is its turn.
    void setThrower(const QString &name);

    // Shows the window modally for one turn and returns when it has closed. Should a receiver of
    // turnEnded fail, its failure is thrown from here once the window has closed.
    void runTurn();

    // The turn thrown in the last showing.
    virtual ThrowSheet sheet() const = 0;

Q_SIGNALS:
    // The turn is over, while the window is still open: the table shows the turn and its outcome
    // before the focus returns to it.
    void turnEnded(const ThrowSheet &sheet);

public Q_SLOTS:
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Resets the window for a new turn; runs once each time the window is shown.
    virtual void FormActivate() = 0;
    // Sets the window's fonts and colours, once, before it is first shown: a window that the
    // game's start does not show does not hold the start back with font lookups.
    virtual void applyLooks() = 0;
    // The longest text that each of the window's changing captions can show, so that the window
    // makes room for it before it is first shown.
    virtual std::vector<std::pair<QLabel *, QString>> longestTexts() const { return {}; }

private:
    void placeOnScreen();
    void belongToOwner();
    void refuseMinimising();
    void keepTheKeyboard();
    void passEnterToDefaultButton();
    void showThrower();

    bool m_looksApplied = false;
    QString m_thrower;
    bool m_turnRunning = false;
    std::exception_ptr m_failure;
};
