#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <functional>

class QWidget;

// The window manager's close box of a window that a modal dialog blocks. Qt 6.4 drops that
// request on X11 (mutter sends it; openbox does not), so the table's close box did nothing
// during a turn. This passes it on to closed instead; every other close request stays Qt's.
class BlockedCloseRequests : public QAbstractNativeEventFilter
{
public:
    // Listens on the X11 display the application runs on; does nothing on other platforms.
    BlockedCloseRequests(QWidget *window, std::function<void()> closed);
    ~BlockedCloseRequests() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_closed;
    quint32 m_protocols = 0;
    quint32 m_deleteWindow = 0;
};
