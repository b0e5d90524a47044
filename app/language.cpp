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

void installGameTranslation(QCoreApplication &app, Language language)
{
    QLocale::setDefault(QLocale(language == Language::English ? QLocale::English : QLocale::German));
    // The game's texts are German at the source; German's own file has its singular forms.
    auto *game = new QTranslator(&app);
    if (game->load(language == Language::English ? QStringLiteral(":/i18n/kullerzahl_en.qm")
                                                 : QStringLiteral(":/i18n/kullerzahl_de.qm")))
        QCoreApplication::installTranslator(game);
}

void installQtTranslation(QCoreApplication &app, Language language)
{
    // Qt's texts are English at the source.
    if (language == Language::English)
        return;
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

void installTranslations(QCoreApplication &app, Language language)
{
    installGameTranslation(app, language);
    installQtTranslation(app, language);
}
