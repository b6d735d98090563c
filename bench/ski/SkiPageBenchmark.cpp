// The ski page in the web engine behind its bridge, in a 1280 x 720 window:
//  - steering at 1 kHz for 10 s: round trip of each command sent (sent to accepted), and the most
//    steering commands ever waiting at once (one in flight plus at most one queued is the design);
//  - the page's own frame statistics over the same 10 s of running, and its scene node count.
// Run under a display, e.g.:  QTWEBENGINE_CHROMIUM_FLAGS=--ignore-gpu-blocklist LIBGL_ALWAYS_SOFTWARE=1
//   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" build/bench/ski/ski_page_benchmark
#include "BenchReport.h"
#include "GamePageWindow.h"
#include "gamehost/GameWebEngineSetup.h"
#include "gamehost/GameWebView.h"
#include "ski/SkiWebSceneBridge.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

namespace {

// Records when each command call leaves and when its reply comes back, by sequence.
class TimedHost : public GameWebPageHosting
{
public:
    explicit TimedHost(std::shared_ptr<GameWebView> view) : m_view(std::move(view)) {}

    const GameWebViewConfiguration &configuration() const override { return m_view->configuration(); }
    void setMessageHandler(const QString &name, MessageHandler handler) override { m_view->setMessageHandler(name, std::move(handler)); }
    void removeMessageHandler(const QString &name) override { m_view->removeMessageHandler(name); }
    bool isTrustedScriptMessage(const GameWebScriptMessage &message) const override { return m_view->isTrustedScriptMessage(message); }
    std::optional<GameWebLoadError> loadPage() override { return m_view->loadPage(); }
    void tearDown() override { m_view->tearDown(); }
    void callPageFunction(const QString &body, const QJsonValue &argument, CallCompletion completion) override
    {
        const bool isCommand = body == SkiWebSceneBridge::commandScript;
        QElapsedTimer clock;
        clock.start();
        m_view->callPageFunction(body, argument, [this, isCommand, clock, completion](const GameWebCallResult &result) {
            if (isCommand)
                roundTrips.push_back(double(clock.nsecsElapsed()) / 1e6);
            completion(result);
        });
    }

    std::vector<double> roundTrips;

private:
    std::shared_ptr<GameWebView> m_view;
};

using bench::waitUntil;

} // namespace

int main(int argc, char **argv)
{
    GameWebEngineSetup::initialize();
    QGuiApplication app(argc, argv);

    auto view = std::make_shared<GameWebView>(std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_ROOT)),
                                              GameWebViewConfiguration::ski());
    auto host = std::make_shared<TimedHost>(view);
    bench::GamePageWindow window;
    if (!window.show(*view, 1280, 720))
        return 1;

    SkiWebSceneBridge bridge(host);
    bool prepared = false;
    bool failed = false;
    bridge.prepare(30, [&](std::optional<SkiWebSceneBridge::CallError> error) {
        prepared = true;
        failed = error.has_value();
    });
    waitUntil([&] { return prepared; }, 40000);
    if (!prepared || failed) {
        fprintf(stderr, "the page did not become ready: %s\n", qPrintable(bridge.currentFailure().value_or("time-out")));
        return 1;
    }
    // A long straight run: seed 3 has an open line for a skier who weaves gently.
    bridge.reset(QStringLiteral("bench"), 3);
    bridge.start();
    waitUntil([&] { return !bridge.isCommandInFlight() && bridge.queuedCommandCount() == 0; }, 5000);

    // Frame pacing first, with nothing but the run going on; then the steering stream.
    auto readDiagnostics = [&] {
        SkiWebSceneBridge::Diagnostics snapshot;
        bool read = false;
        bridge.diagnostics([&](auto d, auto) { snapshot = d.value_or(snapshot); read = true; });
        waitUntil([&] { return read; }, 5000);
        return snapshot;
    };
    const SkiWebSceneBridge::Diagnostics before = readDiagnostics();
    QElapsedTimer quiet;
    quiet.start();
    waitUntil([] { return false; }, 10000);
    const SkiWebSceneBridge::Diagnostics after = readDiagnostics();

    // 1 kHz: every millisecond that passed gets its steering value, also when the loop was busy.
    host->roundTrips.clear();
    int mostQueued = 0;
    qint64 ticks = 0;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        for (const qint64 due = running.elapsed(); ticks < due; ++ticks) {
            bridge.setSteering(0.4 * std::sin(double(ticks) / 300.0));
            mostQueued = std::max(mostQueued, bridge.queuedCommandCount());
        }
    }
    waitUntil([&] { return !bridge.isCommandInFlight() && bridge.queuedCommandCount() == 0; }, 5000);

    // The page averages over all its frames; the 10 s window is the difference of the two snapshots.
    const double frames = double(after.frameCount - before.frameCount);
    const double windowMean = frames > 0
        ? (after.averageFrameIntervalMs * double(after.frameCount - 1) - before.averageFrameIntervalMs * double(before.frameCount - 1)) / frames
        : 0;
    bench::printReport({
        {"steering_ticks", double(ticks)},
        {"steering_commands_sent", double(host->roundTrips.size())},
        {"steering_round_trip_median_ms", bench::median(host->roundTrips)},
        {"steering_round_trip_p95_ms", bench::percentile(host->roundTrips, 0.95)},
        {"steering_most_queued", double(mostQueued)},
        {"frames", frames},
        {"frame_interval_mean_ms", windowMean},
        {"long_frames_share_percent", frames > 0 ? 100.0 * double(after.longFrameCount - before.longFrameCount) / frames : 0},
        {"scene_node_count", double(after.sceneNodeCount)},
        {"canvas_width", double(after.canvasWidth)},
        {"canvas_height", double(after.canvasHeight)},
        {"bridge_failed", bridge.state().kind == SkiWebSceneBridge::State::Kind::failed ? 1.0 : 0.0},
        {"peak_memory_mib", bench::peakMemoryMiB()},
    });
    bridge.tearDown();
    return 0;
}
