// The real Starship screen in a 1280 x 720 window, played by a scripted keyboard (the key of each supply's
// direction held until it is resolved; a game over restarts) with "-StarshipPerformance": the recorder's
// measurement, syncHz, and the jsSyncToAck and payloadBuilt median and p95, next to the frame rate of a
// blank WebGL page in the same window. 60 s by default; --seconds 600 for the stable run.
// Targets: syncHz >= 30, jsSyncToAck p95 <= 50 ms, no failure, lost context, black frame or overflow,
// steadyFPS >= 90 % of the blank page's. Software GL composites even a blank page at about 40 fps, so
// the gate's 55 fps is recorded but expected only with a GPU.
// Run under a display, e.g.:  QTWEBENGINE_CHROMIUM_FLAGS=--ignore-gpu-blocklist LIBGL_ALWAYS_SOFTWARE=1
//   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" build/bench/starship/starship_screen_benchmark
#include "BenchReport.h"
#include "GamePageWindow.h"
#include "gamehost/GameWebEngineSetup.h"
#include "gamehost/GameWebView.h"
#include "starship/HeadControlledGameViewModel.h"
#include "starship/StarshipPerformanceRecorder.h"
#include "starship/StarshipWebSceneCoordinator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

using bench::waitUntil;

namespace {

// A page that only clears a WebGL canvas every frame and counts its frames.
const char *blankPage = R"(<!doctype html>
<html><body style="margin:0;background:#000">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>
const canvas = document.getElementById('c');
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext('webgl');
let frames = 0;
function loop() { gl.clearColor(0, 0, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT); frames++; requestAnimationFrame(loop); }
requestAnimationFrame(loop);
window.blankFrames = function () { return frames; };
</script></body></html>)";

// Frames per second of the blank page over ten seconds.
double blankPageFPS(int width, int height)
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath("Starship"));
    QFile page(root.filePath("Starship/starship.html"));
    if (!page.open(QIODevice::WriteOnly))
        return 0;
    page.write(blankPage);
    page.close();
    GameWebView view(std::make_shared<GameWebResourceLoader>(root.path()), GameWebViewConfiguration::starship());
    bench::GamePageWindow window;
    if (!window.show(view, width, height) || view.loadPage())
        return 0;
    const auto frames = [&] {
        std::optional<double> count;
        bool answered = false;
        view.callPageFunction(QStringLiteral("return window.blankFrames ? window.blankFrames() : -1;"), {},
                              [&](const GameWebCallResult &result) {
                                  if (result.ok)
                                      count = result.value.toDouble();
                                  answered = true;
                              });
        waitUntil([&] { return answered; }, 5000);
        return count.value_or(-1);
    };
    waitUntil([&] { return frames() > 30; }, 30000);
    const double first = frames();
    QElapsedTimer clock;
    clock.start();
    waitUntil([] { return false; }, 10000);
    const double last = frames();
    view.tearDown();
    return first < 0 || last < 0 ? 0 : (last - first) / (clock.elapsed() / 1000.0);
}

GameDebugKey keyFor(EngineHeadDirection direction)
{
    switch (direction) {
    case EngineHeadDirection::left: return GameDebugKey::left;
    case EngineHeadDirection::right: return GameDebugKey::right;
    case EngineHeadDirection::up: return GameDebugKey::up;
    default: return GameDebugKey::down;
    }
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 60;
    std::vector<std::string> arguments(argv, argv + argc);
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--seconds")
            seconds = std::stod(arguments[i + 1]);
    QTemporaryDir output;
    const std::string reportPath = output.filePath("starship_performance.json").toStdString();
    for (const char *extra : {"-StarshipPerformance", "-StarshipPerformanceOutput"})
        arguments.emplace_back(extra);
    arguments.push_back(reportPath);
    arguments.emplace_back("-GameKeyboardDebug");
    std::vector<char *> argvWithPerformance;
    for (std::string &argument : arguments)
        argvWithPerformance.push_back(argument.data());
    int count = int(argvWithPerformance.size());

    GameWebEngineSetup::initialize();
    QGuiApplication app(count, argvWithPerformance.data());
    const double blankFPS = blankPageFPS(1280, 720);

    StarshipPerformanceRecorder &recorder = StarshipPerformanceRecorder::shared();
    HeadControlledGameViewModel model;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/starship/HeadControlledGameView.qml")));
    auto *screen = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&model)}}));
    if (!screen) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    screen->setParentItem(window.contentItem());
    window.resize(1280, 720);
    screen->setSize(window.size());
    window.show();
    window.requestActivate();

    waitUntil([&] { return model.isTracking(); }, 60000);
    if (!model.isTracking()) {
        fprintf(stderr, "the run did not start: %s\n", qPrintable(model.webRendererFailureText()));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    int restarts = 0;
    while (clock.elapsed() < seconds * 1000 && !model.hasWebRendererFailure()) {
        if (model.isGameOver()) {
            model.restartGame();
            ++restarts;
        }
        GameKeyboardFrame frame;
        if (model.currentSupply())
            frame.held = {keyFor(model.currentSupply()->direction)};
        model.handleKeyboardFrame(frame);
        waitUntil([] { return false; }, 50);
    }
    const QString failure = model.webRendererFailureText();
    const auto gate = recorder.runtimeGateReport();
    const auto ack = recorder.stat(StarshipPerformanceEvent::jsSyncToAck);
    const auto built = recorder.stat(StarshipPerformanceEvent::payloadBuilt);
    const double elapsed = clock.elapsed() / 1000.0;
    const double acknowledged = double(recorder.count(StarshipPerformanceEvent::syncAcknowledged));
    const auto *coordinator = screen->findChild<StarshipWebSceneCoordinator *>();
    const double overflows = coordinator && coordinator->bridge()
                                 ? double(coordinator->bridge()->visualEventOutboxOverflowCount())
                                 : -1;
    delete screen; // the coordinator writes its report
    waitUntil([] { return false; }, 500);

    if (!failure.isEmpty())
        fprintf(stderr, "page failure: %s\n", qPrintable(failure));
    const StarshipPerformanceGate::Measurement m = gate ? gate->measurement : StarshipPerformanceGate::Measurement{};
    bench::printReport({
        {"seconds", elapsed},
        {"failed", failure.isEmpty() ? 0.0 : 1.0},
        {"gameRestarts", double(restarts)},
        {"syncHz", elapsed > 0 ? acknowledged / elapsed : 0},
        {"jsSyncToAckMedianMs", ack ? ack->medianMillis : -1},
        {"jsSyncToAckP95Ms", ack ? ack->p95Millis : -1},
        {"payloadBuiltMedianMs", built ? built->medianMillis : -1},
        {"payloadBuiltP95Ms", built ? built->p95Millis : -1},
        {"steadyFPS", m.steadyFPS},
        {"lowFPS", m.lowFPS},
        {"presentedFrameP95Ms", m.presentedFrameP95Millis},
        {"longFrameRatio", m.longFrameRatio},
        {"gateSyncHz", m.syncHz},
        {"blackFrames", double(m.blackFrames)},
        {"webGLContextLost", double(m.webGLContextLost)},
        {"resourceLoadFailures", double(m.resourceLoadFailures)},
        {"rendererRestarts", double(m.restarts)},
        {"stableSeconds", m.stableSeconds},
        {"outboxOverflows", overflows},
        {"provisionalPassed", gate && gate->provisionalVerdict.passed ? 1.0 : 0.0},
        {"blankPageFPS", blankFPS},
        {"steadyFPSOfBlank", blankFPS > 0 ? m.steadyFPS / blankFPS : 0},
        {"reportWritten", QFile::exists(QString::fromStdString(reportPath)) ? 1.0 : 0.0},
        {"peakMemoryMiB", bench::peakMemoryMiB()},
    });
    return 0;
}
