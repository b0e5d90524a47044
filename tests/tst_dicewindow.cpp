// The rolling window on its own: its states, the throwing rules it enforces, its animation,
// and how it copes with a press at the wrong moment or a picture that will not load.

#include "dicepicture.h"
#include "kuz_dice.h"
#include "random.h"
#include "testsupport.h"
#include "throwing.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <random>

class TestDiceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensReadyForANewTurn_data();
    void opensReadyForANewTurn();
    void firstThrowStartsByItselfOnlyWhenAsked_data();
    void firstThrowStartsByItselfOnlyWhenAsked();
    void applicationThrowEndsAtTheEleventhTick();
    void interactiveThrowRollsUntilStopp();
    void laterThrowsUseTheChosenDice();
    void labelNamesTheThrowUnderWay();
    void radioCheckedWhileRollingChangesNothing();
    void turnsFollowTheThrowingRules();
    void keepsItsSizeThroughATurn_data();
    void keepsItsSizeThroughATurn();
    void mirrorsInARightToLeftLanguage();

    void doneWaitsUntilTheFourthThrowHasEnded();
    void stoppBeforeTheFirstTickStillShowsFaces();
    void onlyDoneClosesTheWindow_data();
    void onlyDoneClosesTheWindow();
    void missingPictureIsReportedOncePerThrow();

private:
    void open(const QString &method, bool autoThrow);
    QPushButton *button(const char *name) { return control<QPushButton>(dice.get(), name); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(dice.get(), name); }
    QRadioButton *radio(int n)
    {
        const QByteArray name = "rbDices" + QByteArray::number(n);
        return control<QRadioButton>(dice.get(), name.constData());
    }
    QLabel *image(int n)
    {
        const QByteArray name = "imDice" + QByteArray::number(n);
        return control<QLabel>(dice.get(), name.constData());
    }
    QTimer *timer() { return control<QTimer>(dice.get(), "tiRoll"); }
    std::array<int, 3> facesShown()
    {
        std::array<int, 3> faces{};
        for (int p = 1; p <= 3; ++p)
            faces[static_cast<std::size_t>(p - 1)] = image(p)->isVisible() ? pipsShown(image(p)) : 0;
        return faces;
    }

    std::unique_ptr<TfDice> dice;
};

void TestDiceWindow::init()
{
    Random::seed(7);
    dice = std::make_unique<TfDice>();
}

void TestDiceWindow::cleanup()
{
    if (dice->isVisible()) {
        finishThrow(dice.get());
        dice->accept();
    }
    dice.reset();
}

void TestDiceWindow::open(const QString &method, bool autoThrow)
{
    dice->setDiceMethod(methodNamed(method));
    dice->setAutoThrow(autoThrow);
    dice->show();
}

void TestDiceWindow::opensReadyForANewTurn_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("application") << "application";
    QTest::newRow("interactive") << "interactive";
}

void TestDiceWindow::opensReadyForANewTurn()
{
    // A finished turn before: the reset must wipe it all.
    QFETCH(QString, method);
    open(method, true);
    playRollingTurn(dice.get(), {2, 1});
    QVERIFY(!dice->isVisible());

    open(method, false);
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(pipsShown(image(p)), 0);
    QCOMPARE(box("edScore")->text(), QString());
    QCOMPARE(box("edTotal")->text(), QString());
    QCOMPARE(box("edTotal")->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
    QCOMPARE(control<QLabel>(dice.get(), "laTotal")->text(), QStringLiteral("Total nach einem Wurf:"));
    QVERIFY(radio(3)->isChecked() && radio(3)->isEnabled());
    QVERIFY(!radio(1)->isEnabled() && !radio(2)->isEnabled());
    QVERIFY(button("btRoll")->isEnabled());
    QVERIFY(!button("btDone")->isEnabled());
    QCOMPARE(button("btStop")->isEnabled(), method == QStringLiteral("interactive"));
    QCOMPARE(dice->windowTitle(), QStringLiteral("Kullerzahl - Würfeln"));
}

void TestDiceWindow::firstThrowStartsByItselfOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("autoThrow");
    QTest::newRow("automatic first throw") << true;
    QTest::newRow("by hand") << false;
}

void TestDiceWindow::firstThrowStartsByItselfOnlyWhenAsked()
{
    QFETCH(bool, autoThrow);
    open(QStringLiteral("application"), autoThrow);
    QCOMPARE(timer()->isActive(), autoThrow);
    QCOMPARE(button("btRoll")->isEnabled(), !autoThrow);
}

void TestDiceWindow::applicationThrowEndsAtTheEleventhTick()
{
    open(QStringLiteral("application"), true);
    QVERIFY(!button("btStop")->isEnabled());
    for (int tick = 1; tick <= 10; ++tick) {
        RollingWindowDriver::tick(dice.get());
        QVERIFY2(timer()->isActive(), "ticks 1 to 10 roll");
        for (const int face : facesShown())
            QVERIFY(face >= 1 && face <= 6);
    }
    const auto onDisplay = facesShown();
    RollingWindowDriver::tick(dice.get());
    QVERIFY(!timer()->isActive());
    QCOMPARE(facesShown(), onDisplay); // the ending tick draws nothing new

    const ThrowSheet sheet = dice->sheet();
    const int sum = onDisplay[0] + onDisplay[1] + onDisplay[2];
    QCOMPARE(sheet.dice[0][0], onDisplay[0]);
    QCOMPARE(sheet.dice[0][1], onDisplay[1]);
    QCOMPARE(sheet.dice[0][2], onDisplay[2]);
    QCOMPARE(box("edScore")->text(), QString::number(sum));
    QCOMPARE(box("edTotal")->text(), QString::number(sum));
    QCOMPARE(sheet.total, sum);
    QVERIFY(radio(1)->isEnabled() && radio(2)->isEnabled());
    QVERIFY(button("btRoll")->isEnabled());
    QVERIFY(!button("btDone")->isEnabled());
}

void TestDiceWindow::interactiveThrowRollsUntilStopp()
{
    open(QStringLiteral("interactive"), true);
    QVERIFY(button("btStop")->isEnabled());
    for (int tick = 0; tick < 500; ++tick)
        RollingWindowDriver::tick(dice.get());
    QVERIFY2(timer()->isActive(), "an interactive throw has no time limit");

    const auto onDisplay = facesShown();
    button("btStop")->click();
    RollingWindowDriver::tick(dice.get());
    QVERIFY(!timer()->isActive());
    QCOMPARE(facesShown(), onDisplay);
    QCOMPARE(box("edScore")->text(), QString::number(onDisplay[0] + onDisplay[1] + onDisplay[2]));
    QVERIFY2(button("btStop")->isEnabled(), "Stopp stays enabled for the whole turn");
}

void TestDiceWindow::laterThrowsUseTheChosenDice()
{
    // Three, two and one dice: rows (a,b,c), (d,e,0), (f,0,0), (0,0,0). A seed whose first two
    // throws stay at 21 or below lets the third throw happen.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::seed(seed);
        open(QStringLiteral("application"), true);
        finishThrow(dice.get());
        radio(2)->click();
        button("btRoll")->click();
        finishThrow(dice.get());
        QVERIFY(!image(3)->isVisible());
        if (!button("btRoll")->isEnabled()) { // bust: try the next seed
            button("btDone")->click();
            continue;
        }
        radio(1)->click();
        button("btRoll")->click();
        finishThrow(dice.get());
        QVERIFY(!image(2)->isVisible() && !image(3)->isVisible());
        break;
    }
    const ThrowSheet sheet = dice->sheet();
    for (int d = 0; d < 3; ++d)
        QVERIFY(sheet.dice[0][static_cast<std::size_t>(d)] >= 1);
    QVERIFY(sheet.dice[1][0] >= 1 && sheet.dice[1][1] >= 1 && sheet.dice[1][2] == 0);
    QVERIFY(sheet.dice[2][0] >= 1 && sheet.dice[2][1] == 0 && sheet.dice[2][2] == 0);
    QCOMPARE(sheet.dice[3], (std::array<std::int32_t, 3>{0, 0, 0}));
    QCOMPARE(sheet.total, sumOfPips(sheet.dice));
    QCOMPARE(box("edTotal")->text(), QString::number(sheet.total));
    QCOMPARE(box("edScore")->text(), QString::number(sheet.dice[2][0]));
}

void TestDiceWindow::labelNamesTheThrowUnderWay()
{
    open(QStringLiteral("application"), true);
    auto *label = control<QLabel>(dice.get(), "laTotal");
    finishThrow(dice.get());
    QCOMPARE(label->text(), QStringLiteral("Total nach einem Wurf:"));
    const QString afterOne = box("edTotal")->text();

    radio(1)->click();
    button("btRoll")->click();
    QCOMPARE(label->text(), QStringLiteral("Total nach einem Wurf:")); // not before the first tick
    RollingWindowDriver::tick(dice.get());
    QCOMPARE(label->text(), QStringLiteral("Total nach 2 Würfen:"));
    QCOMPARE(box("edTotal")->text(), afterOne);
    finishThrow(dice.get());
    QCOMPARE(label->text(), QStringLiteral("Total nach 2 Würfen:"));
}

void TestDiceWindow::radioCheckedWhileRollingChangesNothing()
{
    open(QStringLiteral("application"), true);
    finishThrow(dice.get());
    button("btRoll")->click(); // throw 2 with three dice
    radio(1)->click();
    QVERIFY(radio(1)->isChecked());
    finishThrow(dice.get());
    QVERIFY(dice->sheet().dice[1][2] >= 1);
    if (button("btRoll")->isEnabled()) { // the choice made while rolling did not count
        button("btRoll")->click();
        finishThrow(dice.get());
        QVERIFY(dice->sheet().dice[2][2] >= 1);
    }
}

void TestDiceWindow::turnsFollowTheThrowingRules()
{
    // Many seeded turns with random choices; after every throw the window shows what the rules
    // say, and the cases that matter most must all have come up.
    std::mt19937 choices(99);
    bool twentyOneAfterTwo = false, twentyOneAfterThree = false, bustAfterTwo = false, fourThrows = false;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random::seed(seed);
        open(QStringLiteral("application"), seed % 2 == 0);
        if (button("btRoll")->isEnabled())
            button("btRoll")->click();
        for (int throwNo = 1;; ++throwNo) {
            finishThrow(dice.get());
            const ThrowSheet sheet = dice->sheet();
            const auto &row = sheet.dice[static_cast<std::size_t>(throwNo - 1)];
            QCOMPARE(box("edScore")->text(), QString::number(row[0] + row[1] + row[2]));
            QCOMPARE(sheet.total, sumOfPips(sheet.dice));
            QCOMPARE(box("edTotal")->text(), QString::number(sheet.total));
            const SumColour colour = totalState(sheet.total, throwNo).colour();
            const QColor expected = colour == SumColour::Lime  ? QColor(0, 255, 0)
                                    : colour == SumColour::Red
                                        ? QColor(255, 0, 0)
                                        : QPalette().color(QPalette::Base);
            QCOMPARE(box("edTotal")->palette().color(QPalette::Base), expected);
            QCOMPARE(button("btRoll")->isEnabled(), turnOutlook(sheet.total, throwNo).mayThrow());
            QCOMPARE(button("btDone")->isEnabled(), turnOutlook(sheet.total, throwNo).mayFinish());

            twentyOneAfterTwo |= throwNo == 2 && sheet.total == 21;
            twentyOneAfterThree |= throwNo == 3 && sheet.total == 21;
            bustAfterTwo |= throwNo == 2 && sheet.total > 21;
            fourThrows |= throwNo == 4;

            const bool finish = button("btDone")->isEnabled() && (choices() % 3 == 0 || !button("btRoll")->isEnabled());
            if (finish)
                break;
            radio(int(choices() % 3) + 1)->click();
            button("btRoll")->click();
        }
        const ThrowSheet handedOver = dice->sheet();
        button("btDone")->click();
        QVERIFY(!dice->isVisible());
        QCOMPARE(dice->sheet(), handedOver);
    }
    QVERIFY(twentyOneAfterTwo);
    QVERIFY(twentyOneAfterThree);
    QVERIFY(bustAfterTwo);
    QVERIFY(fourThrows);
}

void TestDiceWindow::keepsItsSizeThroughATurn_data()
{
    QTest::addColumn<QString>("throws"); // the faces of each throw; its length is its number of dice
    QTest::addColumn<int>("fontScale"); // the changing captions' fonts, times the designed ones
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("shown"); // a part of what the caption has shown on the way
    for (const int scale : {1, 2}) {
        QTest::addRow("chances after a low throw, font x%d", scale) << "111 111" << scale << QByteArray("laChance1") << "Chance: 100";
        QTest::addRow("four throws, font x%d", scale) << "111 111 111 111" << scale << QByteArray("laTotal") << "Total nach 4 Würfen:";
        QTest::addRow("21 with a throw due, font x%d", scale) << "666 3 1" << scale << QByteArray("laLeft") << "dritter Wurf";
        QTest::addRow("over 21, font x%d", scale) << "666 66" << scale << QByteArray("laLeft") << "über 21";
    }
}

void TestDiceWindow::keepsItsSizeThroughATurn()
{
    // The window does not jump as its captions change: it has made room for their longest texts
    // in the fonts they have, also in a font larger than the design's.
    QFETCH(QString, throws);
    QFETCH(int, fontScale);
    QFETCH(QByteArray, caption);
    QFETCH(QString, shown);
    std::vector<std::vector<int>> faces;
    for (const QString &thrown : throws.split(QLatin1Char(' '))) {
        faces.emplace_back();
        for (const QChar face : thrown)
            faces.back().push_back(face.digitValue());
    }
    open(QStringLiteral("application"), false);
    RollingWindowDriver::scriptThrows(dice.get(), faces);
    const QList<QLabel *> changing{control<QLabel>(dice.get(), "laChance1"), control<QLabel>(dice.get(), "laChance2"),
                                   control<QLabel>(dice.get(), "laChance3"), control<QLabel>(dice.get(), "laTotal"),
                                   control<QLabel>(dice.get(), "laLeft")};
    for (QLabel *label : changing) {
        QFont font = label->font();
        font.setPixelSize(font.pixelSize() * fontScale);
        label->setFont(font);
    }
    QCoreApplication::processEvents(); // the layout follows the fonts
    const QSize opened = dice->size();
    QCOMPARE(dice->minimumSize(), opened); // not to be resized by the person either
    QCOMPARE(dice->maximumSize(), opened);
    QStringList seen;
    for (const std::vector<int> &thrown : faces) {
        QVERIFY(button("btRoll")->isEnabled());
        radio(int(thrown.size()))->click();
        button("btRoll")->click();
        finishThrow(dice.get());
        QCoreApplication::processEvents();
        QCOMPARE(dice->size(), opened);
        for (const QLabel *label : changing)
            QVERIFY2(captionFits(label), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        seen << control<QLabel>(dice.get(), caption.constData())->text();
    }
    QVERIFY2(seen.join(QLatin1Char('|')).contains(shown), qPrintable(seen.join(QLatin1Char('|'))));
}

void TestDiceWindow::mirrorsInARightToLeftLanguage()
{
    // Every control lies where the left-to-right window has it, seen in a mirror.
    open(QStringLiteral("application"), false);
    const QHash<QString, QRect> leftToRight = places(dice.get());
    const int width = dice->width();
    dice->accept();
    dice = std::make_unique<TfDice>();
    dice->setLayoutDirection(Qt::RightToLeft);
    open(QStringLiteral("application"), false);
    QCOMPARE(dice->width(), width);
    const QHash<QString, QRect> rightToLeft = places(dice.get());
    QVERIFY(leftToRight.size() > 15);
    for (auto it = leftToRight.cbegin(); it != leftToRight.cend(); ++it) {
        const QRect &ltr = it.value();
        const QRect mirrored(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        QVERIFY2(rightToLeft.value(it.key()) == mirrored, qPrintable(it.key()));
    }
}

void TestDiceWindow::doneWaitsUntilTheFourthThrowHasEnded()
{
    // A seed whose first three throws stay at 21 or below, so that a fourth throw is possible.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::seed(seed);
        open(QStringLiteral("application"), true);
        finishThrow(dice.get());
        radio(1)->click();
        for (int throwNo = 2; throwNo <= 3 && button("btRoll")->isEnabled(); ++throwNo) {
            button("btRoll")->click();
            finishThrow(dice.get());
        }
        if (button("btRoll")->isEnabled())
            break;
        button("btDone")->click();
    }
    QVERIFY(button("btDone")->isEnabled());
    button("btRoll")->click();
    RollingWindowDriver::tick(dice.get());
    QVERIFY2(!button("btDone")->isEnabled(), "no Fertig while the fourth throw rolls");
    button("btDone")->click();
    QVERIFY(dice->isVisible());

    finishThrow(dice.get());
    QVERIFY(button("btDone")->isEnabled());
    QVERIFY(!button("btRoll")->isEnabled());
    button("btDone")->click();
    QVERIFY(!dice->isVisible());
    const ThrowSheet sheet = dice->sheet();
    QVERIFY(sheet.dice[3][0] >= 1);
    QCOMPARE(sheet.total, sumOfPips(sheet.dice));
    RollingWindowDriver::tick(dice.get()); // a late tick changes nothing once the window is closed
    QCOMPARE(dice->sheet(), sheet);
}

void TestDiceWindow::stoppBeforeTheFirstTickStillShowsFaces()
{
    open(QStringLiteral("interactive"), false);
    for (const int count : {3, 2}) {
        radio(count)->click();
        button("btRoll")->click();
        button("btStop")->click(); // before any tick of this throw
        RollingWindowDriver::tick(dice.get());
        QVERIFY2(timer()->isActive(), "the first tick shows faces");
        const auto onDisplay = facesShown();
        RollingWindowDriver::tick(dice.get());
        QVERIFY(!timer()->isActive());

        const ThrowSheet sheet = dice->sheet();
        const auto &row = sheet.dice[count == 3 ? 0 : 1];
        for (std::size_t p = 0; p < 3; ++p)
            QCOMPARE(row[p], onDisplay[p]);
        QCOMPARE(box("edScore")->text(), QString::number(row[0] + row[1] + row[2]));
        QCOMPARE(box("edTotal")->text(), QString::number(sumOfPips(sheet.dice)));
        QCOMPARE(sheet.total, sumOfPips(sheet.dice));
    }
}

void TestDiceWindow::onlyDoneClosesTheWindow_data()
{
    QTest::addColumn<int>("throws"); // throws ended before the attempt
    QTest::addColumn<bool>("rolling");
    QTest::newRow("ready") << 0 << false;
    QTest::newRow("rolling") << 0 << true;
    QTest::newRow("after three throws") << 3 << false;
}

void TestDiceWindow::onlyDoneClosesTheWindow()
{
    QFETCH(int, throws);
    QFETCH(bool, rolling);
    open(QStringLiteral("application"), false);
    QVERIFY(QTest::qWaitForWindowExposed(dice.get()));
    radio(3)->click();
    for (int t = 0; t < throws; ++t) {
        button("btRoll")->click();
        finishThrow(dice.get());
        radio(1)->click();
    }
    if (rolling)
        button("btRoll")->click();

    QTest::keyClick(dice.get(), Qt::Key_Escape);
    QVERIFY(dice->isVisible());
    QVERIFY(!dice->close());
    QVERIFY(dice->isVisible());
    dice->reject();
    QVERIFY(dice->isVisible());
    QCOMPARE(timer()->isActive(), rolling);
}

void TestDiceWindow::missingPictureIsReportedOncePerThrow()
{
    PictureFolder folder;
    folder.removeAll();
    MessageCatcher catcher;

    open(QStringLiteral("application"), true);
    finishThrow(dice.get());
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
    QVERIFY(catcher.messages()[0].text.contains(QStringLiteral("dice")));

    // The throw still counts its faces, and the window goes on.
    ThrowSheet sheet = dice->sheet();
    QCOMPARE(box("edScore")->text(), QString::number(sheet.dice[0][0] + sheet.dice[0][1] + sheet.dice[0][2]));
    QCOMPARE(sheet.total, sumOfPips(sheet.dice));
    QVERIFY(button("btRoll")->isEnabled());

    radio(1)->click();
    button("btRoll")->click();
    finishThrow(dice.get());
    QCOMPARE(catcher.messages().size(), std::size_t(2));

    folder.restore();
    button("btRoll")->click();
    finishThrow(dice.get());
    QCOMPARE(catcher.messages().size(), std::size_t(2));
    QCOMPARE(pipsShown(image(1)), dice->sheet().dice[2][0]);
    QCOMPARE(dice->sheet().total, sumOfPips(dice->sheet().dice));
}

QTEST_MAIN(TestDiceWindow)
#include "tst_dicewindow.moc"
