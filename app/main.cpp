#include "kuz_main.h"
#include "kuzwindows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kullerzahl"));
    QApplication::setDesktopFileName(QStringLiteral("kullerzahl"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kullerzahl-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    const KuzWindows windows = createWindows();
    windows.fKuz->show();
    return QApplication::exec();
}
