#include "kuz_dice.h"
#include "ui_kuz_dice.h"

#include "screenreader.h"
#include "dicepicture.h"
#include "errorreport.h"
#include "gamereport.h"
#include "numberbox.h"
#include "random.h"
#include "steadylabel.h"
#include "styling.h"
#include "throwing.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kTickMs = 100;
}

TfDice::TfDice(QWidget *parent)
    : TurnWindow(parent)
    , ui(std::make_unique<Ui::TfDice>())
{
    // The side margins are the outer columns of the window's grid, so that they change sides in
    // a right-to-left language; the dice choice reaches into the right one, as it was drawn.
    ui->setupUi(this);
    removeTitleBarButtons(this); // the layout keeps the size fixed, to what the captions need
    setThrowerLabel(ui->laPlayer);

    tiRoll = new QTimer(this);
    tiRoll->setObjectName(QStringLiteral("tiRoll"));
    tiRoll->setInterval(kTickMs);
    tiRoll->setTimerType(Qt::PreciseTimer); // an even roll, and a throw that ends on time

    connect(tiRoll, &QTimer::timeout, this, [this] { guarded([this] { tiRollTimer(); }); });
    connect(ui->btRoll, &QPushButton::clicked, this, guardedSlot(this, &TfDice::btRollClick));
    connect(ui->btStop, &QPushButton::clicked, this, guardedSlot(this, &TfDice::btStopClick));
    connect(ui->btDone, &QPushButton::clicked, this, guardedSlot(this, &TfDice::btDoneClick));
    const std::array radios{ui->rbDices1, ui->rbDices2, ui->rbDices3};
    for (int n = 1; n <= 3; ++n) {
        connect(radios[static_cast<std::size_t>(n - 1)], &QRadioButton::toggled, this,
                [this, n] { guarded([&] { rbDicesChange(n); }); });
        radios[static_cast<std::size_t>(n - 1)]->installEventFilter(this);
    }

    imDices = {ui->imDice1, ui->imDice2, ui->imDice3};
    // A die that is not thrown keeps its place: the others stay where they were.
    for (QLabel *image : imDices) {
        QSizePolicy policy = image->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        image->setSizePolicy(policy);
    }
    // Room for the longest texts, so that the window keeps its size through a turn.
    for (SteadyLabel *chance : {ui->laChance1, ui->laChance2, ui->laChance3})
        chance->setTexts([] { return QStringList{chanceCaption(100)}; });
    ui->laTotal->setTexts([] {
        QStringList texts;
        for (int throwNo = 1; throwNo <= kMaxThrows; ++throwNo)
            texts << totalCaption(throwNo);
        return texts;
    });
    ui->laLeft->setTexts(&TurnWindow::everyStanding);
    // For screen readers; a die's description says its pips.
    for (int p = 1; p <= 3; ++p)
        imDices[static_cast<std::size_t>(p - 1)]->setAccessibleName(tr("Würfel %1").arg(p));
    ui->edScore->setAccessibleName(tr("Augen dieses Wurfs"));
    ui->edTotal->setAccessibleName(tr("Augen aller Würfe"));
    // Labels of controls: a screen reader then does not read them out on their own as the
    // window opens, before what they label.
    ui->laTotal->setBuddy(ui->edTotal);
    ui->laLeft->setBuddy(ui->edTotal);
    ui->laDiceChoice->setBuddy(ui->rbDices1);
    // The chance under each choice is the choice's own description, so that a screen reader
    // says it with the choice; the labels are for the eye.
}

TfDice::~TfDice() = default;

void TfDice::applyLooks()
{
    setPixelFont(this, 18);
    setPixelFont(ui->StaticText1, 17, true);
    setPixelFont(ui->laTotal, 18, false, true);
    // A little smaller than the window's font, so " 1 Würfel" fits its button in any font.
    for (QRadioButton *radio : {ui->rbDices1, ui->rbDices2, ui->rbDices3})
        setPixelFont(radio, 16);
    setPixelFont(ui->laDiceChoice, 16, true);
    for (QLabel *chance : {ui->laChance1, ui->laChance2, ui->laChance3})
        setPixelFont(chance, 14);
    setPixelFont(ui->laLeft, 16);
}

QString TfDice::chanceCaption(int percent)
{
    return tr("Chance: %1").arg(percentInWords(percent));
}

QString TfDice::totalCaption(int throwNo)
{
    return throwNo <= 1 ? tr("Total nach einem Wurf:") : tr("Total nach %1 Würfen:").arg(throwNo);
}

void TfDice::setDiceMethod(DiceMethod method)
{
    sDiceMethod = method;
}

void TfDice::setAutoThrow(bool autoThrow)
{
    bAutoThrow = autoThrow;
}

ThrowSheet TfDice::sheet() const
{
    return m_throw.sheet();
}

void TfDice::hideEvent(QHideEvent *event)
{
    // A window that is closed rolls no more. Minimising (a spontaneous hide, also when the
    // table is minimised with it) lets the throw run on, so that it has ended on the restore.
    if (!event->spontaneous() && !showingAgain())
        tiRoll->stop();
    TurnWindow::hideEvent(event);
}

void TfDice::resetForTurn()
{
    FormActivate();
}

void TfDice::FormActivate()
{
    tiRoll->stop();
    m_throw.reset(sDiceMethod);
    for (QLabel *image : imDices)
        clearDicePicture(image);
    ui->laTotal->setText(totalCaption(1));
    for (QLineEdit *box : {ui->edScore, ui->edTotal}) {
        box->clear();
        setSumColour(box, SumColour::Default);
        describe(box, QString());
    }
    m_result.clear();
    describe(ui->btRoll, QString());
    ui->laLeft->clear();
    ui->rbDices3->setChecked(true);
    showControls();
    ui->btRoll->setFocus();
    if (bAutoThrow)
        ui->btRoll->click();
}

void TfDice::showControls()
{
    showDiceChoiceFocus(); // before "Würfeln" is disabled, which passes its focus on
    ui->btRoll->setEnabled(m_throw.mayThrow());
    ui->btDone->setEnabled(m_throw.mayFinish());
    // A disabled "Fertig" says why, to the eye and to a screen reader.
    QString why;
    if (m_throw.rolling())
        why = tr("Die Würfel rollen noch.");
    else if (!m_throw.mayFinish())
        why = tr("„Fertig“ erst nach mindestens drei Würfen.");
    ui->btDone->setToolTip(why);
    describe(ui->btDone, why.isEmpty() ? m_result : why);
    ui->btStop->setEnabled(m_throw.stopAvailable());
    ui->rbDices1->setEnabled(m_throw.mayChooseFewerDice());
    ui->rbDices2->setEnabled(m_throw.mayChooseFewerDice());
    if (!m_throw.rolling())
        showChances(); // a rolling throw changes them only once it has ended
}

void TfDice::showChances()
{
    // What each choice risks, under the choice, for as long as a next throw may be chosen.
    const std::array radios{ui->rbDices1, ui->rbDices2, ui->rbDices3};
    const std::array labels{ui->laChance1, ui->laChance2, ui->laChance3};
    for (int n = 1; n <= 3; ++n) {
        QRadioButton *radio = radios[static_cast<std::size_t>(n - 1)];
        QString shown;
        QString said;
        if (m_throw.outlook().showsChances() && radio->isEnabled()) {
            const int percent = wholePercent(m_throw.chanceToStay(n));
            shown = chanceCaption(percent);
            said = tr("Chance, bei 21 oder darunter zu bleiben: %1").arg(percentInWords(percent));
        }
        QLabel *label = labels[static_cast<std::size_t>(n - 1)];
        label->setText(shown);
        label->setToolTip(said);
        describe(radio, said);
    }
}

void TfDice::btRollClick()
{
    if (m_throw.press()) {
        m_pictureReported = false;
        tiRoll->start();
    }
    showControls();
}

void TfDice::showDiceChoiceFocus()
{
    // The dice choice is one stop of the keyboard's way through the window, at the checked
    // button; the arrow keys choose within it. While the dice roll it takes no focus at all, so
    // that the focus of a disabled "Würfeln" cannot jump to it, also not when the window is
    // activated during the roll ("Stopp" takes it where it can be pressed).
    for (QRadioButton *radio : {ui->rbDices1, ui->rbDices2, ui->rbDices3}) {
        Qt::FocusPolicy policy = Qt::NoFocus;
        if (!m_throw.rolling())
            policy = radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus;
        radio->setFocusPolicy(policy);
    }
}

bool TfDice::eventFilter(QObject *watched, QEvent *event)
{
    // Arrow keys in the dice choice choose the next or previous enabled number of dice.
    const std::array radios{ui->rbDices1, ui->rbDices2, ui->rbDices3};
    const auto it = std::find(radios.begin(), radios.end(), watched);
    if (it != radios.end() && event->type() == QEvent::KeyPress) {
        int step = 0;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            break;
        }
        if (step != 0) {
            for (auto i = (it - radios.begin()) + step; i >= 0 && i < 3; i += step) {
                QRadioButton *next = radios[static_cast<std::size_t>(i)];
                if (next->isEnabled()) {
                    next->setChecked(true);
                    next->setFocus(Qt::TabFocusReason);
                    return true;
                }
            }
            // At the end of the choice the key still answers: the choice as it stands.
            QRadioButton *at = *it;
            announce(sentences({captionInWords(at->text()).trimmed(), at->accessibleDescription()}));
            return true;
        }
    }
    return TurnWindow::eventFilter(watched, event);
}

void TfDice::btStopClick()
{
    if (!m_throw.rolling()) {
        tell(tr("„Stopp“ hält rollende Würfel an; gerade rollen keine."));
        return;
    }
    m_throw.stop();
}

QString TfDice::howTheTurnEnds() const
{
    if (m_throw.mayFinish() && !m_throw.rolling())
        return tr("Der Zug endet mit „Fertig“.");
    return tr("Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.");
}

QAbstractButton *TfDice::returnPresses() const
{
    // Return on the dice choice throws with it, and after the last throw finishes the turn.
    if (ui->btRoll->isEnabled())
        return ui->btRoll;
    return ui->btDone->isEnabled() ? ui->btDone : nullptr;
}

void TfDice::tiRollTimer()
{
    switch (m_throw.tick(m_die)) {
    case RollingThrow::Step::None:
        tiRoll->stop(); // a stray tick: no throw is under way
        return;
    case RollingThrow::Step::Rolled:
        if (m_throw.throwNo() > 1)
            ui->laTotal->setText(totalCaption(m_throw.throwNo()));
        showFaces();
        return;
    case RollingThrow::Step::Ended:
        tiRoll->stop();
        showThrowEnded();
        return;
    }
}

void TfDice::showFaces()
{
    // The faces are settled before any picture is read, so a missing picture cannot leave the
    // throw's row and the faces it counts apart.
    QString failure;
    for (int p = 0; p < 3; ++p) {
        const auto i = static_cast<std::size_t>(p);
        imDices[i]->setVisible(p < m_throw.dice());
        if (p >= m_throw.dice())
            continue;
        try {
            // A rolling face is no result: the dice are described when the throw has ended.
            showDicePicture(imDices[i], m_throw.faces()[i], false);
        } catch (const KuzError &error) {
            if (failure.isEmpty())
                failure = error.message();
        }
    }
    if (!failure.isEmpty() && !m_pictureReported) {
        m_pictureReported = true;
        throw KuzError(failure);
    }
}

void TfDice::showThrowEnded()
{
    const TotalState state = m_throw.outlook().state;
    // The throw in words, on both buttons that can take the focus after it.
    m_result = throwInWords(m_throw.throwNo(), m_throw.sheet());
    describe(ui->btRoll, m_result);
    showControls();

    // Keyboard play: Enter goes on with a required throw, and after that finishes the turn. The
    // focus moves before the numbers change, so that a screen reader does not read them out on
    // their own; it hears the throw from the button the focus moves to, or, where the focus
    // stays, announced.
    QWidget *next = nullptr;
    if (ui->btRoll->isEnabled() && !ui->btDone->isEnabled())
        next = ui->btRoll;
    else if (ui->btDone->isEnabled())
        next = ui->btDone;
    const bool focusStays = !next || screenReaderIsAt(next);
    if (next)
        next->setFocus();
    if (focusStays)
        announce(m_result);

    setNumber(ui->edScore, m_throw.throwSum());
    setNumber(ui->edTotal, m_throw.total());
    setSumColour(ui->edTotal, state.colour());
    describe(ui->edTotal, sumInWords(state));
    ui->laLeft->setText(standingInWords(state));
    for (int p = 0; p < m_throw.dice(); ++p)
        describe(imDices[static_cast<std::size_t>(p)], pipsInWords(m_throw.faces()[static_cast<std::size_t>(p)]));
}

void TfDice::rbDicesChange(int dice)
{
    const std::array radios{ui->rbDices1, ui->rbDices2, ui->rbDices3};
    if (radios[static_cast<std::size_t>(dice - 1)]->isChecked())
        m_throw.chooseDice(dice);
    showDiceChoiceFocus();
}

void TfDice::btDoneClick()
{
    if (!m_throw.mayFinish())
        return; // the dice are still rolling
    accept();
}
