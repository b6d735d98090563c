// The 2D diagnostics page bridge against a fake page host: the page's lifecycle and message checks, the
// one-call-at-a-time frame flow, the failure texts; and the frame payload.
#include "FakeVisionDebugPageHost.h"
#include "localization/LocalizationManager.h"
#include "visiondebug/Vision2DDebugWebBridge.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <limits>

namespace {

using Bridge2DState = Vision2DDebugWebBridge::State;

// The timestamp is the only thing that differs between these payloads. The host's log prints it,
// so "updateFrame t=2" shows which frame was sent.
QJsonObject framePayload(double timestamp)
{
    Vision2DDebugFrame frame;
    frame.timestamp = timestamp;
    return makeVision2DFramePayload(frame);
}

// One bridge on a fake host, with what it reported.
struct BridgeRun
{
    // The bridge owns the host through the unique_ptr made on the next line, and this pointer only
    // looks in. It must be declared before the bridge, because members are initialised in order of
    // declaration. It stays usable after tearDown(), as the tests read the host's counters then.
    FakeVisionDebugPageHost *host = new FakeVisionDebugPageHost;
    Vision2DDebugWebBridge bridge{std::unique_ptr<GameWebPageHosting>(host)};
    QStringList errors;

    BridgeRun()
    {
        // The callback holds this object's address, so a run must stay where it was built. The
        // tests create it as a local and pass it by reference.
        bridge.onError = [this](const QString &text) { errors << text; };
    }
    void ready() { host->post(FakeVisionDebugPageHost::readyMessage()); }
    // A "ready" with some keys changed and some removed.
    void post(const QJsonObject &changes, const QStringList &removed = {})
    {
        // Starting from a valid message means a case differs from it only in the keys it names.
        // Changes go in first and removals after, so a key given in both ends up missing.
        QJsonObject body = FakeVisionDebugPageHost::readyMessage();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            body.insert(it.key(), it.value());
        for (const QString &key : removed)
            body.remove(key);
        host->post(body);
    }
    void frame(double timestamp) { bridge.updateFrame(framePayload(timestamp)); }
    // An empty optional is how a clear is asked for. It takes the same path as a frame, so it can
    // replace a waiting frame.
    void clear() { bridge.updateFrame(std::nullopt); }
    // Answers the newest call still open. An empty error means success. After ready() and a frame
    // this is the frame call, though the display call before it is open too.
    void finishLast(const QString &error = {}) { host->finish(host->lastOpenCall(), error); }
};

// The script drives a fresh run, and the three fields after it are the whole expected outcome: the
// final state, the calls sent in order and the errors reported in order. An empty list therefore
// means that nothing at all was sent or reported.
struct BridgeCase
{
    const char *name;
    std::function<void(BridgeRun &)> script;
    Bridge2DState state;
    QStringList sent;
    QStringList errors;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a case fails.
void PrintTo(const BridgeCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

// It stands outside the unnamed namespace because the state type belongs to a global class.
// Argument-dependent lookup searches the global namespace for it and wouldn't find an overload
// inside the unnamed one.
void PrintTo(const Vision2DDebugWebBridge::State &state, std::ostream *os)
{
    *os << int(state.kind) << " " << state.failure.toStdString();
}

namespace {

// In the first case frames 1 and 2 arrive while the page loads. Only one can wait, so 2 replaces
// 1, and on ready the label option goes out before it. The cases after it apply the same single
// waiting place to frames that arrive during an open call, where a failed call frees the way just
// as a successful one does.
const std::vector<BridgeCase> bridgeCases = {
    {"FramesWaitWhileLoadingAndOnlyTheNewestFollowsTheLabelOption",
     [](BridgeRun &r) { r.bridge.attach(); r.frame(1); r.frame(2); r.ready(); },
     Bridge2DState::ready(), {"setDisplay labels=true", "updateFrame t=2"}, {}},
    {"ThreeFramesDuringOneCallSendOnlyTheThird",
     [](BridgeRun &r) {
         // Frame 1 goes out at once even though the display call is still unanswered, so only
         // frame calls hold back frames. Frames 2 and 3 are each replaced while waiting, and
         // finishing frame 1's call sends 4.
         r.bridge.attach(); r.ready(); r.frame(1);
         r.frame(2); r.frame(3); r.frame(4);
         r.finishLast();
     },
     Bridge2DState::ready(), {"setDisplay labels=true", "updateFrame t=1", "updateFrame t=4"}, {}},
    {"AFrameThenAClearDuringOneCallSendOnlyTheClear",
     [](BridgeRun &r) { r.bridge.attach(); r.ready(); r.frame(1); r.frame(2); r.clear(); r.finishLast(); },
     Bridge2DState::ready(), {"setDisplay labels=true", "updateFrame t=1", "clearFrame"}, {}},
    {"AFailingFrameCallIsReportedAndTheNextFrameStillGoes",
     [](BridgeRun &r) { r.bridge.attach(); r.ready(); r.frame(1); r.frame(2); r.finishLast("TypeError: broken"); },
     Bridge2DState::ready(), {"setDisplay labels=true", "updateFrame t=1", "updateFrame t=2"},
     {"更新 2D 关键点画布失败：TypeError: broken"}},
    {"AFailingDisplayCallIsReportedAndTheStateStays",
     [](BridgeRun &r) { r.bridge.attach(); r.ready(); r.host->finish(0, "Error: no canvas"); },
     Bridge2DState::ready(), {"setDisplay labels=true"}, {"更新 2D 画布显示设置失败：Error: no canvas"}},
    {"LabelsSetBeforeReadySendNothingUntilReady",
     [](BridgeRun &r) { r.bridge.setDisplay(false); r.bridge.attach(); r.bridge.setDisplay(false); r.ready(); },
     Bridge2DState::ready(), {"setDisplay labels=false"}, {}},
    {"AWebGLRendererFailsThePage",
     [](BridgeRun &r) { r.bridge.attach(); r.frame(1); r.post({{"renderer", "webgl"}}); },
     Bridge2DState::failed("2D 页面未能确认二维画布"), {}, {"2D 页面未能确认二维画布"}},
    {"AReadyWithoutResourceStatusFailsThePage",
     [](BridgeRun &r) { r.bridge.attach(); r.post({}, {"resourceStatus"}); },
     Bridge2DState::failed("2D 页面未能确认二维画布"), {}, {"2D 页面未能确认二维画布"}},
    {"AReadyWithAnotherPageNameFailsThePage",
     [](BridgeRun &r) { r.bridge.attach(); r.post({{"page", "vision3d-debug"}}); },
     Bridge2DState::failed("2D 页面未能确认二维画布"), {}, {"2D 页面未能确认二维画布"}},
    {"ASecondReadyFailsAReadyPage",
     [](BridgeRun &r) { r.bridge.attach(); r.ready(); r.ready(); },
     Bridge2DState::failed("2D 页面未能确认二维画布"), {"setDisplay labels=true"}, {"2D 页面未能确认二维画布"}},
    {"ReadyOfVersionTwoIsIgnored",
     [](BridgeRun &r) { r.bridge.attach(); r.post({{"protocolVersion", 2}}); },
     Bridge2DState::loading(), {}, {}},
    {"ReadyWithTheVersionAsTextIsIgnored",
     [](BridgeRun &r) { r.bridge.attach(); r.post({{"protocolVersion", "1"}}); },
     Bridge2DState::loading(), {}, {}},
    {"ReadyWithTheVersionAsBooleanIsIgnored",
     [](BridgeRun &r) { r.bridge.attach(); r.post({{"protocolVersion", true}}); },
     Bridge2DState::loading(), {}, {}},
    {"ReadyWithoutVersionIsIgnored",
     [](BridgeRun &r) { r.bridge.attach(); r.post({}, {"protocolVersion"}); },
     Bridge2DState::loading(), {}, {}},
    {"AFractionalVersionIsIgnored",
     [](BridgeRun &r) {
         // Cut down to an integer, both 1.5 and 1.9 would pass as version 1, so the number has to
         // be compared as it stands.
         r.bridge.attach();
         r.post({{"protocolVersion", 1.5}});
         r.post({{"protocolVersion", 1.9}});
         // The version check covers errors as well: with version 1 this message would fail the
         // page, but here the state stays at loading.
         r.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 1.5}, {"stage", "s"}, {"message", "m"}});
     },
     Bridge2DState::loading(), {}, {}},
    {"AMessageWithoutTypeOrNotAnObjectIsIgnored",
     [](BridgeRun &r) {
         // Four shapes that must not disturb a loading page: a message without its type, a type
         // that is a number, an array and an empty object. The first two are otherwise valid ready
         // messages.
         r.bridge.attach();
         r.post({}, {"type"});
         r.post({{"type", 7}});
         r.host->post(QJsonArray{1});
         r.host->post(QJsonObject{});
     },
     Bridge2DState::loading(), {}, {}},
    {"AnErrorWithoutStageAndMessageUsesTheDefaults",
     [](BridgeRun &r) { r.bridge.attach(); r.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}}); },
     Bridge2DState::failed("2D 页面错误 [unknown]：未知错误"), {}, {"2D 页面错误 [unknown]：未知错误"}},
    {"AConsoleLogIsIgnored",
     [](BridgeRun &r) {
         r.bridge.attach();
         // The level "error" belongs to the log line. Only a message whose type is "error" fails
         // the page.
         r.host->post(QJsonObject{{"type", "consoleLog"}, {"protocolVersion", 1}, {"level", "error"}, {"text", "x"}});
     },
     Bridge2DState::loading(), {}, {}},
    {"ARelayedResourceErrorFailsThePage",
     [](BridgeRun &r) {
         r.bridge.attach();
         // This message alone already fails the page and reports the first of the two expected
         // texts.
         r.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "resource-load"},
                                  {"message", "Failed to load zadadur-game://bundle/Vision2DDebug/x.js"},
                                  {"resource", "zadadur-game://bundle/Vision2DDebug/x.js"}});
         // A ready that reaches a failed page doesn't revive it. It is refused with a text of its
         // own, which replaces the earlier one in the state, so two errors are listed but only the
         // second is in the state.
         r.ready();
     },
     Bridge2DState::failed("2D 页面未能确认二维画布"), {},
     {"2D 页面错误 [resource-load]：Failed to load zadadur-game://bundle/Vision2DDebug/x.js",
      "2D 页面未能确认二维画布"}},
    {"UntrustedSendersAreIgnored",
     [](BridgeRun &r) {
         r.bridge.attach();
         // The message is valid in all four posts, so only the sender can be the reason for
         // ignoring it. None of them may fail the page either: the state stays at loading with no
         // error.
         const QJsonObject ready = FakeVisionDebugPageHost::readyMessage();
         const QUrl page = GameWebViewConfiguration::vision2DDebug().pageUrl();
         // The address is the right one and only the flag after it differs from the default.
         r.host->post(ready, page, false);
         // Another page of the same bundle: sharing the scheme and host is not enough.
         r.host->post(ready, QUrl("zadadur-game://bundle/Vision3DDebug/vision3d-debug.html"));
         // Here the path is the right one, but the scheme and host are foreign.
         r.host->post(ready, QUrl("https://outside.invalid/Vision2DDebug/vision2d-debug.html"));
         // Only the address of this variable matters. It serves as an identity that can't equal
         // that of the bridge's own host, while the URL and the flag are those of a proper sender.
         static const int otherHost = 0;
         r.host->post(ready, page, true, &otherHost);
     },
     Bridge2DState::loading(), {}, {}},
    {"AMissingPageFailsWithTheLoadError",
     [](BridgeRun &r) {
         // Set before attach(), because the load is started there and its failure is reported from
         // it. No page message is needed to reach the failed state.
         r.host->loadError = GameWebLoadError::missingRequiredFile("Vision2DDebug/vision2d-debug.html");
         r.bridge.attach();
     },
     Bridge2DState::failed("缺少 2D 调试资源：missing required file: Vision2DDebug/vision2d-debug.html"), {},
     {"缺少 2D 调试资源：missing required file: Vision2DDebug/vision2d-debug.html"}},
    {"ANavigationFailureFailsThePageAndNoFrameReachesIt",
     [](BridgeRun &r) { r.bridge.attach(); r.ready(); r.bridge.handleNavigationFailure("net::ERR_FAILED"); r.frame(1); },
     Bridge2DState::failed("2D 页面加载失败：net::ERR_FAILED"), {"setDisplay labels=true"},
     {"2D 页面加载失败：net::ERR_FAILED"}},
    {"AReloadAfterAKilledRenderProcessGetsFramesAgain",
     [](BridgeRun &r) {
         r.bridge.attach(); r.ready(); r.frame(1);
         // The process dies with the frame call open; its completion never comes.
         const size_t cutOff = r.host->lastOpenCall();
         // The end of the process has to clear the open frame call, because its answer never
         // comes. Otherwise frame 2 would wait for it forever after the reload.
         r.bridge.handleWebContentTerminated();
         // The new page gets the label option again, since it knows nothing of what the old one
         // was told. Frame 2 then goes out and frame 3 waits.
         r.bridge.attach(); r.ready(); r.frame(2); r.frame(3);
         // A completion of the earlier page changes nothing: frame 3 waits for frame 2's call.
         r.host->finish(cutOff);
     },
     Bridge2DState::ready(), {"setDisplay labels=true", "updateFrame t=1", "setDisplay labels=true", "updateFrame t=2"},
     {"2D 画布进程已终止"}},
};

class Vision2DDebugWebBridgeCases : public ::testing::TestWithParam<BridgeCase>
{
protected:
    // The error texts in the table are Chinese literals, and the run is created only after this
    // has set the language.
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
};

TEST_P(Vision2DDebugWebBridgeCases, SendsAndReportsAsTheProtocolSays)
{
    const BridgeCase &c = GetParam();
    BridgeRun run;
    c.script(run);
    // The failure text is added to the output because the state alone may not show why a page
    // failed.
    EXPECT_EQ(run.bridge.state(), c.state) << run.bridge.state().failure.toStdString();
    EXPECT_EQ(run.host->sent(), c.sent);
    EXPECT_EQ(run.errors, c.errors);
}

// The case's name becomes part of the test name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bridge, Vision2DDebugWebBridgeCases, ::testing::ValuesIn(bridgeCases),
                         [](const ::testing::TestParamInfo<BridgeCase> &info) { return std::string(info.param.name); });

TEST(Vision2DDebugWebBridgeTest, TearDownReleasesThePageOnceAndAttachLoadsAgain)
{
    BridgeRun run;
    run.bridge.attach();
    EXPECT_TRUE(run.host->handlers.contains("vision2DDebugHost"));
    run.ready();
    run.frame(1);
    run.frame(2);
    // Both places must be filled before the tear-down, frame 1 in its call and frame 2 waiting, or
    // the checks after it would prove nothing.
    ASSERT_TRUE(run.bridge.isFrameInFlight());
    ASSERT_TRUE(run.bridge.hasPendingFrame());

    run.bridge.tearDown();
    // The second call must change nothing: the host still counts one tear-down.
    run.bridge.tearDown();
    EXPECT_EQ(run.host->tearDowns, 1);
    EXPECT_EQ(run.bridge.state(), Bridge2DState::idle());
    EXPECT_FALSE(run.host->handlers.contains("vision2DDebugHost"));
    EXPECT_FALSE(run.bridge.isFrameInFlight());
    EXPECT_FALSE(run.bridge.hasPendingFrame());
    // The call that was open when the page went ends without sending anything more.
    run.frame(3);
    // Answers frame 1's call, made before the tear-down. Normally that would release a waiting
    // frame, but there is no page now, so the log below still ends at t=1.
    run.finishLast();
    EXPECT_EQ(run.host->sent(), (QStringList{"setDisplay labels=true", "updateFrame t=1"}));

    run.bridge.attach();
    EXPECT_EQ(run.host->loads, 2);
    EXPECT_EQ(run.bridge.state(), Bridge2DState::loading());
    EXPECT_TRUE(run.host->handlers.contains("vision2DDebugHost"));
    run.ready();
    // The first two entries belong to the earlier page and are skipped. Frame 3 was handed over
    // while no page existed and was kept for the next one, while frame 2, waiting at the
    // tear-down, was dropped.
    EXPECT_EQ(run.host->sent().mid(2), (QStringList{"setDisplay labels=true", "updateFrame t=3"}));
}

TEST(Vision2DDebugWebBridgeTest, AttachDoesNothingWhileLoadingOrReadyAndReloadsAFailedPage)
{
    BridgeRun run;
    run.bridge.attach();
    // The repeated calls cover the two states in which attach() has no effect: loading here, and
    // ready after the next step.
    run.bridge.attach();
    run.ready();
    run.bridge.attach();
    EXPECT_EQ(run.host->loads, 1);
    // An error message fails a page that was already ready. From that state attach() loads once
    // more and the bridge is back at loading.
    run.host->post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "draw"}, {"message", "m"}});
    run.bridge.attach();
    EXPECT_EQ(run.host->loads, 2);
    EXPECT_EQ(run.bridge.state(), Bridge2DState::loading());
}

TEST(Vision2DDebugWebBridgeTest, CallsCarryThePayloadAsTheirArgument)
{
    BridgeRun run;
    run.bridge.attach();
    run.ready();
    Vision2DDebugFrame frame;
    frame.timestamp = 4;
    frame.imageSize = {640, 480};
    frame.points[Vision2DDebugJoint::nose] = {{0.5, 0.75}, 0.5f};
    const QJsonObject payload = makeVision2DFramePayload(frame);
    run.bridge.updateFrame(payload);
    // Becoming ready sent the display call at index 0, and the frame follows at index 1. The size
    // is asserted because both are indexed below.
    ASSERT_EQ(run.host->calls.size(), 2u);
    // The script is a fixed text and the data travels beside it as an argument, so no value is
    // ever written into the code the page runs.
    EXPECT_EQ(run.host->calls[1].functionBody, Vision2DDebugWebBridge::updateFrameScript);
    EXPECT_EQ(run.host->calls[1].argument, QJsonValue(payload));
    EXPECT_EQ(run.host->calls[0].functionBody, Vision2DDebugWebBridge::setDisplayScript);
    EXPECT_EQ(run.host->calls[0].argument, QJsonValue(QJsonObject{{"showLabels", true}}));
}

// ---- Payload ----

TEST(Vision2DFramePayloadTest, HoldsTheFrameAsDeliveredWithFiniteJointsOnly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    Vision2DDebugFrame frame;
    // Values such as 12.5, 0.75 and 0.625 are exact in binary, so a float widened to double still
    // equals the literal expected below. A confidence of 0.6f would not equal 0.6.
    frame.timestamp = 12.5;
    frame.observationConfidence = 0.75f;
    frame.imageSize = {1280, 720};
    frame.isMirrored = true;
    frame.imageRotationDegrees = 0;
    frame.points[Vision2DDebugJoint::leftShoulder] = {{0.625, 0.25}, 0.5f};
    // Each of these three joints has one unusable number, in turn the confidence, x and y. One is
    // enough to leave out the whole joint, so only leftShoulder remains.
    frame.points[Vision2DDebugJoint::leftWrist] = {{0.5, 0.5}, infinity};
    frame.points[Vision2DDebugJoint::rightWrist] = {{nan, 0.5}, 0.5f};
    frame.points[Vision2DDebugJoint::rightAnkle] = {{0.5, nan}, 0.5f};

    const QJsonObject payload = makeVision2DFramePayload(frame);
    // The whole object is compared, so an extra key fails too: the rotation set above has no
    // entry, and skiControls is absent without diagnostics.
    EXPECT_EQ(payload, (QJsonObject{
                           {"timestamp", 12.5},
                           {"confidence", 0.75},
                           {"coordinateSpace", "visionNormalizedImage"},
                           {"imageWidth", 1280},
                           {"imageHeight", 720},
                           {"isMirrored", true},
                           {"joints", QJsonObject{{"leftShoulder", QJsonObject{{"x", 0.625}, {"y", 0.25}, {"confidence", 0.5}}}}},
                       }));
}

TEST(Vision2DFramePayloadTest, SkiControlsArePresentOnlyWithDiagnosticsAndHoldFiniteValues)
{
    const Vision2DDebugFrame empty;
    const QJsonObject bare = makeVision2DFramePayload(empty);
    EXPECT_FALSE(bare.contains("skiControls"));
    // The joints key stays as an empty object when there are none, unlike skiControls, which is
    // left out altogether.
    EXPECT_EQ(bare.value("joints"), QJsonValue(QJsonObject{}));

    // Diagnostics without any values still give the key, with an empty object. The page can thus
    // tell them from a frame that came without diagnostics.
    EXPECT_EQ(makeVision2DFramePayload(empty, SkiBody2DControlDiagnostics()).value("skiControls"),
              QJsonValue(QJsonObject{}));

    SkiBody2DControlDiagnostics diagnostics;
    diagnostics.hipCenterX = 0.4;
    // JSON has no number for infinity or NaN. Such a value drops only its own key, and the three
    // finite ones around it stay, whereas a joint is dropped whole.
    diagnostics.leftTurnBoundaryX = std::numeric_limits<double>::infinity();
    diagnostics.rightTurnBoundaryX = 0.6;
    diagnostics.standingHipY = std::numeric_limits<double>::quiet_NaN();
    diagnostics.crouchThresholdY = 0.7;
    EXPECT_EQ(makeVision2DFramePayload(empty, diagnostics).value("skiControls"),
              QJsonValue(QJsonObject{{"hipCenterX", 0.4}, {"rightTurnBoundaryX", 0.6}, {"crouchThresholdY", 0.7}}));
}

} // namespace
