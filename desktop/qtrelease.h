#pragma once

#include <QLibraryInfo>
#include <QVersionNumber>

// Whether the Qt library the game runs on is older than version (a QT_VERSION_CHECK value). A
// game built on one Qt release also runs on a later one, and then has that release's fixes.
inline bool runsOnQtBefore(int version)
{
    return QLibraryInfo::version() < QVersionNumber(version >> 16, (version >> 8) & 0xff, version & 0xff);
}
