// The real-dice entry window: what a die box takes as it is typed, what "Fertig" refuses, and a
// turn from the table's roll button through the window back to the table.

#include "dicepicture.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(Pips)

namespace {
void enlarge(QWidget *widget, int scale)
{
    QFont font = widget->font();
    font.setPixelSize(font.pixelSize() * scale);
    widget->setFont(font);
}
} // namespace

class TestEntryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensEmptyWithTheFocusOnTheFirstDie();
    void entriesAreCheckedAsTheyAreTyped_data();
    void entriesAreCheckedAsTheyAreTyped();
    void doneChecksTheTurn_data();
    void doneChecksTheTurn();
    void onlyDoneClosesTheWindow();
    void enterMovesToTheNextBox();
    void enterGoesToDoneOnceNoThrowMayFollow_data();
    void enterGoesToDoneOnceNoThrowMayFollow();
    void turnFromTheTableAndBack_data();
    void turnFromTheTableAndBack();
    void keepsItsSizeWhileEntering_data();
    void keepsItsSizeWhileEntering();
    void hintShowsItsWholeTextInALargerFont();
    void mirrorsInARightToLeftLanguage();

private:
    QLineEdit *dieBox(const QString &throwAndDie)
    {
        return control<QLineEdit>(entry.get(), QByteArray("edDice" + throwAndDie.toLatin1()).constData());
    }
    void apply(const QString &step);
    QStringList dieTexts();
    QStringList sumTexts();

    std::unique_ptr<TfDice2> entry;
};

void TestEntryWindow::init()
{
    entry = std::make_unique<TfDice2>();
    entry->show();
    QVERIFY(QTest::qWaitForWindowActive(entry.get()));
}

void TestEntryWindow::cleanup()
{
    cancelWhenModal();
    entry.reset();
}

// A step: "11 5" types 5 into throw 1, die 1; "11 del" empties that box; "11 paste:12" pastes;
// "11 im:5" commits text through an input method.
void TestEntryWindow::apply(const QString &step)
{
    QLineEdit *box = dieBox(step.left(2));
    box->setFocus();
    const QString action = step.mid(3);
    if (action == QStringLiteral("del")) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    } else if (action.startsWith(QStringLiteral("paste:"))) {
        QGuiApplication::clipboard()->setText(action.mid(6));
        QTest::keySequence(box, QKeySequence::Paste);
    } else if (action.startsWith(QStringLiteral("im:"))) {
        QInputMethodEvent event;
        event.setCommitString(action.mid(3));
        QApplication::sendEvent(box, &event);
    } else {
        typeText(box, action);
    }
}

QStringList TestEntryWindow::dieTexts()
{
    QStringList texts;
    for (int t = 1; t <= 4; ++t)
        for (int d = 1; d <= 3; ++d)
            texts << dieBox(QStringLiteral("%1%2").arg(t).arg(d))->text();
    return texts;
}

QStringList TestEntryWindow::sumTexts()
{
    QStringList texts;
    for (int t = 1; t <= 4; ++t)
        texts << dieBox(QStringLiteral("%1S").arg(t))->text();
    return texts;
}

void TestEntryWindow::opensEmptyWithTheFocusOnTheFirstDie()
{
    // Entries of an earlier showing are gone when the window opens again.
    for (const char *step : {"11 4", "12 5", "13 6", "21 1", "31 2"})
        apply(QString::fromLatin1(step));
    control<QPushButton>(entry.get(), "btDone")->click();
    QVERIFY(!entry->isVisible());
    entry->show();
    QVERIFY(QTest::qWaitForWindowActive(entry.get()));

    QCOMPARE(dieTexts(), QStringList(12, QString()));
    QCOMPARE(sumTexts(), QStringList(4, QString()));
    QTRY_COMPARE(QApplication::focusWidget(), dieBox(QStringLiteral("11")));
    QCOMPARE(entry->sheet().dice, Pips{});
    QCOMPARE(entry->sheet().total, 18); // the total is set only by a successful "Fertig"
    QCOMPARE(entry->windowTitle(), QStringLiteral("Kullerzahl - Würfeln"));
    QCOMPARE(dieBox(QStringLiteral("11"))->maxLength(), 1);
}

void TestEntryWindow::entriesAreCheckedAsTheyAreTyped_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("dice"); // the twelve die boxes, throw by throw, "." for empty
    QTest::addColumn<QString>("sums"); // the four sum boxes, "." for empty
    QTest::newRow("a pip") << QStringList{"11 5"} << "5..|...|...|..." << "5|.|.|.";
    for (const auto &[name, text] : std::vector<std::pair<const char *, QString>>{
             {"0", "0"}, {"7", "7"}, {"a letter", "x"}, {"a blank", " "}, {"a full-width digit", QString(QChar(0xFF15))},
             {"a combining mark", QString(QChar(0x0301))}})
        QTest::addRow("%s is refused", name) << QStringList{"11 " + text} << "...|...|...|..." << "0|.|.|.";
    QTest::newRow("input method, full-width") << QStringList{"11 im:" + QString(QChar(0xFF13))} << "...|...|...|..." << "0|.|.|.";
    QTest::newRow("input method, ASCII digit") << QStringList{"11 im:3"} << "3..|...|...|..." << "3|.|.|.";
    QTest::newRow("pasted text") << QStringList{"11 paste:12"} << "...|...|...|..." << ".|.|.|.";
    QTest::newRow("pasted pip") << QStringList{"11 paste:4"} << "4..|...|...|..." << "4|.|.|.";
    QTest::newRow("one character at most") << QStringList{"11 56"} << "5..|...|...|..." << "5|.|.|.";
    QTest::newRow("die 2 before die 1") << QStringList{"12 3"} << "...|...|...|..." << "0|.|.|.";
    QTest::newRow("die 3 before die 2") << QStringList{"11 4", "13 3"} << "4..|...|...|..." << "4|.|.|.";
    QTest::newRow("throw 2 needs only die 1 of throw 1") << QStringList{"11 4", "21 3"} << "4..|3..|...|..." << "4|3|.|.";
    QTest::newRow("throw 3 before throw 2") << QStringList{"11 4", "31 2"} << "4..|...|...|..." << "4|.|0|.";
    QTest::newRow("throw 4 in order") << QStringList{"11 1", "21 2", "31 3", "41 4", "42 5"}
                                      << "1..|2..|3..|45.|" << "1|2|3|9";
    QTest::newRow("deleting is never refused") << QStringList{"11 5", "12 6", "13 1", "11 del"}
                                               << ".61|...|...|..." << "7|.|.|.";
    QTest::newRow("delete die 2 of throw 2") << QStringList{"11 1", "21 4", "22 6", "23 5", "22 del"}
                                             << "1..|4.5|...|..." << "1|9|.|.";
    // Once a die box of a throw has changed, its sum box shows the sum of what is left: "0" after a
    // refused key or the last pip deleted; a throw never touched keeps an empty sum box.
    QTest::newRow("all deleted reads 0") << QStringList{"11 5", "11 del"} << "...|...|...|..." << "0|.|.|.";
}

void TestEntryWindow::entriesAreCheckedAsTheyAreTyped()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, dice);
    QFETCH(QString, sums);
    for (const QString &step : steps)
        apply(step);

    QStringList expectedDice;
    for (const QChar c : QString(dice).remove(QLatin1Char('|')).leftJustified(12, QLatin1Char('.')))
        expectedDice << (c == QLatin1Char('.') ? QString() : QString(c));
    QCOMPARE(dieTexts(), expectedDice);
    QStringList expectedSums = sums.split(QLatin1Char('|'));
    for (QString &s : expectedSums)
        if (s == QStringLiteral("."))
            s.clear();
    QCOMPARE(sumTexts(), expectedSums);
}

void TestEntryWindow::doneChecksTheTurn_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("total");
    const QString first = QStringLiteral("Beim ersten Wurf müssen alle 3 Würfel benutzt werden!");
    const QString three = QStringLiteral("Es muss mindestens 3x gewürfelt werden!");
    QTest::newRow("nothing entered") << QStringList{} << first << 0;
    QTest::newRow("throw 1 with two dice") << QStringList{"11 3", "12 4", "21 1", "31 1"} << first << 0;
    QTest::newRow("both problems: only the first") << QStringList{"11 3", "12 4"} << first << 0;
    QTest::newRow("throw 3 missing") << QStringList{"11 3", "12 4", "13 5", "21 1"} << three << 0;
    QTest::newRow("die 1 of throw 2 deleted") << QStringList{"11 3", "12 4", "13 5", "21 1", "22 2", "31 1", "21 del"}
                                              << three << 0;
    QTest::newRow("one die in throws 2 and 3") << QStringList{"11 3", "12 4", "13 5", "21 1", "31 2"} << QString() << 15;
    QTest::newRow("throw 4 partly") << QStringList{"11 3", "12 4", "13 5", "21 1", "31 2", "41 6", "42 6"} << QString() << 27;
    QTest::newRow("die 1 of throw 4 deleted") << QStringList{"11 3", "12 4", "13 5", "21 1", "31 2", "41 6", "42 6", "41 del"}
                                              << QString() << 21;
    QStringList sixes;
    for (const char *box : {"11", "12", "13", "21", "22", "23", "31", "32", "33", "41", "42", "43"})
        sixes << QString::fromLatin1(box) + QStringLiteral(" 6");
    QTest::newRow("over 21 accepted") << sixes << QString() << 72;
}

void TestEntryWindow::doneChecksTheTurn()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(int, total);
    for (const QString &step : steps)
        apply(step);
    const QStringList before = dieTexts();
    const int totalBefore = entry->sheet().total;

    MessageCatcher catcher;
    control<QPushButton>(entry.get(), "btDone")->click();
    if (message.isEmpty()) {
        QVERIFY(catcher.messages().empty());
        QVERIFY(!entry->isVisible());
        const ThrowSheet sheet = entry->sheet();
        QCOMPARE(sheet.total, total);
        QCOMPARE(sheet.total, sumOfPips(sheet.dice));
        return;
    }
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(catcher.messages()[0].title, QStringLiteral("Eingabefehler"));
    QCOMPARE(catcher.messages()[0].text, message);
    QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
    QVERIFY(entry->isVisible());
    QCOMPARE(dieTexts(), before);
    QCOMPARE(entry->sheet().total, totalBefore);
}

void TestEntryWindow::onlyDoneClosesTheWindow()
{
    apply(QStringLiteral("11 2"));
    QTest::keyClick(dieBox(QStringLiteral("11")), Qt::Key_Escape);
    QVERIFY(entry->isVisible());
    QVERIFY(!entry->close());
    entry->reject();
    QVERIFY(entry->isVisible());
    QCOMPARE(dieBox(QStringLiteral("11"))->text(), QStringLiteral("2"));
}

void TestEntryWindow::enterMovesToTheNextBox()
{
    MessageCatcher catcher;
    QLineEdit *first = dieBox(QStringLiteral("11"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_5);
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dieBox(QStringLiteral("12")));
    QVERIFY(catcher.messages().empty()); // Enter in a box does not press "Fertig"

    // Tab goes through the twelve boxes throw by throw and then to "Fertig".
    QWidget *w = dieBox(QStringLiteral("43"));
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(entry.get(), "btDone"));
}

void TestEntryWindow::enterGoesToDoneOnceNoThrowMayFollow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("next"); // a box, or "btDone"
    const QStringList overAfterTwo{"11 6", "12 6", "13 6", "21 5"};
    QTest::newRow("over 21 early: the third throw is still due") << overAfterTwo << "22" << "23";
    QTest::newRow("over 21 after three throws, an empty box") << (overAfterTwo + QStringList{"31 1"}) << "32" << "btDone";
    QTest::newRow("over 21 after three, more dice of the throw") << (overAfterTwo + QStringList{"31 1"}) << "31" << "32";
    QTest::newRow("over 21 after three, the throw's last die") << (overAfterTwo + QStringList{"31 1", "32 1", "33 1"}) << "33" << "btDone";
    QTest::newRow("21 after three: a fourth may follow") << QStringList{"11 6", "12 6", "13 6", "21 2", "31 1"} << "32" << "33";
    QTest::newRow("four throws") << QStringList{"11 1", "21 1", "31 1", "41 1"} << "42" << "btDone";
}

void TestEntryWindow::enterGoesToDoneOnceNoThrowMayFollow()
{
    // Enter goes on from box to box, but not through the boxes of throws that cannot come.
    QFETCH(QStringList, steps);
    QFETCH(QString, at);
    QFETCH(QString, next);
    for (const QString &step : steps)
        apply(step);
    QLineEdit *box = dieBox(at);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QWidget *expected = next == QStringLiteral("btDone") ? static_cast<QWidget *>(control<QPushButton>(entry.get(), "btDone"))
                                                         : dieBox(next);
    QCOMPARE(QApplication::focusWidget(), expected);
    QVERIFY(entry->isVisible());
}

void TestEntryWindow::turnFromTheTableAndBack_data()
{
    QTest::addColumn<bool>("computer");
    QTest::newRow("computer at seat 1") << true;
    QTest::newRow("person at seat 1") << false;
}

void TestEntryWindow::turnFromTheTableAndBack()
{
    QFETCH(bool, computer);
    entry.reset();
    KuzWindows windows = createWindows();
    TfKuz *table = windows.fKuz.get();
    table->show();
    QVERIFY(QTest::qWaitForWindowActive(table));
    control<QAction>(table, "mSettingsDicesReal")->trigger();
    if (!computer)
        control<QAction>(table, "mSettingsPlayersComputer")->trigger();

    whenModal<TfDice2>([](TfDice2 *window) {
        typeEntries(window, {"6", "5", "4", "4", "", "", "1"}); // throw 2 with one die
    });
    control<QPushButton>(table, "btRoll2")->click();
    waitForModalActions();
    QCOMPARE(pipsOnTable(table, 2), (Pips{{{6, 5, 4}, {4, 0, 0}, {1, 0, 0}, {0, 0, 0}}}));
    QCOMPARE(control<QLineEdit>(table, "edScore2")->text(), QStringLiteral("20"));
    QVERIFY(control<QPushButton>(table, "btRoll1")->isEnabled());

    bool opened = false;
    if (!computer)
        whenModal<TfDice2>([&](TfDice2 *window) {
            opened = true;
            typeEntries(window, {"6", "6", "6", "3", "", "", "1", "", "", "", "", ""});
        });
    control<QPushButton>(table, "btRoll1")->click();
    waitForModalActions();
    QCOMPARE(opened, !computer);
    QVERIFY(control<QPushButton>(table, "btRoll2")->isEnabled());
    if (!computer) {
        QCOMPARE(control<QLineEdit>(table, "edScore1")->text(), QStringLiteral("22"));
        QCOMPARE(control<QLineEdit>(table, "edScore1")->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(control<QLineEdit>(table, "edTotal2")->text(), QStringLiteral("1"));
    }
}

void TestEntryWindow::keepsItsSizeWhileEntering_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("fontScale"); // the changing captions' fonts, times the designed ones
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("shown"); // a part of what the caption shows at the end
    for (const int scale : {1, 2}) {
        QTest::addRow("chances after a first throw, font x%d", scale)
            << QStringList{"11 1", "12 1", "13 1"} << scale << QByteArray("laChances") << "3 Würfel 100";
        QTest::addRow("a die out of order, font x%d", scale)
            << QStringList{"11 1", "12 1", "13 1", "22 4"} << scale << QByteArray("laRefused") << "Erst die Würfel";
        QTest::addRow("no die, font x%d", scale) << QStringList{"11 7"} << scale << QByteArray("laRefused") << "Nur 1 bis 6";
        QTest::addRow("21 with a throw due, font x%d", scale)
            << QStringList{"11 6", "12 6", "13 6", "21 3"} << scale << QByteArray("laLeft") << "dritter Wurf";
    }
}

void TestEntryWindow::keepsItsSizeWhileEntering()
{
    // The window does not jump as its captions change: it has made room for their longest texts
    // in the fonts they have, also in a font larger than the design's.
    QFETCH(QStringList, steps);
    QFETCH(int, fontScale);
    QFETCH(QByteArray, caption);
    QFETCH(QString, shown);
    const QList<QLabel *> changing{control<QLabel>(entry.get(), "laChances"), control<QLabel>(entry.get(), "laRefused"),
                                   control<QLabel>(entry.get(), "laLeft")};
    for (QLabel *label : changing)
        enlarge(label, fontScale);
    QCoreApplication::processEvents(); // the layout follows the fonts
    const QSize opened = entry->size();
    const QSize smallest = entry->minimumSize();
    QVERIFY(entry->maximumHeight() > smallest.height()); // the person may make it larger
    for (const QString &step : steps) {
        apply(step);
        QCoreApplication::processEvents();
        QCOMPARE(entry->size(), opened);
        QCOMPARE(entry->minimumSize(), smallest);
        for (const QLabel *label : changing)
            QVERIFY2(captionFits(label), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }
    const QString text = control<QLabel>(entry.get(), caption.constData())->text();
    QVERIFY2(text.contains(shown), qPrintable(text));
    // Made as small as it may be, it still shows them whole.
    entry->resize(smallest);
    QCoreApplication::processEvents();
    for (const QLabel *label : changing)
        QVERIFY2(captionFits(label), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
}

void TestEntryWindow::hintShowsItsWholeTextInALargerFont()
{
    // The hint panel grows with its font, also in the smallest window, and never scrolls.
    auto *hint = control<QPlainTextEdit>(entry.get(), "edHelp");
    const int designed = hint->height();
    enlarge(hint, 2);
    QCoreApplication::processEvents();
    QVERIFY(hint->height() > designed);
    // It cannot scroll: every line is in view.
    QCOMPARE(hint->verticalScrollBar()->maximum(), 0);
    entry->resize(entry->minimumSize());
    QCoreApplication::processEvents();
    QCOMPARE(hint->verticalScrollBar()->maximum(), 0);
}

void TestEntryWindow::mirrorsInARightToLeftLanguage()
{
    // Every control lies where the left-to-right window has it, seen in a mirror.
    const QHash<QString, QRect> leftToRight = places(entry.get());
    const int width = entry->width();
    entry = std::make_unique<TfDice2>();
    entry->setLayoutDirection(Qt::RightToLeft);
    entry->show();
    QVERIFY(QTest::qWaitForWindowExposed(entry.get()));
    QCOMPARE(entry->width(), width);
    const QHash<QString, QRect> rightToLeft = places(entry.get());
    QVERIFY(leftToRight.size() > 25);
    for (auto it = leftToRight.cbegin(); it != leftToRight.cend(); ++it) {
        const QRect &ltr = it.value();
        const QRect mirrored(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        QVERIFY2(rightToLeft.value(it.key()) == mirrored, qPrintable(it.key()));
    }
}

QTEST_MAIN(TestEntryWindow)
#include "tst_entrywindow.moc"
