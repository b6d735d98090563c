#pragma once
// The one object a page's channel publishes. The channel publishes every public slot, property and
// signal, so its only slot is post(): nothing else of the host is reachable from the page.
// Main thread.
#include <QObject>
#include <functional>

class GameWebChannelEndpoint : public QObject
{
    Q_OBJECT
public:
    using Receiver = std::function<void(const QString &handlerName, const QString &jsonText)>;
    explicit GameWebChannelEndpoint(Receiver receiver, QObject *parent = nullptr);

public slots:
    void post(const QString &handlerName, const QString &jsonText);

private:
    Receiver m_receiver;
};
