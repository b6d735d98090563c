/*
 * Runs one video file through a body detector on a worker thread and turns what it finds into a
 * pose recording. start() moves the state out of idle and queues analyze(), which opens the file,
 * checks its size and length, then takes the frames one by one: scale, convert, detect, keep the
 * largest body, report progress. Failures leave analyze() as exceptions, and start() packs either
 * the error or the result into the outcome it posts last. m_state, guarded by m_stateLock, is how
 * cancel() reaches the worker, which looks at it between frames. The static steps use no object
 * state and need no run.
 */
#include "levels/OfflineVideoAnalyzer.h"

#include "levels/VideoGeometry.h"

#include "pose/Pose.h"
#include "threading/MainThread.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a Kind is added.
const char *analysisErrorKindName(OfflineAnalysisError::Kind kind)
{
    switch (kind) {
    case OfflineAnalysisError::Kind::diskWriteFailed: return "diskWriteFailed";
    case OfflineAnalysisError::Kind::unknown: return "unknown";
    case OfflineAnalysisError::Kind::unreadableVideo: return "unreadableVideo";
    case OfflineAnalysisError::Kind::visionUnavailable: return "visionUnavailable";
    case OfflineAnalysisError::Kind::noPersonDetected: return "noPersonDetected";
    case OfflineAnalysisError::Kind::cancelled: return "cancelled";
    case OfflineAnalysisError::Kind::videoTooLong: return "videoTooLong";
    case OfflineAnalysisError::Kind::frameTooLarge: return "frameTooLarge";
    case OfflineAnalysisError::Kind::incompleteVideo: return "incompleteVideo";
    }
    return "?";
}

// The application's short version, fixed at build time.
QString applicationVersion()
{
#ifdef ZADADUR_VERSION
    const QString version = QStringLiteral(ZADADUR_VERSION);
    if (!version.isEmpty())
        return version;
#endif
    // Reached when the macro is not defined and also when it is defined as an empty text.
    return QStringLiteral("unknown");
}

// Normalized positions stay where they are; INTER_AREA keeps the detail a smaller picture can hold.
cv::Mat scaledForAnalysis(const cv::Mat &frame)
{
    const int longSide = std::max(frame.cols, frame.rows);
    // A small enough picture is returned as the same cv::Mat, sharing its pixels with the caller's
    // frame; only a larger one gets pixels of its own.
    if (longSide <= OfflineVideoAnalyzer::analysisLongSide)
        return frame;
    // One scale for both sides keeps the proportions: 3840 × 2160 gives 0.5 and so 1920 × 1080.
    // The max with 1 below keeps a very thin picture from rounding to a side of 0, which
    // cv::resize refuses.
    const double scale = double(OfflineVideoAnalyzer::analysisLongSide) / longSide;
    cv::Mat scaled;
    cv::resize(frame, scaled,
        cv::Size(std::max(1, int(std::lround(frame.cols * scale))), std::max(1, int(std::lround(frame.rows * scale)))),
        0, 0, cv::INTER_AREA);
    return scaled;
}

// Gives the detector four channels whatever the decoder delivered. A channel count other than 1, 3
// or 4 yields an empty picture, which analyze() records as a frame without a pose.
cv::Mat toBgra(const cv::Mat &frame)
{
    cv::Mat bgra;
    switch (frame.channels()) {
    case 1: cv::cvtColor(frame, bgra, cv::COLOR_GRAY2BGRA); break;
    case 3: cv::cvtColor(frame, bgra, cv::COLOR_BGR2BGRA); break;
    // Cloned, since a plain assignment would share the pixels of the frame that the read loop
    // decodes into again.
    case 4: bgra = frame.clone(); break;
    default: break;
    }
    return bgra;
}
} // namespace

// Builds what() as the kind's name plus the detail, for example "incompleteVideo: 480 of 1000
// frames". The base class is initialized before the members, so underlyingError is still whole
// when the text is made and is moved only afterwards.
OfflineAnalysisError::OfflineAnalysisError(Kind kind, QString underlyingError)
    : std::runtime_error(std::string(analysisErrorKindName(kind))
        + (underlyingError.isEmpty() ? std::string() : ": " + underlyingError.toStdString()))
    , m_kind(kind)
    , m_underlyingError(std::move(underlyingError))
{
}

OfflineAnalysisError OfflineAnalysisError::videoTooLong(double longestSeconds)
{
    // The other kinds leave m_longestSeconds at 0; this factory is where it gets a value.
    OfflineAnalysisError error(Kind::videoTooLong);
    error.m_longestSeconds = longestSeconds;
    return error;
}

// ---- Pure steps ----

qint64 OfflineVideoAnalyzer::frameRate(qint64 framesRead, double duration)
{
    if (framesRead >= 1 && duration > 0) {
        // 300 frames over 10.01 s are 29.97, which rounds to 30. A tiny duration can push the
        // quotient to infinity or past the 64-bit range, where llround has no defined result; the
        // bound just under 2^63 sends those cases to the fallback.
        const double rate = double(framesRead) / duration;
        if (std::isfinite(rate) && rate < 9.0e18)
            return std::llround(rate); // halves away from zero
    }
    return 30;
}

QString OfflineVideoAnalyzer::layoutLabel(int naturalWidth, int naturalHeight, int rotationDegrees)
{
    // Compared by absolute value because the turned size carries signs: 1920 × 1080 at 90 degrees
    // comes back as (-1080, 1920), which is "portrait".
    const QSizeF size = VideoGeometry{naturalWidth, naturalHeight, rotationDegrees}.rotatedSize();
    return std::abs(size.height()) > std::abs(size.width()) ? QStringLiteral("portrait") : QStringLiteral("landscape");
}

// Filters the joints first and measures the box afterwards, so an uncertain joint far from the
// body does not inflate the area by which largestPose() chooses.
std::optional<PoseDataRecord> OfflineVideoAnalyzer::poseRecord(const BodyPoseObservation &observation)
{
    std::vector<LandmarkData> landmarks;
    for (const auto &[joint, point] : observation.points) {
        if (!(point.confidence >= 0.2f)) // also drops NaN
            continue;
        landmarks.emplace_back(
            bodyJointKeyText(joint), float(point.location.x()), float(point.location.y()), point.confidence);
    }
    if (landmarks.empty())
        return std::nullopt;
    // Starting from the first landmark needs the list to be non-empty, which the return above
    // ensures. A single landmark gives a box of area 0 but still counts as a pose.
    float minX = landmarks.front().x(), maxX = minX;
    float minY = landmarks.front().y(), maxY = minY;
    for (const LandmarkData &landmark : landmarks) {
        minX = std::min(minX, landmark.x());
        maxX = std::max(maxX, landmark.x());
        minY = std::min(minY, landmark.y());
        maxY = std::max(maxY, landmark.y());
    }
    // Corners at (0.2, 0.1) and (0.5, 0.9) give 0.3 × 0.8 = 0.24 of the picture. A NaN coordinate
    // in the first landmark survives the min and max calls, so the product can be NaN; the negated
    // test catches that as well as a negative value.
    float area = (maxX - minX) * (maxY - minY);
    if (!(area >= 0))
        area = 0;
    return PoseDataRecord(std::move(landmarks), area);
}

std::optional<PoseDataRecord> OfflineVideoAnalyzer::largestPose(const std::vector<BodyPoseObservation> &observations)
{
    std::optional<PoseDataRecord> best;
    for (const BodyPoseObservation &observation : observations) {
        std::optional<PoseDataRecord> pose = poseRecord(observation);
        // Strictly greater, so areas 0.1, 0.24, 0.24 keep the second pose. The first usable pose
        // is taken whatever its area, 0 included.
        if (pose && (!best || pose->area() > best->area()))
            best = std::move(pose);
    }
    return best;
}

// Measures the size of a frame by encoding real documents instead of assuming it, so the cap
// follows changes in the JSON layout. The measurement does not depend on poseByteLimit and is
// therefore made once, on the first call, and kept.
qint64 OfflineVideoAnalyzer::maximumFrames(qint64 poseByteLimit)
{
    // Two documents that differ by one such frame: the difference is what a frame adds, indentation and
    // separators included.
    static const qint64 frameBytes = [] {
        // A frame with every joint from root to rightAnkle; the loop relies on the enumerators
        // between those two being consecutive.
        std::vector<LandmarkData> landmarks;
        for (int joint = int(BodyJoint2D::root); joint <= int(BodyJoint2D::rightAnkle); ++joint)
            landmarks.emplace_back(bodyJointKeyText(BodyJoint2D(joint)), -1.17549435e-38f, -1.17549435e-38f,
                -1.17549435e-38f);
        // Values with a sign, many digits and an exponent take the most text, so an ordinary frame
        // comes out shorter than this one.
        const FrameData frame(-1.2345678901234567e-300, std::numeric_limits<qint64>::min(),
            { PoseDataRecord(landmarks, -1.17549435e-38f) });
        // The document's own fields are the same for both counts, totalFrames included, so they
        // cancel out in the subtraction.
        const auto document = [&](qint64 count) {
            return VideoPoseData(QString(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), 0, 0, 0,
                std::vector<FrameData>(size_t(count), frame), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                QString(), 1)
                .toJson()
                .size();
        };
        return qint64(document(2) - document(1));
    }();
    // Room for the document's own keys (the video's file name and the version are short).
    constexpr qint64 documentRoom = 64 * 1024;
    // If a frame took 4,000 bytes, a limit of 1,065,536 would leave 1,000,000 after the reserved
    // room and allow 250 frames. A limit below that room gives a negative quotient, raised to 0.
    return std::max<qint64>(0, (poseByteLimit - documentRoom) / frameBytes);
}

// ---- The run ----

std::shared_ptr<OfflineVideoAnalyzer> OfflineVideoAnalyzer::create(const QUrl &videoURL,
    std::shared_ptr<BodyPoseDetecting> detector, QObject *context, qint64 poseByteLimit)
{
    // The constructor is private, which std::make_shared could not call. Ownership by a shared_ptr
    // is required, because start() uses shared_from_this().
    return std::shared_ptr<OfflineVideoAnalyzer>(
        new OfflineVideoAnalyzer(videoURL, std::move(detector), context, poseByteLimit));
}

OfflineVideoAnalyzer::OfflineVideoAnalyzer(const QUrl &videoURL, std::shared_ptr<BodyPoseDetecting> detector,
    QObject *context, qint64 poseByteLimit)
    : m_videoURL(videoURL)
    , m_detector(std::move(detector))
    , m_context(context)
    , m_hasContext(context != nullptr)
    , m_poseByteLimit(poseByteLimit)
{
}

// The run holds the analyser, so the last reference drops either inside the run (the queue then ends
// by itself) or after the run has finished.
OfflineVideoAnalyzer::~OfflineVideoAnalyzer() = default;

void OfflineVideoAnalyzer::start(Progress progress, Completion completion)
{
    {
        // The test and the change to starting happen under one lock, so of two threads calling
        // start() together only one gets past this block and creates m_run.
        std::lock_guard lock(m_stateLock);
        if (m_state != RunState::idle)
            return;
        m_state = RunState::starting;
    }
    m_run = std::make_unique<SerialQueue>(QStringLiteral("offline-video"));
    // The job owns a reference to the analyser, so the caller may drop its own while the run goes
    // on. It is mutable so that completion can be moved on into the final report.
    m_run->async([self = shared_from_this(), progress = std::move(progress),
                  completion = std::move(completion)]() mutable {
        std::optional<OfflineAnalysisOutcome> outcome;
        try {
            // OfflineAnalysisError derives from std::exception, so its handler has to stay first;
            // behind the general one, each specific kind would turn into unknown. Between them the
            // handlers fill outcome on every path, which the dereference below relies on.
            outcome.emplace(self->analyze(progress));
        } catch (const OfflineAnalysisError &error) {
            outcome.emplace(error);
        } catch (const std::exception &error) {
            outcome.emplace(OfflineAnalysisError(OfflineAnalysisError::Kind::unknown, QString::fromUtf8(error.what())));
        } catch (...) {
            outcome.emplace(OfflineAnalysisError(OfflineAnalysisError::Kind::unknown));
        }
        {
            // Set before the completion is posted, so the completion never finds the run still
            // reading. A cancel() arriving after the last check in analyze() no longer changes the
            // outcome.
            std::lock_guard lock(self->m_stateLock);
            self->m_state = RunState::finished;
        }
        // Posted after everything analyze() has posted, which puts the completion behind the last
        // progress report.
        self->post([completion = std::move(completion), outcome = std::move(*outcome)] {
            if (completion)
                completion(outcome);
        });
    });
}

void OfflineVideoAnalyzer::cancel()
{
    // A frame being decoded or detected cannot be interrupted; the run sees the state after it.
    std::lock_guard lock(m_stateLock);
    // Written whatever the state was: from idle it blocks a later start(), during a run it is
    // picked up by isCancelled(), and after the end it has no effect.
    m_state = RunState::cancelled;
}

bool OfflineVideoAnalyzer::isCancelled()
{
    std::lock_guard lock(m_stateLock);
    return m_state == RunState::cancelled;
}

// A QPointer becomes null when its object is destroyed and then looks as if no context had been
// given. m_hasContext keeps the two cases apart, so reports for a dead context do not go out
// through the overload without one.
void OfflineVideoAnalyzer::post(std::function<void()> report)
{
    if (m_hasContext)
        postToMainThread(m_context, std::move(report));
    else
        postToMainThread(std::move(report));
}

// Runs on the worker thread and orders its checks from cheap to costly, so a file that cannot be
// used is refused before any frame is decoded where the stream allows it. It returns only a
// complete recording; every other end is an exception that start() converts.
OfflineAnalysisResult OfflineVideoAnalyzer::analyze(const Progress &progress)
{
    using Kind = OfflineAnalysisError::Kind;
    if (!m_detector)
        throw OfflineAnalysisError(Kind::visionUnavailable);

    const QString path = m_videoURL.toLocalFile();
    // toLocalFile() is empty for a URL that is not a local file, so remote addresses end here too.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw OfflineAnalysisError(Kind::unreadableVideo);
    cv::VideoCapture capture;
    try {
        // Opening can fail by throwing or by leaving the capture closed; both are reported as
        // unreadableVideo.
        capture.open(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
    } catch (const cv::Exception &) {
        throw OfflineAnalysisError(Kind::unreadableVideo);
    }
    if (!capture.isOpened())
        throw OfflineAnalysisError(Kind::unreadableVideo);

    const std::optional<VideoGeometry> geometry = readVideoGeometry(capture);
    if (!geometry)
        throw OfflineAnalysisError(Kind::unreadableVideo);
    // The parameters are 64-bit so the product cannot overflow an int: 100,000 × 100,000 is
    // already 10^10. Exactly 4096 × 4096 is still accepted.
    const auto tooLarge = [](qint64 width, qint64 height) { return width * height > maxFramePixels; };
    if (tooLarge(geometry->naturalWidth, geometry->naturalHeight))
        throw OfflineAnalysisError(Kind::frameTooLarge);
    const QString orientation = layoutLabel(geometry->naturalWidth, geometry->naturalHeight, geometry->rotationDegrees);

    {
        std::lock_guard lock(m_stateLock);
        // A cancel() that came between start() and this point must not be overwritten by reading,
        // so the check and the change share one lock.
        if (m_state == RunState::cancelled)
            throw OfflineAnalysisError(Kind::cancelled);
        m_state = RunState::reading;
    }

    // OpenCV knows the stream's frame count and rate, not the container's duration; for the files this
    // reads they are the same length.
    const double frameCount = capture.get(cv::CAP_PROP_FRAME_COUNT);
    const double streamRate = capture.get(cv::CAP_PROP_FPS);
    // The fallback rate is for spacing frames and for the length named in videoTooLong; duration
    // below is computed only from a rate the stream itself gave. 300 frames at 30 give 10 s.
    const double fps = std::isfinite(streamRate) && streamRate > 0 ? streamRate : 30.0;
    double duration = 0;
    if (std::isfinite(frameCount) && frameCount > 0 && std::isfinite(streamRate) && streamRate > 0)
        duration = frameCount / fps;
    // A stream that does not say its length (raw H.264) gives its frames no times either: they are
    // spaced by the frame rate, and its duration is then that of the frames read.
    const bool lengthUnknown = duration == 0;
    // Refused before the long analysis when the stream says how long it is; counted while reading
    // otherwise.
    const qint64 maxFrames = maximumFrames(m_poseByteLimit);
    // With a cap of 9,000 frames at 30 per second the error names 300 s. At 60 per second the same
    // cap is 150 s, since the limit is on frames and not on time.
    const auto tooLong = [&] { return OfflineAnalysisError::videoTooLong(double(maxFrames) / fps); };
    if (std::isfinite(frameCount) && frameCount > double(maxFrames))
        throw tooLong();

    std::vector<FrameData> frames;
    qint64 framesRead = 0;
    bool personSeen = false;
    // Below any real fraction, so the first frame already passes the step test and is reported.
    double lastReportedFraction = -1;
    if (isCancelled())
        throw OfflineAnalysisError(Kind::cancelled);

    cv::Mat decoded;
    // read() returns false at the end of the stream and also when it cannot go on, so the loop's
    // end alone does not prove that the file was complete; the frame count is compared afterwards.
    while (capture.read(decoded)) {
        double timestamp = capture.get(cv::CAP_PROP_POS_MSEC) / 1000.0;
        // The first frame keeps the time it was given. Later ones with zero, negative or NaN times
        // are placed by their number: frame 45 at 30 per second lands at 1.5 s.
        if (lengthUnknown && framesRead > 0 && !(timestamp > 0))
            timestamp = double(framesRead) / fps;

        // Checked again on the real picture, whose size may differ from what the stream announced.
        if (tooLarge(decoded.cols, decoded.rows))
            throw OfflineAnalysisError(Kind::frameTooLarge);
        // Tested before the frame is used, so a video of exactly maxFrames passes and one more
        // frame fails the run instead of being cut off silently.
        if (framesRead >= maxFrames)
            throw tooLong();
        std::optional<PoseDataRecord> pose;
        if (!decoded.empty()) {
            VisionImage image;
            image.bgra = toBgra(scaledForAnalysis(decoded));
            image.orientation = 1; // already upright
            if (!image.bgra.empty()) {
                try {
                    pose = largestPose(m_detector->detectBodies(image));
                } catch (const std::exception &) {
                    // A frame whose detection fails is recorded without a pose.
                }
            }
        }
        personSeen = personSeen || pose.has_value();
        std::vector<PoseDataRecord> poses;
        if (pose)
            poses.push_back(std::move(*pose));
        // framesRead is still the zero-based index of this frame. Frames without a pose are stored
        // too, so a frame's position in the list equals its frameIndex.
        frames.emplace_back(timestamp, framesRead, std::move(poses));
        ++framesRead;

        // A stream that does not say its length (raw H.264) is measured against the cap, the most the
        // run can read of it.
        const double fraction = duration > 0 ? std::min(1.0, timestamp / duration)
            : maxFrames > 0                  ? std::min(1.0, double(framesRead) / double(maxFrames))
                                             : 0.0;
        // Steps of half a percent limit a run to about 200 reports however many frames it has. A
        // timestamp that jumps back gives a negative difference and no report, so the reported
        // fraction does not fall.
        if (fraction - lastReportedFraction >= 0.005) { // false for NaN
            lastReportedFraction = fraction;
            if (progress) {
                const qint64 count = framesRead;
                // Everything is captured by value, because the closure runs later on the main
                // thread while this loop has moved on.
                post([progress, fraction, count] { progress(fraction, count, -1); });
            }
        }
        if (isCancelled())
            throw OfflineAnalysisError(Kind::cancelled);
    }
    capture.release();

    // Covers a cancel() that arrived during the last read, the one that found no more frames.
    if (isCancelled())
        throw OfflineAnalysisError(Kind::cancelled);
    // A stream that announces its frames and gives less than half of them is a file cut short: its
    // level would hold a fragment without a word.
    if (std::isfinite(frameCount) && frameCount >= 2 && double(framesRead) < frameCount / 2)
        throw OfflineAnalysisError(Kind::incompleteVideo,
            QStringLiteral("%1 of %2 frames").arg(framesRead).arg(qint64(frameCount)));
    if (!personSeen)
        throw OfflineAnalysisError(Kind::noPersonDetected);

    if (progress) {
        const qint64 count = framesRead;
        post([progress, count] { progress(1.0, count, count); });
    }
    // 450 frames at the assumed 30 per second give 15 s, the same spacing their timestamps were
    // given in the loop.
    if (lengthUnknown)
        duration = double(framesRead) / fps;
    // Both dates come from the clock at the end of the run; neither is read from the video.
    const QDateTime recordedAt = QDateTime::currentDateTimeUtc();
    const QDateTime analyzedAt = QDateTime::currentDateTimeUtc();
    VideoPoseData poseData(QFileInfo(path).fileName(), recordedAt, duration, frameRate(framesRead, duration),
        framesRead, std::move(frames), analyzedAt, applicationVersion(), 1);
    return OfflineAnalysisResult { std::move(poseData), orientation };
}
