#pragma once

#include <QStringList>

class QCoreApplication;

// The game speaks German, its own language, and English.
enum class Language { German, English };

// The language for a desktop's preferred languages (QLocale::uiLanguages(), so LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG): the first of them that the game speaks; German where none is.
Language languageFor(const QStringList &uiLanguages);

// Makes app speak language: the game's translation and the default locale for dates.
void installGameTranslation(QCoreApplication &app, Language language);

// Qt's own texts in language (dialog buttons, a text box's menu). Qt makes them only when they
// are shown, so this may come after the first frame.
void installQtTranslation(QCoreApplication &app, Language language);

// Both of the above.
void installTranslations(QCoreApplication &app, Language language);
