// The 2D diagnostics model with scripted chain reports, scripted cameras on a real capture source and a
// fake page host: runs and generations, the camera choice, the frame rate, the status line, what reaches
// the page, permission and chain failures.
#include "Vision2DDebugModelRig.h"
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "fakes/ScriptedCamera.h"
#include "fakes/ScriptedDetectors.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision2DDebugViewModel.h"
#include "visiondebug/Vision2DDebugWebBridge.h"

#include "visiondebug/Vision2DSkiControlsTexts.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Joint = Vision2DDebugJoint;

// Each test builds the model through the rig, feeds it chain reports, and then checks the model's
// state and the calls that reached the fake page. Reports and permission answers take effect on a
// later turn of the event loop, so a test must let them be handled before it looks. Settings are
// cleared first because choosing a camera saves it: without that, one test's choice would decide
// the next test's first camera.
class Vision2DDebugViewModelTest : public ::testing::Test, protected Vision2DDebugModelRig
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
};

TEST_F(Vision2DDebugViewModelTest, StartsStoppedAndPrepareLoadsThePageAndStartsTheChain)
{
    // Building the model already picks a camera and hands it to the capture source, but it neither
    // loads the page nor starts a run; both wait for prepare().
    make();
    EXPECT_EQ(model->statusText(), "等待启动");
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(model->selectedCamera(), cameras.first());
    EXPECT_EQ(capture->preferredCameraDevice(), cameraA);
    EXPECT_EQ(runsStarted, 0);
    EXPECT_EQ(host->loads, 0);

    model->prepare();
    EXPECT_EQ(host->loads, 1);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->activeGeneration(), 1);
    EXPECT_EQ(runsStarted, 1);
    EXPECT_EQ(model->statusText(), "等待 2D 人体姿态");
    // The start's clear waits for the page.
    host->post(FakeVisionDebugPageHost::readyMessage());
    // The order matters: the display options go out first, then the clear that was held back until
    // the page reported itself ready.
    EXPECT_EQ(host->sent(), (QStringList{"setDisplay labels=true", "clearFrame"}));

    // Start while running restarts nothing.
    model->start();
    EXPECT_EQ(model->activeGeneration(), 1);
    EXPECT_EQ(runsStarted, 1);
}

TEST_F(Vision2DDebugViewModelTest, ReportsOfAnEarlierRunOrAnotherChainChangeNothing)
{
    running();
    // Stopping and starting each advance the generation, so the first run was 1, the stop made it
    // 2 and the new run is 3.
    model->stop();
    model->start();
    ASSERT_EQ(model->activeGeneration(), 3);
    EXPECT_EQ(model->statusText(), "等待 2D 人体姿态");
    answerCalls();
    // The count is taken after the restart's own page calls, so any difference at the end would
    // come from the reports below.
    const size_t before = host->calls.size();

    // Both older numbers are tried: 1 belonged to the earlier run and 2 existed only between the
    // stop and the start.
    deliver(bodyFrame(10), 10, 1);
    deliver(bodyFrame(10.1), 10.1, 2);
    // A stale failure must be ignored just like a stale frame; otherwise an old run's error would
    // stop the new one.
    model->vision2DDebugProcessingChain(*model->processingChain(), VisionRequestError("old failure"), 2);
    handleReports();
    // Another chain's report of the current generation.
    auto other = Vision2DDebugProcessingChain::create(VideoCapture::create(30, false),
                                                      Vision2DDebugProcessingChain::DetectionMode::body);
    // The generation is the current one, 3, so the number alone would let these through. They are
    // refused because the sender is not the model's own chain.
    model->vision2DDebugProcessingChain(*other, bodyFrame(10.2), 3, 10.2);
    model->vision2DDebugProcessingChain(*other, VisionRequestError("foreign failure"), 3);
    handleReports();

    EXPECT_FALSE(model->frame());
    EXPECT_FALSE(model->controlFrame());
    EXPECT_EQ(model->controlDiagnostics(), SkiBody2DControlDiagnostics());
    EXPECT_EQ(model->lastFrameTimestamp(), std::nullopt);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->statusText(), "等待 2D 人体姿态");
    EXPECT_EQ(host->calls.size(), before);

    // A report is handled on a later turn, and one of the current run is taken.
    model->vision2DDebugProcessingChain(*model->processingChain(), bodyFrame(11), 3, 11);
    // The frame is still empty straight after the call, which shows that the report is queued and
    // not applied inside the callback.
    EXPECT_FALSE(model->frame());
    handleReports();
    EXPECT_TRUE(model->frame());
    EXPECT_TRUE(model->controlFrame());

    // Frames of the current generation are dropped while stopped.
    model->stop();
    // The generation is read after the stop, so it matches and cannot be the reason for the
    // refusal; the stopped state is.
    model->vision2DDebugProcessingChain(*model->processingChain(), bodyFrame(12), model->activeGeneration(), 12);
    handleReports();
    EXPECT_FALSE(model->frame());
}

TEST_F(Vision2DDebugViewModelTest, ACameraChangeRestartsARunningChainTwoGenerationsOnAndIsRemembered)
{
    // Two frames are needed before there is a rate, so that the reset to zero after the camera
    // change can be seen.
    running();
    deliver(bodyFrame(10), 10);
    deliver(bodyFrame(10.033), 10.033);
    ASSERT_GT(model->estimatedFPS(), 0);
    const size_t before = host->calls.size();

    // The change goes through a stop and a start, which takes the generation from 1 to 3 and
    // begins a second run. Rate, last time and frame start from nothing, since times of two
    // cameras cannot be compared.
    model->selectCamera(cameras.at(1));
    EXPECT_EQ(model->activeGeneration(), 3);
    EXPECT_EQ(runsStarted, 2);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->selectedCamera(), cameras.at(1));
    EXPECT_EQ(capture->preferredCameraDevice(), cameraB);
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), QStringLiteral("scripted:b"));
    EXPECT_EQ(model->estimatedFPS(), 0);
    EXPECT_EQ(model->lastFrameTimestamp(), std::nullopt);
    EXPECT_FALSE(model->frame());
    // The page is cleared once, although two generations pass.
    EXPECT_EQ(sentSince(before), (QStringList{"clearFrame"}));

    // The restarted chain's own frames carry the new generation and are taken.
    bodies->script.push({});
    double time = 20;
    // The condition pushes a new picture with a later time each time it is evaluated, so the wait
    // does not depend on one particular picture being taken.
    EXPECT_TRUE(waitUntil([&] {
        cameraB->push(cv::Mat(48, 64, CV_8UC4, cv::Scalar(0, 0, 0, 255)), time += 0.05);
        return model->frame().has_value();
    })) << "no frame of the new camera was taken";
    // The scripted answer is empty: the model holds a frame, yet the status says that no body was
    // found, as in the NoPoints case below.
    EXPECT_EQ(model->statusText(), "未识别到人体");

    // While stopped the change starts nothing.
    model->stop();
    // The choice is saved all the same, so the next start uses it.
    model->selectCamera(cameras.at(0));
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(runsStarted, 2);
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), QStringLiteral("scripted:a"));
}

TEST_F(Vision2DDebugViewModelTest, RefreshingAfterAnUnplugChoosesTheBestRemainingCameraOrNone)
{
    make();
    ASSERT_EQ(model->selectedCamera(), cameras.at(0));
    // The test edits the list that the model reads; nothing changes in the model until it is told
    // to refresh.
    cameras.removeFirst();
    model->refreshCameras();
    EXPECT_EQ(model->selectedCamera(), CameraDeviceInfo(cameraB));
    EXPECT_EQ(capture->preferredCameraDevice(), cameraB);

    // With no camera left, the selection and the capture source's device are both emptied, so
    // neither keeps pointing at an unplugged camera.
    cameras.clear();
    model->refreshCameras();
    EXPECT_EQ(model->selectedCamera(), std::nullopt);
    EXPECT_EQ(capture->preferredCameraDevice(), nullptr);
    EXPECT_TRUE(model->availableCameras().isEmpty());
}

// The times are delivered in order as one run, and the expected rate is the one after the last of
// them.
struct FpsCase
{
    // Used as the suffix of the test's name, so it has to be unique within the suite and made of
    // letters, digits and underscores.
    const char *name;
    std::vector<double> timestamps;
    double fps;
};

// Deriving from the plain fixture gives the table the same rig and the same SetUp.
class Vision2DDebugFpsTest : public Vision2DDebugViewModelTest, public ::testing::WithParamInterface<FpsCase>
{
};

TEST_P(Vision2DDebugFpsTest, FollowsTheFrameTimes)
{
    running();
    for (const double time : GetParam().timestamps)
        deliver(bodyFrame(time), time);
    // The tolerance covers expected values rounded to three decimals, such as 30.303 for 1 /
    // 0.033.
    EXPECT_NEAR(model->estimatedFPS(), GetParam().fps, 0.05);
    // The last time moves on even when the gap is skipped for the rate: after 10.033 and then 9.0
    // it is 9.0, so the next gap is measured from there.
    EXPECT_EQ(model->lastFrameTimestamp(), GetParam().timestamps.back());
}

INSTANTIATE_TEST_SUITE_P(
    Fps, Vision2DDebugFpsTest,
    ::testing::Values(FpsCase{"FirstFrameGivesNothing", {10.0}, 0},
                      FpsCase{"SecondFrameGivesTheInstantRate", {10.0, 10.033}, 30.303},
                      // 0.85 × 30.303 + 0.15 × 1 / 0.033.
                      FpsCase{"ThirdFrameSmooths", {10.0, 10.033, 10.066}, 30.303},
                      FpsCase{"SmoothsTowardsASlowerRate", {10.0, 10.033, 10.1}, 0.85 * 30.303 + 0.15 * 14.925},
                      FpsCase{"AGapOfOneSecondIsSkipped", {10.0, 10.033, 11.033}, 30.303},
                      FpsCase{"AGapUnderAMillisecondIsSkipped", {10.0, 10.033, 10.0335}, 30.303},
                      FpsCase{"TimeGoingBackIsSkipped", {10.0, 10.033, 9.0}, 30.303}),
    [](const ::testing::TestParamInfo<FpsCase> &info) { return std::string(info.param.name); });

TEST_F(Vision2DDebugViewModelTest, FramesWithoutABodyCountTowardsTheRate)
{
    running();
    // The empty report sets the first time, so the next one gives 1 / 0.05 = 20. The rate measures
    // the chain's pace, not how often a body is found.
    deliver(std::nullopt, 10);
    deliver(bodyFrame(10.05), 10.05);
    EXPECT_NEAR(model->estimatedFPS(), 20, 1e-9);
}

struct StatusCase
{
    const char *name;
    std::optional<Vision2DDebugFrame> frame;
    QString status;
};

class Vision2DDebugStatusTest : public Vision2DDebugViewModelTest, public ::testing::WithParamInterface<StatusCase>
{
};

// One report per case is enough, since the status depends on the latest frame. The frame is also
// compared whole, to show that the model keeps it unchanged, including the difference between no
// frame and a frame without points.
TEST_P(Vision2DDebugStatusTest, ShowsTheFirstRowThatApplies)
{
    running();
    deliver(GetParam().frame, 10);
    EXPECT_EQ(model->statusText(), GetParam().status);
    EXPECT_EQ(model->frame(), GetParam().frame);
}

const Vision2DDebugPoint centre{{0.5, 0.5}, 0.9f};

// Both wrists and both ankles must have a confidence of at least 0.2 and lie from 0.04 to 0.96 on
// both axes, limits included. The passing case puts the four joints in the four corners. Each
// failing case spoils one joint of an otherwise complete body, because a single bad joint is
// enough to change the text.
INSTANTIATE_TEST_SUITE_P(
    Status, Vision2DDebugStatusTest,
    ::testing::Values(
        StatusCase{"NoFrame", std::nullopt, "未识别到人体"},
        StatusCase{"NoPoints", Vision2DDebugFrame{}, "未识别到人体"},
        StatusCase{"AllFourInside",
                   bodyFrame(10, {{Joint::leftWrist, centre}, {Joint::rightWrist, centre},
                                  {Joint::leftAnkle, centre}, {Joint::rightAnkle, centre}}),
                   "2D 骨架可用 · 全身关键点可见"},
        StatusCase{"OnTheMarginsPass",
                   bodyFrame(10, {{Joint::leftWrist, {{0.04, 0.96}, 0.2f}}, {Joint::rightWrist, {{0.96, 0.04}, 0.9f}},
                                  {Joint::leftAnkle, {{0.04, 0.04}, 0.9f}}, {Joint::rightAnkle, {{0.96, 0.96}, 0.9f}}}),
                   "2D 骨架可用 · 全身关键点可见"},
        StatusCase{"AnAnkleBelowTheMargin",
                   bodyFrame(10, {{Joint::rightAnkle, {{0.5, 0.97}, 0.9f}}}), "请确保手腕和脚踝完整入镜"},
        StatusCase{"AnAnkleOfConfidence0_19",
                   bodyFrame(10, {{Joint::rightAnkle, {{0.5, 0.5}, 0.19f}}}), "请确保手腕和脚踝完整入镜"},
        StatusCase{"AWristLeftOfTheMargin",
                   bodyFrame(10, {{Joint::leftWrist, {{0.03, 0.5}, 0.9f}}}), "请确保手腕和脚踝完整入镜"},
        StatusCase{"AMissingWrist",
                   [] {
                       // Overrides set points, so a missing joint is made by erasing it from a
                       // complete body.
                       Vision2DDebugFrame frame = bodyFrame(10);
                       frame.points.erase(Joint::rightWrist);
                       return frame;
                   }(),
                   "请确保手腕和脚踝完整入镜"}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

TEST_F(Vision2DDebugViewModelTest, EveryFrameGoesToThePageWithSkiControlsAndNoFrameClearsIt)
{
    running();
    size_t before = host->calls.size();
    deliver(bodyFrame(10), 10);
    EXPECT_EQ(sentSince(before), (QStringList{"updateFrame t=10"}));
    const QJsonObject payload = lastPayload();
    // The payload equals one built from the model's diagnostics after the frame, so the classifier
    // has to run before the frame is sent; in the other order the page would show the controls of
    // the frame before.
    EXPECT_EQ(payload, makeVision2DFramePayload(bodyFrame(10), model->controlDiagnostics()));
    // The classifier read the frame through its adapter: the hips' midline in screen terms.
    ASSERT_TRUE(payload.value("skiControls").toObject().contains("hipCenterX"));
    EXPECT_NEAR(payload.value("skiControls").toObject().value("hipCenterX").toDouble(), 0.5, 1e-9);

    before = host->calls.size();
    // A frame without points is still a frame: it goes out as an update with no joints, and its
    // time is the struct's own default of 0, not the delivery time 10.1. Only the report without a
    // frame turns into a clear.
    deliver(Vision2DDebugFrame{}, 10.1);
    EXPECT_EQ(lastPayload().value("joints"), QJsonValue(QJsonObject{}));
    deliver(std::nullopt, 10.2);
    EXPECT_EQ(sentSince(before), (QStringList{"updateFrame t=0", "clearFrame"}));
    // Losing the body does not drop the control frame; it stays available for the decision line.
    EXPECT_TRUE(model->controlFrame());
}

TEST_F(Vision2DDebugViewModelTest, MirrorAndRecalibrateStartOverAndResendTheFrameWithoutSkiControls)
{
    running();
    deliver(bodyFrame(10), 10);
    // These are required first, so that the emptied values after each press mean something.
    ASSERT_TRUE(model->controlFrame());
    ASSERT_TRUE(model->controlDiagnostics().hipCenterX);

    // Both buttons have the same contract, so they share one body: the classifier's results are
    // dropped at once and the frame the model still holds is sent again.
    for (const auto &press : std::vector<std::function<void()>>{[&] { model->toggleMirrorControls(); },
                                                                [&] { model->resetSkiControls(); }}) {
        const size_t before = host->calls.size();
        press();
        answerCalls();
        EXPECT_FALSE(model->controlFrame());
        EXPECT_EQ(model->controlDiagnostics(), SkiBody2DControlDiagnostics());
        EXPECT_EQ(sentSince(before), (QStringList{"updateFrame t=10"}));
        // The key is left out altogether, so results from before the reset do not stay on the
        // page. The joints are the same as before, because only the control evidence is void.
        EXPECT_FALSE(lastPayload().contains("skiControls"));
        EXPECT_EQ(lastPayload().value("joints"), makeVision2DFramePayload(bodyFrame(10)).value("joints"));
    }
    // One toggle turned mirroring on, and recalibrating afterwards did not turn it back.
    EXPECT_TRUE(model->mirrorsControls());

    // The next frame is classified afresh, which brings the ski controls back without another
    // press.
    deliver(bodyFrame(10.1), 10.1);
    EXPECT_TRUE(lastPayload().contains("skiControls"));
    EXPECT_TRUE(model->controlFrame());
}

TEST_F(Vision2DDebugViewModelTest, AChainFailureStopsTheRunClearsThePageAndKeepsTheRate)
{
    running();
    deliver(bodyFrame(10), 10);
    deliver(bodyFrame(10.05), 10.05);
    const size_t before = host->calls.size();
    // A failure goes through the overload without a time, and it carries the current generation so
    // that it is accepted.
    model->vision2DDebugProcessingChain(*model->processingChain(), VisionRequestError("model file unreadable"),
                                        model->activeGeneration());
    handleReports();
    EXPECT_EQ(model->statusText(), "2D Vision 错误：model file unreadable");
    EXPECT_FALSE(model->isRunning());
    EXPECT_FALSE(model->frame());
    EXPECT_FALSE(model->controlFrame());
    // The rate of the two frames, 1 / 0.05 = 20, outlives the failure, unlike after a camera
    // change.
    EXPECT_NEAR(model->estimatedFPS(), 20, 1e-9);
    // A failure ends the run without advancing the generation. That is why continuing below leads
    // to 2, where a stop and a start would have led to 3.
    EXPECT_EQ(model->activeGeneration(), 1);
    EXPECT_EQ(sentSince(before), (QStringList{"clearFrame"}));
    EXPECT_FALSE(capture->isEnabled());

    // The pause or continue button starts a new run.
    model->toggleRunning();
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(model->activeGeneration(), 2);
}

TEST_F(Vision2DDebugViewModelTest, APageFailureStaysTheStatusWhileFramesArrive)
{
    running();
    // The page's failure does not come from the chain, so frames go on arriving. The complete body
    // delivered next would otherwise set the status to the usable-skeleton text; a dead page has
    // to outrank it.
    model->webBridge()->handleWebContentTerminated();
    EXPECT_EQ(model->statusText(), "2D 画布进程已终止");
    deliver(bodyFrame(10), 10);
    EXPECT_EQ(model->statusText(), "2D 画布进程已终止");
}

TEST_F(Vision2DDebugViewModelTest, AFailedPageCallIsShownUntilTheNextFrame)
{
    running();
    deliver(bodyFrame(10), 10);
    // The report is passed in by hand here so that its page call is still open, and can then be
    // finished with an error.
    model->vision2DDebugProcessingChain(*model->processingChain(), bodyFrame(10.1), model->activeGeneration(), 10.1);
    QCoreApplication::processEvents();
    host->finish(host->lastOpenCall(), "TypeError: x");
    EXPECT_EQ(model->statusText(), "更新 2D 关键点画布失败：TypeError: x");
    // One failed call is a passing fault, so the next frame's status replaces it, in contrast to a
    // terminated page.
    deliver(bodyFrame(10.2), 10.2);
    EXPECT_EQ(model->statusText(), "2D 骨架可用 · 全身关键点可见");
}

TEST_F(Vision2DDebugViewModelTest, PermissionDecidesWhetherTheChainStarts)
{
    // The page loads whatever the permission is, so the screen has its canvas ready; only the
    // chain waits.
    authorization = CameraAuthorizationStatus::notDetermined;
    make().prepare();
    EXPECT_EQ(model->statusText(), "等待摄像头权限");
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(host->loads, 1);

    model->requestCameraAccess();
    // The rig keeps the callback instead of answering it, which lets the test choose the answer
    // and its moment. It must exist before it is called.
    ASSERT_TRUE(accessCompletion);
    accessCompletion(false);
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::notDetermined); // on a later turn
    handleReports();
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::denied);
    EXPECT_EQ(model->statusText(), "摄像头权限不可用");
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(runsStarted, 0);

    // A granted request starts the chain by itself, without a further press, since prepare() has
    // already been called.
    model->requestCameraAccess();
    accessCompletion(true);
    handleReports();
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::authorized);
    EXPECT_TRUE(model->isRunning());

    model->stop();
    EXPECT_EQ(model->statusText(), "已停止");
    // The permission is changed while the model is stopped, and toggleRunning() reads it again
    // before starting. A remembered "authorized" would start a chain without a camera. Restricted
    // and denied share one text.
    authorization = CameraAuthorizationStatus::restricted;
    model->toggleRunning();
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::restricted);
    EXPECT_EQ(model->statusText(), "摄像头权限不可用");
    EXPECT_FALSE(model->isRunning());

    model->openCameraPrivacySettings();
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(Vision2DDebugViewModelTest, PublishesWhatTheScreenShowsAndDropsTheReadoutsOnStop)
{
    make();
    // The spies are attached before anything runs, so the changes caused by the deliveries below
    // are counted.
    QSignalSpy frameChanged(model.get(), &Vision2DDebugViewModel::frameChanged);
    QSignalSpy controlChanged(model.get(), &Vision2DDebugViewModel::controlChanged);
    // Values are read by property name, as a binding reads them. With no frame the header texts
    // and the rows are empty, whereas an empty frame would count as 0/19; the ski read-out exists
    // from the start with its waiting text.
    EXPECT_FALSE(model->property("hasFrame").toBool());
    EXPECT_FALSE(model->property("isTracking").toBool());
    EXPECT_EQ(model->property("keypointText").toString(), "");
    EXPECT_EQ(model->property("confidenceText").toString(), "");
    EXPECT_TRUE(model->property("jointRows").toList().isEmpty());
    EXPECT_EQ(model->property("skiControls").toMap().value("decisionLine").toString(), "等待姿态输入");
    EXPECT_NE(model->property("previewSource").value<CameraPreviewSource *>(), nullptr);
    EXPECT_EQ(model->previewSource()->capture(), capture);
    const QVariantList cameraEntries = model->property("availableCameras").toList();
    // The size is required before the second entry is read.
    ASSERT_EQ(cameraEntries.size(), 2);
    EXPECT_EQ(cameraEntries[1].toMap().value("id").toString(), cameras[1].id);
    EXPECT_EQ(model->property("selectedCamera").toMap().value("id").toString(), cameras[0].id);

    model->prepare();
    host->post(FakeVisionDebugPageHost::readyMessage());
    answerCalls();
    // The override replaces a wrist that is already there, so the body still counts 15 joints; the
    // left ear is one of those it lacks.
    Vision2DDebugFrame frame = bodyFrame(1, {{Joint::leftWrist, {{0.5, 0.25}, 0.87f}}});
    frame.observationConfidence = 0.5f;
    deliver(frame, 1);
    // The same frame is delivered again 0.05 s later. Its own time does not change, so the 20.0
    // FPS comes from the delivery times.
    deliver(frame, 1.05);
    EXPECT_GT(frameChanged.count(), 0);
    EXPECT_GT(controlChanged.count(), 0);
    EXPECT_TRUE(model->property("hasFrame").toBool());
    EXPECT_TRUE(model->property("isTracking").toBool());
    EXPECT_EQ(model->property("keypointText").toString(), "2D 关键点 15/19");
    EXPECT_EQ(model->property("confidenceText").toString(), "置信度 50%");
    EXPECT_EQ(model->property("frameRateText").toString(), "20.0 FPS");
    const QVariantList rows = model->property("jointRows").toList();
    ASSERT_EQ(rows.size(), 19);
    const QVariantMap leftWrist = rows[Joint::leftWrist].toMap();
    EXPECT_EQ(leftWrist.value("joint").toString(), "leftWrist");
    EXPECT_EQ(leftWrist.value("name").toString(), "左腕");
    EXPECT_EQ(leftWrist.value("values").toString(), "0.500  0.250   87%");
    EXPECT_TRUE(leftWrist.value("isDrawn").toBool());
    EXPECT_EQ(leftWrist.value("dotColor").value<QColor>(), QColor("#00e5ff"));
    EXPECT_FALSE(rows[Joint::leftEar].toMap().value("hasValue").toBool());
    const QVariantMap controls = model->property("skiControls").toMap();
    // The expected line is computed from the model's own state, so this checks the wiring and not
    // what the classifier decided.
    EXPECT_EQ(controls.value("decisionLine").toString(), skiDecisionLine(model->controlFrame(), model->controlDiagnostics()));
    EXPECT_EQ(controls.value("chips").toList().size(), 4);

    // Stopping drops the frame and the control results together, which brings the properties back
    // to the values from before the start.
    model->stop();
    EXPECT_FALSE(model->property("hasFrame").toBool());
    EXPECT_EQ(model->property("keypointText").toString(), "");
    EXPECT_TRUE(model->property("jointRows").toList().isEmpty());
    EXPECT_EQ(model->property("skiControls").toMap().value("decisionLine").toString(), "等待姿态输入");
}

// The rows and the ski read-out are built once per change: a new language builds them again.
TEST_F(Vision2DDebugViewModelTest, ANewLanguageRebuildsTheJointRowsAndTheSkiReadout)
{
    make();
    model->prepare();
    host->post(FakeVisionDebugPageHost::readyMessage());
    answerCalls();
    deliver(bodyFrame(1, {{Joint::leftWrist, {{0.5, 0.25}, 0.87f}}}), 1);
    ASSERT_EQ(model->property("jointRows").toList().value(Joint::leftWrist).toMap().value("name").toString(), "左腕");
    // The spies are created after the delivery, so any signal they catch comes from the change of
    // language and not from the frame.
    QSignalSpy frameChanged(model.get(), &Vision2DDebugViewModel::frameChanged);
    QSignalSpy controlChanged(model.get(), &Vision2DDebugViewModel::controlChanged);

    // No new frame arrives here: the texts have to be built again from the frame and control
    // results the model already holds, and the signals tell the bindings to read them again.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_FALSE(frameChanged.isEmpty());
    EXPECT_FALSE(controlChanged.isEmpty());
    EXPECT_EQ(model->property("jointRows").toList().value(Joint::leftWrist).toMap().value("name").toString(),
              "Left wrist");
    EXPECT_EQ(model->property("skiControls").toMap().value("decisionLine").toString(),
              skiDecisionLine(model->controlFrame(), model->controlDiagnostics()));

    // The empty read-out after the stop is built in the current language too, so the waiting text
    // appears in English.
    model->stop();
    EXPECT_TRUE(model->property("jointRows").toList().isEmpty());
    EXPECT_EQ(model->property("skiControls").toMap().value("decisionLine").toString(), "Waiting for pose input");
}

} // namespace
