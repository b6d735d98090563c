// The 3D diagnostics page bridge against a fake page host: its own page checks, display options and
// view reset, the failure texts; the frame payload, the framing rule and the matrix flattening. The
// shared lifecycle and frame flow are the 2D bridge's tests.
#include "FakeVisionDebugPageHost.h"
#include "Vision3DDebugModelRig.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision3DDebugWebBridge.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace {

using Bridge3DState = Vision3DDebugWebBridge::State;
using J = SkiVision3DJoint;

// Stands for a joint coordinate or matrix element that could not be computed. It compares unequal
// to itself, so the tests check that it is left out rather than compare it.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// One bridge on its fake host, with the steps the scripts use. The bridge owns the host through
// the unique_ptr; the raw pointer only looks at it and is valid as long as the bridge lives. host
// must be declared before bridge, because the bridge's initializer reads it.
struct Bridge3DRun
{
    FakeVisionDebugPageHost *host = new FakeVisionDebugPageHost(GameWebViewConfiguration::vision3DDebug());
    Vision3DDebugWebBridge bridge{std::unique_ptr<GameWebPageHosting>(host)};
    QStringList errors;

    Bridge3DRun()
    {
        // The callback captures this, so a run has to stay where it was built; a copied or moved
        // one would write to the old object's list.
        bridge.onError = [this](const QString &text) { errors << text; };
    }
    void ready() { host->post(FakeVisionDebugPageHost::ready3DMessage()); }
    // Posts a ready message that is wrong in chosen places. Changes replace or add keys first and
    // removals come after, so a key named in both ends up missing.
    void post(const QJsonObject &changes, const QStringList &removed = {})
    {
        QJsonObject body = FakeVisionDebugPageHost::ready3DMessage();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            body.insert(it.key(), it.value());
        for (const QString &key : removed)
            body.remove(key);
        host->post(body);
    }
    void frame(double timestamp) { bridge.updateFrame(standingSkeleton(timestamp)); }
    // Ends the newest open call. The empty default means success; a text makes the call fail with
    // that error.
    void finishLast(const QString &error = {}) { host->finish(host->lastOpenCall(), error); }
};

// A scripted course of events and what must remain at its end: the bridge's state, the calls in
// sending order and the reported errors. name also becomes part of the test's name.
struct Bridge3DCase
{
    const char *name;
    std::function<void(Bridge3DRun &)> script;
    Bridge3DState state;
    QStringList sent;
    QStringList errors;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would dump the struct's raw bytes.
void PrintTo(const Bridge3DCase &c, std::ostream *os)
{
    *os << c.name;
}

// Shared by several rows of the table. Both are globals initialised in order of definition, so
// this one has to stay above the table.
const QString unconfirmed = "3D 页面未能确认 WebGL 资源";

const std::vector<Bridge3DCase> bridge3DCases = {
    {"ReadySendsBothStoredOptionsThenTheNewestFrame",
     [](Bridge3DRun &r) {
         // The first argument is the labels option, the second the camera origin. This first pair
         // is never sent, since the second setDisplay replaces it before the page is ready.
         r.bridge.setDisplay(false, true);
         r.bridge.attach(); r.frame(1);
         // Frame 2 takes the place of frame 1, which was still waiting, so one updateFrame follows
         // the options rather than two.
         r.bridge.setDisplay(false, false); r.frame(2);
         r.ready();
     },
     Bridge3DState::ready(), {"setDisplay labels=false origin=false", "updateFrame t=2"}, {}},
    {"OptionsWhileReadyAreSentAtOnceBesideAFrameCall",
     [](Bridge3DRun &r) { r.bridge.attach(); r.ready(); r.frame(1); r.bridge.setDisplay(true, false); },
     Bridge3DState::ready(), {"setDisplay labels=true origin=true", "updateFrame t=1", "setDisplay labels=true origin=false"}, {}},
    {"AResetBeforeReadyIsNotRememberedAndOneWhileReadyIsSent",
     [](Bridge3DRun &r) {
         // Resets before attaching and while loading are dropped rather than queued, so only the
         // third one shows up among the calls.
         r.bridge.resetCamera(); r.bridge.attach(); r.bridge.resetCamera(); r.ready(); r.bridge.resetCamera();
     },
     Bridge3DState::ready(), {"setDisplay labels=true origin=true", "resetCamera"}, {}},
    {"AClearIsSentAsAClear",
     [](Bridge3DRun &r) { r.bridge.attach(); r.ready(); r.bridge.clearFrame(); r.finishLast(); r.bridge.updateFrame(std::nullopt); },
     Bridge3DState::ready(), {"setDisplay labels=true origin=true", "clearFrame", "clearFrame"}, {}},
    {"FailingCallsReportTheirOwnTextsAndTheStateStays",
     [](Bridge3DRun &r) {
         // The open call here is the setDisplay sent at ready, so its failure is reported with the
         // display text.
         r.bridge.attach(); r.ready(); r.finishLast("Error: no scene");
         r.bridge.resetCamera(); r.finishLast("Error: no controls");
         // Frame 2 waits while the call for frame 1 is open. That call has index 2, after
         // setDisplay and resetCamera; failing it reports the error and still lets frame 2 go out.
         r.frame(1); r.frame(2); r.host->finish(2, "TypeError: broken");
     },
     Bridge3DState::ready(), {"setDisplay labels=true origin=true", "resetCamera", "updateFrame t=1", "updateFrame t=2"},
     {"更新 3D 显示设置失败：Error: no scene", "重置 3D 视角失败：Error: no controls", "更新 3D 骨架失败：TypeError: broken"}},
    {"ACanvasRendererFailsThePage",
     [](Bridge3DRun &r) { r.bridge.attach(); r.frame(1); r.post({{"renderer", "canvas2d"}}); },
     Bridge3DState::failed(unconfirmed), {}, {unconfirmed}},
    {"AReadyWithoutResourceStatusFailsThePage",
     [](Bridge3DRun &r) { r.bridge.attach(); r.post({}, {"resourceStatus"}); },
     Bridge3DState::failed(unconfirmed), {}, {unconfirmed}},
    {"TheTwoDimensionalPageNameFailsThePage",
     [](Bridge3DRun &r) { r.bridge.attach(); r.post({{"page", "vision2d-debug"}}); },
     Bridge3DState::failed(unconfirmed), {}, {unconfirmed}},
    {"VersionOneOrNoVersionIsIgnored",
     [](Bridge3DRun &r) {
         r.bridge.attach();
         // Both readies would otherwise decide the page's state, one with the old version and one
         // with none; the bridge stays loading and reports nothing.
         r.post({{"protocolVersion", 1}});
         r.post({}, {"protocolVersion"});
         // The version is checked before the type, so even an error message of version 1 does not
         // fail the page.
         r.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}});
     },
     Bridge3DState::loading(), {}, {}},
    {"AnErrorWithoutStageAndMessageUsesTheDefaults",
     [](Bridge3DRun &r) { r.bridge.attach(); r.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 2}}); },
     Bridge3DState::failed("3D 页面错误 [unknown]：未知错误"), {}, {"3D 页面错误 [unknown]：未知错误"}},
    {"AWebGLErrorKeepsThePageFailedThroughALaterReady",
     [](Bridge3DRun &r) {
         r.bridge.attach();
         r.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 2}, {"stage", "webgl"},
                                  {"message", "WebGL unavailable"}});
         // The late ready does not revive the page. It fails it a second time with the unconfirmed
         // text, which replaces the WebGL message in the state, while both texts stay in the error
         // list.
         r.ready();
     },
     Bridge3DState::failed(unconfirmed), {}, {"3D 页面错误 [webgl]：WebGL unavailable", unconfirmed}},
    {"TheTwoDimensionalPageIsNotTrusted",
     [](Bridge3DRun &r) {
         r.bridge.attach();
         // The message itself is a valid 3D ready; only the address it is posted from belongs to
         // the 2D page, and that is enough for it to be ignored.
         r.host->post(FakeVisionDebugPageHost::ready3DMessage(), GameWebViewConfiguration::vision2DDebug().pageUrl());
     },
     Bridge3DState::loading(), {}, {}},
    {"AMissingPageFailsWithTheLoadError",
     [](Bridge3DRun &r) {
         // Set before attach(), because attaching is what loads the page and meets the error.
         r.host->loadError = GameWebLoadError::missingRequiredFile("Vision3DDebug/vision3d-debug.html");
         r.bridge.attach();
     },
     Bridge3DState::failed("缺少 3D 调试资源：missing required file: Vision3DDebug/vision3d-debug.html"), {},
     {"缺少 3D 调试资源：missing required file: Vision3DDebug/vision3d-debug.html"}},
    {"ANavigationFailureFailsThePage",
     [](Bridge3DRun &r) { r.bridge.attach(); r.bridge.handleNavigationFailure("net::ERR_FAILED"); },
     Bridge3DState::failed("3D 页面加载失败：net::ERR_FAILED"), {}, {"3D 页面加载失败：net::ERR_FAILED"}},
    {"AnEndedRenderProcessFailsThePageAndNoCallReachesIt",
     [](Bridge3DRun &r) {
         r.bridge.attach(); r.ready(); r.bridge.handleWebContentTerminated();
         // After the render process has ended, a frame, a reset and new options are all swallowed:
         // no call is made and no further error is reported.
         r.frame(1); r.bridge.resetCamera(); r.bridge.setDisplay(false, false);
     },
     Bridge3DState::failed("3D WebGL 进程已终止"), {"setDisplay labels=true origin=true"}, {"3D WebGL 进程已终止"}},
};

// Runs the table's rows as separate tests. The expected failure texts are Chinese, so the language
// is set before each script runs.
class Vision3DDebugWebBridgeCases : public ::testing::TestWithParam<Bridge3DCase>
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
};

} // namespace

TEST_P(Vision3DDebugWebBridgeCases, SendsAndReportsAsTheProtocolSays)
{
    const Bridge3DCase &c = GetParam();
    Bridge3DRun run;
    c.script(run);
    // On a mismatch the failure text is printed too, as it says why the page failed where the
    // state alone may not.
    EXPECT_EQ(run.bridge.state(), c.state) << run.bridge.state().failure.toStdString();
    EXPECT_EQ(run.host->sent(), c.sent);
    EXPECT_EQ(run.errors, c.errors);
}

// The case name becomes the suffix of the test name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bridge3D, Vision3DDebugWebBridgeCases, ::testing::ValuesIn(bridge3DCases),
                         [](const ::testing::TestParamInfo<Bridge3DCase> &info) { return std::string(info.param.name); });

TEST(Vision3DDebugWebBridgeTest, CallsCarryThePayloadAndTheOptionsAsTheirArgument)
{
    Bridge3DRun run;
    run.bridge.attach();
    run.ready();
    run.frame(4);
    // The setDisplay sent at ready comes first and the frame second; the indexes below rely on
    // that.
    ASSERT_EQ(run.host->calls.size(), 2u);
    EXPECT_EQ(run.host->calls[0].functionBody, Vision3DDebugWebBridge::setDisplayScript);
    // Without widths given, the argument holds the two options and no inset keys.
    EXPECT_EQ(run.host->calls[0].argument, QJsonValue(QJsonObject{{"showCameraOrigin", true}, {"showLabels", true}}));
    EXPECT_EQ(run.host->calls[1].functionBody, Vision3DDebugWebBridge::updateFrameScript);
    EXPECT_EQ(run.host->calls[1].argument, QJsonValue(makeVision3DFramePayload(standingSkeleton(4))));
    run.finishLast();
    run.bridge.resetCamera();
    EXPECT_EQ(run.host->calls.back().functionBody, Vision3DDebugWebBridge::resetCameraScript);
    // The widths the screen covers go as they are; one that is no width covers nothing.
    for (const auto &[left, right, sentLeft, sentRight] :
         {std::tuple{0.0, 332.0, 0.0, 332.0}, std::tuple{-5.0, std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0}}) {
        // Ends the resetCamera call on the first pass and the previous setDisplay on the second.
        run.finishLast();
        run.bridge.setDisplay(false, true, left, right);
        // 332 passes through unchanged, while -5 and NaN both become 0, so the page does not
        // receive a width it cannot use.
        EXPECT_EQ(run.host->calls.back().argument,
                  QJsonValue(QJsonObject{{"showCameraOrigin", true}, {"showLabels", false},
                                         {"insetLeft", sentLeft}, {"insetRight", sentRight}}));
    }
}

// ---- Payload ----

TEST(Vision3DFramePayloadTest, HoldsTheFrameInMetresWithTheOptionalKeysOnlyWhenFinite)
{
    // Most of the numbers are sums of powers of two, such as 0.125 and 0.75, so passing through
    // float does not change them and the payload can be compared exactly.
    SkiVision3DFrame frame;
    frame.timestamp = 12.5;
    frame.observationConfidence = 0.75f;
    frame.bodyHeight = 1.8;
    frame.joints3D[J::root] = {0, 0, 0};
    frame.joints3D[J::leftWrist] = {0.5, 0.25, -0.125};
    // One bad coordinate drops the whole joint: neither this wrist nor the head top with its
    // infinite z appears under joints.
    frame.joints3D[J::rightWrist] = {0.5, notANumber, 0};
    frame.joints3D[J::topHead] = {0, 0.75, std::numeric_limits<double>::infinity()};
    frame.cameraRelativeJoints3D[J::root] = {0.25, -0.5, -2};
    // QMatrix4x4 takes its elements row by row, but the payload lists them column by column. The
    // translation 0.25, -0.5, 2 therefore moves from positions 3, 7 and 11 here to 12, 13 and 14
    // there.
    frame.cameraOriginMatrix = QMatrix4x4(1, 0, 0, 0.25, 0, 1, 0, -0.5, 0, 0, 1, 2, 0, 0, 0, 1);

    const QJsonObject payload = makeVision3DFramePayload(frame);
    // framingStatus is unavailable because this frame has no projected points at all.
    EXPECT_EQ(payload, (QJsonObject{
                           {"timestamp", 12.5},
                           {"confidence", 0.75},
                           {"bodyHeight", 1.8},
                           {"heightEstimation", "reference"},
                           {"coordinateSpace", "rootRelative"},
                           {"framingStatus", "unavailable"},
                           {"joints", QJsonObject{{"root", QJsonObject{{"x", 0}, {"y", 0}, {"z", 0}}},
                                                  {"leftWrist", QJsonObject{{"x", 0.5}, {"y", 0.25}, {"z", -0.125}}}}},
                           {"cameraOriginMatrix", QJsonArray{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.25, -0.5, 2, 1}},
                           {"cameraRelativeRoot", QJsonObject{{"x", 0.25}, {"y", -0.5}, {"z", -2}}},
                       }));

    // A translation lands at 12 to 14.
    QMatrix4x4 moved;
    moved.translate(1, 2, 3);
    const auto values = vision3DCameraOriginMatrixValues(moved);
    ASSERT_TRUE(values);
    EXPECT_EQ((std::array<double, 3>{(*values)[12], (*values)[13], (*values)[14]}), (std::array<double, 3>{1, 2, 3}));

    SkiVision3DFrame bare = standingSkeleton();
    bare.heightEstimation = SkiVision3DHeightEstimation::measured;
    // A single element that is not finite, here the y translation in row 1 and column 3, withholds
    // the whole matrix instead of sending it with a gap.
    bare.cameraOriginMatrix(1, 3) = float(notANumber);
    bare.cameraRelativeJoints3D.erase(J::root);
    // Another camera-relative joint must not stand in for the missing pelvis, so
    // cameraRelativeRoot stays out.
    bare.cameraRelativeJoints3D[J::leftWrist] = {1, 1, 1};
    const QJsonObject barePayload = makeVision3DFramePayload(bare);
    EXPECT_FALSE(barePayload.contains("cameraOriginMatrix"));
    EXPECT_FALSE(vision3DCameraOriginMatrixValues(bare.cameraOriginMatrix));
    EXPECT_FALSE(barePayload.contains("cameraRelativeRoot"));
    EXPECT_EQ(barePayload.value("heightEstimation"), "measured");
    EXPECT_EQ(barePayload.value("framingStatus"), "fullBody");
    // The missing camera data does not affect the skeleton; all seventeen joints are still sent.
    EXPECT_EQ(barePayload.value("joints").toObject().keys().size(), 17);

    // A pelvis that is present but has a coordinate that is not finite is treated like a missing
    // one.
    bare.cameraRelativeJoints3D[J::root] = {0, notANumber, 1};
    EXPECT_FALSE(makeVision3DFramePayload(bare).contains("cameraRelativeRoot"));
    // An empty frame still has the joints key, with an empty object, unlike the optional keys that
    // are left out.
    EXPECT_EQ(makeVision3DFramePayload(SkiVision3DFrame()).value("joints"), QJsonValue(QJsonObject{}));
}

// One edit to the standing body's projected points and the framing it must lead to. The 3D joints
// are never changed here.
struct FramingCase
{
    const char *name;
    std::function<void(SkiJointImagePoints &)> change;
    Vision3DFramingStatus status;
};

// Exercises the rule on the head top, wrists and ankles: each has to lie from 0.04 to 0.96 on both
// axes, limits included. A point outside gives edgeRisk, while a missing or non-finite one gives
// unavailable.
TEST(Vision3DFramingTest, TheFiveEndsInsideTheMarginMakeTheFullBody)
{
    const std::vector<FramingCase> cases = {
        {"all at the centre",
         [](SkiJointImagePoints &points) {
             for (const J joint : {J::topHead, J::leftWrist, J::rightWrist, J::leftAnkle, J::rightAnkle})
                 points[joint] = {0.5, 0.5};
         },
         Vision3DFramingStatus::fullBody},
        {"the standing body", [](SkiJointImagePoints &) {}, Vision3DFramingStatus::fullBody},
        {"a wrist at 0.97", [](SkiJointImagePoints &points) { points[J::leftWrist] = {0.97, 0.5}; },
         Vision3DFramingStatus::edgeRisk},
        {"an ankle below the margin", [](SkiJointImagePoints &points) { points[J::rightAnkle] = {0.4, 0.03}; },
         Vision3DFramingStatus::edgeRisk},
        {"the margin's ends count as inside",
         [](SkiJointImagePoints &points) {
             // Both limits are tried on both axes, 0.96 and 0.04 on one wrist and swapped on the
             // other, so a strict comparison on either side would fail this case.
             points[J::leftWrist] = {0.96, 0.04};
             points[J::rightWrist] = {0.04, 0.96};
         },
         Vision3DFramingStatus::fullBody},
        {"no left ankle", [](SkiJointImagePoints &points) { points.erase(J::leftAnkle); },
         Vision3DFramingStatus::unavailable},
        {"a head point that is not finite", [](SkiJointImagePoints &points) { points[J::topHead] = {0.5, notANumber}; },
         Vision3DFramingStatus::unavailable},
        {"other joints outside do not matter",
         [](SkiJointImagePoints &points) {
             // An elbow far outside and a missing pelvis do not count, since neither is one of the
             // five ends.
             points[J::leftElbow] = {1.5, 0.5};
             points.erase(J::root);
         },
         Vision3DFramingStatus::fullBody},
    };
    for (const FramingCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new body for each case, so that an erased or moved point does not carry over into the
        // next.
        SkiVision3DFrame frame = standingSkeleton();
        c.change(frame.projectedJoints);
        EXPECT_EQ(vision3DFramingStatus(frame), c.status);
    }
}
