// A bare Qt window of the game table's size: one QMainWindow with one QLabel.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setCentralWidget(new QLabel(QStringLiteral("Kullerzahl.")));
    window.resize(1118, 604);
    window.show();
    return QApplication::exec();
}
