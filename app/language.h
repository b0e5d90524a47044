#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// A language is a code as the translations are named: "fr" for translations/kullerzahl_fr.ts,
// "pt_BR" for kullerzahl_pt_BR.ts. The game's texts are German at the source.
inline const QString sourceLanguage = QStringLiteral("de");

// The languages the game speaks: German and every translation built into the program.
QStringList gameLanguages();

// The language for a desktop's preferred languages (QLocale::uiLanguages(), so LANGUAGE with its
// fallback list, LC_ALL, LC_MESSAGES and LANG): the first of them that the game speaks, "pt-BR"
// taking kullerzahl_pt_BR before kullerzahl_pt; then a translation for another region of one of
// them ("pt-PT" takes pt_BR); German where none is.
QString languageFor(const QStringList &uiLanguages, const QStringList &spoken = gameLanguages());

// The locale for language's numbers and dates. Pips are typed and shown with the digits 0 to 9
// and counts written with them, so a language whose usual region writes other digits (Arabic)
// takes the person's own region where that writes 0 to 9, or another region that does.
QLocale numbersLocale(const QString &language, const QLocale &system = QLocale::system());

// Makes app speak language: the game's translation and the default locale for numbers and dates.
void installGameTranslation(QCoreApplication &app, const QString &language);

// Qt's own texts in language (dialog buttons, a text box's menu). Qt makes them only when they
// are shown, so this may come after the first frame.
void installQtTranslation(QCoreApplication &app, const QString &language);

// Both of the above.
void installTranslations(QCoreApplication &app, const QString &language);
