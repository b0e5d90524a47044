// Under GNOME's platform theme (run on xcb with QT_QPA_PLATFORMTHEME=gnome), where Return
// presses the focused button: Enter still reaches a dice window's default button from any of
// its controls, so that keyboard play does not stall on a dice-count choice.

#include "kuz_dice.h"
#include "kuz_main.h"
#include "testsupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

class TestGnome : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void enterThrowsFromAFocusedChoice_data();
    void enterThrowsFromAFocusedChoice();
};

void TestGnome::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The theme is in force: in a plain dialog, Return presses the focused radio button and the
    // default button never sees it.
    QDialog plain;
    auto *layout = new QVBoxLayout(&plain);
    auto *radio = new QRadioButton(QStringLiteral("choice"), &plain);
    auto *ok = new QPushButton(QStringLiteral("OK"), &plain);
    layout->addWidget(radio);
    layout->addWidget(ok);
    ok->setDefault(true);
    bool pressed = false;
    connect(ok, &QPushButton::clicked, this, [&pressed] { pressed = true; });
    plain.show();
    QVERIFY(QTest::qWaitForWindowActive(&plain));
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Return);
    QVERIFY2(radio->isChecked() && !pressed, "Return does not press the focused button: not GNOME's theme");
}

void TestGnome::enterThrowsFromAFocusedChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("key");
    QTest::newRow("1 die, Return") << QStringLiteral("rbDices1") << int(Qt::Key_Return);
    QTest::newRow("2 dice, Enter") << QStringLiteral("rbDices2") << int(Qt::Key_Enter);
    QTest::newRow("3 dice (checked), Return") << QStringLiteral("rbDices3") << int(Qt::Key_Return);
}

void TestGnome::enterThrowsFromAFocusedChoice()
{
    QFETCH(QString, choice);
    QFETCH(int, key);
    int thrown = -1;
    QString total;
    whenModal<TfDice>([&](TfDice *dice) {
        QVERIFY(QTest::qWaitForWindowActive(dice));
        finishThrow(dice); // the first throw starts by itself
        auto *radio = dice->findChild<QRadioButton *>(choice);
        QVERIFY(radio);
        // Clicked, as a person chooses: the choice has the focus.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QTRY_VERIFY(radio->hasFocus());
        QVERIFY(radio->isChecked());
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad);
        finishThrow(dice);
        const auto second = dice->sheet().dice[1];
        thrown = int(std::count_if(second.begin(), second.end(), [](int pips) { return pips != 0; }));
        total = control<QLineEdit>(dice, "edTotal")->text();
        playRollingTurn(dice, {3});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(thrown, choice.right(1).toInt()); // the second throw, with the dice chosen
    QVERIFY(!total.isEmpty());
}

QTEST_MAIN(TestGnome)
#include "tst_gnome.moc"
