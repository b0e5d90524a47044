#include "kuz_help.h"
#include "ui_kuz_help.h"

#include "errorreport.h"
#include "helptext.h"
#include "screenfit.h"
#include "styling.h"

#include <QFont>
#include <QFontMetricsF>
#include <QScreen>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
const QSize kDesignSize(1171, 695);
const QPoint kDesignPlace(122, 22);

// Headings are underlined sign for sign. Where the font gives a heading's letters other widths
// than its signs (Chinese and Japanese beside a Latin monospaced font), the underline is drawn
// as wide as the heading instead.
QString underlinedToFit(const QString &manual, const QFontMetricsF &metrics)
{
    QStringList lines = manual.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty() || (line.front() != QLatin1Char('=') && line.front() != QLatin1Char('-'))
            || line.count(line.front()) != line.size())
            continue;
        const qreal sign = metrics.horizontalAdvance(line.front());
        const qreal heading = metrics.horizontalAdvance(lines[i - 1]);
        if (sign > 0 && std::abs(metrics.horizontalAdvance(line) - heading) >= sign / 2)
            lines[i] = QString(std::max(1, qRound(heading / sign)), line.front());
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

TfHelp::TfHelp(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfHelp>())
{
    ui->setupUi(this);
    // A window of its own beside the table, not a child of it: the table may cover it, and
    // closing the table still ends the program.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    new ScreenFit(this, [this] { fitToScreen(); });
    fitToScreen();

    connect(ui->btClose, &QPushButton::clicked, this, guardedSlot(this, &TfHelp::btCloseClick));
    FormCreate();
}

TfHelp::~TfHelp() = default;

void TfHelp::openBeside(const QWidget *window)
{
    m_beside = window;
}

void TfHelp::showOrClose()
{
    if (isVisible())
        close();
    else
        bringForward();
}

void TfHelp::bringForward()
{
    show();
    raise();
    activateWindow();
}

void TfHelp::setVisible(bool visible)
{
    // Opened on the table's monitor: at the design place of that monitor, unless the person has
    // put it somewhere on that monitor at an earlier showing.
    if (visible && !isVisible() && m_beside && monitorOf(m_beside)
        && (!m_shown || screen() != monitorOf(m_beside))) {
        setScreen(monitorOf(m_beside));
        m_shown = false;
    }
    if (visible && !isVisible())
        fitToScreen();
    QDialog::setVisible(visible);
    m_shown = m_shown || visible;
}

void TfHelp::fitToScreen()
{
    // Before its first showing, the frame seen around the table is the best guess of its own.
    const QMargins frame = m_shown || !m_beside ? frameMargins(this) : frameMargins(m_beside);
    const QScreen *monitor = m_beside && !m_shown ? monitorOf(m_beside) : monitorOf(this);
    const QPoint place = m_shown ? frameGeometry().topLeft() : monitor->geometry().topLeft() + kDesignPlace;
    // The layout keeps the controls at their distances to the window's edges: a smaller window
    // has a smaller manual, which scrolls.
    placeWindow(this, {place, kDesignSize, m_shown}, frame, availableArea(monitor), PlaceBy::FixedFrame);
}

void TfHelp::FormCreate()
{
    // Its caption is the table's; a screen reader is told which window this is.
    setAccessibleName(tr("Kullerzahl – Hilfe"));
    ui->Memo1->setAccessibleName(tr("Anleitung"));
    alignWithWindow(ui->Memo1);
    // A cursor that the keys move through the manual, line by line, which a screen reader
    // follows; still read-only.
    ui->Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // F1 hides the help from here too, as it shows and hides it from the table.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, guardedSlot(this, &TfHelp::btCloseClick));
}

void TfHelp::showEvent(QShowEvent *event)
{
    // The looks and the manual are laid out when they are first asked for, not at the game's
    // start, where their fonts would be looked up and the text laid out for nothing.
    if (ui->Memo1->document()->isEmpty()) {
        setPixelFont(this, 18);
        setPixelFont(ui->StaticText1, 20, true);
        // Consolas where it is installed, otherwise the system's monospaced font: the lists'
        // columns line up only in a monospaced font.
        QFont mono(QStringLiteral("Consolas"));
        mono.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
        mono.setStyleHint(QFont::TypeWriter);
        mono.setFixedPitch(true);
        mono.setPixelSize(17);
        ui->Memo1->setFont(mono);
        ui->Memo1->setPlainText(underlinedToFit(helpText(), QFontMetricsF(ui->Memo1->font())));
        // The manual is what the window is for: the keys scroll it at once.
        ui->Memo1->setFocus();
    }
    QDialog::showEvent(event);
}

void TfHelp::btCloseClick()
{
    close();
}
