#include "platformchoice.h"

QString preferredPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
    // Only a person's own choice overrides this.
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        return {};
    for (const QString &argument : arguments)
        if (argument == QStringLiteral("-platform") || argument.startsWith(QStringLiteral("-platform="))
            || argument == QStringLiteral("--platform") || argument.startsWith(QStringLiteral("--platform=")))
            return {};
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    const bool gnome = desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
    if (gnome && !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        && !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return QStringLiteral("xcb");
    return {};
}
