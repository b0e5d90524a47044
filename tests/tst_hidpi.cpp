// On a screen scaled to 200 %, the dice are drawn from the pictures made at twice the pixels,
// at the size they have on any screen; a person's own pictures without such a twin, or with one
// of another size, are shown as they are. On an unscaled screen (the test command runs this
// there too) the twins are not read at all.

#include "kuz_dice.h"
#include "kuz_main.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestHiDpi : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void diceAreSharp_data();
    void diceAreSharp();
};

namespace {
// The ratio the run asks for: twice the pixels at QT_SCALE_FACTOR=2, as a person's setting would.
qreal askedRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2") ? 2.0 : 1.0;
}
} // namespace

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), askedRatio());
}

void TestHiDpi::diceAreSharp_data()
{
    QTest::addColumn<bool>("ownPictures");
    QTest::addColumn<int>("twinSize"); // 0: no twin
    QTest::addColumn<qreal>("ratio");
    const qreal scaled = askedRatio();
    QTest::newRow("the game's pictures") << false << 0 << scaled;
    QTest::newRow("a person's own, one size only") << true << 0 << 1.0;
    QTest::newRow("a person's own, twins of another size") << true << 60 << 1.0;
    QTest::newRow("a person's own, twins of twice the size") << true << 100 << scaled;
}

void TestHiDpi::diceAreSharp()
{
    QFETCH(bool, ownPictures);
    QFETCH(int, twinSize);
    QFETCH(qreal, ratio);
    const QString shippedTwin = QDir::current().filePath(QStringLiteral("dices/dice%1@2x.jpg"));
    std::optional<PictureFolder> own;
    if (ownPictures)
        own.emplace(); // the shipped pictures at one size, in a folder of the person's
    for (int pips = 1; twinSize && pips <= 6; ++pips) {
        const QImage twin = QImage(shippedTwin.arg(pips)).scaled(twinSize, twinSize);
        QVERIFY(twin.save(own->dicesPath() + QStringLiteral("/dice%1@2x.jpg").arg(pips)));
    }

    QList<QPixmap> rolled;
    whenModal<TfDice>([&rolled](TfDice *dice) {
        finishThrow(dice);
        for (const char *name : {"imDice1", "imDice2", "imDice3"})
            rolled << control<QLabel>(dice, name)->pixmap();
        playRollingTurn(dice, {});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(rolled.size(), 3);
    for (const QPixmap &picture : rolled) {
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(50, 50)); // the same size on any screen
    }

    // The table's dice take the same pictures, stretched to their 40 x 40 places.
    const QPixmap onTable = control<QLabel>(table(), "imDice21")->pixmap();
    QCOMPARE(onTable.devicePixelRatio(), ratio);
    const QImage drawn = control<QLabel>(table(), "imDice21")->grab().toImage();
    QCOMPARE(drawn.size(), QSize(40, 40) * askedRatio()); // device pixels of a 40 x 40 place
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
