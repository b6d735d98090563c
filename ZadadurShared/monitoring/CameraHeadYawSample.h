#pragma once
// The smoothed camera head yaw the camera monitoring service publishes beside its observations:
// radians, positive for a turn to the person's own left (the posture rule's sign); the timestamp is the
// wall-clock moment the frame was analysed. CameraHeadYawProviding is the side channel that carries it;
// its callback runs on the main thread, once per analysed frame, with nullopt when no face with a yaw
// was found.
#include <QDateTime>

#include <functional>
#include <optional>

class CameraHeadYawSample
{
public:
    CameraHeadYawSample() = default;
    CameraHeadYawSample(double yawRadians, QDateTime timestamp) : m_yawRadians(yawRadians), m_timestamp(std::move(timestamp))
    {
    }

    double yawRadians() const { return m_yawRadians; }
    const QDateTime &timestamp() const { return m_timestamp; }

    bool operator==(const CameraHeadYawSample &other) const
    {
        return m_yawRadians == other.m_yawRadians && m_timestamp == other.m_timestamp;
    }

private:
    double m_yawRadians = 0;
    QDateTime m_timestamp;
};

class CameraHeadYawProviding
{
public:
    using Callback = std::function<void(const std::optional<CameraHeadYawSample> &)>;

    virtual ~CameraHeadYawProviding() = default;
    virtual Callback onCameraHeadYaw() const = 0;
    // An empty callback detaches the consumer.
    virtual void setOnCameraHeadYaw(Callback callback) = 0;
};
