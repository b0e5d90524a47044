#include "kuz_main.h"
#include "kuzwindows.h"

#include "random.h"

#include <QApplication>
#include <QIcon>

#include <chrono>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kullerzahl"));
    QApplication::setDesktopFileName(QStringLiteral("kullerzahl"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kullerzahl-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    // Every run throws other dice: the one generator is seeded once, here.
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    Random::seed(static_cast<std::uint32_t>(ticks.count()));

    const KuzWindows windows = createWindows();
    windows.fKuz->show();
    return QApplication::exec();
}
