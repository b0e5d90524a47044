#include "blockedclose.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

#ifdef KUZ_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {
#ifdef KUZ_HAVE_XCB
quint32 atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 found = reply ? reply->atom : 0;
    free(reply);
    return found;
}
#endif
} // namespace

BlockedCloseRequests::BlockedCloseRequests(QWidget *window, std::function<void()> closed)
    : m_window(window)
    , m_closed(std::move(closed))
{
#ifdef KUZ_HAVE_XCB
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_protocols = atom(x11->connection(), "WM_PROTOCOLS");
    m_deleteWindow = atom(x11->connection(), "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

BlockedCloseRequests::~BlockedCloseRequests()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool BlockedCloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef KUZ_HAVE_XCB
    if (eventType != "xcb_generic_event_t" || !m_window || !m_protocols)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    if (client->format != 32 || client->type != m_protocols || client->data.data32[0] != m_deleteWindow
        || client->window != m_window->winId() || !QGuiApplication::modalWindow())
        return false;
    // Not while the event is delivered: closing ends the dialog that blocks the window.
    QMetaObject::invokeMethod(m_window, [closed = m_closed] { closed(); }, Qt::QueuedConnection);
    return true;
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    return false;
#endif
}
