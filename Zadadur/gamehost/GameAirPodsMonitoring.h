#pragma once
// The earbuds service as the runner and the Ski game use it: monitoring (start, stop, delegate), status
// reports and neutral-pose calibration, and camera-assisted yaw correction where the service offers it. One
// service object seen through its faces; from() takes any service that has the first three.
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

#include <QObject>

#include <functional>
#include <memory>

struct GameAirPodsMonitoring
{
    std::shared_ptr<CervicalMonitoringServicing> monitoring;
    AirPodsMonitoringStatusProviding *status = nullptr;
    AirPodsCalibrationControlling *calibration = nullptr;
    AirPodsYawCorrectionControlling *yawCorrection = nullptr; // none: the service has no yaw correction

    explicit operator bool() const { return bool(monitoring); }

    template <typename Service>
    static GameAirPodsMonitoring from(const std::shared_ptr<Service> &service)
    {
        GameAirPodsMonitoring faces;
        if (!service)
            return faces;
        faces.monitoring = service;
        faces.status = service.get();
        faces.calibration = service.get();
        faces.yawCorrection = dynamic_cast<AirPodsYawCorrectionControlling *>(service.get());
        return faces;
    }

    // Makes delegate the monitoring's delegate and hands each status report to handleStatus, posted to
    // the main thread; none once owner is gone.
    void connect(QObject *owner, CervicalMonitoringServiceDelegate *delegate,
                 std::function<void(AirPodsMonitoringStatus)> handleStatus) const;
};

// The earbuds service's delegate in a game model that holds the service: the reports and status changes
// of the held service reach the model's handlers on the main thread, posted, while the model lives;
// reports of a service since replaced are dropped.
class GameAirPodsReportReceiver : public CervicalMonitoringServiceDelegate
{
public:
    void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                   const CervicalMonitoringObservation &observation) final;
    void cervicalMonitoringService(CervicalMonitoringServicing &service, const CervicalMonitoringError &error) final;

protected:
    // owner: the model; held: its member that holds the service (both outlive the receiver's use).
    GameAirPodsReportReceiver(QObject *owner, GameAirPodsMonitoring &held) : m_owner(owner), m_held(held) {}
    virtual void handleAirPodsObservation(const CervicalMonitoringObservation &observation) = 0;
    virtual void handleAirPodsServiceError(const QString &description) = 0;
    virtual void handleAirPodsStatus(AirPodsMonitoringStatus status) = 0;

    // Holds service and receives its reports and status changes.
    void adoptAirPodsService(const GameAirPodsMonitoring &service);
    // The held service; one from factory, adopted, when none is held yet and there is a factory.
    GameAirPodsMonitoring &airPodsServiceMadeBy(const std::function<GameAirPodsMonitoring()> &factory);

private:
    void postIfHeld(const CervicalMonitoringServicing *service, std::function<void()> step);

    QObject *m_owner;
    GameAirPodsMonitoring &m_held;
};
