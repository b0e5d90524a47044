// Every text the game colours itself reads against its background, in the light style and in
// a dark one: measured on the controls as they are drawn.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "numberbox.h"
#include "styling.h"
#include "testsupport.h"

#include <QAction>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// The contrast of what area of widget shows: its most common colour (the background) against
// the colour farthest from it (the core of the text's strokes).
double shownContrast(QWidget *widget, const QRect &area)
{
    const QImage image = widget->grab(area).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(background), QColor(it.key())));
    return best;
}

// The inside of a box, where its text is drawn, without its frame.
QRect textArea(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).adjusted(1, 1, -1, -1);
}

// The first lines of a text panel, inside its frame.
QRect panelArea(const QPlainTextEdit *panel)
{
    return panel->viewport()->geometry().adjusted(2, 2, -2, -2);
}

constexpr double kReadable = 4.5;
constexpr double kStandsOut = 3.0;

// The contrast of a winner's frame, as drawn on the table: its line against the table just
// above it.
double frameContrast(QWidget *table, int seat)
{
    auto *frame = control<QFrame>(table, QByteArray("frWinner" + QByteArray::number(seat)).constData());
    QWidget *contents = control<QScrollArea>(table, "saTable")->widget();
    frame->show();
    const QPoint at = frame->mapTo(contents, QPoint(frame->width() / 3, 0));
    const QImage drawn = contents->grab(QRect(at - QPoint(0, 4), QSize(1, 6))).toImage();
    frame->hide();
    return contrastRatio(QColor(drawn.pixel(0, 0)), QColor(drawn.pixel(0, 5)));
}

// The title's contrast as drawn, and the winner's frame's.
QString looksOf(QWidget *table, double *title, double *frame)
{
    auto *label = control<QLabel>(table, "StaticText1");
    *title = shownContrast(label, label->rect());
    *frame = frameContrast(table, 2);
    return QStringLiteral("title %1:1, frame %2:1 on %3").arg(*title, 0, 'f', 2).arg(*frame, 0, 'f', 2)
        .arg(table->palette().color(QPalette::Window).name());
}
} // namespace

class TestContrast : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tableTextsRead();
    void coloursFollowALiveSwitch_data();
    void coloursFollowALiveSwitch();
    void roundSumsRead_data();
    void roundSumsRead();
    void rollingTotalReads();
    void entryHintReads();
    void diceHaveNoBackdrop_data();
    void diceHaveNoBackdrop();
};

void TestContrast::initTestCase()
{
    // The style that the test command asked for, not a fallback of Qt's.
    const QByteArray wanted = qgetenv("QT_STYLE_OVERRIDE");
    if (!wanted.isEmpty())
        QCOMPARE(QApplication::style()->name(), QString::fromLatin1(wanted).toLower());
    qInfo("style %s, window background %s", qPrintable(QApplication::style()->name()),
          qPrintable(QApplication::palette().color(QPalette::Window).name()));
}

void TestContrast::tableTextsRead()
{
    auto *title = control<QLabel>(table(), "StaticText1");
    const double titleContrast = shownContrast(title, title->rect());
    QVERIFY2(titleContrast >= kReadable, qPrintable(QString::number(titleContrast)));
    auto *rules = control<QPlainTextEdit>(table(), "Memo1");
    const double rulesContrast = shownContrast(rules, panelArea(rules));
    QVERIFY2(rulesContrast >= kReadable, qPrintable(QString::number(rulesContrast)));
    // The winners' frame stands out from the table around it.
    for (int seat = 1; seat <= 2; ++seat) {
        const double frame = frameContrast(table(), seat);
        QVERIFY2(frame >= kStandsOut, qPrintable(QString::number(frame)));
    }
}

void TestContrast::coloursFollowALiveSwitch_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::newRow("to a dark palette") << QStringList{QStringLiteral("palette Adwaita-Dark")};
    QTest::newRow("to dark and back") << QStringList{QStringLiteral("palette Adwaita-Dark"), QStringLiteral("palette Fusion")};
    QTest::newRow("to a light palette") << QStringList{QStringLiteral("palette Fusion")};
    QTest::newRow("style to dark and back") << QStringList{QStringLiteral("style Adwaita-Dark"), QStringLiteral("style Fusion")};
    // A pale highlight reads on a dark window and not on a light one: the frame is chosen anew.
    QTest::newRow("pale highlight on dark, then light") << QStringList{QStringLiteral("palette pale-on-dark"),
                                                                       QStringLiteral("palette Fusion")};
}

void TestContrast::coloursFollowALiveSwitch()
{
    // The desktop changes its colours while the game runs: every colour the game chose is
    // chosen again, against the new ones.
    QFETCH(QStringList, switches);
    const QString styleBefore = QApplication::style()->name();
    const QPalette paletteBefore = QApplication::palette();
    for (const QString &change : switches) {
        const QString name = change.section(QLatin1Char(' '), 1);
        if (name == QStringLiteral("pale-on-dark")) {
            QPalette dark(QColor(0x30, 0x30, 0x30));
            dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
            dark.setColor(QPalette::Highlight, QColor(0xc8, 0xdc, 0xff));
            dark.setColor(QPalette::HighlightedText, Qt::black);
            QApplication::setPalette(dark);
            QCoreApplication::processEvents();
            continue;
        }
        if (!QStyleFactory::keys().contains(name, Qt::CaseInsensitive))
            QSKIP(qPrintable(name + QStringLiteral(" is not installed (adwaita-qt6)")));
        if (change.startsWith(QLatin1String("style"))) {
            QApplication::setStyle(name);
        } else {
            std::unique_ptr<QStyle> style(QStyleFactory::create(name));
            QApplication::setPalette(style->standardPalette());
        }
        QCoreApplication::processEvents();
        double title = 0;
        double frame = 0;
        const QString seen = change + QStringLiteral(": ") + looksOf(table(), &title, &frame);
        QVERIFY2(title >= kReadable && frame >= kStandsOut, qPrintable(seen));
    }
    QApplication::setStyle(styleBefore);
    QApplication::setPalette(paletteBefore);
}

void TestContrast::roundSumsRead_data()
{
    QTest::addColumn<int>("total");
    QTest::newRow("below 21") << 17;
    QTest::newRow("21, lime") << 21;
    QTest::newRow("over 21, red") << 25;
}

void TestContrast::roundSumsRead()
{
    QFETCH(int, total);
    playScripted(2, Pips{{{6, 6, 6}, {3, 0, 0}}}, total);
    const double contrast = shownContrast(score(2), textArea(score(2)));
    QVERIFY2(contrast >= kReadable, qPrintable(QString::number(contrast)));
}

void TestContrast::rollingTotalReads()
{
    // Three dice in every throw go over 21 soon; each total is measured as it is shown.
    QList<double> contrasts;
    bool sawRed = false;
    for (int turn = 0; turn < 6 && !sawRed; ++turn) {
        whenModal<TfDice>([&](TfDice *dice) {
            auto *roll = control<QPushButton>(dice, "btRoll");
            auto *total = control<QLineEdit>(dice, "edTotal");
            finishThrow(dice);
            while (true) {
                // Measured as the player sees it, in the active window: a style may grey the
                // text of an inactive one (offscreen, an activation may arrive late).
                if (!dice->isActiveWindow()) {
                    dice->activateWindow();
                    QTRY_VERIFY(dice->isActiveWindow());
                }
                contrasts << shownContrast(total, textArea(total));
                sawRed = sawRed || total->text().toInt() > 21;
                if (!roll->isEnabled())
                    break;
                roll->click();
                finishThrow(dice);
            }
            control<QPushButton>(dice, "btDone")->click();
        });
        roll(2)->click();
        waitForModalActions();
        roll(1)->click();
    }
    QVERIFY(sawRed);
    for (const double contrast : contrasts)
        QVERIFY2(contrast >= kReadable, qPrintable(QString::number(contrast)));

    // Lime is rare in play; the same box coloured as after a third throw at 21.
    auto *total = control<QLineEdit>(windows.fDice, "edTotal");
    setNumber(total, 21);
    setSumColour(total, SumColour::Lime);
    const double lime = shownContrast(total, textArea(total));
    QVERIFY2(lime >= kReadable, qPrintable(QString::number(lime)));
}

void TestContrast::entryHintReads()
{
    item("mSettingsDicesReal")->trigger();
    double contrast = 0;
    whenModal<TfDice2>([&contrast](TfDice2 *entry) {
        auto *hint = control<QPlainTextEdit>(entry, "edHelp");
        contrast = shownContrast(hint, panelArea(hint));
        typeEntries(entry, {"6", "6", "6", "1", "1", "1", "1", "1", "1", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
    QVERIFY2(contrast >= kReadable, qPrintable(QString::number(contrast)));
}

void TestContrast::diceHaveNoBackdrop_data()
{
    QTest::addColumn<QString>("file");
    for (int pips = 1; pips <= 6; ++pips)
        for (const char *twin : {"", "@2x"})
            QTest::newRow(qPrintable(QStringLiteral("dice%1%2.jpg").arg(pips).arg(QLatin1String(twin))))
                << QStringLiteral("dices/dice%1%2.jpg").arg(pips).arg(QLatin1String(twin));
}

void TestContrast::diceHaveNoBackdrop()
{
    // A die drawn on one window's colour would sit on a tile of it on another window: each
    // shipped picture is the die up to its edges, one outline all round, the corners included,
    // which stands out from a light window and from a dark one alike.
    QFETCH(QString, file);
    const QImage picture(file);
    QVERIFY(!picture.isNull());
    const QColor outline(picture.pixel(picture.width() / 2, 0));
    const int last = picture.width() - 1;
    for (int i = 0; i <= last; ++i) {
        for (const QPoint &at : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)}) {
            const QColor seen(picture.pixel(at));
            QVERIFY2(std::abs(seen.lightness() - outline.lightness()) <= 24,
                     qPrintable(QStringLiteral("%1,%2 is %3, the outline %4").arg(at.x()).arg(at.y()).arg(seen.name(), outline.name())));
        }
    }
    for (const QColor window : {QColor(239, 239, 239), QColor(53, 53, 53)})
        QVERIFY2(contrastRatio(outline, window) >= kStandsOut, qPrintable(outline.name()));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
