#pragma once

#include "dicemethod.h"
#include "random.h"
#include "rollingthrow.h"
#include "throwsheet.h"

#include "turnwindow.h"

#include <array>
#include <memory>

class QLabel;
class QTimer;
namespace Ui {
class TfDice;
}

// The rolling window: one person's turn with the program's animated dice. It shows the turn's
// state machine, hands it the person's presses and its timer's ticks, and is left only
// through "Fertig".
class TfDice : public TurnWindow
{
    Q_OBJECT

public:
    explicit TfDice(QWidget *parent = nullptr);
    ~TfDice() override;

    // Set by the table before each showing: how the dice roll (not User), and whether the
    // first throw starts by itself.
    void setDiceMethod(DiceMethod method);
    void setAutoThrow(bool autoThrow);

    // The turn thrown in the last showing.
    ThrowSheet sheet() const override;

protected:
    void resetForTurn() override;
    void applyLooks() override;
    void hideEvent(QHideEvent *event) override;
    QString howTheTurnEnds() const override;
    QAbstractButton *returnPresses() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class RollingWindowDriver; // steps the animation in tests, tick by tick

    void FormActivate();
    void btRollClick();
    void btStopClick();
    void btDoneClick();
    void rbDicesChange(int dice);
    void tiRollTimer();
    void showFaces();
    void showThrowEnded();
    void showControls();
    void showChances();
    void showDiceChoiceFocus();
    // The captions that change during a turn, in one place each: shown, and measured for room.
    static QString chanceCaption(int percent);
    static QString totalCaption(int throwNo);

    std::unique_ptr<Ui::TfDice> ui;
    QTimer *tiRoll = nullptr;
    RollingThrow m_throw;
    RollingThrow::DieFunction m_die = Random::die; // tests script the faces
    std::array<QLabel *, 3> imDices{};
    DiceMethod sDiceMethod = DiceMethod::Application;
    bool bAutoThrow = false;
    bool m_pictureReported = false; // a failed picture is reported once per throw, not per tick
    QString m_result;              // the last throw in words, for screen readers
};
