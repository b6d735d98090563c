// The follow-along catalogues and the lookup of the files they name in a resources folder, and the
// shown size of a video.
#include "fakes/RotatedVideoWriter.h"
#include "fakes/TestVideo.h"
#include "levels/BundledResources.h"
#include "levels/LevelCatalogue.h"
#include "levels/VideoGeometry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// A throwaway resources folder. The QTemporaryDir member deletes it with its contents when the
// object goes out of scope, so a test that declares one inside a loop starts each row with an
// empty folder.
class Resources
{
public:
    QString path() const { return m_dir.path(); }
    // Writes one file below the folder and returns its full path. The parent folders are made
    // first because QFile::open does not create them. The QFile is closed by its destructor on
    // return, so the bytes are on disk before a lookup runs. The default content will do where
    // only the presence of a file counts.
    QString put(const QString &relativePath, const QByteArray &bytes = "x") const
    {
        const QString file = m_dir.filePath(relativePath);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

private:
    QTemporaryDir m_dir;
};

// Turns a lookup result into text that a table can hold: the path relative to the folder, since
// the folder's own name differs on each run, or "-" when nothing was found.
QString found(const Resources &resources, const QString &name)
{
    const std::optional<QUrl> url = bundleResourceURL(resources.path(), name);
    return url ? QDir(resources.path()).relativeFilePath(url->toLocalFile()) : QStringLiteral("-");
}

const char *kOneLevel = R"({"levels": [{"number": 1, "videoFile": "a.mp4", "poseFile": "a.json", "landmarks": []}]})";
} // namespace

TEST(BundleResourceURL, LooksInTheRootThenPreRecordedDataWithOneLowerCaseRetry)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> files;
        const char *expected; // relative path, "-" for none
    };
    // The retry lowers only the ending and keeps the base name: "Clip.MOV" finds "Clip.mov", but
    // "CLIP.MOV" becomes "CLIP.mov" and misses "clip.mov". It does not search without regard to
    // case either, so "Clip.Mov" misses "Clip.MOV". "../Clip.mp4" must find nothing, although
    // below PreRecordedData it would lead back to the file in the root.
    const Case cases[] = {
        {"Clip.mp4", {"Clip.mp4"}, "Clip.mp4"},
        {"Clip.mp4", {"PreRecordedData/Clip.mp4"}, "PreRecordedData/Clip.mp4"},
        {"Clip.mp4", {"Clip.mp4", "PreRecordedData/Clip.mp4"}, "Clip.mp4"},
        {"Clip.MOV", {"Clip.mov"}, "Clip.mov"},
        {"Clip.MOV", {"PreRecordedData/Clip.mov"}, "PreRecordedData/Clip.mov"},
        // The exact name in either place before the retry.
        {"Clip.MOV", {"Clip.mov", "PreRecordedData/Clip.MOV"}, "PreRecordedData/Clip.MOV"},
        {"clip.mov", {"Clip.MOV"}, "-"},
        {"Clip.Mov", {"Clip.MOV"}, "-"},
        {"CLIP.MOV", {"clip.mov"}, "-"},
        {"Clip", {"Clip"}, "Clip"},
        {"Clip", {"Clip.mp4"}, "-"},
        {"../Clip.mp4", {"Clip.mp4"}, "-"},
        {"", {"Clip.mp4"}, "-"},
    };
    for (const Case &c : cases) {
        // A new folder for each row. With a shared one, the root's Clip.mp4 from the first row
        // would win in the second, which expects the copy in PreRecordedData.
        Resources resources;
        for (const char *file : c.files)
            resources.put(QString::fromUtf8(file));
        EXPECT_EQ(found(resources, QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(LevelCatalogue, MissingOrEmptyCataloguesFailWithTheGamesCodesAndTexts)
{
    struct Case
    {
        CustomLevelGame game;
        const char *domain;
        const char *notFound;
        const char *empty;
    };
    // The domain is the catalogue's file name without its ending. Within it, code 1 means that the
    // file was not found and code 2 that its list of levels is empty.
    const Case cases[] = {
        {CustomLevelGame::dance, "DanceLevelConfig", "未找到 DanceLevelConfig.json",
            "DanceLevelConfig.json 中的 levels 为空"},
        {CustomLevelGame::kungFu, "KungFuLevelConfig", "未找到 KungFuLevelConfig.json",
            "KungFuLevelConfig.json 中的 levels 为空"},
        {CustomLevelGame::workout, "WorkoutLevelConfig", "未找到 WorkoutLevelConfig.json",
            "WorkoutLevelConfig.json 中的 levels 为空"},
    };
    for (const Case &c : cases) {
        Resources resources;
        // Another game's catalogue is not this game's.
        resources.put(c.game == CustomLevelGame::dance ? "KungFuLevelConfig.json" : "DanceLevelConfig.json", kOneLevel);
        // The folder holds a valid catalogue at this point, only under another game's name, so
        // code 1 shows that the lookup goes by the game's own file name.
        const LevelCatalogueResult missing = loadLevelCatalogue(c.game, resources.path());
        ASSERT_TRUE(std::holds_alternative<LevelCatalogueError>(missing));
        EXPECT_EQ(std::get<LevelCatalogueError>(missing),
            (LevelCatalogueError{QString::fromUtf8(c.domain), 1, QString::fromUtf8(c.notFound)}));

        // The empty catalogue goes into PreRecordedData while the root still has none of that
        // name. Reaching code 2 therefore also proves that catalogues are found in the second
        // place.
        resources.put(QStringLiteral("PreRecordedData/") + levelCatalogueFileName(c.game), R"({"levels": []})");
        const LevelCatalogueResult empty = loadLevelCatalogue(c.game, resources.path());
        ASSERT_TRUE(std::holds_alternative<LevelCatalogueError>(empty));
        EXPECT_EQ(std::get<LevelCatalogueError>(empty),
            (LevelCatalogueError{QString::fromUtf8(c.domain), 2, QString::fromUtf8(c.empty)}));
    }
}

TEST(LevelCatalogue, ReadsTheRootCopyFirstAndKeepsFileOrder)
{
    Resources resources;
    // This copy must lose. If it were read first, the result would be a single level with number 1
    // instead of the three below.
    resources.put("PreRecordedData/KungFuLevelConfig.json", kOneLevel);
    // The records stand out of number order and repeat number 2. They also tell apart the ways a
    // text can be lacking: an empty title stays an empty text, while a null orientation and an
    // absent one both read as no value. The unknown key "extra" is ignored.
    resources.put("KungFuLevelConfig.json", R"({"levels": [
        {"number": 3, "title": "", "device": "webcam", "orientation": null, "videoFile": "c.mp4",
         "poseFile": "c.json", "landmarks": ["Left Hand"], "extra": {"ignored": true}},
        {"number": 2, "title": "马步冲拳", "orientation": "portrait", "videoFile": "b.mp4", "poseFile": "b.json",
         "landmarks": []},
        {"number": 2, "videoFile": "a.mp4", "poseFile": "a.json", "landmarks": ["root"]}]})");
    LevelCatalogueResult result = loadLevelCatalogue(CustomLevelGame::kungFu, resources.path());
    ASSERT_TRUE(std::holds_alternative<std::vector<FollowAlongLevel>>(result));
    std::vector<FollowAlongLevel> levels = std::get<std::vector<FollowAlongLevel>>(result);
    const std::vector<FollowAlongLevel> expected{
        {3, QString(""), QString("webcam"), std::nullopt, "c.mp4", "c.json", {"Left Hand"}},
        {2, QString("马步冲拳"), std::nullopt, QString("portrait"), "b.mp4", "b.json", {}},
        {2, std::nullopt, std::nullopt, std::nullopt, "a.mp4", "a.json", {"root"}},
    };
    EXPECT_EQ(levels, expected);

    // The sort has to be stable. The numbers 3, 2, 2 become 2, 2, 3, and the two records with
    // number 2 keep their file order, b before a. It works in place on the local copy, so
    // `expected` is still in file order for the round trip below.
    sortLevelsByNumber(levels);
    EXPECT_EQ(levels[0].videoFile, "b.mp4");
    EXPECT_EQ(levels[1].videoFile, "a.mp4");
    EXPECT_EQ(levels[2].videoFile, "c.mp4");

    // Written back, the records read the same.
    EXPECT_EQ(decodeLevelCatalogue(CustomLevelGame::kungFu, encodeLevelCatalogue(expected)), expected);
    // Equal records must hash alike. The copy is a separate object, so a hash that depended on
    // addresses would fail here.
    EXPECT_EQ(qHash(expected[1]), qHash(FollowAlongLevel(expected[1])));
}

TEST(LevelCatalogue, DanceRecordsHaveNoTitle)
{
    // The title is a number where text belongs. Dance decoding does not read the key, so the
    // record passes without a title.
    const QByteArray json = R"({"levels": [{"number": 7, "title": 5, "videoFile": "a.mp4", "poseFile": "a.json",
        "landmarks": []}]})";
    const std::vector<FollowAlongLevel> levels = decodeLevelCatalogue(CustomLevelGame::dance, json);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].title, std::nullopt);
    // The same title of the wrong type fails a Kung Fu catalogue.
    EXPECT_THROW(decodeLevelCatalogue(CustomLevelGame::kungFu, json), JsonDecodingError);
}

TEST(LevelCatalogue, ADecodingFailureFailsTheWholeFileAndNamesTheKey)
{
    struct Case
    {
        const char *record;
        const char *key;
        int code;
    };
    // Code 1 is an absent key, 2 a null, 3 a value of the wrong type and 4 a number that is not
    // whole. A wrong element inside an array is reported under the array's key, as the landmarks
    // row with [1] shows.
    const Case cases[] = {
        {R"({"number": 1, "videoFile": "a.mp4", "poseFile": "a.json"})", "landmarks", 1},
        {R"({"number": "1", "videoFile": "a.mp4", "poseFile": "a.json", "landmarks": []})", "number", 3},
        {R"({"number": 1, "videoFile": null, "poseFile": "a.json", "landmarks": []})", "videoFile", 2},
        {R"({"number": 1, "videoFile": "a.mp4", "poseFile": "a.json", "landmarks": [1]})", "landmarks", 3},
        {R"({"number": 1, "title": 2, "videoFile": "a.mp4", "poseFile": "a.json", "landmarks": []})", "title", 3},
        {R"({"number": 1.5, "videoFile": "a.mp4", "poseFile": "a.json", "landmarks": []})", "number", 4},
    };
    for (const Case &c : cases) {
        Resources resources;
        // A good record comes first, so the bad one has index 1 and the message must say
        // levels[1]. It also shows that the good record is not returned on its own.
        resources.put("WorkoutLevelConfig.json",
            QByteArray(R"({"levels": [{"number": 2, "videoFile": "b.mp4", "poseFile": "b.json", "landmarks": []}, )")
                + c.record + "]}");
        const LevelCatalogueResult result = loadLevelCatalogue(CustomLevelGame::workout, resources.path());
        ASSERT_TRUE(std::holds_alternative<LevelCatalogueError>(result)) << c.record;
        const LevelCatalogueError &error = std::get<LevelCatalogueError>(result);
        EXPECT_EQ(error.domain, "JSONDecoding") << c.record;
        EXPECT_EQ(error.code, c.code) << c.record;
        EXPECT_TRUE(error.text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.key)))) << error.text.toStdString();
        EXPECT_TRUE(error.text.contains(QStringLiteral("levels[1]"))) << error.text.toStdString();
    }

    Resources broken;
    // JSON that breaks off has no key to name; it gives code 4, the same as the fractional number
    // above.
    broken.put("WorkoutLevelConfig.json", "{\"levels\": [");
    const LevelCatalogueResult result = loadLevelCatalogue(CustomLevelGame::workout, broken.path());
    ASSERT_TRUE(std::holds_alternative<LevelCatalogueError>(result));
    EXPECT_EQ(std::get<LevelCatalogueError>(result).code, 4);
}

TEST(LevelCatalogue, AFolderInPlaceOfTheCatalogueIsAReadError)
{
    Resources resources;
    // mkpath makes a folder with the catalogue's name. The path exists, so the failure is not the
    // game's own "not found" error but one from reading the file, with another domain.
    QDir(resources.path()).mkpath(QStringLiteral("DanceLevelConfig.json"));
    const LevelCatalogueResult result = loadLevelCatalogue(CustomLevelGame::dance, resources.path());
    ASSERT_TRUE(std::holds_alternative<LevelCatalogueError>(result));
    EXPECT_EQ(std::get<LevelCatalogueError>(result).domain, "RecordFile");
    EXPECT_FALSE(std::get<LevelCatalogueError>(result).text.isEmpty());
}

TEST(VideoNaturalSize, IsTheShownSizeOfTheVideoStream)
{
    QTemporaryDir folder;
    const QString plain = TestVideo::write(folder.filePath(QStringLiteral("plain.avi")), 64, 48, 10, 5);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(videoNaturalSize(QUrl::fromLocalFile(plain)), QSizeF(64, 48));

    const QString rotated = folder.filePath(QStringLiteral("rotated.mov"));
    // A quarter turn swaps the sides: 64x48 as stored is shown as 48x64. A function that returned
    // the stored size would fail both checks that follow.
    ASSERT_TRUE(writeRotatedCopy(plain, rotated, 90));
    const QSizeF size = videoNaturalSize(QUrl::fromLocalFile(rotated));
    EXPECT_EQ(size, QSizeF(48, 64));
    EXPECT_GT(size.height(), size.width());

    const QString text = folder.filePath(QStringLiteral("notes.mp4"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a video");
    // Closed before the query, so that the text is on disk and not still in the QFile's buffer.
    file.close();
    // Failure is a size of 0x0, not an exception, both for a file whose content is no video and
    // for one that does not exist.
    EXPECT_EQ(videoNaturalSize(QUrl::fromLocalFile(text)), QSizeF(0, 0));
    EXPECT_EQ(videoNaturalSize(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.mp4")))), QSizeF(0, 0));
}
