/*
 * Sends the window manager a request, over Qt's own X connection, to make one window active,
 * stamped with a time fetched from the server just before. That time comes from a second
 * connection, opened and closed within the same call, so nothing is kept between calls. Where a
 * precondition fails or no time is had, the call returns silently and sends nothing.
 */
#include "x11_activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace fj {

namespace {

// xcb hands out replies and events as malloc'ed blocks, so they go back through free, not delete.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// The server's time now: a property changed on a window of a connection of its own,
// whose notice carries the time. Qt's connection reads its events itself, so the
// notice is waited for on another one. 0 where none could be had.
xcb_timestamp_t ServerTimeNow()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t time = 0;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, window, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        // Appending zero bytes leaves the property's content alone, yet the server still sends the
        // PropertyNotify.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        // Blocks until an event comes; a broken connection yields null, which ends the loop with
        // time still 0.
        while (Reply<xcb_generic_event_t> event{xcb_wait_for_event(c)}) {
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                time = reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->time;
                break;
            }
        }
    }
    // Needed even after a failed connect; the server destroys the window along with the
    // connection.
    xcb_disconnect(c);
    return time;
}

}  // namespace

void ActivateWindowNow(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *x = x11 ? x11->connection() : nullptr;
    const QWindow *handle = window.windowHandle();
    if (!x || !handle || !window.isVisible() || !handle->isExposed())
        return;
    constexpr std::string_view name = "_NET_ACTIVE_WINDOW";
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(name.size()), name.data()), nullptr));
    const xcb_timestamp_t time = ServerTimeNow();
    if (!atom || time == 0)
        return;
    const QWindow *focus = QGuiApplication::focusWindow();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(handle->winId());
    message.type = atom->atom;
    message.data.data32[0] = 1;  // from an application
    message.data.data32[1] = time;
    message.data.data32[2] = focus ? xcb_window_t(focus->winId()) : XCB_NONE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // xcb only buffers the request; unflushed, it could wait there until something else is sent.
    xcb_flush(x);
}

}  // namespace fj
