/*
 * Listens for raw button presses through a second X connection whose socket is watched by a
 * notifier in Qt's event loop. Connection owns the socket, the notifier and the XInput setup; the
 * monitor keeps it only if open() succeeded, so a null pointer means unavailable. When the socket
 * turns readable, the waiting events are drained and the handler is called at most once for the
 * batch.
 */
#include "system/GlobalMouseDownMonitor.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

namespace {

bool isX11Session()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

struct GlobalMouseDownMonitor::Connection
{
    xcb_connection_t *connection = nullptr;
    uint8_t xinputOpcode = 0;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Connection()
    {
        // The notifier watches the connection's descriptor, so it has to go before
        // xcb_disconnect() closes that descriptor.
        notifier.reset();
        if (connection)
            xcb_disconnect(connection);
    }

    // Opens the display and asks for raw button presses on every screen's root window.
    bool open()
    {
        // xcb hands back a connection object even when connecting failed. Kept in the member, it
        // is released by the destructor after any of the early returns below.
        connection = xcb_connect(nullptr, nullptr);
        if (!connection || xcb_connection_has_error(connection))
            return false;
        // This data is owned by xcb and must not be freed, unlike the replies below.
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_input_id);
        if (!extension || !extension->present)
            return false;
        // The server assigns the opcode at run time; drainButtonPresses() needs it to tell XInput
        // events from those of other extensions.
        xinputOpcode = extension->major_opcode;
        // Raw events reach root-window listeners without a grab only from XInput 2.1 on.
        xcb_input_xi_query_version_reply_t *version = xcb_input_xi_query_version_reply(
            connection, xcb_input_xi_query_version(connection, 2, 2), nullptr);
        // A reply of 2.0 is refused and 2.1 passes; no reply counts as too old.
        const bool recent = version && (version->major_version > 2
                                        || (version->major_version == 2 && version->minor_version >= 1));
        std::free(version);
        if (!recent)
            return false;

        // The request reads the mask words straight after the header, so the two must stay
        // adjacent and in this order. The 1 in the header is the number of 32-bit words that
        // follow.
        struct
        {
            xcb_input_event_mask_t head;
            uint32_t mask;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
             xcb_screen_next(&it)) {
            // The checked form waits for the server's answer, so a refusal shows up here and not
            // later among the events. One refusing screen fails the whole setup.
            xcb_generic_error_t *error = xcb_request_check(
                connection, xcb_input_xi_select_events_checked(connection, it.data->root, 1, &mask.head));
            if (error) {
                std::free(error);
                return false;
            }
        }
        return true;
    }

    // Drains what arrived; true when a button press was among it.
    bool drainButtonPresses()
    {
        bool pressed = false;
        // Has to run until the queue is empty: xcb may read several events from the socket at
        // once, and the notifier does not wake for events already held in xcb's queue.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
                auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
                if (generic->extension == xinputOpcode && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                    auto *raw = reinterpret_cast<xcb_input_raw_button_press_event_t *>(event);
                    // Buttons 4 to 7 are wheel steps, not clicks.
                    if (raw->detail < 4 || raw->detail > 7)
                        pressed = true;
                }
            }
            std::free(event);
        }
        return pressed;
    }
};

GlobalMouseDownMonitor::GlobalMouseDownMonitor(std::function<void()> handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
    // Each early return leaves m_connection null, which is what isAvailable() reports.
    if (!isX11Session())
        return;
    auto connection = std::make_unique<Connection>();
    if (!connection->open())
        return;
    connection->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection->connection),
                                                             QSocketNotifier::Read);
    connect(connection->notifier.get(), &QSocketNotifier::activated, this, [this] {
        if (!m_connection)
            return;
        const bool pressed = m_connection->drainButtonPresses();
        if (xcb_connection_has_error(m_connection->connection)) {
            m_connection.reset();
            return;
        }
        if (pressed && m_handler)
            m_handler();
    });
    m_connection = std::move(connection);
}

GlobalMouseDownMonitor::~GlobalMouseDownMonitor() = default;

bool GlobalMouseDownMonitor::isAvailable() const
{
    return m_connection != nullptr;
}

bool GlobalMouseDownMonitor::isSupported()
{
    // Tries a full open() on a temporary connection, closed again on return. The answer is kept,
    // so the first call must come after the QGuiApplication exists.
    static const bool supported = [] {
        if (!isX11Session())
            return false;
        Connection probe;
        return probe.open();
    }();
    return supported;
}
