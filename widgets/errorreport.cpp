#include "errorreport.h"

#include <QApplication>
#include <QMessageBox>

KuzError::KuzError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString KuzError::message() const
{
    return QString::fromStdString(what());
}

void reportError(const QString &message)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    // Shown, not run: the handler that failed has ended by the time the person reads it, and
    // nothing of the game runs inside an event loop of the message's own. Modal to every window
    // of the game, as a failure concerns the whole game.
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Kullerzahl"), message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
