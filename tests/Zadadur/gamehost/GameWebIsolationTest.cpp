// What keeps the pages to the bundle outside the scheme itself: the requests the profile lets through
// and the engine's flags against its own network activity.
#include "gamehost/GameWebEngineSetup.h"
#include "gamehost/GameWebRequestInterceptor.h"

#include <gtest/gtest.h>

namespace {

TEST(GameWebIsolation, OnlyRequestsOfTheBundleGoThrough)
{
    const struct {
        const char *url;
        bool allowed;
    } cases[] = {
        {"zadadur-game://bundle/MarathonRunner/marathon.html", true},
        {"zadadur-game://bundle/vendor/three/three.module.js", true},
        {"zadadur-game://other/MarathonRunner/marathon.html", false},
        {"zadadur-game://user@bundle/x.html", false},
        {"zadadur-game://bundle:8080/x.html", false},
        {"http://127.0.0.1:8080/", false},
        {"https://example.com/three.js", false},
        {"ws://localhost/", false},
        {"file:///etc/passwd", false},
        {"data:,", false},
        {"blob:zadadur-game://bundle/0b4c7bd5-2e33-4a6f-9f21-e1c9a3b1d2e4", false},
        {"qrc:/qtwebchannel/qwebchannel.js", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameWebRequestInterceptor::isAllowed(QUrl(QString::fromUtf8(c.url))), c.allowed) << c.url;
}

TEST(GameWebIsolation, ChromiumFlagsAddOursAndKeepTheUsers)
{
    const QByteArray ours = "--ignore-gpu-blocklist --disable-background-networking --disable-component-update "
                            "--disable-domain-reliability --force-webrtc-ip-handling-policy=disable_non_proxied_udp "
                            "--disable-features=WebRtcHideLocalIpsWithMdns,MediaRouter,DialMediaRouteProvider";
    EXPECT_EQ(GameWebEngineSetup::chromiumFlags(""), ours);
    // Applying them twice changes nothing.
    EXPECT_EQ(GameWebEngineSetup::chromiumFlags(ours), ours);
    // The user's own value of a flag stays, and the user's feature list is extended.
    EXPECT_EQ(GameWebEngineSetup::chromiumFlags("  --force-webrtc-ip-handling-policy=default  --disable-features=Foo "
                                                "--use-fake-device-for-media-stream"),
              "--force-webrtc-ip-handling-policy=default "
              "--disable-features=Foo,WebRtcHideLocalIpsWithMdns,MediaRouter,DialMediaRouteProvider "
              "--use-fake-device-for-media-stream --ignore-gpu-blocklist --disable-background-networking "
              "--disable-component-update --disable-domain-reliability");
}

} // namespace
