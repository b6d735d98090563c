// Frames per second of the training-ball scene drawn at 1280 x 720: a generated 3,000-frame recording
// (about 8,400 targets and 7,800 bones, all paths) playing down the corridor with a full live skeleton,
// counted over 10 s of playback (target: at least 30). Needs a display with OpenGL: run it under
// xvfb-run -s "-screen 0 1920x1080x24 +extension GLX" with LIBGL_ALWAYS_SOFTWARE=1, pinned to two cores.
//
// Usage: training_ball_frame_rate_benchmark [seconds]
#include "BenchReport.h"
#include "TrainingBallBenchSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace {
void waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int frameCount = qEnvironmentVariableIsSet("BENCH_FRAMES") ? qEnvironmentVariableIntValue("BENCH_FRAMES") : 3000;
    bench::BenchResources resources(bench::swayingRecording(frameCount));
    Game3DGameViewModel::Dependencies d;
    d.playsSounds = false;
    auto model = resources.model(d);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/trainingball/Game3DSceneView.qml")));
    auto *scene = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"model", QVariant::fromValue(model.get())}}));
    if (!scene) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    scene->setParentItem(window.contentItem());
    window.resize(1280, 720);
    scene->setSize(QSizeF(1280, 720));
    window.show();

    waitUntil([&] { return model->poseData().has_value() && model->isAnimating(); }, 60000);
    if (!model->isAnimating()) {
        std::fprintf(stderr, "the scenario did not start playing\n");
        return 1;
    }
    model->handleDetectedPoses(bench::figurePose());
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    QElapsedTimer clock;
    clock.start();
    waitUntil([] { return false; }, seconds * 1000);
    const double elapsed = double(clock.elapsed()) / 1000;

    std::printf("%d frames in %.1f s at 1280 x 720, plane at %.1f\n", frames, elapsed, model->playbackDistance());
    // The render thread lets go of the scene before it goes.
    window.hide();
    QCoreApplication::processEvents();
    delete scene;
    bench::printReport({
        {"frames_per_second", double(frames) / elapsed},
        {"peak_mib", bench::peakMemoryMiB()},
    });
    return 0;
}
