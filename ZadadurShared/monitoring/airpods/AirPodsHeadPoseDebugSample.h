#pragma once
// The earbuds' own Euler angles of one head-attitude reading, in degrees, for diagnostics: pitch and yaw
// with their signs turned (positive pitch = head down, as in the posture code), roll as reported; the
// timestamp is the wall-clock time the reading arrived. A plain value.
#include <QDateTime>

class AirPodsHeadPoseDebugSample
{
public:
    AirPodsHeadPoseDebugSample() = default;
    AirPodsHeadPoseDebugSample(double rawPitchDegrees, double rawYawDegrees, double rawRollDegrees,
                               QDateTime timestamp)
        : m_rawPitchDegrees(rawPitchDegrees), m_rawYawDegrees(rawYawDegrees), m_rawRollDegrees(rawRollDegrees),
          m_timestamp(std::move(timestamp))
    {
    }

    double rawPitchDegrees() const { return m_rawPitchDegrees; }
    double rawYawDegrees() const { return m_rawYawDegrees; }
    double rawRollDegrees() const { return m_rawRollDegrees; }
    const QDateTime &timestamp() const { return m_timestamp; }

    bool operator==(const AirPodsHeadPoseDebugSample &other) const
    {
        return m_rawPitchDegrees == other.m_rawPitchDegrees && m_rawYawDegrees == other.m_rawYawDegrees
               && m_rawRollDegrees == other.m_rawRollDegrees && m_timestamp == other.m_timestamp;
    }

private:
    double m_rawPitchDegrees = 0;
    double m_rawYawDegrees = 0;
    double m_rawRollDegrees = 0;
    QDateTime m_timestamp;
};
