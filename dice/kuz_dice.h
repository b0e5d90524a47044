#pragma once

#include "throwsheet.h"

#include "turnwindow.h"

#include <array>
#include <memory>

class QLabel;
class QTimer;
namespace Ui {
class TfDice;
}

// The rolling window: one person's turn with the program's animated dice. It enforces the
// throwing rules by what it enables, and is left only through "Fertig".
class TfDice : public TurnWindow
{
    Q_OBJECT

public:
    explicit TfDice(QWidget *parent = nullptr);
    ~TfDice() override;

    // Set by the table before each showing: "application" or "interactive", and whether the
    // first throw starts by itself.
    void setDiceMethod(const QString &method);
    void setAutoThrow(bool autoThrow);

    // The turn thrown in the last showing.
    ThrowSheet sheet() const;

    // One tick of the animation timer. Public so that tests step the animation themselves.
    void tiRollTimer();

protected:
    void FormActivate() override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormCreate();
    void btRollClick();
    void btStopClick();
    void btDoneClick();
    void rbDicesChange(int dice);
    void rollDice();
    void endThrow();

    std::unique_ptr<Ui::TfDice> ui;
    QTimer *tiRoll = nullptr;

    int iThrow = 0;                // the throw under way or last ended, 1 to 4; 0 before the first
    int iTick = 0;                 // ticks of the current throw; -1 once "Stopp" was pressed
    int iDices = 3;                // dice of the next (or current) throw
    std::array<int, 3> iRoll{};    // faces shown by the last rolling tick
    std::array<QLabel *, 3> imDices{};
    int iTotal = 0;                // sum of all throws ended so far
    QString sDiceMethod;
    bool bAutoThrow = false;
    Pips iSheet{};
    bool bRolled = false;          // the current throw has shown faces
    bool bPictureReported = false; // a failed picture is reported once per throw, not per tick
};
