/*
 * Reads temperatures and trip points from the kernel's thermal files and reduces them to one of
 * four steps. readZones() gathers the readings, thermalStateOfZone() judges one zone, and
 * thermalStateOfZones() keeps the worst result. KernelThermalState runs that chain under a mutex
 * and caches its result, so frequent callers seldom touch the files.
 */
#include "system/ThermalState.h"

#include "system/MediaClock.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAssumedCriticalTemperature = 105;

bool isUsableTrip(double temperature)
{
    return std::isfinite(temperature) && temperature > 0 && temperature <= 200;
}

// Several trips may share a type; the lowest is taken so that the step begins at the first one
// reached. None when no usable trip has this type.
std::optional<double> lowestTrip(const ThermalZoneReading &zone, const QString &type)
{
    std::optional<double> lowest;
    for (const ThermalZoneReading::Trip &trip : zone.trips) {
        if (trip.type == type && isUsableTrip(trip.temperature) && (!lowest || trip.temperature < *lowest))
            lowest = trip.temperature;
    }
    return lowest;
}

// The highest is taken here because fans often have several "active" trips, one per speed, and the
// lower ones are reached in ordinary use.
std::optional<double> highestTrip(const ThermalZoneReading &zone, const QString &type)
{
    std::optional<double> highest;
    for (const ThermalZoneReading::Trip &trip : zone.trips) {
        if (trip.type == type && isUsableTrip(trip.temperature) && (!highest || trip.temperature > *highest))
            highest = trip.temperature;
    }
    return highest;
}

// sysfs values are integers in millidegrees Celsius.
std::optional<double> readMillidegrees(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    // The kernel ends the value with a newline, hence the trim: "45000\n" becomes 45.0. An empty
    // or failed read does not parse and gives none.
    const qlonglong value = file.readAll().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<double>(value) / 1000.0;
}

std::optional<QString> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll().trimmed());
}

} // namespace

// Tests run from the hottest step down, and the first match wins. With critical 100 and passive
// 80, 72 °C is fair (from 70), 85 °C is serious (from 80) and 95 °C is critical. With no trips,
// 105 stands in for critical, so the steps begin at 85, 95 and 100 °C.
ThermalState thermalStateOfZone(const ThermalZoneReading &zone)
{
    const double t = zone.temperature;
    if (!std::isfinite(t))
        return ThermalState::nominal;
    const double critical = lowestTrip(zone, QStringLiteral("critical")).value_or(kAssumedCriticalTemperature);
    const std::optional<double> hot = lowestTrip(zone, QStringLiteral("hot"));
    const std::optional<double> passive = lowestTrip(zone, QStringLiteral("passive"));
    const std::optional<double> active = highestTrip(zone, QStringLiteral("active"));

    if ((hot && t >= *hot) || t >= critical - 5)
        return ThermalState::critical;
    if ((passive && t >= *passive) || t >= critical - 10)
        return ThermalState::serious;
    if ((passive && t >= *passive - 10) || (active && t >= *active) || t >= critical - 20)
        return ThermalState::fair;
    return ThermalState::nominal;
}

ThermalState thermalStateOfZones(const std::vector<ThermalZoneReading> &zones)
{
    // std::max compares the enumerators by their declared order, so ThermalState must stay sorted
    // from cool to hot.
    ThermalState hottest = ThermalState::nominal;
    for (const ThermalZoneReading &zone : zones)
        hottest = std::max(hottest, thermalStateOfZone(zone));
    return hottest;
}

KernelThermalState::KernelThermalState(QString thermalRoot, std::function<double()> clock, double refreshInterval)
    : m_root(std::move(thermalRoot))
    , m_clock(clock ? std::move(clock) : std::function<double()>(currentMediaTime))
    , m_refreshInterval(refreshInterval)
{
}

ThermalState KernelThermalState::thermalState() const
{
    // Held through the clock call and the file reads: threads arriving during a refresh wait for
    // it and then share its result instead of reading again.
    std::lock_guard lock(m_mutex);
    const double now = m_clock();
    // With an interval of 2 and a reading at 10.0, a call at 11.9 gets the kept state and one at
    // 12.0 reads anew. A clock that has gone backwards also forces a reading; otherwise the old
    // state could last until the clock caught up.
    if (!m_readAt || now - *m_readAt >= m_refreshInterval || now < *m_readAt) {
        m_state = thermalStateOfZones(readZones(m_root));
        m_readAt = now;
    }
    return m_state;
}

std::vector<ThermalZoneReading> KernelThermalState::readZones(const QString &thermalRoot)
{
    std::vector<ThermalZoneReading> zones;
    const QDir root(thermalRoot);
    const QStringList names = root.entryList({QStringLiteral("thermal_zone*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                             QDir::Name);
    for (const QString &name : names) {
        const QDir zoneDir(root.filePath(name));
        // A zone that is absent or reports an error (ENODATA while a sensor sleeps) says nothing.
        const std::optional<double> temperature = readMillidegrees(zoneDir.filePath(QStringLiteral("temp")));
        if (!temperature)
            continue;
        ThermalZoneReading zone;
        zone.temperature = *temperature;
        // Trips are numbered from 0 without a known count, so the first unreadable type ends the
        // search. An unreadable temperature skips just that trip.
        for (int index = 0;; ++index) {
            const QString prefix = QStringLiteral("trip_point_%1_").arg(index);
            const std::optional<QString> type = readText(zoneDir.filePath(prefix + QStringLiteral("type")));
            if (!type)
                break;
            if (const std::optional<double> trip = readMillidegrees(zoneDir.filePath(prefix + QStringLiteral("temp"))))
                zone.trips.push_back({*type, *trip});
        }
        zones.push_back(std::move(zone));
    }
    return zones;
}

std::shared_ptr<KernelThermalState> KernelThermalState::shared()
{
    // The static is initialised once even when threads race here, and callers share its cache and
    // refresh interval.
    static const std::shared_ptr<KernelThermalState> instance = std::make_shared<KernelThermalState>();
    return instance;
}
