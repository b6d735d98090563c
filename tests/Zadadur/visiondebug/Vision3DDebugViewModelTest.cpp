// The 3D diagnostics model with scripted chain reports, scripted cameras on a real capture source and a
// fake page host: runs and generations, the camera choice, the frame rate, the status line, what reaches
// the page, what the screen reads, permission and chain failures.
#include "Vision3DDebugModelRig.h"
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision3DDebugViewModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using J = SkiVision3DJoint;

// Drives one view model through the rig's fakes: deliver() or a direct call to
// skiVision3DProcessingChain() plays the chain's report, and host records the calls that reach the
// page. Most tests compare three things after a step: the status text, the generation and the
// calls sent since a remembered index.
class Vision3DDebugViewModelTest : public ::testing::Test, protected Vision3DDebugModelRig
{
protected:
    void SetUp() override
    {
        // Selecting a camera stores its id in the preferences, so a choice kept from an earlier
        // test could change which camera a new model starts with.
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
};

TEST_F(Vision3DDebugViewModelTest, PrepareLoadsThePageAndStartsAndReportsOfEarlierRunsChangeNothing)
{
    make();
    EXPECT_EQ(model->statusText(), "等待启动");
    EXPECT_EQ(model->selectedCamera(), cameras.first());
    EXPECT_EQ(host->loads, 0);

    // Set before the page has been loaded, so the bridge has to keep the options; they turn up in
    // the single setDisplay call that follows the ready message.
    model->webBridge()->setDisplay(false, true);
    model->prepare();
    EXPECT_EQ(host->loads, 1);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->activeGeneration(), 1);
    EXPECT_EQ(runsStarted, 1);
    EXPECT_EQ(model->statusText(), "等待 3D 人体姿态");
    host->post(FakeVisionDebugPageHost::ready3DMessage());
    answerCalls();
    EXPECT_EQ(host->sent(), (QStringList{"setDisplay labels=false origin=true"}));
    // Starting a chain that already runs does nothing: the generation stays at 1, so reports of
    // the current run remain valid.
    model->start();
    EXPECT_EQ(model->activeGeneration(), 1);

    model->stop();
    model->start();
    // Both stop() and start() raise the generation, so 1 becomes 2 and then 3. The reports below
    // depend on these exact numbers.
    ASSERT_EQ(model->activeGeneration(), 3);
    answerCalls();
    const size_t before = host->calls.size();
    // Generations 1 and 2 are over; another chain's reports never count.
    deliver(standingSkeleton(10), 10, 1);
    deliver(standingSkeleton(10.1), 10.1, 2);
    // The error overload is filtered like the frame overload; a stale failure must not stop the
    // run that replaced it.
    model->skiVision3DProcessingChain(*model->processingChain(), VisionRequestError("old failure"), 2);
    // These reports carry the current generation 3 but come from a different chain object, so the
    // generation alone would let them through; the sender has to be compared as well.
    auto other = SkiVision3DProcessingChain::create(VideoCapture::create(30, false));
    model->skiVision3DProcessingChain(*other, standingSkeleton(10.2), std::nullopt, 3, 10.2);
    model->skiVision3DProcessingChain(*other, VisionRequestError("foreign failure"), 3);
    handleReports();
    EXPECT_FALSE(model->frame());
    EXPECT_EQ(model->lastFrameTimestamp(), std::nullopt);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->statusText(), "等待 3D 人体姿态");
    // None of the five dropped reports caused a page call, not even a clearFrame.
    EXPECT_EQ(host->calls.size(), before);

    // A report is handled on a later turn.
    model->skiVision3DProcessingChain(*model->processingChain(), standingSkeleton(11), std::nullopt, 3, 11);
    // The frame is still absent right after the call, so a caller must let the event loop run
    // before reading the result.
    EXPECT_FALSE(model->frame());
    handleReports();
    EXPECT_TRUE(model->frame());
    EXPECT_EQ(sentSince(before), (QStringList{"updateFrame t=11"}));

    // Stopped: the page is cleared and frames of the current generation are dropped.
    model->stop();
    answerCalls();
    EXPECT_EQ(host->sent().back(), "clearFrame");
    // The report carries the model's present generation, so it is the stopped state that drops it,
    // not a generation mismatch.
    model->skiVision3DProcessingChain(*model->processingChain(), standingSkeleton(12), std::nullopt,
                                      model->activeGeneration(), 12);
    handleReports();
    EXPECT_FALSE(model->frame());
    EXPECT_EQ(model->statusText(), "已停止");
}

TEST_F(Vision3DDebugViewModelTest, ACameraChangeRestartsARunningChainTwoGenerationsOnAndIsRemembered)
{
    running();
    deliver(standingSkeleton(10), 10);
    deliver(standingSkeleton(10.033), 10.033);
    // A rate above zero is needed here, otherwise the check for zero after the camera change would
    // prove nothing.
    ASSERT_GT(model->estimatedFPS(), 0);
    const size_t before = host->calls.size();

    model->selectCamera(cameras.at(1).id);
    // The change goes through a stop and a start, each raising the generation by one: 1, 2, 3.
    // Reports still queued from the old camera therefore no longer match.
    EXPECT_EQ(model->activeGeneration(), 3);
    EXPECT_EQ(runsStarted, 2);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(capture->preferredCameraDevice(), cameraB);
    // The id is stored as well as applied to the capture source, which is what makes the choice
    // outlast this model.
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), QStringLiteral("scripted:b"));
    EXPECT_EQ(model->estimatedFPS(), 0);
    EXPECT_EQ(model->lastFrameTimestamp(), std::nullopt);
    EXPECT_FALSE(model->frame());
    // The restart clears the page once; the new run has no frame to send yet.
    EXPECT_EQ(sentSince(before), (QStringList{"clearFrame"}));

    model->stop();
    // While stopped, a selection changes the camera but does not start the chain, so the count of
    // runs stays at 2.
    model->selectCamera(cameras.at(0));
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(runsStarted, 2);

    // The selected first camera disappears from the list, and the refresh has to fall back to the
    // one that is left, in the model and in the capture source alike.
    cameras.removeFirst();
    model->refreshCameras();
    EXPECT_EQ(model->selectedCamera(), CameraDeviceInfo(cameraB));
    EXPECT_EQ(capture->preferredCameraDevice(), cameraB);
    cameras.clear();
    model->refreshCameras();
    EXPECT_EQ(model->selectedCamera(), std::nullopt);
    // With no camera left the preferred device is emptied too, so the capture source does not go
    // on holding a device that the list no longer has.
    EXPECT_EQ(capture->preferredCameraDevice(), nullptr);
}

TEST_F(Vision3DDebugViewModelTest, TheRateSmoothsDeliveredFramesAndSkipsOddGaps)
{
    struct Case
    {
        const char *name;
        std::vector<std::optional<double>> frames; // a time, with a body unless negative
        double fps;
    };
    // The instant rate is one over the gap: 1 / 0.033 = 30.303. A later gap is blended in with a
    // weight of 0.15, so 0.067 s (14.925) after 30.303 gives 25.758 + 2.239, about 28.0. Gaps of 1
    // s and of 0.5 ms leave the rate as it was.
    const std::vector<Case> cases = {
        {"the first frame gives nothing", {10.0}, 0},
        {"the second gives the instant rate", {10.0, 10.033}, 30.303},
        {"the third smooths", {10.0, 10.033, 10.066}, 30.303},
        {"towards a slower rate", {10.0, 10.033, 10.1}, 0.85 * 30.303 + 0.15 * 14.925},
        {"a gap of a second is skipped", {10.0, 10.033, 11.033}, 30.303},
        {"a gap under a millisecond is skipped", {10.0, 10.033, 10.0335}, 30.303},
        {"frames without a body count", {-10.0, 10.05}, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        running();
        for (const std::optional<double> time : c.frames) {
            // The sign only marks a frame without a body, so it is taken off before the value is
            // used as a time: -10.0 followed by 10.05 is a gap of 0.05 s and gives 20.
            const double t = std::abs(*time);
            deliver(*time < 0 ? std::nullopt : std::optional(standingSkeleton(t)), t);
        }
        EXPECT_NEAR(model->estimatedFPS(), c.fps, 0.05);
        // Pairs with running() at the top of the case. A rate carried over would be blended into
        // the next case instead of starting from its own first gap.
        release();
    }
}

TEST_F(Vision3DDebugViewModelTest, ShowsTheFirstStatusRowThatApplies)
{
    // Builds a changed copy of the standing body, so a case differs from the complete one in a
    // single respect.
    const auto with = [](const std::function<void(SkiVision3DFrame &)> &change) {
        SkiVision3DFrame frame = standingSkeleton(10);
        change(frame);
        return std::optional(frame);
    };
    // The rows separate two sources: erasing from joints3D makes the skeleton partial, while
    // moving or erasing a projected point changes the framing alone. A wrist at 0.02 lies outside
    // the 0.04 margin and asks the user to step back; a missing head point leaves the framing
    // unknown.
    const std::vector<std::pair<std::optional<SkiVision3DFrame>, QString>> cases = {
        {std::nullopt, "未识别到完整人体"},
        {standingSkeleton(10), "3D 骨架完整 · 全身入镜"},
        {with([](SkiVision3DFrame &f) { f.joints3D.erase(J::spine); }), "3D 骨架部分可用"},
        {with([](SkiVision3DFrame &f) { f.projectedJoints[J::rightWrist] = {0.02, 0.5}; }),
         "请后退，确保头、手腕和脚踝完整入镜"},
        {with([](SkiVision3DFrame &f) { f.projectedJoints.erase(J::topHead); }), "3D 骨架可用 · 入镜状态未知"},
    };
    running();
    for (const auto &[frame, status] : cases) {
        SCOPED_TRACE(status.toStdString());
        const size_t before = host->calls.size();
        deliver(frame, 10);
        EXPECT_EQ(model->statusText(), status);
        EXPECT_EQ(model->frame().has_value(), frame.has_value());
        // A report without a body is not skipped: it clears the page, so the last skeleton does
        // not stay on screen.
        EXPECT_EQ(sentSince(before), (QStringList{frame ? "updateFrame t=10" : "clearFrame"}));
    }

    // A failed page stays the status while frames arrive; a failed call only until the next frame.
    model->webBridge()->handleWebContentTerminated();
    deliver(standingSkeleton(11), 11);
    EXPECT_EQ(model->statusText(), "3D WebGL 进程已终止");
}

TEST_F(Vision3DDebugViewModelTest, AFailedFrameCallIsShownUntilTheNextFrame)
{
    running();
    deliver(standingSkeleton(10), 10);
    // The report is handed over directly and the event loop is turned by hand, which leaves the
    // updateFrame call open for finish() to fail it.
    model->skiVision3DProcessingChain(*model->processingChain(), standingSkeleton(10.1), std::nullopt,
                                      model->activeGeneration(), 10.1);
    QCoreApplication::processEvents();
    host->finish(host->lastOpenCall(), "TypeError: x");
    EXPECT_EQ(model->statusText(), "更新 3D 骨架失败：TypeError: x");
    deliver(standingSkeleton(10.2), 10.2);
    EXPECT_EQ(model->statusText(), "3D 骨架完整 · 全身入镜");
}

TEST_F(Vision3DDebugViewModelTest, AChainFailureStopsTheRunClearsThePageAndKeepsTheRate)
{
    running();
    deliver(standingSkeleton(10), 10);
    deliver(standingSkeleton(10.05), 10.05);
    const size_t before = host->calls.size();
    model->skiVision3DProcessingChain(*model->processingChain(), VisionRequestError("model file unreadable"),
                                      model->activeGeneration());
    handleReports();
    EXPECT_EQ(model->statusText(), "3D Vision 错误：model file unreadable");
    EXPECT_FALSE(model->isRunning());
    EXPECT_FALSE(model->frame());
    // The failure keeps the last rate, 1 / 0.05 = 20, whereas a camera change sets it to zero.
    EXPECT_NEAR(model->estimatedFPS(), 20, 1e-9);
    // Unlike stop(), a failure does not raise the generation. The restart below therefore lands on
    // 2, not on 3.
    EXPECT_EQ(model->activeGeneration(), 1);
    EXPECT_EQ(sentSince(before), (QStringList{"clearFrame"}));

    model->toggleRunning();
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->activeGeneration(), 2);
}

TEST_F(Vision3DDebugViewModelTest, PermissionDecidesWhetherTheChainStarts)
{
    // Set before the model is made, so that prepare() meets an undecided permission and waits
    // instead of starting.
    authorization = CameraAuthorizationStatus::notDetermined;
    make().prepare();
    EXPECT_EQ(model->statusText(), "等待摄像头权限");
    EXPECT_FALSE(model->isRunning());

    model->requestCameraAccess();
    ASSERT_TRUE(accessCompletion);
    accessCompletion(false);
    handleReports();
    // The test leaves authorization at notDetermined, so denied can only come from the answer
    // given to the completion.
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::denied);
    EXPECT_EQ(model->statusText(), "摄像头权限不可用");
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(runsStarted, 0);

    model->requestCameraAccess();
    accessCompletion(true);
    handleReports();
    // Access granted later starts the chain by itself; the test calls neither start() nor
    // prepare() again.
    EXPECT_TRUE(model->isRunning());

    model->stop();
    // Permission taken away between two runs: toggleRunning() has to look at the status again and
    // refuse, although the chain ran before.
    authorization = CameraAuthorizationStatus::restricted;
    model->toggleRunning();
    EXPECT_EQ(model->statusText(), "摄像头权限不可用");
    EXPECT_FALSE(model->isRunning());
    model->openCameraPrivacySettings();
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(Vision3DDebugViewModelTest, PublishesWhatTheScreenShowsAndDropsItOnStop)
{
    running();
    QSignalSpy frameChanged(model.get(), &Vision3DDebugViewModel::frameChanged);
    // These are the properties the QML screen binds to, read by name. Without a frame the texts
    // are empty strings and the joint table has no rows at all.
    EXPECT_FALSE(model->property("hasFrame").toBool());
    EXPECT_EQ(model->property("keypointText").toString(), "");
    EXPECT_EQ(model->property("framingText").toString(), "");
    EXPECT_TRUE(model->property("jointRows").toList().isEmpty());

    SkiVision3DFrame frame = standingSkeleton(1);
    frame.observationConfidence = 0.876f;
    frame.joints3D.erase(J::spine);
    // 0.97 is past the inner limit of 0.96, which turns the badge to edgeRisk.
    frame.projectedJoints[J::leftWrist] = {0.97, 0.5};
    frame.cameraRelativeJoints3D[J::root] = {0.3, 0.4, 1.2};
    deliver(frame, 1);
    // The second frame is needed for a rate: 0.05 s after the first gives 20.0 FPS.
    deliver(frame, 1.05);
    EXPECT_GT(frameChanged.count(), 0);
    EXPECT_TRUE(model->property("hasFrame").toBool());
    EXPECT_EQ(model->property("keypointText").toString(), "3D 关键点 16/17");
    EXPECT_EQ(model->property("confidenceText").toString(), "置信度 88%");
    EXPECT_EQ(model->property("frameRateText").toString(), "20.0 FPS");
    EXPECT_EQ(model->property("framingStatus").toString(), "edgeRisk");
    EXPECT_EQ(model->property("framingText").toString(), "四肢接近或超出画面边缘");
    EXPECT_EQ(model->property("pelvisDistanceText").toString(), "1.30 m");
    const QVariantList rows = model->property("jointRows").toList();
    ASSERT_EQ(rows.size(), 17);
    // The erased spine lowers the count to 16 but keeps its row, so the rows still number 17 and
    // stay indexed by joint.
    EXPECT_EQ(rows[J::spine].toMap().value("values").toString(), "--     --     --");

    // No frame is delivered after the switch, so the texts have to be made from the kept frame
    // when they are read, not stored at delivery.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(model->property("jointRows").toList().value(J::leftWrist).toMap().value("name").toString(), "Left wrist");
    EXPECT_EQ(model->property("framingText").toString(), "Limbs are near or beyond the picture's edge");

    model->stop();
    EXPECT_FALSE(model->property("hasFrame").toBool());
    EXPECT_EQ(model->property("pelvisDistanceText").toString(), "");
    EXPECT_TRUE(model->property("jointRows").toList().isEmpty());
}

} // namespace
