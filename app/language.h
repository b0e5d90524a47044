#pragma once

#include <QStringList>

class QCoreApplication;

// The game speaks German, its own language, and English.
enum class Language { German, English };

// The language for a desktop's preferred languages (QLocale::uiLanguages(), so LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG): the first of them that the game speaks; German where none is.
Language languageFor(const QStringList &uiLanguages);

// Makes app speak language: the game's translation, Qt's own texts (dialog buttons, a text
// box's menu) and the default locale for dates.
void installTranslations(QCoreApplication &app, Language language);
