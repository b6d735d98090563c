#include "gamehost/GameWebChannelEndpoint.h"

GameWebChannelEndpoint::GameWebChannelEndpoint(Receiver receiver, QObject *parent)
    : QObject(parent)
    , m_receiver(std::move(receiver))
{
}

void GameWebChannelEndpoint::post(const QString &handlerName, const QString &jsonText)
{
    if (m_receiver)
        m_receiver(handlerName, jsonText);
}
