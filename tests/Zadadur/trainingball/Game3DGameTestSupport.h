#pragma once
// A training-ball model on a fake clock and scheduler, with scenarios written into its own resources.
#include "TrainingBallTestSupport.h"

#include "TestEnvironment.h"
#include "pose/Pose.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QColor>
#include <QImage>

#include <functional>
#include <map>

// Media time and delayed steps: advance() runs what falls due, in order.
class FakeTime
{
public:
    double now = 1000;

    void schedule(double seconds, std::function<void()> action) { m_tasks.emplace(now + seconds, std::move(action)); }

    void advance(double seconds)
    {
        const double target = now + seconds;
        while (!m_tasks.empty() && m_tasks.begin()->first <= target + 1e-9) {
            auto task = m_tasks.extract(m_tasks.begin());
            now = std::max(now, task.key());
            task.mapped()();
        }
        now = target;
    }

    bool idle() const { return m_tasks.empty(); }

private:
    std::multimap<double, std::function<void()>> m_tasks;
};

inline Game3DGameViewModel::Dependencies fakeDependencies(FakeTime &time)
{
    Game3DGameViewModel::Dependencies d;
    d.mediaClock = [&time] { return time.now; };
    d.scheduleAfter = [&time](double seconds, std::function<void()> action) { time.schedule(seconds, std::move(action)); };
    d.runsPlaybackTimer = false;
    d.playsSounds = false;
    d.authorizationStatusProvider = [] { return CameraAuthorizationStatus::authorized; };
    return d;
}

// Landmark names as recordings store them.
inline const QString kNose = QStringLiteral("nose");
inline const QString kNeck = QStringLiteral("neck_1");

struct LandmarkAt
{
    QString name;
    float x = 0.5f;
    float y = 0.5f;
};

// `count` frames, each with one pose of the given landmarks (frames listed in `empty` have none).
inline VideoPoseData recordingWith(int count, const std::vector<LandmarkAt> &landmarks, std::vector<int> empty = {},
    std::optional<qint64> totalFrames = std::nullopt)
{
    std::vector<FrameData> frames;
    for (int i = 0; i < count; ++i) {
        std::vector<PoseDataRecord> poses;
        if (std::find(empty.begin(), empty.end(), i) == empty.end()) {
            std::vector<LandmarkData> marks;
            for (const LandmarkAt &l : landmarks)
                marks.emplace_back(l.name, l.x, l.y, 0.9f);
            poses.emplace_back(std::move(marks), 0.5f);
        }
        frames.emplace_back(double(i) / 30, qint64(i), std::move(poses));
    }
    const QDateTime date(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    return VideoPoseData(QStringLiteral("clip.mp4"), date, double(count) / 30, 30, totalFrames.value_or(count),
        std::move(frames), date, QStringLiteral("1.0.0"), 1);
}

// A catalogue of scenarios (id, landmarks, recording), each written as "<id>.json".
struct ScenarioSpec
{
    QString id;
    QStringList landmarks;
    VideoPoseData recording;
};

class Game3DFixture
{
public:
    FakeTime time;
    TemporaryResources resources;
    std::unique_ptr<Game3DGameViewModel> model;

    explicit Game3DFixture(const std::vector<ScenarioSpec> &scenarios = {})
    {
        TestEnvironment::clearSettings();
        QByteArray list;
        int number = 1;
        for (const ScenarioSpec &s : scenarios) {
            QByteArray names;
            for (const QString &name : s.landmarks)
                names += (names.isEmpty() ? "\"" : ", \"") + name.toUtf8() + "\"";
            list += (list.isEmpty() ? "" : ", ") + QByteArray(R"({"id": ")") + s.id.toUtf8() + R"(", "number": )"
                + QByteArray::number(number++) + R"(, "file": ")" + s.id.toUtf8() + R"(.json", "landmarks": [)" + names
                + "]}";
            resources.write(s.id + QStringLiteral(".json"), s.recording.toJson());
        }
        if (!scenarios.empty())
            resources.write(QStringLiteral("PreRecordedConfig.json"), R"({"scenarios": [)" + list + "]}");
        model = std::make_unique<Game3DGameViewModel>(resources.path(), openStandardSettings(), fakeDependencies(time));
    }

    ~Game3DFixture() { TestEnvironment::clearSettings(); }

    // Loads the catalogue and its starting scenario and waits for the load.
    void loadFirst()
    {
        model->loadPrerecordConfig();
        model->loadScenario(*model->activeScenarioConfig());
        waitForLoad();
    }

    void waitForLoad()
    {
        const QDeadlineTimer deadline(20000);
        while (model->isScenarioLoading() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(model->isScenarioLoading());
    }

    // Applies a recording as the active scenario at once (no file).
    void apply(const VideoPoseData &recording, QStringList landmarks = {})
    {
        PreRecordedScenarioConfig scenario;
        scenario.id = QStringLiteral("test");
        scenario.file = QStringLiteral("test.json");
        scenario.landmarks = std::move(landmarks);
        model->applyLoadedScenario(scenario, recording);
    }

    // Ends the intro banner (the level's playback starts).
    void finishIntro() { time.advance(Game3DGameViewModel::levelIntroDisplayDuration); }

    // One tick `seconds` after the last.
    void tickAfter(double seconds)
    {
        time.advance(seconds);
        model->tick();
    }

    // Live pose of one body with landmarks at picture positions.
    void showPose(const std::vector<LandmarkAt> &landmarks)
    {
        Game3DGameViewModel::LivePose pose;
        pose.area = 0.4;
        for (const LandmarkAt &l : landmarks)
            pose.landmarks.push_back({l.name, l.x, l.y});
        model->handleDetectedPoses({pose});
    }

    const SceneNode &node(TrainingBallScene::NodeId id) const { return model->sceneData().node(id); }
};

// A pose that touches the given shown points with the given joints of the webcam's picture (the
// tutorial shows it mirrored).
inline Pose poseTouching(const std::map<BodyJoint2D, QPointF> &shown)
{
    BodyPoseObservation observation;
    observation.confidence = 0.9f;
    observation.points[BodyJoint2D::nose] = {{0.5, 0.85}, 0.9f};
    for (const auto &[joint, point] : shown)
        observation.points[joint] = {{1 - point.x(), point.y()}, 0.9f};
    return *Pose::fromObservation(observation);
}

// Pixels of a picture that pass the test, every second one in each direction.
inline int countPixels(const QImage &image, const std::function<bool(QColor)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (test(image.pixelColor(x, y)))
                ++n;
        }
    }
    return n;
}
