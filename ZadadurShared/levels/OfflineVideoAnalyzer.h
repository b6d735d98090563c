#pragma once
// Turns a video file into a pose recording: decodes every frame of the file's video stream (OpenCV's
// FFmpeg reader, frames turned upright by the file's rotation metadata), finds the bodies in each frame
// with the injected 2D body detector, keeps the largest body per frame, and hands back a VideoPoseData
// together with the layout label "portrait" or "landscape". Nothing is written to disk.
//
// One analyser analyses one file once. The run has its own serial queue (one worker thread); progress and
// completion reach the caller on the main thread (postToMainThread), in the order
// the run issued them: progress reports, then after a successful run the final report (1, N, N), then
// the completion, exactly once. start() and cancel() may be called from any thread. The run keeps the
// analyser alive until its completion is issued; only cancel() stops it early.
//
// Units: times in seconds from the start of the video; landmarks normalized 0 to 1 in the upright frame,
// origin at the lower left, y up; landmark names are the detector's joint key text
// ("left_shoulder_1_joint", "root": bodyJointKeyText), which readers turn into unified keys.
#include "levels/RecordFile.h"
#include "levels/VideoPoseData.h"
#include "threading/SerialQueue.h"
#include "vision/VisionRequests.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <variant>

struct OfflineAnalysisResult
{
    VideoPoseData poseData;
    QString orientation; // "portrait" or "landscape"
};

// Carries no user text: the screen that runs the analysis words the cases.
class OfflineAnalysisError : public std::runtime_error
{
public:
    enum class Kind {
        diskWriteFailed,
        unknown,
        unreadableVideo,
        visionUnavailable,
        noPersonDetected,
        cancelled,
        // More frames than a level's pose file can hold; see longestSeconds().
        videoTooLong,
        // Frames of more than OfflineVideoAnalyzer::maxFramePixels.
        frameTooLarge,
        // The file ends long before the frames its stream announces (a copy cut short).
        incompleteVideo,
    };

    explicit OfflineAnalysisError(Kind kind, QString underlyingError = {});
    // videoTooLong: the longest video of this one's frame rate that a level takes.
    static OfflineAnalysisError videoTooLong(double longestSeconds);

    Kind kind() const { return m_kind; }
    // The platform error behind diskWriteFailed and unknown.
    const QString &underlyingError() const { return m_underlyingError; }
    double longestSeconds() const { return m_longestSeconds; }

private:
    Kind m_kind;
    QString m_underlyingError;
    double m_longestSeconds = 0;
};

using OfflineAnalysisOutcome = std::variant<OfflineAnalysisResult, OfflineAnalysisError>;

class OfflineVideoAnalyzer : public std::enable_shared_from_this<OfflineVideoAnalyzer>
{
public:
    // fraction 0 to 1 (of the duration; of maximumFrames() for a stream that does not say its length),
    // frames read so far, total frames (-1 while reading; N in the final report).
    using Progress = std::function<void(double fraction, qint64 framesRead, qint64 totalFrames)>;
    using Completion = std::function<void(const OfflineAnalysisOutcome &outcome)>;

    // Decoded frames of more pixels than this (4096 × 4096) are refused: their decoding alone takes
    // hundreds of megabytes per frame. Larger sides than analysisLongSide are scaled down to it before
    // detection, which works on far smaller pictures anyway.
    static constexpr qint64 maxFramePixels = qint64(4096) * 4096;
    static constexpr int analysisLongSide = 1920;

    // An idle analyser; nothing is opened yet. detector: the body detector, used on the worker thread
    // only (none: the run fails with visionUnavailable). context: an object of the main thread whose
    // end drops the reports still to come; none: reports are delivered as long as the application runs.
    // poseByteLimit: the size the level's pose file may reach (the limit its readers keep); a video of
    // more frames than maximumFrames(poseByteLimit) fails with videoTooLong, before any detection when
    // its stream announces its frame count.
    static std::shared_ptr<OfflineVideoAnalyzer> create(const QUrl &videoURL,
        std::shared_ptr<BodyPoseDetecting> detector, QObject *context = nullptr,
        qint64 poseByteLimit = RecordFile::poseLimit);
    ~OfflineVideoAnalyzer();

    const QUrl &videoURL() const { return m_videoURL; }

    // Starts the run and returns at once. Does nothing (and never calls either closure) unless idle:
    // an analyser runs at most once, and one cancelled before its start never runs.
    void start(Progress progress, Completion completion);
    // Asks the run to stop; it ends with cancelled at its next check (after the current frame).
    void cancel();

    // The pure steps of a run.
    // N frames over the duration, rounded half away from zero; 30 without frames or duration.
    static qint64 frameRate(qint64 framesRead, double duration);
    // "portrait" when the picture, turned by the rotation, is taller than wide; a square is "landscape".
    static QString layoutLabel(int naturalWidth, int naturalHeight, int rotationDegrees);
    // The joints of at least 0.2 confidence (a NaN is dropped; the root counts), in the detector's order, with their
    // bounding-box area (0 for a negative or NaN product); none when no joint is kept.
    static std::optional<PoseDataRecord> poseRecord(const BodyPoseObservation &observation);
    // The largest of the frame's poses; the first one reported wins a tie.
    static std::optional<PoseDataRecord> largestPose(const std::vector<BodyPoseObservation> &observations);
    // The most frames whose recording surely fits poseByteLimit bytes: each frame counted at the size of
    // one with a pose of every joint, written with the longest numbers.
    static qint64 maximumFrames(qint64 poseByteLimit);

private:
    enum class RunState { idle, starting, reading, cancelled, finished };

    OfflineVideoAnalyzer(const QUrl &videoURL, std::shared_ptr<BodyPoseDetecting> detector, QObject *context,
        qint64 poseByteLimit);

    OfflineAnalysisResult analyze(const Progress &progress);
    bool isCancelled();
    void post(std::function<void()> report);

    const QUrl m_videoURL;
    const std::shared_ptr<BodyPoseDetecting> m_detector;
    const QPointer<QObject> m_context;
    const bool m_hasContext;
    const qint64 m_poseByteLimit;

    std::mutex m_stateLock; // guards m_state
    RunState m_state = RunState::idle;
    std::unique_ptr<SerialQueue> m_run; // made by start(); runs the analysis

};
