// The display tests' environment itself: a real window under Xvfb, the web engine, and WebGL on Mesa.
// Game pages and 3D scenes rely on all three.
#include "QmlTestHarness.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

// The page loads and the script answers asynchronously, so the result travels through the view's
// webgl property. It starts empty, and each outcome fills it: the version string, "none" without a
// context, or "load failed".
TEST(DisplayEnvironment, WebPagesGetWebGL)
{
    QmlTestHarness harness;
    QObject *view = harness.loadInline(R"QML(
        import QtQuick
        import QtWebEngine
        WebEngineView {
            id: view
            property string webgl: ""
            url: "data:text/html,<html><body>webgl</body></html>"
            onLoadingChanged: function(info) {
                if (info.status === WebEngineView.LoadSucceededStatus)
                    view.runJavaScript("(function(){var g=document.createElement('canvas').getContext('webgl');"
                                       + "return g ? g.getParameter(g.VERSION) : 'none';})()",
                                       function(result) { view.webgl = String(result); });
                else if (info.status === WebEngineView.LoadFailedStatus)
                    view.webgl = "load failed";
            }
        })QML", {}, {400, 300});
    ASSERT_NE(view, nullptr);
    // Waits for any answer, not just a good one, so a failed load ends the wait early and its text
    // appears in the message below.
    ASSERT_TRUE(harness.waitFor([&] { return !view->property("webgl").toString().isEmpty(); }, 60000));
    const QString webgl = view->property("webgl").toString();
    // The WebGL standard makes the VERSION string begin with "WebGL"; "none" and "load failed" do
    // not.
    EXPECT_TRUE(webgl.startsWith("WebGL")) << webgl.toStdString();
}

TEST(DisplayEnvironment, QuickScenesRenderOnTheRealDisplay)
{
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"QML(
        import QtQuick
        Rectangle { color: "#ff0000" })QML", {}, {64, 64});
    ASSERT_NE(root, nullptr);
    // Reads back what was rendered. A null image is ruled out before a pixel near the middle of
    // the 64 × 64 scene is compared, away from the edges.
    const QImage picture = harness.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QColor(picture.pixel(32, 32)), QColor("#ff0000"));
}

} // namespace
