#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Language languageFor(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("de"))
            return Language::German;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::German;
}

void installTranslations(QCoreApplication &app, Language language)
{
    const QLocale locale(language == Language::English ? QLocale::English : QLocale::German);
    QLocale::setDefault(locale);
    if (language == Language::English) {
        // The game's texts are German at the source; Qt's are English at the source.
        auto *game = new QTranslator(&app);
        if (game->load(QStringLiteral(":/i18n/kullerzahl_en.qm")))
            QCoreApplication::installTranslator(game);
        return;
    }
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
