#include "kuz_dice.h"
#include "ui_kuz_dice.h"

#include "dicepicture.h"
#include "errorreport.h"
#include "numberbox.h"
#include "random.h"
#include "styling.h"
#include "throwing.h"

#include <QHideEvent>
#include <QTimer>

namespace {
const QString kApplication = QStringLiteral("application");
const QString kInteractive = QStringLiteral("interactive");
constexpr int kTickMs = 100;
constexpr int kRollingTicks = 10;
} // namespace

TfDice::TfDice(QWidget *parent)
    : TurnWindow(parent)
    , ui(std::make_unique<Ui::TfDice>())
{
    ui->setupUi(this);
    removeTitleBarButtons(this);
    setFixedSize(size());
    setPixelFont(this, 18);
    setPixelFont(ui->StaticText1, 17, true);
    setPixelFont(ui->laTotal, 18, false, true);
    // A little smaller than the window's font, so " 1 Würfel" fits its button in any font.
    for (QRadioButton *radio : {ui->rbDices1, ui->rbDices2, ui->rbDices3})
        setPixelFont(radio, 16);

    tiRoll = new QTimer(this);
    tiRoll->setObjectName(QStringLiteral("tiRoll"));
    tiRoll->setInterval(kTickMs);
    tiRoll->setTimerType(Qt::PreciseTimer); // an even roll, and a throw that ends on time

    connect(tiRoll, &QTimer::timeout, this, &TfDice::tiRollTimer);
    connect(ui->btRoll, &QPushButton::clicked, this, guardedSlot(this, &TfDice::btRollClick));
    connect(ui->btStop, &QPushButton::clicked, this, guardedSlot(this, &TfDice::btStopClick));
    connect(ui->btDone, &QPushButton::clicked, this, guardedSlot(this, &TfDice::btDoneClick));
    const std::array radios{ui->rbDices1, ui->rbDices2, ui->rbDices3};
    for (int n = 1; n <= 3; ++n)
        connect(radios[static_cast<std::size_t>(n - 1)], &QRadioButton::toggled, this,
                [this, n] { guarded([&] { rbDicesChange(n); }); });

    FormCreate();
}

TfDice::~TfDice() = default;

void TfDice::FormCreate()
{
    imDices = {ui->imDice1, ui->imDice2, ui->imDice3};
    // For screen readers; a die's description says its pips.
    for (int p = 1; p <= 3; ++p)
        imDices[static_cast<std::size_t>(p - 1)]->setAccessibleName(QStringLiteral("Würfel %1").arg(p));
    ui->edScore->setAccessibleName(QStringLiteral("Augen dieses Wurfs"));
    ui->edTotal->setAccessibleName(QStringLiteral("Augen aller Würfe"));
}

void TfDice::setDiceMethod(const QString &method)
{
    sDiceMethod = method;
}

void TfDice::setAutoThrow(bool autoThrow)
{
    bAutoThrow = autoThrow;
}

ThrowSheet TfDice::sheet() const
{
    return {iSheet, iTotal};
}

void TfDice::hideEvent(QHideEvent *event)
{
    // A window that is closed rolls no more. Minimising (a spontaneous hide, also when the
    // table is minimised with it) lets the throw run on, so that it has ended on the restore.
    if (!event->spontaneous())
        tiRoll->stop();
    TurnWindow::hideEvent(event);
}

void TfDice::FormActivate()
{
    for (QLabel *image : imDices)
        clearDicePicture(image);
    ui->laTotal->setText(QStringLiteral("Total nach einem Wurf:"));
    for (QLineEdit *box : {ui->edScore, ui->edTotal}) {
        box->clear();
        setSumColour(box, SumColour::Default);
    }
    ui->rbDices3->setChecked(true);
    ui->rbDices2->setEnabled(false);
    ui->rbDices1->setEnabled(false);
    iThrow = 0;
    iDices = 3;
    ui->btStop->setEnabled(sDiceMethod == kInteractive);
    ui->btRoll->setEnabled(true);
    ui->btDone->setEnabled(false);
    iSheet = {};
    ui->btRoll->setFocus();
    if (bAutoThrow)
        ui->btRoll->click();
}

void TfDice::btRollClick()
{
    ++iThrow;
    if (iThrow <= kMaxThrows) {
        iTick = 0;
        bRolled = false;
        bPictureReported = false;
        // "Fertig" waits until the dice have settled, so the sheet and the total always agree.
        ui->btDone->setEnabled(false);
        tiRoll->start();
    }
    ui->btRoll->setEnabled(false);
}

void TfDice::btStopClick()
{
    iTick = -1;
}

void TfDice::tiRollTimer()
{
    guarded([this] {
        if (!tiRoll->isActive() || iThrow < 1 || iThrow > kMaxThrows)
            return; // a stray tick: no throw is under way

        if (iThrow > 1)
            ui->laTotal->setText(QStringLiteral("Total nach %1 Würfen:").arg(iThrow));
        ++iTick;
        bool rolling = (sDiceMethod == kApplication && iTick <= kRollingTicks)
                       || (sDiceMethod == kInteractive && iTick != 0);
        if (!rolling && !bRolled) {
            // "Stopp" came before the first tick: show one set of faces, then end the throw.
            rolling = true;
            iTick = -1;
        }
        if (rolling)
            rollDice();
        else
            endThrow();
    });
}

void TfDice::rollDice()
{
    for (QLabel *image : imDices)
        image->hide();
    // The faces are settled before any picture is read, so a missing picture cannot leave
    // the throw's row and the faces it counts apart.
    auto &row = iSheet[static_cast<std::size_t>(iThrow - 1)];
    for (int p = 0; p < iDices; ++p) {
        const auto i = static_cast<std::size_t>(p);
        iRoll[i] = Random::die();
        row[i] = iRoll[i];
    }
    bRolled = true;

    QString failure;
    for (int p = 0; p < iDices; ++p) {
        const auto i = static_cast<std::size_t>(p);
        imDices[i]->show();
        try {
            showDicePicture(imDices[i], iRoll[i]);
        } catch (const KuzError &error) {
            if (failure.isEmpty())
                failure = error.message();
        }
    }
    if (!failure.isEmpty() && !bPictureReported) {
        bPictureReported = true;
        throw KuzError(failure);
    }
}

void TfDice::endThrow()
{
    tiRoll->stop();
    int sum = 0;
    for (int p = 0; p < iDices; ++p)
        sum += iRoll[static_cast<std::size_t>(p)];
    setNumber(ui->edScore, sum);

    iTotal = ui->edTotal->text().isEmpty() ? sum : numberIn(ui->edTotal) + sum;
    setNumber(ui->edTotal, iTotal);
    setSumColour(ui->edTotal, turnTotalColour(iTotal, iThrow));

    if (mayThrowAgain(iTotal, iThrow))
        ui->btRoll->setEnabled(true);
    ui->rbDices1->setEnabled(true);
    ui->rbDices2->setEnabled(true);
    if (mayFinish(iTotal, iThrow))
        ui->btDone->setEnabled(true);

    // Keyboard play: Enter goes on with a required throw, and after that finishes the turn.
    if (ui->btRoll->isEnabled() && !ui->btDone->isEnabled())
        ui->btRoll->setFocus();
    else if (ui->btDone->isEnabled())
        ui->btDone->setFocus();
}

void TfDice::rbDicesChange(int dice)
{
    const std::array radios{ui->rbDices1, ui->rbDices2, ui->rbDices3};
    if (ui->btRoll->isEnabled() && radios[static_cast<std::size_t>(dice - 1)]->isChecked())
        iDices = dice;
}

void TfDice::btDoneClick()
{
    if (tiRoll->isActive())
        return;
    accept();
}
