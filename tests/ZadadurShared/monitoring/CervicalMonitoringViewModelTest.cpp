/*
 * Checks how the monitoring view model turns posture reports into time per posture, spoken cues,
 * snapshots and saved sessions. A test moves a fake clock, lets a fake service report a state, and
 * then reads what reached the model's callbacks, the audio player and the repository. The fakes
 * are shared with the model, and the save timer fires only on request. Periodic saves run in the
 * background, so a test waits for them before it reads the repository, while the save at stop is
 * done when the call returns. The last test puts a real SQLite store in place of the fake
 * repository.
 */
#include "fakes/MonitoringFakes.h"

#include "localization/Localized.h"
#include "statistics/CervicalDataStore.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalSessionRepository.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using State = CervicalPostureState;
// Both directions add to the same lookingStraight total, but they are different postures, so going
// from one to the other starts a new run.
const State kCenter = State::lookingStraight(CervicalPostureState::StraightDirection::center);
const State kLeft = State::lookingStraight(CervicalPostureState::StraightDirection::left);

// Gives each test a fresh model on fresh fakes and records every snapshot and error text in order.
class MonitoringSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = std::make_unique<CervicalMonitoringViewModel>(service, audio, repository, clock, saveTimer);
        model->onSnapshot = [this](const CervicalMonitoringSnapshot &snapshot) { snapshots.push_back(snapshot); };
        model->onError = [this](const QString &text) { errors << text; };
    }

    // Moves the clocks on by `seconds`, then the service reports `state`.
    void observe(const State &state, double seconds = 0)
    {
        // The clock moves before the report because the model credits the time since the previous
        // report to the state just reported. With 0 seconds the state changes and no time is
        // credited.
        clock->advance(seconds);
        service->report(state, clock->now());
    }
    // Reports `state` every `step` seconds for `seconds` seconds.
    void hold(const State &state, double seconds, double step = 1)
    {
        // The small margin stops rounding from adding a report: ten steps of 0.1 add up to
        // slightly less than 1, and a plain `t < seconds` would then report an eleventh time.
        for (double t = 0; t < seconds - 1e-9; t += step)
            observe(state, step);
    }
    const CervicalPostureTimeStats &stats() const { return model->currentStats(); }

    std::shared_ptr<FakeMonitoringService> service = std::make_shared<FakeMonitoringService>();
    std::shared_ptr<FakeAudioPlayer> audio = std::make_shared<FakeAudioPlayer>();
    std::shared_ptr<FakeSessionRepository> repository = std::make_shared<FakeSessionRepository>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // Fires only when a test asks it to.
    std::shared_ptr<FakeRepeatingTimer> saveTimer = std::make_shared<FakeRepeatingTimer>(clock);
    // A pointer, so that a test can destroy the model early and look at what it leaves behind in
    // the service.
    std::unique_ptr<CervicalMonitoringViewModel> model;
    std::vector<CervicalMonitoringSnapshot> snapshots;
    QStringList errors;
};

TEST_F(MonitoringSession, ConstructionOnlyBecomesTheDelegate)
{
    EXPECT_EQ(service->delegate(), model.get());
    EXPECT_EQ(service->starts, 0);
    EXPECT_FALSE(model->isMonitoring());
    EXPECT_EQ(model->currentSnapshotState(), State::noHeadDetected);
    EXPECT_TRUE(snapshots.empty());
    model.reset();
    // The model has to withdraw as delegate when it is destroyed, or the service would go on
    // reporting to a dead object.
    EXPECT_EQ(service->delegate(), nullptr);
}

TEST_F(MonitoringSession, StartingTwiceStartsOnceWithOneSnapshot)
{
    model->startMonitoring();
    model->startMonitoring();
    EXPECT_EQ(service->starts, 1);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].state(), State::noHeadDetected);
    EXPECT_EQ(snapshots[0].stats(), CervicalPostureTimeStats());
    EXPECT_TRUE(snapshots[0].isMonitoring());
    ASSERT_TRUE(model->sessionID().has_value());
    // The identifier is an upper-case UUID without braces: 32 hexadecimal digits and 4 hyphens
    // make 36 characters.
    EXPECT_EQ(*model->sessionID(), model->sessionID()->toUpper());
    EXPECT_EQ(model->sessionID()->size(), 36);
    EXPECT_EQ(model->sessionStartDate(), clock->now());
    EXPECT_TRUE(model->isPeriodicSaveScheduled());

    // Stopping while idle is ignored too.
    model->stopMonitoring(true);
    model->stopMonitoring(true);
    EXPECT_EQ(service->stops, 1);
    // One snapshot from the start and one from the stop; the repeated calls add none.
    EXPECT_EQ(snapshots.size(), 2u);
    EXPECT_FALSE(model->isPeriodicSaveScheduled());
}

TEST_F(MonitoringSession, TheIntervalGoesToThePostureJustObserved)
{
    model->startMonitoring();
    // The first report is credited from the start of the session, so these 5 seconds count in
    // full.
    observe(kCenter, 5);
    EXPECT_EQ(stats().lookingStraight.total(), 5);
    observe(kCenter, 2);
    observe(kLeft, 2);
    // 5 + 2 seconds straight ahead and 2 to the left.
    EXPECT_EQ(stats().lookingStraight.total(), 9);
    // A change of direction is a change of posture: a new run.
    EXPECT_EQ(stats().lookingStraight.current(), 2);
    EXPECT_EQ(snapshots.back().stats(), stats());
    EXPECT_EQ(snapshots.back().state(), kLeft);
    // One from the start and one for each of the three reports.
    EXPECT_EQ(snapshots.size(), 4u);

    observe(State::lookingUpRight, 3);
    observe(State::lookingDownSlightly, 1.5);
    EXPECT_EQ(stats().lookingUp.total(), 3);
    EXPECT_EQ(stats().lookingDownSlightly.total(), 1.5);
    EXPECT_EQ(stats().lookingStraight.current(), 0);
    // 9 straight, 3 up and 1.5 slightly down.
    EXPECT_EQ(stats().totalDuration(), 13.5);
}

TEST_F(MonitoringSession, NoHeadCreditsNothingAndEndsEveryRun)
{
    model->startMonitoring();
    observe(kCenter, 4);
    observe(State::noHeadDetected, 4);
    EXPECT_EQ(stats().totalDuration(), 4);
    EXPECT_EQ(stats().lookingStraight.current(), 0);
    // A second report without a head covers the case where both ends of the interval lack one. The
    // total stays at 4.
    observe(State::noHeadDetected, 4);
    EXPECT_EQ(stats().totalDuration(), 4);
}

TEST_F(MonitoringSession, OnlyTheMonotonicClockCountsAndLongGapsAreNotCredited)
{
    model->startMonitoring();
    observe(kCenter, 1);
    // A report stamped in the past, or far in the future, changes nothing: its stamp is not used.
    service->report(kCenter, clock->now().addSecs(-3600));
    // Neither report moves the fake clock, so zero seconds have passed whatever the stamps say.
    service->report(kCenter, clock->now().addDays(2));
    EXPECT_EQ(stats().lookingStraight.total(), 1);

    // A wall-clock jump alone credits nothing either.
    clock->wallOffset += 7200;
    // The wall clock is now two hours ahead while the monotonic one stands still, and only the
    // latter is used for crediting.
    observe(kCenter, 0);
    EXPECT_EQ(stats().lookingStraight.total(), 1);

    // Up to the limit is credited, and continues the run ...
    observe(kCenter, CervicalMonitoringViewModel::maximumCreditedInterval);
    // The limit itself still counts: 1 second from before plus an interval of 10 gives 11.
    EXPECT_EQ(stats().lookingStraight.total(), 11);
    EXPECT_EQ(stats().lookingStraight.current(), 11);
    // ... a longer gap is time without a detected head: not credited, and a new run starts.
    observe(kCenter, 3 * 3600);
    EXPECT_EQ(stats().lookingStraight.total(), 11);
    // The report that ends a long gap opens the new run with 0 seconds, so the 2 seconds that
    // follow are its whole length.
    EXPECT_EQ(stats().lookingStraight.current(), 0);
    observe(kCenter, 2);
    EXPECT_EQ(stats().lookingStraight.total(), 13);
    EXPECT_EQ(stats().lookingStraight.current(), 2);
}

// A gap of 60 seconds is over the credited limit of 10, so it ends the run and silences the cue.
// The minute then counts from the report after the gap: 59 seconds stay silent and the 60th plays
// voice1 again.
TEST_F(MonitoringSession, ALongGapRestartsTheReminderClockAndStopsTheCue)
{
    model->startMonitoring();
    observe(State::lookingDownSlightly, 1);
    hold(State::lookingDownSlightly, 60);
    EXPECT_EQ(audio->calls, QStringList({"play voice1"}));
    observe(State::lookingDownSlightly, 60);
    EXPECT_EQ(audio->calls, QStringList({"play voice1", "stop"}));
    hold(State::lookingDownSlightly, 59);
    EXPECT_EQ(audio->calls.size(), 2);
    observe(State::lookingDownSlightly, 1);
    EXPECT_EQ(audio->calls, QStringList({"play voice1", "stop", "play voice1"}));
}

TEST_F(MonitoringSession, AModerateCueAfterAMinuteThenTheSevereCueAfterTenSeconds)
{
    model->startMonitoring();
    // Opens the run. After this report 59 seconds stay silent, the next one completes the minute,
    // and 30 more do not repeat the cue.
    observe(State::lookingDownSlightly, 0.5);
    hold(State::lookingDownSlightly, 59);
    EXPECT_TRUE(audio->calls.isEmpty());
    observe(State::lookingDownSlightly, 1);
    EXPECT_EQ(audio->calls, QStringList({"play voice1"}));
    hold(State::lookingDownSlightly, 30);
    EXPECT_EQ(audio->calls.size(), 1);

    // The severe run counts from its own first report, not from the moderate run before it: 9
    // further seconds stay silent and the tenth plays voice2. The moderate cue is stopped first,
    // so the two never overlap.
    observe(State::cervicalSpineEmergency, 1);
    hold(State::cervicalSpineEmergency, 9);
    EXPECT_EQ(audio->calls.size(), 1);
    observe(State::cervicalSpineEmergency, 1);
    EXPECT_EQ(audio->calls, QStringList({"play voice1", "stop", "play voice2"}));
    hold(State::cervicalSpineEmergency, 30);
    EXPECT_EQ(audio->calls.size(), 3);

    // Looking straight ends the cue.
    observe(kCenter, 1);
    EXPECT_EQ(audio->calls, QStringList({"play voice1", "stop", "play voice2", "stop"}));
}

// Once voice1 has played it stays marked until the user looks straight. Passing through a slight
// look down starts a new run, but its 65 seconds play nothing. After the mark is cleared by
// kCenter, a full minute brings the cue back.
TEST_F(MonitoringSession, TheCueMarkStaysWhileTheUserOnlyImprovesToASlightLookDown)
{
    model->startMonitoring();
    observe(State::lookingDownSlightly, 1);
    hold(State::lookingDownSlightly, 60);
    ASSERT_EQ(audio->calls, QStringList({"play voice1"}));

    observe(State::lookingDownLessTenPercent, 1);
    observe(State::lookingDownSlightly, 1);
    hold(State::lookingDownSlightly, 65);
    EXPECT_EQ(audio->calls, QStringList({"play voice1"}));

    observe(kCenter, 1);
    EXPECT_EQ(audio->calls, QStringList({"play voice1", "stop"}));
    observe(State::lookingDownSlightly, 1);
    hold(State::lookingDownSlightly, 60);
    EXPECT_EQ(audio->calls, QStringList({"play voice1", "stop", "play voice1"}));
}

TEST_F(MonitoringSession, ASevereCueIsNotRestartedAndNoHeadStopsIt)
{
    model->startMonitoring();
    observe(State::cervicalSpineEmergency, 1);
    hold(State::cervicalSpineEmergency, 10);
    EXPECT_EQ(audio->calls, QStringList({"play voice2"}));
    // A new severe run while voice2 is marked plays nothing new.
    observe(State::lookingDownLessTenPercent, 1);
    observe(State::cervicalSpineEmergency, 1);
    hold(State::cervicalSpineEmergency, 10);
    EXPECT_EQ(audio->calls, QStringList({"play voice2"}));
    // Losing the head clears the cue just as looking straight does.
    observe(State::noHeadDetected, 1);
    EXPECT_EQ(audio->calls, QStringList({"play voice2", "stop"}));
}

TEST_F(MonitoringSession, StopSavesWhateverSaveStatsSaysAndResets)
{
    model->startMonitoring();
    // Copied before the stop, which clears both the identifier and the totals.
    const QString id = *model->sessionID();
    const QDateTime started = *model->sessionStartDate();
    hold(kCenter, 12);
    model->stopMonitoring(false);

    // Read without waiting for pending saves: the final save has to be finished when
    // stopMonitoring returns, even with `false` passed.
    ASSERT_EQ(repository->upserts.size(), 1u);
    const auto &saved = repository->upserts[0];
    EXPECT_EQ(saved.sessionID, id);
    EXPECT_EQ(saved.stats.lookingStraight.total(), 12);
    EXPECT_EQ(saved.startedAt, started);
    // No time passes between the last report and the stop, so the save date is the fake clock's
    // present time.
    EXPECT_EQ(saved.lastUpdated, clock->now());

    EXPECT_EQ(service->stops, 1);
    EXPECT_FALSE(model->isMonitoring());
    EXPECT_FALSE(model->sessionID().has_value());
    EXPECT_EQ(stats(), CervicalPostureTimeStats());
    EXPECT_EQ(snapshots.back().state(), State::noHeadDetected);
    EXPECT_EQ(snapshots.back().stats(), CervicalPostureTimeStats());
    EXPECT_FALSE(snapshots.back().isMonitoring());

    // The next session has a new identifier.
    model->startMonitoring();
    EXPECT_NE(*model->sessionID(), id);
}

// Time without a head is not credited, so the total is 0 after 40 seconds and both the periodic
// and the final save are skipped.
TEST_F(MonitoringSession, ASessionWithoutCountedTimeWritesNothing)
{
    model->startMonitoring();
    hold(State::noHeadDetected, 40);
    model->savePeriodically();
    model->waitForPendingSaves();
    model->stopMonitoring(true);
    EXPECT_TRUE(repository->upserts.empty());
}

TEST_F(MonitoringSession, PeriodicSavesCopyTheRunningTotalsAndStopAfterTheSession)
{
    model->startMonitoring();
    hold(kCenter, 30);
    model->savePeriodically();
    hold(kCenter, 5);
    model->stopMonitoring(true);
    // Called after the stop, when no session is left to save, so it must not add a third write.
    model->savePeriodically();
    model->waitForPendingSaves();

    // The background save may land after the stop's own; its older save date tells the store which
    // totals are newer.
    auto upserts = repository->upserts;
    ASSERT_EQ(upserts.size(), 2u);
    // Sorted by save date because the background save and the final one may arrive in either
    // order.
    std::sort(upserts.begin(), upserts.end(), [](const auto &a, const auto &b) { return a.lastUpdated < b.lastUpdated; });
    EXPECT_LT(upserts[0].lastUpdated, upserts[1].lastUpdated);
    EXPECT_EQ(upserts[0].stats.lookingStraight.total(), 30);
    EXPECT_EQ(upserts[1].stats.lookingStraight.total(), 35);
    EXPECT_EQ(upserts[0].sessionID, upserts[1].sessionID);
}

// The interval bounds what a crash loses of a running session.
TEST_F(MonitoringSession, TheTimerSavesTheRunningSessionEveryThirtySecondsAndNotBefore)
{
    model->startMonitoring();
    for (int second = 1; second <= 61; ++second) {
        observe(kCenter, 1);
        saveTimer->fireDue();
        model->waitForPendingSaves();
        // Integer division gives the saves due so far: 0 up to second 29, 1 from 30 to 59 and 2
        // from 60. Waiting in every round makes the count exact at each second.
        ASSERT_EQ(repository->upserts.size(), size_t(second / 30)) << "after " << second << " s";
    }
    EXPECT_EQ(repository->upserts[0].stats.lookingStraight.total(), 30);
    EXPECT_EQ(repository->upserts[1].stats.lookingStraight.total(), 60);

    model->stopMonitoring(true);
    EXPECT_FALSE(saveTimer->isActive());
    // A new session counts its interval from its own start.
    clock->advance(20);
    model->startMonitoring();
    hold(kCenter, 29);
    saveTimer->fireDue();
    model->waitForPendingSaves();
    // Two timed saves and the final one of the first session. The 20 idle seconds must not count:
    // with them the new session would stand at 49 seconds and would already have been saved.
    EXPECT_EQ(repository->upserts.size(), 3u);
    hold(kCenter, 1);
    saveTimer->fireDue();
    model->waitForPendingSaves();
    ASSERT_EQ(repository->upserts.size(), 4u);
    EXPECT_NE(repository->upserts[3].sessionID, repository->upserts[0].sessionID);
}

// The wall clock goes back ten minutes between two saves. The final save still needs the later
// date, because the store judges by it which totals are newer; with the plain wall time the older
// totals would win.
TEST_F(MonitoringSession, SaveDatesKeepIncreasingWhenTheWallClockStepsBack)
{
    model->startMonitoring();
    hold(kCenter, 3);
    model->savePeriodically();
    model->waitForPendingSaves();
    clock->wallOffset -= 600;
    model->stopMonitoring(true);
    ASSERT_EQ(repository->upserts.size(), 2u);
    EXPECT_GT(repository->upserts[1].lastUpdated, repository->upserts[0].lastUpdated);
}

TEST_F(MonitoringSession, SaveFailuresAreReportedWithThePrefix)
{
    repository->failure = [] {
        throw CervicalDataStoreError(CervicalDataStoreError::statementFailed, "disk I/O error");
    };
    model->startMonitoring();
    hold(kCenter, 3);
    model->savePeriodically();
    model->waitForPendingSaves();
    EXPECT_TRUE(errors.isEmpty()); // reported on the main thread's event loop
    // Waiting for the save does not run the event loop, so the error sits in the queue until the
    // posted events are delivered.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(localized(QStringLiteral("保存会话数据失败：")))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("disk I/O error"));
    // The session keeps running.
    EXPECT_TRUE(model->isMonitoring());

    model->stopMonitoring(true);
    // The save at stop reports its error directly, with no event loop needed, and the session
    // still ends.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains("disk I/O error"));
    EXPECT_FALSE(model->isMonitoring());
    EXPECT_FALSE(snapshots.back().isMonitoring());

    // The repository's own refusal is not reported at stop.
    repository->failure = [] {
        throw CervicalSessionPersistenceError(CervicalSessionPersistenceError::invalidDuration);
    };
    model->startMonitoring();
    hold(kCenter, 3);
    model->stopMonitoring(true);
    // Still the two errors from before: a CervicalSessionPersistenceError at stop is swallowed,
    // unlike the store's own error.
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(MonitoringSession, ServiceErrorsReachOnErrorAndTheSessionGoesOn)
{
    model->startMonitoring();
    service->fail("camera gone");
    EXPECT_EQ(errors, QStringList({"camera gone"}));
    EXPECT_TRUE(model->isMonitoring());
}

TEST_F(MonitoringSession, ObservationsBeforeAnyStartOnlySetThePosture)
{
    clock->advance(100);
    // The 100 seconds before this first report have no earlier point to count from, so nothing is
    // credited.
    observe(State::lookingDownSlightly);
    EXPECT_EQ(model->currentSnapshotState(), State::lookingDownSlightly);
    EXPECT_EQ(stats().totalDuration(), 0);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_FALSE(snapshots[0].isMonitoring());
    // From then on time is credited even without a session; keeping reports from a stopped session
    // away is the forwarding service's task.
    observe(State::lookingDownSlightly, 2);
    EXPECT_EQ(stats().lookingDownSlightly.total(), 2);
}

TEST_F(MonitoringSession, SaveSessionNowWritesTheRunningSessionWithoutStoppingIt)
{
    // Without a running session this does nothing, which is why exactly one write is expected
    // below.
    model->saveSessionNow();
    model->startMonitoring();
    hold(State::lookingUpLeft, 4);
    model->saveSessionNow();
    ASSERT_EQ(repository->upserts.size(), 1u);
    EXPECT_EQ(repository->upserts[0].stats.lookingUp.total(), 4);
    EXPECT_TRUE(model->isMonitoring());
}

// The real database behind the session: periodic saves racing the final one leave one row with the
// final totals.
TEST(MonitoringSessionWithDatabase, OneRowWithTheFinalTotals)
{
    QTemporaryDir folder;
    // The store works on a file in the temporary folder. The folder is declared first, so it is
    // removed only after the store and the model are gone.
    auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::sqlite,
                                                     folder.filePath(CervicalDataStore::fileName));
    auto repository = std::make_shared<CervicalSessionRepository>(store);
    auto service = std::make_shared<FakeMonitoringService>();
    auto clock = std::make_shared<FakeClock>();
    CervicalMonitoringViewModel model(service, std::make_shared<FakeAudioPlayer>(), repository, clock);

    for (int session = 0; session < 20; ++session) {
        model.startMonitoring();
        for (int i = 0; i < 40; ++i) {
            clock->advance(0.5);
            service->report(i % 7 == 0 ? State::lookingDownSlightly : kCenter);
            // Every report starts a background save, 40 in each session, so that many can still be
            // under way when the session stops.
            model.savePeriodically();
        }
        model.stopMonitoring(false);
    }
    // Saves of earlier sessions may still be pending here, and a late one must not replace the
    // final totals of its session.
    model.waitForPendingSaves();
    const auto rows = repository->fetchRecentSessions(0);
    // One row per session, whatever the number of saves, because they all write under the same
    // session identifier.
    ASSERT_EQ(rows.size(), 20);
    for (const auto &row : rows) {
        // 40 reports of half a second make 20 seconds. Reports 0, 7, 14, 21, 28 and 35 look
        // slightly down, which is 3 seconds; the other 34 give 17 seconds straight. Totals left
        // over from an earlier session would push a row above 20.
        EXPECT_DOUBLE_EQ(row.duration, 20);
        EXPECT_DOUBLE_EQ(row.lookingStraightTime + row.lookingDownSlightlyTime, 20);
    }
}

} // namespace
