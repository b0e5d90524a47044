// Dice pictures that are missing, empty, not pictures, folders or unreadable, also when they
// go bad in the middle of a game: one critical report each time, the turn as the game says,
// and the game goes on once the files are back.

#include "dicepicture.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "random.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

Q_DECLARE_METATYPE(PictureFolder::Fault)

class TestFaults : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tableAbandonsThePress_data();
    void tableAbandonsThePress();
    void rollingWindowReportsOncePerThrow_data();
    void rollingWindowReportsOncePerThrow();
    void computerTurnIsAbandoned_data();
    void computerTurnIsAbandoned();
    void picturesGoBadDuringAnAnimation();
    void builtGameFindsItsPicturesFromAnyFolder();

private:
    static void addFaultRows();
    // Root reads a file whatever its permissions say.
    static bool untestable(PictureFolder::Fault fault) { return fault == PictureFolder::Fault::Unreadable && geteuid() == 0; }
    void damageAll(PictureFolder::Fault fault);
    QPushButton *roll(int seat) { return control<QPushButton>(table(), QByteArray("btRoll" + QByteArray::number(seat)).constData()); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(table(), name); }

    std::unique_ptr<PictureFolder> pictures;
};

void TestFaults::init()
{
    pictures = std::make_unique<PictureFolder>();
    openWindows();
    Random::seed(31);
}

void TestFaults::cleanup()
{
    closeWindows();
    pictures.reset();
}

void TestFaults::addFaultRows()
{
    QTest::addColumn<PictureFolder::Fault>("fault");
    QTest::newRow("missing") << PictureFolder::Fault::Missing;
    QTest::newRow("zero bytes") << PictureFolder::Fault::Empty;
    QTest::newRow("not a JPEG") << PictureFolder::Fault::NotAJpeg;
    QTest::newRow("a folder") << PictureFolder::Fault::Folder;
    QTest::newRow("no read permission") << PictureFolder::Fault::Unreadable;
}

void TestFaults::damageAll(PictureFolder::Fault fault)
{
    for (int pips = 1; pips <= 6; ++pips)
        pictures->damage(pips, fault);
}

void TestFaults::tableAbandonsThePress_data()
{
    // Real dice show exactly the faces typed in, so every face can be the one that fails.
    QTest::addColumn<PictureFolder::Fault>("fault");
    QTest::addColumn<int>("face");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("dice%d.jpg missing", face) << PictureFolder::Fault::Missing << face;
    QTest::newRow("zero bytes") << PictureFolder::Fault::Empty << 2;
    QTest::newRow("not a JPEG") << PictureFolder::Fault::NotAJpeg << 3;
    QTest::newRow("a folder") << PictureFolder::Fault::Folder << 4;
    QTest::newRow("no read permission") << PictureFolder::Fault::Unreadable << 5;
}

void TestFaults::tableAbandonsThePress()
{
    QFETCH(PictureFolder::Fault, fault);
    QFETCH(int, face);
    if (untestable(fault))
        QSKIP("root reads files without read permission");
    control<QAction>(table(), "mSettingsDicesReal")->trigger();
    pictures->damage(face, fault);
    const QString pip = QString::number(face);
    const auto enter = [pip](TfDice2 *entry) { typeEntries(entry, {"1", "1", pip, pip, "", "", pip}); };

    MessageCatcher catcher;
    whenModal<TfDice2>(enter);
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
    QVERIFY(catcher.messages()[0].text.contains(dicePictureFile(face)));
    QCOMPARE(table()->game().currentSeat(), 2);
    QVERIFY(roll(2)->isEnabled() && !roll(1)->isEnabled());
    QCOMPARE(box("edScore2")->text(), QString());

    pictures->restore();
    whenModal<TfDice2>(enter);
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(box("edScore2")->text(), QString::number(2 + 3 * face));
    QCOMPARE(table()->game().currentSeat(), 1);
}

void TestFaults::rollingWindowReportsOncePerThrow_data()
{
    addFaultRows();
}

void TestFaults::rollingWindowReportsOncePerThrow()
{
    QFETCH(PictureFolder::Fault, fault);
    if (untestable(fault))
        QSKIP("root reads files without read permission");
    damageAll(fault);
    MessageCatcher catcher;
    ThrowSheet thrown;
    whenModal<TfDice>([&](TfDice *dice) {
        playRollingTurn(dice, {1, 1});
        thrown = dice->sheet();
    });
    roll(2)->click();
    waitForModalActions();
    // One report for each of the three throws, one for the table; every throw still counted.
    QCOMPARE(catcher.messages().size(), std::size_t(4));
    for (const auto &message : catcher.messages())
        QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(thrown.total, sumOfPips(thrown.dice));
    QVERIFY(thrown.dice[2][0] >= 1);
    QCOMPARE(table()->game().currentSeat(), 2);

    pictures->restore();
    catcher.clear();
    whenModal<TfDice>([](TfDice *dice) { playRollingTurn(dice); });
    roll(2)->click();
    waitForModalActions();
    QVERIFY(catcher.messages().empty());
    QCOMPARE(table()->game().currentSeat(), 1);
}

void TestFaults::computerTurnIsAbandoned_data()
{
    addFaultRows();
}

void TestFaults::computerTurnIsAbandoned()
{
    QFETCH(PictureFolder::Fault, fault);
    if (untestable(fault))
        QSKIP("root reads files without read permission");
    whenModal<TfDice>([](TfDice *dice) { playRollingTurn(dice); });
    roll(2)->click();
    waitForModalActions();
    damageAll(fault);

    MessageCatcher catcher;
    roll(1)->click();
    roll(1)->click();
    QCOMPARE(catcher.messages().size(), std::size_t(2)); // one report per press
    QVERIFY(roll(1)->isEnabled());
    QCOMPARE(box("edScore1")->text(), QString());
    QCOMPARE(box("edTotal1")->text(), QString());
    QCOMPARE(box("edTotal2")->text(), QString());
    QCOMPARE(pipsOnTable(table(), 1), Pips{}); // no half-shown throws

    pictures->restore();
    roll(1)->click();
    QCOMPARE(catcher.messages().size(), std::size_t(2));
    QCOMPARE(table()->game().currentSeat(), 2);
    QCOMPARE(box("edScore1")->text(), QString::number(sumOfPips(pipsOnTable(table(), 1))));
    QVERIFY(!box("edTotal1")->text().isEmpty());
}

void TestFaults::picturesGoBadDuringAnAnimation()
{
    MessageCatcher catcher;
    ThrowSheet thrown;
    whenModal<TfDice>([&](TfDice *dice) {
        for (int tick = 0; tick < 3; ++tick)
            RollingWindowDriver::tick(dice);
        pictures->removeAll();
        RollingWindowDriver::tick(dice);
        RollingWindowDriver::tick(dice);
        QCOMPARE(catcher.messages().size(), std::size_t(1));
        pictures->restore();
        playRollingTurn(dice);
        thrown = dice->sheet();
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(thrown.total, sumOfPips(thrown.dice));
    QCOMPARE(pipsOnTable(table(), 2), thrown.dice);
    QCOMPARE(box("edScore2")->text(), QString::number(thrown.total));
    QCOMPARE(table()->game().currentSeat(), 1);
}




void TestFaults::builtGameFindsItsPicturesFromAnyFolder()
{
    // Started from a folder without dices/ (a developer's shell in the source tree, say), the
    // built program reads the pictures that the build put beside it, as an installed one does.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    MessageCatcher catcher;
    const Pips sheet{{{6, 5, 4}, {3, 2, 0}, {1, 0, 0}}};
    playScripted(2, sheet, 21);
    QDir::setCurrent(before);
    QVERIFY(catcher.messages().empty());
    QCOMPARE(pipsOnTable(table(), 2), sheet);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
