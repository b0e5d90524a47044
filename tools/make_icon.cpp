// Draws the application icon: two dice, one leaning on the other. Writes kullerzahl.svg and
// kullerzahl-<size>.png for the usual hicolor sizes into the current folder, from one drawing.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <vector>

namespace {

struct Die
{
    // The angle is in degrees and clockwise when positive, as y grows downwards: -14 leans the
    // first die to the left.
    double x, y, size, angle; // centre, edge length and turn, on a 256 x 256 canvas
    // Column and row from 0 to 2, with 1 in the middle: {0, 2} is the lower left before the turn.
    std::vector<std::array<int, 2>> pips;
    const char *face;
    const char *edge;
};

// Painted in this order, so the second die covers part of the first.
const std::vector<Die> kDice{
    {100, 110, 140, -14, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}, "#fdfdfb", "#6b6b6b"},
    {160, 158, 140, 9, {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, "#ffffff", "#555555"},
};

// Has the same shapes and numbers as png(); change both together, or the SVG and PNG icons differ.
QString svg()
{
    QString out;
    QTextStream s(&out);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Die &die : kDice) {
        const double h = die.size / 2;
        // Moving before turning puts the origin at the die's centre, so an edge of 140 runs from
        // -70 to 70 and the die turns about itself.
        s << "  <g transform=\"translate(" << die.x << " " << die.y << ") rotate(" << die.angle << ")\">\n"
          << "    <rect x=\"" << -h + 4 << "\" y=\"" << -h + 6 << "\" width=\"" << die.size << "\" height=\"" << die.size
          << "\" rx=\"26\" fill=\"#000000\" fill-opacity=\"0.18\"/>\n"
          << "    <rect x=\"" << -h << "\" y=\"" << -h << "\" width=\"" << die.size << "\" height=\"" << die.size
          << "\" rx=\"26\" fill=\"" << die.face << "\" stroke=\"" << die.edge << "\" stroke-width=\"4\"/>\n";
        // With an edge of 140, the outer pips lie 39.2 from the middle lines and have a radius of
        // 12.6.
        for (const auto &[c, r] : die.pips)
            s << "    <circle cx=\"" << (c - 1) * die.size * 0.28 << "\" cy=\"" << (r - 1) * die.size * 0.28
              << "\" r=\"" << die.size * 0.09 << "\" fill=\"#111111\"/>\n";
        s << "  </g>\n";
    }
    s << "</svg>\n";
    return out;
}

QImage png(int size)
{
    // Painted at 256 whatever the size asked for, so that the coordinates of kDice hold unchanged.
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Die &die : kDice) {
        const double h = die.size / 2;
        p.save();
        p.translate(die.x, die.y);
        p.rotate(die.angle);
        p.setPen(Qt::NoPen);
        // 46 of 255 matches the shadow's opacity of 0.18 in svg().
        p.setBrush(QColor(0, 0, 0, 46));
        p.drawRoundedRect(QRectF(-h + 4, -h + 6, die.size, die.size), 26, 26);
        p.setBrush(QColor(QString::fromLatin1(die.face)));
        p.setPen(QPen(QColor(QString::fromLatin1(die.edge)), 4));
        p.drawRoundedRect(QRectF(-h, -h, die.size, die.size), 26, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x11, 0x11, 0x11));
        for (const auto &[c, r] : die.pips)
            p.drawEllipse(QPointF((c - 1) * die.size * 0.28, (r - 1) * die.size * 0.28), die.size * 0.09, die.size * 0.09);
        // Undoes the move and turn; otherwise the next die would be placed relative to this one.
        p.restore();
    }
    p.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QFile file(QStringLiteral("kullerzahl.svg"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg().toUtf8()) < 0)
        return 1;
    // The first size that fails ends the run; files written before it stay.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        if (!png(size).save(QStringLiteral("kullerzahl-%1.png").arg(size)))
            return 1;
    return 0;
}
