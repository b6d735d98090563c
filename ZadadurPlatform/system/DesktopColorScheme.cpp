/*
 * Follows the desktop's light or dark preference over D-Bus: one asynchronous read fetches the
 * current value, and a signal subscription brings later changes. Both paths unwrap the D-Bus
 * variants and end in report(), which alone stores the scheme and emits schemeChanged() when it
 * differs. Without a session bus, or when the read fails, the stored scheme is left as it is.
 */
#include "system/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants depending on the method and its version.
uint unwrap(QVariant value)
{
    // Stops at the first value that is not a variant. One still wrapped after three rounds fails
    // the conversion below and counts as 0.
    for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint result = value.toUInt(&ok);
    return ok ? result : 0;
}
} // namespace

DesktopColorScheme &DesktopColorScheme::shared()
{
    // Created on first use and never deleted, so the reference stays valid even during static
    // destruction.
    static DesktopColorScheme *instance = [] {
        auto *created = new DesktopColorScheme();
        created->startWatching();
        return created;
    }();
    return *instance;
}

DesktopColorScheme::DesktopColorScheme() = default;

DesktopColorScheme::Scheme DesktopColorScheme::schemeFromPortalValue(uint portalValue)
{
    switch (portalValue) {
    case 1:
        return Scheme::dark;
    case 2:
        return Scheme::light;
    default:
        return Scheme::noPreference;
    }
}

void DesktopColorScheme::report(uint portalValue)
{
    const Scheme scheme = schemeFromPortalValue(portalValue);
    // Repeats end here, so a first reply of 0 emits no signal.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
}

void DesktopColorScheme::startWatching()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the read is sent, so that a change between the two is not missed.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    // The call gives up after 2000 ms; the watcher then finishes with an error and nothing is
    // reported.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        QDBusPendingReply<QVariant> reply = *call;
        if (!reply.isError())
            report(unwrap(reply.value()));
        call->deleteLater();
    });
}

void DesktopColorScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The signal is shared by all portal settings, so other groups and keys are passed over.
    if (group == kGroup && key == kKey)
        report(unwrap(value.variant()));
}
