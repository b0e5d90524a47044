#include "dicepicture.h"

#include "screenreader.h"
#include "errorreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {
// On a scaled screen, the picture drawn at twice the pixels beside the file, where there is one
// that matches it ("dice1@2x.jpg", as Qt's own convention names it): shown at the same size,
// with sharp pips. A person's own pictures without one are shown as they are.
QImage sharpest(const QString &file, const QImage &picture, qreal ratio)
{
    if (ratio <= 1.0)
        return picture;
    const QString doubled = file.left(file.size() - 4) + QStringLiteral("@2x") + file.right(4);
    QImage sharp = QImageReader(doubled).read();
    if (sharp.isNull() || sharp.size() != picture.size() * 2)
        return picture;
    sharp.setDevicePixelRatio(2.0);
    return sharp;
}
} // namespace

QString pipsInWords(int pips)
{
    return QCoreApplication::translate("DicePicture", "%n Augen", nullptr, pips);
}

QString dicePictureFile(int pips)
{
    // Asked at every picture: a folder made or removed while the game runs counts at once.
    if (QDir(QStringLiteral("dices")).exists())
        return QDir::toNativeSeparators(QStringLiteral("./dices/dice%1.jpg").arg(pips));
    static const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" KUZ_DATA_FROM_BIN "/dices"));
    return QDir::toNativeSeparators(installed + QStringLiteral("/dice%1.jpg").arg(pips));
}

void showDicePicture(QLabel *image, int pips, bool describePips)
{
    const QString file = dicePictureFile(pips);
    // QImageReader rather than QPixmap::load: the latter answers from QPixmapCache and would
    // miss a file that was replaced or removed while the game runs.
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        clearDicePicture(image);
        throw KuzError(QCoreApplication::translate("DicePicture", "Das Würfelbild „%1“ kann nicht geladen werden.").arg(file));
    }
    image->setPixmap(QPixmap::fromImage(sharpest(file, picture, image->devicePixelRatioF())));
    if (describePips)
        describe(image, pipsInWords(pips));
}

void clearDicePicture(QLabel *image)
{
    image->clear();
    describe(image, QString());
}
