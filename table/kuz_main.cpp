#include "kuz_main.h"
#include "ui_kuz_main.h"

#include "blockedclose.h"
#include "errorreport.h"
#include "gamereport.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "screenfit.h"
#include "screenreader.h"
#include "seatcolumn.h"
#include "seatnames.h"
#include "styling.h"
#include "throwing.h"
#include "turnsource.h"
#include "version.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTextDocument>
#include <QtMath>
#include <QStatusBar>
#include <QTimer>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// The table's width as drawn, and where its window's frame goes where the screen has room.
constexpr int kTableWidth = 1118;
constexpr QPoint kDesignPlace(101, 27);
constexpr QColor kTitleBlue(0, 0, 255);
constexpr int kRulesHeight = 136;

// Escape in a menu of the bar closes it and leaves the bar, as on GNOME: Qt keeps the bar's
// keyboard, its title highlighted and a screen reader silent, until a second Escape.
class LeaveBarOnEscape : public QObject
{
public:
    explicit LeaveBarOnEscape(QMenuBar *bar)
        : QObject(bar)
        , m_bar(bar)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            QMetaObject::invokeMethod(this, [bar = m_bar] {
                if (bar && bar->activeAction()) { // still highlighted: the bar kept the keyboard
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(bar, &escape);
                }
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QMenuBar> m_bar;
};

// A name in quotes is kept on one line.
QString unbroken(QString name)
{
    return name.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
}

// Why a name was refused, for the person who typed it.
QString refusalInWords(NameRefusal why, const QString &offered, int clashSeat)
{
    const QString name = unbroken(offered);
    switch (why) {
    case NameRefusal::Empty:
        return TfKuz::tr("Ein Name darf nicht leer sein.");
    case NameRefusal::OtherSeatsName:
        return TfKuz::tr("„%1“ ist schon der Name von Spieler %2.").arg(name).arg(clashSeat);
    case NameRefusal::Computer:
        return TfKuz::tr("„Computer“ ist dem Computer vorbehalten.");
    case NameRefusal::OtherSeatsDefault:
        return TfKuz::tr("„%1“ ist der vorgegebene Name von Spieler %2.").arg(name).arg(clashSeat);
    case NameRefusal::None:
        break;
    }
    return {};
}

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
    // Nor is there one to follow the focus through the controls being deleted.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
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
        connect(window, &TurnWindow::helpRequested, this, guardedSlot(this, &TfKuz::showHelp));
        connect(window, &TurnWindow::quitRequested, this, guardedSlot(this, &TfKuz::mGameExitClick));
        connect(window, &TurnWindow::told, laStatus, &QLabel::setText);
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
    // The status line says whose turn it is and what the last turn or round brought; two
    // lines, so that a round's result fits with any names.
    laStatus = new QLabel(this);
    laStatus->setObjectName(QStringLiteral("laStatus"));
    laStatus->setAccessibleName(tr("Spielstand"));
    laStatus->setWordWrap(true);
    // It takes the bar's width as it is: no hunt for a "nice" width at every new text.
    laStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusBar()->setFont(QApplication::font());
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(laStatus, 1);
    fitStatusLine(0);
    // The table keeps its drawn size where the screen has room; on a narrower screen its columns
    // come closer together, and on a screen too small even for that the window fits the screen
    // and the table scrolls, following the focus.
    saTable = ui->saTable;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The whole control, not only a text cursor in it, as ensureWidgetVisible() would.
        if (now && saTable->widget()->isAncestorOf(now)) {
            const QPoint centre = now->mapTo(saTable->widget(), now->rect().center());
            saTable->ensureVisible(centre.x(), centre.y(), now->width() / 2 + 8, now->height() / 2 + 8);
        }
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) { quietPromptInMenu(old, now); });
    new ScreenFit(this, [this] { fitToScreen(); });
    // The close box ends the game at any moment, as the Quit key does, also during a turn.
    m_blockedClose = std::make_unique<BlockedCloseRequests>(this, guardedSlot(this, &TfKuz::mGameExitClick));

    setPixelFont(ui->StaticText1, 23, true);
    setTitleColour(ui->StaticText1, kTitleBlue, palette().color(QPalette::Window));
    setBackground(ui->Memo1, cream());
    ui->Memo1->setAccessibleName(tr("Spielregeln"));
    alignWithWindow(ui->Memo1);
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

int TfKuz::tableHeightFor(int width)
{
    // The rules wrap to the table's width: as high as their lines, never lower than drawn.
    const QPlainTextEdit *rules = ui->Memo1;
    QTextDocument text;
    text.setDefaultFont(rules->font());
    text.setDocumentMargin(rules->document()->documentMargin());
    text.setPlainText(rules->toPlainText());
    const QMargins around = ui->rulesLayout->contentsMargins();
    const int frame = 2 * rules->frameWidth();
    text.setTextWidth(width - around.left() - around.right() - frame);
    const int lines = qCeil(text.size().height()) + frame + rules->fontMetrics().descent();
    ui->Memo1->setFixedHeight(std::max(kRulesHeight, lines));
    return ui->tableContents->minimumSizeHint().height();
}

bool TfKuz::fitStatusLine(int atLeast)
{
    // Two lines, so that a round's result fits with any names, as high as their script needs:
    // one drawn in another font may need higher lines than the window's font has.
    const QFontMetrics metrics = laStatus->fontMetrics();
    const int line = std::max(metrics.lineSpacing(), metrics.boundingRect(QRect(), Qt::TextSingleLine, laStatus->text()).height());
    const int height = std::max(atLeast, 2 * line + 4);
    if (height == laStatus->maximumHeight())
        return false;
    laStatus->setFixedHeight(height);
    return true;
}

void TfKuz::fitToScreen()
{
    const QMargins frame = frameMargins(this);
    const QRect area = availableArea(this);
    const QSize room = area.size().shrunkBy(frame);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, saTable);
    // The status bar tells its height only once it is laid out; its line is of fixed height.
    const int status = std::max(statusBar()->sizeHint().height(), laStatus->height() + 6);
    const int chrome = menuBar()->sizeHint().height() + status;
    // The columns come together down to this width; only a narrower window scrolls sideways.
    const int narrowest = saTable->widget()->minimumSizeHint().width();
    // A scroll bar takes room of its own, which may call for the other one.
    bool across = false;
    bool down = false;
    QSize client;
    for (int pass = 0; pass < 3; ++pass) {
        const int view = std::min(std::max(kTableWidth, narrowest), room.width() - (down ? bar : 0));
        across = view < narrowest;
        const int height = tableHeightFor(std::max(view, narrowest)) + chrome + (across ? bar : 0);
        client = QSize(view + (down ? bar : 0), height);
        down = down || height > room.height();
    }
    client = client.boundedTo(room);
    // Where the window already is, once shown (the person's or the window manager's choice);
    // at the design place of its screen before that.
    const QPoint place = isVisible() ? frameGeometry().topLeft() : area.topLeft() + kDesignPlace;
    const QRect framed = fitFrame(QRect(place, client.grownBy(frame)), area);
    setFixedSize(framed.size().shrunkBy(frame));
    if (!isVisible() || framed.topLeft() != place)
        move(framed.topLeft());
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

QString TfKuz::explanation(const QAction *item) const
{
    if (item == ui->mSettingsPlayers2)
        return tr("Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.");
    if (item == ui->mSettingsPlayers3)
        return tr("Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.");
    if (item == ui->mSettingsPlayersComputer)
        return tr("Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.");
    if (item == ui->mSettingsDicesApp)
        return tr("Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.");
    if (item == ui->mSettingsDicesInt)
        return tr("Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.");
    if (item == ui->mSettingsDicesReal)
        return tr("Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.");
    if (item == ui->mSettingsDicesAuto)
        return tr("Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.");
    for (int mode = 1; mode <= kScoringModes; ++mode) {
        if (item != scoringItem(mode))
            continue;
        const std::array rules{
            tr("Der Sieger bekommt 1 Punkt, alle anderen keinen."),
            tr("Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen."),
            tr("Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen."),
            tr("Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen."),
        };
        QString text = followedBy(rules[at(mode)], tr("Wer über 21 kommt, bekommt nie einen Punkt."));
        // A rule that needs three seats says so while it is greyed.
        if (!m_game.scoringModeAvailable(mode))
            text = followedBy(text, tr("Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen."));
        return text;
    }
    return {};
}

void TfKuz::explainSettings()
{
    // Each setting says what it does, on the status line while it is pointed at and as its tip.
    for (QMenu *menu : {ui->mSettingsPlayers, ui->mSettingsDices, ui->mSettingsEval}) {
        menu->setToolTipsVisible(true);
        for (QAction *item : menu->actions()) {
            item->setStatusTip(explanation(item));
            item->setToolTip(item->statusTip());
        }
    }
}

QAction *TfKuz::scoringItem(int mode) const
{
    const std::array items{ui->mSettingsEval1, ui->mSettingsEval2, ui->mSettingsEval3, ui->mSettingsEval4};
    return items[at(mode)];
}

QAction *TfKuz::diceMethodItem(DiceMethod method) const
{
    switch (method) {
    case DiceMethod::Interactive:
        return ui->mSettingsDicesInt;
    case DiceMethod::User:
        return ui->mSettingsDicesReal;
    case DiceMethod::Application:
        break;
    }
    return ui->mSettingsDicesApp;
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
    // F10 opens the menu bar at its first menu, as on GNOME: a key without a modifier, which a
    // screen reader's replay of keys cannot spoil as it can an Alt chord.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // As a tap of Alt does: the menu bar takes the keyboard, and gives it back where it was
        // once a command is chosen or the menu is left.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        QCoreApplication::sendEvent(focus, &release);
        menuBar()->setActiveAction(ui->mGame->menuAction());
    });
    auto *leaveOnEscape = new LeaveBarOnEscape(menuBar());
    for (QMenu *menu : {ui->mGame, ui->mSettings, ui->mHelp})
        menu->installEventFilter(leaveOnEscape);
    onTrigger(ui->mGameNew, &TfKuz::mGameNewClick);
    onTrigger(ui->mGameExit, &TfKuz::mGameExitClick);
    onTrigger(ui->mSettingsPlayers2, &TfKuz::mSettingsPlayers2Click);
    onTrigger(ui->mSettingsPlayers3, &TfKuz::mSettingsPlayers3Click);
    onTrigger(ui->mSettingsPlayersComputer, &TfKuz::mSettingsPlayersComputerClick);
    onTrigger(ui->mSettingsDicesAuto, &TfKuz::mSettingsDicesAutoClick);
    onTrigger(ui->mHelpHelp, &TfKuz::mHelpHelpClick);
    onTrigger(ui->mHelpAbout, &TfKuz::mHelpAboutClick);

    for (const DiceMethod method : {DiceMethod::Application, DiceMethod::Interactive, DiceMethod::User})
        connect(diceMethodItem(method), &QAction::triggered, this, [this, method] { guarded([&] { selectDiceMethod(method); }); });
    for (int mode = 1; mode <= kScoringModes; ++mode)
        connect(scoringItem(mode), &QAction::triggered, this, [this, mode] { guarded([&] { selectScoring(mode); }); });

    for (int seat = 1; seat <= 3; ++seat) {
        connect(rollButton(seat), &QPushButton::clicked, this, [this, seat] { guarded([&] { playTurn(seat); }); });
        connect(column(seat), &SeatColumn::nameEdited, this, [this, seat] { guarded([&] { edPlayerEditingDone(seat); }); });
    }
}

void TfKuz::changeEvent(QEvent *event)
{
    // A desktop that turns dark (or light) while the game runs gets a title that reads on it,
    // chosen against the window's new colours: its children get them only after this.
    if (laStatus && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        setTitleColour(ui->StaticText1, kTitleBlue, palette().color(QPalette::Window));
    // Another style or font gives the controls other sizes: the window follows its table once
    // every control has the change.
    if (laStatus && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)) {
        QMetaObject::invokeMethod(this, [this] {
            fitStatusLine(0);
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
    if (isVisible()) {
        m_menuTold = true;
        announceAfterFocusMoves(newGameInWords());
    }
}

QString TfKuz::newGameInWords() const
{
    return followedBy(tr("Neues Spiel."), gameStatus(m_game, rollCaption(m_game.currentSeat())));
}

QString TfKuz::settingInWords(const QAction *item) const
{
    // "Würfelmethode: „Echte Würfel“." or "„1. Wurf automatisch“ ist an.", then what it does; a
    // switch turned off says what that means rather than what it does when on.
    const QString name = captionInWords(item->text());
    const bool onOff = item == ui->mSettingsPlayersComputer || item == ui->mSettingsDicesAuto;
    const bool on = item == ui->mSettingsPlayersComputer ? m_game.computerPlays() : m_game.autoFirstThrow();
    if (onOff && !on) {
        return item == ui->mSettingsPlayersComputer
                   ? tr("„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.").arg(name)
                   : tr("„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.").arg(name);
    }
    QString said = tr("„%1“ ist an.").arg(name);
    if (!onOff) {
        QString group;
        for (const QObject *shownIn : item->associatedObjects())
            if (const auto *menu = qobject_cast<const QMenu *>(shownIn))
                group = captionInWords(menu->title());
        said = tr("%1: „%2“.").arg(group, name);
    }
    return followedBy(said, explanation(item));
}

void TfKuz::quietPromptInMenu(QWidget *old, QWidget *now)
{
    // The roll button that the keyboard leaves for the menu bar says nothing of the game when the
    // focus comes back, so that what the menu did is the first thing heard; where it did
    // nothing to tell, the game's prompt follows the button.
    const auto inMenu = [this](const QWidget *widget) { return widget == menuBar() || qobject_cast<const QMenu *>(widget); };
    QPushButton *button = rollButton(m_game.currentSeat());
    if (inMenu(now) && old == button) {
        m_quietButton = button;
        m_menuTold = false;
        // Once the menu has told the screen reader where the focus went: a change of the button
        // before that reaches it as one of the control it is at, which it cannot say.
        QTimer::singleShot(0, button, [this, button] {
            if (m_quietButton == button)
                describe(button, QString());
        });
        return;
    }
    if (!m_quietButton || !inMenu(old) || inMenu(now))
        return;
    QTimer::singleShot(0, this, [this, back = now == m_quietButton.data()] {
        const QPointer<QPushButton> left = std::exchange(m_quietButton, nullptr);
        if (!left || m_menuTold)
            return; // the command said what it did; the prompt waits for the next visit
        const QString prompt = gamePrompt(m_game, rollCaption(m_game.currentSeat()));
        describe(left, prompt);
        if (back)
            announceAfterFocusMoves(prompt);
    });
}

void TfKuz::confirmSetting(const QString &words)
{
    m_menuTold = true;
    // Said in one sentence once the menu has closed: the button the focus returns to does not
    // tell the game's state before it, only after the focus has been elsewhere.
    const int seat = m_game.currentSeat();
    describeOnce(rollButton(seat), QString(), gamePrompt(m_game, rollCaption(seat)));
    announceAfterFocusMoves(words);
}

void TfKuz::mGameExitClick()
{
    close();
}

// --- Throws and the turn cycle ---------------------------------------------------------

void TfKuz::playTurn(int seat)
{
    Q_ASSERT(m_turns);
    if (seat != m_game.currentSeat())
        return; // only the enabled button can be pressed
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
    ui->mSettingsPlayers2->setChecked(m_game.seats() == 2);
    ui->mSettingsPlayers3->setChecked(m_game.seats() == 3);
    ui->mSettingsPlayersComputer->setChecked(m_game.computerPlays());
    ui->mSettingsDicesApp->setChecked(m_game.diceMethod() == DiceMethod::Application);
    ui->mSettingsDicesInt->setChecked(m_game.diceMethod() == DiceMethod::Interactive);
    ui->mSettingsDicesReal->setChecked(m_game.diceMethod() == DiceMethod::User);
    ui->mSettingsDicesAuto->setChecked(m_game.autoFirstThrow());
    for (int mode = 1; mode <= kScoringModes; ++mode) {
        scoringItem(mode)->setChecked(m_game.scoringMode() == mode);
        scoringItem(mode)->setEnabled(m_game.scoringModeAvailable(mode));
    }
    explainSettings(); // a rule that needs three seats says so while it is greyed
    nameBox(1)->setReadOnly(m_game.computerPlays());
    for (int seat = 1; seat <= 3; ++seat)
        rollButton(seat)->setText(rollCaption(seat));
}

void TfKuz::showStatus()
{
    const QString status = gameStatus(m_game, rollCaption(m_game.currentSeat()));
    laStatus->setText(status);
    laStatus->setToolTip(status);
    if (fitStatusLine(laStatus->height()))
        fitToScreen();
    for (int seat = 1; seat <= 3; ++seat) {
        // A seat out of play has no name: it is called by its number.
        const QString name = QString::fromStdU16String(m_game.name(seat).empty() ? m_game.defaultName(seat) : m_game.name(seat));
        column(seat)->showPlayer(name);
        // The enabled button tells a screen reader where the game stands, whenever it has the
        // focus and whenever that changes while it has it.
        // The news of a turn or round is said once; returning later, the focus hears whose turn it is.
        if (seat == m_game.currentSeat())
            describeOnce(rollButton(seat), m_quietButton == rollButton(seat) ? QString() : status,
                         gamePrompt(m_game, rollCaption(seat)));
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

void TfKuz::mSettingsPlayers2Click()
{
    finishNameEditing();
    m_game.chooseSeats(2);
    showSettings();
    showName(3);
    ui->mGameNew->trigger();
    confirmSetting(followedBy(settingInWords(ui->mSettingsPlayers2), newGameInWords()));
}

void TfKuz::mSettingsPlayers3Click()
{
    finishNameEditing();
    m_game.chooseSeats(3);
    showSettings();
    showName(3);
    ui->mGameNew->trigger();
    confirmSetting(followedBy(settingInWords(ui->mSettingsPlayers3), newGameInWords()));
}

void TfKuz::mSettingsPlayersComputerClick()
{
    finishNameEditing();
    m_game.switchComputer();
    showSettings();
    showName(1);
    ui->mGameNew->trigger();
    confirmSetting(followedBy(settingInWords(ui->mSettingsPlayersComputer), newGameInWords()));
}

void TfKuz::selectDiceMethod(DiceMethod method)
{
    m_game.setDiceMethod(method);
    showSettings();
    showStatus();
    confirmSetting(settingInWords(diceMethodItem(method)));
}

void TfKuz::mSettingsDicesAutoClick()
{
    m_game.setAutoFirstThrow(!m_game.autoFirstThrow());
    showSettings();
    showStatus();
    confirmSetting(settingInWords(ui->mSettingsDicesAuto));
}

void TfKuz::selectScoring(int mode)
{
    m_game.setScoringMode(mode);
    showSettings();
    showStatus();
    if (m_game.scoringMode() == mode)
        confirmSetting(settingInWords(scoringItem(mode)));
}

void TfKuz::edPlayerEditingDone(int seat)
{
    // A box nobody can edit is not checked (Qt reports Enter in a read-only box too). The
    // refusal's message takes the focus, and that is no new editing.
    if (!m_game.nameEditable(seat) || bRefusingName)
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
    bRefusingName = true;
    QMessageBox message(QMessageBox::Warning, tr("Eingabefehler"),
                        tr("Ungültiger Name für Spieler %1").arg(seat), QMessageBox::Ok, this);
    message.setInformativeText(followedBy(refusalInWords(why, offered, clash),
                                          tr("Es bleibt beim Namen „%1“.").arg(unbroken(nameBox(seat)->text()))));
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
    showHelp();
}

void TfKuz::showHelp()
{
    Q_ASSERT(fHelp);
    fHelp->show();
    fHelp->raise();
    fHelp->activateWindow();
}

void TfKuz::mHelpAboutClick()
{
    // In the language of the game, which is the default locale.
    const QString date = QLocale().toString(QDate::fromString(QStringLiteral(KUZ_RELEASE_DATE), Qt::ISODate),
                                            tr("d. MMMM yyyy", "date format"));
    const QString text = tr("Kullerzahl Würfelspiel für 1 - 3 Spieler.") + QStringLiteral("\n\n")
                         + tr("Version %1 – vom Kullerzahl-Team, %2")
                               .arg(QStringLiteral(KUZ_VERSION),
                                    // Right to left, the day would join the Latin name before it.
                                    isRightToLeft() ? QChar(0x2068) + date + QChar(0x2069) : date);
    QMessageBox about(QMessageBox::Information, tr("Über \"Kullerzahl\""), text, QMessageBox::Ok, this);
    about.exec();
}
