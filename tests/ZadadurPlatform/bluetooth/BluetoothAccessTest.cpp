// BlueZ's object tree read into a state, the paired devices with replayed earbuds, and the reader on a
// machine where BlueZ may be missing.
#include "bluetooth/BluetoothAccess.h"
#include "bluetooth/BluezBluetoothReader.h"
#include "motion/ReplayHeadphoneMotionManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

QMap<QString, QMap<QString, QVariantMap>> bluezTree()
{
    QMap<QString, QMap<QString, QVariantMap>> objects;
    objects[QStringLiteral("/org/bluez")][QStringLiteral("org.bluez.AgentManager1")] = {};
    objects[QStringLiteral("/org/bluez/hci0")][QStringLiteral("org.bluez.Adapter1")] = {
        {QStringLiteral("Powered"), true}};
    objects[QStringLiteral("/org/bluez/hci0/dev_AA")][QStringLiteral("org.bluez.Device1")] = {
        {QStringLiteral("Address"), QStringLiteral("AA")},
        {QStringLiteral("Name"), QStringLiteral("Keyboard")},
        {QStringLiteral("Icon"), QStringLiteral("input-keyboard")},
        {QStringLiteral("Paired"), true},
        {QStringLiteral("Connected"), true}};
    objects[QStringLiteral("/org/bluez/hci0/dev_BB")][QStringLiteral("org.bluez.Device1")] = {
        {QStringLiteral("Address"), QStringLiteral("BB")},
        {QStringLiteral("Name"), QStringLiteral("airpods pro")},
        {QStringLiteral("UUIDs"), QStringList {QStringLiteral("0000110B-0000-1000-8000-00805F9B34FB")}},
        {QStringLiteral("Paired"), true},
        {QStringLiteral("Connected"), false}};
    objects[QStringLiteral("/org/bluez/hci0/dev_CC")][QStringLiteral("org.bluez.Device1")] = {
        {QStringLiteral("Address"), QStringLiteral("CC")}, {QStringLiteral("Paired"), false}};
    return objects;
}

TEST(BluetoothState, ReadsAdaptersAndDevicesFromBluezObjects)
{
    const BluetoothState state = BluetoothState::fromManagedObjects(bluezTree());
    EXPECT_TRUE(state.isReady());
    EXPECT_TRUE(state.adapterPowered);
    ASSERT_EQ(state.devices.size(), 3);
    EXPECT_EQ(state.devices[0].name, "Keyboard");
    EXPECT_FALSE(state.devices[0].isAudio());
    EXPECT_EQ(state.devices[1].name, "airpods pro");
    EXPECT_TRUE(state.devices[1].isAudio());
    EXPECT_FALSE(state.devices[1].connected);
    EXPECT_TRUE(state.devices[2].name.isEmpty());

    auto unpowered = bluezTree();
    unpowered[QStringLiteral("/org/bluez/hci0")][QStringLiteral("org.bluez.Adapter1")] = {
        {QStringLiteral("Powered"), false}};
    EXPECT_FALSE(BluetoothState::fromManagedObjects(unpowered).adapterPowered);

    const BluetoothState empty = BluetoothState::fromManagedObjects({});
    EXPECT_EQ(empty.availability, BluetoothState::Availability::noAdapter);
    EXPECT_FALSE(empty.adapterPowered);
}

TEST(SystemBluetoothAccess, ListsPairedDevicesAndReplayedEarbuds)
{
    auto replay = std::make_shared<ReplayHeadphoneMotionManager>(
        *HeadphoneMotionRecording::parse(QStringLiteral("connect 1\n")), ReplayHeadphoneMotionManager::Pacing::manual);
    SystemBluetoothAccess access(replay, [] { return BluetoothState::fromManagedObjects(bluezTree()); });
    EXPECT_EQ(access.authorization(), BluetoothAuthorization::allowedAlways);

    QList<BluetoothDeviceInfo> devices = access.pairedDevices();
    ASSERT_EQ(devices.size(), 3); // the unpaired device is left out
    EXPECT_EQ(devices[0].address, "AA");
    EXPECT_EQ(devices[1].address, "BB");
    EXPECT_EQ(devices[2].name, "AirPods (replay)");
    EXPECT_FALSE(devices[2].connected);

    replay->startConnectionStatusUpdates();
    replay->advanceTo(1);
    EXPECT_TRUE(access.pairedDevices()[2].connected);
}

QString writeRecording(const QTemporaryDir &dir, const char *text)
{
    const QString path = dir.filePath(QStringLiteral("buds.motion"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// The README's example: earbuds that the recording connects at its start are connected as soon as it is
// read, before anything listens (the monitoring offers Start only then), and stay so until the
// recording, played from its first line once a listener started, takes them off.
TEST(SystemBluetoothAccess, ReplayedEarbudsConnectedAtTheStartAreConnectedBeforeAnyoneListens)
{
    QTemporaryDir dir;
    qputenv(headphoneMotionFileVariable, writeRecording(dir, "name AirPods (replay)\nconnect 0\ndisconnect 9.5\n").toLocal8Bit());
    qputenv(headphoneMotionPacingVariable, "manual");
    const std::shared_ptr<HeadphoneMotionManager> monitoring = createHeadphoneMotionManager();
    qunsetenv(headphoneMotionPacingVariable);
    qunsetenv(headphoneMotionFileVariable);
    const auto replay = std::dynamic_pointer_cast<ReplayHeadphoneMotionManager>(monitoring);
    ASSERT_TRUE(replay);
    ASSERT_TRUE(replay->waitForRecording());
    SystemBluetoothAccess access(monitoring, [] { return BluetoothState{}; });
    ASSERT_FALSE(access.pairedDevices().isEmpty());
    EXPECT_TRUE(access.pairedDevices().last().connected);
    EXPECT_TRUE(isAnyCreatedHeadphoneReplayConnected());

    monitoring->startConnectionStatusUpdates();
    replay->advanceTo(9);
    EXPECT_TRUE(access.pairedDevices().last().connected);
    replay->advanceTo(9.5);
    EXPECT_FALSE(access.pairedDevices().last().connected);
    EXPECT_TRUE(replay->isFinished());
}

// The monitoring and a game each play the recording in a source of their own; the earbuds one of them
// has connected count as connected for the other too, and no longer once that source is gone.
TEST(SystemBluetoothAccess, ReplayedEarbudsConnectedInAnotherPartOfTheProgramCountAsConnected)
{
    QTemporaryDir dir;
    // Connecting after the start: not connected until played.
    const QString path = writeRecording(dir, "name Desk AirPods\nconnect 0.1\nmotion 0.2 0 0 0 1 0 0 0\n");
    qputenv(headphoneMotionFileVariable, path.toLocal8Bit());
    const std::shared_ptr<HeadphoneMotionManager> monitoring = createHeadphoneMotionManager();
    std::shared_ptr<HeadphoneMotionManager> game = createHeadphoneMotionManager();
    qunsetenv(headphoneMotionFileVariable);
    SystemBluetoothAccess access(monitoring, [] { return BluetoothState{}; });
    const auto earbudsConnected = [&] {
        const QList<BluetoothDeviceInfo> devices = access.pairedDevices();
        return !devices.isEmpty() && devices.last().connected;
    };
    const auto waitFor = [](const std::function<bool()> &condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return condition();
    };
    ASSERT_TRUE(waitFor([&] { return monitoring->simulatedHeadphones().has_value(); }));
    EXPECT_FALSE(earbudsConnected()) << "nothing plays yet";

    game->startConnectionStatusUpdates();
    EXPECT_TRUE(waitFor(earbudsConnected));
    EXPECT_FALSE(monitoring->simulatedHeadphones()->connected) << "the monitoring's own source never played";
    EXPECT_TRUE(isAnyCreatedHeadphoneReplayConnected());

    game->stopConnectionStatusUpdates();
    game.reset();
    EXPECT_FALSE(earbudsConnected());
    EXPECT_FALSE(isAnyCreatedHeadphoneReplayConnected());
}

TEST(BluezBluetoothReader, AnswersWithoutErrorsWhereverItRuns)
{
    // On build machines there is usually no system bus or no BlueZ; either way the reader must come
    // back with a state that says so, and only a ready state lists devices.
    const BluetoothState state = BluezBluetoothReader(200).read();
    if (!state.isReady()) {
        EXPECT_TRUE(state.devices.isEmpty());
        EXPECT_FALSE(state.adapterPowered);
        EXPECT_FALSE(state.detail.isEmpty());
    }
    SystemBluetoothAccess access;
    if (!access.state().isReady()) {
        EXPECT_TRUE(access.pairedDevices().isEmpty());
    }
}

using BluezInterfaces = QMap<QString, QVariantMap>;
using BluezObjects = QMap<QDBusObjectPath, BluezInterfaces>;

// Answers GetManagedObjects on "/" like BlueZ does.
class FakeBluez : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != u"org.freedesktop.DBus.ObjectManager" || message.member() != u"GetManagedObjects")
            return false;
        BluezObjects objects;
        const auto tree = bluezTree();
        for (auto it = tree.cbegin(); it != tree.cend(); ++it)
            objects.insert(QDBusObjectPath(it.key()), it.value());
        connection.send(message.createReply(QVariant::fromValue(objects)));
        return true;
    }
};

// A private dbus-daemon, optionally on a fixed socket so that it can be stopped and started again at
// the same address, as a system bus restarts.
class PrivateBus
{
public:
    ~PrivateBus() { stop(); }

    // address: empty for one the daemon picks. False (with a failure added) when it does not start.
    bool start(const QString &address = {})
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return false;
        QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")};
        if (!address.isEmpty())
            arguments << QStringLiteral("--address=") + address;
        m_process.start(daemon, arguments);
        if (!m_process.waitForStarted() || !m_process.waitForReadyRead(10000)) {
            ADD_FAILURE() << "dbus-daemon did not start";
            return false;
        }
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
        return !m_address.isEmpty();
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    const QString &address() const { return m_address; }
    // An address of this bus's own, the same across stop() and start(it); nothing listens there before.
    QString fixedAddress() const { return QStringLiteral("unix:path=") + m_directory.filePath(QStringLiteral("bus")); }

    // The serial of a new connection's unique name (":1.<serial>"): the daemon numbers every connection
    // it accepts, so the difference of two probes, less one, counts the connections made in between.
    int probeSerial() const
    {
        const QString name = QStringLiteral("probe-%1").arg(++m_probes);
        int serial = -1;
        {
            QDBusConnection probe = QDBusConnection::connectToBus(m_address, name);
            if (probe.isConnected())
                serial = probe.baseService().section(u'.', 1).toInt();
        }
        QDBusConnection::disconnectFromBus(name);
        return serial;
    }

private:
    QTemporaryDir m_directory;
    QProcess m_process;
    QString m_address;
    mutable int m_probes = 0;
};

bool hasDbusDaemon() { return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty(); }

// Reads on another thread while this one serves the stand-in BlueZ (its object lives on this thread).
template <typename Read> auto readAside(Read read)
{
    auto pending = std::async(std::launch::async, read);
    while (pending.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return pending.get();
}

// Puts the stand-in BlueZ on the bus under `connectionName`.
void offerBluez(const QString &address, const QString &connectionName, FakeBluez *bluez)
{
    qDBusRegisterMetaType<BluezInterfaces>();
    qDBusRegisterMetaType<BluezObjects>();
    QDBusConnection service = QDBusConnection::connectToBus(address, connectionName);
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerService(QStringLiteral("org.bluez")));
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/"), bluez));
}

TEST(BluezBluetoothReader, ReadsBluezFromTheBus)
{
    if (!hasDbusDaemon())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.start());
    BluezBluetoothReader reader(5000, bus.address());

    // Without BlueZ on the bus.
    EXPECT_EQ(readAside([&] { return reader.read(); }).availability, BluetoothState::Availability::serviceMissing);

    FakeBluez bluez;
    offerBluez(bus.address(), QStringLiteral("fake-bluez"), &bluez);

    const BluetoothState state = readAside([&] { return reader.read(); });
    EXPECT_TRUE(state.isReady()) << state.detail.toStdString();
    EXPECT_TRUE(state.adapterPowered);
    ASSERT_EQ(state.devices.size(), 3);
    EXPECT_EQ(state.devices[1].name, "airpods pro");
    EXPECT_EQ(state.devices[1].uuids, QStringList {QStringLiteral("0000110B-0000-1000-8000-00805F9B34FB")});
    EXPECT_TRUE(state.devices[1].isAudio());
    EXPECT_TRUE(state.devices[0].connected);

    QDBusConnection::disconnectFromBus(QStringLiteral("fake-bluez"));
}

// The monitoring screen asks for the earbuds once a second: a minute of it is 60 polls of one access
// object, which must all go over one bus connection.
TEST(SystemBluetoothAccess, KeepsOneBusConnectionOverAMinuteOfPolls)
{
    if (!hasDbusDaemon())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.start());
    FakeBluez bluez;
    offerBluez(bus.address(), QStringLiteral("fake-bluez-minute"), &bluez);

    const int before = bus.probeSerial();
    ASSERT_GE(before, 0);
    {
        auto reader = std::make_shared<BluezBluetoothReader>(BluezBluetoothReader::defaultTimeoutMilliseconds,
                                                             bus.address());
        SystemBluetoothAccess access(nullptr, [reader] { return reader->read(); });
        for (int poll = 0; poll < 60; ++poll)
            ASSERT_EQ(readAside([&] { return access.pairedDevices(); }).size(), 2) << "poll " << poll;
        EXPECT_EQ(reader->connectionCounts().made, 1);
        EXPECT_EQ(reader->connectionCounts().attempts, 1);
    }
    const int made = bus.probeSerial() - before - 1;
    RecordProperty("busConnectionsPerMinuteOfPolls", made);
    EXPECT_EQ(made, 1) << "connections the daemon accepted during 60 polls";

    QDBusConnection::disconnectFromBus(QStringLiteral("fake-bluez-minute"));
}

TEST(BluezBluetoothReader, ConnectsAgainAfterTheBusDrops)
{
    if (!hasDbusDaemon())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    const QString address = bus.fixedAddress();
    ASSERT_TRUE(bus.start(address));
    using Availability = BluetoothState::Availability;
    // No retry pause, so that the bus coming back is seen on the very next read.
    BluezBluetoothReader reader(BluezBluetoothReader::defaultTimeoutMilliseconds, address, std::chrono::milliseconds(0));
    EXPECT_EQ(reader.read().availability, Availability::serviceMissing);
    EXPECT_EQ(reader.read().availability, Availability::serviceMissing);
    EXPECT_EQ(reader.connectionCounts().made, 1);

    // The bus restarts between two reads: the next read notices the dead connection and answers over a
    // new one.
    bus.stop();
    ASSERT_TRUE(bus.start(address));
    EXPECT_EQ(reader.read().availability, Availability::serviceMissing);
    EXPECT_EQ(reader.connectionCounts().made, 2);
    EXPECT_EQ(reader.read().availability, Availability::serviceMissing);
    EXPECT_EQ(reader.connectionCounts().made, 2);

    // The bus goes away: a state, not an error; when it is back, so is the reader.
    bus.stop();
    const BluetoothState gone = reader.read();
    EXPECT_EQ(gone.availability, Availability::noSystemBus);
    EXPECT_FALSE(gone.detail.isEmpty());
    EXPECT_EQ(reader.read().availability, Availability::noSystemBus);
    ASSERT_TRUE(bus.start(address));
    EXPECT_EQ(reader.read().availability, Availability::serviceMissing);
    EXPECT_EQ(reader.connectionCounts().made, 3);
}

// Without a bus, a reader does not try to connect on every poll, only once per retry interval.
TEST(BluezBluetoothReader, WithoutABusTriesAgainOnlyAfterTheRetryInterval)
{
    const PrivateBus bus; // never started
    const QString address = bus.fixedAddress();
    BluezBluetoothReader reader(BluezBluetoothReader::defaultTimeoutMilliseconds, address);
    for (int poll = 0; poll < 60; ++poll)
        EXPECT_EQ(reader.read().availability, BluetoothState::Availability::noSystemBus);
    EXPECT_EQ(reader.connectionCounts().attempts, 1);
    EXPECT_EQ(reader.connectionCounts().made, 0);

    BluezBluetoothReader eager(BluezBluetoothReader::defaultTimeoutMilliseconds, address, std::chrono::milliseconds(0));
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_EQ(eager.read().availability, BluetoothState::Availability::noSystemBus);
    EXPECT_EQ(eager.connectionCounts().attempts, 3);
}

} // namespace
