#pragma once
// One report of a monitoring service: the posture class, the wall-clock moment the service made the
// report and, from the earbuds service only, the head pose relative to the calibrated neutral pose.
// A plain value without equality.
#include "monitoring/airpods/AirPodsHeadPoseSample.h"
#include "monitoring/CervicalPostureState.h"

#include <QDateTime>

#include <optional>

class CervicalMonitoringObservation
{
public:
    CervicalMonitoringObservation(CervicalPostureState state, QDateTime timestamp,
                                  std::optional<AirPodsHeadPoseSample> airPodsHeadPose = std::nullopt)
        : m_state(state), m_timestamp(std::move(timestamp)), m_airPodsHeadPose(std::move(airPodsHeadPose))
    {
    }

    CervicalPostureState state() const { return m_state; }
    const QDateTime &timestamp() const { return m_timestamp; }
    const std::optional<AirPodsHeadPoseSample> &airPodsHeadPose() const { return m_airPodsHeadPose; }

private:
    CervicalPostureState m_state;
    QDateTime m_timestamp;
    std::optional<AirPodsHeadPoseSample> m_airPodsHeadPose;
};
