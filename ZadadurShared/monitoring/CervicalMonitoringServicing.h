#pragma once
// How a monitoring service (camera, earbuds, or the application's forwarding service) and the receiver
// of its reports are joined. A service calls its delegate on the main thread only and holds it weakly:
// a delegate that has been destroyed is simply no longer called.
#include "monitoring/CervicalMonitoringObservation.h"

#include <QString>

#include <memory>

class CervicalMonitoringServicing;

// An error a service reports; the description is already worded for the user.
class CervicalMonitoringError
{
public:
    explicit CervicalMonitoringError(QString localizedDescription)
        : m_localizedDescription(std::move(localizedDescription))
    {
    }
    const QString &localizedDescription() const { return m_localizedDescription; }

private:
    QString m_localizedDescription;
};

class CervicalMonitoringServiceDelegate
{
public:
    CervicalMonitoringServiceDelegate() = default;
    // A copy is another receiver with a life of its own.
    CervicalMonitoringServiceDelegate(const CervicalMonitoringServiceDelegate &) {}
    CervicalMonitoringServiceDelegate &operator=(const CervicalMonitoringServiceDelegate &) { return *this; }
    virtual ~CervicalMonitoringServiceDelegate() = default;

    virtual void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                           const CervicalMonitoringObservation &observation) = 0;
    virtual void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                           const CervicalMonitoringError &error) = 0;

private:
    friend class WeakCervicalMonitoringServiceDelegate;
    // Expires with this object, so that services can tell a live delegate from a destroyed one.
    std::shared_ptr<const char> m_lifetime = std::make_shared<const char>();
};

// A service's weak reference to its delegate. Main thread only.
class WeakCervicalMonitoringServiceDelegate
{
public:
    WeakCervicalMonitoringServiceDelegate() = default;
    WeakCervicalMonitoringServiceDelegate(CervicalMonitoringServiceDelegate *delegate) { *this = delegate; }
    WeakCervicalMonitoringServiceDelegate &operator=(CervicalMonitoringServiceDelegate *delegate)
    {
        m_delegate = delegate;
        m_lifetime = delegate ? std::weak_ptr<const char>(delegate->m_lifetime) : std::weak_ptr<const char>();
        return *this;
    }
    // nullptr when none was set or the delegate has been destroyed.
    CervicalMonitoringServiceDelegate *get() const { return m_lifetime.expired() ? nullptr : m_delegate; }

private:
    CervicalMonitoringServiceDelegate *m_delegate = nullptr;
    std::weak_ptr<const char> m_lifetime;
};

class CervicalMonitoringServicing
{
public:
    virtual ~CervicalMonitoringServicing() = default;

    // Held weakly; nullptr once the delegate is gone.
    virtual CervicalMonitoringServiceDelegate *delegate() const = 0;
    virtual void setDelegate(CervicalMonitoringServiceDelegate *delegate) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};
