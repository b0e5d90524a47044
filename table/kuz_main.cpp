#include "kuz_main.h"
#include "ui_kuz_main.h"

#include "aboutbox.h"
#include "blockedclose.h"
#include "errorreport.h"
#include "gamereport.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "menubarkeys.h"
#include "screenfit.h"
#include "screenreader.h"
#include "seatcolumn.h"
#include "settingsmenu.h"
#include "settingwords.h"
#include "statusline.h"
#include "styling.h"
#include "tableannouncer.h"
#include "throwing.h"
#include "turnsource.h"

#include <QApplication>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace {

// The table's width as drawn, and where its window's frame goes where the screen has room.
constexpr int kTableWidth = 1118;
constexpr QPoint kDesignPlace(101, 27);
constexpr QColor kTitleBlue(0, 0, 255);

std::size_t at(int oneBased)
{
    return static_cast<std::size_t>(oneBased - 1);
}
} // namespace

TfKuz::TfKuz(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfKuz>())
{
    // The window's font first, so that the controls are made in it rather than changed to it.
    setPixelFont(this, 18);
    ui->setupUi(this);
    // The seats' default names in the game's language, which the name rule compares too.
    m_game.setDefaultNames({tr("Spieler %1").arg(1).toStdU16String(), tr("Spieler %1").arg(2).toStdU16String(),
                            tr("Spieler %1").arg(3).toStdU16String()});
    applyLooks();
    connectHandlers();
    FormCreate();
}

TfKuz::~TfKuz()
{
    // A name box that loses the focus while the window is torn down reports its editing as
    // done; by then there is no table left to check the name.
    for (int seat = 1; seat <= 3; ++seat)
        disconnect(column(seat), nullptr, this, nullptr);
    // Nor is there one to ask which button throws.
    delete std::exchange(m_announcer, nullptr);
}

void TfKuz::setWindows(TfDice *dice, TfHelp *help, TfDice2 *dice2)
{
    fHelp = help;
    if (fHelp)
        fHelp->openBeside(this);
    m_windowTurns = new DiceWindowTurns(dice, dice2, this);
    // The table's keys answer during a turn too: F1 shows the help, the Quit key ends the game
    // (which stores nothing, so nothing is lost), and what a dice window says of a key it does
    // not take stands on the status line.
    for (TurnWindow *window : std::initializer_list<TurnWindow *>{dice, dice2}) {
        // F1 there shows the help, also where it stands forgotten behind the table.
        connect(window, &TurnWindow::helpRequested, help, guardedSlot(help, &TfHelp::bringForward));
        connect(window, &TurnWindow::quitRequested, this, guardedSlot(this, &TfKuz::mGameExitClick));
        connect(window, &TurnWindow::told, m_statusLine, &QLabel::setText);
    }
    if (!m_turns)
        setTurnSource(nullptr);
}

void TfKuz::setTurnSource(TurnSource *turns)
{
    if (m_turns)
        disconnect(m_turns, &TurnSource::turnEnded, this, nullptr);
    m_turns = turns ? turns : m_windowTurns;
    // The turn's end is shown here; should that fail, the failure is reported here too.
    connect(m_turns, &TurnSource::turnEnded, this,
            [this](const ThrowSheet &sheet) { guarded([&] { showTurnEnded(sheet); }); });
}

void TfKuz::applyLooks()
{
    // A fixed table: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui->mMenu->setFont(QApplication::font()); // menus as on the rest of the desktop
    m_statusLine = new StatusLine(statusBar());
    m_statusLine->setObjectName(QStringLiteral("laStatus"));
    m_statusLine->setAccessibleName(tr("Spielstand"));
    // The table keeps its drawn size where the screen has room; on a narrower screen its columns
    // come closer together, and on a screen too small even for that the window fits the screen
    // and the table scrolls, following the focus.
    new ScreenFit(this, [this] { fitToScreen(); });
    // The close box ends the game at any moment, as the Quit key does, also during a turn.
    m_blockedClose = std::make_unique<BlockedCloseRequests>(this, guardedSlot(this, &TfKuz::mGameExitClick));

    setPixelFont(ui->StaticText1, 23, true);
    setTitleColour(ui->StaticText1, kTitleBlue, palette().color(QPalette::Window));
    setBackground(ui->Memo1, cream());
    ui->Memo1->setAccessibleName(tr("Spielregeln"));
    alignWithWindow(ui->Memo1);
    // The rules wrap to the table's width, as high as their lines, never lower than drawn.
    ui->Memo1->setInScrollArea(true);
    // Tab visits the roll buttons in the order of play, then each seat's boxes.
    QList<QWidget *> tabOrder{rollButton(2), rollButton(3), rollButton(1)};
    for (int seat = 1; seat <= 3; ++seat) {
        column(seat)->setSeat(seat);
        // Its column grows with its captions and with the default name in bold, as a round's
        // winners are shown.
        column(seat)->reserveName(QString::fromStdU16String(m_game.defaultName(seat)));
        for (QLineEdit *box : column(seat)->boxes())
            tabOrder << box;
    }
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    fitToScreen();

    // Designer leaves separators nameless; give them the names the menu is known by.
    const auto nameSeparator = [](QMenu *menu, const QString &name) {
        for (QAction *action : menu->actions())
            if (action->isSeparator())
                action->setObjectName(name);
    };
    nameSeparator(ui->mSettingsPlayers, QStringLiteral("Separator1"));
    nameSeparator(ui->mSettingsDices, QStringLiteral("Separator2"));
}

void TfKuz::fitToScreen()
{
    const QMargins frame = frameMargins(this);
    const QRect area = availableArea(this);
    const QSize room = area.size().shrunkBy(frame);
    // The columns come together down to their narrowest; only a narrower window scrolls
    // sideways, and its bar takes room below the table. Where the screen is too low, the scroll
    // area scrolls down by itself.
    QWidget *table = ui->saTable->widget();
    const int narrowest = table->minimumSizeHint().width();
    const int width = std::min(std::max(kTableWidth, narrowest), room.width());
    const int across = width < narrowest ? ui->saTable->horizontalScrollBar()->sizeHint().height() : 0;
    const int status = std::max(statusBar()->minimumSizeHint().height(), statusBar()->heightForWidth(width));
    const int height = menuBar()->sizeHint().height() + table->heightForWidth(std::max(width, narrowest)) + across + status;
    // Where the window already is, once shown (the person's or the window manager's choice);
    // at the design place of its screen before that.
    const QPoint place = isVisible() ? frameGeometry().topLeft() : area.topLeft() + kDesignPlace;
    placeWindow(this, {place, QSize(width, height), isVisible()}, frame, area, PlaceBy::FixedFrame);
}

void TfKuz::showWinners()
{
    std::vector<int> winners;
    if (const auto &round = m_game.lastRound())
        winners = round->winners();
    for (int seat = 1; seat <= 3; ++seat) {
        const bool won = std::find(winners.begin(), winners.end(), seat) != winners.end();
        column(seat)->showWinner(won, won ? tr("Gewinnt Runde %1").arg(m_game.round()) : QString());
    }
}

QString TfKuz::rollCaption(int seat) const
{
    return seat == 1 && m_game.computerPlays() ? tr("Würfelt...") : tr("Würfeln!");
}

void TfKuz::connectHandlers()
{
    const auto onTrigger = [this](QAction *item, void (TfKuz::*handler)()) {
        connect(item, &QAction::triggered, this, guardedSlot(this, handler));
    };
    // The desktop's own keys for these commands, shown in the menus.
    ui->mGameNew->setShortcut(QKeySequence::New);
    ui->mGameExit->setShortcut(quitKey());
    ui->mHelpHelp->setShortcut(QKeySequence::HelpContents);
    new MenuBarKeys(this);
    m_settings = new SettingsMenu({ui->mSettingsPlayers2, ui->mSettingsPlayers3, ui->mSettingsPlayersComputer,
                                   ui->mSettingsDicesApp, ui->mSettingsDicesInt, ui->mSettingsDicesReal,
                                   ui->mSettingsDicesAuto, ui->mSettingsEval1, ui->mSettingsEval2,
                                   ui->mSettingsEval3, ui->mSettingsEval4},
                                  this);
    connect(m_settings, &SettingsMenu::chosen, this, [this](Setting setting) { guarded([&] { chooseSetting(setting); }); });
    m_announcer = new TableAnnouncer(
        menuBar(), [this] { return rollButton(m_game.currentSeat()); },
        [this] { return gamePrompt(m_game, rollCaption(m_game.currentSeat())); }, this);
    onTrigger(ui->mGameNew, &TfKuz::mGameNewClick);
    onTrigger(ui->mGameExit, &TfKuz::mGameExitClick);
    onTrigger(ui->mHelpHelp, &TfKuz::mHelpHelpClick);
    onTrigger(ui->mHelpAbout, &TfKuz::mHelpAboutClick);

    for (int seat = 1; seat <= 3; ++seat) {
        connect(rollButton(seat), &QPushButton::clicked, this, [this, seat] { guarded([&] { playTurn(seat); }); });
        connect(column(seat), &SeatColumn::nameEdited, this, [this, seat] { guarded([&] { edPlayerEditingDone(seat); }); });
    }
}

void TfKuz::changeEvent(QEvent *event)
{
    // A desktop that turns dark (or light) while the game runs gets a title that reads on it,
    // chosen against the window's new colours: its children get them only after this.
    if (m_statusLine && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        setTitleColour(ui->StaticText1, kTitleBlue, palette().color(QPalette::Window));
    // Another style or font gives the controls other sizes: the window follows its table once
    // every control has the change.
    if (m_statusLine && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)) {
        QMetaObject::invokeMethod(this, [this] {
            // The controls' new sizes reach the layouts through posted requests: taken first.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            m_statusLine->keepTwoLines();
            fitToScreen();
        }, Qt::QueuedConnection);
    }
    QMainWindow::changeEvent(event);
}

SeatColumn *TfKuz::column(int seat) const
{
    const std::array columns{ui->seat1, ui->seat2, ui->seat3};
    return columns[at(seat)];
}

QLineEdit *TfKuz::nameBox(int seat) const
{
    return column(seat)->nameBox();
}

QPushButton *TfKuz::rollButton(int seat) const
{
    return column(seat)->rollButton();
}

// --- Start-up, new game, exit ----------------------------------------------------------

void TfKuz::FormCreate()
{
    for (int seat = 1; seat <= 3; ++seat)
        showName(seat);
    showSettings();
    ui->mGameNew->trigger(); // gives the focus to seat 2's button, the first to throw
}

void TfKuz::finishNameEditing()
{
    // The name is checked as the focus leaves its box, which a new game is about to make it do:
    // checked first, its refusal's message does not come up half-way through the change.
    for (int seat = 1; seat <= 3; ++seat) {
        if (nameBox(seat)->hasFocus()) {
            showSettings(); // the marks as the game stands, not as Qt's own toggle left them
            nameBox(seat)->clearFocus();
        }
    }
}

void TfKuz::mGameNewClick()
{
    finishNameEditing();
    m_game.newGame();
    showRoundCleared();
    showPoints();
    showSeatsInPlay();
    showStatus();
    showTurn();
    // The focus may already be on the roll button, which then says nothing new.
    if (isVisible())
        m_announcer->tell(newGameInWords());
}

QString TfKuz::newGameInWords() const
{
    return followedBy(tr("Neues Spiel."), gameStatus(m_game, rollCaption(m_game.currentSeat())));
}

void TfKuz::mGameExitClick()
{
    close();
}

// --- Throws and the turn cycle ---------------------------------------------------------

void TfKuz::playTurn(int seat)
{
    Q_ASSERT(m_turns);
    // Only the enabled button can be pressed, and none while a refused name is being explained
    // (the press that took the focus from the name box is not a throw).
    if (seat != m_game.currentSeat() || refusingName())
        return;
    m_game.beginTurn();
    if (seat == 2)
        showRoundCleared(); // seat 2 opens a new round
    m_turns->takeTurn(m_game);
}

void TfKuz::showTurnEnded(const ThrowSheet &sheet)
{
    // Should a picture fail here, the turn is abandoned and the same seat throws again.
    ShowThrows(m_game.currentSeat(), sheet.dice, sheet.total);
    m_game.finishTurn(sheet);
    showPoints();
    showWinners();
    // What is said of the next button is up to date before the focus goes to it.
    showStatus();
    showTurn();
}

void TfKuz::ShowThrows(int seat, const Pips &sheet, int total)
{
    column(seat)->showThrows(sheet);
    const TotalState state = finishedTurnState(total);
    column(seat)->showSum(total, state.colour(), sumInWords(state));
}

// --- Showing the game --------------------------------------------------------------------

void TfKuz::showRoundCleared()
{
    for (int seat = 1; seat <= 3; ++seat)
        column(seat)->clearRound();
    showWinners();
}

void TfKuz::showSeatsInPlay()
{
    ui->seat3->showInPlay(m_game.seats() == 3);
}

void TfKuz::showTurn()
{
    // The focus goes straight to the button of the seat to throw, so that Enter presses it; it
    // moves before the other buttons are disabled, or it would pass through the controls after
    // the button that had it.
    finishNameEditing();
    QPushButton *next = rollButton(m_game.currentSeat());
    next->setEnabled(true);
    next->setFocus();
    for (int seat = 1; seat <= 3; ++seat)
        if (seat != m_game.currentSeat())
            rollButton(seat)->setEnabled(false);
}

void TfKuz::showPoints()
{
    for (int seat = 1; seat <= 3; ++seat) {
        const auto &points = m_game.points(seat);
        column(seat)->showPoints(points, points ? pointsInWords(*points) : QString());
    }
}

void TfKuz::showSettings()
{
    m_settings->show(m_game);
    nameBox(1)->setReadOnly(m_game.computerPlays());
    for (int seat = 1; seat <= 3; ++seat)
        rollButton(seat)->setText(rollCaption(seat));
}

void TfKuz::showStatus()
{
    const QString status = gameStatus(m_game, rollCaption(m_game.currentSeat()));
    // A text that needs more room than the line has makes the window higher.
    if (m_statusLine->showText(status))
        fitToScreen();
    for (int seat = 1; seat <= 3; ++seat) {
        // A seat out of play has no name: it is called by its number.
        const QString name = QString::fromStdU16String(m_game.name(seat).empty() ? m_game.defaultName(seat) : m_game.name(seat));
        column(seat)->showPlayer(name);
        // The enabled button tells a screen reader where the game stands, whenever it has the
        // focus and whenever that changes while it has it.
        // The news of a turn or round is said once; returning later, the focus hears whose turn it is.
        if (seat == m_game.currentSeat())
            m_announcer->describeTurn(rollButton(seat), status);
        else
            describe(rollButton(seat), tr("%1 würfelt").arg(name));
    }
}

void TfKuz::showName(int seat)
{
    nameBox(seat)->setText(QString::fromStdU16String(m_game.name(seat)));
    nameBox(seat)->setCursorPosition(0); // a long name is shown from its start
}

// --- Settings ----------------------------------------------------------------------------

void TfKuz::chooseSetting(Setting setting)
{
    if (Game::beginsNewGame(setting))
        finishNameEditing();
    const bool taken = m_game.choose(setting);
    showSettings();
    if (Game::beginsNewGame(setting)) {
        showName(setting == Setting::Computer ? 1 : 3);
        ui->mGameNew->trigger();
        m_announcer->confirmSetting(followedBy(m_settings->chosenInWords(setting, m_game), newGameInWords()));
        return;
    }
    showStatus();
    if (taken) // a scoring rule that cannot be chosen now changes nothing, and says nothing
        m_announcer->confirmSetting(m_settings->chosenInWords(setting, m_game));
}

void TfKuz::edPlayerEditingDone(int seat)
{
    // A box nobody can edit is not checked (Qt reports Enter in a read-only box too). The
    // refusal's message takes the focus, and that is no new editing.
    if (!m_game.nameEditable(seat) || refusingName())
        return;
    const QString offered = nameBox(seat)->text();
    NameRefusal why = NameRefusal::None;
    int clash = 0;
    const bool accepted = m_game.rename(seat, offered.toStdU16String(), &why, &clash);
    showStatus();
    if (accepted) {
        if (!nameBox(seat)->hasFocus())
            nameBox(seat)->setCursorPosition(0); // read from its start once it is typed
        return;
    }
    showName(seat); // the stored name, back in the box
    auto *message = new QMessageBox(QMessageBox::Warning, tr("Eingabefehler"), nameRefusedHeading(seat), QMessageBox::Ok, this);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setInformativeText(nameRefusedReason(why, offered, clash, nameBox(seat)->text()));
    m_nameRefusal = message;
    message->open();
}

bool TfKuz::refusingName() const
{
    return m_nameRefusal && m_nameRefusal->isVisible();
}

// --- Help ----------------------------------------------------------------------------------

void TfKuz::mHelpHelpClick()
{
    Q_ASSERT(fHelp);
    fHelp->showOrClose();
}

void TfKuz::mHelpAboutClick()
{
    showAbout(this);
}
