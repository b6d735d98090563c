// Offline analysis on small videos written here with OpenCV, with a scripted body detector: the
// recording it builds, its reports, its failures, cancellation, and the import flow around it.
#include "levels/OfflineVideoAnalyzer.h"
#include "fakes/RotatedVideoWriter.h"
#include "levels/CustomLevelStore.h"
#include "pose/Pose.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

namespace {
// Writes a clip of `frames` pictures (MJPG in AVI; raw H.264 for a path ending in .h264, whose stream
// says neither its frame count nor its duration); each frame has a bar whose position follows its index.
QString writeClip(const QString &path, int frames, double fps, cv::Size size = { 64, 48 })
{
    // The ending of the path chooses the codec, so a caller who wants the raw stream under another
    // name has to write it as .h264 and rename it afterwards.
    const int codec = path.endsWith(QLatin1String(".h264")) ? cv::VideoWriter::fourcc('a', 'v', 'c', '1')
                                                             : cv::VideoWriter::fourcc('M', 'J', 'P', 'G');
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, codec, fps, size);
    // An empty path tells the caller that nothing was written; callers check it before they use
    // the clip.
    if (!writer.isOpened())
        return {};
    // The bar moves 5 pixels a frame and wraps at the width: in a 64-pixel picture frame 12 has it
    // at 60 and frame 13 at 1. At frame 25 it starts at 61 and would reach past the edge, where
    // OpenCV clips the drawing.
    for (int i = 0; i < frames; ++i) {
        cv::Mat picture(size, CV_8UC3, cv::Scalar(40, 80, 120));
        cv::rectangle(
            picture, cv::Rect((i * 5) % size.width, 0, 4, size.height), cv::Scalar(255, 255, 255), cv::FILLED);
        writer.write(picture);
    }
    // The writer's destructor finishes the file as the function returns, so the clip is complete
    // by the time a caller opens it.
    return path;
}

// A clip whose stored picture has a white square in its top-left corner.
QString writeMarkedClip(const QString &path, int frames, cv::Size size)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10, size);
    if (!writer.isOpened())
        return {};
    cv::Mat picture(size, CV_8UC3, cv::Scalar(30, 30, 30));
    // The rotation test relies on this square being 16 pixels wide: its table of corners and the
    // areas it samples are worked out from that size. Change them together.
    cv::rectangle(picture, cv::Rect(0, 0, 16, 16), cv::Scalar(255, 255, 255), cv::FILLED);
    for (int i = 0; i < frames; ++i)
        writer.write(picture);
    return path;
}

// Builds an observation from (joint, x, y, confidence) entries. The body's own confidence is fixed
// at 1, so only the confidences of the joints vary between tests. A joint listed twice keeps its
// last entry.
BodyPoseObservation body(std::initializer_list<std::tuple<BodyJoint2D, double, double, float>> joints)
{
    BodyPoseObservation observation;
    observation.confidence = 1;
    for (const auto &[joint, x, y, confidence] : joints)
        observation.points[joint] = RecognizedPoint { QPointF(x, y), confidence };
    return observation;
}

// Answers call i with script[i] (nothing beyond the script); records what it was shown. It can hold
// one call until the test lets it go, and throw on chosen calls.
class ScriptedBodyDetector : public BodyPoseDetecting
{
public:
    // Indexed by call number from 0, which is the frame number while one detector serves one run.
    // Fill it before the run starts, because it is read while the analysis is going on.
    std::vector<std::vector<BodyPoseObservation>> script;
    std::set<int> failingCalls;
    // Call numbers start at 0, so -1 never matches and nothing is held.
    int holdAtCall = -1;

    std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) override
    {
        // The analyser calls this away from the main thread while a test may be asking for the
        // count or releasing a hold, so the shared state is touched under the mutex.
        std::unique_lock lock(mutex);
        // The number is taken before a scripted failure can throw. A failing call therefore uses
        // up its place, and later frames still meet their own script entries.
        const int call = calls++;
        sizes.push_back(image.bgra.size());
        // Copying a cv::Mat shares its pixels. The clone keeps the first picture even if the
        // caller reuses its buffer for the next frame.
        if (call == 0)
            firstImage = image.bgra.clone();
        types.push_back(image.bgra.type());
        orientations.push_back(image.orientation);
        if (call == holdAtCall) {
            held = true;
            changed.notify_all();
            // Waiting gives up the mutex, so waitUntilHeld(), callCount() and release() can take
            // it in the meantime. If release() came first, the condition is already true and the
            // call does not block.
            changed.wait(lock, [&] { return released; });
        }
        if (failingCalls.count(call))
            throw VisionRequestError("scripted failure");
        // Calls past the end of the script see nobody. A test without a script thus describes an
        // empty room, and a single entry puts a body in the first frame only.
        return size_t(call) < script.size() ? script[size_t(call)] : std::vector<BodyPoseObservation> {};
    }

    void waitUntilHeld()
    {
        // The wait is limited to ten seconds, so a run that never reaches the held call cannot
        // hang the test. `held` stays true once set, so it does not matter whether the hold begins
        // before or after this call.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return held; });
    }
    void release()
    {
        // The flag is never cleared, so a detector can hold only once. Until this is called, the
        // held analysis cannot go on.
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    int callCount()
    {
        std::lock_guard lock(mutex);
        return calls;
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool released = false;
    int calls = 0;
    // Tests read these lists directly, without the mutex, and only after the run has completed,
    // when the detector is no longer being called.
    std::vector<cv::Size> sizes;
    std::vector<int> types;
    std::vector<int> orientations;
    cv::Mat firstImage;
};

struct ProgressReport
{
    double fraction;
    qint64 framesRead;
    // -1 while the analysis is running; only the last report of a successful run carries the real
    // count.
    qint64 totalFrames;
};

// Runs an analyser to its completion, collecting every report on the main thread.
struct AnalysisRun
{
    std::vector<ProgressReport> progress;
    std::vector<OfflineAnalysisOutcome> completions;
    bool reportsOnMainThread = true;

    OfflineVideoAnalyzer::Progress progressHandler()
    {
        // The handlers keep a pointer to this object, so it must neither move nor go away while
        // reports can still arrive.
        return [this](double fraction, qint64 read, qint64 total) {
            // Once one report has come in on another thread the flag stays false, whatever
            // follows.
            reportsOnMainThread = reportsOnMainThread && QThread::currentThread() == qApp->thread();
            progress.push_back({ fraction, read, total });
        };
    }
    OfflineVideoAnalyzer::Completion completionHandler()
    {
        return [this](const OfflineAnalysisOutcome &outcome) {
            reportsOnMainThread = reportsOnMainThread && QThread::currentThread() == qApp->thread();
            completions.push_back(outcome);
        };
    }
    void start(OfflineVideoAnalyzer &analyzer) { analyzer.start(progressHandler(), completionHandler()); }
    bool waitForCompletion(int milliseconds = 30000)
    {
        // Reports reach the main thread through its event loop, so the wait has to process events;
        // a plain sleep would never see the completion. A run that has already completed skips
        // this loop and only goes through the five short rounds below.
        const QDeadlineTimer deadline(milliseconds);
        while (completions.empty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Anything issued after the completion would show up now.
        for (int i = 0; i < 5; ++i) {
            QThread::msleep(10);
            QCoreApplication::processEvents();
        }
        return !completions.empty();
    }
    // Throws if nothing has completed or if the run ended in an error, so check succeeded() first.
    // errorKind() is the mirror image and throws on a success.
    const OfflineAnalysisResult &result() const { return std::get<OfflineAnalysisResult>(completions.at(0)); }
    OfflineAnalysisError::Kind errorKind() const { return std::get<OfflineAnalysisError>(completions.at(0)).kind(); }
    // Relies on the result being the first alternative of the outcome. Asking for exactly one
    // completion also makes a second one count as a failure.
    bool succeeded() const { return completions.size() == 1 && completions[0].index() == 0; }
};

// Starts the run, cancels it while the detector holds its frame, and waits for the end.
void cancelWhileHeld(OfflineVideoAnalyzer &analyzer, ScriptedBodyDetector &detector, AnalysisRun &run)
{
    // The caller must have set holdAtCall, or there is no frame to wait for.
    run.start(analyzer);
    detector.waitUntilHeld();
    // Cancel has to come before release. The other way round, the analyser could read on through
    // further frames, or even finish, before it learned of the cancellation.
    analyzer.cancel();
    detector.release();
    // ASSERT in a helper leaves only the helper, not the test that called it, so the caller's next
    // lines still run after a failure here.
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_EQ(run.completions.size(), 1u);
}

class OfflineVideoAnalyzerTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QUrl clip(const QString &name, int frames, double fps, cv::Size size = { 64, 48 })
    {
        const QString path = writeClip(folder.filePath(name), frames, fps, size);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function has to return a URL.
        EXPECT_FALSE(path.isEmpty()) << "cannot write " << name.toStdString();
        return QUrl::fromLocalFile(path);
    }

    // GoogleTest makes a new fixture object for each test, so neither files nor the detector's
    // call count carry over from one test to the next.
    QTemporaryDir folder;
    std::shared_ptr<ScriptedBodyDetector> detector = std::make_shared<ScriptedBodyDetector>();
};

// Both joints are confident enough to be kept. Their box is 0.1 wide and 0.4 high, an area of
// 0.04, which loses to any larger body in the same frame.
const BodyPoseObservation smallBody
    = body({ { BodyJoint2D::nose, 0.5, 0.8, 0.9f }, { BodyJoint2D::root, 0.6, 0.4, 0.5f } });
} // namespace

TEST(OfflineAnalysisSteps, FrameRateIsFramesOverDurationRoundedHalfAway)
{
    struct Case
    {
        qint64 frames;
        double duration;
        qint64 expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 7 / 0.6 is 11.67 and gives 12; 5 / 2.0 is exactly 2.5 and gives 3, where rounding half to
    // even would give 2. No frames, or a duration that is zero, negative or NaN, falls back to 30.
    // So does 3 / 1e-300, whose quotient is far too large for a 64-bit integer.
    for (const Case &c : std::vector<Case> { { 10, 0.4, 25 }, { 7, 0.6, 12 }, { 5, 2.0, 3 }, { 1, 0, 30 }, { 0, 5, 30 },
             { 3, -1, 30 }, { 3, nan, 30 }, { 3, 1e-300, 30 }, { 300, 10.01, 30 } }) {
        EXPECT_EQ(OfflineVideoAnalyzer::frameRate(c.frames, c.duration), c.expected) << c.frames << " / " << c.duration;
    }
}

TEST(OfflineAnalysisSteps, LayoutLabelFollowsTheTurnedSize)
{
    struct Case
    {
        int width, height, degrees;
        const char *expected;
    };
    // A quarter turn in either direction swaps the sides: 1920x1080 at 90, 270 or -90 becomes
    // 1080x1920, a portrait. A half turn changes nothing, a square counts as landscape, and 45
    // degrees is treated like a quarter turn.
    for (const Case &c : std::vector<Case> { { 1920, 1080, 0, "landscape" }, { 1920, 1080, 90, "portrait" },
             { 1920, 1080, 270, "portrait" }, { 1920, 1080, -90, "portrait" }, { 1920, 1080, 180, "landscape" },
             { 1080, 1920, 0, "portrait" }, { 1080, 1920, 90, "landscape" }, { 1080, 1080, 90, "landscape" },
             { 1080, 1080, 0, "landscape" }, { 1920, 1080, 45, "portrait" } }) {
        EXPECT_EQ(OfflineVideoAnalyzer::layoutLabel(c.width, c.height, c.degrees), QLatin1String(c.expected))
            << c.width << "x" << c.height << " @" << c.degrees;
    }
}

TEST(OfflineAnalysisSteps, PoseRecordKeepsConfidentJointsUnderTheirKeys)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The confidence limit of 0.2 is inclusive: root at exactly 0.2 stays, the shoulder at 0.19999
    // goes. The wrist goes as well, since no comparison with NaN is true.
    const std::optional<PoseDataRecord> pose = OfflineVideoAnalyzer::poseRecord(body({
        { BodyJoint2D::root, 0.5, 0.2, 0.2f },
        { BodyJoint2D::nose, 0.4, 0.9, 0.8f },
        { BodyJoint2D::leftShoulder, 0.3, 0.7, 0.19999f },
        { BodyJoint2D::rightWrist, 0.7, 0.5, nan },
        { BodyJoint2D::leftAnkle, 0.45, 0.1, 1.0f },
    }));
    ASSERT_TRUE(pose);
    std::vector<QString> names;
    for (const LandmarkData &landmark : pose->landmarks())
        names.push_back(landmark.name());
    // The names come in joint order, with the three joints that were kept and nothing in place of
    // the dropped ones.
    EXPECT_EQ(names, (std::vector<QString> { "root", "nose_joint", "left_ankle_1_joint" }));
    // The area is the box around the kept joints only: x from 0.4 to 0.5 and y from 0.1 to 0.9,
    // about 0.08. The dropped shoulder at 0.3 and wrist at 0.7 would have made it wider.
    EXPECT_FLOAT_EQ(pose->area(), (0.5f - 0.4f) * (0.9f - 0.1f));
    EXPECT_EQ(pose->landmarks()[1], LandmarkData("nose_joint", 0.4f, 0.9f, 0.8f));

    // One confident joint is still a pose, but its box has no extent, so the area is 0.
    const std::optional<PoseDataRecord> single
        = OfflineVideoAnalyzer::poseRecord(body({ { BodyJoint2D::neck, 0.5, 0.5, 0.3f } }));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->area(), 0.0f);

    EXPECT_FALSE(OfflineVideoAnalyzer::poseRecord(body({ { BodyJoint2D::nose, 0.5, 0.5, 0.1f } })));
    EXPECT_FALSE(OfflineVideoAnalyzer::poseRecord(BodyPoseObservation {}));
    // A position that is NaN does not lose the pose, but its area becomes 0. A NaN area would make
    // every comparison of sizes false, whichever way it was asked.
    const std::optional<PoseDataRecord> nanPosition = OfflineVideoAnalyzer::poseRecord(
        body({ { BodyJoint2D::nose, nan, 0.5, 0.9f }, { BodyJoint2D::neck, 0.2, 0.1, 0.9f } }));
    ASSERT_TRUE(nanPosition);
    EXPECT_EQ(nanPosition->area(), 0.0f);
}

TEST(OfflineAnalysisSteps, RecordedNamesAreTheDetectorsKeysAndReadBackAsUnifiedKeys)
{
    BodyPoseObservation everyJoint;
    // Walks the enum by number, which needs root to be its first joint, rightAnkle its last and no
    // gaps in between. A joint added after rightAnkle would not be covered.
    for (int j = int(BodyJoint2D::root); j <= int(BodyJoint2D::rightAnkle); ++j)
        everyJoint.points[BodyJoint2D(j)] = RecognizedPoint { QPointF(0.5, 0.5), 1 };
    const std::optional<PoseDataRecord> pose = OfflineVideoAnalyzer::poseRecord(everyJoint);
    ASSERT_TRUE(pose);
    ASSERT_EQ(pose->landmarks().size(), 19u);
    for (int j = 0; j < 19; ++j) {
        const BodyJoint2D joint = BodyJoint2D(j);
        const QString &name = pose->landmarks()[size_t(j)].name();
        EXPECT_EQ(name, bodyJointKeyText(joint));
        // A name written to a recording must lead back to the joint it came from when it is read,
        // or recorded poses would not match live ones joint by joint.
        EXPECT_EQ(canonicalJointName(name), *Pose::unifiedName(joint)) << name.toStdString();
    }
    // The loop compares functions with one another and would still pass if the key texts changed
    // together. These literals pin the texts that stand in recordings.
    EXPECT_EQ(pose->landmarks()[0].name(), QStringLiteral("root"));
    EXPECT_EQ(pose->landmarks()[7].name(), QStringLiteral("left_shoulder_1_joint"));
}

TEST(OfflineAnalysisSteps, LargestPoseWinsAndTheFirstWinsATie)
{
    // Landmarks come in joint order (root, neck, nose, eyes, ...), whatever order the test lists them in.
    // Binary fractions, so that equal areas are equal in 32 bits.
    const BodyPoseObservation small
        = body({ { BodyJoint2D::nose, 0.25, 0.25, 1 }, { BodyJoint2D::neck, 0.5, 0.5, 1 } });
    // The box runs from 0.25 to 0.75 both ways, an area of 0.25, against 0.0625 for the small
    // body. The next body covers 0 to 0.5 and has the same 0.25.
    const BodyPoseObservation large
        = body({ { BodyJoint2D::nose, 0.25, 0.25, 1 }, { BodyJoint2D::root, 0.75, 0.75, 1 } });
    const BodyPoseObservation sameAsLarge
        = body({ { BodyJoint2D::neck, 0, 0, 1 }, { BodyJoint2D::leftEye, 0.5, 0.5, 1 } });
    const BodyPoseObservation nobody = body({ { BodyJoint2D::root, 0.1, 0.1, 0.1f } });
    // The first landmark's name identifies the winner: the large body begins with root, the other
    // two with neck. The optional is dereferenced unchecked, so use this only where a pose is
    // expected.
    const auto firstJoint = [](const std::vector<BodyPoseObservation> &bodies) {
        return OfflineVideoAnalyzer::largestPose(bodies)->landmarks()[0].name();
    };

    EXPECT_EQ(firstJoint({ small, large }), QStringLiteral("root"));
    EXPECT_EQ(firstJoint({ large, small }), QStringLiteral("root"));
    EXPECT_EQ(firstJoint({ large, sameAsLarge }), QStringLiteral("root"));
    EXPECT_EQ(firstJoint({ sameAsLarge, large }), QStringLiteral("neck_1_joint"));
    // A body without a confident joint yields no pose and is passed over, even when it comes
    // first.
    EXPECT_EQ(firstJoint({ nobody, small }), QStringLiteral("neck_1_joint"));
    EXPECT_FALSE(OfflineVideoAnalyzer::largestPose({ nobody }));
    EXPECT_FALSE(OfflineVideoAnalyzer::largestPose({}));
}

TEST_F(OfflineVideoAnalyzerTest, BuildsTheRecordingFrameByFrame)
{
    const QUrl video = clip(QStringLiteral("ten frames.avi"), 10, 25);
    const BodyPoseObservation bigger
        = body({ { BodyJoint2D::leftWrist, 0.1, 0.1, 0.7f }, { BodyJoint2D::rightAnkle, 0.9, 0.9, 0.6f } });
    // The entries that are not filled in stay empty, so those frames have nobody in them.
    detector->script.resize(10);
    detector->script[0] = { smallBody };
    // The larger body is listed second, so taking the first one found would fail the check on
    // frame 3. Its box is 0.8 by 0.8.
    detector->script[3] = { smallBody, bigger };
    detector->script[9] = { body({ { BodyJoint2D::nose, 0.5, 0.5, 0.1f } }) }; // nobody confident

    // The second of slack means that a recording time cut to whole seconds would still pass.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    auto analyzer = OfflineVideoAnalyzer::create(video, detector);
    EXPECT_EQ(analyzer->videoURL(), video);
    AnalysisRun run;
    run.start(*analyzer);
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_TRUE(run.succeeded());
    EXPECT_TRUE(run.reportsOnMainThread);

    const VideoPoseData &data = run.result().poseData;
    EXPECT_EQ(run.result().orientation, QStringLiteral("landscape"));
    EXPECT_EQ(data.videoFilename(), QStringLiteral("ten frames.avi"));
    // 10 frames at 25 a second.
    EXPECT_NEAR(data.duration(), 0.4, 1e-9);
    EXPECT_EQ(data.frameRate(), 25);
    EXPECT_EQ(data.totalFrames(), 10);
    EXPECT_EQ(data.compressionVersion(), 1);
    EXPECT_FALSE(data.appVersion().isEmpty());
    EXPECT_GE(data.recordedAt(), before);
    EXPECT_LE(data.recordedAt(), data.analyzedAt());
    EXPECT_LE(data.analyzedAt(), QDateTime::currentDateTimeUtc());
    ASSERT_EQ(data.frames().size(), 10u);
    for (qint64 i = 0; i < 10; ++i) {
        const FrameData &frame = data.frames()[size_t(i)];
        EXPECT_EQ(frame.frameIndex(), i);
        EXPECT_NEAR(frame.timestamp(), double(i) * 0.04, 1e-6) << i;
        // Every frame is recorded, with or without a pose. Frame 9 was scripted with a body, but
        // its only joint has confidence 0.1, so it is as empty as the unscripted ones.
        EXPECT_EQ(frame.poses().size(), (i == 0 || i == 3) ? 1u : 0u) << i;
    }
    // The wrist occurs only in the larger body, so its name proves which of the two was kept.
    EXPECT_EQ(data.frames()[3].poses()[0].landmarks()[0].name(), QStringLiteral("left_wrist_1_joint"));
    EXPECT_FLOAT_EQ(data.frames()[3].poses()[0].area(), 0.8f * 0.8f);

    // The detector saw every frame upright, as BGRA.
    EXPECT_EQ(detector->callCount(), 10);
    for (size_t i = 0; i < detector->sizes.size(); ++i) {
        EXPECT_EQ(detector->sizes[i], cv::Size(64, 48));
        EXPECT_EQ(detector->types[i], CV_8UC4);
        EXPECT_EQ(detector->orientations[i], 1);
    }

    // Reports: rising fractions with the running count, then the final (1, N, N).
    ASSERT_GE(run.progress.size(), 2u);
    const ProgressReport last = run.progress.back();
    EXPECT_EQ(last.fraction, 1.0);
    EXPECT_EQ(last.framesRead, 10);
    EXPECT_EQ(last.totalFrames, 10);
    for (size_t i = 0; i + 1 < run.progress.size(); ++i) {
        EXPECT_EQ(run.progress[i].totalFrames, -1);
        // Each frame advances the fraction by 0.04 / 0.4 = 0.1, far above the throttle's step of
        // 0.005, so none is skipped and the count rises by one each time.
        EXPECT_EQ(run.progress[i].framesRead, qint64(i) + 1); // 0.04 s per frame: every frame is a step
        if (i > 0) {
            EXPECT_GE(run.progress[i].fraction - run.progress[i - 1].fraction, 0.005);
        }
    }
    // The fraction follows the frame's time, not the count: the first report already has one frame
    // read, but that frame lies at time 0.
    EXPECT_EQ(run.progress.front().fraction, 0.0);
}

TEST_F(OfflineVideoAnalyzerTest, ProgressIsThrottledToHalfPercentSteps)
{
    // 600 frames move the fraction by 1/600 each, about 0.0017, so a step of 0.005 takes three
    // frames. That makes about 200 reports, plus the first and the final one. Where rounding makes
    // a step need a fourth frame there are fewer, down to 600 / 4 = 150.
    const QUrl video = clip(QStringLiteral("long.avi"), 600, 30, { 32, 24 });
    // One body in the first frame is enough to keep the run from ending as "no person detected".
    detector->script = { { smallBody } };
    auto analyzer = OfflineVideoAnalyzer::create(video, detector);
    AnalysisRun run;
    run.start(*analyzer);
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_TRUE(run.succeeded());
    EXPECT_EQ(run.result().poseData.totalFrames(), 600);
    EXPECT_EQ(run.result().poseData.frameRate(), 30);
    EXPECT_LE(run.progress.size(), 202u);
    EXPECT_GE(run.progress.size(), 150u);
    // The last report is left out because the final jump to 1 is not throttled. The tiny allowance
    // absorbs rounding in the subtraction.
    for (size_t i = 1; i + 1 < run.progress.size(); ++i)
        EXPECT_GE(run.progress[i].fraction - run.progress[i - 1].fraction, 0.005 - 1e-12);
}

TEST_F(OfflineVideoAnalyzerTest, DetectionFailuresLeaveFramesWithoutPoses)
{
    const QUrl video = clip(QStringLiteral("flaky.avi"), 5, 10);
    detector->script = { { smallBody }, { smallBody }, { smallBody }, { smallBody }, { smallBody } };
    // Calls 1 and 3 throw although the script has a body for them. Those frames must stay in the
    // recording, empty, and the run must go on, or the later frames would shift in time.
    detector->failingCalls = { 1, 3 };
    auto analyzer = OfflineVideoAnalyzer::create(video, detector);
    AnalysisRun run;
    run.start(*analyzer);
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_TRUE(run.succeeded());
    std::vector<size_t> poseCounts;
    for (const FrameData &frame : run.result().poseData.frames())
        poseCounts.push_back(frame.poses().size());
    EXPECT_EQ(poseCounts, (std::vector<size_t> { 1, 0, 1, 0, 1 }));
}

TEST_F(OfflineVideoAnalyzerTest, NobodyInAnyFrameFailsAfterReadingThemAll)
{
    const QUrl video = clip(QStringLiteral("empty room.avi"), 8, 20);
    auto analyzer = OfflineVideoAnalyzer::create(video, detector);
    AnalysisRun run;
    run.start(*analyzer);
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_EQ(run.completions.size(), 1u);
    EXPECT_EQ(run.errorKind(), OfflineAnalysisError::Kind::noPersonDetected);
    // All 8 frames were looked at, since only the last one can settle that nobody appears.
    EXPECT_EQ(detector->callCount(), 8);
    for (const ProgressReport &report : run.progress)
        EXPECT_EQ(report.totalFrames, -1); // no final report
}

TEST_F(OfflineVideoAnalyzerTest, UnreadableFilesAndAMissingDetector)
{
    QFile text(folder.filePath(QStringLiteral("notes.avi")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a video at all, just some words");
    text.close();
    QFile truncated(folder.filePath(QStringLiteral("header only.avi")));
    {
        const QString full = writeClip(folder.filePath(QStringLiteral("full.avi")), 5, 10);
        QFile source(full);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
        // Sixteen bytes are the beginning of a real AVI file but hold no stream, so a check of the
        // first bytes alone would accept it.
        truncated.write(source.read(16));
        truncated.close();
    }
    QDir(folder.path()).mkpath(QStringLiteral("folder.avi"));

    // Each entry fails in its own way: no file, text under a video's name, a file that breaks off,
    // a folder, and a URL that is not a local file. All must end in the same error before the
    // first report.
    const std::vector<QUrl> unreadable {
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.avi"))),
        QUrl::fromLocalFile(text.fileName()),
        QUrl::fromLocalFile(truncated.fileName()),
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("folder.avi"))),
        QUrl(QStringLiteral("https://example.com/clip.avi")),
    };
    for (const QUrl &url : unreadable) {
        auto analyzer = OfflineVideoAnalyzer::create(url, detector);
        AnalysisRun run;
        run.start(*analyzer);
        ASSERT_TRUE(run.waitForCompletion()) << url.toString().toStdString();
        ASSERT_EQ(run.completions.size(), 1u);
        EXPECT_EQ(run.errorKind(), OfflineAnalysisError::Kind::unreadableVideo) << url.toString().toStdString();
        EXPECT_TRUE(run.progress.empty());
    }

    // The clip itself is good, so the error can only come from the missing detector.
    auto blind = OfflineVideoAnalyzer::create(clip(QStringLiteral("fine.avi"), 3, 10), nullptr);
    AnalysisRun run;
    run.start(*blind);
    ASSERT_TRUE(run.waitForCompletion());
    EXPECT_EQ(run.errorKind(), OfflineAnalysisError::Kind::visionUnavailable);
}

// The most frames a pose file of a given size holds: frames of every joint with the longest numbers
// fit, and the readers' limit takes a video of half an hour at least.
TEST(OfflineAnalysisSteps, MaximumFramesFitTheLimitOfThePoseFile)
{
    // The worst case for the size of the file: every joint is present, and the numbers are long
    // when written as text, with signs, many digits and an exponent.
    std::vector<LandmarkData> landmarks;
    for (int joint = int(BodyJoint2D::root); joint <= int(BodyJoint2D::rightAnkle); ++joint)
        landmarks.emplace_back(bodyJointKeyText(BodyJoint2D(joint)), -0.123456789f, -1.17549435e-38f, 0.987654321f);
    const qint64 limit = 200000;
    const qint64 count = OfflineVideoAnalyzer::maximumFrames(limit);
    // Guards the size check below, which a count of 0 would pass without proving anything.
    ASSERT_GT(count, 10);
    std::vector<FrameData> frames;
    // Long timestamps, seven-digit frame numbers and a long area add to the text of each frame, so
    // the estimate is tested with more than short, simple values.
    for (qint64 i = 0; i < count; ++i)
        frames.emplace_back(1234.5678901234567 + double(i), 1000000 + i, std::vector { PoseDataRecord(landmarks, -0.000123456f) });
    const VideoPoseData data(QStringLiteral("a video with a name of some length.mp4"), QDateTime::currentDateTimeUtc(),
        12345.678, 30, count, std::move(frames), QDateTime::currentDateTimeUtc(), QStringLiteral("1.0.0"), 1);
    EXPECT_LE(data.toJson().size(), limit);
    // Half an hour at 30 frames a second is 30 * 60 * 30 = 54000 frames.
    EXPECT_GE(OfflineVideoAnalyzer::maximumFrames(RecordFile::poseLimit), 30 * 60 * 30);
    EXPECT_EQ(OfflineVideoAnalyzer::maximumFrames(0), 0);
}

// A video longer than its level's pose file can hold is refused before any frame is analysed, with the
// longest video of its frame rate that fits.
TEST_F(OfflineVideoAnalyzerTest, AVideoTooLongForItsPoseFileIsRefusedBeforeTheAnalysis)
{
    const qint64 limit = 100000;
    const qint64 fitting = OfflineVideoAnalyzer::maximumFrames(limit);
    // Longer than either clip needs, so neither run can end for want of a body. The same detector
    // serves both clips, and its call numbers run on.
    detector->script.assign(size_t(fitting + 5), { smallBody });
    // One frame more than fits, the closest case that must be refused.
    const QUrl longVideo = clip(QStringLiteral("long.avi"), int(fitting + 1), 25);
    auto analyzer = OfflineVideoAnalyzer::create(longVideo, detector, nullptr, limit);
    AnalysisRun run;
    run.start(*analyzer);
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_EQ(run.completions.size(), 1u);
    ASSERT_EQ(run.errorKind(), OfflineAnalysisError::Kind::videoTooLong);
    // The error carries the longest duration allowed, which is the frames that fit divided by the
    // clip's own 25 a second.
    EXPECT_DOUBLE_EQ(std::get<OfflineAnalysisError>(run.completions[0]).longestSeconds(), double(fitting) / 25);
    EXPECT_EQ(detector->callCount(), 0);

    // One that fits is analysed and written within the limit.
    const QUrl fits = clip(QStringLiteral("fits.avi"), int(fitting), 25);
    AnalysisRun fitRun;
    // The analyser is a temporary and is released at the end of this statement. The run has to
    // keep itself alive until it completes.
    fitRun.start(*OfflineVideoAnalyzer::create(fits, detector, nullptr, limit));
    ASSERT_TRUE(fitRun.waitForCompletion());
    ASSERT_TRUE(fitRun.succeeded());
    EXPECT_LE(fitRun.result().poseData.toJson().size(), limit);
}

// A raw H.264 stream named .mp4 says neither its frame count nor its duration, nor its frames' times:
// its progress counts the frames read against the most a level takes, so it moves, up to the cap where
// a longer one is refused; its frames are spaced by its frame rate.
TEST_F(OfflineVideoAnalyzerTest, AStreamWithoutItsLengthReportsProgressAgainstTheCapAndIsTimedByItsRate)
{
    const qint64 limit = 200000;
    const qint64 cap = OfflineVideoAnalyzer::maximumFrames(limit);
    ASSERT_GE(cap, 20);
    struct Case
    {
        qint64 frames;
        bool fits;
    };
    // One clip well inside the cap and one five frames beyond it, so that the second still has
    // frames left when the cap is reached.
    for (const Case &c : { Case { cap / 2, true }, Case { cap + 5, false } }) {
        SCOPED_TRACE(c.frames);
        const QString raw = folder.filePath(QStringLiteral("raw %1.h264").arg(c.frames));
        ASSERT_FALSE(writeClip(raw, int(c.frames), 25).isEmpty());
        const QString named = folder.filePath(QStringLiteral("raw %1.mp4").arg(c.frames));
        ASSERT_TRUE(QFile::rename(raw, named));
        {
            // Checks the premise of the test: if the stream did announce its length, the analyser
            // would have no need to count against the cap. The inner scope closes the file before
            // the analysis opens it.
            cv::VideoCapture probe(named.toStdString(), cv::CAP_FFMPEG);
            ASSERT_TRUE(probe.isOpened());
            ASSERT_FALSE(probe.get(cv::CAP_PROP_FRAME_COUNT) > 0) << "the stream says its length";
        }
        auto scripted = std::make_shared<ScriptedBodyDetector>();
        scripted->script.assign(size_t(c.frames), { smallBody });
        AnalysisRun run;
        run.start(*OfflineVideoAnalyzer::create(QUrl::fromLocalFile(named), scripted, nullptr, limit));
        ASSERT_TRUE(run.waitForCompletion());
        ASSERT_EQ(run.completions.size(), 1u);
        if (c.fits) {
            ASSERT_TRUE(run.succeeded());
            const VideoPoseData &data = run.result().poseData;
            EXPECT_EQ(data.totalFrames(), c.frames);
            EXPECT_EQ(data.frameRate(), 25);
            EXPECT_NEAR(data.duration(), double(c.frames) / 25, 1e-9);
            ASSERT_EQ(data.frames().size(), size_t(c.frames));
            for (size_t i = 0; i < data.frames().size(); ++i)
                EXPECT_NEAR(data.frames()[i].timestamp(), double(i) / 25, 1e-6) << i;
            ASSERT_FALSE(run.progress.empty());
            // Removed so that the loop below sees only the reports made while reading, all of
            // which have a total of -1.
            run.progress.pop_back(); // the final (1, N, N)
        } else {
            EXPECT_EQ(run.errorKind(), OfflineAnalysisError::Kind::videoTooLong);
            // Without an announced length the excess shows only while reading, so the detector has
            // already seen as many frames as the cap allows. With a known length it would have
            // seen none.
            EXPECT_EQ(scripted->callCount(), cap);
        }
        const qint64 readFrames = std::min(c.frames, cap);
        ASSERT_GE(run.progress.size(), size_t(readFrames / 2));
        for (size_t i = 0; i < run.progress.size(); ++i) {
            const ProgressReport &report = run.progress[i];
            EXPECT_EQ(report.totalFrames, -1);
            // The fraction is measured against the cap, not against the clip. The clip with half
            // the cap's frames is therefore only about halfway when its last frame is read, and
            // the final report takes it to 1.
            EXPECT_DOUBLE_EQ(report.fraction, double(report.framesRead) / double(cap)) << i;
            if (i > 0)
                EXPECT_GT(report.framesRead, run.progress[i - 1].framesRead) << i;
        }
        // The last report must cover the last frame analysed, which is the clip's end or the cap,
        // whichever comes first.
        EXPECT_EQ(run.progress.back().framesRead, readFrames);
    }
}

// Frames beyond the pixel limit are refused before their analysis; large ones are scaled down first.
TEST_F(OfflineVideoAnalyzerTest, LargeFramesAreScaledDownAndTooLargeOnesRefused)
{
    detector->script.assign(4, { smallBody });
    const QUrl wide = clip(QStringLiteral("wide.avi"), 2, 10, { 2400, 1200 });
    AnalysisRun run;
    run.start(*OfflineVideoAnalyzer::create(wide, detector));
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_TRUE(run.succeeded());
    ASSERT_EQ(detector->sizes.size(), 2u);
    // The longer side is brought to 1920, a factor of 0.8, and the shorter follows in proportion
    // from 1200 to 960.
    EXPECT_EQ(detector->sizes[0], cv::Size(1920, 960));

    const QUrl huge = clip(QStringLiteral("huge.avi"), 1, 10, { 4104, 4104 });
    AnalysisRun refused;
    refused.start(*OfflineVideoAnalyzer::create(huge, detector));
    ASSERT_TRUE(refused.waitForCompletion());
    ASSERT_EQ(refused.completions.size(), 1u);
    EXPECT_EQ(refused.errorKind(), OfflineAnalysisError::Kind::frameTooLarge);
    // Still the 2 calls from the wide clip: the detector is shared, and the frame of the huge one
    // never reached it.
    EXPECT_EQ(detector->callCount(), 2);
}

// A copy cut short: the stream announces its frames, the file holds a few of them.
TEST_F(OfflineVideoAnalyzerTest, AVideoCutShortIsReportedAsIncomplete)
{
    detector->script.assign(40, { smallBody });
    const QString full = clip(QStringLiteral("full.avi"), 40, 10, { 320, 240 }).toLocalFile();
    QFile source(full);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile cut(folder.filePath(QStringLiteral("cut.avi")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first quarter keeps the header, which announces 40 frames, and some of the pictures. The
    // file opens and can be read, so the error must be the one for a missing end and not the one
    // for an unreadable video.
    cut.write(source.read(source.size() / 4));
    cut.close();
    AnalysisRun run;
    run.start(*OfflineVideoAnalyzer::create(QUrl::fromLocalFile(cut.fileName()), detector));
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_EQ(run.completions.size(), 1u);
    EXPECT_EQ(run.errorKind(), OfflineAnalysisError::Kind::incompleteVideo);
}

TEST_F(OfflineVideoAnalyzerTest, CancelWhileReadingStopsAfterTheCurrentFrame)
{
    const QUrl video = clip(QStringLiteral("cancel.avi"), 50, 25);
    detector->script.assign(50, { smallBody });
    // Holds the fourth frame. The call under way is allowed to finish, so 4 calls are expected
    // below and a fifth would mean that the cancellation was noticed too late.
    detector->holdAtCall = 3;
    auto analyzer = OfflineVideoAnalyzer::create(video, detector);
    AnalysisRun run;
    cancelWhileHeld(*analyzer, *detector, run);
    EXPECT_EQ(run.errorKind(), OfflineAnalysisError::Kind::cancelled);
    EXPECT_EQ(detector->callCount(), 4);
    for (const ProgressReport &report : run.progress)
        EXPECT_EQ(report.totalFrames, -1);

    // The run is over: neither a new start nor another cancel brings anything.
    run.start(*analyzer);
    analyzer->cancel();
    // The first completion is still in the list, so this only processes events for a moment, long
    // enough for a stray second one to appear.
    run.waitForCompletion(200);
    EXPECT_EQ(run.completions.size(), 1u);
}

TEST_F(OfflineVideoAnalyzerTest, CancelBeforeStartMeansItNeverRuns)
{
    auto analyzer = OfflineVideoAnalyzer::create(clip(QStringLiteral("never.avi"), 3, 10), detector);
    analyzer->cancel();
    AnalysisRun run;
    run.start(*analyzer);
    // Silence is the expected result, so the wait runs its full 300 milliseconds. Not even a
    // "cancelled" completion is reported for a run that never began.
    EXPECT_FALSE(run.waitForCompletion(300));
    EXPECT_TRUE(run.progress.empty());
    EXPECT_EQ(detector->callCount(), 0);
}

TEST_F(OfflineVideoAnalyzerTest, ASecondStartDoesNothingAndTheRunOutlivesTheCallersReference)
{
    const QUrl video = clip(QStringLiteral("twice.avi"), 6, 10);
    detector->script.assign(6, { smallBody });
    // The hold makes sure that the second start falls in the middle of the run and does not depend
    // on timing.
    detector->holdAtCall = 1;
    auto analyzer = OfflineVideoAnalyzer::create(video, detector);
    AnalysisRun first;
    AnalysisRun second;
    first.start(*analyzer);
    detector->waitUntilHeld();
    second.start(*analyzer); // during the run
    // Drops the caller's only reference while the detector is still holding a frame, so the rest
    // of the run depends on the reference the analysis keeps for itself.
    analyzer.reset(); // the caller lets go
    detector->release();
    ASSERT_TRUE(first.waitForCompletion());
    EXPECT_TRUE(first.succeeded());
    EXPECT_EQ(first.result().poseData.totalFrames(), 6);
    // The handlers passed with the refused start are never called; the reports stay with the first
    // ones.
    EXPECT_TRUE(second.completions.empty());
    EXPECT_TRUE(second.progress.empty());
}

TEST_F(OfflineVideoAnalyzerTest, TwoAnalysersRunSideBySide)
{
    auto detectorB = std::make_shared<ScriptedBodyDetector>();
    detector->script.assign(4, { smallBody });
    detectorB->script.assign(4, { smallBody });
    // The first analyser stands still at its first frame. If both shared one worker, the second
    // could not finish and the wait for it would time out.
    detector->holdAtCall = 0;
    auto a = OfflineVideoAnalyzer::create(clip(QStringLiteral("a.avi"), 4, 10), detector);
    auto b = OfflineVideoAnalyzer::create(clip(QStringLiteral("b.avi"), 4, 10), detectorB);
    AnalysisRun runA;
    AnalysisRun runB;
    runA.start(*a);
    detector->waitUntilHeld();
    runB.start(*b); // finishes while the first is held
    ASSERT_TRUE(runB.waitForCompletion());
    EXPECT_TRUE(runB.succeeded());
    EXPECT_TRUE(runA.completions.empty());
    detector->release();
    ASSERT_TRUE(runA.waitForCompletion());
    EXPECT_TRUE(runA.succeeded());
}

TEST_F(OfflineVideoAnalyzerTest, ReportsForAContextThatIsGoneAreDropped)
{
    detector->script.assign(3, { smallBody });
    // The reports are tied to the life of this object, in the way Qt ties queued calls to their
    // receiver.
    auto context = std::make_unique<QObject>();
    auto analyzer = OfflineVideoAnalyzer::create(clip(QStringLiteral("gone.avi"), 3, 10), detector, context.get());
    AnalysisRun run;
    run.start(*analyzer);
    // Destroyed before any events are processed, so no report can have been delivered yet, and
    // whatever the run posts from here on must not arrive.
    context.reset();
    EXPECT_FALSE(run.waitForCompletion(500));
    EXPECT_TRUE(run.progress.empty());
}

// The import screen's road: stage, analyse the staged copy, then finalize or cancel.
TEST_F(OfflineVideoAnalyzerTest, ImportFlowFinalizesOrLeavesNothingBehind)
{
    QTemporaryDir root;
    // Sends the store to a temporary folder. The override is static and outlives the store, so it
    // is taken back at the end of the test.
    CustomLevelStore::setCustomLevelsRootOverride(root.path());
    CustomLevelStore store;
    const QUrl video = clip(QStringLiteral("My Dance.avi"), 12, 24, { 48, 64 });
    detector->script.assign(12, { smallBody });

    // No title is given, so the level takes the name of the chosen file, "My Dance". The staged
    // copy has a fixed name instead, which is why the recording names video.avi.
    const PendingImport pending = store.stageImport(video, CustomLevelGame::dance, std::nullopt, { "nose" });
    // The analysis reads the staged copy, not the file that was chosen, so the recording belongs
    // to the video that the level keeps.
    auto analyzer = OfflineVideoAnalyzer::create(pending.videoURL, detector);
    AnalysisRun run;
    run.start(*analyzer);
    ASSERT_TRUE(run.waitForCompletion());
    ASSERT_TRUE(run.succeeded());
    EXPECT_EQ(run.result().orientation, QStringLiteral("portrait"));
    EXPECT_EQ(run.result().poseData.videoFilename(), QStringLiteral("video.avi"));
    // The recording and the layout go in together, both from the same successful run.
    const CustomLevel level = store.finalizeImport(pending, run.result().poseData, run.result().orientation);
    EXPECT_EQ(level.title, QStringLiteral("My Dance"));
    const std::optional<QUrl> poseURL = store.poseURL(level);
    ASSERT_TRUE(poseURL);
    QFile pose(poseURL->toLocalFile());
    ASSERT_TRUE(pose.open(QIODevice::ReadOnly));
    // Equal but for the dates, which the file holds in whole seconds.
    EXPECT_EQ(VideoPoseData::fromJson(pose.readAll()).toJson(), run.result().poseData.toJson());
    EXPECT_EQ(store.listCustomLevels(CustomLevelGame::dance), std::vector<CustomLevel> { [&] {
        // The level in memory has a finer creation time than the one read back from disk, so the
        // expected value is cut to whole seconds in UTC before the comparison.
        CustomLevel onDisk = level;
        onDisk.createdAt = QDateTime::fromSecsSinceEpoch(level.createdAt.toSecsSinceEpoch(), QTimeZone::utc());
        return onDisk;
    }() });

    // Cancelled mid-way: the import is cancelled too, and nothing of it stays.
    detector = std::make_shared<ScriptedBodyDetector>();
    detector->script.assign(12, { smallBody });
    // Call numbers begin at 0 again with the new detector, so this holds the sixth frame of the
    // second import.
    detector->holdAtCall = 5;
    const PendingImport second = store.stageImport(video, CustomLevelGame::dance, QStringLiteral("second"), {});
    auto cancelled = OfflineVideoAnalyzer::create(second.videoURL, detector);
    AnalysisRun cancelRun;
    cancelWhileHeld(*cancelled, *detector, cancelRun);
    EXPECT_EQ(cancelRun.errorKind(), OfflineAnalysisError::Kind::cancelled);
    // Stopping the analysis and discarding the staged files are separate steps. The import is
    // cancelled only after the run has ended, when nothing reads the staged video any more.
    store.cancelImport(second);
    EXPECT_FALSE(QDir(second.directory.toLocalFile()).exists());
    // Hidden entries are listed too, so a leftover staging folder would show even if its name
    // began with a dot. Only the folder of the first, finished level may remain.
    EXPECT_EQ(
        QDir(root.path() + QStringLiteral("/dance")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { canonicalText(level.id) });
    EXPECT_EQ(store.listCustomLevels(CustomLevelGame::dance).size(), 1u);
    CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
}

TEST_F(OfflineVideoAnalyzerTest, RotationMetadataTurnsFramesUprightAndSetsTheLayout)
{
    const QString stored = writeMarkedClip(folder.filePath(QStringLiteral("stored.avi")), 3, { 64, 48 });
    ASSERT_FALSE(stored.isEmpty());
    struct Case
    {
        int degrees;
        cv::Size upright;
        const char *layout;
        cv::Point markerCorner; // where the stored top-left corner ends up, upright
    };
    // The corners follow from the 16-pixel square. A quarter turn clockwise takes the top-left
    // corner to the top right of a 48-wide picture, so x = 48 - 16 = 32. A half turn gives (64 -
    // 16, 48 - 16) = (48, 32), and 270 degrees puts it at the bottom left, y = 64 - 16 = 48.
    for (const Case &c :
        std::vector<Case> { { 0, { 64, 48 }, "landscape", { 0, 0 } }, { 90, { 48, 64 }, "portrait", { 32, 0 } },
            { 180, { 64, 48 }, "landscape", { 48, 32 } }, { 270, { 48, 64 }, "portrait", { 0, 48 } } }) {
        const QString rotated = folder.filePath(QStringLiteral("rotated%1.mov").arg(c.degrees));
        ASSERT_TRUE(writeRotatedCopy(stored, rotated, c.degrees)) << c.degrees;
        auto scripted = std::make_shared<ScriptedBodyDetector>();
        scripted->script = { { smallBody } };
        auto analyzer = OfflineVideoAnalyzer::create(QUrl::fromLocalFile(rotated), scripted);
        AnalysisRun run;
        run.start(*analyzer);
        ASSERT_TRUE(run.waitForCompletion()) << c.degrees;
        ASSERT_TRUE(run.succeeded()) << c.degrees;
        EXPECT_EQ(run.result().orientation, QLatin1String(c.layout)) << c.degrees;
        EXPECT_EQ(run.result().poseData.totalFrames(), 3);
        ASSERT_EQ(scripted->sizes.size(), 3u);
        EXPECT_EQ(scripted->sizes[0], c.upright) << c.degrees;
        EXPECT_EQ(scripted->orientations[0], 1);
        // The marker sits where the turn puts it (a 16-pixel square, allowing for JPEG blur).
        const cv::Mat &image = scripted->firstImage;
        // Averages the inner 8x8 pixels of the square, 4 in from each edge, so blurred borders do
        // not count.
        const cv::Scalar marker = cv::mean(image(cv::Rect(c.markerCorner + cv::Point(4, 4), cv::Size(8, 8))));
        EXPECT_GT(marker[0], 200) << c.degrees;
        // The place of the marker mirrored through the middle of the picture. For 90 degrees it is
        // (0, 48), exactly where a turn the wrong way would put the square, so such a mistake
        // fails both checks.
        const cv::Point opposite(image.cols - 16 - c.markerCorner.x, image.rows - 16 - c.markerCorner.y);
        EXPECT_LT(cv::mean(image(cv::Rect(opposite + cv::Point(4, 4), cv::Size(8, 8))))[0], 100) << c.degrees;
    }
}
