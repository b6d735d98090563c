#include "bluetooth/BluezBluetoothReader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString bluezService = QStringLiteral("org.bluez");

using ManagedObjects = QMap<QString, QMap<QString, QVariantMap>>;

// Nested D-Bus values arrive as QDBusArgument (containers) or QDBusVariant; flatten what we read.
QVariant plainValue(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return plainValue(qvariant_cast<QDBusVariant>(value).variant());
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = qvariant_cast<QDBusArgument>(value);
        if (argument.currentType() == QDBusArgument::ArrayType) {
            QStringList strings;
            argument.beginArray();
            while (!argument.atEnd()) {
                QVariant element = argument.asVariant();
                strings.append(plainValue(element).toString());
            }
            argument.endArray();
            return strings;
        }
        return {};
    }
    return value;
}

bool readManagedObjects(const QDBusArgument &argument, ManagedObjects *objects)
{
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

BluetoothState unavailable(BluetoothState::Availability availability, const QString &detail)
{
    BluetoothState state;
    state.availability = availability;
    state.detail = detail;
    return state;
}

} // namespace

BluetoothState BluezBluetoothReader::read(int timeoutMilliseconds, const QString &busAddress)
{
    // A named connection of our own: the default one would be shared with code that may block on it.
    const QString connectionName = QStringLiteral("zadadur-bluez-reader") + busAddress;
    QDBusConnection bus = busAddress.isEmpty()
                              ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName)
                              : QDBusConnection::connectToBus(busAddress, connectionName);
    if (!bus.isConnected()) {
        const QString reason = bus.lastError().message();
        QDBusConnection::disconnectFromBus(connectionName);
        return unavailable(BluetoothState::Availability::noSystemBus,
                           reason.isEmpty() ? QStringLiteral("no D-Bus system bus") : reason);
    }

    // Ask the bus first: a call to an absent but activatable service would wait for activation.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("/org/freedesktop/DBus"),
                                                           QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("NameHasOwner"));
    hasOwner << bluezService;
    const QDBusMessage ownerReply = bus.call(hasOwner, QDBus::Block, timeoutMilliseconds);
    if (ownerReply.type() != QDBusMessage::ReplyMessage || ownerReply.arguments().isEmpty())
        return unavailable(BluetoothState::Availability::failed, ownerReply.errorMessage());
    if (!ownerReply.arguments().constFirst().toBool())
        return unavailable(BluetoothState::Availability::serviceMissing, QStringLiteral("BlueZ is not running"));

    const QDBusMessage call = QDBusMessage::createMethodCall(bluezService, QStringLiteral("/"),
                                                             QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                             QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return unavailable(BluetoothState::Availability::failed, reply.errorMessage());

    ManagedObjects objects;
    const QVariant first = reply.arguments().constFirst();
    if (first.userType() != qMetaTypeId<QDBusArgument>()
        || !readManagedObjects(qvariant_cast<QDBusArgument>(first), &objects)) {
        return unavailable(BluetoothState::Availability::failed, QStringLiteral("unexpected answer from BlueZ"));
    }
    return BluetoothState::fromManagedObjects(objects);
}
