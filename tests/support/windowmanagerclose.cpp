#include "support/windowmanagerclose.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr quint8 windowCloseFormat = 32;

xcb_atom_t windowCloseAtom(xcb_connection_t *connection, const QByteArray &name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, quint16(name.size()), name.constData());
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

bool closeAsWindowManager(QWidget *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const auto target = xcb_window_t(window->window()->winId());
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_atom_t protocols = windowCloseAtom(connection, QByteArrayLiteral("WM_PROTOCOLS"));
    const xcb_atom_t deleteWindow =
        windowCloseAtom(connection, QByteArrayLiteral("WM_DELETE_WINDOW"));
    bool sent = false;
    if (protocols != XCB_ATOM_NONE && deleteWindow != XCB_ATOM_NONE) {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = windowCloseFormat;
        message.window = target;
        message.type = protocols;
        message.data.data32[0] = deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        sent = xcb_flush(connection) > 0;
    }
    xcb_disconnect(connection);
    return sent;
}
