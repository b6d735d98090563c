#pragma once
// What a monitoring session reports after every change: the latest posture, the session's time
// accounts and whether a session runs. A plain value.
#include "monitoring/CervicalPostureState.h"
#include "monitoring/CervicalPostureTimeStats.h"

class CervicalMonitoringSnapshot
{
public:
    CervicalMonitoringSnapshot(CervicalPostureState state, CervicalPostureTimeStats stats, bool isMonitoring)
        : m_state(state), m_stats(stats), m_isMonitoring(isMonitoring)
    {
    }

    CervicalPostureState state() const { return m_state; }
    const CervicalPostureTimeStats &stats() const { return m_stats; }
    bool isMonitoring() const { return m_isMonitoring; }

private:
    CervicalPostureState m_state;
    CervicalPostureTimeStats m_stats;
    bool m_isMonitoring;
};
