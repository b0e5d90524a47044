#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <functional>

class QScreen;
class QWidget;

// A window's design place and size are a wish. The window keeps them where they fit the
// screen's available area, is moved into that area where they do not, and is made smaller
// where even that is not enough. All rectangles here are frames: the window with the window
// manager's title bar and borders.
QRect fitFrame(const QRect &design, const QRect &available);

// Where a window is wished: the corner of its frame, the size of its client area, and whether
// it stands where it was put (by the person or the window manager).
struct WindowWish {
    QPoint corner;
    QSize client;
    bool standing = false;
};

// How a window takes its place: a window of fixed size by its frame, as the window manager puts
// it; a window shown again and again by its client area, whose place does not drift with a
// frame that the window manager reports only after a showing.
enum class PlaceBy { FixedFrame, ClientArea };

// The one rule every window of the game is placed by: fitFrame of the wish in area. A window that
// stands where it was put is moved only where it no longer fits.
void placeWindow(QWidget *window, const WindowWish &wish, const QMargins &frame, const QRect &area, PlaceBy by);

// The frame the window manager puts around window: its own once the window is on the screen
// (none for a window without one), otherwise the one last seen around any window of the game,
// otherwise a usual title bar.
QMargins frameMargins(const QWidget *window);

// Whether windows are placed by the compositor, as on Wayland, which also tells a program
// neither its panels nor that its window was minimised.
bool compositorPlacesWindows();

// The area a screen reports, in the pixels windows are sized in: where the platform reports the
// screen in device pixels (reportedInDevicePixels), divided by its ratio.
QRect seenArea(const QRect &reported, qreal ratio, bool reportedInDevicePixels);

// Whether this platform reports screens in device pixels rather than the logical pixels that
// windows are sized in.
bool screensInDevicePixels();

// The monitor window is on: the one its frame lies on once it is shown, the one it was made for
// before. Every window of the game is placed by this one rule.
QScreen *monitorOf(const QWidget *window);

// The area of window's screen that windows may use (without panels and docks).
QRect availableArea(const QWidget *window);
QRect availableArea(const QScreen *screen);

// The part of a screen's area that windows may use, as far as the platform tells: where it
// reports the whole screen although it cannot know the panels (Wayland), room is left for a
// top bar as GNOME's.
QRect usableArea(const QRect &available, const QRect &screen, bool platformKnowsPanels);

// Runs fit whenever the window is shown, moves to another screen, its screen's available area
// changes, or the window manager's frame turns out other than the last fit counted with; not
// at every move, so that a window the person moved stays where it was put.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    ScreenFit(QWidget *window, std::function<void()> fit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refit();
    void watchScreen();

    QWidget *m_window;
    QScreen *m_screen = nullptr;
    std::function<void()> m_fit;
    QMargins m_frame{-1, -1, -1, -1};
    QRect m_available;
    bool m_fitting = false;
};
