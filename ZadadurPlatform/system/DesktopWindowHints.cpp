/*
 * Talks to the X server directly over Qt's own xcb connection. Each public function first fetches
 * that connection and gives up when there is none; the two that act on a window also need its
 * native handle. Atoms are looked up by name on each call, which waits for the server. The
 * functions that change something end with a flush, because they read no reply that would push
 * their requests out.
 */
#include "system/DesktopWindowHints.h"

#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create a missing atom, so XCB_ATOM_NONE here means that the request
    // itself failed. The reply belongs to the caller, and free() accepts a null one.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

void sendToRoot(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                std::initializer_list<uint32_t> data)
{
    // Zeroed first, so data words that the caller leaves out go as 0. The message has room for
    // five 32-bit words, so data must not hold more.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    int i = 0;
    for (uint32_t value : data)
        message.data.data32[i++] = value;
    // Window managers listen on the root window with these two masks; a message sent to the window
    // itself would not reach them.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool DesktopWindowHints::isCompositing()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_atom_t selection = internAtom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE)
        return false;
    // The atom existing proves nothing, since the lookup creates it; only an owner of the
    // selection counts.
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void DesktopWindowHints::setInputRegion(QWindow &window, const QRect &region)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.handle())
        return;
    // X takes 16-bit positions and sizes. A negative width or height becomes 0, and such an empty
    // rectangle lets all mouse input through.
    const xcb_rectangle_t rectangle{int16_t(region.x()), int16_t(region.y()), uint16_t(qMax(0, region.width())),
                                    uint16_t(qMax(0, region.height()))};
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window.winId()), 0, 0, 1, &rectangle);
    xcb_flush(connection);
}

void DesktopWindowHints::showOnAllWorkspaces(QWindow &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.handle())
        return;
    const auto id = xcb_window_t(window.winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t desktop = internAtom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t sticky = internAtom(connection, "_NET_WM_STATE_STICKY");
    // EWMH reserves this value for "all desktops"; other values are desktop indexes.
    constexpr uint32_t allDesktops = 0xFFFFFFFF;
    // The property covers a window not mapped yet; the messages a mapped one (EWMH).
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    // The second word, 1, names a normal application as the source of the request.
    sendToRoot(connection, screen->root, id, desktop, {allDesktops, 1});
    // The third word is a second state to change, 0 for none; the last is again the source, 1.
    sendToRoot(connection, screen->root, id, state, {1 /* add */, sticky, 0, 1});
    xcb_flush(connection);
}
