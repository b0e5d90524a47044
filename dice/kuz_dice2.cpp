#include "kuz_dice2.h"
#include "ui_kuz_dice2.h"

#include "screenreader.h"
#include "entryrules.h"
#include "errorreport.h"
#include "gamereport.h"
#include "numberbox.h"
#include "steadylabel.h"
#include "styling.h"
#include "throwing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include <algorithm>

TfDice2::TfDice2(QWidget *parent)
    : TurnWindow(parent)
    , ui(std::make_unique<Ui::TfDice2>())
{
    ui->setupUi(this);
    removeTitleBarButtons(this); // the layout keeps it at least as large as its captions need
    setThrowerLabel(ui->laPlayer);

    FormCreate();

    for (int t = 1; t <= 4; ++t) {
        for (int d = 1; d <= 3; ++d) {
            QLineEdit *box = dieBox(t, d);
            box->installEventFilter(this);
            box->setContextMenuPolicy(Qt::NoContextMenu);
            box->setAcceptDrops(false);
            connect(box, &QLineEdit::textChanged, this, [this, t, d] { guarded([&] { CheckEntry(t, d); }); });
        }
    }
    connect(ui->btDone, &QPushButton::clicked, this, guardedSlot(this, &TfDice2::btDoneClick));
}

TfDice2::~TfDice2() = default;

void TfDice2::applyLooks()
{
    setPixelFont(this, 18);
    setPixelFont(ui->StaticText1, 17, true);
    setBackground(ui->edHelp, cream());
    alignWithWindow(ui->edHelp);
    setPixelFont(ui->laRefused, 15);
    setPixelFont(ui->edTotal, 20, true);
    setPixelFont(ui->laLeft, 16);
    setPixelFont(ui->laChances, 15);
    for (int t = 1; t <= 4; ++t) {
        for (int d = 1; d <= 3; ++d)
            setPixelFont(dieBox(t, d), 20);
        setPixelFont(edDices[static_cast<std::size_t>(t - 1)][3], 20, true);
    }
}

QString TfDice2::refusalCaption(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NotADie:
        return tr("Nur 1 bis 6: so viele Augen zeigt ein Würfel.");
    case Refusal::OutOfOrder:
        break;
    }
    return tr("Erst die Würfel links davon und die Würfe davor eintragen.");
}

QString TfDice2::chancesCaption(int oneDie, int twoDice, int threeDice)
{
    return tr("Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3")
        .arg(percentInWords(oneDie), percentInWords(twoDice), percentInWords(threeDice));
}

void TfDice2::FormCreate()
{
    edDices = {{
        {ui->edDice11, ui->edDice12, ui->edDice13, ui->edDice1S},
        {ui->edDice21, ui->edDice22, ui->edDice23, ui->edDice2S},
        {ui->edDice31, ui->edDice32, ui->edDice33, ui->edDice3S},
        {ui->edDice41, ui->edDice42, ui->edDice43, ui->edDice4S},
    }};
    // For screen readers: which throw and die a box is for.
    for (int t = 1; t <= 4; ++t) {
        for (int d = 1; d <= 3; ++d)
            dieBox(t, d)->setAccessibleName(tr("%1. Wurf, Würfel %2").arg(t).arg(d));
        edDices[static_cast<std::size_t>(t - 1)][3]->setAccessibleName(tr("Summe des %1. Wurfs").arg(t));
    }
    ui->edHelp->setAccessibleName(tr("Hinweis"));
    ui->edTotal->setAccessibleName(tr("Augen aller Würfe"));
    // Room for the longest texts, so that the window keeps its size through a turn.
    ui->laLeft->setTexts(&TurnWindow::everyStanding);
    ui->laChances->setTexts([] { return QStringList{chancesCaption(100, 100, 100)}; });
    ui->laRefused->setTexts([] { return QStringList{refusalCaption(Refusal::NotADie), refusalCaption(Refusal::OutOfOrder)}; });
}

QLineEdit *TfDice2::dieBox(int throwNo, int die) const
{
    return edDices[static_cast<std::size_t>(throwNo - 1)][static_cast<std::size_t>(die - 1)];
}

ThrowSheet TfDice2::sheet() const
{
    return {iSheet, iTotal};
}

void TfDice2::keyPressEvent(QKeyEvent *event)
{
    // Enter in a die box moves on to the next box instead of pressing "Fertig"; once no throw
    // may follow, from an empty box or a throw's last die it goes to "Fertig" instead of on
    // through the empty boxes of throws that cannot come.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto *box = qobject_cast<QLineEdit *>(focusWidget()); enter && box) {
        // Real dice are entered for three throws also over 21.
        const int throws = throwsMade(iSheet);
        const bool noneMayFollow = throws >= kRequiredThrows && !turnOutlook(sumOfPips(iSheet), throws).mayThrow();
        const bool lastDie = std::any_of(edDices.begin(), edDices.end(), [box](const auto &row) { return row[2] == box; });
        if (noneMayFollow && (box->text().isEmpty() || lastDie))
            ui->btDone->setFocus(Qt::TabFocusReason);
        else
            focusNextChild();
        return;
    }
    TurnWindow::keyPressEvent(event);
}

bool TfDice2::eventFilter(QObject *watched, QEvent *event)
{
    // A pasted text is one entry: more than one character is refused whole instead of being
    // cut down to its first character by the one-character limit.
    if (qobject_cast<QLineEdit *>(watched)) {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
            return clipboard->text().size() != 1;
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            return clipboard->text(QClipboard::Selection).size() != 1;
    }
    return TurnWindow::eventFilter(watched, event);
}

void TfDice2::resetForTurn()
{
    FormActivate();
}

void TfDice2::FormActivate()
{
    for (std::size_t t = 0; t < edDices.size(); ++t) {
        for (std::size_t c = 0; c < edDices[t].size(); ++c) {
            edDices[t][c]->clear(); // a die box runs CheckEntry here, before its sum box is cleared
            if (c < 3)
                iSheet[t][c] = 0;
        }
    }
    showRefusal(nullptr, QString());
    showTotal();
    ui->edDice11->setFocus();
}

void TfDice2::CheckEntry(int throwNo, int die)
{
    QLineEdit *box = dieBox(throwNo, die);
    const auto t = static_cast<std::size_t>(throwNo - 1);
    const auto d = static_cast<std::size_t>(die - 1);

    const QString typed = box->text();
    const int pips = pipsOfEntry(typed.toStdU16String());
    if (pips < 0) {
        box->clear(); // refused: runs CheckEntry again for the empty box
        refuse(box, typed, refusalCaption(Refusal::NotADie));
        return;
    }
    iSheet[t][d] = pips;
    if (pips > 0 && !entryInOrder(iSheet, throwNo, die)) {
        box->clear();
        refuse(box, typed, refusalCaption(Refusal::OutOfOrder));
        return;
    }
    if (pips > 0)
        showRefusal(nullptr, QString()); // a good entry: the last refusal no longer applies
    setNumber(edDices[t][3], sumOfThrow(iSheet, throwNo));
    showTotal();
    // The screen reader has echoed the key; what it did to the throw and the total follows, with
    // the chances of a next throw and, over 21 early, what is left to do.
    if (pips > 0) {
        QStringList said{throwInWords(throwNo, {iSheet, sumOfPips(iSheet)})};
        if (const QString chances = ui->laChances->text(); !chances.isEmpty())
            said << chances;
        if (sumOfPips(iSheet) > kTarget && throwsMade(iSheet) < kRequiredThrows)
            said << tr("Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“");
        announce(sentences(said));
    }
}

QString TfDice2::howTheTurnEnds() const
{
    return tr("Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.");
}

void TfDice2::refuse(QLineEdit *box, const QString &typed, const QString &why)
{
    showRefusal(box, why);
    // The screen reader has just echoed the key as if it were taken.
    announce(tr("%1 gilt nicht. %2").arg(typed, why));
}

void TfDice2::showTotal()
{
    // The running total in the table's colours, and in words what is left or that 21 is
    // reached or passed; nothing before the first pip.
    const int total = sumOfPips(iSheet);
    const TurnOutlook outlook = turnOutlook(total, throwsMade(iSheet));
    const TotalState &state = outlook.state;
    if (total == 0) {
        ui->edTotal->clear();
        ui->laLeft->clear();
        describe(ui->edTotal, QString());
    } else {
        setNumber(ui->edTotal, total);
        ui->laLeft->setText(standingInWords(state));
        describe(ui->edTotal, sumInWords(state));
    }
    setSumColour(ui->edTotal, state.colour());
    showChances(outlook);
}

void TfDice2::showChances(const TurnOutlook &outlook)
{
    // Real dice are chosen on the table: what each choice risks, once the first throw is in and
    // while another throw may follow.
    const bool firstThrowIn = iSheet[0][2] > 0;
    QString chances;
    if (firstThrowIn && outlook.showsChances()) {
        const auto percent = [&](int dice) { return wholePercent(chanceToStayAtMost21(outlook.state.total, dice)); };
        chances = chancesCaption(percent(1), percent(2), percent(3));
    }
    ui->laChances->setText(chances);
}

void TfDice2::showRefusal(QLineEdit *box, const QString &why)
{
    // Said where the person looks, and at the box to a screen reader; a box that refused
    // nothing says nothing.
    ui->laRefused->setText(why);
    for (int t = 1; t <= 4; ++t)
        for (int d = 1; d <= 3; ++d)
            describe(dieBox(t, d), dieBox(t, d) == box ? why : QString());
}

void TfDice2::btDoneClick()
{
    QString problem;
    switch (entryProblem(iSheet)) {
    case EntryProblem::FirstThrowIncomplete:
        problem = tr("Beim ersten Wurf müssen alle 3 Würfel benutzt werden");
        break;
    case EntryProblem::TooFewThrows:
        problem = tr("Es muss mindestens 3x gewürfelt werden");
        break;
    case EntryProblem::None:
        break;
    }
    if (!problem.isEmpty()) {
        //: The input error box's message and the mark that closes it, as the language writes it.
        const QString text = tr("%1!").arg(problem);
        // Modal to this window; the turn goes on once it is read.
        auto *message = new QMessageBox(QMessageBox::Critical, tr("Eingabefehler"), text, QMessageBox::Ok, this);
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        return;
    }

    iTotal = sumOfPips(iSheet);
    accept();
}
