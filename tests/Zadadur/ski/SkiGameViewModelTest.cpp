// The Ski model against a real bridge on a scripted page (every command accepted as it arrives), fake
// earbuds, yaw service, restart inputs and music, a scripted clock and the watchdog's timer fired by
// hand: the command streams of sessions, readiness, incidents, crashes and restarts, the three inputs,
// earbuds and camera control, and what the model leaves running when it goes.
#include "FakeSkiPageHost.h"
#include "PostedEvents.h"
#include "SkiModelRig.h"
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "fakes/GameRestartFakes.h"
#include "fakes/MonitoringScreenFakes.h"
#include "fakes/ScriptedCamera.h"
#include "fakes/ScriptedDetectors.h"
#include "motion/HeadphoneMotionManager.h"
#include "motion/ReplayHeadphoneMotionManager.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "ski/SkiGameViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Joint = Vision2DDebugJoint;
using Stage = GameMotionSetupStage;
using Readiness = GameControlReadiness;
using Status = AirPodsMonitoringStatus;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// One observation of the earbuds with a head pose of this roll (degrees; none: no head pose).
void observe(FakeAirPodsService &earbuds, const CervicalPostureState &state, std::optional<double> rollDegrees,
             double seconds)
{
    // Rounded to whole milliseconds, so 10.1 s becomes 10100. Cutting off the fraction could lose
    // a millisecond when repeated additions of 0.1 end just below the intended value.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), Qt::UTC);
    // Without a roll the observation carries no pose. A finite roll is converted, 12 degrees
    // giving about 0.209 radians, and a non-finite one is passed on as it is, so that tests can
    // present an unusable pose.
    std::optional<AirPodsHeadPoseSample> pose;
    if (rollDegrees)
        pose = AirPodsHeadPoseSample(0, 0, std::isfinite(*rollDegrees) ? radians(*rollDegrees) : *rollDegrees, time);
    // The delegate is null when no model listens, for example after the model has been destroyed;
    // the observation is then dropped.
    if (auto *receiver = earbuds.delegate())
        receiver->cervicalMonitoringService(earbuds, CervicalMonitoringObservation(state, time, pose));
}

bool yawCorrectionOn(const FakeAirPodsService &earbuds)
{
    // The fake records every switch, so the last entry is the present state. No entry at all
    // counts as off.
    return !earbuds.correctionSwitches.empty() && earbuds.correctionSwitches.back();
}

// Both arms swung toward the player's own left: the right arm across the body, the left one out.
const std::map<Joint, QPointF> swingToOwnLeft = {{Joint::rightElbow, {0.58, 0.6}},
                                                 {Joint::rightWrist, {0.66, 0.5}},
                                                 {Joint::leftElbow, {0.68, 0.62}},
                                                 {Joint::leftWrist, {0.76, 0.55}}};

// A test usually calls make() and attachPage(), chooses an input, feeds it through observe(),
// frame() or key(), and reads what reached the page with commands(). The services, the clock and
// the watchdog come from the rig, a base class, so they outlive the model.
class SkiGameViewModelTest : public ::testing::Test, protected SkiModelRig
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        // The expected texts are English. Setting the language before each test also undoes a test
        // that switched it, such as StatusTablesHaveChineseEntries.
        LocalizationManager::shared().setLanguage(AppLanguage::english);
    }

    void TearDown() override
    {
        // The model goes first because its destruction queues the stop of the capture; the
        // callback below then marks the end of that queue. Several tests call this method in the
        // middle of a loop, and it runs again at the end, so it must work with no model.
        model.reset();
        bool stopped = false;
        capture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
        EXPECT_TRUE(waitUntil([&] { return stopped; }));
    }

    SkiGameViewModel &make(QStringList arguments = {}, bool withEarbuds = true)
    {
        // The new model is complete before the assignment destroys an older one. A test that makes
        // several must reset the old one first, or its tear-down would stop the watchdog and
        // detach the earbuds that the new model already uses.
        model = std::make_unique<SkiGameViewModel>(dependencies(arguments, withEarbuds));
        return *model;
    }

    // A page ready for commands, handed to the model as the coordinator would.
    void attachPage()
    {
        page = std::make_shared<FakeSkiPageHost>();
        // The bridge reads the same clock as the tests, and its poll timer belongs to the fixture.
        bridge = std::make_unique<SkiWebSceneBridge>(page, SkiWebSceneBridgeTiming{[this] { return now; }, &pollTimer});
        bridge->prepare(30, [](auto) {});
        // post() does nothing while no handler is registered, so the page reports itself ready
        // only after the bridge has been made and prepared.
        page->post({{"type", "ready"}, {"protocolVersion", 1}, {"game", "ski"}, {"renderer", "webgl"},
                    {"resourceStatus", "ready"}});
        // The model gets a plain pointer and the fixture keeps the bridge. The session is then
        // synchronized by hand, which sends the page whatever the model decided before it was
        // there.
        model->setSceneBridge(bridge.get());
        model->synchronizePageSession();
        pump();
    }

    // Handles queued reports and accepts every command the page was sent.
    void pump()
    {
        // Accepting one command can make the bridge send the next, so the rounds go on until one
        // of them answers nothing. The limit of 200 ends the loop even if commands keep producing
        // commands.
        for (int round = 0; round < 200; ++round) {
            drainPosted(5);
            bool answered = false;
            if (page) {
                // Walks by index and reads the size afresh each time, because an answer may append
                // to the list and invalidate iterators or references.
                for (qsizetype i = 0; i < page->calls.size(); ++i) {
                    // Other page functions, such as the probe for the crash button, stay
                    // unanswered so that a test can reply to them itself.
                    if (!page->calls[i].answered && page->calls[i].functionBody.contains("skiScene.command")) {
                        page->answerValue(int(i), FakeSkiPageHost::acceptance(page->calls[i].argument.toObject()));
                        answered = true;
                    }
                }
            }
            if (!answered)
                return;
        }
    }

    // The commands since the last call, one line each: "reset ski-1 1", "setHeld steerLeft on" …
    QStringList commands()
    {
        pump();
        QStringList lines;
        const QList<QJsonObject> sent = page ? page->commands() : QList<QJsonObject>();
        // Starts after the commands already reported, so each one is returned once. Tests often
        // call the method just to discard what a setup step sent. A type without its own branch,
        // such as start, appears under its bare name.
        for (qsizetype i = seen; i < sent.size(); ++i) {
            const QJsonObject c = sent[i];
            const QString type = c.value("type").toString();
            if (type == "reset")
                lines << QString("reset %1 %2").arg(c.value("sessionId").toString()).arg(c.value("seed").toInteger());
            else if (type == "setHeld")
                lines << QString("setHeld %1 %2").arg(c.value("action").toString(), c.value("pressed").toBool() ? "on" : "off");
            else if (type == "setPaused")
                lines << (c.value("paused").toBool() ? "pause " + c.value("reason").toString() : QString("unpause"));
            else if (type == "setSteering")
                lines << QString("steer %1").arg(c.value("value").toDouble());
            else if (type == "trigger")
                lines << "jump";
            else
                lines << type;
        }
        // The position belongs to the current page. A test that replaces the page has to set it
        // back to 0, or the first commands of the new one would be skipped.
        seen = sent.size();
        return lines;
    }

    void pageState(const QString &phase, std::optional<QString> sessionId = {}, std::optional<QString> crash = {})
    {
        SkiWebGameState state;
        // Without an explicit session the state counts as one of the current run, which the model
        // accepts. Tests pass another id to play a stale page. The state goes directly to the
        // model and not through the page's messages.
        state.sessionId = sessionId.value_or(model->sessionId().value_or(QString()));
        state.phase = phase;
        state.crashReason = crash;
        model->handlePageState(state);
        pump();
    }

    // An earbuds session with the earbuds calibrated and tracking, commands read.
    void earbudsPlaying()
    {
        make();
        attachPage();
        model->chooseControlSource(CervicalMonitoringSource::airPods);
        // The active status is reported directly, which puts the model into play without a
        // calibration. The commands of the start are then discarded.
        earbuds->reportStatus(Status::active);
        pump();
        commands();
    }

    // A camera session whose stand has been confirmed; frames continue from `frameTime`.
    void cameraPlaying()
    {
        make();
        attachPage();
        model->chooseControlSource(CervicalMonitoringSource::camera);
        // Up to 90 standing frames, three seconds at 30 per second, are offered until the stand is
        // confirmed. The limit lets a failed calibration end in the assertion below and not in an
        // endless loop.
        for (int i = 0; i < 90 && model->controlReadiness() != Readiness::ready; ++i)
            frame(standingFrame(0));
        ASSERT_EQ(model->controlReadiness(), Readiness::ready);
        commands();
    }

    void frame(const std::optional<Vision2DDebugFrame> &f)
    {
        // Frame time and clock advance together, 1/30 s a frame, with the clock 1000 ahead: after
        // 60 frames they read 2 and 1002. The watchdog therefore sees no silence while frames keep
        // coming.
        frameTime += 1.0 / 30;
        now = 1000 + frameTime;
        // The frame carries the current vision generation. Frames with an older one are ignored,
        // as ChoosingACameraMidRunCalibratesOnItAndRemembersIt shows.
        model->vision2DDebugProcessingChain(*model->processingChain(), f, model->activeVisionGeneration(), frameTime);
        pump();
    }

    void tick()
    {
        // The signal is private to QTimer and can't be emitted from here, so it is invoked by
        // name. This does not move the clock; a test sets the time first.
        QMetaObject::invokeMethod(&watchdog, "timeout");
        pump();
    }

    // One state of the keyboard: held is the complete set of keys that are down, not a change, and
    // pressed is the key that has just gone down, if there is one.
    void key(std::set<GameDebugKey> held, std::optional<GameDebugKey> pressed = {}, bool lostFocus = false)
    {
        GameKeyboardFrame f;
        f.held = std::move(held);
        f.pressed = pressed;
        f.lostFocus = lostFocus;
        model->handleKeyboard(f);
        pump();
    }

    double frameTime = 0;
    QTimer pollTimer;
    std::shared_ptr<FakeSkiPageHost> page;
    std::unique_ptr<SkiWebSceneBridge> bridge;
    qsizetype seen = 0;
    // Declared last so that it is destroyed first, before the bridge and the page it talks to.
    std::unique_ptr<SkiGameViewModel> model;
};

// ---- Sessions and flow ----

TEST_F(SkiGameViewModelTest, LaunchArgumentOpensKeyboardDebugOnTheFirstAppearanceOnly)
{
    make({"zadadur", "-GameKeyboardDebug"});
    attachPage();
    // Appear and disappear in one turn: only the disappear runs, and the argument is still pending.
    model->scheduleAppear();
    // No events run between the two calls. If the appearance were handled at once, a session would
    // start here and use up the launch argument.
    model->scheduleDisappear();
    pump();
    EXPECT_FALSE(model->isSessionActive());
    EXPECT_EQ(commands(), QStringList());
    model->setSceneBridge(bridge.get());

    model->scheduleAppear();
    pump();
    EXPECT_TRUE(model->isKeyboardDebugEnabled());
    EXPECT_EQ(model->detectionStatus(), "Keyboard debug · Camera off");
    // The synchronize of the new session finds the input ready already; then the run starts.
    EXPECT_EQ(commands(), (QStringList{"reset ski-1 1", "unpause", "steer 0", "start", "unpause"}));
    // Keyboard debug must leave the camera off even though the control source is still at its
    // default.
    EXPECT_FALSE(capture->isEnabled());

    model->scheduleDisappear();
    pump();
    // The bridge and a new appearance bring the chooser this time, because the argument was
    // consumed by the first real appearance.
    model->setSceneBridge(bridge.get());
    model->scheduleAppear();
    pump();
    EXPECT_FALSE(model->isSessionActive());
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
    EXPECT_EQ(model->detectionStatus(), "Choose Camera or AirPods");
}

TEST_F(SkiGameViewModelTest, SessionBeforeThePageIsReadyIsSynchronizedOnAttach)
{
    make();
    model->scheduleAppear();
    pump();
    model->chooseControlSource(CervicalMonitoringSource::camera);
    pump();
    // The session is numbered when the source is chosen, not when the page arrives, so the page
    // receives the same id later.
    EXPECT_EQ(model->sessionId(), "ski-1");
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
    EXPECT_EQ(model->detectionStatus(), "Face the camera and stand naturally with arms uncrossed to calibrate…");
    EXPECT_TRUE(model->showCameraPreview());
    EXPECT_TRUE(capture->isEnabled());
    EXPECT_TRUE(model->isAwaitingCameraCalibration());

    attachPage();
    // The page learns of the session but is held paused, with no start, because the camera has not
    // yet seen a stand.
    EXPECT_EQ(commands(), (QStringList{"reset ski-1 1", "pause controlNotReady"}));
    // A second choice outside the chooser does nothing.
    model->chooseControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->selectedControlSource(), CervicalMonitoringSource::camera);
}

TEST_F(SkiGameViewModelTest, IncidentsReleaseOnceAndEarbudsNotActivePauseWhenRunningAgain)
{
    make();
    attachPage();
    model->toggleKeyboardDebug();
    key({GameDebugKey::left});
    commands();

    pageState("Recovering");
    pageState("Recovering");
    // The held turn is released once although the phase was reported twice; the second report
    // finds the incident already active.
    EXPECT_EQ(commands(), (QStringList{"setHeld steerLeft off"}));
    EXPECT_EQ(model->detectionStatus(), "Getting back up…");
    key({GameDebugKey::right});
    EXPECT_EQ(commands(), QStringList()) << "no input during an incident";
    pageState("Rescuing");
    EXPECT_EQ(model->detectionStatus(), "Ski patrol rescue in progress…");
    // The same right key that was swallowed during the incident now goes out, so the model did not
    // note it as already held.
    pageState("Running");
    EXPECT_FALSE(model->isIncidentActive());
    key({GameDebugKey::right});
    EXPECT_EQ(commands(), (QStringList{"setHeld steerRight on"}));

    // Earbuds that are not active when the page runs again.
    model->switchControlSource(CervicalMonitoringSource::airPods);
    earbuds->reportStatus(Status::active);
    pump();
    pageState("Rescuing");
    // The loss must not replace the rescue text or send anything yet. It takes effect when the
    // page runs again, and the pause then gives the earbuds as its reason.
    earbuds->reportStatus(Status::disconnected); // ignored during the incident but stored
    pump();
    commands();
    pageState("Running");
    EXPECT_EQ(commands(), (QStringList{"pause waitingForAirPods"}));
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForAirPods);
}

TEST_F(SkiGameViewModelTest, CrashOnceStaleSessionsAndRestartRequests)
{
    make();
    attachPage();
    model->toggleKeyboardDebug();
    key({GameDebugKey::down});
    commands();

    // The id is compared before the phase. Without that, a late report of an earlier run would end
    // the current one.
    pageState("Crashed", QString("ski-old"), QString("tree"));
    EXPECT_FALSE(model->isGameOver()) << "a state of another session is ignored";
    pageState("Crashed", {}, QString("tree"));
    EXPECT_TRUE(model->isGameOver());
    EXPECT_EQ(model->detectionStatus(), "Hit a tree");
    // A crash releases what is held, so the next run does not begin in a tuck.
    EXPECT_EQ(commands(), (QStringList{"setHeld tuck off"}));
    EXPECT_EQ(music.last(), "stop");
    pageState("Crashed", {}, QString("rock"));
    EXPECT_EQ(model->detectionStatus(), "Hit a tree") << "a second crash changes nothing";
    EXPECT_FALSE(model->wristRestart()->isEnabled()) << "no restart camera in keyboard debug";

    model->handlePageRestartRequest("ski-old");
    EXPECT_TRUE(model->isGameOver());
    model->handlePageRestartRequest("ski-1");
    pump();
    EXPECT_FALSE(model->isGameOver());
    // A restart counts up both the session id and the seed. The order is fixed: reset first, then
    // the input is cleared, and only then the start.
    EXPECT_EQ(commands(), (QStringList{"reset ski-2 2", "unpause", "steer 0", "start", "unpause"}));
    model->handlePageRestartRequest("ski-2");
    EXPECT_EQ(model->sessionId(), "ski-2") << "a restart request while the run goes on is ignored";

    // The pause key during a game over restarts too.
    pageState("Crashed");
    // With a run under way the same key pauses or resumes; here it begins the third session.
    key({}, GameDebugKey::pause);
    EXPECT_EQ(model->sessionId(), "ski-3");
}

TEST_F(SkiGameViewModelTest, CrashRestartTargetAsksThePageOnlyWhileTheRunIsOver)
{
    make();
    attachPage();
    model->toggleKeyboardDebug();
    // Collects the answers in order, so the test can check both their content and that each
    // question was answered exactly once.
    std::vector<std::optional<QRectF>> answers;
    const auto ask = [&] {
        model->crashRestartWebTarget()->probe([&](std::optional<QRectF> rect) { answers.push_back(rect); });
        pump();
    };
    // Asked before the crash, so the model answers by itself without a page call.
    ask();
    pageState("Crashed");
    // The count before the question is also the index of the call it makes: with 7 calls recorded,
    // the probe is number 7.
    const qsizetype calls = page->calls.size();
    ask();
    ASSERT_EQ(page->calls.size(), calls + 1);
    EXPECT_EQ(page->calls.last().functionBody, SkiWebSceneBridge::crashButtonProbeScript);
    // pump() accepts only commands, so the rectangle has to be answered by hand.
    page->answerValue(int(calls), QJsonObject{{"x", 0.4}, {"y", 0.6}, {"width", 0.2}, {"height", 0.1}});
    pump();
    model->setSceneBridge(nullptr);
    ask();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0]) << "no game over";
    EXPECT_EQ(answers[1], QRectF(0.4, 0.6, 0.2, 0.1));
    EXPECT_FALSE(answers[2]) << "no page";
}

TEST_F(SkiGameViewModelTest, FirstRendererFailureWinsUntilRetry)
{
    make();
    attachPage();
    model->toggleKeyboardDebug();
    // The first reason is kept because later failures are often consequences of it.
    model->handleRendererFailure("WebContent process terminated");
    model->handleRendererFailure("navigation failed: later");
    EXPECT_EQ(model->webRendererFailureReason(), "WebContent process terminated");
    model->retryRenderer();
    EXPECT_FALSE(model->webRendererFailureReason());
    // The token counts the retries from 0, so a change tells the view to build a new page. The old
    // bridge is let go and the session is new, since the old page can't go on with its run.
    EXPECT_EQ(model->webRendererInstanceToken(), 1);
    EXPECT_EQ(model->sceneBridge(), nullptr);
    EXPECT_EQ(model->sessionId(), "ski-2");
}

TEST_F(SkiGameViewModelTest, WatchdogPausesAfterOneAndAHalfSecondsOfCameraSilence)
{
    cameraPlaying();
    const double lastPose = model->lastPoseTimestamp();
    // The limit lies between the two ticks: with the last pose at 1002, the tick at 1003.4 stays
    // silent and the one at 1003.6 pauses.
    now = lastPose + 1.4;
    tick();
    EXPECT_EQ(commands(), QStringList());
    now = lastPose + 1.6;
    tick();
    EXPECT_EQ(commands(), (QStringList{"pause trackingLost"}));
    EXPECT_EQ(model->detectionStatus(), "No body pose detected. The game will resume when tracking returns.");
    // The next confirmed stand resumes.
    frame(standingFrame(0));
    // One good frame is enough here: losing the body pauses the run but does not discard the
    // calibration.
    EXPECT_EQ(commands(), (QStringList{"unpause"}));
}

TEST_F(SkiGameViewModelTest, WatchdogNeverActsBeforeThePoseNorForEarbudsOrKeyboard)
{
    make();
    attachPage();
    model->chooseControlSource(CervicalMonitoringSource::camera);
    EXPECT_TRUE(model->isTrackingWatchdogRunning());
    commands();
    // A hundred seconds without a body cause nothing, because silence is measured from a first
    // pose. Until then the run is paused for calibration anyway.
    now += 100;
    tick();
    EXPECT_EQ(commands(), QStringList());

    model->switchControlSource(CervicalMonitoringSource::airPods);
    earbuds->reportStatus(Status::active);
    pump();
    commands();
    // Earbuds deliver no body frames, so the same silence must not pause their run.
    now += 100;
    tick();
    EXPECT_EQ(commands(), QStringList());

    model->toggleKeyboardDebug();
    EXPECT_FALSE(model->isTrackingWatchdogRunning());
}

// ---- Inputs ----

TEST_F(SkiGameViewModelTest, HeldActionsGoOutReleasesFirstInActionOrder)
{
    make();
    attachPage();
    model->toggleKeyboardDebug();
    commands();
    // The order follows the actions and not the keys: the turn comes before the tuck although down
    // is named first.
    key({GameDebugKey::down, GameDebugKey::right});
    EXPECT_EQ(commands(), (QStringList{"setHeld steerRight on", "setHeld tuck on"}));
    // The model compares the wanted actions with those already held and sends only the difference,
    // here none.
    key({GameDebugKey::down, GameDebugKey::right});
    EXPECT_EQ(commands(), QStringList());
    // Releases go first, so the page is at no time told to hold both turns.
    key({GameDebugKey::left});
    EXPECT_EQ(commands(), (QStringList{"setHeld steerRight off", "setHeld tuck off", "setHeld steerLeft on"}));
}

TEST_F(SkiGameViewModelTest, KeyboardTable)
{
    make();
    attachPage();
    model->toggleKeyboardDebug();
    commands();

    key({GameDebugKey::left}, GameDebugKey::left);
    // This block is read as one result. Boost sends nothing, up jumps only in the frame where it
    // is pressed and not while it stays down, and the jump key jumps as well. The left turn stays
    // held throughout and is sent once.
    key({GameDebugKey::left, GameDebugKey::boost}, GameDebugKey::boost);
    key({GameDebugKey::left, GameDebugKey::up}, GameDebugKey::up);
    key({GameDebugKey::left, GameDebugKey::up});
    key({GameDebugKey::left, GameDebugKey::jump}, GameDebugKey::jump);
    EXPECT_EQ(commands(), (QStringList{"setHeld steerLeft on", "jump", "jump"}));

    // Left is still in the held set, yet losing the focus releases it before the pause, because
    // the key-up might not reach a window without focus.
    key({GameDebugKey::left}, {}, true);
    EXPECT_TRUE(model->isUserPaused());
    EXPECT_EQ(commands(), (QStringList{"setHeld steerLeft off", "pause userPaused"}));
    key({GameDebugKey::left});
    EXPECT_EQ(commands(), QStringList()) << "held keys do nothing while paused";
    // No key is held in this frame, so resuming sends the unpause alone and does not bring back
    // the earlier turn.
    key({}, GameDebugKey::pause);
    EXPECT_FALSE(model->isUserPaused());
    EXPECT_EQ(commands(), (QStringList{"unpause"}));
    key({}, GameDebugKey::restart);
    EXPECT_EQ(commands(), (QStringList{"reset ski-2 2", "unpause", "steer 0", "start", "unpause"}));

    // Switching keyboard debug off leaves the session for the chooser.
    model->toggleKeyboardDebug();
    EXPECT_EQ(commands(), (QStringList{"pause choosingControls"}));
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
    EXPECT_FALSE(model->isSessionActive());
    // The chooser has no session, so keys are ignored even though the page is still attached.
    key({GameDebugKey::left}, GameDebugKey::left);
    EXPECT_EQ(commands(), QStringList());
}

TEST_F(SkiGameViewModelTest, EarbudsRollTurnsWithStartAndReleaseAngles)
{
    // rolls and expected run in parallel: entry i lists the commands that follow observation i,
    // and an empty list means that nothing was sent.
    struct Case
    {
        std::vector<double> rolls;
        std::vector<QStringList> expected;
    };
    // The turn starts at a larger angle than it ends. A roll of 12 starts it, 7 keeps it and 6
    // ends it, but a return to 7 does not start it again. A jump from 7 to -11 releases the right
    // turn before it holds the left. The gap stops a head near the limit from flickering.
    const std::vector<Case> cases = {
        {{12, 7, 6, 7, -11},
         {{"setHeld steerRight on"}, {}, {"setHeld steerRight off"}, {}, {"setHeld steerLeft on"}}},
        {{12, 7, -11}, {{"setHeld steerRight on"}, {}, {"setHeld steerRight off", "setHeld steerLeft on"}}},
        {{-12, -7, -5}, {{"setHeld steerLeft on"}, {}, {"setHeld steerLeft off"}}},
    };
    for (const Case &c : cases) {
        earbudsPlaying();
        double t = 10;
        for (size_t i = 0; i < c.rolls.size(); ++i) {
            observe(*earbuds, CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center),
                             c.rolls[i], t += 0.1);
            pump();
            EXPECT_EQ(commands(), c.expected[i]) << "roll " << c.rolls[i];
        }
        // Each case starts afresh: the model goes before its page, the read position returns to 0
        // for the new page, and TearDown() waits until the capture has settled.
        model.reset();
        page.reset();
        seen = 0;
        TearDown();
    }
}

TEST_F(SkiGameViewModelTest, EarbudsPosturesTuckJumpAndLoseTracking)
{
    earbudsPlaying();
    const auto straight = CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center);
    observe(*earbuds, straight, 12, 10.0);
    observe(*earbuds, CervicalPostureState::lookingDownLessTenPercent, 12, 10.1);
    pump();
    EXPECT_EQ(commands(), (QStringList{"setHeld steerRight on"})) << "a slight look down still steers";
    EXPECT_EQ(model->detectionStatus(), "AirPods: holding right turn");

    // The roll is still 12, but looking down further takes precedence: the turn is released and
    // the tuck held in its place.
    observe(*earbuds, CervicalPostureState::lookingDownSlightly, 12, 10.2);
    pump();
    EXPECT_EQ(commands(), (QStringList{"setHeld steerRight off", "setHeld tuck on"}));
    EXPECT_EQ(model->currentDirection(), HeadDirection::down);
    EXPECT_EQ(model->detectionStatus(), "AirPods input: moderate downward tilt");

    // A jump releases everything before the trigger; held over many observations it jumps once; a new
    // look up within the cooldown is used up.
    observe(*earbuds, CervicalPostureState::lookingUpLeft, 0, 11.0);
    observe(*earbuds, CervicalPostureState::lookingUpLeft, 0, 11.1);
    // Looking up left and looking up right count as the same look, so changing between them does
    // not jump again.
    observe(*earbuds, CervicalPostureState::lookingUpRight, 0, 11.2);
    pump();
    EXPECT_EQ(commands(), (QStringList{"setHeld tuck off", "jump"}));
    observe(*earbuds, straight, 0, 11.3);
    // At 11.5 only half a second has passed since the jump at 11.0, so this look is spent. Looking
    // straight at 11.6 arms the control again and the look at 11.7 jumps, which puts the cooldown
    // between 0.5 and 0.7 s.
    observe(*earbuds, CervicalPostureState::lookingUpLeft, 0, 11.5);
    observe(*earbuds, straight, 0, 11.6);
    observe(*earbuds, CervicalPostureState::lookingUpLeft, 0, 11.7);
    pump();
    EXPECT_EQ(commands(), (QStringList{"jump"})) << "only the look up 0.7 s after the jump";

    // No usable head pose: each form pauses; the next tracked observation activates again.
    for (const auto &[state, roll] : std::vector<std::pair<CervicalPostureState, std::optional<double>>>{
             {straight, std::nullopt}, {straight, NAN}, {CervicalPostureState::noHeadDetected, 0.0}}) {
        observe(*earbuds, state, roll, 12);
        pump();
        EXPECT_EQ(commands(), (QStringList{"pause airPodsTrackingLost"}));
        EXPECT_EQ(model->detectionStatus(), "No AirPods head pose detected");
        observe(*earbuds, straight, 0, 12.1);
        pump();
        EXPECT_EQ(commands(), (QStringList{"unpause"}));
        EXPECT_EQ(model->detectionStatus(), "AirPods tilt: centered");
    }
}

TEST_F(SkiGameViewModelTest, EarbudsErrorWaitsForAnObservationAfterActive)
{
    earbudsPlaying();
    earbuds->delegate()->cervicalMonitoringService(*earbuds, CervicalMonitoringError("lost the link"));
    pump();
    EXPECT_EQ(commands(), (QStringList{"pause airPodsError"}));
    EXPECT_EQ(model->detectionStatus(), "AirPods error: lost the link");
    earbuds->reportStatus(Status::active);
    pump();
    // Being active again does not clear an error by itself. The pause stays under a new reason
    // until an observation proves that data arrives.
    EXPECT_EQ(commands(), (QStringList{"pause waitingForAirPodsObservation"}));
    observe(*earbuds, CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center), 0, 5);
    pump();
    EXPECT_EQ(commands(), (QStringList{"unpause"}));

    // Reports of another service are ignored.
    FakeAirPodsService other;
    model->cervicalMonitoringService(other, CervicalMonitoringError("not ours"));
    pump();
    EXPECT_EQ(commands(), QStringList());
}

TEST_F(SkiGameViewModelTest, BodyFramesDuringAnIncidentAreShownButSendNothing)
{
    cameraPlaying();
    pageState("Recovering");
    commands();
    frame(standingFrame(0, swingToOwnLeft));
    frame(standingFrame(0, swingToOwnLeft));
    frame(standingFrame(0, swingToOwnLeft));
    frame(standingFrame(0, swingToOwnLeft));
    frame(standingFrame(0, swingToOwnLeft));
    // The body is still published for the preview while the input is held back.
    EXPECT_TRUE(model->body2DFrame());
    EXPECT_EQ(commands(), QStringList());
    frame(std::nullopt);
    // A frame without a body would normally bring the text about lost tracking; during an incident
    // the incident's text has priority.
    EXPECT_EQ(model->detectionStatus(), "Getting back up…");
}

// ---- Left and right ----

TEST_F(SkiGameViewModelTest, TurningToTheOwnLeftSteersLeftByDefaultAndRightWhenSwapped)
{
    for (const bool swapped : {false, true}) {
        cameraPlaying();
        if (swapped) {
            model->toggleBodyControlMirroring();
            // The swap discards the calibration, so the player has to stand again before the turn
            // can be tested.
            for (int i = 0; i < 90 && model->controlReadiness() != Readiness::ready; ++i)
                frame(standingFrame(0));
            commands();
        }
        // Mirrored is the default, which is why the flag is true in the round that did not touch
        // the setting.
        EXPECT_EQ(model->isBodyControlMirrored(), !swapped);
        for (int i = 0; i < 10; ++i)
            frame(standingFrame(0, swingToOwnLeft));
        const QStringList expected{swapped ? "setHeld steerRight on" : "setHeld steerLeft on"};
        // Ten frames of the same swing give one command, because a held turn is sent only when it
        // changes.
        EXPECT_EQ(commands(), expected);
        EXPECT_EQ(model->currentDirection(), swapped ? HeadDirection::right : HeadDirection::left);
        model.reset();
        page.reset();
        seen = 0;
        // Frame time starts again at 0 and the clock with it, since the next round has a new
        // model.
        frameTime = 0;
        TearDown();
    }
}

TEST_F(SkiGameViewModelTest, MirroringSwapMidRunSendsNoPause)
{
    cameraPlaying();
    model->toggleBodyControlMirroring();
    // Readiness falls back to waiting, but the page is not paused for it: the swap only asks for a
    // new stand.
    EXPECT_EQ(commands(), QStringList());
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
    EXPECT_EQ(model->detectionStatus(), "Face the camera and stand naturally with arms uncrossed to calibrate…");
}

// ---- Mends ----

TEST_F(SkiGameViewModelTest, SwitchingSourceWithoutASessionDoesNothing)
{
    make();
    attachPage();
    model->scheduleAppear();
    pump();
    // Switching is meant for a running session. Here it must neither leave the chooser nor start
    // the earbuds, and the source stays at its default, the camera.
    model->switchControlSource(CervicalMonitoringSource::airPods);
    EXPECT_EQ(model->setupStage(), Stage::choosingControlSource);
    EXPECT_EQ(model->selectedControlSource(), CervicalMonitoringSource::camera);
    EXPECT_EQ(earbuds->starts, 0);
    model->chooseControlSource(CervicalMonitoringSource::airPods);
    EXPECT_TRUE(model->isSessionActive()) << "the chooser still works";
}

TEST_F(SkiGameViewModelTest, RecalibratingEarbudsHoldsUntilTheCalibrationIsActive)
{
    earbudsPlaying();
    model->recalibrateAirPods();
    pump();
    EXPECT_EQ(commands(), (QStringList{"pause airPodsCalibration"}));
    EXPECT_EQ(model->setupStage(), Stage::calibratingAirPods);
    // A roll of 15 would start a turn in play. During calibration the observation may not steer,
    // resume or move the stage.
    observe(*earbuds, CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center), 15, 3);
    pump();
    EXPECT_EQ(commands(), QStringList()) << "neither resumes nor steers";
    EXPECT_EQ(model->setupStage(), Stage::calibratingAirPods);
    // This only passes the request to the service. The run goes on when the service reports
    // active, not when the button is pressed.
    model->calibrateAirPods();
    EXPECT_EQ(earbuds->calibrations, 1);
    earbuds->reportStatus(Status::active);
    pump();
    EXPECT_EQ(commands(), (QStringList{"unpause"}));
    EXPECT_EQ(model->setupStage(), Stage::playing);
}

// ---- Earbuds and camera control ----

TEST_F(SkiGameViewModelTest, StatusTablesHaveChineseEntries)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    // A key without a translation comes back unchanged, so a text that differs from its key has an
    // entry.
    for (const AirPodsMonitoringStatus status : AirPodsMonitoringStatus::allCases())
        EXPECT_NE(localized(SkiGameViewModel::airPodsStatusKey(status)), SkiGameViewModel::airPodsStatusKey(status));
    for (const CervicalPostureState &state : CervicalPostureState::allValues())
        EXPECT_NE(localized(SkiGameViewModel::postureTextKey(state)), SkiGameViewModel::postureTextKey(state));
    // Set before the model is made, so that its first permission text is the one for an undecided
    // permission. The two answers below give the other texts.
    authorization = CameraAuthorizationStatus::notDetermined;
    make();
    QStringList permissionTexts{model->cameraPermissionText()};
    model->handleCameraAccessResult(false);
    permissionTexts << model->cameraPermissionText();
    model->handleCameraAccessResult(true);
    permissionTexts << model->cameraPermissionText();
    for (const QString &text : permissionTexts)
        EXPECT_FALSE(text.startsWith("Camera access") || text.startsWith("Allow")) << text.toStdString();
    EXPECT_EQ(model->detectionStatus(), "等待选择控制方式");
}

TEST_F(SkiGameViewModelTest, EarbudsStatusesMoveTheStageAndTexts)
{
    struct Case
    {
        Status status;
        Stage stage;
        QString text;
    };
    const std::vector<Case> cases = {
        {Status::connected, Stage::calibratingAirPods, "AirPods connected. Look straight ahead to calibrate."},
        {Status::calibrationRequired, Stage::calibratingAirPods, "Look straight ahead, then select Calibrate AirPods"},
        {Status::disconnected, Stage::waitingForAirPods, "AirPods disconnected"},
        {Status::authorizationDenied, Stage::waitingForAirPods,
         "Motion access was denied. Enable it in your desktop's settings."},
        {Status::unavailable, Stage::waitingForAirPods, "This device or headset does not support head tracking"},
    };
    earbudsPlaying();
    for (const Case &c : cases) {
        earbuds->reportStatus(c.status);
        pump();
        EXPECT_EQ(model->setupStage(), c.stage);
        EXPECT_EQ(model->detectionStatus(), c.text);
        // The pause is sent for each of these reports, also when an earlier one has already paused
        // the run, and the stage moves in both directions.
        EXPECT_EQ(commands(), (QStringList{"pause waitingForAirPods"}));
    }
    for (const Status status : {Status::unavailable, Status::authorizationDenied,
                                Status::bluetoothAuthorizationRestricted, Status::authorizationNotDetermined}) {
        earbuds->reportStatus(status);
        pump();
        model->openAirPodsPrivacySettings();
    }
    // Four statuses lead to only two settings pages, motion before Bluetooth.
    EXPECT_EQ(openedSettings, (QStringList{"Privacy_Motion", "Privacy_Bluetooth"}));
    const int starts = earbuds->starts;
    model->handleApplicationDidBecomeActive();
    EXPECT_EQ(earbuds->starts, starts) << "motion permission not yet decided is not re-checked";
    earbuds->reportStatus(Status::bluetoothAuthorizationDenied);
    pump();
    model->handleApplicationDidBecomeActive();
    // A denied permission may have been granted while the user was in the settings, so returning
    // to the application starts the service once more.
    EXPECT_EQ(earbuds->starts, starts + 1);
}

TEST_F(SkiGameViewModelTest, CameraCorrectionByPermission)
{
    struct Case
    {
        CameraAuthorizationStatus authorization;
        bool hasCamera;
        bool enabled;
        bool asked;
        // An empty status means that the text must stay as it was before the switch.
        QString status;
    };
    const std::vector<Case> cases = {
        {CameraAuthorizationStatus::authorized, true, true, false, {}},
        {CameraAuthorizationStatus::authorized, false, false, false, {}},
        {CameraAuthorizationStatus::notDetermined, true, false, true, {}},
        {CameraAuthorizationStatus::denied, true, false, false,
         "Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the "
         "camera device."},
    };
    for (const Case &c : cases) {
        // The cameras are listed before the model is made, so it finds them when it starts.
        cameras.clear();
        if (c.hasCamera) {
            CameraDeviceInfo camera;
            camera.id = "cam-1";
            cameras << camera;
        }
        earbudsPlaying();
        // Set after the earbuds session is running, so the switch has to ask for the permission at
        // that moment. Clearing the completion makes sure that a request seen below comes from the
        // switch.
        authorization = c.authorization;
        accessCompletion = nullptr;
        const QString before = model->detectionStatus();
        model->toggleCameraCorrection();
        pump();
        EXPECT_EQ(model->isAirPodsCameraCorrectionEnabled(), c.enabled);
        EXPECT_EQ(yawCorrectionOn(*earbuds), c.enabled);
        EXPECT_EQ(yawService->starts, c.enabled ? 1 : 0);
        EXPECT_EQ(model->showCameraPreview(), c.enabled);
        EXPECT_EQ(bool(accessCompletion), c.asked);
        EXPECT_EQ(model->detectionStatus(), c.status.isEmpty() ? before : c.status);
        if (c.enabled) {
            yawService->sendYaw(CameraHeadYawSample(0.2, QDateTime::currentDateTimeUtc()));
            // A missing yaw is passed on as well and not dropped; that is how the earbuds service
            // learns that the camera has lost the head.
            yawService->sendYaw(std::nullopt);
            pump();
            ASSERT_EQ(earbuds->yaws.size(), 2u);
            EXPECT_EQ(earbuds->yaws[0], 0.2);
            EXPECT_FALSE(earbuds->yaws[1]);
            model->toggleCameraCorrection();
            EXPECT_EQ(model->detectionStatus(), "Using AirPods-only drift compensation");
            EXPECT_FALSE(yawCorrectionOn(*earbuds));
            EXPECT_FALSE(model->showCameraPreview());
        }
        model.reset();
        page.reset();
        seen = 0;
        // The fakes add up starts, yaws and switches, so fresh ones are needed for counts such as
        // one start per case. The model has to be gone before they are replaced.
        earbuds = std::make_shared<FakeAirPodsService>();
        yawService = std::make_shared<FakeCameraService>();
        authorization = CameraAuthorizationStatus::authorized;
        TearDown();
    }
}

TEST_F(SkiGameViewModelTest, CameraPermissionAnswerStartsTheCamera)
{
    authorization = CameraAuthorizationStatus::notDetermined;
    make();
    attachPage();
    model->chooseControlSource(CervicalMonitoringSource::camera);
    EXPECT_TRUE(model->needsCameraPermission());
    EXPECT_EQ(model->cameraPermissionText(),
              "Allow camera access to detect body rotation and full-body movements on this computer.");
    // The request is open and the test holds its answer. Until then the camera stays off, although
    // it is already the chosen source.
    ASSERT_TRUE(accessCompletion);
    EXPECT_FALSE(capture->isEnabled());
    accessCompletion(false);
    pump();
    EXPECT_EQ(model->authorizationStatus(), CameraAuthorizationStatus::denied);
    EXPECT_FALSE(capture->isEnabled());
    // A refusal does not close the matter: the user can ask again, and a yes starts the camera for
    // the session that was chosen before.
    model->requestCameraAccess();
    accessCompletion(true);
    pump();
    EXPECT_FALSE(model->needsCameraPermission());
    EXPECT_TRUE(capture->isEnabled());
}

// A built-in camera facing the user and an external one: the automatic choice is the external one.
QList<CameraDeviceInfo> twoCameras()
{
    CameraDeviceInfo builtIn;
    builtIn.id = "built-in";
    builtIn.position = CaptureDevicePosition::front;
    CameraDeviceInfo usb;
    usb.id = "usb";
    usb.isExternal = true;
    return {builtIn, usb};
}

TEST_F(SkiGameViewModelTest, ChoosingACameraMidRunCalibratesOnItAndRemembersIt)
{
    // Set before the model is made, because the automatic choice is taken from this list.
    cameras = twoCameras();
    cameraPlaying();
    EXPECT_EQ(model->selectedCameraId(), "usb");
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::nullopt) << "an automatic choice is not remembered";
    // The generation marks which frames count. It is kept so that a frame can later be delivered
    // in the name of the old camera.
    const int64_t before = model->activeVisionGeneration();

    model->selectCamera(QStringLiteral("built-in"));
    pump();
    EXPECT_EQ(model->selectedCameraId(), "built-in");
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::optional<QString>("built-in"));
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
    EXPECT_GT(model->activeVisionGeneration(), before);
    // Bodies the old camera still delivers count for nothing; the new one needs its own stand.
    model->vision2DDebugProcessingChain(*model->processingChain(), standingFrame(frameTime), before, frameTime);
    pump();
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
    // The new camera starts from nothing: its own standing frames are needed before the run is
    // ready again.
    for (int i = 0; i < 90 && model->controlReadiness() != Readiness::ready; ++i)
        frame(standingFrame(0));
    EXPECT_EQ(model->controlReadiness(), Readiness::ready);

    // A camera that is not listed changes nothing.
    const int64_t calibrated = model->activeVisionGeneration();
    model->selectCamera(QStringLiteral("gone"));
    EXPECT_EQ(model->selectedCameraId(), "built-in");
    EXPECT_EQ(model->activeVisionGeneration(), calibrated);
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::optional<QString>("built-in"));
}

TEST_F(SkiGameViewModelTest, ChoosingACameraUnderEarbudsControlOnlyRemembersIt)
{
    cameras = twoCameras();
    earbudsPlaying();
    // With earbuds in control no camera feeds the game, so the generation must stay the same and
    // the controls remain ready; only the choice and the preference change.
    const int64_t generation = model->activeVisionGeneration();
    model->selectCamera(QStringLiteral("built-in"));
    pump();
    EXPECT_EQ(model->selectedCameraId(), "built-in");
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::optional<QString>("built-in"));
    EXPECT_EQ(model->activeVisionGeneration(), generation);
    EXPECT_EQ(model->controlReadiness(), Readiness::ready);
}

TEST_F(SkiGameViewModelTest, RefreshKeepsAListedChoiceAndOtherwiseChoosesAgain)
{
    // The remembered camera is chosen over the external one.
    CameraPreferences::setPreferredUniqueID(QStringLiteral("built-in"));
    cameras = twoCameras();
    make();
    EXPECT_EQ(model->selectedCameraId(), "built-in");

    // Another camera plugged in: the choice stays.
    CameraDeviceInfo other;
    other.id = "other";
    other.isExternal = true;
    cameras.append(other);
    model->refreshCameras();
    EXPECT_EQ(model->availableCameras().size(), 3);
    EXPECT_EQ(model->selectedCameraId(), "built-in");

    // The chosen camera unplugged: the best one left, which is not remembered in its place.
    cameras.removeFirst();
    // The built-in camera is first in the list, so it is the one removed. Of the two external ones
    // left, the first is taken. The preference stays, or unplugging a camera for a moment would
    // lose the user's choice.
    model->refreshCameras();
    EXPECT_EQ(model->selectedCameraId(), "usb");
    EXPECT_EQ(CameraPreferences::preferredUniqueID(), std::optional<QString>("built-in"));
    // It comes back: the camera in use stays in use until the user chooses.
    cameras = twoCameras();
    model->refreshCameras();
    EXPECT_EQ(model->selectedCameraId(), "usb");
    // No camera at all: none chosen.
    cameras.clear();
    model->refreshCameras();
    // An empty id and an empty map stand for no choice; a stale id here would name a camera that
    // can't be opened.
    EXPECT_EQ(model->selectedCameraId(), "");
    EXPECT_TRUE(model->selectedCameraMap().isEmpty());
}

TEST_F(SkiGameViewModelTest, EarbudsServiceIsMadeOnFirstNeedWhenNoneWasGiven)
{
    make({}, false);
    attachPage();
    EXPECT_EQ(earbudsMade, 0);
    model->chooseControlSource(CervicalMonitoringSource::airPods);
    // Choosing the earbuds makes the service and starts it in the same step; attaching the page
    // alone made none.
    EXPECT_EQ(earbudsMade, 1);
    EXPECT_EQ(earbuds->starts, 1);
    // The report shows that a service made late is connected to the model just like one given at
    // the start.
    earbuds->reportStatus(Status::connected);
    pump();
    EXPECT_EQ(model->setupStage(), Stage::calibratingAirPods);
    EXPECT_TRUE(model->canCalibrateAirPods());
}

// A recording of real earbuds, played as far as the test says (manual pacing): connected and held
// straight while the player calibrates, then a tilt of the head to the right and a look up, each
// followed by a straight look.
TEST_F(SkiGameViewModelTest, ReplayedEarbudsSteerAndJumpThePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ski-head.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "connect 0\n";
        // Two movements with straight looks around them: a tilt of 18 degrees from 5 to 6 s, above
        // the angle that starts a turn, and a look up of 25 degrees from 6.5 to 7.5 s.
        const auto pose = [](double t) {
            if (t >= 5 && t < 6)
                return HeadphoneAttitude::fromEulerAngles(0, radians(18), 0);
            if (t >= 6.5 && t < 7.5)
                return HeadphoneAttitude::fromEulerAngles(radians(25), 0, 0); // the sensor counts a look up positive
            return HeadphoneAttitude::fromEulerAngles(0, 0, 0);
        };
        // 450 readings 0.02 s apart run from 0.02 to 9 s. Seventeen significant digits let each
        // double be read back exactly.
        for (int i = 1; i <= 450; ++i) {
            const double t = i * 0.02;
            const HeadphoneQuaternion q = pose(t).quaternion;
            out << QString("motion %1 %2 %3 %4 %5 0 0 0\n").arg(t).arg(q.x, 0, 'g', 17).arg(q.y, 0, 'g', 17)
                       .arg(q.z, 0, 'g', 17).arg(q.w, 0, 'g', 17);
        }
    }
    qputenv(headphoneMotionFileVariable, path.toLocal8Bit());
    qputenv(headphoneMotionPacingVariable, "manual");
    // Makes the rig supply the standard service in place of the fake, so the recording passes
    // through the real posture detection.
    standardEarbuds = true;
    make({}, false);
    attachPage();
    // The service (and its replay) is made at the first need.
    model->chooseControlSource(CervicalMonitoringSource::airPods);
    qunsetenv(headphoneMotionFileVariable);
    qunsetenv(headphoneMotionPacingVariable);
    ASSERT_FALSE(createdHeadphoneReplays().empty());
    // The newest replay is the one that belongs to this model; earlier tests may have left others
    // in the list.
    const std::shared_ptr<ReplayHeadphoneMotionManager> replay = createdHeadphoneReplays().back();
    // The service listens before the earbuds connect, and takes the first straight readings.
    ASSERT_TRUE(waitUntil([&] { return replay->isDeviceMotionActive(); }));
    replay->advanceTo(1);
    ASSERT_TRUE(waitUntil([&] {
        pump();
        return model->airPodsStatus() == Status::calibrationRequired && model->canCalibrateAirPods();
    })) << model->detectionStatus().toStdString();
    model->calibrateAirPods();
    // The head stays still until the controls are ready.
    replay->advanceTo(4.98);
    ASSERT_TRUE(waitUntil([&] {
        pump();
        return model->airPodsStatus() == Status::active && model->controlReadiness() == Readiness::ready;
    })) << model->detectionStatus().toStdString();
    commands();
    replay->advanceTo(9);
    // commands() returns each command once, so the pieces are gathered here over many polls.
    QStringList sent;
    // Until the look up has ended: its jump went out and the head is straight again.
    ASSERT_TRUE(waitUntil([&] {
        sent << commands();
        return sent.contains("jump") && model->currentDirection() == HeadDirection::forward;
    })) << sent.join(", ").toStdString();
    // The tilt lasts a second and spans many readings, yet it may hold the turn only once, and the
    // long look up may jump only once.
    EXPECT_EQ(sent.count("setHeld steerRight on"), 1);
    EXPECT_EQ(sent.count("jump"), 1);
    // indexOf() gives -1 for a missing command, so a turn that was not released fails here too.
    EXPECT_LT(sent.indexOf("setHeld steerRight on"), sent.indexOf("setHeld steerRight off"));
    EXPECT_LT(sent.indexOf("setHeld steerRight off"), sent.indexOf("jump"));
    EXPECT_FALSE(sent.contains("setHeld steerLeft on"));
    EXPECT_FALSE(sent.contains("setHeld tuck on"));
}

// ---- Restart camera hand-over and tear-down ----

TEST_F(SkiGameViewModelTest, CrashHandsTheCameraToTheWristRestartAfterTheCaptureStopped)
{
    cameraPlaying();
    // The capture is running only where a camera opened; the restart needs one, so count on the flag.
    const bool running = capture->captureSession() && capture->captureSession()->isRunning();
    pageState("Crashed", {}, QString("fence"));
    EXPECT_FALSE(capture->isEnabled());
    EXPECT_EQ(model->detectionStatus(), "Left the course");
    bool handedOver = false;
    // The restart may open the camera only after the capture has let go of it. The callback runs
    // behind the queued stop, and pump() then delivers what was posted back.
    capture->performAfterPendingSessionOperations([&] { handedOver = true; });
    EXPECT_TRUE(waitUntil([&] { return handedOver; }));
    pump();
    EXPECT_EQ(model->wristRestart()->isEnabled(), running);
    model->restartRun();
    EXPECT_FALSE(model->wristRestart()->isEnabled());
    EXPECT_TRUE(capture->isEnabled());
    // The capture is on again, but the new run needs its own stand; the calibration before the
    // crash does not carry over.
    EXPECT_EQ(model->controlReadiness(), Readiness::waitingForCamera);
}

TEST_F(SkiGameViewModelTest, DestroyingTheModelMidRunLeavesNothingRunning)
{
    cameraPlaying();
    // The detour through the earbuds brings their service into use, so the destruction has more
    // than the camera to shut down.
    model->switchControlSource(CervicalMonitoringSource::airPods);
    earbuds->reportStatus(Status::active);
    pump();
    model->switchControlSource(CervicalMonitoringSource::camera);
    for (int i = 0; i < 90 && model->controlReadiness() != Readiness::ready; ++i)
        frame(standingFrame(0));
    ASSERT_TRUE(capture->isEnabled());
    ASSERT_TRUE(watchdog.isActive());
    // Counts taken just before the destruction: switching sources has already stopped services,
    // and only the stops that follow are of interest.
    const int earbudStops = earbuds->stops;
    const int yawStops = yawService->stops;
    music.clear();
    model.reset();
    EXPECT_FALSE(capture->isEnabled());
    EXPECT_FALSE(watchdog.isActive());
    EXPECT_GT(earbuds->stops, earbudStops);
    EXPECT_GT(yawService->stops, yawStops);
    EXPECT_EQ(music, (QStringList{"stop"}));
    // The fakes outlive the model. A delegate or callback left in place would send the next report
    // to a destroyed object.
    EXPECT_EQ(earbuds->delegate(), nullptr);
    EXPECT_FALSE(earbuds->onStatusChange);
    EXPECT_FALSE(yawService->onCameraHeadYaw());
}

} // namespace
