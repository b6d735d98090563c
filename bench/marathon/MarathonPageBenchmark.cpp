// Our runner page in the web engine behind its bridge, in a 1280 x 800 window: a 60 s city run synced
// at 30 Hz from a real engine (a steady 8 m/s, turns and obstacles taken), and the page's own frame
// figures over it, read once a second from its diagnostics. Target: at least 30 fps on software GL.
// Run under a display, e.g.:  QTWEBENGINE_CHROMIUM_FLAGS=--ignore-gpu-blocklist LIBGL_ALWAYS_SOFTWARE=1
//   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" build/bench/marathon/marathon_page_benchmark
#include "BenchReport.h"
#include "GamePageWindow.h"
#include "MarathonTestSupport.h"
#include "gamehost/GameWebEngineSetup.h"
#include "gamehost/GameWebView.h"
#include "marathon/MarathonRunEngine.h"
#include "marathon/MarathonWebSceneBridge.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

using bench::waitUntil;

int main(int argc, char **argv)
{
    GameWebEngineSetup::initialize();
    QGuiApplication app(argc, argv);

    auto view = std::make_shared<GameWebView>(std::make_shared<GameWebResourceLoader>(QStringLiteral(GAME_WEB_ROOT)),
                                              GameWebViewConfiguration::marathon());
    bench::GamePageWindow window;
    if (!window.show(*view, 1280, 800))
        return 1;

    MarathonPerformanceRecorder recorder(true, 600, 0, [] { return 0.0; });
    MarathonWebSceneBridge bridge(view, std::nullopt, recorder);
    int pageErrors = 0;
    bridge.onPageError = [&](const QString &, const QString &, const std::optional<QJsonObject> &) { ++pageErrors; };
    std::optional<std::optional<MarathonWebSceneBridge::Error>> prepared;
    bridge.prepare(30, [&](const std::optional<MarathonWebSceneBridge::Error> &error) { prepared = error; });
    waitUntil([&] { return prepared.has_value(); }, 40000);
    if (!prepared || *prepared) {
        fprintf(stderr, "the page did not become ready: %s\n", qPrintable(bridge.currentFailure().value_or("time-out")));
        return 1;
    }
    std::optional<std::optional<MarathonWebSceneBridge::Error>> reset;
    bridge.reset(QStringLiteral("bench"), [&](const std::optional<MarathonWebSceneBridge::Error> &error) { reset = error; });
    waitUntil([&] { return reset.has_value(); }, 10000);

    MarathonRunEngine run(7, MarathonCourse::shenzhen);
    run.setRunningSpeed(8, false);
    auto readDiagnostics = [&] {
        std::optional<MarathonWebSceneBridge::Diagnostics> read;
        bool answered = false;
        bridge.diagnostics([&](const MarathonWebSceneBridge::DiagnosticsResult &result) {
            read = result.diagnostics;
            answered = true;
        });
        waitUntil([&] { return answered; }, 5000);
        return read.value_or(MarathonWebSceneBridge::Diagnostics{});
    };
    readDiagnostics();
    const MarathonWebSceneBridge::Diagnostics before = readDiagnostics();
    std::vector<double> secondMeans;
    int restarts = 0;
    QElapsedTimer clock;
    clock.start();
    std::int64_t step = 0;
    qint64 nextDiagnostics = 1000;
    while (clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        for (; step * 1000 / 30 <= clock.elapsed(); ++step) {
            run.setRunningSpeed(8, false);
            steerLikeAPlayer(run);
            run.tick(1.0 / 30);
            if (run.snapshot().phase == MarathonRunPhase::gameOver) {
                run.reset();
                ++restarts;
            }
            bridge.sync(run.snapshot(), playingLifecycle(), step);
        }
        if (clock.elapsed() >= nextDiagnostics) {
            nextDiagnostics += 1000;
            const auto diagnostics = readDiagnostics();
            if (diagnostics.frameIntervalMillis)
                secondMeans.push_back(*diagnostics.frameIntervalMillis);
        }
    }
    const MarathonWebSceneBridge::Diagnostics after = readDiagnostics();
    const double seconds = double(clock.elapsed()) / 1000.0;
    const double frames = double(after.frameCount - before.frameCount);
    bench::printReport({
        {"seconds", seconds},
        {"frames", frames},
        {"frames_per_second", frames / seconds},
        {"frame_interval_median_ms", bench::median(secondMeans)},
        {"frame_interval_worst_second_ms", secondMeans.empty() ? 0 : *std::max_element(secondMeans.begin(), secondMeans.end())},
        {"long_frames_share_percent", frames > 0 ? 100.0 * double(after.longFrameCount.value_or(0) - before.longFrameCount.value_or(0)) / frames : 0},
        {"syncs_sent", double(bridge.sentCount())},
        {"run_restarts", double(restarts)},
        {"distance_m", run.snapshot().distanceMeters},
        {"page_errors", double(pageErrors)},
        {"canvas_width", double(after.width.value_or(0))},
        {"canvas_height", double(after.height.value_or(0))},
        {"bridge_failed", bridge.state().kind == MarathonWebSceneBridge::State::Kind::failed ? 1.0 : 0.0},
    });
    bridge.tearDown();
    return 0;
}
