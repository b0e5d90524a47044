#include "kuz_main.h"
#include "ui_kuz_main.h"

#include "computer.h"
#include "dicepicture.h"
#include "errorreport.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "numberbox.h"
#include "random.h"
#include "scoring.h"
#include "seatnames.h"
#include "styling.h"
#include "throwing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>

namespace {
const QString kApplication = QStringLiteral("application");
const QString kInteractive = QStringLiteral("interactive");
const QString kUser = QStringLiteral("user");
const QString kComputer = QStringLiteral("Computer");
const QString kPersonRolls = QStringLiteral("Würfeln!");
const QString kComputerRolls = QStringLiteral("Würfelt...");

std::size_t at(int oneBased)
{
    return static_cast<std::size_t>(oneBased - 1);
}
} // namespace

TfKuz::TfKuz(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfKuz>())
{
    ui->setupUi(this);
    applyLooks();
    connectHandlers();
    FormCreate();
}

TfKuz::~TfKuz()
{
    // A name box that loses the focus while the window is torn down reports its editing as
    // done; by then there is no table left to check the name.
    for (int seat = 1; seat <= 3; ++seat) {
        nameBox(seat)->removeEventFilter(this);
        disconnect(nameBox(seat), nullptr, this, nullptr);
    }
}

void TfKuz::setWindows(TfDice *dice, TfHelp *help, TfDice2 *dice2)
{
    fDice = dice;
    fHelp = help;
    fDice2 = dice2;
}

QString TfKuz::storedName(int seat) const
{
    return sPlayerNames[at(seat)];
}

void TfKuz::applyLooks()
{
    // A fixed table: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPixelFont(this, 18);
    ui->mMenu->setFont(QApplication::font()); // menus as on the rest of the desktop
    ui->centralwidget->setFixedSize(1118, 578);
    setFixedSize(1118, 578 + ui->mMenu->sizeHint().height());
    move(101, 27);

    setPixelFont(ui->StaticText1, 23, true);
    QPalette title = ui->StaticText1->palette();
    title.setColor(QPalette::WindowText, QColor(0, 0, 255));
    ui->StaticText1->setPalette(title);
    setBackground(ui->Memo1, cream());
    for (QPushButton *button : {ui->btRoll1, ui->btRoll2, ui->btRoll3})
        setPixelFont(button, 17, true);
    for (QLineEdit *box : {ui->edScore1, ui->edScore2, ui->edScore3})
        setPixelFont(box, 17);
    // A little smaller than the window's font, so "Spieler 1" fits beside its box in any font.
    for (QLabel *label : {ui->Label1, ui->laPlayer2, ui->laPlayer3})
        setPixelFont(label, 16);

    // Designer leaves separators nameless; give them the names the menu is known by.
    const auto nameSeparator = [](QMenu *menu, const QString &name) {
        for (QAction *action : menu->actions())
            if (action->isSeparator())
                action->setObjectName(name);
    };
    nameSeparator(ui->mSettingsPlayers, QStringLiteral("Separator1"));
    nameSeparator(ui->mSettingsDices, QStringLiteral("Separator2"));
    describeForScreenReaders();
}

void TfKuz::describeForScreenReaders()
{
    // Three columns look alike to a screen reader; every control says whose it is. A die's
    // description says its pips (set when its picture is shown).
    ui->Memo1->setAccessibleName(QStringLiteral("Spielregeln"));
    const std::array names{ui->edPlayer1, ui->edPlayer2, ui->edPlayer3};
    const std::array scores{ui->edScore1, ui->edScore2, ui->edScore3};
    const std::array totals{ui->edTotal1, ui->edTotal2, ui->edTotal3};
    const std::array rolls{ui->btRoll1, ui->btRoll2, ui->btRoll3};
    for (int seat = 1; seat <= 3; ++seat) {
        names[at(seat)]->setAccessibleName(QStringLiteral("Name von Spieler %1").arg(seat));
        scores[at(seat)]->setAccessibleName(QStringLiteral("Augen von Spieler %1 in dieser Runde").arg(seat));
        totals[at(seat)]->setAccessibleName(QStringLiteral("Punkte von Spieler %1").arg(seat));
        rolls[at(seat)]->setAccessibleDescription(QStringLiteral("Spieler %1 würfelt").arg(seat));
        for (int t = 1; t <= 4; ++t)
            for (int d = 1; d <= 3; ++d)
                findChild<QLabel *>(QStringLiteral("imDice%1%2").arg(seat).arg(3 * (t - 1) + d))
                    ->setAccessibleName(QStringLiteral("Spieler %1, %2. Wurf, Würfel %3").arg(seat).arg(t).arg(d));
    }
}

void TfKuz::connectHandlers()
{
    const auto onTrigger = [this](QAction *item, void (TfKuz::*handler)()) {
        connect(item, &QAction::triggered, this, guardedSlot(this, handler));
    };
    onTrigger(ui->mGameNew, &TfKuz::mGameNewClick);
    onTrigger(ui->mGameExit, &TfKuz::mGameExitClick);
    onTrigger(ui->mSettingsPlayers2, &TfKuz::mSettingsPlayers2Click);
    onTrigger(ui->mSettingsPlayers3, &TfKuz::mSettingsPlayers3Click);
    onTrigger(ui->mSettingsPlayersComputer, &TfKuz::mSettingsPlayersComputerClick);
    onTrigger(ui->mSettingsDicesAuto, &TfKuz::mSettingsDicesAutoClick);
    onTrigger(ui->mHelpHelp, &TfKuz::mHelpHelpClick);
    onTrigger(ui->mHelpAbout, &TfKuz::mHelpAboutClick);

    const std::array<std::pair<QAction *, QString>, 3> methods{{
        {ui->mSettingsDicesApp, kApplication},
        {ui->mSettingsDicesInt, kInteractive},
        {ui->mSettingsDicesReal, kUser},
    }};
    for (const auto &[item, method] : methods)
        connect(item, &QAction::triggered, this,
                [this, item = item, method = method] { guarded([&] { selectDiceMethod(item, method); }); });

    const std::array scoring{ui->mSettingsEval1, ui->mSettingsEval2, ui->mSettingsEval3, ui->mSettingsEval4};
    for (int mode = 1; mode <= kScoringModes; ++mode)
        connect(scoring[at(mode)], &QAction::triggered, this, [this, mode] { guarded([&] { selectScoring(mode); }); });

    connect(ui->btRoll1, &QPushButton::clicked, this, guardedSlot(this, &TfKuz::btRoll1Click));
    connect(ui->btRoll2, &QPushButton::clicked, this, guardedSlot(this, &TfKuz::btRoll2Click));
    connect(ui->btRoll3, &QPushButton::clicked, this, guardedSlot(this, &TfKuz::btRoll3Click));

    // Editing of a name is done with Enter, or when the focus moves on to another control of
    // the table (see eventFilter); a menu or another window taking the focus does not end it.
    for (int seat = 1; seat <= 3; ++seat) {
        connect(nameBox(seat), &QLineEdit::returnPressed, this,
                [this, seat] { guarded([&] { edPlayerEditingDone(seat); }); });
        nameBox(seat)->installEventFilter(this);
    }
}

bool TfKuz::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::MenuBarFocusReason) {
            for (int seat = 1; seat <= 3; ++seat)
                if (watched == nameBox(seat))
                    guarded([&] { edPlayerEditingDone(seat); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QLineEdit *TfKuz::nameBox(int seat) const
{
    const std::array boxes{ui->edPlayer1, ui->edPlayer2, ui->edPlayer3};
    return boxes[at(seat)];
}

// --- Start-up, new game, exit ----------------------------------------------------------

void TfKuz::FormCreate()
{
    edScores = {ui->edScore1, ui->edScore2, ui->edScore3};
    edTotals = {ui->edTotal1, ui->edTotal2, ui->edTotal3};
    for (int s = 1; s <= 3; ++s)
        for (int t = 1; t <= 4; ++t)
            for (int d = 1; d <= 3; ++d)
                imDices[at(s)][at(t)][at(d)] =
                    findChild<QLabel *>(QStringLiteral("imDice%1%2").arg(s).arg(3 * (t - 1) + d));

    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    Random::seed(static_cast<std::uint32_t>(ticks.count()));

    iPlayers = 2;
    iEval = 1;
    sPlayerNames = {kComputer, QStringLiteral("Spieler 2"), QStringLiteral("Spieler 3")};
    sDiceMethod = kApplication;
    ui->mGameNew->trigger();
}

void TfKuz::clearRound()
{
    for (QLineEdit *box : edScores) {
        box->clear();
        setSumColour(box, SumColour::Default);
    }
    for (const auto &seat : imDices)
        for (const auto &row : seat)
            for (QLabel *image : row)
                clearDicePicture(image);
}

void TfKuz::mGameNewClick()
{
    clearRound();
    for (QLineEdit *box : edTotals)
        box->clear();

    const bool three = iPlayers == 3;
    ui->laPlayer3->setEnabled(three);
    ui->edPlayer3->setEnabled(three);
    ui->edScore3->setEnabled(three);
    for (const auto &row : imDices[2])
        for (QLabel *image : row)
            image->setVisible(three);
    ui->btRoll3->setVisible(three);
    ui->edTotal3->setVisible(three);

    iPlayer = 2;
    ui->btRoll1->setEnabled(false);
    ui->btRoll2->setEnabled(true);
    ui->btRoll3->setEnabled(false);
}

void TfKuz::mGameExitClick()
{
    close();
}

// --- Throws and the turn cycle ---------------------------------------------------------

void TfKuz::ShowThrows(int seat, const Pips &sheet, int total)
{
    // Empty the grid first: should a picture fail to load, no die of an earlier, abandoned
    // attempt is left standing beside the new ones.
    for (const auto &row : imDices[at(seat)])
        for (QLabel *image : row)
            clearDicePicture(image);
    for (int t = 1; t <= 4; ++t) {
        for (int d = 1; d <= 3; ++d) {
            QLabel *image = imDices[at(seat)][at(t)][at(d)];
            const int pips = sheet[at(t)][at(d)];
            if (pips == 0) {
                image->hide();
                continue;
            }
            image->show();
            showDicePicture(image, pips);
        }
    }
    QLineEdit *box = edScores[at(seat)];
    setNumber(box, total);
    setSumColour(box, roundSumColour(total));
}

void TfKuz::NextSeat(int seatCount, int &currentSeat)
{
    QPushButton *from = ui->btRoll3;
    QPushButton *to = ui->btRoll1;
    int next = 1;
    if (currentSeat == 1) {
        from = ui->btRoll1;
        to = ui->btRoll2;
        next = 2;
    } else if (currentSeat == 2) {
        from = ui->btRoll2;
        to = seatCount == 3 ? ui->btRoll3 : ui->btRoll1;
        next = seatCount == 3 ? 3 : 1;
    }
    from->setEnabled(false);
    to->setEnabled(true);
    to->setFocus();
    currentSeat = next;
}

ThrowSheet TfKuz::obtainSheet()
{
    Q_ASSERT(fDice && fDice2);
    if (sDiceMethod == kUser) {
        fDice2->exec();
        return fDice2->sheet();
    }
    fDice->setDiceMethod(sDiceMethod);
    fDice->setAutoThrow(ui->mSettingsDicesAuto->isChecked());
    fDice->exec();
    return fDice->sheet();
}

void TfKuz::btRoll2Click()
{
    clearRound();

    const ThrowSheet sheet = obtainSheet();
    ShowThrows(2, sheet.dice, sheet.total);
    NextSeat(iPlayers, iPlayer);
}

void TfKuz::btRoll3Click()
{
    const ThrowSheet sheet = obtainSheet();
    ShowThrows(3, sheet.dice, sheet.total);
    NextSeat(iPlayers, iPlayer);
}

void TfKuz::btRoll1Click()
{
    ThrowSheet sheet;
    if (ui->edPlayer1->text() == kComputer) {
        const int toBeat = sumToBeat(iPlayers, numberIn(edScores[1]), iPlayers == 3 ? numberIn(edScores[2]) : 0);
        sheet = playComputerTurn(toBeat, Random::draw);
    } else {
        sheet = obtainSheet();
    }
    ShowThrows(1, sheet.dice, sheet.total);
    NextSeat(iPlayers, iPlayer);
    EvaluateRound(iPlayers, iEval);
}

void TfKuz::EvaluateRound(int seatCount, int mode)
{
    SeatValues sums{};
    SeatValues points{};
    // Everything is read before anything is written: a box that does not convert changes nothing.
    for (int seat = 1; seat <= seatCount; ++seat) {
        points[at(seat)] = pointsIn(edTotals[at(seat)]);
        sums[at(seat)] = numberIn(edScores[at(seat)]);
    }
    const SeatValues after = evaluateRound(seatCount, mode, sums, points);
    for (int seat = 1; seat <= seatCount; ++seat)
        setNumber(edTotals[at(seat)], after[at(seat)]);
}

// --- Settings ----------------------------------------------------------------------------

void TfKuz::mSettingsPlayers2Click()
{
    ui->mSettingsPlayers2->setChecked(true);
    ui->mSettingsPlayers3->setChecked(false);
    ui->edPlayer3->clear();
    iPlayers = 2;
    if (iEval == 3)
        selectScoring(1);
    else if (iEval == 4)
        selectScoring(2);
    ui->mSettingsEval3->setEnabled(false);
    ui->mSettingsEval4->setEnabled(false);
    ui->mGameNew->trigger();
}

void TfKuz::mSettingsPlayers3Click()
{
    ui->mSettingsPlayers2->setChecked(false);
    ui->mSettingsPlayers3->setChecked(true);
    ui->edPlayer3->setText(QStringLiteral("Spieler 3"));
    iPlayers = 3;
    ui->mSettingsEval3->setEnabled(true);
    ui->mSettingsEval4->setEnabled(true);
    ui->mGameNew->trigger();
}

void TfKuz::mSettingsPlayersComputerClick()
{
    // Qt flips a checkable item's mark before its handler runs; the handler decides by the
    // mark as it was and then sets it itself.
    const bool computerWasOn = !ui->mSettingsPlayersComputer->isChecked();
    ui->mSettingsPlayersComputer->setChecked(!computerWasOn);
    const QString name = computerWasOn ? QString::fromStdU16String(defaultSeatName(1)) : kComputer;
    ui->edPlayer1->setText(name);
    ui->edPlayer1->setReadOnly(!computerWasOn);
    // The stored name follows the box, so a refused name never brings the computer back into
    // a box that a person owns.
    sPlayerNames[0] = name;
    ui->btRoll1->setText(computerWasOn ? kPersonRolls : kComputerRolls);
    ui->mGameNew->trigger();
}

void TfKuz::selectDiceMethod(QAction *item, const QString &method)
{
    for (QAction *other : {ui->mSettingsDicesApp, ui->mSettingsDicesInt, ui->mSettingsDicesReal})
        other->setChecked(other == item);
    sDiceMethod = method;
}

void TfKuz::mSettingsDicesAutoClick()
{
    // The mark itself is the setting, and Qt has already inverted it.
}

void TfKuz::selectScoring(int mode)
{
    const std::array scoring{ui->mSettingsEval1, ui->mSettingsEval2, ui->mSettingsEval3, ui->mSettingsEval4};
    for (int m = 1; m <= kScoringModes; ++m)
        scoring[at(m)]->setChecked(m == mode);
    iEval = mode;
}

void TfKuz::edPlayerEditingDone(int seat)
{
    QLineEdit *box = nameBox(seat);
    // Qt reports Enter in a read-only box too; the name of a box nobody can edit is not checked.
    // The refusal's message takes the focus, and that is no new editing.
    if (box->isReadOnly() || !box->isEnabled() || bRefusingName)
        return;

    const std::array<std::u16string, 3> texts{ui->edPlayer1->text().toStdU16String(),
                                              ui->edPlayer2->text().toStdU16String(),
                                              ui->edPlayer3->text().toStdU16String()};
    if (seatNameAccepted(seat, texts[at(seat)], texts)) {
        sPlayerNames[at(seat)] = box->text();
        return;
    }
    box->setText(sPlayerNames[at(seat)]);
    bRefusingName = true;
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Eingabefehler"),
                        QStringLiteral("Ungültiger Name für Spieler %1").arg(seat), QMessageBox::Ok, this);
    message.exec();
    bRefusingName = false;
}

// --- Help ----------------------------------------------------------------------------------

void TfKuz::mHelpHelpClick()
{
    Q_ASSERT(fHelp);
    if (fHelp->isVisible()) {
        fHelp->close();
        return;
    }
    fHelp->show();
    fHelp->raise();
    fHelp->activateWindow();
}

void TfKuz::mHelpAboutClick()
{
    const QString text = QStringLiteral("Kullerzahl Würfelspiel für 1 - 3 Spieler.") + QStringLiteral("\n\n")
                         + QStringLiteral("Version 1.0 – vom Kullerzahl-Team, 15. Dezember 2026");
    QMessageBox about(QMessageBox::Information, QStringLiteral("Über \"Kullerzahl\""), text, QMessageBox::Ok, this);
    about.exec();
}
