#pragma once

#include "throwsheet.h"

#include "turnwindow.h"

#include <array>
#include <memory>

class QLineEdit;
struct TurnOutlook;
namespace Ui {
class TfDice2;
}

// The real-dice entry window: a person types in the pips of real dice, checked as they are
// typed. It is left only through a successful "Fertig".
class TfDice2 : public TurnWindow
{
    Q_OBJECT

public:
    explicit TfDice2(QWidget *parent = nullptr);
    ~TfDice2() override;

    // The turn entered in the last showing; its total is set only by a successful "Fertig".
    ThrowSheet sheet() const override;

protected:
    void resetForTurn() override;
    void applyLooks() override;
    void keyPressEvent(QKeyEvent *event) override;
    QString howTheTurnEnds() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void CheckEntry(int throwNo, int die);
    void btDoneClick();
    void showTotal();
    void showChances(const TurnOutlook &outlook);
    // Says why box dropped what was typed; nullptr and an empty text take the last word back.
    void showRefusal(QLineEdit *box, const QString &why);
    // Refuses what was typed into box, saying why, also to a screen reader.
    void refuse(QLineEdit *box, const QString &typed, const QString &why);
    QLineEdit *dieBox(int throwNo, int die) const;
    // The captions that change during a turn, in one place each: shown, and measured for room.
    enum class Refusal { NotADie, OutOfOrder };
    static QString refusalCaption(Refusal refusal);
    static QString chancesCaption(int oneDie, int twoDice, int threeDice);

    std::unique_ptr<Ui::TfDice2> ui;
    // [throw][column]: columns 0 to 2 are the die boxes, column 3 the throw's sum box.
    std::array<std::array<QLineEdit *, 4>, 4> edDices{};
    int iTotal = 0;
    Pips iSheet{};
};
