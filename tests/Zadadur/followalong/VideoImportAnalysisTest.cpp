// The import of a video as a custom level over a store on a temporary root and an analysis the test
// drives: the phases and counters, each failure's text and retry, stale reports, finishing once, and
// that nothing staged is left behind when the import ends early.
#include "FakeVideoImport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

namespace {

// Drives a video import step by step, with the fake standing in for the copying and the analysis.
// Starting the controller queues a staging job; completing that job gives a staged copy and starts
// a run on it; the test then calls the run's progress and completion itself and checks the phase,
// counters and text that follow. The fake's lists of stagings and runs, its store and the count of
// finished signals are shared by the helpers and the tests. The order matters: staging has to be
// started and completed before there is a run to report on. Two further tests check the elapsed
// time's text and the movie types on offer.
class VideoImportAnalysisTest : public ::testing::Test
{
protected:
    // Failure texts are compared word for word in English, and the manager is shared, so a
    // language left by another test would break them.
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::english); }

    // Makes a controller that has not started yet. The landmark passed in here is the one the
    // finished level is later expected to carry.
    std::unique_ptr<VideoImportAnalysisController> make(const QUrl &video)
    {
        auto controller = std::make_unique<VideoImportAnalysisController>(
            video, CustomLevelGame::workout, std::vector<QString>{QStringLiteral("left_wrist_1")}, fake.services());
        // Tests that make several controllers in a loop expect one report from each, so the count
        // starts again with every new one.
        finishedCount = 0;
        QObject::connect(controller.get(), &VideoImportAnalysisController::finished, [this] { ++finishedCount; });
        return controller;
    }

    // Staged and analysing its first run.
    std::unique_ptr<VideoImportAnalysisController> analysing()
    {
        auto controller = make(fake.video());
        controller->startStagingIfNeeded();
        fake.completeStaging();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(controller->phase(), VideoImportAnalysisController::Phase::analyzing);
        return controller;
    }

    FakeVideoImport fake;
    int finishedCount = 0;
};

TEST_F(VideoImportAnalysisTest, AnImportGoesThroughItsPhasesAndKeepsTheLevelItWrote)
{
    auto controller = make(fake.video());
    controller->startStagingIfNeeded();
    EXPECT_EQ(controller->phaseName(), "preparing");
    ASSERT_EQ(fake.stagings.size(), 1u);
    controller->startStagingIfNeeded();
    EXPECT_EQ(fake.stagings.size(), 1u) << "staging is never started twice";

    fake.completeStaging();
    ASSERT_TRUE(controller->pendingImport());
    EXPECT_EQ(controller->phaseName(), "analyzing");
    EXPECT_EQ(controller->fraction(), 0);
    // -1 means the total isn't known. The first progress report below passes -1 again and leaves
    // it so; the second brings 120.
    EXPECT_EQ(controller->totalFrames(), -1);
    EXPECT_EQ(controller->elapsedText(), "00:00");
    ASSERT_EQ(fake.runs.size(), 1u);
    EXPECT_EQ(fake.runs[0]->video, controller->pendingImport()->videoURL) << "the staged copy is analysed";
    EXPECT_NE(fake.runs[0]->video, controller->sourceVideoURL());
    // Completing the staging emptied the queue, so a size of 0 after this call shows that no
    // second copy was asked for.
    controller->startStagingIfNeeded();
    EXPECT_EQ(fake.stagings.size(), 0u);

    fake.runs[0]->progress(0.25, 30, -1);
    EXPECT_DOUBLE_EQ(controller->fraction(), 0.25);
    EXPECT_EQ(controller->processedFrames(), 30);
    EXPECT_EQ(controller->totalFrames(), -1);
    fake.runs[0]->progress(1, 120, 120);
    EXPECT_EQ(controller->totalFrames(), 120);

    // The level is written within this call: with no event loop in between, the store already
    // lists it on the next lines.
    fake.runs[0]->completion(FakeVideoImport::result());
    EXPECT_EQ(controller->phaseName(), "success");
    EXPECT_EQ(controller->levelTitle(), "My Jumps") << "the file's name without its extension";
    const std::vector<CustomLevel> listed = fake.store.listCustomLevels(CustomLevelGame::workout);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].landmarks, std::vector<QString>{QStringLiteral("left_wrist_1")});
    EXPECT_EQ(listed[0].orientation, "portrait");

    // "完成", then the screen going away and quitting: reported once, and the level stays.
    controller->complete();
    // The import has already reported its end, so cancelling, quitting and destroying the
    // controller must neither report again nor take the saved level away.
    controller->cancel();
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    controller.reset();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(fake.store.listCustomLevels(CustomLevelGame::workout).size(), 1u);
    // The run had ended by itself, so nothing was left to cancel in the analysis.
    EXPECT_EQ(fake.cancels, 0);
}

TEST_F(VideoImportAnalysisTest, EachAnalysisFailureHasItsTextAndOnlyWriteFailuresAndUnknownRetry)
{
    using Kind = OfflineAnalysisError::Kind;
    struct Case
    {
        const char *name;
        // Gets the fake as well as the run, so that a case can prepare a failure outside the
        // analysis before it completes the run.
        std::function<void(FakeVideoImport::Run &, FakeVideoImport &)> report;
        QString message;
        bool retryable;
    };
    // The limit for a video that is too long comes in seconds and is shown in whole minutes,
    // rounded down: 35.9 * 60 is 2154 seconds, which reads as 35 minutes and not 36, a length that
    // would be refused. An unknown error without a description gets a general text in its place.
    const std::vector<Case> cases{
        {"finalizing fails",
         [](FakeVideoImport::Run &run, FakeVideoImport &fake) {
             // Has to be set before the completion, which writes the level's details at once. The
             // analysis itself succeeds here; only saving its result fails.
             fake.finalizeFails = true;
             run.completion(FakeVideoImport::result());
         },
         "Couldn't save: The level's details couldn't be written. Disk full", true},
        {"disk write", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::diskWriteFailed, "No space left")); },
         "Couldn't save: No space left", true},
        {"unknown", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::unknown, "Decoder crashed")); },
         "Analysis failed: Decoder crashed", true},
        {"unknown without a description", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::unknown)); },
         "Analysis failed: Unknown error.", true},
        {"unreadable", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::unreadableVideo)); },
         "Can't read the video file. Make sure it isn't damaged and its format is supported.", false},
        {"no vision", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::visionUnavailable)); },
         "Vision analysis is not available.", false},
        {"nobody", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::noPersonDetected)); },
         "No person was found in the video. Please use a video that shows body movement.", false},
        {"too long", [](auto &run, auto &) { run.completion(OfflineAnalysisError::videoTooLong(35.9 * 60)); },
         "The video is too long: at this video's frame rate, a custom level holds at most 35 minutes of video. "
         "Please shorten it and import it again.",
         false},
        {"too large", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::frameTooLarge)); },
         "The video's picture is too large to analyse. Please use a video whose picture is at most 4096×4096 pixels.",
         false},
        {"incomplete", [](auto &run, auto &) { run.completion(OfflineAnalysisError(Kind::incompleteVideo, "1 of 9 frames")); },
         "The video file is incomplete: only part of it can be read. Please use the complete video file.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fake. Without this reset a failing write would carry over, and
        // runs[0] would be the run of an earlier case.
        fake.finalizeFails = false;
        fake.runs.clear();
        auto controller = analysing();
        c.report(*fake.runs[0], fake);
        EXPECT_EQ(controller->phaseName(), "failure");
        EXPECT_EQ(controller->failureMessage(), c.message);
        EXPECT_EQ(controller->retryable(), c.retryable);
        EXPECT_EQ(fake.folders(CustomLevelGame::workout).size(), 1u) << "the staged copy waits for retry or cancel";

        // "取消" removes the staged folder and reports once.
        controller->cancel();
        EXPECT_EQ(finishedCount, 1);
        // Also leaves the folder empty for the next case, whose count of one must be its own
        // staged copy.
        EXPECT_TRUE(fake.folders(CustomLevelGame::workout).isEmpty());
    }

    // A cancelled run changes nothing.
    auto controller = analysing();
    // The list still holds the last case's run, so the new run is found at the back and not at
    // index 0.
    fake.runs.back()->progress(0.5, 10, -1);
    fake.runs.back()->completion(OfflineAnalysisError(Kind::cancelled));
    EXPECT_EQ(controller->phaseName(), "analyzing");
    EXPECT_DOUBLE_EQ(controller->fraction(), 0.5);
}

TEST_F(VideoImportAnalysisTest, RetryStartsANewRunAndReportsOfEarlierRunsAreDropped)
{
    auto controller = analysing();
    // Kept apart from the list, so that the first run can still report after the retry has added a
    // second.
    auto first = fake.runs[0];
    first->progress(0.8, 40, -1);
    first->completion(OfflineAnalysisError(OfflineAnalysisError::Kind::diskWriteFailed, "No space left"));
    ASSERT_TRUE(controller->retryable());

    controller->retryAnalysis();
    ASSERT_EQ(fake.runs.size(), 2u);
    // Counts the runs from 1, so one retry makes it 2. A report has to belong to the current run
    // to be taken in.
    EXPECT_EQ(controller->runGeneration(), 2u);
    EXPECT_EQ(controller->phaseName(), "analyzing");
    // The failed run had reached 0.8; the new one starts from zero and doesn't go on from there.
    EXPECT_EQ(controller->fraction(), 0);
    EXPECT_EQ(fake.stagings.size(), 0u) << "the video is not copied again";
    EXPECT_EQ(fake.runs[1]->video, fake.runs[0]->video);

    // The abandoned run's late reports move nothing.
    first->progress(0.9, 45, -1);
    // The late completion carries a good result on purpose: had it been accepted, the phase would
    // be success and the store would list a level.
    first->completion(FakeVideoImport::result());
    EXPECT_EQ(controller->fraction(), 0);
    EXPECT_EQ(controller->phaseName(), "analyzing");
    EXPECT_TRUE(fake.store.listCustomLevels(CustomLevelGame::workout).empty());

    // Retrying while a run goes stops that run.
    controller->retryAnalysis();
    // This retry comes from the analyzing phase, with no failure before it. The third run then
    // completes normally, so stopping the second did not harm the import.
    EXPECT_TRUE(fake.runs[1]->stopped);
    fake.runs[2]->completion(FakeVideoImport::result());
    EXPECT_EQ(controller->phaseName(), "success");
}

TEST_F(VideoImportAnalysisTest, AnImportEndedEarlyLeavesNothingStaged)
{
    // Cancelled, or its screen gone, while the copy runs: the late copy is removed at once.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "screen gone" : "cancelled");
        auto controller = make(fake.video());
        controller->startStagingIfNeeded();
        if (destroyed)
            controller.reset();
        else
            controller->cancel();
        // The copy ends only after the controller was cancelled or destroyed. Its result must be
        // cleaned up without a living controller, and must not start a run.
        fake.completeStaging();
        EXPECT_TRUE(fake.folders(CustomLevelGame::workout).isEmpty());
        EXPECT_TRUE(fake.runs.empty());
    }

    // Ended in analysis: the run is stopped, the folder removed, and a completion already queued writes nothing.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "screen gone in analysis" : "quit in analysis");
        fake.runs.clear();
        auto controller = analysing();
        // Holds on to the run, so that it can be examined and completed after the controller is
        // gone.
        auto run = fake.runs[0];
        if (destroyed)
            controller.reset();
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
        EXPECT_TRUE(run->stopped);
        EXPECT_TRUE(fake.folders(CustomLevelGame::workout).isEmpty());
        // Stands for a completion that was already on its way when the run was stopped. Writing
        // its level now would bring back the folder just removed.
        run->completion(FakeVideoImport::result());
        EXPECT_TRUE(fake.folders(CustomLevelGame::workout).isEmpty());
        // Empty after the reset. In the quit case the controller is still there: it has reported
        // its end once, while its phase stays where it was.
        if (controller) {
            EXPECT_EQ(finishedCount, 1);
            EXPECT_EQ(controller->phaseName(), "analyzing");
        }
    }
}

TEST_F(VideoImportAnalysisTest, StagingFailuresOfferOnlyCancel)
{
    const QString fifo = fake.sources.filePath("camera.mp4");
    // A pipe has a name and an extension like a video's, but opening one for reading normally
    // blocks until something writes to it. It has to be refused by its file type, before any
    // reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char *name;
        QUrl video;
        QString message;
    } cases[]{
        {"extension", fake.video("clip.movielong"),
         "Couldn't prepare the video: This video file's extension isn't supported."},
        {"missing", QUrl::fromLocalFile(fake.sources.filePath("gone.mp4")),
         "Couldn't prepare the video: The chosen item is not a regular file."},
        {"pipe", QUrl::fromLocalFile(fifo), "Couldn't prepare the video: The chosen item is not a regular file."},
        {"folder", QUrl::fromLocalFile(fake.sources.path()),
         "Couldn't prepare the video: The chosen item is not a regular file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = make(c.video);
        controller->startStagingIfNeeded();
        // A source may be refused at once or only by the queued job. The case accepts both ways
        // and checks the outcome they share.
        if (!fake.stagings.empty())
            fake.completeStaging();
        EXPECT_EQ(controller->phaseName(), "failure");
        EXPECT_EQ(controller->failureMessage(), c.message);
        EXPECT_FALSE(controller->retryable());
        controller->retryAnalysis();
        EXPECT_EQ(controller->phaseName(), "failure") << "nothing staged to retry";
        EXPECT_TRUE(fake.folders(CustomLevelGame::workout).isEmpty());
        // Even with nothing staged to remove, cancelling has to report the end, or the screen
        // would never hear that the import is over.
        controller->cancel();
        EXPECT_EQ(finishedCount, 1);
    }
}

TEST(VideoImportElapsedText, CountsMinutesBeyondAnHour)
{
    // Milliseconds are cut off, not rounded: 59,999 is still 00:59. Minutes don't roll over into
    // hours: 75 * 60 + 3 seconds and 400 ms give 75:03, and 100 minutes widen the text to 100:00.
    const std::pair<qint64, const char *> cases[]{
        {0, "00:00"}, {999, "00:00"}, {59'999, "00:59"}, {60'000, "01:00"}, {(75 * 60 + 3) * 1000 + 400, "75:03"},
        {(61 * 60 + 5) * 1000, "61:05"}, {(100 * 60) * 1000, "100:00"}};
    for (const auto &[milliseconds, text] : cases)
        EXPECT_EQ(VideoImportAnalysisController::elapsedText(milliseconds), text) << milliseconds;
}

TEST(VideoImportChooser, OffersMovieTypesOnly)
{
    const QStringList types = videoImportMimeTypes();
    ASSERT_GE(types.size(), 2);
    // MP4 and QuickTime have to come first and in this order; what follows them is left open,
    // apart from the two checks below.
    EXPECT_EQ(types.mid(0, 2), (QStringList{"video/mp4", "video/quicktime"}));
    // The filter keeps matching entries in order, so equality with the whole list means that no
    // entry falls outside video.
    EXPECT_EQ(types.filter(QRegularExpression("^video/")), types);
    EXPECT_EQ(types.size(), QSet<QString>(types.begin(), types.end()).size()) << "each once";
}

} // namespace
