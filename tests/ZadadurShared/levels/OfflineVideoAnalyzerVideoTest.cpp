// Offline analysis with the real body detector: a short clip of OpenCV's sample street video
// (vtest.avi, people walking, 768x576 at 10 frames per second; see TestData.h) and a clip without
// anybody in it.
#include "levels/OfflineVideoAnalyzer.h"
#include "pose/Pose.h"
#include "vision/BodyPoseDetector.h"

#include "TestData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <set>

namespace {
// From 16 s on, people walk close enough to the camera for the detector (found on every frame from
// 160 to 209 when this was written).
constexpr int clipStart = 160;
constexpr int clipFrames = 20;

// Frames of the sample video, written as a clip of their own at its frame rate.
QString sampleClip(const QString &target)
{
    cv::VideoCapture source(TestData::path(QStringLiteral("vtest.avi")).toStdString(), cv::CAP_FFMPEG);
    if (!source.isOpened())
        return {};
    const double fps = source.get(cv::CAP_PROP_FPS);
    cv::VideoWriter writer;
    cv::Mat frame;
    for (int i = 0; i < clipStart; ++i)
        source.read(frame);
    for (int i = 0; i < clipFrames && source.read(frame); ++i) {
        if (!writer.isOpened()
            && !writer.open(target.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps, frame.size()))
            return {};
        writer.write(frame);
    }
    return target;
}

// `frames` frames of one picture at 10 frames per second.
QString stillClip(const QString &target, const cv::Mat &picture, int frames)
{
    cv::VideoWriter writer(target.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10, picture.size());
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < frames; ++i)
        writer.write(picture);
    return target;
}

// An empty room: a still gradient with a little noise.
QString emptyClip(const QString &target)
{
    cv::VideoWriter writer(target.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10, { 640, 480 });
    if (!writer.isOpened())
        return {};
    cv::Mat background(480, 640, CV_8UC3);
    for (int y = 0; y < background.rows; ++y)
        background.row(y).setTo(cv::Scalar(80 + y / 6, 90 + y / 8, 100));
    cv::RNG random(3);
    for (int i = 0; i < 10; ++i) {
        cv::Mat noise(background.size(), CV_8UC3);
        random.fill(noise, cv::RNG::NORMAL, 0, 4);
        writer.write(background + noise);
    }
    return target;
}

std::optional<OfflineAnalysisOutcome> analyze(const QString &path)
{
    auto analyzer = OfflineVideoAnalyzer::create(QUrl::fromLocalFile(path), std::make_shared<BodyPoseDetector>());
    std::optional<OfflineAnalysisOutcome> outcome;
    analyzer->start({}, [&](const OfflineAnalysisOutcome &result) { outcome = result; });
    const QDeadlineTimer deadline(120000);
    while (!outcome && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return outcome;
}
} // namespace

TEST(OfflineVideoAnalyzerVideo, SampleStreetClipGivesARecordingOfItsPeople)
{
    ASSERT_TRUE(TestData::exists(QStringLiteral("vtest.avi")))
        << TestData::missingMessage(QStringLiteral("vtest.avi")).toStdString();
    QTemporaryDir folder;
    const QString clip = sampleClip(folder.filePath(QStringLiteral("street.avi")));
    ASSERT_FALSE(clip.isEmpty());

    const std::optional<OfflineAnalysisOutcome> outcome = analyze(clip);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->index(), 0u) << std::get<OfflineAnalysisError>(*outcome).what();
    const OfflineAnalysisResult &result = std::get<OfflineAnalysisResult>(*outcome);
    const VideoPoseData &data = result.poseData;

    EXPECT_EQ(result.orientation, QStringLiteral("landscape"));
    EXPECT_EQ(data.frameRate(), 10);
    EXPECT_EQ(data.totalFrames(), clipFrames);
    EXPECT_NEAR(data.duration(), 2.0, 1e-9);
    ASSERT_EQ(data.frames().size(), size_t(clipFrames));

    std::set<QString> knownNames;
    for (int j = int(BodyJoint2D::root); j <= int(BodyJoint2D::rightAnkle); ++j)
        knownNames.insert(bodyJointKeyText(BodyJoint2D(j)));
    int framesWithPeople = 0;
    for (size_t i = 0; i < data.frames().size(); ++i) {
        const FrameData &frame = data.frames()[i];
        EXPECT_EQ(frame.frameIndex(), qint64(i));
        EXPECT_NEAR(frame.timestamp(), double(i) * 0.1, 1e-6);
        ASSERT_LE(frame.poses().size(), 1u);
        if (frame.poses().empty())
            continue;
        ++framesWithPeople;
        const PoseDataRecord &pose = frame.poses()[0];
        EXPECT_GT(pose.area(), 0.0f);
        EXPECT_LT(pose.area(), 0.5f); // people far from the camera
        std::map<QString, const LandmarkData *> joints;
        for (const LandmarkData &landmark : pose.landmarks()) {
            EXPECT_TRUE(knownNames.count(landmark.name())) << landmark.name().toStdString();
            EXPECT_GE(landmark.confidence(), 0.2f);
            EXPECT_GT(landmark.x(), -0.1f);
            EXPECT_LT(landmark.x(), 1.1f);
            joints[canonicalJointName(landmark.name())] = &landmark;
        }
        // Upright people, y up: the head above the hips.
        if (joints.count("nose") && joints.count("root")) {
            EXPECT_GT(joints["nose"]->y(), joints["root"]->y()) << "frame " << i;
        }
    }
    EXPECT_GE(framesWithPeople, clipFrames / 2);
}

// Two players: the one on the left of basketball1.png, full length, and beside him his mirror image with
// the legs hidden below the knees, so smaller. The detector reports both; every frame keeps the larger.
TEST(OfflineVideoAnalyzerVideo, OfTwoPlayersTheLargerIsKeptInEveryFrame)
{
    ASSERT_TRUE(TestData::exists(QStringLiteral("basketball1.png")))
        << TestData::missingMessage(QStringLiteral("basketball1.png")).toStdString();
    const cv::Mat picture = cv::imread(TestData::path(QStringLiteral("basketball1.png")).toStdString(), cv::IMREAD_COLOR);
    ASSERT_FALSE(picture.empty());
    const cv::Mat player = picture(cv::Rect(0, 0, 300, 480));
    cv::Mat mirroredPlayer, both, bgra;
    cv::flip(player, mirroredPlayer, 1);
    cv::hconcat(player, mirroredPlayer, both);
    both(cv::Rect(300, 380, 300, 100)).setTo(cv::Scalar(128, 128, 128));
    cv::cvtColor(both, bgra, cv::COLOR_BGR2BGRA);
    const std::vector<BodyPoseObservation> found = BodyPoseDetector().detectBodies({bgra, 1});
    ASSERT_EQ(found.size(), 2u);
    std::vector<float> areas;
    for (const BodyPoseObservation &body : found)
        areas.push_back(OfflineVideoAnalyzer::poseRecord(body)->area());
    const float larger = std::max(areas[0], areas[1]);
    ASSERT_GT(larger, std::min(areas[0], areas[1]) + 0.02f);

    QTemporaryDir folder;
    const QString clip = stillClip(folder.filePath(QStringLiteral("players.avi")), both, 5);
    ASSERT_FALSE(clip.isEmpty());
    const std::optional<OfflineAnalysisOutcome> outcome = analyze(clip);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->index(), 0u) << std::get<OfflineAnalysisError>(*outcome).what();
    const VideoPoseData &data = std::get<OfflineAnalysisResult>(*outcome).poseData;
    ASSERT_EQ(data.frames().size(), 5u);
    for (const FrameData &frame : data.frames()) {
        ASSERT_EQ(frame.poses().size(), 1u) << frame.frameIndex();
        EXPECT_NEAR(frame.poses()[0].area(), larger, 0.01f) << frame.frameIndex();
    }
}

TEST(OfflineVideoAnalyzerVideo, AClipWithoutPeopleFindsNobody)
{
    QTemporaryDir folder;
    const QString clip = emptyClip(folder.filePath(QStringLiteral("empty.avi")));
    ASSERT_FALSE(clip.isEmpty());
    const std::optional<OfflineAnalysisOutcome> outcome = analyze(clip);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->index(), 1u);
    EXPECT_EQ(std::get<OfflineAnalysisError>(*outcome).kind(), OfflineAnalysisError::Kind::noPersonDetected);
}
