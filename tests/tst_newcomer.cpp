// What a newcomer is shown, in German and in English: what each number of dice risks and what
// is left to 21 in the rolling window, the running total in the entry window, the round and its
// winners on the table, default seat names in the game's language, and settings that say what
// they do.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "language.h"
#include "dicepicture.h"
#include "gamereport.h"
#include "numberbox.h"
#include "throwing.h"
#include "testsupport.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

namespace {
// Rows for a test that runs in each of the game's languages.
void bothLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("English") << QStringLiteral("en");
}
} // namespace

class TestNewcomer : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rollingWindowTellsTheRisks_data();
    void rollingWindowTellsTheRisks();
    void entryWindowAddsUp_data();
    void entryWindowAddsUp();
    void tableCountsRoundsAndMarksWinners();
    void seatNamesFollowTheLanguage_data();
    void seatNamesFollowTheLanguage();
    void settingsSayWhatTheyDo_data();
    void settingsSayWhatTheyDo();
    void countedWordsAreTheLanguagesOwn_data();
    void countedWordsAreTheLanguagesOwn();
    void aThirdThrowAt21IsExplained_data();
    void aThirdThrowAt21IsExplained();
    void entryWindowShowsTheChances_data();
    void entryWindowShowsTheChances();
    void longNamesEndInAnEllipsis();

private:
    // Opens the windows in the language of the test's row (English where it asks for it).
    void speak(const QString &language);
    bool english() const { return m_language == QStringLiteral("en"); }
    QString say(const char *german, const char *inEnglish) const
    {
        return QString::fromUtf8(english() ? inEnglish : german);
    }
    QString m_language = QStringLiteral("de");
};

void TestNewcomer::init()
{
    m_language = QStringLiteral("de");
    openWindows();
}

void TestNewcomer::cleanup()
{
    closeWindows();
    dropTranslations();
}

void TestNewcomer::speak(const QString &language)
{
    m_language = language;
    if (language != QStringLiteral("de"))
        TableFixture::speak(language);
}

void TestNewcomer::rollingWindowTellsTheRisks_data()
{
    bothLanguages();
}

void TestNewcomer::rollingWindowTellsTheRisks()
{
    QFETCH(QString, language);
    speak(language);
    QStringList seen;
    whenModal<TfDice>([&](TfDice *dice) {
        seen << control<QLabel>(dice, "laDiceChoice")->text();
        const auto chances = [&] {
            for (const char n : {'1', '2', '3'}) {
                auto *radio = control<QRadioButton>(dice, (QByteArray("rbDices") + n).constData());
                // Shown under the choice, whole as its tip, and said by the choice itself to a screen
                // reader: its own description, not a label's.
                auto *label = control<QLabel>(dice, (QByteArray("laChance") + n).constData());
                QCOMPARE(label->buddy(), nullptr);
                QCOMPARE(radio->toolTip(), QString());
                QCOMPARE(label->toolTip(), radio->accessibleDescription());
                QCOMPARE(label->text().section(QStringLiteral(": "), 1), radio->accessibleDescription().section(QStringLiteral(": "), 1));
                seen << radio->accessibleDescription();
            }
        };
        RollingWindowDriver::scriptThrows(dice, {{4, 4, 4}, {6, 6, 6}});
        finishThrow(dice);
        seen << control<QLabel>(dice, "laLeft")->text();
        chances(); // 9 left: 36 of 36, 30 of 36, 81 of 216
        control<QPushButton>(dice, "btRoll")->click();
        finishThrow(dice);
        seen << control<QLabel>(dice, "laLeft")->text();
        chances(); // over 21: no more throws, no more chances
        control<QPushButton>(dice, "btDone")->click();
    });
    roll(2)->click();
    waitForModalActions();
    const QString chance = say("Chance, bei 21 oder darunter zu bleiben: %1\u00a0%", "Chance to stay at 21 or under: %1%");
    QCOMPARE(seen, (QStringList{say("Nächster Wurf mit:", "Next throw with:"), say("noch 9 bis 21", "9 to go to 21"),
                                chance.arg(100), chance.arg(83), chance.arg(38), say("über 21", "over 21"), QString(),
                                QString(), QString()}));
}

void TestNewcomer::entryWindowAddsUp_data()
{
    bothLanguages();
}

void TestNewcomer::entryWindowAddsUp()
{
    QFETCH(QString, language);
    speak(language);
    item("mSettingsDicesReal")->trigger();
    struct Seen
    {
        QString total;
        QString words;
        QColor colour;
    };
    QList<Seen> seen;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        auto *total = control<QLineEdit>(entry, "edTotal");
        auto *words = control<QLabel>(entry, "laLeft");
        const auto look = [&] { seen.append({total->text(), words->text(), total->palette().color(QPalette::Base)}); };
        look();
        for (const auto &[box, pips] : std::vector<std::pair<const char *, QString>>{
                 {"edDice11", "6"}, {"edDice12", "6"}, {"edDice13", "6"}, {"edDice21", "3"}, {"edDice31", "1"}}) {
            auto *field = control<QLineEdit>(entry, box);
            field->setFocus();
            typeText(field, pips);
            look();
        }
        control<QPushButton>(entry, "btDone")->click();
    });
    roll(2)->click();
    waitForModalActions();
    const QColor normal = QPalette().color(QPalette::Base);
    QCOMPARE(seen.size(), 6);
    const QList<std::tuple<QString, QString, QColor>> expected{
        {"", "", normal},
        {"6", say("noch 15 bis 21", "15 to go to 21"), normal},
        {"12", say("noch 9 bis 21", "9 to go to 21"), normal},
        {"18", say("noch 3 bis 21", "3 to go to 21"), normal},
        // Two throws make 21, which does not stand yet: a third throw is due, and the colour waits.
        {"21", say("21 – ein dritter Wurf muss noch sein", "21 – a third throw is still due"), normal},
        {"22", say("über 21", "over 21"), QColor(255, 0, 0)},
    };
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].total, std::get<0>(expected[i]));
        QCOMPARE(seen[i].words, std::get<1>(expected[i]));
        QCOMPARE(seen[i].colour, std::get<2>(expected[i]));
    }
}

void TestNewcomer::tableCountsRoundsAndMarksWinners()
{
    auto *status = control<QLabel>(table(), "laStatus");
    const auto framed = [this](int seat) {
        return control<QFrame>(table(), QByteArray("frWinner" + QByteArray::number(seat)).constData())->isVisible()
               && nameBox(seat)->font().bold();
    };
    // Neither frame nor bold name.
    const auto plain = [this](int seat) {
        return !control<QFrame>(table(), QByteArray("frWinner" + QByteArray::number(seat)).constData())->isVisible()
               && !nameBox(seat)->font().bold();
    };
    QVERIFY(status->text().startsWith(QStringLiteral("Runde 1. ")));
    playScripted(1, Pips{{{6, 6, 6}}}, 18); // seat 2 throws three ones first
    QVERIFY2(status->text().startsWith(QStringLiteral("Computer: 18 Augen (6, 6, 6). Runde 1 vorbei: Computer gewinnt")),
             qPrintable(status->text()));
    QVERIFY(framed(1));
    QVERIFY(plain(2));
    QCOMPARE(nameBox(1)->accessibleDescription(), QStringLiteral("Gewinnt Runde 1"));

    // Seat 2's press opens round 2: the marks go.
    playScripted(2, Pips{{{6, 6, 6}}}, 18);
    QVERIFY2(status->text().startsWith(QStringLiteral("Runde 2. ")), qPrintable(status->text()));
    QVERIFY(plain(1) && plain(2));
    QCOMPARE(nameBox(1)->accessibleDescription(), QString());

    // A tie marks both; a new game starts at round 1 without marks.
    playScripted(1, Pips{{{6, 6, 6}}}, 18);
    QVERIFY(framed(1) && framed(2));
    item("mGameNew")->trigger();
    QVERIFY(plain(1) && plain(2));
    QVERIFY(status->text().startsWith(QStringLiteral("Runde 1. ")));
}

void TestNewcomer::seatNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // seats 1 to 3 once three people play
    QTest::newRow("German") << QStringLiteral("de") << QStringList{"Spieler 1", "Spieler 2", "Spieler 3"};
    QTest::newRow("English") << QStringLiteral("en") << QStringList{"Player 1", "Player 2", "Player 3"};
}

void TestNewcomer::seatNamesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    speak(language);
    QCOMPARE(nameBox(2)->text(), names[1]);
    item("mSettingsPlayers3")->trigger();
    item("mSettingsPlayersComputer")->trigger();
    QCOMPARE((QStringList{nameBox(1)->text(), nameBox(2)->text(), nameBox(3)->text()}), names);

    // The rule compares the names shown: seat 2 may not take seat 3's.
    MessageCatcher catcher;
    nameBox(2)->setFocus();
    nameBox(2)->selectAll();
    typeText(nameBox(2), names[2]);
    QTest::keyClick(nameBox(2), Qt::Key_Return);
    QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
    QCOMPARE(nameBox(2)->text(), names[1]);
}

void TestNewcomer::settingsSayWhatTheyDo_data()
{
    bothLanguages();
}

void TestNewcomer::settingsSayWhatTheyDo()
{
    QFETCH(QString, language);
    speak(language);
    for (const char *name : {"mSettingsPlayers2", "mSettingsPlayers3", "mSettingsPlayersComputer", "mSettingsDicesApp",
                             "mSettingsDicesInt", "mSettingsDicesReal", "mSettingsDicesAuto", "mSettingsEval1",
                             "mSettingsEval2", "mSettingsEval3", "mSettingsEval4"}) {
        QAction *setting = item(name);
        QVERIFY2(setting->statusTip().size() > 30, name);
        QCOMPARE(setting->toolTip(), setting->statusTip());
    }
    // A greyed rule says why; with three players it is chosen like the others.
    const QString needsThree = say("Nur mit 3 Spielern", "Only with 3 players");
    QVERIFY(!item("mSettingsEval4")->isEnabled());
    QVERIFY(item("mSettingsEval4")->statusTip().contains(needsThree));
    QVERIFY(!item("mSettingsEval1")->statusTip().contains(needsThree));
    item("mSettingsPlayers3")->trigger();
    QVERIFY(item("mSettingsEval4")->isEnabled());
    QVERIFY(!item("mSettingsEval4")->statusTip().contains(needsThree));
    QVERIFY(item("mSettingsEval4")->statusTip().contains(say("genau 21", "exactly 21")));

    if (english()) { // the dice methods say what they do in their captions
        QCOMPARE(item("mSettingsDicesApp")->text().remove(QLatin1Char('&')), QStringLiteral("Animated dice"));
        QCOMPARE(item("mSettingsDicesInt")->text().remove(QLatin1Char('&')), QStringLiteral("Stop the dice yourself"));
        QCOMPARE(item("mSettingsDicesReal")->text().remove(QLatin1Char('&')), QStringLiteral("Real dice"));
    }
}

void TestNewcomer::countedWordsAreTheLanguagesOwn_data()
{
    bothLanguages();
}

void TestNewcomer::countedWordsAreTheLanguagesOwn()
{
    // One pip, one point: the singular comes from the translation, German's own file included;
    // percentages as the language writes them; the English status line counts pips too.
    QFETCH(QString, language);
    speak(language);
    QCOMPARE(pipsInWords(1), say("1 Auge", "1 pip"));
    QCOMPARE(pipsInWords(5), say("5 Augen", "5 pips"));
    QCOMPARE(pointsInWords(1), say("1 Punkt", "1 point"));
    QCOMPARE(pointsInWords(3), say("3 Punkte", "3 points"));
    QCOMPARE(sumInWords(finishedTurnState(1)), say("1 Auge", "1 pip"));
    QCOMPARE(standingInWords(totalState(20, 3)), say("noch 1 bis 21", "1 to go to 21"));
    QCOMPARE(percentInWords(83), say("83\u00a0%", "83%"));
    playScripted(2, Pips{{{6, 6, 6}, {6, 0, 0}}}, 24);
    auto *status = control<QLabel>(table(), "laStatus");
    QVERIFY2(status->text().contains(say("24 Augen, über 21", "24 pips, over 21")), qPrintable(status->text()));
}

void TestNewcomer::aThirdThrowAt21IsExplained_data()
{
    bothLanguages();
}

void TestNewcomer::aThirdThrowAt21IsExplained()
{
    // 21 after two throws does not end a turn: the rolling window says why a throw is still
    // due, and the table says why the computer (or anyone) then threw a third time.
    QFETCH(QString, language);
    speak(language);
    QString left;
    QString total;
    whenModal<TfDice>([&](TfDice *dice) {
        RollingWindowDriver::scriptThrows(dice, {{6, 6, 5}, {4}});
        finishThrow(dice);
        control<QRadioButton>(dice, "rbDices1")->click();
        control<QPushButton>(dice, "btRoll")->click();
        finishThrow(dice);
        left = control<QLabel>(dice, "laLeft")->text();
        total = control<QLineEdit>(dice, "edTotal")->accessibleDescription();
        playRollingTurn(dice, {1});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(left, say("21 – ein dritter Wurf muss noch sein", "21 – a third throw is still due"));
    QCOMPARE(total, say("21 Augen, ein dritter Wurf muss noch sein", "21 pips, a third throw is still due"));
    auto *status = control<QLabel>(table(), "laStatus");
    QVERIFY2(status->text().contains(say("Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.",
                                         "Exactly 21 after two throws: a third throw was still due.")),
             qPrintable(status->text()));
}

void TestNewcomer::entryWindowShowsTheChances_data()
{
    bothLanguages();
}

void TestNewcomer::entryWindowShowsTheChances()
{
    // Once the first throw is in, the entry window shows what each number of real dice risks.
    QFETCH(QString, language);
    speak(language);
    item("mSettingsDicesReal")->trigger();
    QStringList seen;
    whenModal<TfDice2>([&](TfDice2 *entry) {
        auto *chances = control<QLabel>(entry, "laChances");
        for (const char *box : {"edDice11", "edDice12", "edDice13"}) {
            seen << chances->text();
            QTest::keyClicks(control<QLineEdit>(entry, box), QStringLiteral("4"));
        }
        seen << chances->text(); // 12: nine left
        typeEntries(entry, {"", "", "", "6", "6", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(seen.mid(0, 3), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(seen[3], say("Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel 100\u00a0%, 2 Würfel "
                          "83\u00a0%, 3 Würfel 38\u00a0%",
                          "Chance that the next throw stays at 21 or under: 1 die 100%, 2 dice 83%, 3 dice 38%"));
}

void TestNewcomer::longNamesEndInAnEllipsis()
{
    // A name too long for its place ends in "…" where it is cut; the tip and a screen reader have
    // it whole; the name box shows it from its start.
    const QString name = QStringLiteral("Maximilian Alexander von Hohenstein-Lichtenberg");
    nameBox(2)->setFocus();
    nameBox(2)->selectAll();
    typeText(nameBox(2), name);
    roll(2)->setFocus(); // ends the editing
    QCOMPARE(nameBox(2)->cursorPosition(), 0);
    QString shown;
    QString tip;
    QString said;
    whenModal<TfDice>([&](TfDice *dice) {
        auto *thrower = control<QLabel>(dice, "laPlayer");
        shown = thrower->text();
        tip = thrower->toolTip();
        said = thrower->accessibleName();
        QVERIFY(thrower->fontMetrics().horizontalAdvance(shown) <= thrower->width());
        playRollingTurn(dice);
    });
    roll(2)->click();
    waitForModalActions();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(name.startsWith(shown.mid(8).chopped(1)));
    QCOMPARE(tip, QStringLiteral("Am Zug: ") + name);
    QCOMPARE(said, QStringLiteral("Am Zug: ") + name);
}

QTEST_MAIN(TestNewcomer)
#include "tst_newcomer.moc"
