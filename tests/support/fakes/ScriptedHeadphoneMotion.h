#pragma once
// Scripted stand-ins for the headphone-motion source and Bluetooth, for driving the earbuds service
// step by step from a test.
#include "bluetooth/BluetoothAccess.h"
#include "motion/HeadphoneMotionManager.h"

#include <deque>
#include <mutex>

class ScriptedHeadphoneMotionManager final : public HeadphoneMotionManager
{
public:
    HeadphoneMotionAuthorizationStatus authorization = HeadphoneMotionAuthorizationStatus::authorized;
    bool available = true;

    HeadphoneMotionAuthorizationStatus authorizationStatus() const override { return authorization; }
    bool isDeviceMotionAvailable() const override { return available; }
    bool isDeviceMotionActive() const override
    {
        std::lock_guard lock(m_mutex);
        return bool(m_handler);
    }

    void setDelegate(std::weak_ptr<HeadphoneMotionManagerDelegate> delegate) override
    {
        std::lock_guard lock(m_mutex);
        m_delegate = std::move(delegate);
    }
    void startConnectionStatusUpdates() override
    {
        std::lock_guard lock(m_mutex);
        ++connectionStarts;
    }
    void stopConnectionStatusUpdates() override
    {
        std::lock_guard lock(m_mutex);
        ++connectionStops;
    }
    void startDeviceMotionUpdates(HeadphoneMotionQueue queue, HeadphoneDeviceMotionHandler handler) override
    {
        std::lock_guard lock(m_mutex);
        ++motionStarts;
        m_queue = std::move(queue);
        m_handler = std::move(handler);
    }
    void stopDeviceMotionUpdates() override
    {
        std::lock_guard lock(m_mutex);
        ++motionStops;
        m_queue = nullptr;
        m_handler = nullptr;
    }

    // The platform's connection events, on the calling thread.
    void connect()
    {
        if (auto delegate = lockedDelegate())
            delegate->headphoneMotionManagerDidConnect();
    }
    void disconnect()
    {
        if (auto delegate = lockedDelegate())
            delegate->headphoneMotionManagerDidDisconnect();
    }
    // One update onto the service's queue; false when no updates were requested.
    bool send(const HeadphoneDeviceMotion &motion) { return deliver(motion, std::nullopt); }
    bool sendError(const QString &message) { return deliver(std::nullopt, HeadphoneMotionError {message}); }
    // An update taken with the handler of this moment but handed to the queue only at releaseHeld(), as
    // when updates pile up in the queue.
    void hold(const HeadphoneDeviceMotion &motion)
    {
        std::lock_guard lock(m_mutex);
        if (m_queue && m_handler)
            m_held.push_back([queue = m_queue, handler = m_handler, motion] {
                queue([handler, motion] { handler(motion, std::nullopt); });
            });
    }
    void releaseHeld()
    {
        std::deque<std::function<void()>> held;
        {
            std::lock_guard lock(m_mutex);
            held.swap(m_held);
        }
        for (auto &post : held)
            post();
    }

    int count(const int &counter) const
    {
        std::lock_guard lock(m_mutex);
        return counter;
    }

    int connectionStarts = 0;
    int connectionStops = 0;
    int motionStarts = 0;
    int motionStops = 0;

private:
    std::shared_ptr<HeadphoneMotionManagerDelegate> lockedDelegate()
    {
        std::lock_guard lock(m_mutex);
        return m_delegate.lock();
    }
    bool deliver(std::optional<HeadphoneDeviceMotion> motion, std::optional<HeadphoneMotionError> error)
    {
        HeadphoneMotionQueue queue;
        HeadphoneDeviceMotionHandler handler;
        {
            std::lock_guard lock(m_mutex);
            queue = m_queue;
            handler = m_handler;
        }
        if (!queue || !handler)
            return false;
        queue([handler, motion, error] { handler(motion, error); });
        return true;
    }

    mutable std::mutex m_mutex;
    std::weak_ptr<HeadphoneMotionManagerDelegate> m_delegate;
    HeadphoneMotionQueue m_queue;
    HeadphoneDeviceMotionHandler m_handler;
    std::deque<std::function<void()>> m_held;
};

class ScriptedBluetooth final : public BluetoothAccessing
{
public:
    // Answers in turn; the last one repeats.
    void setAuthorizations(std::deque<BluetoothAuthorization> answers)
    {
        std::lock_guard lock(m_mutex);
        m_authorizations = std::move(answers);
    }
    void setDevices(QList<BluetoothDeviceInfo> devices)
    {
        std::lock_guard lock(m_mutex);
        m_devices = std::move(devices);
    }
    void setAirPodsConnected(bool connected)
    {
        setDevices({BluetoothDeviceInfo {QStringLiteral("AA"), QStringLiteral("Ana's AirPods Pro"),
                                         QStringLiteral("audio-headphones"), {}, true, connected}});
    }

    BluetoothAuthorization authorization() const override
    {
        std::lock_guard lock(m_mutex);
        if (m_authorizations.empty())
            return BluetoothAuthorization::allowedAlways;
        const BluetoothAuthorization answer = m_authorizations.front();
        if (m_authorizations.size() > 1)
            m_authorizations.pop_front();
        return answer;
    }
    QList<BluetoothDeviceInfo> pairedDevices() const override
    {
        std::lock_guard lock(m_mutex);
        return m_devices;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::deque<BluetoothAuthorization> m_authorizations;
    QList<BluetoothDeviceInfo> m_devices;
};
