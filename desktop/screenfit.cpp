#include "screenfit.h"

#include "qtrelease.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// Seen around the first window the game showed; until then a title bar of usual height.
QMargins g_seenFrame(1, 24, 1, 1);

int clampedStart(int start, int length, int areaStart, int areaLength)
{
    return std::clamp(start, areaStart, areaStart + std::max(0, areaLength - length));
}
} // namespace

QRect fitFrame(const QRect &design, const QRect &available)
{
    const QSize size = design.size().boundedTo(available.size());
    return {clampedStart(design.x(), size.width(), available.x(), available.width()),
            clampedStart(design.y(), size.height(), available.y(), available.height()), size.width(), size.height()};
}

void placeWindow(QWidget *window, const WindowWish &wish, const QMargins &frame, const QRect &area, PlaceBy by)
{
    const QRect framed = fitFrame(QRect(wish.corner, wish.client.grownBy(frame)), area);
    const QSize client = framed.size().shrunkBy(frame);
    if (by == PlaceBy::ClientArea) {
        window->setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), client));
        return;
    }
    window->setFixedSize(client);
    if (!wish.standing || framed.topLeft() != wish.corner)
        window->move(framed.topLeft());
}

QMargins frameMargins(const QWidget *window)
{
    // Once the window is on the screen, its frame is what the window manager made it, none
    // included; before that, Qt knows none.
    const QWindow *handle = window->windowHandle();
    if (window->isVisible() && handle && handle->isExposed()) {
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        const QMargins own(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
        if (frame != client)
            g_seenFrame = own;
        return own;
    }
    return g_seenFrame;
}

QRect usableArea(const QRect &available, const QRect &screen, bool platformKnowsPanels)
{
    constexpr int kTopBar = 32; // GNOME's
    if (platformKnowsPanels || available != screen)
        return available;
    return available.adjusted(0, kTopBar, 0, 0);
}

bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect seenArea(const QRect &reported, qreal ratio, bool reportedInDevicePixels)
{
    if (!reportedInDevicePixels || ratio <= 1.0)
        return reported;
    return {QPoint(qRound(reported.x() / ratio), qRound(reported.y() / ratio)),
            QSize(qRound(reported.width() / ratio), qRound(reported.height() / ratio))};
}

bool screensInDevicePixels()
{
    // mutter's fault, met by Qt's Wayland client from 6.7.3 and 6.8.0 (QTBUG-122197): at an
    // integer scale it reports the screen in device pixels (1280 x 720 at 200 % as 2560 x 1440),
    // while windows are sized in logical ones. No public API tells which pixels a screen has.
    static const bool onGnome = qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
    return compositorPlacesWindows() && onGnome && runsOnQtBefore(QT_VERSION_CHECK(6, 7, 3));
}

QRect availableArea(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1024, 768};
    const qreal ratio = screen->devicePixelRatio();
    const bool device = screensInDevicePixels();
    return usableArea(seenArea(screen->availableGeometry(), ratio, device), seenArea(screen->geometry(), ratio, device),
                      !compositorPlacesWindows());
}

QScreen *monitorOf(const QWidget *window)
{
    // A window on the screen is on the monitor its frame lies on: while it is dragged across,
    // the window system may report the new place before the new screen, or the other way round.
    if (window->isVisible()) {
        if (QScreen *under = QGuiApplication::screenAt(window->frameGeometry().center()))
            return under;
    }
    return window->screen();
}

QRect availableArea(const QWidget *window)
{
    return availableArea(monitorOf(window));
}

ScreenFit::ScreenFit(QWidget *window, std::function<void()> fit)
    : QObject(window)
    , m_window(window)
    , m_fit(std::move(fit))
{
    window->installEventFilter(this);
    watchScreen();
}

void ScreenFit::watchScreen()
{
    QScreen *screen = m_window->screen();
    if (screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (m_screen)
        connect(m_screen, &QScreen::availableGeometryChanged, this, &ScreenFit::refit);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
            watchScreen();
            refit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::refit()
{
    if (m_fitting)
        return;
    const QMargins frame = frameMargins(m_window);
    const QRect available = availableArea(m_window);
    if (frame == m_frame && available == m_available)
        return;
    m_frame = frame;
    m_available = available;
    m_fitting = true;
    m_fit();
    m_fitting = false;
}
