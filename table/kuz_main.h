#pragma once

#include "game.h"
#include "settings.h"
#include "throwsheet.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class SeatColumn;
class SettingsMenu;
class StatusLine;
class TfDice;
class TfDice2;
class TfHelp;
class TableAnnouncer;
class TurnSource;
namespace Ui {
class TfKuz;
}
class BlockedCloseRequests;

// The game table: shows the game (seats, throws, round sums, points, settings) and hands it
// what the players do. It drives the dice windows and the help window; they never call it.
class TfKuz : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfKuz(QWidget *parent = nullptr);
    ~TfKuz() override;

    // The windows that are created after the table (its creation must not touch them).
    void setWindows(TfDice *dice, TfHelp *help, TfDice2 *dice2);
    // Where turns come from; the dice windows and the computer unless set otherwise.
    void setTurnSource(TurnSource *turns);

    const Game &game() const { return m_game; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void mGameNewClick();
    void mGameExitClick();

    void playTurn(int seat);
    void showTurnEnded(const ThrowSheet &sheet);
    void ShowThrows(int seat, const Pips &sheet, int total);

    // Every item of the settings menu: the game takes the setting, the table shows it.
    void chooseSetting(Setting setting);
    void edPlayerEditingDone(int seat);
    // Ends the editing of a name box that has the focus, checking its name.
    void finishNameEditing();

    void mHelpHelpClick(); // shows or hides the help
    void mHelpAboutClick();

    void connectHandlers();
    void applyLooks();
    void fitToScreen();
    QString rollCaption(int seat) const; // the roll button's caption for the seat
    void showWinners();    // frames the last round's winners until the next round begins
    QString newGameInWords() const; // what a screen reader is told of a new game

    // Showing the game.
    void showRoundCleared(); // round sums, their colours and all dice pictures; the points stay
    void showSeatsInPlay();
    void showTurn();
    void showPoints();
    void showSettings();
    void showStatus();
    // Writes the seat's name into its box; the game's own changes only, so that a box that a
    // person is typing in keeps what was typed until the editing is done.
    void showName(int seat);

    SeatColumn *column(int seat) const;
    QLineEdit *nameBox(int seat) const;
    QPushButton *rollButton(int seat) const;

    std::unique_ptr<Ui::TfKuz> ui;
    std::unique_ptr<BlockedCloseRequests> m_blockedClose;
    Game m_game;
    TurnSource *m_windowTurns = nullptr;
    TurnSource *m_turns = nullptr;
    TableAnnouncer *m_announcer = nullptr;
    SettingsMenu *m_settings = nullptr;
    TfHelp *fHelp = nullptr;
    StatusLine *m_statusLine = nullptr;
    QPointer<QMessageBox> m_nameRefusal; // the last refused name's message
    bool refusingName() const; // its message is open
};
