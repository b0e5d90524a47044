#include "seatcolumn.h"

#include "dicepicture.h"
#include "numberbox.h"
#include "screenreader.h"
#include "styling.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QStyleOptionFrame>

#include <algorithm>
#include <initializer_list>
#include <utility>

SeatColumn::SeatColumn(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    m_dice = {ui.imDice1, ui.imDice2, ui.imDice3, ui.imDice4, ui.imDice5, ui.imDice6,
              ui.imDice7, ui.imDice8, ui.imDice9, ui.imDice10, ui.imDice11, ui.imDice12};
    m_nameSize = ui.edPlayer->minimumSize();

    // The fonts as drawn: the button, the sum and the name's caption a little smaller than the
    // window's, the headings over the boxes smaller still.
    setPixelFont(ui.btRoll, 17, true);
    setPixelFont(ui.edScore, 17);
    setPixelFont(ui.laPlayer, 16);
    for (QLabel *heading : {ui.laScore, ui.laPoints})
        setPixelFont(heading, 14);

    // Whatever is hidden keeps its place: a short throw, a seat out of play or a round without
    // a winner here moves nothing else.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
    // The winner's frame lies under the name row and lets its clicks through.
    ui.frWinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    showWinnerColour();

    connect(ui.edPlayer, &QLineEdit::returnPressed, this, &SeatColumn::nameEdited);
    for (QLineEdit *box : {ui.edPlayer, ui.edScore, ui.edTotal})
        box->installEventFilter(this);
}

void SeatColumn::setSeat(int seat)
{
    const QString number = QString::number(seat);
    for (const auto &[control, name] : std::initializer_list<std::pair<QWidget *, const char *>>{
             {ui.frWinner, "frWinner"}, {ui.laPlayer, "laPlayer"}, {ui.edPlayer, "edPlayer"},
             {ui.laScore, "laScore"}, {ui.edScore, "edScore"}, {ui.btRoll, "btRoll"}, {ui.laPoints, "laPoints"},
             {ui.edTotal, "edTotal"}})
        control->setObjectName(QLatin1String(name) + number);
    if (seat == 1)
        ui.laPlayer->setObjectName(QStringLiteral("Label1")); // seat 1's label keeps its old name
    for (std::size_t die = 0; die < m_dice.size(); ++die)
        m_dice[die]->setObjectName(QStringLiteral("imDice%1%2").arg(seat).arg(die + 1));

    // The column's words are the table's in the translations. Three columns look alike to a
    // screen reader, so every control says whose it is; a die's description says its pips
    // (set when its picture is shown).
    ui.laPlayer->setText(tr("Spieler %1").arg(seat));
    ui.laScore->setText(tr("Augen"));
    ui.laPoints->setText(tr("Punkte"));
    ui.frWinner->setAccessibleName(tr("Gewinner der Runde"));
    ui.edPlayer->setAccessibleName(tr("Name von Spieler %1").arg(seat));
    ui.edScore->setAccessibleName(tr("Augen von Spieler %1 in dieser Runde").arg(seat));
    ui.edTotal->setAccessibleName(tr("Punkte von Spieler %1").arg(seat));
    for (std::size_t die = 0; die < m_dice.size(); ++die)
        m_dice[die]->setAccessibleName(
            tr("Spieler %1, %2. Wurf, Würfel %3").arg(seat).arg(die / 3 + 1).arg(die % 3 + 1));
}

void SeatColumn::reserveName(const QString &name)
{
    m_longestName = name;
    fitName();
}

void SeatColumn::fitName()
{
    // As large as drawn, or as the name in bold needs with the box's frame and margins in the
    // style of the moment (a script of another font may need more height, too).
    QLineEdit *box = ui.edPlayer;
    QFont bold = box->font();
    bold.setBold(true);
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    // Beyond that room, the line edit keeps 2 pixels free either side of its text, 1 above and below.
    const QSize around = option.rect.size() - room.size() + QSize(4, 2);
    const QSize needed = QFontMetrics(bold).boundingRect(QRect(), Qt::TextSingleLine, m_longestName).size() + around;
    box->setFixedWidth(std::max(m_nameSize.width(), needed.width()));
    box->setMinimumHeight(std::max(m_nameSize.height(), needed.height()));
}

std::array<QLineEdit *, 3> SeatColumn::boxes() const
{
    return {ui.edPlayer, ui.edScore, ui.edTotal};
}

void SeatColumn::showInPlay(bool inPlay)
{
    for (QWidget *control : std::initializer_list<QWidget *>{ui.laPlayer, ui.edPlayer, ui.laScore, ui.edScore})
        control->setEnabled(inPlay);
    for (QWidget *control : std::initializer_list<QWidget *>{ui.btRoll, ui.laPoints, ui.edTotal})
        control->setVisible(inPlay);
    for (QLabel *die : m_dice)
        die->setVisible(inPlay);
}

void SeatColumn::showThrows(const Pips &dice)
{
    for (QLabel *image : m_dice)
        clearDicePicture(image);
    for (std::size_t t = 0; t < dice.size(); ++t) {
        for (std::size_t d = 0; d < dice[t].size(); ++d) {
            QLabel *image = m_dice[3 * t + d];
            const int pips = dice[t][d];
            image->setVisible(pips != 0);
            if (pips != 0)
                showDicePicture(image, pips);
        }
    }
}

void SeatColumn::showSum(int sum, SumColour colour, const QString &inWords)
{
    setNumber(ui.edScore, sum);
    setSumColour(ui.edScore, colour);
    describe(ui.edScore, inWords);
}

void SeatColumn::clearRound()
{
    ui.edScore->clear();
    setSumColour(ui.edScore, SumColour::Default);
    describe(ui.edScore, QString());
    for (QLabel *image : m_dice)
        clearDicePicture(image);
}

void SeatColumn::showPoints(std::optional<int> points, const QString &inWords)
{
    if (points)
        setNumber(ui.edTotal, *points);
    else
        ui.edTotal->clear();
    describe(ui.edTotal, inWords);
}

void SeatColumn::showWinner(bool won, const QString &inWords)
{
    ui.frWinner->setVisible(won);
    QFont font = ui.edPlayer->font();
    font.setBold(won);
    ui.edPlayer->setFont(font);
    describe(ui.edPlayer, inWords);
}

void SeatColumn::showPlayer(const QString &name)
{
    ui.edScore->setToolTip(tr("Augen von %1 in dieser Runde").arg(name));
    ui.edTotal->setToolTip(tr("Punkte von %1 in diesem Spiel").arg(name));
}

void SeatColumn::showWinnerColour()
{
    // The desktop's own highlight, which it keeps apart from its window colour, where it stands
    // out enough from the table.
    setFrameColour(ui.frWinner, palette().color(QPalette::Highlight), palette().color(QPalette::Window));
}

void SeatColumn::changeEvent(QEvent *event)
{
    // A desktop that turns dark (or light) while the game runs gets a frame that stands out on
    // it; another font or style gives the name box other margins.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        showWinnerColour();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitName();
    QWidget::changeEvent(event);
}

bool SeatColumn::eventFilter(QObject *watched, QEvent *event)
{
    // A text box reached with Tab selects its text, and a screen reader reads the selection out
    // after the box (Orca 43 the selection's end, Orca 48 "selected"). While one listens, the box
    // is entered with the cursor after the name instead.
    if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)) {
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(box, &plain);
            return true;
        }
    }
    // The name is done when the focus moves on to another control of the table; a menu or
    // another window taking the focus does not end its editing.
    if (watched == ui.edPlayer && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            Q_EMIT nameEdited();
    }
    return QWidget::eventFilter(watched, event);
}
