#pragma once
// One head pose from the earbuds' motion sensors, relative to the calibrated neutral pose (or absolute,
// before calibration): angles in radians, positive pitch = head down; the timestamp is wall-clock time.
// A plain value; an angle that is not a number is never equal to anything.
#include <QDateTime>

class AirPodsHeadPoseSample
{
public:
    AirPodsHeadPoseSample() = default;
    AirPodsHeadPoseSample(double pitch, double yaw, double roll, QDateTime timestamp)
        : m_pitch(pitch), m_yaw(yaw), m_roll(roll), m_timestamp(std::move(timestamp))
    {
    }

    double pitch() const { return m_pitch; }
    double yaw() const { return m_yaw; }
    double roll() const { return m_roll; }
    const QDateTime &timestamp() const { return m_timestamp; }

    bool operator==(const AirPodsHeadPoseSample &other) const
    {
        return m_pitch == other.m_pitch && m_yaw == other.m_yaw && m_roll == other.m_roll
               && m_timestamp == other.m_timestamp;
    }

private:
    double m_pitch = 0;
    double m_yaw = 0;
    double m_roll = 0;
    QDateTime m_timestamp;
};
