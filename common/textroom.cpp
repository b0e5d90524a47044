#include "textroom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kGap = 6; // kept free between a widened caption and its neighbour

// How many pixels the caption's one line of text lacks; 0 for what is no caption or fits.
int shortfall(const QWidget *control, const QString &longest)
{
    QRect room;
    QString text;
    int flags = Qt::TextSingleLine;
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        text = longest.isNull() ? label->text() : longest;
        if (label->wordWrap() || text.isEmpty())
            return 0;
        room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        flags |= int(label->alignment());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (const auto *push = qobject_cast<const QPushButton *>(button); push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        room = button->style()->subElementRect(contents, &option, button);
        text = button->text().remove(QLatin1Char('&'));
        flags |= Qt::AlignCenter;
    } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        if (box->text().isEmpty())
            return 0;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                   .marginsRemoved(box->textMargins())
                   .adjusted(2, 1, -2, -1); // the line edit's own margins
        text = box->text();
        flags |= int(box->alignment());
    } else {
        return 0;
    }
    return std::max(0, metrics.boundingRect(room, flags, text).width() - room.width());
}

// What may grow with a strip that runs through it: text panels, frames and the captions that
// span the window; pictures, boxes and buttons keep their size and move with the side they
// mostly lie on.
bool stretches(const QWidget *w)
{
    if (qobject_cast<const QPlainTextEdit *>(w))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(w)) // pictures are the im... labels
        return label->pixmap().isNull() && !label->objectName().startsWith(QStringLiteral("im"));
    return w->metaObject() == &QFrame::staticMetaObject;
}

// How many pixels of height a caption that wraps its text lacks for it.
int heightShortfall(const QWidget *control, const QString &longest)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    const QString text = longest.isNull() && label ? label->text() : longest;
    if (!label || !label->wordWrap() || text.isEmpty())
        return 0;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
    return std::max(0, needed.height() - room.height());
}

// Moves what lies below y down by height; what spans y grows where it may.
void openStripDown(QWidget *canvas, const QWidget *caption, int y, int height)
{
    for (QWidget *w : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w == caption || w->isWindow())
            continue;
        QRect g = w->geometry();
        if (g.top() >= y)
            g.translate(0, height);
        else if (g.bottom() >= y && stretches(w))
            g.setHeight(g.height() + height);
        w->setGeometry(g);
    }
}

void openStrip(QWidget *canvas, const QWidget *caption, int x, int width)
{
    for (QWidget *w : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w == caption || w->isWindow())
            continue;
        QRect g = w->geometry();
        if (g.left() >= x)
            g.translate(width, 0);
        else if (g.right() >= x && stretches(w))
            g.setWidth(g.width() + width);
        else if (g.right() >= x && g.center().x() >= x)
            g.translate(width, 0);
        w->setGeometry(g);
    }
}

// The free room right of the caption in its row, up to its next neighbour or the canvas's edge.
int freeRoom(const QWidget *canvas, int canvasWidth, const QWidget *caption)
{
    const QRect c = caption->geometry();
    int next = canvasWidth;
    for (const QWidget *w : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        if (w == caption || w->isWindow() || g.left() <= c.right() || g.bottom() < c.top() || g.top() > c.bottom())
            continue;
        next = std::min(next, g.left());
    }
    return std::max(0, next - kGap - c.right() - 1);
}
} // namespace

QSize giveTextsRoom(QWidget *canvas, const std::vector<std::pair<QLabel *, QString>> &longest)
{
    const auto longestOf = [&longest](const QWidget *caption) {
        for (const auto &[label, text] : longest)
            if (label == caption)
                return text;
        return QString();
    };
    int grown = 0;
    int taller = 0;
    const int width = canvas->width();
    // Titles centred on the canvas stay centred on the wider one.
    QList<QLabel *> centred;
    for (QLabel *label : canvas->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = label->geometry();
        if ((label->alignment() & Qt::AlignHCenter) && std::abs(g.left() - (width - 1 - g.right())) <= 2)
            centred << label;
    }
    for (QWidget *caption : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString sample = longestOf(caption);
        if (const int lines = heightShortfall(caption, sample); lines > 0) {
            QRect g = caption->geometry();
            openStripDown(canvas, caption, g.bottom() + 1, lines);
            g.setHeight(g.height() + lines);
            caption->setGeometry(g);
            taller += lines;
            continue;
        }
        int missing = shortfall(caption, sample);
        if (missing == 0)
            continue;
        const int taken = std::min(missing, freeRoom(canvas, width + grown, caption));
        missing -= taken;
        QRect g = caption->geometry();
        g.setWidth(g.width() + taken);
        if (missing > 0) {
            openStrip(canvas, caption, g.right() + 1, missing);
            g.setWidth(g.width() + missing);
            grown += missing;
        }
        caption->setGeometry(g);
    }
    if (grown > 0) {
        for (QLabel *label : centred) {
            QRect g = label->geometry();
            g.moveLeft((width + grown - g.width()) / 2);
            label->setGeometry(g);
        }
    }
    return {grown, taller};
}
