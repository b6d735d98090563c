#include "gamehost/GameWebEngineSetup.h"

#include "gamehost/GameWebSchemeHandler.h"

#include <QByteArray>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include <algorithm>

namespace GameWebEngineSetup {

namespace {
// Chromium's own network activity that pages do not need: background requests (component and variation
// updates, domain reliability reports), WebRTC's local addresses and their mDNS names, the media
// router's discovery of screens on the network.
const char *const kOwnFlags[] = {
    "--ignore-gpu-blocklist",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-domain-reliability",
    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
};
const char *const kDisabledFeatures[] = {"WebRtcHideLocalIpsWithMdns", "MediaRouter", "DialMediaRouteProvider"};
const QByteArray kDisableFeatures = QByteArrayLiteral("--disable-features=");
} // namespace

QByteArray chromiumFlags(const QByteArray &userFlags)
{
    QList<QByteArray> flags = userFlags.simplified().split(' ');
    flags.removeAll(QByteArray());
    for (const char *flag : kOwnFlags) {
        const QByteArray text(flag);
        const QByteArray name = text.left(text.indexOf('=') + 1);
        const bool given = std::any_of(flags.cbegin(), flags.cend(), [&](const QByteArray &f) {
            return name.isEmpty() ? f == text : f.startsWith(name);
        });
        if (!given)
            flags << flag;
    }
    // Chromium reads the last "--disable-features": the user's list is extended, not replaced.
    auto features = std::find_if(flags.begin(), flags.end(),
                                 [](const QByteArray &f) { return f.startsWith(kDisableFeatures); });
    if (features == flags.end())
        features = flags.insert(flags.end(), kDisableFeatures);
    QList<QByteArray> names = features->mid(kDisableFeatures.size()).split(',');
    names.removeAll(QByteArray());
    for (const char *feature : kDisabledFeatures) {
        if (!names.contains(feature))
            names << feature;
    }
    *features = kDisableFeatures + names.join(',');
    return flags.join(' ');
}

void initialize()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    GameWebSchemeHandler::registerUrlScheme();
    QtWebEngineQuick::initialize();
}

} // namespace GameWebEngineSetup
