/*
 * Sets fonts, palette colours, text direction and window flags on the widgets it is given, and
 * installs an application style that puts off reading two icons. The colour helpers build on one
 * another: luminance feeds contrastRatio, which drives readableOn, whose result the title and
 * frame setters store in a palette. Such a colour is worked out once for the background passed in,
 * so a new background needs a new call. The style part stands apart: installGameStyle makes a
 * GameStyle, which hands out DeferredStandardIcon engines.
 */
#include "styling.h"

#include "qtrelease.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Stands for one of a style's standard icons and asks the style for it when it is first used.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Qt fault before 6.8.0 (fixed there, as QIcon::pixmap's documentation says): the size
        // came in device pixels already; scaled again, the icon came out too large at 150 %.
        if (runsOnQtBefore(QT_VERSION_CHECK(6, 8, 0)))
            return icon().pixmap(size, 1.0, mode, state);
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredStandardIcon(m_style, m_which); }
    // A standard icon is there; asking whether it is would read it.
    bool isNull() override { return false; }

private:
    // Every drawing and size request comes through here, so the first of them reads the icon and
    // later ones reuse it. Once the style is destroyed the QPointer is null: an icon already read
    // is still returned, an unread one stays empty.
    const QIcon &icon()
    {
        if (!m_read && m_style) {
            m_icon = m_style->standardIcon(m_which);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    // Kept apart from m_icon, so that a style which returns an empty icon is not asked again each
    // time.
    bool m_read = false;
};

class GameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        // The engine gets the base style, not this one: asked through GameStyle, it would receive
        // another deferred icon and never reach a real one. option and widget are not handed on,
        // as they may be gone when the icon is read.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
} // namespace

void setPixelFont(QWidget *widget, int pixels, bool bold, bool underline)
{
    // Starts from the widget's own font, so the family stays. Bold and underline are written each
    // time: a call with the defaults clears them.
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    widget->setFont(font);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, textOnLight());
    widget->setPalette(palette);
}

QColor textOnLight()
{
    return {0, 0, 0};
}

namespace {
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve before the channels are weighted: a channel of 0.5 counts as about
    // 0.21, not as half the light.
    const auto channel = [](float value) {
        return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger luminance goes on top, so the order of a and b does not matter, and 0.05 keeps
    // the divisor above zero. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &background, double ratio)
{
    QColor shown = colour;
    // Towards white on a dark window, towards black on a light one, in small steps, so that the
    // design's hue stays recognisable.
    const bool darkBackground = luminance(background) < 0.18;
    // A colour that already reaches ratio is returned unchanged. At a background luminance of
    // 0.18, white and black both reach about 4.6, so the direction chosen can meet the 4.5 and 3.0
    // used below. The limit of 30 steps ends the loop for a ratio out of reach; by then the colour
    // is nearly white or black.
    for (int step = 0; step < 30 && contrastRatio(shown, background) < ratio; ++step)
        shown = darkBackground ? QColor::fromRgbF(shown.redF() + (1 - shown.redF()) * 0.15f,
                                                  shown.greenF() + (1 - shown.greenF()) * 0.15f,
                                                  shown.blueF() + (1 - shown.blueF()) * 0.15f)
                               : shown.darker(115);
    return shown;
}

void setTitleColour(QWidget *title, const QColor &colour, const QColor &background)
{
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, readableOn(colour, background, 4.5));
    title->setPalette(palette);
}

void setFrameColour(QWidget *frame, const QColor &colour, const QColor &background)
{
    QPalette palette = frame->palette();
    // The same palette role as in setTitleColour: on one widget, the later of the two calls wins.
    palette.setColor(QPalette::WindowText, readableOn(colour, background, 3.0));
    frame->setPalette(palette);
}

QColor cream()
{
    return {255, 251, 240};
}

void alignWithWindow(QPlainTextEdit *text)
{
    // Changes a copy of the document's option, so its other settings, such as wrapping, survive.
    // The direction is read once: call again when the widget's direction changes.
    QTextOption option = text->document()->defaultTextOption();
    option.setTextDirection(text->layoutDirection());
    // A plain text's lines take the alignment as it is, without mirroring it.
    option.setAlignment(QStyle::visualAlignment(text->layoutDirection(), Qt::AlignLeft));
    text->document()->setDefaultTextOption(option);
}

void removeTitleBarButtons(QWidget *window)
{
    // Replaces all flags the window had. Qt hides a visible window when its flags are set, so call
    // this before showing it.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void installGameStyle()
{
    // Wrapped by name, so the proxy creates its own instance of the style; the application takes
    // ownership of the GameStyle.
    QApplication::setStyle(new GameStyle(QApplication::style()->name()));
}
