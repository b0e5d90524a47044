#pragma once

#include "throwsheet.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class TfDice;
class TfDice2;
class TfHelp;
namespace Ui {
class TfKuz;
}

// The game table: two or three seats, their throws, round sums and points, and the menu.
// It drives the dice windows and the help window; they never call it back.
class TfKuz : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfKuz(QWidget *parent = nullptr);
    ~TfKuz() override;

    // The windows that are created after the table (its creation must not touch them).
    void setWindows(TfDice *dice, TfHelp *help, TfDice2 *dice2);

    // Shows a seat's throws in its dice grid and the total in its round-sum box.
    void ShowThrows(int seat, const Pips &sheet, int total);

    // Read-only views of the game state for the program's checks.
    int seats() const { return iPlayers; }
    int currentSeat() const { return iPlayer; }
    int scoringMode() const { return iEval; }
    QString diceMethod() const { return sDiceMethod; }
    QString storedName(int seat) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void mGameNewClick();
    void mGameExitClick();

    void btRoll1Click();
    void btRoll2Click();
    void btRoll3Click();
    ThrowSheet obtainSheet();
    void clearRound(); // round sums, their colours and all dice pictures; the points stay
    void NextSeat(int seatCount, int &currentSeat);
    void EvaluateRound(int seatCount, int mode);

    void mSettingsPlayers2Click();
    void mSettingsPlayers3Click();
    void mSettingsPlayersComputerClick();
    void selectDiceMethod(QAction *item, const QString &method);
    void mSettingsDicesAutoClick();
    void selectScoring(int mode);
    void edPlayerEditingDone(int seat);

    void mHelpHelpClick();
    void mHelpAboutClick();

    void connectHandlers();
    void applyLooks();
    void describeForScreenReaders();
    QLineEdit *nameBox(int seat) const;

    std::unique_ptr<Ui::TfKuz> ui;
    TfDice *fDice = nullptr;
    TfHelp *fHelp = nullptr;
    TfDice2 *fDice2 = nullptr;

    int iPlayers = 2;   // seats in play, 2 or 3
    int iEval = 1;      // scoring mode, 1 to 4
    int iPlayer = 2;    // the seat whose turn it is
    QString sDiceMethod;
    std::array<QString, 3> sPlayerNames; // the last name accepted for each seat
    bool bRefusingName = false;
    std::array<QLineEdit *, 3> edScores{};
    std::array<QLineEdit *, 3> edTotals{};
    std::array<std::array<std::array<QLabel *, 3>, 4>, 3> imDices{}; // [seat][throw][die]
};
