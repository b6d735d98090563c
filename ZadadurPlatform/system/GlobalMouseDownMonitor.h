#pragma once
// Reports every mouse-button press on the X11 display, whichever client's window it lands on (XInput 2
// raw button events on the root window, read on a connection of its own so that Qt's own event handling
// is left alone). The report carries no position: the receiver asks where the pointer is. Where the
// windowing system gives no such events (Wayland, offscreen, an X server without XInput 2.2) the
// monitor is simply not available. Main thread only; the handler runs on the main thread.
#include <QObject>
#include <functional>
#include <memory>

class GlobalMouseDownMonitor : public QObject
{
    Q_OBJECT

public:
    // Starts listening at once; isAvailable() tells whether it could.
    explicit GlobalMouseDownMonitor(std::function<void()> handler, QObject *parent = nullptr);
    ~GlobalMouseDownMonitor() override;

    bool isAvailable() const;
    // Whether this session's windowing system can give global mouse-down events at all (X11 with
    // XInput 2.2); answered once per process.
    static bool isSupported();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
    std::function<void()> m_handler;
};
