// The follow-along game model in play on a 10-minute level (18,000 recorded frames of 17 joints):
//  - one live frame (mapping, scaling and scoring) plus one target update (nearest frame, targets,
//    scoring), per step, in milliseconds;
//  - the scan of the whole recording for the performer's body height.
#include "BenchReport.h"
#include "followalong/FollowAlongGameViewModel.h"
#include "pose/PipelineLatencyTracker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

class SilentPlayer final : public FollowAlongVideoPlaying
{
public:
    void play() override {}
    void pause() override {}
    void seekToStart() override {}
    void restart() override {}
    bool isPlaying() const override { return false; }
    double currentTime() const override { return 0; }
};

const std::vector<std::pair<QString, QPointF>> standing{
    {"nose", {0.5, 0.88}},          {"left_eye_1", {0.52, 0.9}},    {"right_eye_1", {0.48, 0.9}},
    {"left_ear_1", {0.54, 0.88}},   {"right_ear_1", {0.46, 0.88}},  {"left_shoulder_1", {0.6, 0.72}},
    {"right_shoulder_1", {0.4, 0.72}}, {"left_elbow_1", {0.65, 0.6}}, {"right_elbow_1", {0.35, 0.6}},
    {"left_wrist_1", {0.7, 0.5}},   {"right_wrist_1", {0.3, 0.5}},  {"left_hip_1", {0.55, 0.45}},
    {"right_hip_1", {0.45, 0.45}},  {"left_knee_1", {0.55, 0.28}},  {"right_knee_1", {0.45, 0.28}},
    {"left_ankle_1", {0.55, 0.1}},  {"right_ankle_1", {0.45, 0.1}},
};

// The standing figure with its arms swinging, at a time in seconds.
std::vector<std::pair<QString, QPointF>> figureAt(double t)
{
    std::vector<std::pair<QString, QPointF>> joints = standing;
    for (auto &[name, point] : joints) {
        if (name.contains("wrist") || name.contains("elbow"))
            point += QPointF(0.05 * std::sin(t * 2), 0.1 * std::sin(t * 3));
    }
    return joints;
}

Pose livePose(const std::vector<std::pair<QString, QPointF>> &joints)
{
    BodyPoseObservation observation;
    observation.confidence = 0.9f;
    for (const auto &[name, point] : joints) {
        for (int joint = int(BodyJoint2D::root); joint <= int(BodyJoint2D::rightAnkle); ++joint) {
            if (Pose::unifiedName(BodyJoint2D(joint)) == name)
                observation.points[BodyJoint2D(joint)] = {QPointF(1 - point.x(), point.y()), 0.9f};
        }
    }
    return *Pose::fromObservation(observation);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZadadurBenchmark"));
    QTemporaryDir folder;
    constexpr int frameCount = 18000;

    std::vector<FrameData> frames;
    frames.reserve(frameCount);
    for (int i = 0; i < frameCount; ++i) {
        std::vector<LandmarkData> landmarks;
        for (const auto &[name, point] : figureAt(i / 30.0))
            landmarks.emplace_back(name, float(point.x()), float(point.y()), 0.9f);
        frames.emplace_back(i / 30.0, i, std::vector<PoseDataRecord>{PoseDataRecord(std::move(landmarks), 0.3f)});
    }
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const VideoPoseData data(QStringLiteral("long.mp4"), at, frameCount / 30.0, 30, frameCount, std::move(frames), at,
                             QStringLiteral("1.0"), 1);
    const QString posePath = folder.filePath(QStringLiteral("long.json"));
    QFile file(posePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data.toJson()) < 0)
        return 1;
    file.close();

    // The scan, as the model runs it off the main thread.
    std::vector<double> scans;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer clock;
        clock.start();
        const std::optional<double> height = FollowAlongGameViewModel::videoReferenceHeight(data);
        scans.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!height)
            return 1;
    }

    double now = 1000;
    FollowAlongGameViewModel::Dependencies d;
    d.makeVideoCapture = [] { return std::shared_ptr<VideoCapture>(); };
    d.makeProcessingChain = [](std::shared_ptr<VideoCapture>, std::shared_ptr<PipelineLatencyTracker>) {
        return std::shared_ptr<VideoProcessingChain>();
    };
    d.availableCamerasProvider = [] { return QList<CameraDeviceInfo>(); };
    d.authorizationStatusProvider = [] { return CameraAuthorizationStatus::denied; };
    d.requestAccessHandler = [](std::function<void(bool)>) {};
    d.mediaClock = [&now] { return now; };
    d.makePlayer = [](const QUrl &) { return std::make_unique<SilentPlayer>(); };
    d.videoGeometry = [](const QUrl &) { return std::optional<VideoGeometry>(VideoGeometry{1280, 720, 0}); };

    const PlayableLevel level{PlayableLevel::Bundled{1}, QUrl::fromLocalFile(folder.filePath(QStringLiteral("long.mp4"))),
                              QUrl::fromLocalFile(posePath),
                              {"left_wrist_1", "right_wrist_1", "left_ankle_1", "right_ankle_1", "left_elbow_1",
                               "right_elbow_1", "left_knee_1", "right_knee_1"},
                              QStringLiteral("landscape"), QStringLiteral("1")};
    KungFuGameViewModel model(level, d);
    model.loadPoseData();
    model.setOverlaySize(QSizeF(1280, 720));
    model.updateVideoContentRect();
    model.setStartCircleCenter(QPointF(1280 * 0.7, 720 * 0.5));
    model.handleDetectedPoses({livePose(standing)}, QSizeF(1280, 720));
    if (model.mode() != FollowAlongGameViewModel::GameMode::gameplay)
        return 1;

    std::vector<double> steps;
    for (int i = 0; i < 20000; ++i) {
        const double videoTime = std::fmod(i / 30.0, frameCount / 30.0);
        const Pose live = livePose(figureAt(videoTime));
        now += 1.0 / 30;
        QElapsedTimer clock;
        clock.start();
        model.handleDetectedPoses({live}, QSizeF(1280, 720));
        model.updateTargets(videoTime);
        steps.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("score %d of %d steps\n", model.score(), int(steps.size()));
    bench::printReport({{"frameAndTargetsMedianMs", bench::median(steps)},
                        {"frameAndTargetsP95Ms", bench::percentile(steps, 0.95)},
                        {"referenceHeightScanMedianMs", bench::median(scans)},
                        {"referenceHeightScanP95Ms", bench::percentile(scans, 0.95)},
                        {"recordedFrames", double(frameCount)}});
    return 0;
}
