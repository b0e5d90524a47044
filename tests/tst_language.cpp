// The game's language follows the desktop: the first of the desktop's languages that the game has
// a translation for, German (the game's own) where it has none. Every translation is walked
// through every window, message and the manual for texts left in German, and its counted
// phrases, default seat names and the manual's layout are checked.

#include "dicepicture.h"
#include "gamereport.h"
#include "helptext.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "language.h"
#include "testsupport.h"
#include "throwsheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
// Where the first glyph of text's character at index stands from the left, with text laid out
// on one line as label lays out its own.
qreal leftEdgeOf(const QLabel *label, const QString &text, int index)
{
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(index, 1);
    if (runs.isEmpty() || runs.first().positions().isEmpty())
        return -1;
    return runs.first().positions().first().x();
}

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

// The texts in which a word of the other language stands: German ones in every translation,
// English ones in German.
QStringList foreign(const QStringList &texts, const QString &language)
{
    QString words = QStringLiteral("Spiel|Spieler|Würfel\\w*|Wurf|Würfe|Augen?|Punkte?|Runde|Zug|Fertig|Neu|Verlassen|"
                                   "Hilfe|Einstellungen|und|nach|Eingabefehler|Summe|Hinweis|Schließen|Interaktiv|"
                                   "Anwendung|ist|der|das|mit|bis|noch|genau|vorbei|gewinnt");
    // Portuguese writes "das" (de + as) itself.
    if (language == QStringLiteral("pt_BR"))
        words.remove(QStringLiteral("|das"));
    // Swedish and Turkish write ä, ö and ü themselves: there only German words count.
    const bool ownUmlauts = language == QStringLiteral("sv") || language == QStringLiteral("tr");
    const QRegularExpression german((ownUmlauts ? QString() : QStringLiteral("[äöüÄÖÜß]|")) + QStringLiteral("\\b(")
                                    + words + QStringLiteral(")\\b"));
    static const QRegularExpression english(
        QStringLiteral("\\b(Player|Players|Roll|Rolls|Rolling|Done|Stop|Points?|Pips?|Throw|Help|Game|Settings|Quit|New|"
                       "About|Close|the|and|after|dice|wins?|Round)\\b"));
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(language == sourceLanguage ? english : german))
            found << text;
    }
    return found;
}

// Asked after the game's translation, so it hears only the game's texts that the translation
// lacks (Qt's own classes, whose names start with Q, have theirs elsewhere).
class MissingTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (context && context[0] != 'Q')
            m_missing.insert(QString::fromUtf8(context) + QStringLiteral(": ") + QString::fromUtf8(source).left(60));
        return {};
    }
    bool isEmpty() const override { return false; }
    QStringList missing() const
    {
        QStringList list(m_missing.cbegin(), m_missing.cend());
        list.sort();
        return list;
    }

private:
    mutable QSet<QString> m_missing;
};

// Every language the test knows by its own words; a new translation adds its row here.
struct Speech
{
    QString language;
    QString seatName; // %1 is the seat's number
    QStringList pips; // 1, 2, 5 and 22 pips
    QStringList points; // 1, 2, 5 and 22 points
    QString percent; // 38 %
};
const QList<Speech> &speeches()
{
    static const QList<Speech> all{
        {"de", "Spieler %1", {"1 Auge", "2 Augen", "5 Augen", "22 Augen"},
         {"1 Punkt", "2 Punkte", "5 Punkte", "22 Punkte"}, "38\u00a0%"},
        {"en", "Player %1", {"1 pip", "2 pips", "5 pips", "22 pips"}, {"1 point", "2 points", "5 points", "22 points"}, "38%"},
        {"es", "Jugador %1", {"1 punto", "2 puntos", "5 puntos", "22 puntos"},
         {"1 punto", "2 puntos", "5 puntos", "22 puntos"}, "38\u00a0%"},
        {"fr", "Joueur %1", {"1 point", "2 points", "5 points", "22 points"},
         {"1 point", "2 points", "5 points", "22 points"}, "38\u202f%"},
        {"it", "Giocatore %1", {"1 punto", "2 punti", "5 punti", "22 punti"},
         {"1 punto", "2 punti", "5 punti", "22 punti"}, "38%"},
        {"nl", "Speler %1", {"1 oog", "2 ogen", "5 ogen", "22 ogen"}, {"1 punt", "2 punten", "5 punten", "22 punten"}, "38%"},
        {"pl", "Gracz %1", {"1 oczko", "2 oczka", "5 oczek", "22 oczka"},
         {"1 punkt", "2 punkty", "5 punktów", "22 punkty"}, "38%"},
        {"pt_BR", "Jogador %1", {"1 bolinha", "2 bolinhas", "5 bolinhas", "22 bolinhas"},
         {"1 ponto", "2 pontos", "5 pontos", "22 pontos"}, "38%"},
        {"cs", "Hráč %1", {"1 oko", "2 oka", "5 ok", "22 ok"}, {"1 bod", "2 body", "5 bodů", "22 bodů"}, "38\u00a0%"},
        {"sv", "Spelare %1", {"1 prick", "2 prickar", "5 prickar", "22 prickar"},
         {"1 poäng", "2 poäng", "5 poäng", "22 poäng"}, "38\u00a0%"},
        {"ru", "Игрок %1", {"1 очко", "2 очка", "5 очков", "22 очка"}, {"1 балл", "2 балла", "5 баллов", "22 балла"},
         "38\u00a0%"},
        {"uk", "Гравець %1", {"1 очко", "2 очки", "5 очок", "22 очки"}, {"1 бал", "2 бали", "5 балів", "22 бали"}, "38%"},
        {"tr", "Oyuncu %1", {"1 nokta", "2 nokta", "5 nokta", "22 nokta"}, {"1 puan", "2 puan", "5 puan", "22 puan"}, "%38"},
        {"ja", "プレイヤー%1", {"1の目", "2の目", "5の目", "22の目"}, {"1点", "2点", "5点", "22点"}, "38%"},
        {"zh_CN", "玩家%1", {"1点", "2点", "5点", "22点"}, {"1分", "2分", "5分", "22分"}, "38%"},
        {"he", "שחקן %1", {"נקודה אחת", "2 נקודות", "5 נקודות", "22 נקודות"},
         {"נקודה אחת", "2 נקודות", "5 נקודות", "22 נקודות"}, "38%"},
        {"ar", "اللاعب %1", {"نقطة واحدة", "نقطتان", "5 نقاط", "22 نقطة"}, {"نقطة واحدة", "نقطتان", "5 نقاط", "22 نقطة"},
         "38%"},
    };
    return all;
}

// The columns a line takes in a monospaced font: Chinese and Japanese characters take two, marks
// that sit on a letter none.
int displayWidth(const QString &line)
{
    int width = 0;
    for (const char32_t c : line.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format)
            continue;
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                          || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                          || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

// Each message of a translation file: its source and its translated forms.
QList<QPair<QString, QStringList>> messagesOf(const QString &file)
{
    QList<QPair<QString, QStringList>> messages;
    QFile ts(QStringLiteral(KUZ_TRANSLATIONS "/") + file);
    if (!ts.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&ts);
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("message")) {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            messages.append(QPair<QString, QStringList>());
        } else if (messages.isEmpty()) {
            continue;
        } else if (xml.name() == QStringLiteral("source")) {
            messages.last().first = xml.readElementText();
        } else if (xml.name() == QStringLiteral("numerusform")
                   || (xml.name() == QStringLiteral("translation") && !numerus)) {
            messages.last().second << xml.readElementText();
        }
    }
    return messages;
}

// The letter a caption's mnemonic marker underlines, in lower case; none without one.
QChar mnemonicOf(const QString &caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

void everyTranslationFile()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : QDir(QStringLiteral(KUZ_TRANSLATIONS)).entryList({"kullerzahl_*.ts"}))
        if (file != QStringLiteral("kullerzahl_%1.ts").arg(sourceLanguage)) // German's own holds only plural forms
            QTest::newRow(qPrintable(file)) << file;
}

} // namespace

class TestLanguage : public TableFixture
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void everyTranslationIsBuiltIn();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void languageComesFromTheEnvironment_data();
    void languageComesFromTheEnvironment();
    void everyWindowSpeaksOneLanguage_data();
    void everyWindowSpeaksOneLanguage();
    void countsFollowTheLanguage_data();
    void countsFollowTheLanguage();
    void numbersFollowTheDesktopsRegion_data();
    void numbersFollowTheDesktopsRegion();
    void roundResultUsesTheLanguagesSigns_data();
    void roundResultUsesTheLanguagesSigns();
    void statusLineHasOneColonASentence_data();
    void statusLineHasOneColonASentence();
    void namesAreJoinedAsTheLanguageWritesThem_data();
    void namesAreJoinedAsTheLanguageWritesThem();
    void inputErrorEndsWithTheLanguagesMark_data();
    void inputErrorEndsWithTheLanguagesMark();
    void textPanelsStartOnTheLanguagesSide_data();
    void textPanelsStartOnTheLanguagesSide();
    void defaultSeatNamesFollowTheNameRule_data();
    void defaultSeatNamesFollowTheNameRule();
    void manualKeepsItsLayout_data();
    void manualKeepsItsLayout();
    void manualUnderlinesAreAsWideAsTheirHeadings_data();
    void manualUnderlinesAreAsWideAsTheirHeadings();
    void everyMenuUnderlinesEachLetterOnce_data();
    void everyMenuUnderlinesEachLetterOnce();
    void oneKindOfQuotationMarks_data();
    void oneKindOfQuotationMarks();
    void frenchTypography();
    void diceTotalIsNeverCalledPoints_data();
    void diceTotalIsNeverCalledPoints();

private:
    QStringList playAndCollect();
};

void TestLanguage::cleanup()
{
    closeWindows();
    dropTranslations();
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight); // a right-to-left language sets it
}

void TestLanguage::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("spoken"); // empty: the languages built into the game
    QTest::addColumn<QString>("language");
    const QStringList game;
    QTest::newRow("C") << QStringList{"C"} << game << "de";
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << game << "de";
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << game << "en";
    QTest::newRow("British") << QStringList{"en-GB", "en-Latn-GB"} << game << "en";
    QTest::newRow("German before English") << QStringList{"de", "de-DE", "en", "en-US"} << game << "de";
    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << game << "fr";
    QTest::newRow("Belgian Dutch") << QStringList{"nl-BE"} << game << "nl";
    QTest::newRow("Latin American Spanish") << QStringList{"es-419"} << game << "es";
    QTest::newRow("Polish, then French") << QStringList{"pl", "fr"} << game << "pl";
    QTest::newRow("Finnish, then Italian") << QStringList{"fi-FI", "fi", "it"} << game << "it";
    QTest::newRow("none spoken") << QStringList{"fi-FI", "hu-HU"} << game << "de";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << game << "zh_CN";
    // A translation for a region comes before the language's own.
    const QStringList portuguese{"de", "pt", "pt_BR"};
    QTest::newRow("Brazil") << QStringList{"pt-BR", "pt-Latn-BR"} << portuguese << "pt_BR";
    QTest::newRow("Portugal") << QStringList{"pt-PT"} << portuguese << "pt";
    QTest::newRow("Portugal, Brazil's words") << QStringList{"pt-PT", "pt"} << QStringList{"de", "pt_BR"} << "pt_BR";
    QTest::newRow("Swiss German before Brazil's") << QStringList{"de-CH", "pt-PT"} << QStringList{"de", "pt_BR"} << "de";
}

void TestLanguage::languageFollowsTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, spoken);
    QFETCH(QString, language);
    QCOMPARE(spoken.isEmpty() ? languageFor(uiLanguages) : languageFor(uiLanguages, spoken), language);
}

void TestLanguage::everyTranslationIsBuiltIn()
{
    // A language is its file: every translation in the source tree is in the program.
    QStringList files = QDir(QStringLiteral(KUZ_TRANSLATIONS)).entryList({"kullerzahl_*.ts"});
    QStringList expected{sourceLanguage};
    for (const QString &file : files)
        expected << file.mid(11).chopped(3);
    expected.removeDuplicates();
    QStringList built = gameLanguages();
    expected.sort();
    built.sort();
    QCOMPARE(built, expected);
    for (const Speech &speech : speeches())
        QVERIFY2(built.contains(speech.language), qPrintable(speech.language));
    QCOMPARE(built.size(), speeches().size()); // a new translation adds its row to speeches()
}

void TestLanguage::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : QDir(QStringLiteral(KUZ_TRANSLATIONS)).entryList({"kullerzahl_*.ts"}))
        if (file != QStringLiteral("kullerzahl_%1.ts").arg(sourceLanguage)) // German's own holds only plural forms
            QTest::newRow(qPrintable(file)) << file;
}

void TestLanguage::everyMessageIsTranslated()
{
    // Every message of the file is finished and keeps its source's placeholders; a counted one
    // says its count in at least one form. What the program reaches is checked below, window by
    // window; this also covers what no test reaches.
    QFETCH(QString, file);
    QFile ts(QStringLiteral(KUZ_TRANSLATIONS "/") + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.removeDuplicates();
        found.sort();
        return found;
    };
    QXmlStreamReader xml(&ts);
    QString source;
    QStringList forms;
    QStringList faults;
    int messages = 0;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QStringLiteral("translation")) {
            unfinished = !xml.attributes().value(QStringLiteral("type")).isEmpty();
            forms.clear();
        } else if (xml.isStartElement() && xml.name() == QStringLiteral("numerusform")) {
            forms << xml.readElementText();
        } else if (xml.isCharacters() && !xml.isWhitespace() && forms.isEmpty()) {
            forms << xml.text().toString();
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("message")) {
            ++messages;
            const QString what = source.left(50);
            if (unfinished || forms.isEmpty() || forms.contains(QString()))
                faults << QStringLiteral("untranslated: ") + what;
            QStringList wanted = placeholders(source);
            bool counted = false;
            for (const QString &form : forms) {
                QStringList got = placeholders(form);
                counted = counted || got.contains(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
                QStringList expected = wanted;
                expected.removeAll(QStringLiteral("%n"));
                if (got != expected)
                    faults << QStringLiteral("placeholders differ: ") + what;
            }
            if (wanted.contains(QStringLiteral("%n")) && !counted)
                faults << QStringLiteral("count not said: ") + what;
            if (!forms.isEmpty() && forms[0].count(QLatin1Char('\n')) != source.count(QLatin1Char('\n')))
                faults << QStringLiteral("other number of lines: ") + what;
            source.clear();
            forms.clear();
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(messages > 100);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestLanguage::languageComesFromTheEnvironment_data()
{
    // What the desktop sets, as the game is started from it; the game answers --help in the
    // language it picks, and Qt's own lines follow.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANGUAGE list, first spoken") << QStringList{"LANGUAGE=pl:fr", "LANG=pl_PL.UTF-8"} << "pl";
    QTest::newRow("LANGUAGE list, second spoken") << QStringList{"LANGUAGE=fi:fr", "LANG=fi_FI.UTF-8"} << "fr";
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=nl", "LANG=it_IT.UTF-8"} << "nl";
    QTest::newRow("LANG") << QStringList{"LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=it_IT.UTF-8", "LANG=fr_FR.UTF-8"} << "it";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=pl_PL.UTF-8", "LANG=es_ES.UTF-8"} << "pl";
    QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << "en";
    QTest::newRow("none spoken") << QStringList{"LANG=fi_FI.UTF-8"} << "de";
    QTest::newRow("right to left") << QStringList{"LANG=he_IL.UTF-8"} << "he";
    QTest::newRow("C") << QStringList{"LANG=C"} << "de";
}

void TestLanguage::languageComesFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KUZ_GAME), {QStringLiteral("--help")});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitCode(), 0);
    const QString help = QString::fromUtf8(game.readAllStandardOutput());

    QTranslator own;
    const QString description =
        "Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 "
        "erreichen, ohne darüber zu kommen.";
    QString expected = description;
    if (language != sourceLanguage && own.load(QStringLiteral(":/i18n/kullerzahl_%1.qm").arg(language)))
        expected = own.translate("main", description.toUtf8().constData());
    QVERIFY2(!expected.isEmpty(), qPrintable(language));
    QVERIFY2(help.simplified().contains(expected.simplified()), qPrintable(help));

    // Qt's own line for --version, which Qt translates into each of these languages.
    const char *option = "Displays version information.";
    QTranslator qt;
    QString qtLine = QString::fromLatin1(option);
    if (language != QStringLiteral("en")) {
        QVERIFY(qt.load(QLocale(language), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // Qt's own translation may leave a line in English (Hebrew does this one).
        if (const QString translated = qt.translate("QCommandLineParser", option); !translated.isEmpty())
            qtLine = translated;
    }
    QVERIFY2(help.contains(qtLine), qPrintable(help));
}

void TestLanguage::everyWindowSpeaksOneLanguage_data()
{
    addLanguageRows();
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
    waitForModalActions();
    roll(1)->click(); // the computer
    texts << textsOf(table());

    item("mSettingsDicesReal")->trigger();
    whenModal<TfDice2>([&texts](TfDice2 *entry) {
        texts << textsOf(entry);
        typeEntries(entry, {"6", "6", "6"}); // too few throws: refused
        typeEntries(entry, {"", "", "", "1", "", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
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
    QFETCH(QString, language);
    // The windows read their texts when they are made: made again under the language.
    closeWindows();
    dropTranslations();
    auto *missing = new MissingTexts;
    missing->setParent(qApp);
    QCoreApplication::installTranslator(missing);
    installTranslations(*qApp, language);
    openWindows();
    // Numbers and dates follow the language too.
    QCOMPARE(QLocale().language(), QLocale(language).language());

    const QStringList texts = playAndCollect();
    QVERIFY(texts.size() > 200);
    const QStringList german = foreign(texts, language);
    QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
    const QStringList untranslated = missing->missing();
    if (language != sourceLanguage)
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
}

void TestLanguage::countsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("pips");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("percent");
    for (const Speech &speech : speeches())
        QTest::newRow(qPrintable(speech.language)) << speech.language << speech.pips << speech.points << speech.percent;
}

void TestLanguage::countsFollowTheLanguage()
{
    // Each language's own plural forms: Polish has three (1 oczko, 2 oczka, 5 oczek, 22 oczka).
    QFETCH(QString, language);
    QFETCH(QStringList, pips);
    QFETCH(QStringList, points);
    QFETCH(QString, percent);
    dropTranslations();
    installGameTranslation(*qApp, language);
    QStringList saidPips;
    QStringList saidPoints;
    for (const int n : {1, 2, 5, 22}) {
        saidPips << pipsInWords(n);
        saidPoints << pointsInWords(n);
    }
    QCOMPARE(saidPips, pips);
    QCOMPARE(saidPoints, points);
    QCOMPARE(percentInWords(38), percent);
    // Typed pips and %n counts are 0 to 9, so every other number is too (Arabic mixed them).
    ThrowSheet sheet;
    sheet.dice[0] = {5, 6, 3};
    sheet.total = 14;
    const QString told = throwInWords(1, sheet) + percentInWords(38) + pointsInWords(22);
    for (const QChar c : told)
        QVERIFY2(!c.isDigit() || (c >= QLatin1Char('0') && c <= QLatin1Char('9')), qPrintable(told));
}

void TestLanguage::roundResultUsesTheLanguagesSigns_data()
{
    addLanguageRows();
}

void TestLanguage::roundResultUsesTheLanguagesSigns()
{
    // A round's result joins throws, faces, points and sentences with the language's own signs:
    // no space after Chinese and Japanese marks, French spaces before ";", Arabic commas.
    QFETCH(QString, language);
    speak(language);
    playScripted(1, Pips{{{5, 6, 3}, {2, 2, 0}, {1, 0, 0}}}, 19);
    const QString status = control<QLabel>(table(), "laStatus")->text();
    QVERIFY2(status.contains(QLatin1Char('5')) && status.contains(QLatin1Char('+')), qPrintable(status));
    // Each seat's gain reads "+5", its sign left of its digits, also among names that run
    // right to left.
    auto *label = control<QLabel>(table(), "laStatus");
    int gains = 0;
    for (qsizetype i = status.indexOf(QLatin1Char('+')); i >= 0 && i + 1 < status.size(); i = status.indexOf(QLatin1Char('+'), i + 1)) {
        if (!status.at(i + 1).isDigit())
            continue;
        ++gains;
        const qreal sign = leftEdgeOf(label, status, int(i));
        const qreal digit = leftEdgeOf(label, status, int(i + 1));
        QVERIFY2(sign >= 0 && digit >= 0 && sign < digit, qPrintable(QStringLiteral("%1 at %2, %3 at %4 in %5")
                                                                        .arg(status.at(i)).arg(sign).arg(status.at(i + 1)).arg(digit).arg(status)));
    }
    QCOMPARE(gains, 2);
    const QHash<QString, QString> wrong{
        {"fr", QStringLiteral("[^\\x{202f}\\x{a0}][;:!?]")},
        {"ja", QStringLiteral("[。：、；] ")},
        {"zh_CN", QStringLiteral("[。：、；] ")},
        {"ar", QStringLiteral("[,;]")},
    };
    if (wrong.contains(language)) {
        const QRegularExpression fault(wrong.value(language));
        QVERIFY2(!status.contains(fault), qPrintable(status));
    }
}

void TestLanguage::statusLineHasOneColonASentence_data()
{
    addLanguageRows();
}

void TestLanguage::statusLineHasOneColonASentence()
{
    // The round's number, a turn's result and the prompt each close their own sentence: a colon
    // never follows another before a full stop ("Runde 1: Ben: 24 Augen …" read as one breath).
    QFETCH(QString, language);
    speak(language);
    QStringList said{control<QLabel>(table(), "laStatus")->text(), roll(2)->accessibleDescription()};
    playScripted(2, Pips{{{5, 6, 3}, {2, 2, 0}, {1, 0, 0}}}, 19);
    said << control<QLabel>(table(), "laStatus")->text() << roll(1)->accessibleDescription();
    playScripted(1, Pips{{{6, 6, 6}, {4, 0, 0}, {1, 0, 0}}}, 23);
    said << control<QLabel>(table(), "laStatus")->text();
    static const QRegularExpression stacked(QStringLiteral("[:：][^.。!！?？]*[:：]"));
    for (const QString &text : said)
        QVERIFY2(!text.contains(stacked), qPrintable(text));
}

void TestLanguage::namesAreJoinedAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("joined");
    QTest::newRow("de") << "de" << QStringList{"Anna", "Ben", "Carla"} << "Anna, Ben und Carla";
    QTest::newRow("zh_CN, no spaces") << "zh_CN" << QStringList{"Anna", "Ben", "Carla"} << "Anna、Ben和Carla";
    // Hebrew's ו and Arabic's و stand before a Latin name with a maqaf or a space, and on a name
    // in their own letters.
    QTest::newRow("he, Latin") << "he" << QStringList{"Anna", "Ben"} << "Anna ו־Ben";
    QTest::newRow("he, three") << "he" << QStringList{"Anna", "Ben", "Computer"} << "Anna, Ben ו־Computer";
    QTest::newRow("he, a number") << "he" << QStringList{"Anna", "2B"} << "Anna ו־2B";
    QTest::newRow("he, Hebrew") << "he" << QStringList{"Anna", "שחקן 3"} << "Anna ושחקן 3";
    QTest::newRow("ar, Latin") << "ar" << QStringList{"Anna", "Ben"} << "Anna و Ben";
    QTest::newRow("ar, three") << "ar" << QStringList{"Anna", "Ben", "Computer"} << "Anna و Ben و Computer";
    QTest::newRow("ar, Arabic") << "ar" << QStringList{"Anna", "اللاعب 3"} << "Anna واللاعب 3";
}

void TestLanguage::namesAreJoinedAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QString, joined);
    dropTranslations();
    installGameTranslation(*qApp, language);
    QCOMPARE(namesInWords(names), joined);
}

void TestLanguage::inputErrorEndsWithTheLanguagesMark_data()
{
    addLanguageRows();
}

void TestLanguage::inputErrorEndsWithTheLanguagesMark()
{
    // The entry window's refusal closes with the language's own mark: German's "!", a full-width
    // one in Chinese, never a half-width "!" after Chinese or Japanese text.
    QFETCH(QString, language);
    speak(language);
    item("mSettingsDicesReal")->trigger();
    MessageCatcher catcher;
    whenModal<TfDice2>([](TfDice2 *entry) {
        typeEntries(entry, {"6", "6", "6"}); // too few throws: refused
        typeEntries(entry, {"", "", "", "1", "", "", "1", "", "", "", "", ""});
    });
    roll(2)->click();
    waitForModalActions();
    QCOMPARE(catcher.messages().size(), std::size_t(1));
    const QString text = catcher.messages()[0].text;
    const QString problem = QCoreApplication::translate("TfDice2", "Es muss mindestens 3x gewürfelt werden");
    QVERIFY2(text.contains(problem) && text.size() > problem.size(), qPrintable(text));
    if (language == sourceLanguage)
        QCOMPARE(text, QStringLiteral("Es muss mindestens 3x gewürfelt werden!"));
    static const QRegularExpression halfWidthAfterWide(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]!"));
    QVERIFY2(!text.contains(halfWidthAfterWide), qPrintable(text));
}

void TestLanguage::textPanelsStartOnTheLanguagesSide_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromTheRight");
    QTest::newRow("de") << "de" << false;
    QTest::newRow("he") << "he" << true;
    QTest::newRow("ar") << "ar" << true;
}

void TestLanguage::textPanelsStartOnTheLanguagesSide()
{
    // The rules and the manual: a short line stands at the side where the language starts its
    // lines (it stood at the left in the mirrored Arabic table).
    QFETCH(QString, language);
    QFETCH(bool, fromTheRight);
    speak(language);
    item("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(windows.fHelp.get()));
    for (QWidget *window : {static_cast<QWidget *>(table()), static_cast<QWidget *>(windows.fHelp.get())}) {
        auto *text = control<QPlainTextEdit>(window, "Memo1");
        int shortLines = 0;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout || layout->lineCount() == 0 || block.text().trimmed().isEmpty())
                continue;
            const QTextLine line = layout->lineAt(layout->lineCount() - 1);
            const QRectF used = line.naturalTextRect();
            if (used.width() > line.width() - 40)
                continue;
            ++shortLines;
            const qreal leftGap = used.left() - line.x();
            const qreal rightGap = line.x() + line.width() - used.right();
            QVERIFY2(fromTheRight ? leftGap > rightGap : rightGap > leftGap, qPrintable(block.text()));
        }
        QVERIFY2(shortLines > 0, window->objectName().toLatin1());
    }
}

void TestLanguage::numbersFollowTheDesktopsRegion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("locale"); // empty: any region of the language that writes 0 to 9
    QTest::addColumn<QStringList>("months"); // empty: the region's own
    // Arabic's months as Egypt and the Gulf name them, not Algeria's جانفي … جويلية.
    const QStringList arabicMonths{"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو",
                                   "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
    QTest::newRow("German") << "de" << "de_AT" << "de_DE" << QStringList();
    QTest::newRow("German on an Arabic desktop") << "de" << "ar_EG" << "de_DE" << QStringList();
    QTest::newRow("Hebrew") << "he" << "he_IL" << "he_IL" << QStringList();
    QTest::newRow("Arabic, Morocco") << "ar" << "ar_MA" << "ar_MA" << QStringList();
    QTest::newRow("Arabic, Egypt") << "ar" << "ar_EG" << "" << arabicMonths;
    QTest::newRow("Arabic on a French desktop") << "ar" << "fr_FR" << "" << arabicMonths;
}

void TestLanguage::numbersFollowTheDesktopsRegion()
{
    QFETCH(QString, language);
    QFETCH(QString, system);
    QFETCH(QString, locale);
    const QLocale chosen = numbersLocale(language, QLocale(system));
    QCOMPARE(chosen.language(), QLocale(language).language());
    QCOMPARE(chosen.zeroDigit(), QStringLiteral("0"));
    if (!locale.isEmpty())
        QCOMPARE(chosen.name(), locale);
    QFETCH(QStringList, months);
    for (int month = 1; month <= months.size(); ++month)
        QCOMPARE(chosen.monthName(month), months[month - 1]);
}

void TestLanguage::defaultSeatNamesFollowTheNameRule_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("seatName");
    for (const Speech &speech : speeches())
        QTest::newRow(qPrintable(speech.language)) << speech.language << speech.seatName;
}

void TestLanguage::defaultSeatNamesFollowTheNameRule()
{
    QFETCH(QString, language);
    QFETCH(QString, seatName);
    speak(language);
    item("mSettingsPlayers3")->trigger();
    item("mSettingsPlayersComputer")->trigger();
    QCOMPARE((QStringList{nameBox(1)->text(), nameBox(2)->text(), nameBox(3)->text()}),
             (QStringList{seatName.arg(1), seatName.arg(2), seatName.arg(3)}));

    // Seat 2 may take neither seat 3's default name nor the computer's, and is told so in the
    // language; another language's default name is just a name.
    MessageCatcher catcher;
    const auto rename = [this](const QString &name) {
        nameBox(2)->setFocus();
        nameBox(2)->selectAll();
        typeText(nameBox(2), name);
        QTest::keyClick(nameBox(2), Qt::Key_Return);
    };
    rename(seatName.arg(3));
    QCOMPARE(catcher.messages().size(), std::size_t(1)); // read before the next name is typed
    rename(QStringLiteral("Computer"));
    QTRY_COMPARE(catcher.messages().size(), std::size_t(2));
    QCOMPARE(nameBox(2)->text(), seatName.arg(2));
    for (const auto &message : catcher.messages())
        QCOMPARE(foreign({message.title, message.text, message.informativeText}, language), QStringList());
    const QString foreignName = language == QStringLiteral("en") ? QStringLiteral("Spieler 3") : QStringLiteral("Player 3");
    rename(foreignName);
    QCOMPARE(nameBox(2)->text(), foreignName);
    QCOMPARE(storedName(table(), 2), foreignName);
    QCOMPARE(catcher.messages().size(), std::size_t(2));
}

void TestLanguage::manualKeepsItsLayout_data()
{
    addLanguageRows();
}

void TestLanguage::manualKeepsItsLayout()
{
    // Headings underlined to their own length, empty lines where German has them, and the
    // lists' descriptions in one column, in the manual's monospaced font.
    QFETCH(QString, language);
    const QString german = helpText();
    speak(language);
    const QStringList lines = helpText().split(QLatin1Char('\n'));
    const QStringList source = german.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), source.size());
    static const QRegularExpression underline(QStringLiteral("^(=+|-+)$"));
    static const QRegularExpression listItem(QStringLiteral("^ {1,2}- "));
    int column = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]);
        QCOMPARE(lines[i].isEmpty(), source[i].isEmpty());
        QCOMPARE(underline.match(lines[i]).hasMatch(), underline.match(source[i]).hasMatch());
        if (underline.match(source[i]).hasMatch()) {
            QVERIFY2(displayWidth(lines[i]) == displayWidth(lines[i - 1]), qPrintable(where));
            QCOMPARE(lines[i][0], source[i][0]);
        }
        QCOMPARE(listItem.match(lines[i]).hasMatch(), listItem.match(source[i]).hasMatch());
        if (!listItem.match(lines[i]).hasMatch()) {
            column = -1;
            continue;
        }
        const int colon = lines[i].indexOf(QStringLiteral(": "));
        QVERIFY2(colon > 0, qPrintable(where));
        int text = colon + 1;
        while (lines[i][text] == QLatin1Char(' '))
            ++text;
        text = displayWidth(lines[i].left(text));
        if (column < 0)
            column = text;
        QVERIFY2(text == column, qPrintable(where));
    }
}

void TestLanguage::manualUnderlinesAreAsWideAsTheirHeadings_data()
{
    addLanguageRows();
}

void TestLanguage::manualUnderlinesAreAsWideAsTheirHeadings()
{
    // As the help window shows it: in its font, where Chinese and Japanese characters need not be
    // two signs wide, an underline ends within half a sign of its heading's end.
    QFETCH(QString, language);
    speak(language);
    item("mHelpHelp")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(windows.fHelp.get()));
    const auto *text = control<QPlainTextEdit>(windows.fHelp.get(), "Memo1");
    const auto width = [text](const QString &line) {
        QTextLayout layout(line, text->font());
        layout.beginLayout();
        QTextLine one = layout.createLine();
        one.setLineWidth(100000);
        layout.endLayout();
        return one.naturalTextWidth();
    };
    static const QRegularExpression underline(QStringLiteral("^(=+|-+)$"));
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    int underlines = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (!underline.match(lines[i]).hasMatch())
            continue;
        ++underlines;
        const qreal sign = width(lines[i].left(1));
        const qreal under = width(lines[i]);
        const qreal heading = width(lines[i - 1]);
        QVERIFY2(qAbs(under - heading) <= sign / 2 + 0.5,
                 qPrintable(QStringLiteral("%1: %2 px over %3 px").arg(lines[i - 1]).arg(heading).arg(under)));
    }
    QCOMPARE(underlines, 11);
}

void TestLanguage::everyMenuUnderlinesEachLetterOnce_data()
{
    addLanguageRows();
}

void TestLanguage::everyMenuUnderlinesEachLetterOnce()
{
    // Alt and a letter chooses one thing: no two titles of the menu bar, and no two items of one
    // menu, underline the same letter.
    QFETCH(QString, language);
    speak(language);
    QStringList clashes;
    const auto check = [&clashes](const QString &where, const QList<QAction *> &actions) {
        QMap<QChar, QString> taken;
        for (const QAction *action : actions) {
            const QChar letter = mnemonicOf(action->text());
            if (action->isSeparator() || letter.isNull())
                continue;
            if (taken.contains(letter))
                clashes << QStringLiteral("%1: %2 / %3").arg(where, taken[letter], action->text());
            taken[letter] = action->text();
        }
    };
    const auto *bar = table()->findChild<QMenuBar *>();
    QVERIFY(bar);
    check(QStringLiteral("menu bar"), bar->actions());
    for (const QMenu *menu : table()->findChildren<QMenu *>())
        check(menu->title(), menu->actions());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

void TestLanguage::oneKindOfQuotationMarks_data()
{
    everyTranslationFile();
}

void TestLanguage::oneKindOfQuotationMarks()
{
    // A translation quotes with its language's marks, one kind throughout: the manual, the
    // titles and the messages alike; never with typewriter quotes.
    QFETCH(QString, file);
    static const QString marks = QStringLiteral("\"„“”«»「」『』");
    static const QList<QString> kinds{QStringLiteral("„“"), QStringLiteral("„”"), QStringLiteral("“”"),
                                      QStringLiteral("”"), QStringLiteral("«»"), QStringLiteral("「」『』")};
    QSet<QChar> used;
    QStringList straight;
    for (const auto &[source, forms] : messagesOf(file)) {
        for (const QString &form : forms) {
            for (const QChar c : form)
                if (marks.contains(c))
                    used.insert(c);
            if (form.contains(QLatin1Char('"')))
                straight << form.left(40);
        }
    }
    QVERIFY2(straight.isEmpty(), qPrintable(straight.join(QStringLiteral(" | "))));
    const bool oneKind = std::any_of(kinds.begin(), kinds.end(), [&used](const QString &kind) {
        return std::all_of(used.begin(), used.end(), [&kind](QChar c) { return kind.contains(c); });
    });
    QStringList seen(QList<QString>(used.begin(), used.end()));
    QVERIFY2(oneKind, qPrintable(seen.join(QLatin1Char(' '))));
}

void TestLanguage::frenchTypography()
{
    // French keeps its signs with the word before them and its guillemets with what they quote:
    // no line may begin with "!" or end with "«".
    QStringList faults;
    static const QRegularExpression loose(QStringLiteral("[ \\t]([:;!?»]|%(?![\\dn]))|«[ \\t]"));
    for (const auto &[source, forms] : messagesOf(QStringLiteral("kullerzahl_fr.ts")))
        for (const QString &form : forms)
            for (const QString &line : form.split(QLatin1Char('\n')))
                if (line.contains(loose) && !line.trimmed().startsWith(QLatin1Char('-')))
                    faults << line;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestLanguage::diceTotalIsNeverCalledPoints_data()
{
    addLanguageRows();
}

void TestLanguage::diceTotalIsNeverCalledPoints()
{
    // A round's result names the winners' dice total beside the points they get: the two are told
    // apart in words, also where a language counts pips and points with one word.
    QFETCH(QString, language);
    dropTranslations();
    installGameTranslation(*qApp, language);
    const QString points = pointsInWords(20);
    for (const char *result : {"Runde %1 vorbei: %2 gewinnt mit %n Augen.", "Runde %1 vorbei: %2 gewinnen mit je %n Augen."}) {
        const QString said = QCoreApplication::translate("GameReport", result, nullptr, 20).arg(1).arg(QStringLiteral("Anna"));
        QVERIFY2(!said.contains(points), qPrintable(said));
    }
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
