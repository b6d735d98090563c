#pragma once
// How a monitoring service (camera, earbuds, or the application's forwarding service) and the receiver
// of its reports are joined. A service calls its delegate on the main thread only and holds it weakly:
// a delegate that has been destroyed is simply no longer called.
#include "monitoring/CervicalMonitoringObservation.h"
#include "threading/WeakDelegate.h"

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

// Held weakly by its service (see WeakDelegate): a destroyed delegate is no longer called.
class CervicalMonitoringServiceDelegate : public WeaklyReferenced
{
public:
    virtual ~CervicalMonitoringServiceDelegate() = default;

    virtual void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                           const CervicalMonitoringObservation &observation) = 0;
    virtual void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                           const CervicalMonitoringError &error) = 0;
};

// A service's weak reference to its delegate (the one weak-delegate type, by the name its holders use).
// Main thread only.
using WeakCervicalMonitoringServiceDelegate = WeakDelegate<CervicalMonitoringServiceDelegate>;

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
