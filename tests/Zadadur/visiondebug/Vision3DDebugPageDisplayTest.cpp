// Our 3D diagnostics page in the real engine (software WebGL under Xvfb), fed through the bridge: it
// confirms itself with WebGL, draws a standing skeleton with its sides in their colours, the yellow
// camera only with its option, restores its first view after an orbit drag, keeps its view and labels
// clear of a panel laid over one side, and empties on a clear.
// Then the catalogue's screen with a photo played as the camera (no full-body video clip is among the
// test data): the green framing badge, the joint table and the page's skeleton, in a screenshot.
#include "DebugPageColours.h"
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "Vision3DDebugModelRig.h"
#include "fakes/CameraTestSupport.h"
#include "gamehost/GameWebView.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision3DDebugViewModel.h"
#include "visiondebug/Vision3DDebugWebBridge.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <utility>

namespace {

using J = SkiVision3DJoint;

const Rgb background{0x0b, 0x0d, 0x10};

// What the page's drawing buffer holds: a hash of every pixel and the number of yellow ones.
struct Picture
{
    double hash = 0;
    int yellow = 0;
};

class Vision3DDebugPageDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    void TearDown() override
    {
        const std::shared_ptr<VideoCapture> screenCapture = screenModel ? screenModel->videoCapture() : nullptr;
        harness.reset();
        if (screenCapture) {
            EXPECT_FALSE(screenModel) << "the screen keeps its model";
            bool stopped = false;
            screenCapture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(CameraTest::waitFor([&] { return stopped; }));
        }
        bridge.reset();
    }

    void openBridge()
    {
        bridge = std::make_unique<Vision3DDebugWebBridge>();
        bridge->onError = [this](const QString &text) { errors << text; };
        harness = std::make_unique<QmlTestHarness>();
        surface = harness->load("gamehost/GameWebSurface.qml", {{"host", QVariant::fromValue(bridge->hostView())}},
                                {480, 360});
        ASSERT_NE(surface, nullptr);
    }
    Vision3DDebugWebBridge *page() const { return screenModel ? screenModel->webBridge() : bridge.get(); }
    bool becomesReady(int timeoutMilliseconds = 30000)
    {
        return harness->waitFor([&] { return page()->state() == Vision3DDebugWebBridge::State::ready(); },
                                timeoutMilliseconds);
    }
    bool sendsEverything()
    {
        return harness->waitFor([&] { return !page()->isFrameInFlight() && !page()->hasPendingFrame(); }, 30000);
    }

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
    // A call through the bridge's own road, waited for: the page runs calls in order and draws inside
    // each one, so once a later call is answered the earlier ones are drawn.
    void send(const std::function<void()> &call)
    {
        call();
        ASSERT_TRUE(sendsEverything());
        EXPECT_TRUE(evaluate("return true;").toBool());
    }

    QPointF project(const Vector3d &point)
    {
        const QJsonObject at = evaluate("return window.vision3DDebug.project(argument[0], argument[1], argument[2]);",
                                        QJsonArray{point.x, point.y, point.z})
                                   .toObject();
        return {at.value("x").toDouble(), at.value("y").toDouble()};
    }
    std::vector<Rgb> pixels(const std::vector<QPointF> &points)
    {
        QJsonArray list;
        for (const QPointF &point : points)
            list.append(QJsonArray{point.x(), point.y()});
        const QJsonArray colours
            = evaluate("var c = document.getElementById('scene'); var g = c.getContext('webgl2');"
                       " var r = c.width / c.clientWidth;"
                       " return argument.map(function (p) { var d = new Uint8Array(4);"
                       "   g.readPixels(Math.floor(p[0] * r), c.height - 1 - Math.floor(p[1] * r), 1, 1,"
                       "                g.RGBA, g.UNSIGNED_BYTE, d);"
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
    Picture picture()
    {
        const QJsonObject answer
            = evaluate("var c = document.getElementById('scene'); var g = c.getContext('webgl2');"
                       " var d = new Uint8Array(c.width * c.height * 4);"
                       " g.readPixels(0, 0, c.width, c.height, g.RGBA, g.UNSIGNED_BYTE, d);"
                       " var hash = 0, yellow = 0;"
                       " for (var i = 0; i < d.length; i += 4) {"
                       "   hash = (hash * 31 + d[i] * 65536 + d[i + 1] * 256 + d[i + 2]) % 2147483647;"
                       "   if (d[i] > 215 && Math.abs(d[i + 1] - 0xd6) < 40 && d[i + 2] < 60) ++yellow; }"
                       " return {hash: hash, yellow: yellow};")
                  .toObject();
        return {answer.value("hash").toDouble(), answer.value("yellow").toInt()};
    }

    // A drag across the page with the left button, as a user orbits the view.
    void drag()
    {
        auto *item = qobject_cast<QQuickItem *>(surface);
        ASSERT_NE(item, nullptr);
        const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        // The page gets input on a road of its own; the release comes after every move.
        evaluate("window.testPointerUps = 0;"
                 "window.addEventListener('pointerup', () => { window.testPointerUps += 1; }, true);");
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 12; ++step) {
            QTest::mouseMove(harness->window(), from + QPoint(step * 10, step * 3));
            harness->settle(0);
        }
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, from + QPoint(120, 36));
        EXPECT_TRUE(harness->waitFor([&] { return evaluate("return window.testPointerUps;").toInt() == 1; }));
    }

    std::unique_ptr<Vision3DDebugWebBridge> bridge;
    QPointer<Vision3DDebugViewModel> screenModel;
    QObject *stack = nullptr;
    std::unique_ptr<QmlTestHarness> harness;
    QObject *surface = nullptr;
    QStringList errors;
    QTemporaryDir videoDir;
    std::optional<CameraTest::CameraFileEnvironment> cameraFile;
};

TEST_F(Vision3DDebugPageDisplayTest, DrawsTheSkeletonTheCameraOnlyWithItsOptionAndResetsTheView)
{
    openBridge();
    bridge->attach();
    ASSERT_TRUE(becomesReady()) << errors.join("; ").toStdString();
    EXPECT_EQ(evaluate("return window.vision3DDebug.diagnostics().renderer;").toString(), "webgl");

    const SkiVision3DFrame frame = standingSkeleton(5);
    send([&] { bridge->updateFrame(frame); });
    const std::vector<Rgb> seen = pixels({project(frame.joints3D.at(J::leftWrist)), project(frame.joints3D.at(J::rightWrist)),
                                          project(frame.joints3D.at(J::topHead)), project(frame.joints3D.at(J::leftAnkle))});
    ASSERT_EQ(seen.size(), 4u);
    // The body's left side in cyan on the page's right, as in the unmirrored picture; y up.
    EXPECT_TRUE(near(seen[0], cyan));
    EXPECT_GT(project(frame.joints3D.at(J::leftWrist)).x(), project(frame.joints3D.at(J::rightWrist)).x());
    EXPECT_TRUE(near(seen[1], orange));
    EXPECT_TRUE(near(seen[2], green));
    EXPECT_LT(project(frame.joints3D.at(J::topHead)).y(), project(frame.joints3D.at(J::leftAnkle)).y());
    EXPECT_TRUE(near(seen[3], cyan));
    EXPECT_EQ(evaluate("return window.vision3DDebug.diagnostics().labelsShown;").toInt(), 17);

    const Picture withCamera = picture();
    EXPECT_GT(withCamera.yellow, 20);
    send([&] { bridge->setDisplay(false, false); });
    const Picture first = picture();
    EXPECT_EQ(first.yellow, 0);
    EXPECT_EQ(evaluate("return window.vision3DDebug.diagnostics().labelsShown;").toInt(), 0);
    // The pelvis, hidden behind the camera before, shows.
    EXPECT_TRUE(near(pixels({project(frame.joints3D.at(J::root))})[0], green));

    drag();
    const Picture orbited = picture();
    EXPECT_NE(orbited.hash, first.hash) << "the drag did not move the view";
    send([&] { bridge->resetCamera(); });
    EXPECT_EQ(picture().hash, first.hash);

    // Beside a panel the screen lays over either side, the view centres in the rest of the page and no
    // label reaches under the panel.
    const double width = evaluate("return document.getElementById('scene').clientWidth;").toDouble();
    for (const auto &[left, right] : {std::pair{0.0, 160.0}, std::pair{160.0, 0.0}}) {
        SCOPED_TRACE(left > 0 ? "panel on the left" : "panel on the right");
        send([&] { bridge->setDisplay(true, false, left, right); });
        EXPECT_NEAR(project(frame.joints3D.at(J::root)).x(), (left + width - right) / 2, 1);
        EXPECT_TRUE(near(pixels({project(frame.joints3D.at(J::topHead))})[0], green));
        const QJsonArray spans = evaluate("return window.vision3DDebug.diagnostics().labelSpans;").toArray();
        EXPECT_EQ(spans.size(), 17);
        for (const QJsonValue &span : spans) {
            EXPECT_GE(span["left"].toDouble(), left - 0.5);
            EXPECT_LE(span["right"].toDouble(), width - right + 0.5);
        }
    }

    send([&] { bridge->clearFrame(); });
    for (const Rgb &pixel : pixels({project(frame.joints3D.at(J::leftWrist)), project(frame.joints3D.at(J::topHead))}))
        EXPECT_TRUE(near(pixel, background));
    EXPECT_EQ(bridge->state(), Vision3DDebugWebBridge::State::ready());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// messi5.jpg played as the camera through the catalogue's screen.
TEST_F(Vision3DDebugPageDisplayTest, TheScreenShowsThePlayerWithTheGreenBadgeTableAndSkeleton)
{
    ASSERT_TRUE(TestData::exists("messi5.jpg")) << TestData::missingMessage("messi5.jpg").toStdString();
    TestEnvironment::clearSettings();
    const QString video = writePortraitVideo(videoDir.filePath("messi.avi"),
                                             cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR));
    ASSERT_FALSE(video.isEmpty());
    cameraFile.emplace(video);

    harness = std::make_unique<QmlTestHarness>();
    stack = harness->loadInline(R"(
        import QtQuick
        import QtQuick.Controls
        import Zadadur
        StackView {
            initialItem: Item {}
            function open() { push(ShellCatalogue.createScreen("vision3DDebug")) }
            function close() { pop() }
        })",
                                {}, {1600, 1000});
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(stack, "open"));
    ASSERT_TRUE(harness->waitFor([&] { return !stack->property("busy").toBool(); }));
    QPointer<QQuickItem> screen = qobject_cast<QQuickItem *>(stack->property("currentItem").value<QObject *>());
    ASSERT_TRUE(screen);
    screenModel = screen->property("model").value<Vision3DDebugViewModel *>();
    ASSERT_TRUE(screenModel);
    EXPECT_EQ(screenModel->parent(), screen.data());
    ASSERT_TRUE(screenModel->isRunning()) << screenModel->statusText().toStdString();
    ASSERT_TRUE(becomesReady(GameWebView::loadTimeoutMilliseconds)) << screenModel->statusText().toStdString();
    ASSERT_TRUE(harness->waitFor([&] { return harness->property("framingText", "text").toString() == "全身已进入安全区域"; },
                                 90000))
        << screenModel->statusText().toStdString() << " / " << harness->property("framingText", "text").toString().toStdString();
    ASSERT_TRUE(harness->waitForAnimations());
    EXPECT_TRUE(harness->property("framingBadge", "visible").toBool());
    EXPECT_TRUE(harness->property("jointInspector", "visible").toBool());
    EXPECT_TRUE(harness->property("keypointText", "text").toString().startsWith("3D 关键点 "));
    EXPECT_TRUE(harness->property("distanceValue", "text").toString().endsWith(" m"));

    // The page draws the frame it was last sent: its top of the head in green. The camera keeps sending and
    // the head moves by a few pixels from frame to frame, so the look goes around the point a little.
    QPointF lastPoint;
    std::vector<Rgb> lastSeen;
    ASSERT_TRUE(harness->waitFor([&] {
        if (!sendsEverything() || !screenModel->frame())
            return false;
        const auto head = screenModel->frame()->joints3D.find(J::topHead);
        if (head == screenModel->frame()->joints3D.end())
            return false;
        lastPoint = project(head->second);
        std::vector<QPointF> around;
        for (const QPointF step : {QPointF(0, 0), QPointF(-3, 0), QPointF(3, 0), QPointF(0, -3), QPointF(0, 3)})
            around.push_back(lastPoint + step);
        lastSeen = pixels(around);
        return std::any_of(lastSeen.cbegin(), lastSeen.cend(), [](const Rgb &pixel) { return near(pixel, green); });
    }, 60000)) << "no skeleton on the page around " << lastPoint.x() << ", " << lastPoint.y() << ": "
                 << (lastSeen.empty() ? std::string("nothing read")
                                      : std::to_string(lastSeen[0].r) + " " + std::to_string(lastSeen[0].g) + " "
                                            + std::to_string(lastSeen[0].b));
    EXPECT_GT(evaluate("return window.vision3DDebug.diagnostics().joints;").toInt(), 10);

    ASSERT_TRUE(harness->waitForRendered());
    const QImage shot = harness->grab();
    EXPECT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/vision3d-debug-screen.png")));

    ASSERT_TRUE(QMetaObject::invokeMethod(stack, "close"));
    EXPECT_TRUE(harness->waitFor([&] { return !screen && !screenModel; }, 20000));
}

} // namespace
