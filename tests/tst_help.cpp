// The help window and the About message.

#include "kuz_dice.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "testsupport.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class TestHelp : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:

    void helpCommandShowsAndHidesTheWindow();
    void gameGoesOnWhileHelpIsOpen();
    void helpWindowLooksAsDrawn();
    void manualIsReadWithTheKeyboard();
    void keysCloseTheHelp_data();
    void keysCloseTheHelp();
    void manualHasItsFixedLines_data();
    void manualHasItsFixedLines();
    void manualListsLineUp();
    void aboutNamesGameVersionAndDate();

private:
    // The manual as the help window shows it, opened through the menu.
    QStringList manual()
    {
        if (!windows.fHelp->isVisible())
            item("mHelpHelp")->trigger();
        return control<QPlainTextEdit>(windows.fHelp.get(), "Memo1")->toPlainText().split(QLatin1Char('\n'));
    }
};

void TestHelp::helpCommandShowsAndHidesTheWindow()
{
    QAction *help = control<QAction>(windows.fKuz.get(), "mHelpHelp");
    help->trigger();
    QVERIFY(windows.fHelp->isVisible());
    QVERIFY(!windows.fHelp->isModal());
    help->trigger();
    QVERIFY(!windows.fHelp->isVisible());

    help->trigger();
    control<QPushButton>(windows.fHelp.get(), "btClose")->click();
    QVERIFY(!windows.fHelp->isVisible());
    help->trigger();
    QVERIFY(windows.fHelp->isVisible());

    // Chosen while the help lies behind the table, it still closes it: only visibility counts.
    windows.fKuz->activateWindow();
    windows.fKuz->raise();
    help->trigger();
    QVERIFY(!windows.fHelp->isVisible());
}

void TestHelp::gameGoesOnWhileHelpIsOpen()
{
    control<QAction>(windows.fKuz.get(), "mHelpHelp")->trigger();
    whenModal<TfDice>([](TfDice *dice) { playRollingTurn(dice); });
    control<QPushButton>(windows.fKuz.get(), "btRoll2")->click();
    waitForModalActions();
    QVERIFY(control<QPushButton>(windows.fKuz.get(), "btRoll1")->isEnabled());
    QVERIFY(windows.fHelp->isVisible());
}

void TestHelp::manualIsReadWithTheKeyboard()
{
    // The manual takes the focus when the help opens, scrolls with the page and arrow keys, and
    // Tab goes between it and "Schließen"; a screen reader hears what the window and text are.
    TfHelp *help = windows.fHelp.get();
    item("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(help));
    auto *memo = control<QPlainTextEdit>(help, "Memo1");
    QCOMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(memo->accessibleName(), QStringLiteral("Anleitung"));
    QVERIFY(help->accessibleName().contains(QStringLiteral("Hilfe")));
    QCOMPARE(help->windowTitle(), QStringLiteral("Kullerzahl"));

    QScrollBar *bar = memo->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(memo, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    const int paged = bar->value();
    for (int line = 0; line < 40; ++line)
        QTest::keyClick(memo, Qt::Key_Down);
    QVERIFY(bar->value() > paged);
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).size(), 59); // the keys changed nothing

    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(help, "btClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo);
}

void TestHelp::keysCloseTheHelp_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("F1, as on the table") << QKeySequence(QKeySequence::HelpContents);
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
}

void TestHelp::keysCloseTheHelp()
{
    QFETCH(QKeySequence, keys);
    TfHelp *help = windows.fHelp.get();
    item("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keySequence(QApplication::focusWidget(), keys);
    QVERIFY(!help->isVisible());
    QVERIFY(windows.fKuz->isVisible());
}

void TestHelp::helpWindowLooksAsDrawn()
{
    TfHelp *help = windows.fHelp.get();
    QCOMPARE(help->windowTitle(), QStringLiteral("Kullerzahl"));
    QCOMPARE(control<QLabel>(help, "StaticText1")->text(), QStringLiteral("\"Kullerzahl\" Hilfe."));
    QCOMPARE(control<QPushButton>(help, "btClose")->text(), QStringLiteral("Schließen"));
    QVERIFY(!control<QPushButton>(help, "btClose")->isDefault());
    QCOMPARE(help->minimumSize(), help->maximumSize());
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *memo = control<QPlainTextEdit>(help, "Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    item("mHelpHelp")->trigger(); // the manual's font is chosen when it is first shown
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
}

void TestHelp::manualHasItsFixedLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const std::vector<std::pair<int, QString>> headings{
        {5, "Menü \"Spiel\"."}, {8, "Neu."}, {12, "Verlassen."}, {16, "Menü \"Einstellungen\"."},
        {19, "Anzahl der Spieler."}, {23, "Würfelmethode."}, {31, "Runden-Wertung."}, {40, "Menü \"Hilfe\"."},
        {43, "Hilfe."}, {47, "Über."}, {51, "\"Kullerzahl\" spielen."}};
    for (const auto &[line, heading] : headings) {
        const bool menu = heading.startsWith(QStringLiteral("Menü")) || line == 51;
        QTest::addRow("%d heading", line) << line << heading;
        QTest::addRow("%d underline", line + 1) << line + 1 << QString(heading.size(), QLatin1Char(menu ? '=' : '-'));
    }
    for (const int line : {2, 4, 7, 11, 15, 18, 22, 30, 39, 42, 46, 50, 53, 58})
        QTest::addRow("%d empty", line) << line << QString();
}

void TestHelp::manualHasItsFixedLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines = manual();
    QCOMPARE(lines.size(), 59);
    QCOMPARE(lines[line - 1], text);
}

void TestHelp::manualListsLineUp()
{
    const QStringList lines = manual();
    QVERIFY(lines[0].contains(QStringLiteral("\"Kullerzahl\"")));
    const QStringList methods{"Anwendung:", "Interaktiv:", "Echte Würfel:"};
    const QStringList rules{"1 0 [0]:", "1/2 0 [0]:", "2 1 0:", "2/3 1 0:"};
    const auto checkList = [&](int first, const QString &lead, const QStringList &captions) {
        int column = -1;
        for (int i = 0; i < captions.size(); ++i) {
            const QString &line = lines[first - 1 + i];
            QVERIFY2(line.startsWith(lead + captions[i]), qPrintable(line));
            int text = lead.size() + captions[i].size();
            while (line[text] == QLatin1Char(' '))
                ++text;
            if (column < 0)
                column = text;
            QCOMPARE(text, column); // the descriptions start in one column
        }
    };
    checkList(26, QStringLiteral("  - "), methods);
    checkList(34, QStringLiteral(" - "), rules);
}

void TestHelp::aboutNamesGameVersionAndDate()
{
    control<QAction>(windows.fKuz.get(), "mHelpHelp")->trigger(); // About blocks both windows
    MessageCatcher catcher;
    control<QAction>(windows.fKuz.get(), "mHelpAbout")->trigger();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    const auto &about = catcher.messages()[0];
    QCOMPARE(about.title, QStringLiteral("Über \"Kullerzahl\""));
    QCOMPARE(about.icon, QMessageBox::Information);
    QVERIFY(about.text.startsWith(QStringLiteral("Kullerzahl Würfelspiel für 1 - 3 Spieler.\n\nVersion 1.0")));
    QCOMPARE(about.text.count(QLatin1Char('\n')), 2);
    QVERIFY(about.text.contains(QStringLiteral("2026")));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
