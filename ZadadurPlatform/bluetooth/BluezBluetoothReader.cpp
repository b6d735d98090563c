/*
 * Asks BlueZ for its object tree over a private D-Bus connection and turns each failure into a
 * state with a reason. read() takes the lock, has ensureConnected provide a live connection, and
 * lets readBluez make the calls and unpack the reply for BluetoothState::fromManagedObjects. The
 * connection, the stored failure and the counts are shared between calls and guarded by m_lock.
 * ensureConnected and disconnect do not lock, so their callers must hold it.
 */
#include "bluetooth/BluezBluetoothReader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <atomic>

namespace {

const QString bluezService = QStringLiteral("org.bluez");

// Atomic because readers may be constructed on several threads at once, and two with the same
// number would share one connection name.
std::atomic<int> nextReaderNumber{1};

using ManagedObjects = QMap<QString, QMap<QString, QVariantMap>>;

// Nested D-Bus values arrive as QDBusArgument (containers) or QDBusVariant; flatten what we read.
QVariant plainValue(const QVariant &value)
{
    // Unwraps again as long as the content is itself a variant.
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return plainValue(qvariant_cast<QDBusVariant>(value).variant());
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = qvariant_cast<QDBusArgument>(value);
        // An array becomes a list of strings whatever its elements are; one without a string form
        // adds an empty string.
        if (argument.currentType() == QDBusArgument::ArrayType) {
            QStringList strings;
            argument.beginArray();
            while (!argument.atEnd()) {
                // asVariant() also moves on to the next element, which is what brings the loop to
                // its end.
                QVariant element = argument.asVariant();
                strings.append(plainValue(element).toString());
            }
            argument.endArray();
            return strings;
        }
        // Maps and structures come back as an invalid variant, so their property keeps its key but
        // has no value.
        return {};
    }
    return value;
}

// Unpacks three nested maps: object path to interfaces, interface name to properties, property
// name to variant. Each begin call needs its matching end call, which puts the cursor back in the
// enclosing level; without it the outer loop would read from the wrong place. When the result is
// false, objects is untouched.
bool readManagedObjects(const QDBusArgument &argument, ManagedObjects *objects)
{
    // Checked before any reading, because the extraction below relies on exactly this nesting of
    // types.
    if (argument.currentSignature() != QStringLiteral("a{oa{sa{sv}}}"))
        return false;
    argument.beginMap();
    while (!argument.atEnd()) {
        argument.beginMapEntry();
        QDBusObjectPath path;
        argument >> path;
        QMap<QString, QVariantMap> interfaces;
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            QString interfaceName;
            argument >> interfaceName;
            QVariantMap properties;
            argument.beginMap();
            while (!argument.atEnd()) {
                argument.beginMapEntry();
                QString key;
                QDBusVariant value;
                argument >> key >> value;
                properties.insert(key, plainValue(value.variant()));
                argument.endMapEntry();
            }
            argument.endMap();
            interfaces.insert(interfaceName, properties);
            argument.endMapEntry();
        }
        argument.endMap();
        objects->insert(path.path(), interfaces);
        argument.endMapEntry();
    }
    argument.endMap();
    return true;
}

// The device list stays empty and adapterPowered false, so a failed reading carries no old data.
BluetoothState unavailable(BluetoothState::Availability availability, const QString &detail)
{
    BluetoothState state;
    state.availability = availability;
    state.detail = detail;
    return state;
}

// One reading over a live connection: is BlueZ on the bus, and what is its object tree.
BluetoothState readBluez(const QDBusConnection &bus, int timeoutMilliseconds)
{
    // Ask the bus first: a call to an absent but activatable service would wait for activation.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("/org/freedesktop/DBus"),
                                                           QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("NameHasOwner"));
    hasOwner << bluezService;
    const QDBusMessage ownerReply = bus.call(hasOwner, QDBus::Block, timeoutMilliseconds);
    // A timeout also arrives here, as an error message instead of a reply.
    if (ownerReply.type() != QDBusMessage::ReplyMessage || ownerReply.arguments().isEmpty())
        return unavailable(BluetoothState::Availability::failed, ownerReply.errorMessage());
    if (!ownerReply.arguments().constFirst().toBool())
        return unavailable(BluetoothState::Availability::serviceMissing, QStringLiteral("BlueZ is not running"));

    const QDBusMessage call = QDBusMessage::createMethodCall(bluezService, QStringLiteral("/"),
                                                             QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                             QStringLiteral("GetManagedObjects"));
    // This call has a timeout of its own, so at 500 ms per call one reading can wait about 1000 ms
    // in all.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return unavailable(BluetoothState::Availability::failed, reply.errorMessage());

    ManagedObjects objects;
    const QVariant first = reply.arguments().constFirst();
    // Qt hands over a nested map like this one as a QDBusArgument still to be unpacked; any other
    // type is not the expected tree.
    if (first.userType() != qMetaTypeId<QDBusArgument>()
        || !readManagedObjects(qvariant_cast<QDBusArgument>(first), &objects)) {
        return unavailable(BluetoothState::Availability::failed, QStringLiteral("unexpected answer from BlueZ"));
    }
    return BluetoothState::fromManagedObjects(objects);
}

} // namespace

BluezBluetoothReader::BluezBluetoothReader(int timeoutMilliseconds, const QString &busAddress,
                                           std::chrono::milliseconds retryInterval)
    : m_timeoutMilliseconds(timeoutMilliseconds)
    , m_busAddress(busAddress)
    , m_retryInterval(retryInterval)
    , m_connectionName(QStringLiteral("zadadur-bluez-reader-%1").arg(nextReaderNumber++))
{
}

BluezBluetoothReader::~BluezBluetoothReader()
{
    // Waits for a read in progress on another thread before closing the connection.
    std::lock_guard lock(m_lock);
    disconnect();
}

BluezBluetoothReader::ConnectionCounts BluezBluetoothReader::connectionCounts() const
{
    std::lock_guard lock(m_lock);
    return m_counts;
}

void BluezBluetoothReader::disconnect()
{
    if (!m_bus)
        return;
    // Our own handle goes first; the call below then removes Qt's entry for the name.
    m_bus.reset();
    // Also forget the name: Qt would otherwise hand the same dead connection back under it.
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool BluezBluetoothReader::ensureConnected(QString *reason)
{
    if (m_bus && m_bus->isConnected())
        return true;
    // Noted before disconnect() empties m_bus, after which a dropped connection would look like
    // one that was never made.
    const bool dropped = m_bus.has_value();
    disconnect();
    // A connection that dropped is replaced at once; after a failed connect, wait for the interval.
    const auto now = std::chrono::steady_clock::now();
    // With the default interval, a connect that fails at 0 s makes a read at 4 s return the stored
    // reason, while one at 10 s tries again.
    if (!dropped && m_nextAttempt && now < *m_nextAttempt) {
        *reason = m_connectFailure;
        return false;
    }
    ++m_counts.attempts;
    QDBusConnection bus = m_busAddress.isEmpty()
                              ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, m_connectionName)
                              : QDBusConnection::connectToBus(m_busAddress, m_connectionName);
    if (!bus.isConnected()) {
        m_connectFailure = bus.lastError().message();
        // Counted from the start of the attempt, as now was taken before connecting.
        m_nextAttempt = now + m_retryInterval;
        *reason = m_connectFailure;
        // Qt registers even a failed connection under its name, and would return it at the next
        // attempt if it were not removed.
        QDBusConnection::disconnectFromBus(m_connectionName);
        return false;
    }
    m_bus = bus;
    m_nextAttempt.reset();
    ++m_counts.made;
    return true;
}

BluetoothState BluezBluetoothReader::read()
{
    std::lock_guard lock(m_lock);
    auto noBus = [](const QString &reason) {
        return unavailable(BluetoothState::Availability::noSystemBus,
                           reason.isEmpty() ? QStringLiteral("no D-Bus system bus") : reason);
    };
    // Taken before ensureConnected, which may replace the connection and so hide whether it was an
    // old one.
    const bool keptConnection = m_bus && m_bus->isConnected();
    QString reason;
    if (!ensureConnected(&reason))
        return noBus(reason);
    BluetoothState state = readBluez(*m_bus, m_timeoutMilliseconds);
    // The answer stands if the connection is new or still alive, even when it is a failed state.
    // Only an old connection lost during the reading leads to a second try.
    if (!keptConnection || m_bus->isConnected())
        return state;
    // The kept connection had dropped unnoticed (the bus went away or restarted since the last read):
    // connect again at once and ask once more.
    if (!ensureConnected(&reason))
        return noBus(reason);
    // Returned whatever it says, so one read() asks at most twice and cannot loop on a bus that
    // keeps dropping.
    return readBluez(*m_bus, m_timeoutMilliseconds);
}
