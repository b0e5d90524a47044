// Every caption, label, button and box text of every window fits its control in every language of
// the game, in the fonts and the style the game runs with (the test command runs it under
// several), and the explanatory panels show their whole text without scrolling.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "fulltextpanel.h"
#include "kuzwindows.h"
#include "language.h"
#include "styling.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QTest>
#include <QTranslator>

namespace {
// Whether text, laid out as the control lays it out, fits the rectangle it is given.
bool fits(const QWidget *control, const QRect &room, const QString &text, int flags)
{
    const QRect needed = control->fontMetrics().boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&')); // a mnemonic's marker is not drawn
}

// The controls of window whose text does not fit, each with what it shows, and those that lie
// (partly) outside the window: outside what the table's scroll area can show, for its controls.
QStringList misfits(const QWidget *window)
{
    QStringList found;
    const auto report = [&found](const QWidget *control, const QString &text) {
        found << QStringLiteral("%1 \"%2\" (%3 x %4)")
                     .arg(control->objectName(), text)
                     .arg(control->width())
                     .arg(control->height());
    };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        const QWidget *bounds = window;
        for (const QWidget *above = control->parentWidget(); above && above != window; above = above->parentWidget()) {
            if (const auto *area = qobject_cast<const QScrollArea *>(above)) {
                bounds = area->widget();
                break;
            }
        }
        if (bounds && bounds->isAncestorOf(control)
            && !bounds->rect().contains(QRect(control->mapTo(bounds, QPoint(0, 0)), control->size())))
            report(control, QStringLiteral("outside its window"));
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                              -label->margin());
            if (!label->text().isEmpty() && !fits(label, room, label->text(), int(label->alignment()) | wrap))
                report(label, label->text());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QRadioButton *>(button))
                contents = QStyle::SE_RadioButtonContents;
            else if (qobject_cast<const QCheckBox *>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (const auto *push = qobject_cast<const QPushButton *>(button); push && push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect room = button->style()->subElementRect(contents, &option, button);
            if (!fits(button, room, plain(button->text()), Qt::AlignCenter | Qt::TextSingleLine))
                report(button, button->text());
        } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins())
                                   .adjusted(2, 1, -2, -1); // the line edit's own horizontal and vertical margins
            if (!fits(box, room, box->text(), int(box->alignment()) | Qt::TextSingleLine))
                report(box, box->text());
        } else if (const auto *panel = qobject_cast<const QPlainTextEdit *>(control)) {
            if (panel->window()->objectName() == QStringLiteral("fHelp"))
                continue; // the manual may scroll
            const int margin = int(panel->document()->documentMargin());
            const QRect room = panel->viewport()->rect().adjusted(margin, margin, -margin, -margin);
            if (!fits(panel, room, panel->toPlainText(), Qt::AlignLeft | Qt::TextWordWrap))
                report(panel, panel->toPlainText());
        }
    }
    return found;
}

// A row for each of the game's languages, under the name of the language and of what the row
// does there.
void everyLanguage(const QStringList &cases = {QString()})
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("commands");
    for (const QString &language : gameLanguages()) {
        for (const QString &what : cases) {
            QStringList commands;
            if (!what.isEmpty())
                commands = {"mSettingsPlayers3", "mSettingsPlayersComputer"};
            QTest::addRow("%s%s", qPrintable(language), qPrintable(what.isEmpty() ? QString() : QStringLiteral(", ") + what))
                << language << commands;
        }
    }
}
} // namespace

class TestTextFits : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void gameRunsWithDejaVuSans();
    void menuBarOverflowShowsTheStylesIcon();
    void tableTextsFit_data();
    void tableTextsFit();
    void roundsEndFits_data();
    void roundsEndFits();
    void rollingWindowTextsFit_data();
    void rollingWindowTextsFit();
    void entryWindowTextsFit_data();
    void entryWindowTextsFit();
    void helpWindowTextsFit_data();
    void helpWindowTextsFit();
    void textPanelGrowsWithItsTextAndFont();

private:
    QString m_styleName;
};

void TestTextFits::initTestCase()
{
    m_styleName = QApplication::style()->name();
    // The style that the test command asked for, not a fallback of Qt's.
    const QByteArray wanted = qgetenv("QT_STYLE_OVERRIDE");
    if (!wanted.isEmpty())
        QCOMPARE(m_styleName, QString::fromLatin1(wanted).toLower());
    installGameStyle();
}

void TestTextFits::cleanup()
{
    closeWindows();
    for (QTranslator *translator : qApp->findChildren<QTranslator *>())
        delete translator;
}

void TestTextFits::menuBarOverflowShowsTheStylesIcon()
{
    // The game's style reads this icon only when it is drawn; drawn, it is the style's own.
    auto *overflow = table()->menuBar()->findChild<QToolButton *>();
    QVERIFY(overflow);
    const std::unique_ptr<QStyle> own(QStyleFactory::create(m_styleName));
    // One icon, asked for each size in turn, as a menu bar of the style's own would ask it: an
    // icon keeps what it made for one size and may draw the next from it.
    const QIcon ownIcon = own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    for (const int size : {16, 32}) {
        const QImage drawn = overflow->icon().pixmap(size).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, ownIcon.pixmap(size).toImage());
    }
}

void TestTextFits::gameRunsWithDejaVuSans()
{
    // The widths below are judged in the font a Debian desktop gives the game.
    QCOMPARE(QFontInfo(table()->font()).family(), QStringLiteral("DejaVu Sans"));
}

void TestTextFits::tableTextsFit_data()
{
    everyLanguage({QStringLiteral("at start"), QStringLiteral("three people")});
}

void TestTextFits::tableTextsFit()
{
    QFETCH(QString, language);
    QFETCH(QStringList, commands);
    speak(language);
    for (const QString &command : commands)
        control<QAction>(table(), command.toLatin1().constData())->trigger();
    const QStringList found = misfits(table());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestTextFits::roundsEndFits_data()
{
    everyLanguage();
}

void TestTextFits::roundsEndFits()
{
    // The status line's longest text: a round of three people ends with two winners at 21 and
    // one over, after a turn that needed its third throw.
    QFETCH(QString, language);
    speak(language);
    item("mSettingsPlayers3")->trigger();
    item("mSettingsPlayersComputer")->trigger();
    playScripted(2, Pips{{{6, 6, 6}, {1, 2}, {2}}}, 21);
    playScripted(3, Pips{{{6, 6, 6}, {6}, {4, 6}}}, 34);
    playScripted(1, Pips{{{6, 6, 6}, {3}, {}}}, 21);
    const QStringList found = misfits(table());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestTextFits::rollingWindowTextsFit_data()
{
    everyLanguage();
}

void TestTextFits::rollingWindowTextsFit()
{
    QFETCH(QString, language);
    speak(language);
    // The longest chances come after a low first throw (100 % each), the longest other texts
    // with the fourth throw.
    QStringList found;
    whenModal<TfDice>([&found](TfDice *dice) {
        RollingWindowDriver::scriptThrows(dice, {{1, 1, 1}});
        for (int throwNo = 1; throwNo <= 4; ++throwNo) {
            auto *roll = control<QPushButton>(dice, "btRoll");
            if (roll->isEnabled())
                roll->click();
            finishThrow(dice);
            if (throwNo == 1)
                found = misfits(dice);
        }
        found << misfits(dice);
        control<QPushButton>(dice, "btDone")->click();
    });
    control<QPushButton>(table(), "btRoll2")->click();
    waitForModalActions();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestTextFits::entryWindowTextsFit_data()
{
    everyLanguage();
}

void TestTextFits::entryWindowTextsFit()
{
    QFETCH(QString, language);
    speak(language);
    control<QAction>(table(), "mSettingsDicesReal")->trigger();
    QStringList found;
    whenModal<TfDice2>([&found](TfDice2 *entry) {
        // The longest chances: after a first throw of three ones, 100 % each.
        for (const char *name : {"edDice11", "edDice12", "edDice13"}) {
            control<QLineEdit>(entry, name)->setFocus();
            typeText(control<QLineEdit>(entry, name), QStringLiteral("1"));
        }
        QVERIFY(!control<QLabel>(entry, "laChances")->text().isEmpty());
        found = misfits(entry);
        // The longer of the two refusals: a die typed before the one left of it.
        auto *box = control<QLineEdit>(entry, "edDice22");
        box->setFocus();
        typeText(box, QStringLiteral("4"));
        QVERIFY(!control<QLabel>(entry, "laRefused")->text().isEmpty());
        found << misfits(entry);
        typeEntries(entry, {"", "", "", "6", "6", "6", "6", "6", "6", "6", "6", "6"});
    });
    control<QPushButton>(table(), "btRoll2")->click();
    waitForModalActions();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestTextFits::helpWindowTextsFit_data()
{
    everyLanguage();
}

void TestTextFits::helpWindowTextsFit()
{
    QFETCH(QString, language);
    speak(language);
    control<QAction>(table(), "mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(windows.fHelp.get()));
    const QStringList found = misfits(windows.fHelp.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestTextFits::textPanelGrowsWithItsTextAndFont()
{
    // The heights it has measured go with the text and the font they were measured in.
    FullTextPanel panel;
    panel.setPlainText(QStringLiteral("Drei Würfel, drei oder vier Würfe, und wer 21 erreicht, gewinnt."));
    const int first = panel.heightForWidth(300);
    QCOMPARE(panel.heightForWidth(300), first);
    QVERIFY(panel.heightForWidth(150) > first);
    panel.setPlainText(panel.toPlainText() + QStringLiteral("\nWer darüber kommt, verliert."));
    const int longer = panel.heightForWidth(300);
    QVERIFY(longer > first);
    QFont larger = panel.font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    panel.setFont(larger);
    QVERIFY(panel.heightForWidth(300) > longer);
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
