// The Starship page coordinator on a scripted page (the real bridge and poller over a fake host) and a
// fake game model: sessions and the render gate, failures, suspension, tear-down, black frames and the
// performance report.
#include "StarshipBridgeTestSupport.h"
#include "starship/StarshipWebSceneCoordinator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

using Coordinator = StarshipWebSceneCoordinator;
using Bridge = StarshipWebSceneBridge;

// Stands in for the game: it stores what the coordinator writes and counts the calls that drive
// the run. A test sets the token and the suspension by hand and reads the counters afterwards, so
// a doubled call shows up as 2 instead of 1.
class FakeSceneModel final : public StarshipWebSceneModel
{
public:
    int sceneSessionToken() const override { return token; }
    bool areHostWatchdogsSuspended() const override { return suspended; }
    const std::optional<QString> &webRendererFailureReason() const override { return failure; }
    void setWebRendererFailureReason(std::optional<QString> reason) override { failure = std::move(reason); }
    bool isRendererWaiting() const override { return waiting; }
    void setRendererWaiting(bool value) override { waiting = value; }
    StarshipScenePublisher &scenePublisher() override { return publisher; }
    void setWebCameraPose(std::optional<StarshipWebDiagnosticsPoller::CameraPose> pose) override
    {
        cameraPose = std::move(pose);
    }
    // Besides counting, this sets the waiting flag, so a test can see both that the wait began
    // and, once the flag is false again, that the coordinator ended it.
    void beginRendererWait() override
    {
        ++rendererWaits;
        waiting = true;
    }
    void publishScene() override { ++publishes; }
    void resumeRunIfReady() override { ++resumes; }
    void stopSession() override { ++stops; }

    int token = 0;
    bool suspended = false;
    std::optional<QString> failure;
    bool waiting = false;
    StarshipScenePublisher publisher;
    std::optional<StarshipWebDiagnosticsPoller::CameraPose> cameraPose;
    int rendererWaits = 0;
    int publishes = 0;
    int resumes = 0;
    int stops = 0;
};

// A coordinator on a scripted page and a fake model, with the page's side of the protocol at hand.
struct CoordinatorRig
{
    static inline const QString resetCall = StarshipBridgeFixture::resetCall;
    static inline const QString syncCall = StarshipBridgeFixture::syncCall;
    static inline const QString diagnosticsCall = StarshipBridgeFixture::diagnosticsCall;

    // The clock lambda and the recorder pointer refer to this rig, so the rig has to stay in place
    // for as long as the coordinator lives. With a poll interval of 0 the tests need not sit out
    // real seconds between polls.
    std::unique_ptr<Coordinator> makeCoordinator(QStringList arguments = {})
    {
        Coordinator::Environment environment;
        environment.mediaClock = [this] { return now; };
        environment.recorder = &recorder;
        environment.arguments = arguments;
        environment.pollIntervalSeconds = 0;
        return std::make_unique<Coordinator>(model, environment);
    }

    // Builds the page; the page says it is ready unless told not to.
    void start(bool ready = true)
    {
        coordinator->attachHost(host);
        if (ready)
            becomeReady();
    }
    void becomeReady()
    {
        host.post(StarshipBridgeFixture::readyMessage());
        // A failed ASSERT returns from this helper only; the test that called it goes on running.
        ASSERT_TRUE(processUntil([&] { return coordinator->bridge()->state().kind == Bridge::State::Kind::ready; }));
        // The preparation ends on a later turn of the bridge's ready poll, which a loaded machine delays.
        ASSERT_TRUE(processUntil([&] { return !coordinator->isPreparing(); }));
    }

    // The session id of the oldest waiting reset, after it arrived.
    QString waitingResetSession()
    {
        // EXPECT is used because this function returns a value, and the ASSERT macros compile only
        // in functions returning void. On a timeout the loop finds nothing and the result is an
        // empty string.
        EXPECT_TRUE(processUntil([&] { return host.hasCall(resetCall); }));
        // The call is only looked at and stays queued, so answerReset can still answer it
        // afterwards. Code that needs to answer a call later removes it with take instead.
        for (const auto &call : host.calls)
            if (call.calls(resetCall))
                return call.argument.toObject().value("metadata").toObject().value("sessionId").toString();
        return {};
    }
    void answerReset()
    {
        // Asking for the session first also waits for the reset to arrive, so there is a call to
        // answer, and the reply then names the very session that was requested.
        const QString session = waitingResetSession();
        host.answer(resetCall, StarshipBridgeFixture::resetReply(session));
        runTimers(20);
    }
    // Acknowledges the oldest waiting sync as drawn.
    void acknowledgeSync()
    {
        ASSERT_TRUE(processUntil([&] { return host.hasCall(syncCall); }));
        const auto call = host.take(syncCall);
        // The acknowledgement has to point at the scene that was sent, so the sequence is read
        // back out of the sync's own payload, while the session id comes from the bridge.
        const qint64 sequence = call.argument.toObject().value("payload").toObject().value("sequence").toInteger();
        call.completion({true,
                         QJsonObject{{"accepted", true},
                                     {"protocolVersion", 1},
                                     {"sessionId", coordinator->bridge()->sessionId().value_or(QString())},
                                     {"sequence", sequence}},
                         {}});
        runTimers(20);
    }
    void submitScene()
    {
        model.publisher.submit({world, StarshipRenderLifecycleState::runningSession(), Bridge::CameraMode::thirdPerson, {}});
    }
    bool sinkAttached() const { return model.publisher.sink() != nullptr; }

    // Hand-moved clock in seconds, shared by the coordinator and the recorder. It stands at 100
    // until a test changes it, which makes time-based results exact.
    double now = 100;
    FakeSceneModel model;
    FakeGameWebPageHost host{GameWebViewConfiguration::starship()};
    StarshipPerformanceRecorder recorder{false, 600, 0.0, [this] { return now; }};
    StarshipWorldState world{7};
    // Must stay the last member: its initializer hands out the model and the recorder, which have
    // to exist by then. Members are destroyed in reverse order, so the coordinator also goes
    // before the model, host and recorder it uses.
    std::unique_ptr<Coordinator> coordinator = makeCoordinator();
};

// Inheriting the rig lets the test bodies use its members directly, while a test that needs
// several independent pages can still create more CoordinatorRig objects as locals.
class StarshipWebSceneCoordinatorTest : public ::testing::Test, public CoordinatorRig
{
};

TEST_F(StarshipWebSceneCoordinatorTest, ATokenSeenBeforeTheReadyPageIsOpenedOnceItIsReady)
{
    // Submitted before there is any page, so the publisher has no sink yet and must hold the scene
    // until a session attaches one.
    submitScene();
    start(false);
    EXPECT_EQ(model.rendererWaits, 1);
    EXPECT_TRUE(model.waiting);

    model.token = 1;
    coordinator->update(1, false);
    // The token is remembered although no session can be opened yet; that is how the ready page
    // later knows to open session 1.
    EXPECT_EQ(coordinator->lastSessionToken(), 1);
    EXPECT_FALSE(host.hasCall(resetCall)) << "no session before the page is ready";

    becomeReady();
    const QString session = waitingResetSession();
    // The id is built from the token and an upper-case UUID without braces, so token 1 gives a
    // text starting with starship-1- and two sessions can be told apart by more than their token.
    EXPECT_TRUE(QRegularExpression("^starship-1-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(session)
                    .hasMatch())
        << session.toStdString();
    // Sending the reset is not enough to arm the gate; only the page's accepting answer does that,
    // and the same answer attaches the sink.
    EXPECT_FALSE(coordinator->isGateArmed());
    answerReset();
    EXPECT_TRUE(coordinator->isGateArmed());
    EXPECT_TRUE(sinkAttached());
    EXPECT_TRUE(coordinator->poller()->isRunning());

    // The held scene was replayed to the page; its acknowledgement releases the run once.
    acknowledgeSync();
    EXPECT_FALSE(coordinator->isGateArmed());
    EXPECT_FALSE(model.waiting);
    EXPECT_EQ(model.publishes, 1);
    EXPECT_EQ(model.resumes, 1);
    submitScene();
    // The world moves on between the two submits, so there is a new scene to sync. Its
    // acknowledgement is an ordinary one, and the publish count must stay at 1.
    world.tick(0.5);
    submitScene();
    acknowledgeSync();
    EXPECT_EQ(model.publishes, 1) << "the gate opens once per session";

    coordinator->update(1, false);
    EXPECT_FALSE(host.hasCall(resetCall)) << "the same token again does nothing";
    coordinator->update(0, false);
    EXPECT_FALSE(host.hasCall(resetCall)) << "a token below 1 is ignored";
}

TEST_F(StarshipWebSceneCoordinatorTest, TwoQuickTokensArmOnceAndTheStaleResetChangesNothing)
{
    start();
    submitScene();
    coordinator->update(1, false);
    ASSERT_TRUE(processUntil([&] { return host.hasCall(resetCall); }));
    // Taking the first call out of the queue keeps its completion for a late answer, and it makes
    // the second reset the oldest one waiting, which is what waitingResetSession reads below.
    auto first = host.take(resetCall);
    const QString firstSession = first.argument.toObject().value("metadata").toObject().value("sessionId").toString();
    coordinator->update(2, false);
    const QString secondSession = waitingResetSession();
    EXPECT_TRUE(secondSession.startsWith("starship-2-"));

    // The first answer comes late: it is overtaken and neither arms nor attaches.
    first.completion({true, StarshipBridgeFixture::resetReply(firstSession), {}});
    runTimers(20);
    EXPECT_FALSE(coordinator->isGateArmed());
    EXPECT_FALSE(sinkAttached());

    answerReset();
    EXPECT_TRUE(coordinator->isGateArmed());
    EXPECT_TRUE(sinkAttached());
    acknowledgeSync();
    EXPECT_EQ(model.publishes, 1);
    EXPECT_EQ(model.resumes, 1);

    // A later reset of a token seen before reuses its session id.
    EXPECT_EQ(coordinator->sessionIDs().value(2), secondSession);
    // The overtaken session keeps its entry too, so the ids are stored per token and not just for
    // the latest one.
    EXPECT_EQ(coordinator->sessionIDs().value(1), firstSession);
}

TEST_F(StarshipWebSceneCoordinatorTest, EachFailureSourceStopsTheGameWithItsMessageAndTheFirstOneWins)
{
    // One row per way a page can fail: how to provoke it on a started rig, and the exact text the
    // model must receive.
    struct Case
    {
        const char *name;
        std::function<void(CoordinatorRig &)> fail;
        QString message;
    };
    const std::vector<Case> cases{
        {"render process", [](auto &t) { t.coordinator->handleWebContentTerminated(); },
         "Web engine render process terminated"},
        {"navigation", [](auto &t) { t.coordinator->handleNavigationFailure("no route"); }, "navigation failed: no route"},
        {"context lost",
         [](auto &t) {
             // The poller has to have asked before there is anything to answer, so the case waits
             // for the diagnostics call. The answer is otherwise a normal one; contextLost alone
             // makes it a failure.
             ASSERT_TRUE(processUntil([&] { return t.host.hasCall(diagnosticsCall); }));
             t.host.answer(diagnosticsCall, QJsonObject{{"protocolVersion", 1}, {"frameCount", 3}, {"contextLost", true}});
             runTimers(20);
         },
         "WebGL context lost"},
        {"bridge",
         [](auto &t) {
             // The page reports this error by itself, without being asked. Its stage and message
             // both end up in the expected text, render in the brackets and boom after them.
             t.host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "render"}, {"message", "boom"}});
         },
         "page error [render]: boom"},
        {"later reset",
         [](auto &t) {
             t.coordinator->update(1, false);
             ASSERT_TRUE(processUntil([&] { return t.host.hasCall(resetCall); }));
             // The call itself fails here, unlike a reset that gets an answer, and the thrown text
             // is appended to the session reset message.
             t.host.throwError(resetCall, "no scene");
             runTimers(20);
         },
         "session reset failed: no scene"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own rig, because a failure sticks: on a shared one the first case's
        // message would remain for all later rows.
        CoordinatorRig t;
        t.start();
        c.fail(t);
        EXPECT_EQ(t.model.failure, c.message);
        EXPECT_EQ(t.model.stops, 1);
        // The wait that began with the page is not ended by a failure, so the run is not released
        // onto a page that cannot draw.
        EXPECT_TRUE(t.model.waiting);
        EXPECT_FALSE(t.coordinator->poller()->isRunning());
        EXPECT_FALSE(t.sinkAttached());

        t.coordinator->failPage("second");
        t.coordinator->handleWebContentTerminated();
        EXPECT_EQ(t.model.failure, c.message) << "the first failure wins";
        EXPECT_EQ(t.model.stops, 1);
    }

    // A page that never loads: the bridge's own failure is the first and only one.
    CoordinatorRig t;
    // The error must be set before start, since attaching the host is what begins the load. The
    // page is not reported ready, as becomeReady would wait in vain.
    t.host.loadError = GameWebLoadError::missingRequiredFile("Starship/starship.html");
    t.start(false);
    ASSERT_TRUE(processUntil([&] { return t.model.failure.has_value(); }));
    // Only the beginning is compared, because the rest of the text comes from the load error.
    EXPECT_TRUE(t.model.failure->startsWith("page load failed: ")) << t.model.failure->toStdString();
    EXPECT_EQ(t.model.stops, 1);
}

TEST_F(StarshipWebSceneCoordinatorTest, SuspensionActsOncePerChangeAndResumingPollsOnlyAReadyPage)
{
    // Set before the host is attached, so the coordinator has to pick up the suspension from the
    // model while creating the page, with no update call to tell it.
    model.suspended = true;
    start(false);
    EXPECT_EQ(coordinator->lastWatchdogsSuspended(), true) << "the first call after creation acts";
    EXPECT_TRUE(coordinator->bridge()->areWatchdogsSuspended());
    EXPECT_TRUE(coordinator->poller()->isSuspended());

    // The watchdog clock stands still from the first suspension; a repeat does not restart it.
    now = 110;
    // The repeat comes 10 s into the suspension on purpose: if it started the pause anew, the
    // frozen time would become 110.
    coordinator->update(0, true);
    now = 130;
    model.suspended = false;
    coordinator->update(0, false);
    // The clock read 100 when the suspension began and 130 when it ended. Those 30 s do not count,
    // so 130 - 30 = 100; a pause restarted at 110 would leave out only 20 s and give 110.
    EXPECT_DOUBLE_EQ(coordinator->bridge()->watchdogNow(), 100);
    EXPECT_FALSE(coordinator->poller()->isRunning()) << "a page that is not ready is not polled";

    coordinator->update(0, true);
    becomeReady();
    EXPECT_FALSE(coordinator->poller()->isRunning()) << "ready while suspended: no polling yet";
    coordinator->update(0, false);
    EXPECT_TRUE(coordinator->poller()->isRunning());
}

TEST_F(StarshipWebSceneCoordinatorTest, PollingStartsWithTheReadyPageEvenWhenANewTokenOvertakesTheFirstReset)
{
    start(false);
    model.token = 1;
    coordinator->update(1, false);
    becomeReady();
    // The first reset is still unanswered at this point, so polling depends on the page being
    // ready and not on a session being open.
    EXPECT_TRUE(coordinator->poller()->isRunning());
    ASSERT_TRUE(processUntil([&] { return host.hasCall(resetCall); }));

    // A restart while the first session opens: the preparation's reset is overtaken.
    model.token = 2;
    coordinator->update(2, false);
    // Removes the overtaken reset from the queue, so that the answerReset below reaches the one
    // for token 2.
    auto first = host.take(resetCall);
    first.completion({true, StarshipBridgeFixture::resetReply("stale"), {}});
    answerReset();
    EXPECT_TRUE(coordinator->isGateArmed());
    EXPECT_TRUE(coordinator->poller()->isRunning());
    EXPECT_TRUE(processUntil([&] { return host.hasCall(diagnosticsCall); })) << "the page is watched";
}

TEST_F(StarshipWebSceneCoordinatorTest, AFailedPageIsNotRevivedByItsResetOrByResuming)
{
    // The bridge fails while the reset is in flight: the reset ends without arming or attaching.
    start();
    submitScene();
    coordinator->update(1, false);
    ASSERT_TRUE(processUntil([&] { return host.hasCall(resetCall); }));
    // The reset is left unanswered here; the failure has to end it, because no reply will come.
    host.post(QJsonObject{{"type", "error"}, {"protocolVersion", 1}, {"stage", "render"}, {"message", "boom"}});
    runTimers(20);
    EXPECT_EQ(model.failure, "page error [render]: boom");
    EXPECT_FALSE(coordinator->isGateArmed());
    EXPECT_FALSE(sinkAttached());
    EXPECT_FALSE(coordinator->poller()->isRunning());

    // A failure outside the bridge leaves it ready; suspending and resuming still polls nothing.
    CoordinatorRig t;
    t.start();
    t.coordinator->handleWebContentTerminated();
    // The check below depends on this. Had the bridge left the ready state, polling would stay off
    // for that reason alone and the test would not show that the coordinator's own failure blocks
    // it.
    ASSERT_EQ(t.coordinator->bridge()->state().kind, Bridge::State::Kind::ready);
    t.coordinator->update(0, true);
    t.coordinator->update(0, false);
    EXPECT_FALSE(t.coordinator->poller()->isRunning());

    // The failure lands while the answer of an accepted reset is on its way: the reset does not go on.
    CoordinatorRig u;
    u.start();
    u.coordinator->update(1, false);
    // Read while the page still works, so that the answer after the failure is a valid one for the
    // right session and is turned down only because of the failure.
    const QString session = u.waitingResetSession();
    u.coordinator->handleWebContentTerminated();
    u.host.answer(resetCall, StarshipBridgeFixture::resetReply(session));
    runTimers(20);
    EXPECT_FALSE(u.coordinator->isGateArmed());
    EXPECT_FALSE(u.sinkAttached());
}

TEST_F(StarshipWebSceneCoordinatorTest, TearDownActsOnceAndSilencesEveryEntryPoint)
{
    start();
    coordinator->update(1, false);
    answerReset();
    ASSERT_TRUE(coordinator->isGateArmed());

    coordinator->tearDown();
    coordinator->tearDown();
    // Two calls reach the host as one. The same must hold for the destructor, which is tried at
    // the end once tearDown has already run.
    EXPECT_EQ(host.tearDownCount, 1);
    EXPECT_EQ(coordinator->bridge(), nullptr);
    EXPECT_EQ(coordinator->poller(), nullptr);
    EXPECT_FALSE(sinkAttached());

    // Bridge and poller are gone by now, so these calls must return before using them. No failure
    // is recorded, the last token stays 1 instead of becoming 5, and nothing is published.
    coordinator->failPage("late");
    coordinator->update(5, true);
    coordinator->openRenderGate(0);
    EXPECT_EQ(model.failure, std::nullopt);
    EXPECT_EQ(coordinator->lastSessionToken(), 1);
    EXPECT_EQ(model.publishes, 0);
    coordinator.reset();
    EXPECT_EQ(host.tearDownCount, 1);
}

TEST(StarshipBlankFrame, FewerThan128BrightPixelsOfTheThumbnailAreBlank)
{
    struct Case
    {
        int brightPixels;
        QRgb bright;
        // Optional because a picture that cannot be measured has no answer, which is neither blank
        // nor not blank.
        std::optional<bool> blank;
    };
    // The rows sit on both limits. 127 bright pixels are blank and 128 are not; a pixel with 5 in
    // a single channel counts as bright, while 4 in all three does not, even when it fills the
    // picture.
    const std::vector<Case> cases{
        {0, qRgb(255, 255, 255), true},
        {127, qRgb(255, 255, 255), true},
        {128, qRgb(255, 255, 255), false},
        {128, qRgb(0, 0, 5), false},
        {2560, qRgb(4, 4, 4), true}, // 4 is still dark
        {2560, qRgb(0, 200, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.brightPixels);
        // 64 x 40 gives 2560 pixels, the largest count in the table. For 127 and 128 to come out
        // differently, a picture of this size has to be counted pixel by pixel, without neighbours
        // being blended.
        QImage image(64, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // Fills row by row from the top left: pixel 63 is the end of row 0, pixel 64 starts row 1,
        // and 128 pixels make exactly two full rows.
        for (int i = 0; i < c.brightPixels; ++i)
            image.setPixel(i % 64, i / 64, c.bright);
        EXPECT_EQ(Coordinator::isBlankFrame(image), c.blank);
    }
    // A larger picture is measured on its thumbnail: a bright half is not blank.
    QImage large(1280, 720, QImage::Format_RGB32);
    large.fill(Qt::black);
    // Rows 0 to 359 of 720 are bright, so about half of the thumbnail stays well above the limit
    // after scaling.
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 1280; ++x)
            large.setPixel(x, y, qRgb(90, 90, 90));
    EXPECT_EQ(Coordinator::isBlankFrame(large), false);
    EXPECT_EQ(Coordinator::isBlankFrame(QImage()), std::nullopt);
}

TEST_F(StarshipWebSceneCoordinatorTest, WithMeasurementOnBlackFramesAreSampledAndTheReportIsWrittenOnTearDown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.json");
    StarshipPerformanceRecorder enabled{true, 600, 0.0, [this] { return now; }};
    // Built by hand because makeCoordinator passes the rig's own recorder, which is switched off.
    // The new coordinator replaces the old one before start, so the host is attached only to this
    // one.
    Coordinator::Environment environment;
    environment.mediaClock = [this] { return now; };
    environment.recorder = &enabled;
    environment.arguments = QStringList{"zadadur", "-StarshipPerformance", "-StarshipPerformanceOutput", path};
    environment.pollIntervalSeconds = 0;
    coordinator = std::make_unique<Coordinator>(model, environment);
    int snapshots = 0;
    // The coordinator only asks for a picture through this signal; the picture itself is handed
    // back through acceptSnapshot, which the test does further down.
    QObject::connect(coordinator.get(), &Coordinator::snapshotRequested, [&] { ++snapshots; });

    start();
    EXPECT_TRUE(coordinator->ownsPerformanceWindow());
    // Two polls of the page two seconds apart: the camera pose goes to the model, one snapshot is asked for.
    const auto answerPoll = [&](double at, int frames) {
        ASSERT_TRUE(processUntil([&] { return host.hasCall(diagnosticsCall); }));
        // The clock is moved before the answer is given, so the coordinator handles the poll at
        // that time.
        now = at;
        host.answer(diagnosticsCall, QJsonObject{{"protocolVersion", 1},
                                                 {"frameCount", frames},
                                                 {"frameIntervalMillis", 16.7},
                                                 {"longFrameCount", 0},
                                                 {"contextLost", false},
                                                 {"camera", QJsonObject{{"mode", "free"}, {"x", 1}, {"y", 2}, {"z", 3}}}});
        runTimers(20);
    };
    answerPoll(200, 10);
    EXPECT_EQ(model.cameraPose, (StarshipWebDiagnosticsPoller::CameraPose{QStringLiteral("free"), 1, 2, 3}));
    EXPECT_EQ(snapshots, 1);
    // 209 - 200 = 9 s, just short of the 10 s between samples, so this poll must not ask for
    // another picture.
    answerPoll(209, 550);
    EXPECT_EQ(snapshots, 1) << "at most one sample per 10 s";
    QImage black(640, 400, QImage::Format_RGB32);
    black.fill(Qt::black);
    // One all-black picture counts twice, once as a sample taken and once as a black frame found,
    // so the share of black frames can be worked out from the two.
    coordinator->acceptSnapshot(black);
    EXPECT_EQ(enabled.count(StarshipPerformanceEvent::blackFrameSampled), 1);
    EXPECT_EQ(enabled.count(StarshipPerformanceEvent::blackFrameDetected), 1);

    // The report is written during tear-down, so the file can be read only after this call.
    coordinator->tearDown();
    EXPECT_FALSE(coordinator->ownsPerformanceWindow());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    for (const char *key : {"enabled", "windowSeconds", "startedAt", "endedAt", "counts", "stats", "runtimeGate"})
        EXPECT_TRUE(report.contains(key)) << key;
    EXPECT_EQ(report.value("counts").toObject().value("blackFrameDetected").toInt(), 1);
}

TEST_F(StarshipWebSceneCoordinatorTest, WithMeasurementOffNoSnapshotIsTakenAndNoReportWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.json");
    // An output path alone does not turn measuring on: the performance flag is left out and the
    // rig's recorder is off.
    coordinator = makeCoordinator({"zadadur", "-StarshipPerformanceOutput", path});
    int snapshots = 0;
    QObject::connect(coordinator.get(), &Coordinator::snapshotRequested, [&] { ++snapshots; });
    start();
    EXPECT_FALSE(coordinator->ownsPerformanceWindow());
    // The result is handed straight to the coordinator, without a page answer. With measurement
    // on, the first poll already asks for a snapshot, so a count of 0 cannot be put down to the 10
    // s spacing.
    StarshipWebDiagnosticsPoller::PollResult poll;
    poll.polledAt = 300;
    coordinator->handlePoll(poll);
    EXPECT_EQ(snapshots, 0);
    coordinator->tearDown();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
