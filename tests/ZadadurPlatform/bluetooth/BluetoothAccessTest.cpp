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
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <future>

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

TEST(BluezBluetoothReader, AnswersWithoutErrorsWhereverItRuns)
{
    // On build machines there is usually no system bus or no BlueZ; either way the reader must come
    // back with a state that says so, and only a ready state lists devices.
    const BluetoothState state = BluezBluetoothReader::read(200);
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

TEST(BluezBluetoothReader, ReadsBluezFromTheBus)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted());
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());

    // Without BlueZ on the bus.
    auto readAside = [&] {
        auto pending = std::async(std::launch::async, [&] { return BluezBluetoothReader::read(5000, address); });
        while (pending.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return pending.get();
    };
    EXPECT_EQ(readAside().availability, BluetoothState::Availability::serviceMissing);

    qDBusRegisterMetaType<BluezInterfaces>();
    qDBusRegisterMetaType<BluezObjects>();
    FakeBluez bluez;
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("fake-bluez"));
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerService(QStringLiteral("org.bluez")));
        ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/"), &bluez));
    }

    const BluetoothState state = readAside();
    EXPECT_TRUE(state.isReady()) << state.detail.toStdString();
    EXPECT_TRUE(state.adapterPowered);
    ASSERT_EQ(state.devices.size(), 3);
    EXPECT_EQ(state.devices[1].name, "airpods pro");
    EXPECT_EQ(state.devices[1].uuids, QStringList {QStringLiteral("0000110B-0000-1000-8000-00805F9B34FB")});
    EXPECT_TRUE(state.devices[1].isAudio());
    EXPECT_TRUE(state.devices[0].connected);

    QDBusConnection::disconnectFromBus(QStringLiteral("fake-bluez"));
    bus.kill();
    bus.waitForFinished();
}

} // namespace
