// On a screen scaled to 200 %, the dice are drawn from the pictures made at twice the pixels,
// at the size they have on any screen; a person's own pictures without such a twin are shown
// as they are.

#include "kuz_dice.h"
#include "kuz_main.h"
#include "testsupport.h"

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

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHiDpi::diceAreSharp_data()
{
    QTest::addColumn<bool>("ownPictures");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("the game's pictures") << false << 2.0;
    QTest::newRow("a person's own, one size only") << true << 1.0;
}

void TestHiDpi::diceAreSharp()
{
    QFETCH(bool, ownPictures);
    QFETCH(qreal, ratio);
    std::optional<PictureFolder> own;
    if (ownPictures)
        own.emplace(); // the shipped pictures at one size, in a folder of the person's

    QList<QPixmap> rolled;
    whenModal<TfDice>([&rolled](TfDice *dice) {
        finishThrow(dice);
        for (const char *name : {"imDice1", "imDice2", "imDice3"})
            rolled << control<QLabel>(dice, name)->pixmap();
        playRollingTurn(dice, {});
    });
    roll(2)->click();
    QCOMPARE(rolled.size(), 3);
    for (const QPixmap &picture : rolled) {
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(50, 50)); // the same size on any screen
    }

    // The table's dice take the same pictures, stretched to their 40 x 40 places.
    const QPixmap onTable = control<QLabel>(table(), "imDice21")->pixmap();
    QCOMPARE(onTable.devicePixelRatio(), ratio);
    const QImage drawn = control<QLabel>(table(), "imDice21")->grab().toImage();
    QCOMPARE(drawn.size(), QSize(80, 80)); // device pixels of a 40 x 40 place
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
