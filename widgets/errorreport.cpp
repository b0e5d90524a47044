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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kullerzahl"), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    box.exec();
}
