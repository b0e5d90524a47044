#include "language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {
const QString kTranslations = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("kullerzahl_");
} // namespace

QStringList gameLanguages()
{
    QStringList languages{sourceLanguage};
    const QStringList files = QDir(kTranslations).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(kPrefix.size()).chopped(3);
        if (!languages.contains(code))
            languages << code;
    }
    return languages;
}

QString languageFor(const QStringList &uiLanguages, const QStringList &spoken)
{
    for (const QString &tag : uiLanguages) {
        // "de-Latn-DE" tries de_Latn_DE, de_Latn and de; a C locale's "C" matches nothing.
        QStringList parts = QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
        if (!parts.isEmpty())
            parts.first() = parts.first().toLower();
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString code = parts.join(QLatin1Char('_'));
            for (const QString &language : spoken)
                if (language.compare(code, Qt::CaseInsensitive) == 0)
                    return language;
        }
    }
    // A language in another region's words before German: Portugal's reader takes Brazil's.
    for (const QString &tag : uiLanguages) {
        const QString base = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        for (const QString &language : spoken)
            if (!base.isEmpty() && language.section(QLatin1Char('_'), 0, 0) == base)
                return language;
    }
    return sourceLanguage;
}

QLocale numbersLocale(const QString &language, const QLocale &system)
{
    const QLocale usual(language);
    const auto westernDigits = [](const QLocale &locale) { return locale.zeroDigit() == QLatin1String("0"); };
    if (westernDigits(usual))
        return usual;
    if (system.language() == usual.language() && westernDigits(system))
        return system;
    // Of the regions that write 0 to 9, one that names the months as the language's own region
    // does: Arabic's first such region, Algeria, has جويلية for يوليو.
    const auto usualMonths = [&usual](const QLocale &locale) {
        for (int month = 1; month <= 12; ++month)
            if (locale.monthName(month) != usual.monthName(month))
                return false;
        return true;
    };
    const QList<QLocale> regions = QLocale::matchingLocales(usual.language(), usual.script(), QLocale::AnyTerritory);
    auto region = std::find_if(regions.begin(), regions.end(),
                               [&](const QLocale &locale) { return westernDigits(locale) && usualMonths(locale); });
    if (region == regions.end())
        region = std::find_if(regions.begin(), regions.end(), westernDigits);
    return region != regions.end() ? *region : usual;
}

void installGameTranslation(QCoreApplication &app, const QString &language)
{
    QLocale::setDefault(numbersLocale(language));
    // German needs its file only for its plural forms, which may be missing.
    auto *game = new QTranslator(&app);
    if (game->load(kTranslations + QLatin1Char('/') + kPrefix + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(game);
    else
        delete game;
    // Qt reads the direction from its own translation, which comes only after the first frame;
    // the game's translation says it too, so that every window is mirrored from its start.
    //: "RTL" in a language written right to left (Hebrew, Arabic), "LTR" in every other.
    const char *const direction = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
    if (qobject_cast<QGuiApplication *>(&app))
        QGuiApplication::setLayoutDirection(QCoreApplication::translate("QGuiApplication", direction)
                                                    == QLatin1String("RTL")
                                                ? Qt::RightToLeft
                                                : Qt::LeftToRight);
}

void installQtTranslation(QCoreApplication &app, const QString &language)
{
    // Qt's texts are English at the source; a missing qtbase file leaves them so.
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

void installTranslations(QCoreApplication &app, const QString &language)
{
    installGameTranslation(app, language);
    installQtTranslation(app, language);
}
