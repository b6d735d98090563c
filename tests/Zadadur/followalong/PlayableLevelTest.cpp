// Levels made playable from catalogue records and from imported levels, their identity and the
// landmarks imported levels inherit.
#include "followalong/PlayableLevel.h"
#include "levels/CustomLevelStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Builds playable levels from two sources and compares every part of the result: a catalogue
// record whose files are looked up in a resource folder, and an imported level whose files are
// placed by a store. The two helpers give fixed inputs, and the tests vary them a field at a time,
// so a failure points at one rule. A level that can't be resolved comes back as an empty optional,
// which is why tests assert it before reading it. The imported case works on a static root
// override, set before its store is made and cleared at the end.
const QUuid kId = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));

FollowAlongLevel record(qint64 number, std::optional<QString> title = std::nullopt,
    std::optional<QString> orientation = std::nullopt)
{
    // The video is recorded as Clip.MOV while the test folder holds Clip.mov, so a record resolves
    // only when the extension may differ in case. The pose name has no folder, yet the file is
    // found in PreRecordedData.
    return {number, std::move(title), QStringLiteral("webcam"), std::move(orientation), QStringLiteral("Clip.MOV"),
        QStringLiteral("clip.json"), {QStringLiteral("left_wrist_1")}};
}

PlayableLevel sample()
{
    return {PlayableLevel::Bundled{12}, QUrl::fromLocalFile("/r/a.mp4"), QUrl::fromLocalFile("/r/a.json"),
        {QStringLiteral("nose")}, QStringLiteral("landscape"), QStringLiteral("12")};
}
} // namespace

TEST(PlayableLevel, IdentityAndEqualityAreByValue)
{
    const PlayableLevel level = sample();
    EXPECT_EQ(level.id(), "bundled:12");
    EXPECT_FALSE(level.isCustom());

    PlayableLevel custom = level;
    custom.source = PlayableLevel::Custom{kId};
    // The id is the kind, a colon and the UUID in upper case without braces, although kId is
    // written in lower case with them.
    EXPECT_EQ(custom.id(), "custom:0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    EXPECT_TRUE(custom.isCustom());

    EXPECT_EQ(level, sample());
    // Equal levels must hash alike. The changes below check inequality only, since different
    // values may share a hash.
    EXPECT_EQ(qHash(level), qHash(sample()));
    // Each entry alters one thing, so a field left out of the comparison fails under its own
    // index. The source is covered twice: another number of the same kind, and another kind.
    const std::vector<void (*)(PlayableLevel &)> changes{
        [](PlayableLevel &l) { l.source = PlayableLevel::Bundled{13}; },
        [](PlayableLevel &l) { l.source = PlayableLevel::Custom{QUuid()}; },
        [](PlayableLevel &l) { l.videoURL = QUrl::fromLocalFile("/r/b.mp4"); },
        [](PlayableLevel &l) { l.poseURL = QUrl::fromLocalFile("/r/b.json"); },
        [](PlayableLevel &l) { l.landmarks.push_back(QStringLiteral("root")); },
        [](PlayableLevel &l) { l.orientation = QStringLiteral("portrait"); },
        [](PlayableLevel &l) { l.displayLabel = QStringLiteral("十二"); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // A fresh sample each time keeps the changes from adding up and hiding one that isn't
        // compared.
        PlayableLevel other = sample();
        changes[i](other);
        EXPECT_NE(other, level) << "change " << i;
    }
}

TEST(PlayableLevel, BuiltInRecordsResolveTheirFilesAndLabels)
{
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("PreRecordedData"));
    // Opening for writing creates the files and they stay empty, so resolving a level can rest on
    // their names but not on their content.
    for (const char *name : {"Clip.mov", "PreRecordedData/clip.json"}) {
        QFile file(resources.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    struct Case
    {
        CustomLevelGame game;
        FollowAlongLevel record;
        const char *label;
        const char *orientation;
    };
    // Without a title the label is the number, 7. An empty title counts as a title and gives an
    // empty label, and dance shows the number even when a title is there. A missing orientation
    // becomes landscape.
    const Case cases[] = {
        {CustomLevelGame::kungFu, record(7), "7", "landscape"},
        {CustomLevelGame::kungFu, record(7, QString("")), "", "landscape"},
        {CustomLevelGame::workout, record(7, QString("深蹲"), QString("portrait")), "深蹲", "portrait"},
        {CustomLevelGame::dance, record(7, QString("ignored")), "7", "landscape"},
    };
    for (const Case &c : cases) {
        const std::optional<PlayableLevel> level = playableLevel(c.game, c.record, resources.path());
        ASSERT_TRUE(level);
        EXPECT_EQ(level->id(), "bundled:7");
        EXPECT_EQ(level->videoURL, QUrl::fromLocalFile(resources.filePath("Clip.mov")));
        EXPECT_EQ(level->poseURL, QUrl::fromLocalFile(resources.filePath("PreRecordedData/clip.json")));
        EXPECT_EQ(level->landmarks, c.record.landmarks);
        EXPECT_EQ(level->displayLabel, QString::fromUtf8(c.label));
        EXPECT_EQ(level->orientation, QString::fromUtf8(c.orientation));
    }

    FollowAlongLevel noVideo = record(1);
    noVideo.videoFile = QStringLiteral("clip.MOV"); // only Clip.mov exists
    EXPECT_FALSE(playableLevel(CustomLevelGame::kungFu, noVideo, resources.path()));
    FollowAlongLevel noPose = record(1);
    // The video still resolves here, so a missing pose file alone is enough to give no level.
    noPose.poseFile = QStringLiteral("other.json");
    EXPECT_FALSE(playableLevel(CustomLevelGame::kungFu, noPose, resources.path()));
}

TEST(PlayableLevel, ImportedLevelsInheritLandmarksWhenTheyHaveNone)
{
    QTemporaryDir root;
    CustomLevelStore::setCustomLevelsRootOverride(root.path());
    const CustomLevelStore store;
    CustomLevel imported{kId, CustomLevelGame::workout, QStringLiteral("My routine"),
        QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC), QStringLiteral("mp4"), QStringLiteral("portrait"),
        QStringLiteral("webcam"), {}};

    // Vectors compare in order, so the order of the four default joints is checked along with
    // their names.
    const std::vector<QString> defaults{"left_wrist_1", "right_wrist_1", "left_ankle_1", "right_ankle_1"};
    EXPECT_EQ(inheritedLandmarks({}), defaults);
    std::vector<FollowAlongLevel> sorted{record(1), record(2)};
    sorted[0].landmarks = {};
    EXPECT_EQ(inheritedLandmarks(sorted), std::vector<QString>{}); // the first level's, even when empty
    sorted[0].landmarks = {QStringLiteral("nose")};
    EXPECT_EQ(inheritedLandmarks(sorted), std::vector<QString>{QStringLiteral("nose")});

    std::optional<PlayableLevel> level = playableLevel(imported, store, inheritedLandmarks({}));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->id(), "custom:0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    EXPECT_EQ(level->landmarks, defaults);
    EXPECT_EQ(level->orientation, "portrait");
    EXPECT_EQ(level->displayLabel, "My routine");
    EXPECT_EQ(level->videoURL, store.videoURL(imported));
    EXPECT_EQ(level->poseURL, store.poseURL(imported));

    // Landmarks of the level's own win over the inherited ones; the defaults passed here must not
    // be mixed in.
    imported.landmarks = {QStringLiteral("root")};
    level = playableLevel(imported, store, defaults);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->landmarks, std::vector<QString>{QStringLiteral("root")});

    imported.videoExtension = QStringLiteral("m.p4"); // the store names no location for it
    EXPECT_FALSE(playableLevel(imported, store, defaults));
    // The override outlives this test's objects, while the temporary folder is deleted with them;
    // later tests must not be pointed at it.
    CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
}
