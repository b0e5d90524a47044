// Draws dice1.jpg to dice6.jpg into the current folder: white faces with black pips, 50 x 50
// pixels, each die drawn to the picture's edges inside a grey outline, so that no backdrop of
// one window colour shows around it on another (a JPEG has no transparency); and beside each
// the same face at twice the pixels (dice1@2x.jpg ...), for screens scaled to 150 % or 200 %.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <utility>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 50;
constexpr int kScale = 8; // drawn large, then scaled down smoothly

// Pip places on a 3 x 3 grid (column, row), 0 to 2.
std::vector<std::array<int, 2>> pipsOf(int face)
{
    switch (face) {
    case 1: return {{1, 1}};
    case 2: return {{0, 0}, {2, 2}};
    case 3: return {{0, 0}, {1, 1}, {2, 2}};
    case 4: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    case 5: return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    default: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
    }
}

// The face drawn large, to be scaled down smoothly to the sizes saved.
QImage drawFace(int face)
{
    const int big = kSize * kScale;
    QImage image(big, big, QImage::Format_RGB32);
    // The outline's grey fills the corners too: the picture's whole edge is the die's.
    const QColor outline(128, 128, 128); // 3:1 or more against light and dark windows
    image.fill(outline);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal edge = 1.5 * kScale;
    const QRectF body(edge, edge, big - 2 * edge, big - 2 * edge);
    const qreal radius = 4.5 * kScale;

    QLinearGradient face_light(body.topLeft(), body.bottomRight());
    face_light.setColorAt(0.0, QColor(255, 255, 255));
    face_light.setColorAt(1.0, QColor(222, 222, 218));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face_light);
    painter.drawRoundedRect(body, radius, radius);

    const qreal pipRadius = 4.3 * kScale;
    const qreal step = body.width() * 0.27;
    const QPointF centre = body.center();
    for (const auto &[column, row] : pipsOf(face)) {
        const QPointF at(centre.x() + (column - 1) * step, centre.y() + (row - 1) * step);
        QRadialGradient pip(at - QPointF(pipRadius * 0.3, pipRadius * 0.3), pipRadius * 1.2);
        pip.setColorAt(0.0, QColor(70, 70, 70));
        pip.setColorAt(1.0, QColor(0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pip);
        painter.drawEllipse(at, pipRadius, pipRadius);
    }
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    for (int face = 1; face <= 6; ++face) {
        const QImage drawn = drawFace(face);
        for (const auto &[suffix, ratio] : {std::pair{"", 1}, std::pair{"@2x", 2}}) {
            const QString name = QStringLiteral("dice%1%2.jpg").arg(face).arg(QLatin1String(suffix));
            const int size = kSize * ratio;
            if (!drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(name, "JPG", 95)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
