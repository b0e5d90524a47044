#include "kuz_main.h"
#include "kuzwindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kullerzahl"));
    QApplication::setDesktopFileName(QStringLiteral("kullerzahl"));

    const KuzWindows windows = createWindows();
    windows.fKuz->show();
    return QApplication::exec();
}
