// Our 2D diagnostics page in the real engine, fed through the bridge: it confirms itself, draws a
// standing skeleton upright with the body's left side in cyan on the picture's right (on its left when
// mirrored), the ski classifier's midline between the hips, empties on a clear, and after its render
// process is killed a reload gets frames again. Then the whole road: a photo played as the camera,
// the real chain and model, and the skeleton on the page where the body is; then the catalogue's screen
// on that camera: its page confirms itself while frames stream into the header and the table, and
// popping it releases the model it owns.
#include "DebugPageColours.h"
#include "PortraitVideo.h"
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "SignalByName.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "fakes/CameraTestSupport.h"
#include "visiondebug/Vision2DDebugViewModel.h"
#include "engineadapters/EngineAdapters.h"
#include "gamehost/GameWebView.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision2DDebugWebBridge.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <csignal>

namespace {

using Joint = Vision2DDebugJoint;

// A person facing the camera, standing left of the picture's centre: their left side is on the
// picture's right. Normalized, origin lower left.
Vision2DDebugFrame standingFrame(bool isMirrored)
{
    Vision2DDebugFrame frame;
    frame.timestamp = 5;
    frame.observationConfidence = 0.9f;
    frame.imageSize = {640, 480};
    frame.isMirrored = isMirrored;
    const std::map<Joint, QPointF> body = {
        {Joint::nose, {0.45, 0.86}},         {Joint::leftEye, {0.47, 0.88}},      {Joint::rightEye, {0.43, 0.88}},
        {Joint::neck, {0.45, 0.74}},         {Joint::leftShoulder, {0.53, 0.74}}, {Joint::rightShoulder, {0.37, 0.74}},
        {Joint::leftElbow, {0.6, 0.6}},      {Joint::rightElbow, {0.3, 0.6}},     {Joint::leftWrist, {0.64, 0.46}},
        {Joint::rightWrist, {0.26, 0.46}},   {Joint::root, {0.45, 0.45}},         {Joint::leftHip, {0.51, 0.45}},
        {Joint::rightHip, {0.39, 0.45}},     {Joint::leftKnee, {0.52, 0.26}},     {Joint::rightKnee, {0.38, 0.26}},
        {Joint::leftAnkle, {0.53, 0.08}},    {Joint::rightAnkle, {0.37, 0.08}},
    };
    for (const auto &[joint, location] : body)
        frame.points[joint] = {location, 0.9f};
    // Too weak to draw.
    frame.points[Joint::leftEar] = {{0.5, 0.86}, 0.1f};
    return frame;
}

const Rgb yellow{0xff, 0xd6, 0x0a};
const Rgb emptyArea{0x15, 0x18, 0x1d};

class Vision2DDebugPageDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    // A bridge of its own, its view shown.
    void openBridge()
    {
        bridge = std::make_unique<Vision2DDebugWebBridge>();
        bridge->onError = [this](const QString &text) { errors << text; };
        show();
    }
    void show()
    {
        ASSERT_NE(page()->hostView(), nullptr);
        harness = std::make_unique<QmlTestHarness>();
        surface = harness->load("gamehost/GameWebSurface.qml", {{"host", QVariant::fromValue(page()->hostView())}},
                                {480, 300});
        ASSERT_NE(surface, nullptr);
    }

    void TearDown() override
    {
        const std::shared_ptr<VideoCapture> screenCapture = screenModel ? screenModel->videoCapture() : nullptr;
        // The surface goes before the host the bridge owns.
        harness.reset();
        if (screenCapture) {
            EXPECT_FALSE(screenModel) << "the screen keeps its model";
            bool stopped = false;
            screenCapture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(CameraTest::waitFor([&] { return stopped; }));
        }
        bridge.reset();
        if (model) {
            model->stop();
            model->webBridge()->tearDown();
            const std::shared_ptr<VideoCapture> capture = model->videoCapture();
            model.reset();
            bool stopped = false;
            capture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(CameraTest::waitFor([&] { return stopped; }));
        }
    }

    bool becomesReady(int timeoutMilliseconds = 30000)
    {
        return harness->waitFor([&] { return page()->state() == Vision2DDebugWebBridge::State::ready(); },
                                timeoutMilliseconds);
    }
    bool sendsEverything()
    {
        return harness->waitFor([&] { return !page()->isFrameInFlight() && !page()->hasPendingFrame(); }, 30000);
    }
    Vision2DDebugWebBridge *page() const
    {
        if (screenModel)
            return screenModel->webBridge();
        return bridge ? bridge.get() : model->webBridge();
    }

    // One host call of the page, waited for.
    QJsonValue evaluate(const QString &body, const QJsonValue &argument = {})
    {
        std::optional<GameWebCallResult> result;
        page()->host().callPageFunction(body, argument, [&](const GameWebCallResult &r) { result = r; });
        EXPECT_TRUE(harness->waitFor([&] { return result.has_value(); }, 30000)) << body.toStdString();
        if (!result)
            return {};
        EXPECT_TRUE(result->ok) << result->error.toStdString();
        return result->value;
    }

    // The image area in page pixels, as the page letter-boxes a 640 × 480 picture into its view.
    QRectF imageArea()
    {
        const QJsonObject size = evaluate("var c = document.getElementById('skeleton');"
                                          " return {width: c.clientWidth, height: c.clientHeight};")
                                     .toObject();
        const double width = size.value("width").toDouble();
        const double height = size.value("height").toDouble();
        const double scale = std::min(width / 640, height / 480);
        return {(width - 640 * scale) / 2, (height - 480 * scale) / 2, 640 * scale, 480 * scale};
    }

    // Where the page draws a normalized point given in screen terms (x right, y down).
    static QPointF at(const QRectF &area, double x, double y)
    {
        return {area.x() + x * area.width(), area.y() + y * area.height()};
    }
    // Where it draws a joint of the frame.
    static QPointF jointAt(const QRectF &area, const Vision2DDebugFrame &frame, Joint joint)
    {
        const QPointF location = frame.points.at(joint).location;
        return at(area, frame.isMirrored ? 1 - location.x() : location.x(), 1 - location.y());
    }

    // The page draws every frame it is sent while the camera keeps streaming, and a frame of a still
    // photo can miss a shoulder now and then: sample the newest drawn frame until both show.
    bool shouldersShowOnPage(const std::function<std::optional<Vision2DDebugFrame>()> &latest)
    {
        return harness->waitFor(
            [&] {
                if (!sendsEverything())
                    return false;
                const std::optional<Vision2DDebugFrame> frame = latest();
                if (!frame)
                    return false;
                const QRectF area = imageArea();
                const std::vector<Rgb> seen
                    = pixels({jointAt(area, *frame, Joint::leftShoulder), jointAt(area, *frame, Joint::rightShoulder)});
                return seen.size() == 2 && near(seen[0], cyan) && near(seen[1], orange);
            },
            60000);
    }

    std::vector<Rgb> pixels(const std::vector<QPointF> &points)
    {
        QJsonArray list;
        for (const QPointF &point : points)
            list.append(QJsonArray{point.x(), point.y()});
        const QJsonArray colours
            = evaluate("var c = document.getElementById('skeleton'); var g = c.getContext('2d');"
                       " var r = c.width / c.clientWidth;"
                       " return argument.map(function (p) {"
                       "   var d = g.getImageData(Math.floor(p[0] * r), Math.floor(p[1] * r), 1, 1).data;"
                       "   return [d[0], d[1], d[2]]; });",
                       list)
                  .toArray();
        std::vector<Rgb> result;
        for (const QJsonValue &colour : colours) {
            const QJsonArray c = colour.toArray();
            result.push_back({c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt()});
        }
        return result;
    }

    // attach() again: the page confirms itself and draws the next frame.
    ::testing::AssertionResult drawsAfterAttach()
    {
        bridge->attach();
        if (!becomesReady())
            return ::testing::AssertionFailure() << "not ready: " << errors.join("; ").toStdString();
        const Vision2DDebugFrame frame = standingFrame(false);
        send(frame);
        const QRectF area = imageArea();
        const std::vector<Rgb> seen = pixels({jointAt(area, frame, Joint::leftWrist)});
        if (seen.empty() || !near(seen[0], cyan))
            return ::testing::AssertionFailure() << "the frame was not drawn";
        return ::testing::AssertionSuccess();
    }

    // Sends the frame with the diagnostics the ski classifier gives it through its adapter.
    SkiBody2DControlDiagnostics send(const Vision2DDebugFrame &frame)
    {
        SkiBody2DActionClassifier classifier;
        classifier.classify(toEngineVision2DFrame(frame), frame.timestamp, false);
        bridge->updateFrame(makeVision2DFramePayload(frame, classifier.diagnostics()));
        EXPECT_TRUE(sendsEverything());
        return classifier.diagnostics();
    }

    // The catalogue's screen pushed onto a stack, its model in screenModel; null when it cannot be made.
    QQuickItem *openCatalogueScreen()
    {
        harness = std::make_unique<QmlTestHarness>();
        stack = harness->loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            StackView {
                initialItem: Item {}
                function open() { push(ShellCatalogue.createScreen("vision2DDebug")) }
                function close() { pop() }
            })",
                                    {}, {1600, 1000});
        if (!stack || !QMetaObject::invokeMethod(stack, "open")
            || !harness->waitFor([&] { return !stack->property("busy").toBool(); }))
            return nullptr;
        auto *screen = qobject_cast<QQuickItem *>(stack->property("currentItem").value<QObject *>());
        screenModel = screen ? screen->property("model").value<Vision2DDebugViewModel *>() : nullptr;
        return screenModel ? screen : nullptr;
    }

    // messi5.jpg as a short video, played as the camera until the test ends; false when it cannot be.
    bool playPhotoAsCamera()
    {
        if (!TestData::exists("messi5.jpg"))
            return false;
        TestEnvironment::clearSettings();
        const QString video = writePortraitVideo(
            videoDir.filePath("messi.avi"), cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR));
        if (video.isEmpty())
            return false;
        cameraFile.emplace(video);
        return true;
    }

    std::unique_ptr<Vision2DDebugWebBridge> bridge;
    std::unique_ptr<Vision2DDebugViewModel> model;
    // The model of a screen the catalogue made; the screen owns it.
    QPointer<Vision2DDebugViewModel> screenModel;
    QObject *stack = nullptr;
    std::unique_ptr<QmlTestHarness> harness;
    QObject *surface = nullptr;
    QStringList errors;
    QTemporaryDir videoDir;
    std::optional<CameraTest::CameraFileEnvironment> cameraFile;
};

TEST_F(Vision2DDebugPageDisplayTest, DrawsTheSkeletonOnTheBodyMirroredOrNotAndEmptiesOnAClear)
{
    openBridge();
    bridge->attach();
    ASSERT_TRUE(becomesReady()) << errors.join("; ").toStdString();
    bridge->setDisplay(false);

    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "unmirrored");
        const Vision2DDebugFrame frame = standingFrame(mirrored);
        const SkiBody2DControlDiagnostics diagnostics = send(frame);
        ASSERT_TRUE(diagnostics.hipCenterX);
        const QRectF area = imageArea();
        ASSERT_GT(area.width(), 100);

        const QPointF leftWrist = jointAt(area, frame, Joint::leftWrist);
        const QPointF rightWrist = jointAt(area, frame, Joint::rightWrist);
        const QPointF leftHip = jointAt(area, frame, Joint::leftHip);
        const QPointF rightHip = jointAt(area, frame, Joint::rightHip);
        const QPointF midline = at(area, *diagnostics.hipCenterX, 0.03);
        const std::vector<Rgb> seen = pixels({leftWrist, rightWrist, leftHip, rightHip,
                                              jointAt(area, frame, Joint::nose), jointAt(area, frame, Joint::root),
                                              jointAt(area, frame, Joint::leftAnkle), midline,
                                              midline + QPointF(8, 0), jointAt(area, frame, Joint::leftEar)});
        // The body's left side in cyan: on the picture's right, or its left when mirrored.
        EXPECT_TRUE(near(seen[0], cyan));
        EXPECT_EQ(leftWrist.x() > area.center().x(), !mirrored);
        EXPECT_TRUE(near(seen[1], orange));
        EXPECT_EQ(rightWrist.x() < area.center().x(), !mirrored);
        EXPECT_TRUE(near(seen[2], cyan));
        EXPECT_TRUE(near(seen[3], orange));
        // Upright: the head at the top, the feet at the bottom.
        EXPECT_TRUE(near(seen[4], green));
        EXPECT_TRUE(near(seen[5], green));
        EXPECT_TRUE(near(seen[6], cyan));
        EXPECT_LT(jointAt(area, frame, Joint::nose).y(), area.center().y());
        EXPECT_GT(jointAt(area, frame, Joint::leftAnkle).y(), area.center().y());
        // The classifier's midline is drawn between the drawn hips.
        EXPECT_TRUE(near(seen[7], yellow));
        EXPECT_FALSE(near(seen[8], yellow));
        EXPECT_GT(midline.x(), std::min(leftHip.x(), rightHip.x()));
        EXPECT_LT(midline.x(), std::max(leftHip.x(), rightHip.x()));
        // A joint below confidence 0.2 is not drawn.
        EXPECT_TRUE(near(seen[9], emptyArea));
    }

    bridge->updateFrame(std::nullopt);
    ASSERT_TRUE(sendsEverything());
    const Vision2DDebugFrame frame = standingFrame(true);
    const QRectF area = imageArea();
    for (const Rgb &pixel : pixels({jointAt(area, frame, Joint::leftWrist), jointAt(area, frame, Joint::root),
                                    jointAt(area, frame, Joint::rightHip), area.center()}))
        EXPECT_TRUE(near(pixel, emptyArea));
    EXPECT_EQ(bridge->state(), Vision2DDebugWebBridge::State::ready());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(Vision2DDebugPageDisplayTest, AfterTheRenderProcessIsKilledAReloadGetsFramesAgain)
{
    openBridge();
    bridge->attach();
    ASSERT_TRUE(becomesReady()) << errors.join("; ").toStdString();
    send(standingFrame(false));

    const qint64 pid = surface->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);
    const auto terminations = spyOnSignal(surface, "renderProcessTerminated");
    ASSERT_TRUE(terminations);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(harness->waitFor([&] { return bridge->state().kind == Vision2DDebugWebBridge::State::Kind::failed; },
                                 30000));
    // The engine reports the lost process as a termination or, when busy, first as a failed load.
    const QString failure = bridge->state().failure;
    EXPECT_TRUE(failure == QStringLiteral("2D 画布进程已终止") || failure.startsWith(QStringLiteral("2D 页面加载失败：")))
        << failure.toStdString();
    // The dead page's last reports can trail the failure (a failed load, then the termination); a retry
    // comes from the user, later.
    ASSERT_TRUE(harness->waitFor([&] { return !terminations->isEmpty(); }, 30000));
    drainPosted(3);

    EXPECT_TRUE(drawsAfterAttach());
}

TEST_F(Vision2DDebugPageDisplayTest, AttachAfterTearDownLoadsThePageAgainAndFramesFlow)
{
    openBridge();
    bridge->attach();
    ASSERT_TRUE(becomesReady()) << errors.join("; ").toStdString();
    bridge->tearDown();
    ASSERT_EQ(bridge->state(), Vision2DDebugWebBridge::State::idle());

    EXPECT_TRUE(drawsAfterAttach());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// messi5.jpg: the player faces the camera, so his left side is on the picture's right.
TEST_F(Vision2DDebugPageDisplayTest, APhotoPlayedAsTheCameraReachesThePageAsASkeletonOnTheBody)
{
    ASSERT_TRUE(playPhotoAsCamera()) << TestData::missingMessage("messi5.jpg").toStdString();

    model = std::make_unique<Vision2DDebugViewModel>();
    ASSERT_TRUE(model->selectedCamera());
    show();
    model->webBridge()->setDisplay(false);
    model->prepare();
    ASSERT_TRUE(model->isRunning()) << model->statusText().toStdString();
    ASSERT_TRUE(becomesReady()) << model->statusText().toStdString();

    const auto shows = [](const Vision2DDebugFrame &frame, Joint joint) {
        const auto point = frame.points.find(joint);
        return point != frame.points.end() && point->second.confidence >= 0.5f;
    };
    ASSERT_TRUE(harness->waitFor([&] {
        return model->frame() && shows(*model->frame(), Joint::leftShoulder) && shows(*model->frame(), Joint::rightShoulder)
            && model->controlDiagnostics().hipCenterX;
    }, 60000)) << "no body found: " << model->statusText().toStdString();
    ASSERT_TRUE(sendsEverything());

    const Vision2DDebugFrame frame = *model->frame();
    EXPECT_FALSE(frame.isMirrored);
    EXPECT_EQ(frame.imageSize, QSizeF(640, 480));
    const QRectF area = imageArea();
    const QPointF leftShoulder = jointAt(area, frame, Joint::leftShoulder);
    const QPointF rightShoulder = jointAt(area, frame, Joint::rightShoulder);
    const QPointF midline = at(area, *model->controlDiagnostics().hipCenterX, 0.02);
    // Frames keep coming while the page is read, and the hips of a still picture move by a pixel or
    // two between them: look for the midline a few pixels either side.
    std::vector<QPointF> probes{leftShoulder, rightShoulder};
    for (int dx = -6; dx <= 6; ++dx)
        probes.push_back(midline + QPointF(dx, 0));
    const std::vector<Rgb> seen = pixels(probes);
    EXPECT_TRUE(shouldersShowOnPage([&] { return model->frame(); }));
    EXPECT_GT(leftShoulder.x(), rightShoulder.x());
    EXPECT_TRUE(std::any_of(seen.begin() + 2, seen.end(), [](const Rgb &pixel) { return near(pixel, yellow); }));
    if (model->controlDiagnostics().hipCenterSource == SkiBody2DHipCenterSource::hips) {
        EXPECT_GT(midline.x(), jointAt(area, frame, Joint::rightHip).x());
        EXPECT_LT(midline.x(), jointAt(area, frame, Joint::leftHip).x());
    }

    // Stopping empties the page.
    model->stop();
    ASSERT_TRUE(sendsEverything());
    for (const Rgb &pixel : pixels({leftShoulder, rightShoulder}))
        EXPECT_TRUE(near(pixel, emptyArea));
}

// The catalogue's screen with the photo played as the camera: its page confirms itself while frames
// stream into the header and the table; the status, the read-outs, the figure on the page and the
// table; a screenshot for the eye; pause empties the page and the read-outs.
TEST_F(Vision2DDebugPageDisplayTest, TheScreenShowsThePlayerOnThePageWithReadoutsAndTable)
{
    ASSERT_TRUE(playPhotoAsCamera()) << TestData::missingMessage("messi5.jpg").toStdString();
    QPointer<QQuickItem> screen = openCatalogueScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screenModel->isRunning()) << screenModel->statusText().toStdString();
    ASSERT_TRUE(becomesReady(GameWebView::loadTimeoutMilliseconds)) << screenModel->statusText().toStdString();
    ASSERT_TRUE(harness->waitFor([&] { return screenModel->statusText() == "2D 骨架可用 · 全身关键点可见"; }, 60000))
        << screenModel->statusText().toStdString();
    ASSERT_TRUE(harness->waitFor([&] { return screenModel->controlDiagnostics().hipCenterX.has_value(); }, 30000));
    ASSERT_TRUE(harness->waitForAnimations());
    EXPECT_EQ(harness->property("trackingTitle", "text").toString(), "2D 骨架可用 · 全身关键点可见");
    EXPECT_TRUE(harness->property("keypointText", "visible").toBool());
    EXPECT_TRUE(harness->property("keypointText", "text").toString().startsWith("2D 关键点 "));
    EXPECT_TRUE(harness->property("jointTableSlot", "visible").toBool());

    // The figure on the page, where the body is.
    EXPECT_TRUE(shouldersShowOnPage([&] { return screenModel->frame(); }));
    ASSERT_TRUE(sendsEverything());
    const Vision2DDebugFrame frame = *screenModel->frame();
    const QRectF area = imageArea();

    ASSERT_TRUE(harness->waitForRendered());
    const QImage shot = harness->grab();
    EXPECT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/vision2d-debug-screen.png")));
    // The camera reference shows the picture, not black.
    auto *reference = qobject_cast<QQuickItem *>(harness->find("cameraReference"));
    ASSERT_NE(reference, nullptr);
    const QPointF inside = reference->mapToScene(QPointF(reference->width() / 2, reference->height() * 0.7));
    EXPECT_NE(shot.pixelColor(inside.toPoint()), QColor(Qt::black));

    // Pause: the page and the read-outs empty.
    auto *runButton = qobject_cast<QQuickItem *>(harness->find("runButton"));
    ASSERT_NE(runButton, nullptr);
    const QPointF centre = runButton->mapToScene(QPointF(runButton->width() / 2, runButton->height() / 2));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(harness->waitFor([&] { return !screenModel->isRunning(); }));
    ASSERT_TRUE(harness->waitForAnimations());
    EXPECT_FALSE(harness->property("keypointText", "visible").toBool());
    EXPECT_FALSE(harness->property("jointTableSlot", "visible").toBool());
    ASSERT_TRUE(sendsEverything());
    for (const Rgb &pixel : pixels({jointAt(area, frame, Joint::leftShoulder), jointAt(area, frame, Joint::rightShoulder)}))
        EXPECT_TRUE(near(pixel, emptyArea));

    ASSERT_TRUE(QMetaObject::invokeMethod(stack, "close"));
    EXPECT_TRUE(harness->waitFor([&] { return !screen && !screenModel; }, 20000));
}

// The screen as the catalogue makes it, pushed onto a stack: it owns a model of its own, which runs on
// the camera; popping the screen releases both.
TEST_F(Vision2DDebugPageDisplayTest, TheCatalogueScreenOwnsARunningModelAndPoppingReleasesBoth)
{
    ASSERT_TRUE(playPhotoAsCamera()) << TestData::missingMessage("messi5.jpg").toStdString();
    QPointer<QQuickItem> screen = openCatalogueScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screenModel->parent(), screen.data());
    ASSERT_TRUE(screenModel->isRunning()) << screenModel->statusText().toStdString();
    ASSERT_TRUE(harness->waitFor([&] { return screenModel->statusText() == "2D 骨架可用 · 全身关键点可见"; }, 60000))
        << screenModel->statusText().toStdString();

    ASSERT_TRUE(QMetaObject::invokeMethod(stack, "close"));
    EXPECT_TRUE(harness->waitFor([&] { return !screen && !screenModel; }, 20000));
}

} // namespace

