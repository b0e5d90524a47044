#include "aboutbox.h"

#include "version.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>

class AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

void showAbout(QWidget *parent)
{
    // In the language of the game, which is the default locale.
    const QString date = QLocale().toString(QDate::fromString(QStringLiteral(KUZ_RELEASE_DATE), Qt::ISODate),
                                            AboutBox::tr("d. MMMM yyyy", "date format"));
    const QString text = AboutBox::tr("Kullerzahl Würfelspiel für 1 - 3 Spieler.") + QStringLiteral("\n\n")
                         + AboutBox::tr("Version %1 – vom Kullerzahl-Team, %2")
                               .arg(QStringLiteral(KUZ_VERSION),
                                    // Right to left, the day would join the Latin name before it.
                                    parent->isRightToLeft() ? QChar(0x2068) + date + QChar(0x2069) : date);
    // Nothing of the game can be used meanwhile; nothing follows it, so nothing waits for it.
    auto *about = new QMessageBox(QMessageBox::Information, AboutBox::tr("Über \"Kullerzahl\""), text, QMessageBox::Ok, parent);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
}
