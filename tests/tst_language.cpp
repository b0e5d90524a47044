// The game's language follows the desktop: English on English desktops, German (the game's
// own) on German and C desktops and wherever it has no translation. Every window, message and
// the manual are walked for words of the other language.

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "language.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(Language)

namespace {
// Everything a window shows or tells a screen reader, the seat names in its boxes included.
QStringList textsOf(const QWidget *window)
{
    QStringList texts{window->windowTitle(), window->accessibleDescription()};
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        else if (const auto *box = qobject_cast<const QLineEdit *>(w); box && box->objectName().startsWith(QStringLiteral("edPlayer")))
            texts << box->text();
        else if (const auto *panel = qobject_cast<const QPlainTextEdit *>(w))
            texts << panel->toPlainText();
        else if (const auto *menu = qobject_cast<const QMenu *>(w))
            texts << menu->title();
    }
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->statusTip() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// The texts in which a word of the other language stands, the seats' default names included.
QStringList foreign(const QStringList &texts, Language language)
{
    static const QRegularExpression german(
        QStringLiteral("[äöüÄÖÜß]|\\b(Spiel|Spieler|Würfel\\w*|Wurf|Würfe|Augen|Punkte?|Runde|Zug|Fertig|Neu|Verlassen|"
                       "Hilfe|Einstellungen|und|nach|Eingabefehler|Summe|Hinweis|Schließen|Interaktiv|Anwendung)\\b"));
    static const QRegularExpression english(
        QStringLiteral("\\b(Player|Players|Roll|Rolls|Rolling|Done|Stop|Points?|Pips?|Throw|Help|Game|Settings|Quit|New|"
                       "About|Close|the|and|after|dice|wins?|Round)\\b"));
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(language == Language::English ? german : english))
            found << text;
    }
    return found;
}
} // namespace

class TestLanguage : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void everyWindowSpeaksOneLanguage_data();
    void everyWindowSpeaksOneLanguage();

private:
    QStringList playAndCollect();
};

void TestLanguage::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("C") << QStringList{"C"} << Language::German;
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << Language::German;
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
    QTest::newRow("British") << QStringList{"en-GB", "en-Latn-GB"} << Language::English;
    QTest::newRow("German before English") << QStringList{"de", "de-DE", "en", "en-US"} << Language::German;
    QTest::newRow("French, then English") << QStringList{"fr", "fr-FR", "en", "en-US"} << Language::English;
    QTest::newRow("French only") << QStringList{"fr-FR", "fr"} << Language::German;
}

void TestLanguage::languageFollowsTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(languageFor(uiLanguages), language);
}

void TestLanguage::everyWindowSpeaksOneLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English desktop") << Language::English;
    QTest::newRow("German desktop") << Language::German;
}

QStringList TestLanguage::playAndCollect()
{
    // A whole round in each dice window, a refused name, the help and the About message.
    QStringList texts = textsOf(table());
    MessageCatcher catcher;
    whenModal<TfDice>([&texts](TfDice *dice) {
        finishThrow(dice);
        texts << textsOf(dice);
        playRollingTurn(dice);
    });
    roll(2)->click();
    roll(1)->click(); // the computer
    texts << textsOf(table());

    item("mSettingsDicesReal")->trigger();
    whenModal<TfDice2>([&texts](TfDice2 *entry) {
        texts << textsOf(entry);
        typeEntries(entry, {"6", "6", "6"}); // too few throws: refused
        typeEntries(entry, {"", "", "", "1", "", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    texts << textsOf(table());

    nameBox(2)->setFocus();
    nameBox(2)->selectAll();
    QTest::keyClick(nameBox(2), Qt::Key_Backspace);
    QTest::keyClick(nameBox(2), Qt::Key_Return); // refused

    item("mHelpHelp")->trigger();
    texts << textsOf(windows.fHelp.get());
    item("mHelpAbout")->trigger();

    for (const auto &message : catcher.messages())
        texts << message.title << message.text << message.informativeText;
    return texts;
}

void TestLanguage::everyWindowSpeaksOneLanguage()
{
    QFETCH(Language, language);
    // The windows read their texts when they are made: made again under the language.
    closeWindows();
    QTranslator *before = qApp->findChild<QTranslator *>();
    installTranslations(*qApp, language);
    openWindows();

    const QStringList texts = playAndCollect();
    QVERIFY(texts.size() > 200);
    QCOMPARE(foreign(texts, language), QStringList());

    for (QTranslator *translator : qApp->findChildren<QTranslator *>())
        if (translator != before)
            delete translator;
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
