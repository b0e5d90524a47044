#pragma once

#include "throwsheet.h"
#include "ui_seatcolumn.h"

#include <QWidget>

#include <array>
#include <optional>

enum class SumColour;

// One seat's column of the table: its name, the round's sum, the dice of the seat's throws, its
// roll button and its points, with the frame that marks a round's winner. The table has three.
class SeatColumn : public QWidget
{
    Q_OBJECT

public:
    explicit SeatColumn(QWidget *parent = nullptr);

    // Names the controls after the seat (edPlayer2, imDice211, …) and gives them its words.
    void setSeat(int seat);
    // The name box stays wide enough for name in bold, as a round's winner is shown.
    void reserveName(const QString &name);

    QLineEdit *nameBox() const { return ui.edPlayer; }
    QPushButton *rollButton() const { return ui.btRoll; }
    // The name, sum and points boxes, in the order Tab visits them.
    std::array<QLineEdit *, 3> boxes() const;

    // A seat out of play keeps its column, greyed, without dice, button or points.
    void showInPlay(bool inPlay);
    // The dice of the seat's turn; dice not thrown are hidden. Should a picture fail to load
    // (KuzError), no die of an earlier attempt is left standing.
    void showThrows(const Pips &dice);
    // The round's sum in its colour, with what a screen reader is told of it.
    void showSum(int sum, SumColour colour, const QString &inWords);
    // Empties the round's sum and the dice pictures; a die hidden by a short throw stays hidden.
    void clearRound();
    void showPoints(std::optional<int> points, const QString &inWords);
    void showWinner(bool won, const QString &inWords);
    // The tips of the sum and points boxes say whose they are.
    void showPlayer(const QString &name);

Q_SIGNALS:
    // The editing of the name is done: Enter, or the focus went on to another control.
    void nameEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitName();
    void showWinnerColour();

    Ui::SeatColumn ui;
    std::array<QLabel *, 12> m_dice{}; // throw by throw, three dice each
    QSize m_nameSize; // as drawn
    QString m_longestName;
};
