// The built-in levels: the catalogue and pose files the build writes into the resources, and the
// generator that writes them.
#include "PoseJoints.h"
#include "TrainingBallTestSupport.h"

#include "pose/Pose.h"
#include "system/ResourceLocator.h"
#include "trainingball/PreRecordedScenarios.h"

#include <QDirIterator>
#include <QProcess>

#include <map>

using namespace Qt::StringLiterals;

namespace {
QString bundledLevels()
{
    return ResourceLocator::resourcePath(QStringLiteral("PreRecordedData"));
}

// The walk goes over the enum's integer values, so it needs BodyJoint2D to number its joints
// without gaps from root to rightAnkle. The dereference also needs unifiedName to have a name for
// each of them.
QSet<QString> unifiedKeys()
{
    QSet<QString> keys;
    for (int joint = int(BodyJoint2D::root); joint <= int(BodyJoint2D::rightAnkle); ++joint)
        keys.insert(*Pose::unifiedName(BodyJoint2D(joint)));
    return keys;
}

// Files are keyed by bare name, so two folders compare equal whatever their paths are. Subfolders
// are not entered, and a missing folder gives an empty map.
std::map<QString, QByteArray> filesIn(const QString &folder)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        QFile file(it.next());
        // An ASSERT cannot be used in a function that returns a value, so a file that fails to
        // open marks the test failed and is still entered in the map.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        files[it.fileName()] = file.readAll();
    }
    return files;
}

// The folder holds the follow-along games' levels too: only the training ball's own files.
std::map<QString, QByteArray> bundledTrainingBallFiles()
{
    std::map<QString, QByteArray> files = filesIn(bundledLevels());
    const QSet<QString> own{QStringLiteral("PreRecordedConfig.json"), QStringLiteral("HandsUp.json"),
        QStringLiteral("SideReach.json"), QStringLiteral("Squats.json"), QStringLiteral("JumpingJacks.json")};
    // A listed file that is absent from the folder goes unnoticed here; it shows up later as a
    // difference from the generator's output.
    std::erase_if(files, [&own](const auto &entry) { return !own.contains(entry.first); });
    return files;
}

} // namespace

TEST(TrainingBallLevels, TheCatalogueLoadsInPlayOrderStartingWithHandsUp)
{
    const PreRecordedCatalogue catalogue = loadPrerecordConfig(ResourceLocator::resourcesDirectory(), QLocale(QLocale::English));
    std::vector<QString> names;
    for (const PreRecordedScenarioConfig &scenario : catalogue.config.scenarios)
        names.push_back(scenarioName(scenario));
    // Comparing whole vectors pins the order and the count, so an added or moved level fails here
    // too.
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("HandsUp"), QStringLiteral("SideReach"),
                         QStringLiteral("Squats"), QStringLiteral("JumpingJacks")}));
    EXPECT_EQ(catalogue.startingScenario().file, QStringLiteral("HandsUp.json"));

    Game3DGameViewModel model;
    // The file name alone may not tell a loaded catalogue from the fallback, so anything printed
    // during the load counts as a failure.
    testing::internal::CaptureStdout();
    EXPECT_EQ(model.loadPrerecordConfigOrDefault().file, QStringLiteral("HandsUp.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the bundled catalogue must not fall back";
    // The fallback's own level is there too.
    EXPECT_NO_THROW(model.readScenarioPoseData(fallbackScenario()));
}

TEST(TrainingBallLevels, EveryLevelIsAnUprightPerformerWithTargetsOnItsJoints)
{
    const PreRecordedCatalogue catalogue = loadPrerecordConfig(ResourceLocator::resourcesDirectory(), QLocale(QLocale::English));
    const QSet<QString> keys = unifiedKeys();
    bool someLevelConfiguresNothing = false;
    for (const PreRecordedScenarioConfig &scenario : catalogue.config.scenarios) {
        SCOPED_TRACE(scenario.file.toStdString());
        const VideoPoseData recording = readScenarioPoseData(ResourceLocator::resourcesDirectory(), scenario);
        EXPECT_EQ(recording.frameRate(), 30);
        EXPECT_EQ(recording.totalFrames(), qint64(recording.frames().size()));
        // At 30 frames a second these bounds mean 300 to 600 frames; 450 frames, for example, must
        // report 15 seconds.
        EXPECT_GE(recording.duration(), 10.0);
        EXPECT_LE(recording.duration(), 20.0);
        EXPECT_DOUBLE_EQ(recording.duration(), double(recording.frames().size()) / 30);

        const QStringList names = Game3DGameViewModel::collectLandmarkNames(recording);
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()), keys);
        const QSet<QString> configured
            = Game3DGameViewModel::configuredLandmarkNames(scenario, QSet<QString>(names.begin(), names.end()));
        // Equal sizes mean that no configured entry was dropped or merged with another when
        // matched against the recorded names.
        EXPECT_EQ(configured.size(), scenario.landmarks.size()) << "every configured joint has targets";
        someLevelConfiguresNothing |= scenario.landmarks.isEmpty();

        // The root's extremes start at the opposite ends of 0 to 1, so the first frame replaces
        // both. highestWrist holds wrist height minus nose height: a wrist at 0.95 over a nose at
        // 0.85 gives 0.1, and a wrist that stays below the nose leaves it at 0.
        double lowestWrist = 1, highestWrist = 0, lowestRoot = 1, highestRoot = 0;
        for (const FrameData &frame : recording.frames()) {
            // This has to stop the test, because the next line reads the first pose without a
            // check.
            ASSERT_EQ(frame.poses().size(), 1u);
            const auto at = jointsOf(frame.poses()[0]);
            ASSERT_EQ(at.size(), 19u);
            for (const auto &[name, point] : at) {
                EXPECT_TRUE(point.x() >= 0 && point.x() <= 1 && point.y() >= 0 && point.y() <= 1) << name.toStdString();
            }
            // y up, and unmirrored: the performer's left side shows on the right of the picture.
            EXPECT_GT(at.at(u"nose"_s).y(), at.at(u"neck_1"_s).y());
            EXPECT_GT(at.at(u"neck_1"_s).y(), at.at(u"root"_s).y());
            EXPECT_GT(at.at(u"root"_s).y(), at.at(u"left_knee_1"_s).y());
            EXPECT_GT(at.at(u"right_knee_1"_s).y(), at.at(u"right_ankle_1"_s).y());
            EXPECT_GT(at.at(u"left_shoulder_1"_s).x(), at.at(u"right_shoulder_1"_s).x());
            EXPECT_GT(at.at(u"left_hip_1"_s).x(), at.at(u"right_hip_1"_s).x());
            lowestWrist = std::min(lowestWrist, at.at(u"left_wrist_1"_s).y());
            highestWrist = std::max(highestWrist, at.at(u"left_wrist_1"_s).y() - at.at(u"nose"_s).y());
            lowestRoot = std::min(lowestRoot, at.at(u"root"_s).y());
            highestRoot = std::max(highestRoot, at.at(u"root"_s).y());
        }
        // Squats are judged by the root's travel over the whole recording: from 0.50 down to 0.30
        // is 0.20 and passes. In the other levels a single frame with the left wrist above the
        // nose is enough.
        if (scenario.file.startsWith(u"Squats"))
            EXPECT_GT(highestRoot - lowestRoot, 0.15) << "squats go down";
        else
            EXPECT_GT(highestWrist, 0) << "a hand goes above the head";
    }
    // At least one level must leave its landmarks empty, so that case stays covered by the
    // built-in data.
    EXPECT_TRUE(someLevelConfiguresNothing);

    QSet<QString> recordedNames;
    for (const auto &[file, bytes] : bundledTrainingBallFiles()) {
        if (file == u"PreRecordedConfig.json")
            continue;
        // Parsing the bytes directly keeps the joint names as the file spells them, while the
        // recordings read above already carry unified names.
        const VideoPoseData raw = VideoPoseData::fromJson(bytes);
        for (const FrameData &frame : raw.frames()) {
            for (const LandmarkData &landmark : frame.poses()[0].landmarks())
                recordedNames.insert(landmark.name());
        }
    }
    // The files name joints in the ways the game must unify.
    for (const char *name : {"left-forearm", "Right Hand", "right_upLeg_joint", "left_wrist_1_joint", "left_wrist_1"})
        EXPECT_TRUE(recordedNames.contains(QString::fromLatin1(name))) << name;
}

TEST(TrainingBallLevels, TheGeneratorWritesTheSameBytesEveryRun)
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir *dir : {&first, &second}) {
        QProcess tool;
        tool.start(QStringLiteral(TRAINING_BALL_LEVELS_TOOL), {dir->path()});
        // This is false both when the tool cannot start and when it runs longer than a minute.
        ASSERT_TRUE(tool.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash.
        ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }
    const auto firstFiles = filesIn(first.path());
    // Four levels and the catalogue. Without this count, two empty folders would pass the
    // comparison below.
    EXPECT_EQ(firstFiles.size(), 5u);
    EXPECT_TRUE(firstFiles == filesIn(second.path()));
    // A change to the generator's output therefore needs the bundled files written again along
    // with it.
    EXPECT_TRUE(firstFiles == bundledTrainingBallFiles()) << "the bundled levels are the generator's output";
}
