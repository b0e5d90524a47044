#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// The window system the game asks Qt for, where the person has not chosen one: on a GNOME
// session that offers X11 beside Wayland, X11 (through Xwayland). GNOME's compositor draws no
// title bars for Wayland windows, and Qt's own show no close button there (Qt 6.8, GNOME 48);
// before Qt 6.8.0 (qtwayland "client: Implement dialog-v1 protocol") a Wayland window cannot
// even be a dialog, and every dice window and message opens in a corner of the screen. Through
// Xwayland the windows get GNOME's own title bars, dialogs open over the table, and the
// desktop's scale comes as on an X11 desktop. Empty: Qt's own choice.
QString preferredPlatform(const QProcessEnvironment &environment, const QStringList &arguments);
