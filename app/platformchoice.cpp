#include "platformchoice.h"

QString preferredPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4 fault: a Wayland window cannot be a dialog (no xdg_dialog_v1, no GTK modal hint),
    // so mutter places dialogs as new windows. Only a person's own choice overrides this.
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
#else
    Q_UNUSED(environment)
    Q_UNUSED(arguments)
#endif
    return {};
}
