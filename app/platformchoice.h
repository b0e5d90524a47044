#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// The window system the game asks Qt for, where the person has not chosen one: on a GNOME
// session that offers X11 beside Wayland, X11 (through Xwayland), since Qt 6.4 cannot mark a
// Wayland window as a dialog and GNOME's compositor then opens every dice window and message in
// a corner of the screen, with Qt's own title bars. Empty: Qt's own choice.
QString preferredPlatform(const QProcessEnvironment &environment, const QStringList &arguments);
