// The soak harness's pieces without a window: the measurement length and the finish delay, the driver's
// choice of action, the log lines, and how the log and the summary reach their files.
#include "marathon/MarathonAutoRunController.h"
#include "MarathonTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <unistd.h>

namespace {
using Controller = MarathonAutoRunController;
using Action = MarathonRunnerAction;
// Expected length for the "inf" argument; an infinite measurement is passed through as it is, and
// only the finish delay made from it is capped.
constexpr double inf = std::numeric_limits<double>::infinity();

// The length defaults to 600 s and is held to at least 30 s. The finish delay is the length in
// milliseconds plus 64000, capped at the largest int: 45.5 s gives 45500 + 64000 = 109500.
TEST(MarathonAutoRunPieces, MeasurementLengthAndFinishDelay)
{
    // The value must parse as a whole: "10s" and " 10" fall back to 600, while the hexadecimal
    // "0x1p6" is read as 64. "nan" does parse, and comes out as the 30 s minimum. When the option
    // is given twice the first one counts, so 120 wins over 40.
    const struct
    {
        QStringList arguments;
        double seconds;
        int finishMilliseconds;
    } cases[] = {
        {{"zadadur", "-MarathonAutoRun"}, 600, 664000},
        {{"zadadur", "-MarathonAutoRunSeconds", "10"}, 30, 94000},
        {{"zadadur", "-MarathonAutoRunSeconds", "45.5"}, 45.5, 109500},
        {{"zadadur", "-MarathonAutoRunSeconds", "ten"}, 600, 664000},
        {{"zadadur", "-MarathonAutoRunSeconds", "10s"}, 600, 664000},
        {{"zadadur", "-MarathonAutoRunSeconds", " 10"}, 600, 664000},
        {{"zadadur", "-MarathonAutoRunSeconds", ""}, 600, 664000},
        {{"zadadur", "-MarathonAutoRunSeconds"}, 600, 664000},
        {{"zadadur", "-MarathonAutoRunSeconds", "nan"}, 30, 94000},
        {{"zadadur", "-MarathonAutoRunSeconds", "0x1p6"}, 64, 128000},
        {{"zadadur", "-MarathonAutoRunSeconds", "120", "-MarathonAutoRunSeconds", "40"}, 120, 184000},
        {{"zadadur", "-MarathonAutoRunSeconds", "inf"}, inf, std::numeric_limits<int>::max()},
        {{"zadadur", "-MarathonAutoRunSeconds", "1e300"}, 1e300, std::numeric_limits<int>::max()},
    };
    for (const auto &c : cases) {
        const std::string name = c.arguments.join(' ').toStdString();
        // Exact comparison is meant here: infinity equals itself, whereas a NaN that got through
        // would fail, since it equals nothing.
        EXPECT_EQ(Controller::durationSeconds(c.arguments), c.seconds) << name;
        EXPECT_EQ(Controller::finishDelayMilliseconds(Controller::durationSeconds(c.arguments)), c.finishMilliseconds)
            << name;
    }
}

// Places an obstacle on the ground at height 0. Passing false for active marks one the runner has
// already dealt with.
MarathonObstacle obstacle(std::int64_t id, MarathonObstacleType type, double x, double z, bool active = true)
{
    return {.id = id, .type = type, .segmentID = 0, .position = {x, 0, z}, .isActive = active};
}

// The runner stands at (1, 0.25, -3) on segment 0.
MarathonRunSnapshot onSegment(MarathonSegmentType type, std::vector<MarathonObstacle> obstacles = {})
{
    // The type under test goes first and a plain straight follows it, so the current segment set
    // below is the one that decides the action.
    MarathonRunSnapshot snapshot = testSnapshot({type, MarathonSegmentType::straight});
    snapshot.currentSegmentID = 0;
    snapshot.visibleObstacles = std::move(obstacles);
    return snapshot;
}

TEST(MarathonAutoRunPieces, ChoosesTheActionTheTrackAheadAsksFor)
{
    using enum MarathonObstacleType;
    using Segment = MarathonSegmentType;
    // The segment asks for right and the queue holds left, so the expected left shows that a
    // queued turn is looked at before the track.
    MarathonRunSnapshot queued = onSegment(Segment::turnRight);
    queued.queuedTurn = Action::turnLeft;
    MarathonRunSnapshot noSegment = onSegment(Segment::turnLeft);
    // The segment type stays a left turn, so an empty result can only come from the missing id;
    // the same holds for the unknown id 9 below.
    noSegment.currentSegmentID.reset();
    MarathonRunSnapshot unknownSegment = onSegment(Segment::turnLeft);
    unknownSegment.currentSegmentID = 9;
    const struct
    {
        const char *name;
        MarathonRunSnapshot snapshot;
        // Empty means the driver has nothing to do for this snapshot.
        std::optional<Action> action;
    } cases[] = {
        {"a queued turn until the engine takes it", queued, Action::turnLeft},
        {"no current segment", noSegment, std::nullopt},
        {"a current segment out of sight", unknownSegment, std::nullopt},
        {"a left turn", onSegment(Segment::turnLeft), Action::turnLeft},
        {"a right turn", onSegment(Segment::turnRight), Action::turnRight},
        {"a clear straight", onSegment(Segment::straight), std::nullopt},
        {"a hurdle 3.9 m ahead", onSegment(Segment::straight, {obstacle(0, lowHurdle, 1, -6.9)}), Action::jump},
        {"a hurdle 4.0 m ahead", onSegment(Segment::straight, {obstacle(0, lowHurdle, 1, -7)}), std::nullopt},
        {"a bar 2 m to the side on a bridge", onSegment(Segment::bridge, {obstacle(0, overheadBar, 3, -3)}),
         Action::crouch},
        {"a passed hurdle", onSegment(Segment::straight, {obstacle(0, lowHurdle, 1, -4, false)}), std::nullopt},
        {"the nearer of two",
         onSegment(Segment::straight, {obstacle(0, lowHurdle, 1, -6.5), obstacle(1, overheadBar, 1, -5)}),
         Action::crouch},
        {"the first of two as near",
         onSegment(Segment::straight, {obstacle(0, overheadBar, 1, -5), obstacle(1, lowHurdle, 1, -1)}),
         Action::crouch},
        {"nearest too far", onSegment(Segment::straight, {obstacle(0, lowHurdle, 1, -8), obstacle(1, overheadBar, 9, 9)}),
         std::nullopt},
    };
    // Nearness is plain distance, not distance ahead: from (1, -3) the bar at (3, -3) is 2 m away
    // and triggers a crouch. The limit of 4 m is itself excluded, so z = -6.9 jumps and z = -7
    // does not. Obstacles at z = -5 and z = -1 are both 2 m away, and the earlier in the list
    // wins.
    for (const auto &c : cases)
        EXPECT_EQ(Controller::chooseAction(c.snapshot), c.action) << c.name;
}

TEST(MarathonAutoRunPieces, LogLines)
{
    // Seconds are shown to one decimal, and exact ties go to the even digit: 41.75 becomes 41.8,
    // but 12.25 in the status line becomes 12.2.
    EXPECT_EQ(Controller::gameOverMessage(1, 41.74), "game over -> restart #1 (last run 41.7s)");
    EXPECT_EQ(Controller::finishedMessage(3, 41.75), "finished: restarts=3 longestRun=41.8s");
    // Elapsed time and distance are rounded to whole numbers, 35.4 to 35 and 120.6 to 121, and a
    // missing action is written as "none".
    EXPECT_EQ(Controller::statusMessage(35.4, MarathonRunPhase::running, 120.6, 12.25, 2, 41.74, std::nullopt),
              "t=35s phase=running distance=121m run=12.2s restarts=2 longest=41.7s action=none");
    EXPECT_EQ(Controller::statusMessage(5, MarathonRunPhase::pausedForTrackingLoss, 0, 0, 0, 0, Action::jump),
              "t=5s phase=pausedForTrackingLoss distance=0m run=0.0s restarts=0 longest=0.0s action=jump");
    EXPECT_EQ(Controller::statusMessage(10, MarathonRunPhase::offTrackFalling, 1, 1, 0, 0, Action::turnRight),
              "t=10s phase=offTrackFalling distance=1m run=1.0s restarts=0 longest=0.0s action=turnRight");

    // The timestamp carries as many digits as it takes to read the same double back, without an
    // exponent even at 1e21 and without a decimal point for whole seconds. Log readers can
    // therefore match plain digits with an optional fraction.
    EXPECT_EQ(Controller::logLine(1765923456.5, "driving session started"), "[1765923456.5] driving session started\n");
    EXPECT_EQ(Controller::logLine(1765923456.123456, "x"), "[1765923456.123456] x\n");
    EXPECT_EQ(Controller::logLine(0.1 + 0.2, "x"), "[0.30000000000000004] x\n");
    EXPECT_EQ(Controller::logLine(1e21, "x"), "[1000000000000000000000] x\n");
    EXPECT_EQ(Controller::logLine(1765923456, "größe"), QByteArray("[1765923456] größe\n"));
}

// The marker for a file that can't be opened keeps a missing file from passing as an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT leaves only this helper, not the calling test. The data reaches the disk when
// the QFile closes at the end of the scope.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

TEST(MarathonAutoRunPieces, TheOutputFolderComesFromTheArgumentsAndDefaultsToTmp)
{
    const QString log = Controller::logPath;
    const QString option = Controller::outputDirectoryArgument;
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"zadadur", "-MarathonAutoRun"}, "/tmp/marathon_auto_run.log"},
        {{"zadadur", option, "/run/soak-1"}, "/run/soak-1/marathon_auto_run.log"},
        {{"zadadur", option, "/run/soak-1/"}, "/run/soak-1/marathon_auto_run.log"},
        {{"zadadur", option}, "/tmp/marathon_auto_run.log"},
        {{"zadadur", option, ""}, "/tmp/marathon_auto_run.log"},
    };
    // Only the folder changes and the file name is kept. A trailing slash isn't doubled, and an
    // option with a missing or empty value leaves the path in /tmp.
    for (const auto &[arguments, expected] : cases)
        EXPECT_EQ(Controller::outputPath(log, arguments), expected) << arguments.join(' ').toStdString();
    // The option is found here even as the very first argument.
    EXPECT_EQ(Controller::outputPath(Controller::summaryPath, {option, "/run/soak-2"}),
              "/run/soak-2/marathon_auto_run_performance_threejs.json");
}

TEST(MarathonAutoRunPieces, TheLogIsEmptiedOrMadeButNeverOpenedThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("marathon_auto_run.log");

    // The descriptor belongs to the caller, so each successful open in this test is paired with a
    // close.
    int fd = Controller::openLogFile(log);
    ASSERT_GE(fd, 0) << "a missing log is made";
    // Leaves three bytes behind, so that the next open has something to empty.
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);
    fd = Controller::openLogFile(log);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(contents(log), "") << "an old log is emptied";

    const QString target = dir.filePath("elsewhere");
    writeFile(target, "keep me");
    // QFile::link doesn't overwrite an existing name, so the log has to go before a link can take
    // its place.
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QFile::link(target, log));
    EXPECT_EQ(Controller::openLogFile(log), -1);
    // The refusal must come before any truncation, or the file behind the link would already be
    // empty.
    EXPECT_EQ(contents(target), "keep me");
    // A missing folder isn't created; the open fails just as it does for a link.
    EXPECT_EQ(Controller::openLogFile(dir.filePath("missing/marathon_auto_run.log")), -1);
}

TEST(MarathonAutoRunPieces, TheSummaryReplacesTheFileOrALinkAndReportsFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString summary = dir.filePath("summary.json");

    // An empty result means success; otherwise the optional holds the reason for the failure.
    EXPECT_EQ(Controller::writeSummary(summary, "{\"enabled\": false}"), std::nullopt);
    EXPECT_EQ(contents(summary), "{\"enabled\": false}");
    // The second text is shorter than the first, so any leftover of the old contents would show.
    EXPECT_EQ(Controller::writeSummary(summary, "{}"), std::nullopt);
    EXPECT_EQ(contents(summary), "{}");

    // A link at the fixed name is replaced; what it points at is left alone.
    const QString target = dir.filePath("elsewhere");
    writeFile(target, "keep me");
    ASSERT_TRUE(QFile::remove(summary));
    ASSERT_TRUE(QFile::link(target, summary));
    EXPECT_EQ(Controller::writeSummary(summary, "{\"counts\": {}}"), std::nullopt);
    // Checked apart from the contents, because reading through a surviving link would give the
    // same text.
    EXPECT_FALSE(QFileInfo(summary).isSymLink());
    EXPECT_EQ(contents(summary), "{\"counts\": {}}");
    EXPECT_EQ(contents(target), "keep me");
    // Hidden and System are included so that a leftover temporary file would be listed whatever
    // its name; the names come back sorted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"elsewhere", "summary.json"}))
        << "no temporary file is left";

    // A folder that is not there: the reason, and no file.
    const std::optional<QString> failure = Controller::writeSummary(dir.filePath("missing/summary.json"), "{}");
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->isEmpty());
    // A name taken by a folder: the rename fails and nothing is left behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    ASSERT_TRUE(QFile::exists(dir.filePath("taken")));
    // The folder now has contents of its own, so it can't be taken for an empty one that may be
    // replaced.
    writeFile(dir.filePath("taken/inside"), "x");
    EXPECT_TRUE(Controller::writeSummary(dir.filePath("taken"), "{}").has_value());
    // The filter lists files only, so the folder "taken" doesn't appear and the expected names are
    // the same two as before.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"elsewhere", "summary.json"}));
}

} // namespace
