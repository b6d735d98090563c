// The 3D diagnostics page in the web engine behind its bridge, in an 800 x 600 window: a ready page's
// updateFrame round trip (the payload built, sent, drawn by the page and answered), one frame at a time,
// for 600 frames of a skeleton that moves a little every frame, labels and camera shown.
// Run under a display, e.g.:  QTWEBENGINE_CHROMIUM_FLAGS=--ignore-gpu-blocklist LIBGL_ALWAYS_SOFTWARE=1
//   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" build/bench/visiondebug/vision3d_debug_page_benchmark
#include "BenchReport.h"
#include "GamePageWindow.h"
#include "gamehost/GameWebEngineSetup.h"
#include "gamehost/GameWebView.h"
#include "visiondebug/Vision3DDebugWebBridge.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

namespace {

// The page's view, passed through; the bridge owns this, the window shows the view.
class ViewHost : public GameWebPageHosting
{
public:
    explicit ViewHost(std::shared_ptr<GameWebView> view) : m_view(std::move(view)) {}

    const GameWebViewConfiguration &configuration() const override { return m_view->configuration(); }
    void setMessageHandler(const QString &name, MessageHandler handler) override { m_view->setMessageHandler(name, std::move(handler)); }
    void removeMessageHandler(const QString &name) override { m_view->removeMessageHandler(name); }
    bool isTrustedScriptMessage(const GameWebScriptMessage &message) const override { return m_view->isTrustedScriptMessage(message); }
    std::optional<GameWebLoadError> loadPage() override { return m_view->loadPage(); }
    void tearDown() override { m_view->tearDown(); }
    void callPageFunction(const QString &body, const QJsonValue &argument, CallCompletion completion) override
    {
        m_view->callPageFunction(body, argument, std::move(completion));
    }

private:
    std::shared_ptr<GameWebView> m_view;
};

// A standing body whose arms swing with the frame number; the camera 2 m in front of the pelvis.
SkiVision3DFrame movingSkeleton(int index)
{
    using J = SkiVision3DJoint;
    const double swing = 0.2 * std::sin(index / 10.0);
    SkiVision3DFrame frame;
    frame.timestamp = index / 30.0;
    frame.observationConfidence = 0.9f;
    frame.bodyHeight = 1.75;
    frame.joints3D = {
        {J::root, {0, 0, 0}},                   {J::rightHip, {-0.1, -0.02, 0}},     {J::rightKnee, {-0.12, -0.45, 0.02}},
        {J::rightAnkle, {-0.12, -0.88, 0}},     {J::leftHip, {0.1, -0.02, 0}},       {J::leftKnee, {0.12, -0.45, 0.02}},
        {J::leftAnkle, {0.12, -0.88, 0}},       {J::spine, {0, 0.25, 0}},            {J::centerShoulder, {0, 0.5, 0}},
        {J::centerHead, {0, 0.65, 0.02}},       {J::topHead, {0, 0.78, 0}},          {J::leftShoulder, {0.2, 0.48, 0}},
        {J::leftElbow, {0.42, 0.45 + swing, 0.05}}, {J::leftWrist, {0.6, 0.42 + 2 * swing, 0.1}},
        {J::rightShoulder, {-0.2, 0.48, 0}},    {J::rightElbow, {-0.42, 0.45 - swing, 0.05}},
        {J::rightWrist, {-0.6, 0.42 - 2 * swing, 0.1}},
    };
    for (const auto &[joint, position] : frame.joints3D) {
        frame.cameraRelativeJoints3D[joint] = {position.x, position.y, position.z - 2};
        frame.projectedJoints[joint] = {0.5 + position.x * 0.4, 0.5 + position.y * 0.4};
    }
    frame.cameraOriginMatrix.translate(0, 0.2, 2);
    return frame;
}

using bench::waitUntil;

} // namespace

int main(int argc, char **argv)
{
    GameWebEngineSetup::initialize();
    QGuiApplication app(argc, argv);

    auto view = std::make_shared<GameWebView>(std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_ROOT)),
                                              GameWebViewConfiguration::vision3DDebug());
    bench::GamePageWindow window;
    if (!window.show(*view, 800, 600))
        return 1;

    Vision3DDebugWebBridge bridge(std::make_unique<ViewHost>(view));
    QString failure;
    bridge.onError = [&failure](const QString &text) { failure = text; };
    bridge.attach();
    waitUntil([&] { return bridge.state().kind != Vision3DDebugWebBridge::State::Kind::loading; }, 40000);
    if (bridge.state().kind != Vision3DDebugWebBridge::State::Kind::ready) {
        fprintf(stderr, "the page did not become ready: %s\n", qPrintable(failure.isEmpty() ? "time-out" : failure));
        return 1;
    }
    const auto idle = [&] { return !bridge.isFrameInFlight() && !bridge.hasPendingFrame(); };
    waitUntil(idle, 5000);

    // A few frames to warm the engine up, then the measured ones.
    constexpr int warmUp = 30;
    constexpr int measured = 600;
    std::vector<double> roundTrips;
    for (int index = 0; index < warmUp + measured; ++index) {
        QElapsedTimer clock;
        clock.start();
        bridge.updateFrame(movingSkeleton(index));
        waitUntil(idle, 5000);
        if (index >= warmUp)
            roundTrips.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    bench::printReport({
        {"frames", double(roundTrips.size())},
        {"update_frame_round_trip_median_ms", bench::median(roundTrips)},
        {"update_frame_round_trip_p95_ms", bench::percentile(roundTrips, 0.95)},
        {"update_frame_round_trip_max_ms", bench::percentile(roundTrips, 1)},
        {"failures", failure.isEmpty() ? 0.0 : 1.0},
        {"peak_memory_mib", bench::peakMemoryMiB()},
    });
    bridge.tearDown();
    return 0;
}
