/*
 * Carries the earbuds service's reports over to the main thread and into the handlers of the game
 * model that holds it. Adopting a service stores it and makes the receiver its delegate;
 * observations and errors then pass through postIfHeld, while status changes take the callback set
 * in connect.
 */
#include "gamehost/GameAirPodsMonitoring.h"

#include "threading/MainThread.h"

void GameAirPodsMonitoring::connect(QObject *owner, CervicalMonitoringServiceDelegate *delegate,
                                    std::function<void(AirPodsMonitoringStatus)> handleStatus) const
{
    monitoring->setDelegate(delegate);
    // A QPointer becomes null once the owner is destroyed, so the callback may outlive it.
    status->onStatusChange = [owner = QPointer(owner), handleStatus = std::move(handleStatus)](
                                 AirPodsMonitoringStatus reported) {
        postToMainThread(owner.data(), [handleStatus, reported] { handleStatus(reported); });
    };
}

void GameAirPodsReportReceiver::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                          const CervicalMonitoringObservation &observation)
{
    postIfHeld(&service, [this, observation] { handleAirPodsObservation(observation); });
}

void GameAirPodsReportReceiver::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                          const CervicalMonitoringError &error)
{
    postIfHeld(&service, [this, description = error.localizedDescription()] { handleAirPodsServiceError(description); });
}

void GameAirPodsReportReceiver::postIfHeld(const CervicalMonitoringServicing *service, std::function<void()> step)
{
    // The test runs in the posted step, not on arrival, because the service can be replaced in
    // between. The pointer is only compared, never followed.
    postToMainThread(m_owner, [this, service, step = std::move(step)] {
        if (service == m_held.monitoring.get())
            step();
    });
}

void GameAirPodsReportReceiver::adoptAirPodsService(const GameAirPodsMonitoring &service)
{
    // Stored before connecting, so that even the first report finds its service held.
    m_held = service;
    service.connect(m_owner, this, [this](AirPodsMonitoringStatus status) { handleAirPodsStatus(status); });
}

GameAirPodsMonitoring &GameAirPodsReportReceiver::airPodsServiceMadeBy(
    const std::function<GameAirPodsMonitoring()> &factory)
{
    if (!m_held && factory)
        adoptAirPodsService(factory());
    return m_held;
}
