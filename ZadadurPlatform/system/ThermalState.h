#pragma once
// How hot the machine runs, in the four steps by which work backs off: nominal (cool), fair (warm: the
// fans run), serious (hot: the processor is being slowed down) and critical (close to the point where
// the machine shuts down to cool off).
//
// On Linux the steps come from the kernel's thermal zones (/sys/class/thermal/thermal_zone*): each
// zone's temperature is set against that zone's own trip points and the hottest step wins. A machine
// without readable zones (a virtual machine, a container) is nominal.
//
// Per zone, temperatures in degrees Celsius; "critical" is the zone's lowest critical trip, or 105 °C
// when it names none (a typical processor limit), so that zones without trips still count:
//   critical  at its lowest "hot" trip, or within 5 °C of critical
//   serious   at its lowest "passive" trip (the kernel starts throttling), or within 10 °C of critical
//   fair      within 10 °C of the passive trip, at its highest "active" trip (fans at full speed),
//             or within 20 °C of critical
// Trips at or below 0 °C or above 200 °C are placeholders some drivers report and are ignored.
//
// KernelThermalState reads the zones at most once per refresh interval (reading a zone can wake
// firmware) and answers from that reading in between. Thread-safe.
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

enum class ThermalState { nominal, fair, serious, critical };

class ThermalStateProviding
{
public:
    virtual ~ThermalStateProviding() = default;
    // Cheap enough to ask for every frame.
    virtual ThermalState thermalState() const = 0;
};

struct ThermalZoneReading
{
    struct Trip
    {
        QString type; // "critical", "hot", "passive", "active"
        double temperature = 0; // °C
    };

    double temperature = 0; // °C
    std::vector<Trip> trips;
};

ThermalState thermalStateOfZone(const ThermalZoneReading &zone);
// The hottest step of all zones; nominal for none.
ThermalState thermalStateOfZones(const std::vector<ThermalZoneReading> &zones);

class KernelThermalState : public ThermalStateProviding
{
public:
    static constexpr double defaultRefreshInterval = 2.0; // seconds

    // `thermalRoot` is the folder holding thermal_zone*; `clock` gives monotonic seconds.
    explicit KernelThermalState(QString thermalRoot = QStringLiteral("/sys/class/thermal"),
                                std::function<double()> clock = {},
                                double refreshInterval = defaultRefreshInterval);

    ThermalState thermalState() const override;

    // Every zone whose temperature can be read, with the trips that can be read.
    static std::vector<ThermalZoneReading> readZones(const QString &thermalRoot);

    // The machine's zones, one reader per process.
    static std::shared_ptr<KernelThermalState> shared();

private:
    QString m_root;
    std::function<double()> m_clock;
    double m_refreshInterval;
    mutable std::mutex m_mutex;
    mutable std::optional<double> m_readAt;
    mutable ThermalState m_state = ThermalState::nominal;
};
