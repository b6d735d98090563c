// The custom level store on a real (isolated) data folder: staging, finalizing, listing, deleting,
// the atomic files, and the checks that keep every removal inside a level's own folder.
#include "levels/CustomLevelStore.h"
#include "TestTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include <sys/stat.h>

namespace {
// Builds the path by hand instead of asking the store, so the tests pin the location itself. It
// ignores the root override. SetUp deletes this folder recursively, so the tests must run with a
// data location of their own.
QString customLevelsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/CustomLevels");
}

// Creates missing parent folders, so a test can name a deep path directly. The ASSERT leaves only
// this helper: after a failed open the calling test is marked as failed but keeps running. The
// data is flushed when file goes out of scope.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// A missing file and an empty one both give an empty array. Tests that care about the difference
// check for existence separately.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only fixed values, so two calls give equal recordings with the same JSON bytes. The tests
// compare stored files with a fresh call and derive an exact byte limit from its size. The second
// frame has no pose, which covers the empty case in the round trip.
VideoPoseData recording()
{
    return VideoPoseData(QStringLiteral("video.mp4"), utc("2024-05-01T08:00:00Z"), 1.0, 2, 2,
        { FrameData(0, 0, { PoseDataRecord({ LandmarkData("nose", 0.5f, 0.5f, 1) }, 0) }), FrameData(0.5, 1, {}) },
        utc("2024-05-01T08:00:00Z"), QStringLiteral("1.0.0"), 1);
}

// Every file and folder below root, with the files' contents; links are listed, not followed.
std::map<std::string, std::string> snapshot(const QString &root)
{
    // A sorted map, so two snapshots compare equal whatever order the folder iteration returns.
    std::map<std::string, std::string> entries;
    // Hidden and System are needed to see leftovers that a plain listing omits, such as dot files
    // and broken links. Without FollowSymlinks the iterator does not descend into linked folders.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The link test has to come first: isFile() follows links, so a link to a file would
        // otherwise be recorded as that file's contents.
        entries[QDir(root).relativeFilePath(path).toStdString()] = info.isSymLink()
            ? "link to " + info.symLinkTarget().toStdString()
            : info.isFile() ? readFile(path).toStdString() : "folder";
    }
    return entries;
}

// Runs fn on a thread of its own and waits up to a minute, so that a call that blocks fails the test
// instead of hanging it. The thread keeps what it needs by value.
template <typename T> std::optional<T> finishesInTime(std::function<T()> fn)
{
    // Shared ownership keeps the task alive for the thread even after this function has given up
    // and returned. The future of a packaged_task does not block when destroyed, whereas one from
    // std::async would wait for the stuck call.
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(fn));
    std::future<T> result = task->get_future();
    // Detached because joining a blocked thread would bring back the hang. After a timeout the
    // thread goes on running, so fn must not refer to locals of the test.
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready)
        return std::nullopt;
    // Also rethrows whatever fn threw, so an exception on the other thread surfaces in the test.
    return result.get();
}

// A clock the test moves by hand.
struct ManualClock
{
    // The time sits behind a shared pointer, so assigning to *now changes what an already
    // constructed store sees.
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(utc("2024-05-01T08:00:00Z"));
    std::function<QDateTime()> function() const
    {
        // Captures a copy of the pointer rather than this, so the function stays valid even when
        // it outlives the ManualClock.
        return [now = now] { return *now; };
    }
};

class CustomLevelStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The override is static and so shared by all stores in the process. Clearing it here
        // makes each test start on the default root, whatever ran before.
        CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
        // Several tests assert that the root does not exist or count the listed levels, so nothing
        // from an earlier test may remain.
        QDir(customLevelsRoot()).removeRecursively();
        ASSERT_TRUE(sources.isValid());
    }
    void TearDown() override { CustomLevelStore::setCustomLevelsRootOverride(std::nullopt); }

    // Puts the video in a temporary folder outside the store. The name matters: stageImport
    // derives the extension from it, and the title too when none is given.
    QUrl source(const QString &name, const QByteArray &content = "not really a video")
    {
        const QString path = sources.filePath(name);
        writeFile(path, content);
        return QUrl::fromLocalFile(path);
    }

    // Runs both import steps. No title is passed to stageImport, so the level gets its title from
    // the file name: "same0" becomes "same0.mp4" and comes back as "same0".
    CustomLevel importLevel(CustomLevelGame game, const QString &title)
    {
        const PendingImport pending
            = store.stageImport(source(title + QStringLiteral(".mp4")), game, std::nullopt, { QStringLiteral("nose") });
        return store.finalizeImport(pending, recording(), QStringLiteral("landscape"));
    }

    // The expected layout is root, game raw value, then the id in canonical text. It is composed
    // independently, so a change of layout in the store shows up as a failure.
    QString levelFolder(CustomLevelGame game, const QUuid &id) const
    {
        return customLevelsRoot() + QLatin1Char('/') + rawValue(game) + QLatin1Char('/') + canonicalText(id);
    }

    QTemporaryDir sources;
    ManualClock clock;
    // Must stay declared after clock: members are initialized in declaration order and this
    // initializer calls clock.function().
    CustomLevelStore store { clock.function() };
};

// Runs fn and returns the kind of the store error it throws. Exceptions of other types pass
// through and fail the test on their own.
template <typename Fn> CustomLevelStoreError::Kind storeErrorOf(Fn &&fn)
{
    try {
        fn();
    } catch (const CustomLevelStoreError &error) {
        return error.kind();
    }
    // The value returned after this is only a filler. The recorded failure is what keeps a test
    // that expects levelNotFound from passing when nothing was thrown.
    ADD_FAILURE() << "no CustomLevelStoreError";
    return CustomLevelStoreError::Kind::levelNotFound;
}
} // namespace

// These strings are folder names and also the "game" value in meta.json, so changing one would
// leave levels already on disk unreachable.
TEST(CustomLevelGameTest, RawValuesAreTheFolderNames)
{
    EXPECT_EQ(rawValue(CustomLevelGame::dance), QStringLiteral("dance"));
    EXPECT_EQ(rawValue(CustomLevelGame::kungFu), QStringLiteral("kungFu"));
    EXPECT_EQ(rawValue(CustomLevelGame::workout), QStringLiteral("workout"));
    for (const CustomLevelGame game : allCustomLevelGames)
        EXPECT_EQ(customLevelGameFromRawValue(rawValue(game)), game);
    // The lookup is case sensitive: "kungfu" is not "kungFu". An unknown or null string gives no
    // game rather than a default one.
    EXPECT_FALSE(customLevelGameFromRawValue(QStringLiteral("kungfu")));
    EXPECT_FALSE(customLevelGameFromRawValue(QString()));
}

TEST(CustomLevelTest, ExtensionRule)
{
    // The extension becomes part of the file name video.<extension>, so the rule is strict:
    // lower-case letters and digits only. The accepted samples are two to five characters long;
    // one ("m") and nine ("quicktime") are refused.
    for (const char *good : { "mp4", "mov", "webm", "mpeg4", "3gp", "ts" })
        EXPECT_TRUE(CustomLevel::isValidVideoExtension(QString::fromLatin1(good))) << good;
    // Upper case is refused here although staging accepts "Clip.MP4", because staging lowers the
    // extension first. A value with dots or slashes, such as "../x", could otherwise lead out of
    // the level folder. fromUtf8 is needed for the accented sample.
    for (const char *bad : { "", "m", "quicktime", "mp_4", "MP4", "Mov", "mp.4", "../x", "mp 4", "mp4é" })
        EXPECT_FALSE(CustomLevel::isValidVideoExtension(QString::fromUtf8(bad))) << bad;
}

TEST(CustomLevelTest, MetaRoundTripWritesSortedKeysAndWholeSeconds)
{
    CustomLevel level;
    level.id = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-6789-abcd-ef0123456789}"));
    level.game = CustomLevelGame::kungFu;
    level.title = QStringLiteral("Tai \"chi\" <b>");
    // The 250 ms are there to be lost: the JSON below carries only 08:00:00.
    level.createdAt = QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0, 250), QTimeZone::utc());
    level.videoExtension = QStringLiteral("mp4");
    level.orientation = QStringLiteral("portrait");
    level.device = QStringLiteral("mac");
    level.landmarks = { QStringLiteral("left_wrist_1"), QStringLiteral("nose") };

    const QString json = QString::fromUtf8(level.toJson());
    // Compares the exact text: sorted keys, two-space indentation, the id in upper case without
    // braces, angle brackets left unescaped and a newline at the end.
    EXPECT_EQ(json, QStringLiteral(R"({
  "createdAt": "2024-05-01T08:00:00Z",
  "device": "mac",
  "game": "kungFu",
  "id": "0A1B2C3D-4E5F-6789-ABCD-EF0123456789",
  "landmarks": [
    "left_wrist_1",
    "nose"
  ],
  "orientation": "portrait",
  "title": "Tai \"chi\" <b>",
  "videoExtension": "mp4"
}
)"));
    // What reading back should give: the same level with the fraction cut off, 08:00:00.250
    // becoming 08:00:00.
    CustomLevel whole = level;
    whole.createdAt = utc("2024-05-01T08:00:00Z");
    EXPECT_EQ(CustomLevel::fromJson(level.toJson()), whole);
    EXPECT_NE(CustomLevel::fromJson(level.toJson()), level); // whole seconds on disk
    // Equal levels must have equal hashes, or lookups in hashed containers would miss them.
    EXPECT_EQ(qHash(whole), qHash(CustomLevel::fromJson(level.toJson())));
}

TEST(CustomLevelTest, MetaDecodingErrorsNameTheKey)
{
    // A valid base that each case below damages in one place. It also shows that reading is more
    // lenient than writing: fractional seconds are kept and an unknown key is ignored.
    const QJsonObject valid = QJsonDocument::fromJson(R"({"createdAt":"2024-05-01T08:00:00.250Z","device":"mac",
        "game":"dance","id":"0a1b2c3d-4e5f-6789-abcd-ef0123456789","landmarks":[],"orientation":"landscape",
        "title":"t","videoExtension":"mp4","unknown":1})")
                                  .object();
    EXPECT_EQ(CustomLevel::fromJson(QJsonDocument(valid).toJson()).createdAt,
        QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0, 250), QTimeZone::utc()));

    struct Case
    {
        const char *key;
        QJsonValue value; // Undefined: remove the key
        JsonDecodingError::Kind kind;
        const char *message;
    };
    using K = JsonDecodingError::Kind;
    // The second date is well formed but out of range: 00:00:00.500 on the first day of year 1 at
    // offset +00:01 is 23:59:00.500 UTC on the day before, which falls outside year 1. A missing
    // key, a null and a wrong type are told apart as three different kinds.
    const std::vector<Case> cases {
        { "createdAt", QStringLiteral("2024-05-01 08:00:00"), K::dataCorrupted, "bad iso8601: 2024-05-01 08:00:00" },
        { "createdAt", QStringLiteral("0001-01-01T00:00:00.500+00:01"), K::dataCorrupted, nullptr },
        { "game", QStringLiteral("tennis"), K::dataCorrupted, nullptr },
        { "id", QStringLiteral("not-a-uuid"), K::dataCorrupted, nullptr },
        { "device", QJsonValue::Undefined, K::keyNotFound, nullptr },
        { "landmarks", QJsonArray { 1 }, K::typeMismatch, nullptr },
        { "title", QJsonValue::Null, K::valueNotFound, nullptr },
        { "videoExtension", 4, K::typeMismatch, nullptr },
    };
    for (const Case &c : cases) {
        // A fresh copy for every case, so exactly one key is wrong and the reported key can only
        // be that one.
        QJsonObject broken = valid;
        if (c.value.isUndefined())
            broken.remove(QLatin1String(c.key));
        else
            broken[QLatin1String(c.key)] = c.value;
        try {
            CustomLevel::fromJson(QJsonDocument(broken).toJson());
            ADD_FAILURE() << c.key;
        } catch (const JsonDecodingError &error) {
            EXPECT_EQ(error.kind(), c.kind) << c.key;
            EXPECT_EQ(error.key(), QLatin1String(c.key));
            // The wording is checked only where a case gives one; a null message leaves it open.
            if (c.message) {
                EXPECT_EQ(error.message(), QLatin1String(c.message));
            }
        }
    }
}

TEST_F(CustomLevelStoreTest, StagingCopiesTheVideoIntoANewUnlistedLevelFolder)
{
    // The upper-case suffix checks two derivations at once: "Clip.MP4" gives the extension "mp4"
    // and, as no title is passed, the proposed title "Clip".
    const PendingImport pending = store.stageImport(source(QStringLiteral("Clip.MP4"), "frames"),
        CustomLevelGame::dance, std::nullopt, { QStringLiteral("nose"), QStringLiteral("neck_1") });
    const QString folder = levelFolder(CustomLevelGame::dance, pending.id);
    EXPECT_EQ(pending.directory, QUrl::fromLocalFile(folder));
    EXPECT_EQ(pending.videoURL, QUrl::fromLocalFile(folder + QStringLiteral("/video.mp4")));
    EXPECT_EQ(readFile(folder + QStringLiteral("/video.mp4")), QByteArray("frames"));
    EXPECT_EQ(pending.proposedTitle, QStringLiteral("Clip"));
    EXPECT_EQ(pending.videoExtension, QStringLiteral("mp4"));
    EXPECT_EQ(pending.inheritedLandmarks, (std::vector<QString> { "nose", "neck_1" }));
    EXPECT_EQ(pending.game, CustomLevelGame::dance);
    EXPECT_EQ(QFileInfo(folder).fileName(), canonicalText(pending.id));
    EXPECT_EQ(canonicalText(pending.id), canonicalText(pending.id).toUpper());
    // The folder holds a video but no meta.json yet, and that file is what makes a level appear in
    // the listing.
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::dance).empty());

    // A source without an extension is stored as "mov". The title argument here is an optional
    // holding an empty string, which differs from std::nullopt: only the latter falls back to the
    // file name.
    const PendingImport noExtension
        = store.stageImport(source(QStringLiteral("clip")), CustomLevelGame::workout, QString(), {});
    EXPECT_TRUE(noExtension.videoURL.toLocalFile().endsWith(QStringLiteral("/video.mov")));
    EXPECT_TRUE(QFile::exists(noExtension.videoURL.toLocalFile()));
    EXPECT_EQ(noExtension.proposedTitle, QString()); // a given empty title stays empty

    // Only the last suffix counts: "a.b.webm" gives "webm". Taking "b.webm" would fail the
    // extension rule because of its dot.
    const PendingImport titled
        = store.stageImport(source(QStringLiteral("a.b.webm")), CustomLevelGame::kungFu, QStringLiteral("Mine"), {});
    EXPECT_EQ(titled.proposedTitle, QStringLiteral("Mine"));
    EXPECT_NE(titled.id, pending.id);
}

TEST_F(CustomLevelStoreTest, BadExtensionOrMissingSourceLeavesNothingBehind)
{
    for (const char *name : { "clip.m", "clip.quicktime", "clip.mp_4" }) {
        EXPECT_EQ(storeErrorOf([&] {
            store.stageImport(source(QString::fromLatin1(name)), CustomLevelGame::dance, std::nullopt, {});
        }),
            CustomLevelStoreError::Kind::invalidExtension)
            << name;
    }
    // The extension has to be checked before any folder is created. This holds only because SetUp
    // removed the root and nothing in this test has staged successfully yet.
    EXPECT_FALSE(QDir(customLevelsRoot()).exists()); // not even the game folder

    // Here the extension is valid, so staging gets as far as the copy. The level folder made for
    // it must be gone again after the failure.
    const QUrl missing = QUrl::fromLocalFile(sources.filePath(QStringLiteral("gone.mp4")));
    EXPECT_EQ(storeErrorOf([&] { store.stageImport(missing, CustomLevelGame::dance, std::nullopt, {}); }),
        CustomLevelStoreError::Kind::videoCopyFailed);
    EXPECT_EQ(storeErrorOf([&] {
        store.stageImport(
            QUrl::fromLocalFile(sources.path() + QStringLiteral("/dir.mp4")), CustomLevelGame::dance, std::nullopt, {});
    }),
        CustomLevelStoreError::Kind::videoCopyFailed);
    // Hidden entries are included so that a leftover temporary file or folder counts as well. The
    // game folder itself may remain.
    EXPECT_TRUE(QDir(customLevelsRoot() + QStringLiteral("/dance"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

TEST_F(CustomLevelStoreTest, FinalizeWritesPoseThenMetaAndTheLevelIsListed)
{
    *clock.now = QDateTime(QDate(2024, 6, 1), QTime(9, 30, 15, 750), QTimeZone::utc());
    const PendingImport pending = store.stageImport(
        source(QStringLiteral("Jump.mov")), CustomLevelGame::workout, std::nullopt, { QStringLiteral("left_knee_1") });
    const CustomLevel level = store.finalizeImport(pending, recording(), QStringLiteral("portrait"));
    EXPECT_EQ(level.id, pending.id);
    EXPECT_EQ(level.game, CustomLevelGame::workout);
    EXPECT_EQ(level.title, QStringLiteral("Jump"));
    // The returned level keeps the 750 ms, while the listing below reads the time back from disk
    // without them.
    EXPECT_EQ(level.createdAt, *clock.now); // full precision in memory
    EXPECT_EQ(level.videoExtension, QStringLiteral("mov"));
    EXPECT_EQ(level.orientation, QStringLiteral("portrait"));
    EXPECT_EQ(level.device, QStringLiteral("mac"));
    EXPECT_EQ(level.landmarks, std::vector<QString> { QStringLiteral("left_knee_1") });

    const QString folder = levelFolder(CustomLevelGame::workout, level.id);
    EXPECT_EQ(VideoPoseData::fromJson(readFile(folder + QStringLiteral("/pose.json"))), recording());
    // Compares the raw bytes too, so the file is exactly what toJson() produces and not merely
    // something that decodes to an equal recording.
    EXPECT_EQ(readFile(folder + QStringLiteral("/pose.json")), recording().toJson());
    // entryList sorts by name by default, which makes the order fixed. Hidden is set so that a
    // dot-named temporary file would be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
        (QStringList { "meta.json", "pose.json", "video.mov" })); // no temporary file left

    const std::vector<CustomLevel> listed = store.listCustomLevels(CustomLevelGame::workout);
    ASSERT_EQ(listed.size(), 1u);
    // The listed level comes from meta.json, so 09:30:15.750 is expected back as 09:30:15; every
    // other field must match.
    CustomLevel expected = level;
    expected.createdAt = utc("2024-06-01T09:30:15Z");
    EXPECT_EQ(listed[0], expected);
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::dance).empty());

    EXPECT_EQ(store.videoURL(level), QUrl::fromLocalFile(folder + QStringLiteral("/video.mov")));
    EXPECT_EQ(store.poseURL(level), QUrl::fromLocalFile(folder + QStringLiteral("/pose.json")));
    // A level changed in memory to break the extension rule gets no URLs at all, not even for
    // pose.json, whose name does not contain the extension. Callers must handle an empty result
    // from both methods.
    CustomLevel badExtension = level;
    badExtension.videoExtension = QStringLiteral("MOV");
    EXPECT_FALSE(store.videoURL(badExtension));
    EXPECT_FALSE(store.poseURL(badExtension));
}

TEST_F(CustomLevelStoreTest, ListingIsNewestFirstWithTiesByIdText)
{
    // The four levels are made at 0, 200, 400 and 600 ms, all of which are stored as 08:00:00. On
    // disk they tie, so only the id text can order them.
    std::vector<CustomLevel> sameSecond;
    for (int i = 0; i < 4; ++i) {
        *clock.now = utc("2024-05-01T08:00:00Z").addMSecs(i * 200);
        sameSecond.push_back(importLevel(CustomLevelGame::dance, QStringLiteral("same%1").arg(i)));
    }
    *clock.now = utc("2024-05-01T08:00:05Z");
    const CustomLevel newest = importLevel(CustomLevelGame::dance, QStringLiteral("newest"));
    *clock.now = utc("2024-04-01T08:00:00Z");
    const CustomLevel oldest = importLevel(CustomLevelGame::dance, QStringLiteral("oldest"));

    // The ids come from staging, so the order of creation says nothing about their order. Sorting
    // by canonical text rebuilds the expected tie-break, ascending, while the dates run
    // descending.
    std::sort(sameSecond.begin(), sameSecond.end(),
        [](const CustomLevel &a, const CustomLevel &b) { return canonicalText(a.id) < canonicalText(b.id); });
    QStringList expected { newest.title };
    for (const CustomLevel &level : sameSecond)
        expected << level.title;
    expected << oldest.title;
    QStringList titles;
    for (const CustomLevel &level : store.listCustomLevels(CustomLevelGame::dance))
        titles << level.title;
    EXPECT_EQ(titles, expected);
}

TEST_F(CustomLevelStoreTest, ListingSkipsBrokenLevelsAndListsTheRest)
{
    const CustomLevel good = importLevel(CustomLevelGame::dance, QStringLiteral("good"));
    const QString gameFolder = customLevelsRoot() + QStringLiteral("/dance");
    const QByteArray goodMeta = readFile(levelFolder(CustomLevelGame::dance, good.id) + QStringLiteral("/meta.json"));

    // Each variant gets its own folder named by its own id.
    const auto variant = [&](const std::function<void(QJsonObject &)> &edit) {
        const QUuid id = QUuid::createUuid();
        QJsonObject meta = QJsonDocument::fromJson(goodMeta).object();
        // Set to match the folder before edit runs, so a variant is valid except for what edit
        // changes. That way each skipped folder has a single reason.
        meta[QStringLiteral("id")] = canonicalText(id);
        edit(meta);
        // Only meta.json is written, with no video or pose. The fractional variant is still
        // listed, so listing does not depend on those files.
        writeFile(gameFolder + QLatin1Char('/') + canonicalText(id) + QStringLiteral("/meta.json"),
            QJsonDocument(meta).toJson());
        return id;
    };
    const QUuid fractional = variant([](QJsonObject &m) { m["createdAt"] = "2024-05-01T08:00:00.250Z"; });
    variant([](QJsonObject &m) { m["createdAt"] = "2024-05-01 08:00:00"; });
    variant([](QJsonObject &m) { m["game"] = "tennis"; });
    variant([](QJsonObject &m) { m.remove("device"); });
    variant([](QJsonObject &m) { m["videoExtension"] = "MP4"; });
    variant([](QJsonObject &m) { m["game"] = "workout"; }); // in the wrong game's folder
    variant([](QJsonObject &m) { m["id"] = "0A1B2C3D-4E5F-6789-ABCD-EF0123456789"; }); // names another folder
    writeFile(gameFolder + QStringLiteral("/notes.txt"), "a file, not a level");
    writeFile(gameFolder + QStringLiteral("/") + canonicalText(QUuid::createUuid()) + QStringLiteral("/meta.json"),
        "{ not json");
    // A staged import that was never finalized: it has a video but no meta.json and must stay out
    // of the list as well.
    store.stageImport(source(QStringLiteral("staged.mp4")), CustomLevelGame::dance, std::nullopt, {});

    std::vector<QUuid> ids;
    for (const CustomLevel &level : store.listCustomLevels(CustomLevelGame::dance))
        ids.push_back(level.id);
    // The good level was stored at 08:00:00 and the variant at 08:00:00.250, so the variant is
    // newer and comes first. Reading therefore keeps the fraction for sorting.
    EXPECT_EQ(ids, (std::vector<QUuid> { fractional, good.id })); // .250 s is the later one
}

TEST_F(CustomLevelStoreTest, ACopiedLevelFolderIsNotListedSoDeletingCannotHitTheOriginal)
{
    // The copy gets the folder name "<id> copy" while its meta.json still holds the original id.
    // If it were listed, both entries would carry the same id, and deleting the copy's entry would
    // remove the original folder. The listing avoids this by requiring that folder name and id
    // agree.
    const CustomLevel level = importLevel(CustomLevelGame::kungFu, QStringLiteral("original"));
    const std::filesystem::path original = levelFolder(CustomLevelGame::kungFu, level.id).toStdString();
    const std::filesystem::path copy = original.string() + " copy";
    std::filesystem::copy(original, copy, std::filesystem::copy_options::recursive);

    const std::vector<CustomLevel> listed = store.listCustomLevels(CustomLevelGame::kungFu);
    ASSERT_EQ(listed.size(), 1u);
    store.deleteLevel(listed[0]);
    EXPECT_FALSE(std::filesystem::exists(original));
    EXPECT_TRUE(std::filesystem::exists(copy / "meta.json")); // left alone, and not listed
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::kungFu).empty());
}

TEST_F(CustomLevelStoreTest, DeleteAndCancel)
{
    const CustomLevel level = importLevel(CustomLevelGame::dance, QStringLiteral("level"));
    store.deleteLevel(level);
    EXPECT_FALSE(QDir(levelFolder(CustomLevelGame::dance, level.id)).exists());
    // Deleting twice is an error, unlike cancelling twice, which does nothing. Callers of
    // deleteLevel have to expect levelNotFound.
    EXPECT_EQ(storeErrorOf([&] { store.deleteLevel(level); }), CustomLevelStoreError::Kind::levelNotFound);

    const PendingImport pending
        = store.stageImport(source(QStringLiteral("c.mp4")), CustomLevelGame::dance, std::nullopt, {});
    store.cancelImport(pending);
    EXPECT_FALSE(QDir(pending.directory.toLocalFile()).exists());
    store.cancelImport(pending); // already gone: nothing happens
    // Cancelling removes only the level's own folder; the game folder above it stays.
    EXPECT_TRUE(QDir(customLevelsRoot() + QStringLiteral("/dance")).exists());
}

TEST_F(CustomLevelStoreTest, FailedWritesLeaveTheLevelUnlistedUntilCancelled)
{
    // meta.json cannot replace a folder of that name.
    const PendingImport metaFails
        = store.stageImport(source(QStringLiteral("m.mp4")), CustomLevelGame::dance, std::nullopt, {});
    const QString metaFolder = metaFails.directory.toLocalFile();
    // The inner folder keeps meta.json from being empty, so it cannot simply be removed and
    // replaced by a file either.
    QDir().mkpath(metaFolder + QStringLiteral("/meta.json/blocker"));
    EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(metaFails, recording(), QStringLiteral("landscape")); }),
        CustomLevelStoreError::Kind::metadataWriteFailed);
    // The pose is written first and meta.json last. A failure between the two leaves a folder that
    // the listing ignores and that cancelImport can still remove.
    EXPECT_TRUE(QFile::exists(metaFolder + QStringLiteral("/pose.json")));
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::dance).empty());
    store.cancelImport(metaFails);
    EXPECT_FALSE(QDir(metaFolder).exists());

    const PendingImport poseFails
        = store.stageImport(source(QStringLiteral("p.mp4")), CustomLevelGame::dance, std::nullopt, {});
    QDir().mkpath(poseFails.directory.toLocalFile() + QStringLiteral("/pose.json/blocker"));
    EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(poseFails, recording(), QStringLiteral("landscape")); }),
        CustomLevelStoreError::Kind::poseWriteFailed);
    // After a failed pose write, meta.json must not be attempted, or a level without a recording
    // would be listed.
    EXPECT_FALSE(QFile::exists(poseFails.directory.toLocalFile() + QStringLiteral("/meta.json")));

    // A recording that cannot be encoded is a pose failure too, and writes nothing.
    const PendingImport nanPose
        = store.stageImport(source(QStringLiteral("n.mp4")), CustomLevelGame::dance, std::nullopt, {});
    // JSON has no representation for NaN, so the duration makes encoding fail before there is
    // anything to write.
    const VideoPoseData nanDuration(QStringLiteral("v"), utc("2024-01-01T00:00:00Z"), std::nan(""), 30, 0, {},
        utc("2024-01-01T00:00:00Z"), QStringLiteral("1"), 1);
    EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(nanPose, nanDuration, QStringLiteral("landscape")); }),
        CustomLevelStoreError::Kind::poseWriteFailed);
    EXPECT_EQ(QDir(nanPose.directory.toLocalFile()).entryList(QDir::Files | QDir::Hidden), QStringList { "video.mp4" });

    // A recording larger than the readers take is refused before anything is written; one that fits is
    // written and reads back.
    const qint64 size = recording().toJson().size();
    CustomLevelStore small(clock.function(), size - 1);
    const PendingImport tooLarge
        = small.stageImport(source(QStringLiteral("l.mp4")), CustomLevelGame::dance, std::nullopt, {});
    EXPECT_EQ(storeErrorOf([&] { small.finalizeImport(tooLarge, recording(), QStringLiteral("landscape")); }),
        CustomLevelStoreError::Kind::poseWriteFailed);
    EXPECT_EQ(QDir(tooLarge.directory.toLocalFile()).entryList(QDir::Files | QDir::Hidden), QStringList { "video.mp4" });
    CustomLevelStore exact(clock.function(), size);
    const PendingImport fits
        = exact.stageImport(source(QStringLiteral("f.mp4")), CustomLevelGame::dance, std::nullopt, {});
    const CustomLevel written = exact.finalizeImport(fits, recording(), QStringLiteral("landscape"));
    EXPECT_EQ(VideoPoseData::fromFile(exact.poseURL(written)->toLocalFile()), recording());
    // A store built without a limit uses the constant from RecordFile.
    EXPECT_EQ(CustomLevelStore().poseByteLimit(), RecordFile::poseLimit);
}

TEST_F(CustomLevelStoreTest, AForgedPendingImportTouchesNothing)
{
    QTemporaryDir victim;
    writeFile(victim.filePath(QStringLiteral("precious.txt")), "keep me");
    // A finished level beside the staged one. It is the only one listed during the loop, so a
    // count of 1 shows both that it survived and that no forged import became a level.
    const CustomLevel other = importLevel(CustomLevelGame::dance, QStringLiteral("other"));
    const PendingImport real
        = store.stageImport(source(QStringLiteral("r.mp4")), CustomLevelGame::dance, std::nullopt, {});

    struct Case
    {
        const char *name;
        std::function<void(PendingImport &)> forge;
    };
    // Each case changes one field of a genuine import, so that directory, game, id and extension
    // no longer fit together. The ".." case climbs from dance/<id> up to the root of all levels.
    const std::vector<Case> cases {
        { "folder outside the store", [&](PendingImport &p) { p.directory = QUrl::fromLocalFile(victim.path()); } },
        { "another level's folder",
            [&](PendingImport &p) {
                p.directory = QUrl::fromLocalFile(levelFolder(CustomLevelGame::dance, other.id));
            } },
        { "the game folder",
            [&](PendingImport &p) {
                p.directory = QUrl::fromLocalFile(customLevelsRoot() + QStringLiteral("/dance"));
            } },
        { "climbing out with ..",
            [&](PendingImport &p) {
                p.directory = QUrl::fromLocalFile(p.directory.toLocalFile() + QStringLiteral("/../.."));
            } },
        { "another game", [&](PendingImport &p) { p.game = CustomLevelGame::workout; } },
        { "a web address", [&](PendingImport &p) { p.directory = QUrl(QStringLiteral("https://example.com/x")); } },
        { "a bad extension", [&](PendingImport &p) { p.videoExtension = QStringLiteral("../x"); } },
    };
    for (const Case &c : cases) {
        PendingImport forged = real;
        c.forge(forged);
        // cancelImport must ignore a forged import silently, while finalizeImport below reports it
        // as poseWriteFailed.
        store.cancelImport(forged);
        EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(forged, recording(), QStringLiteral("landscape")); }),
            CustomLevelStoreError::Kind::poseWriteFailed)
            << c.name;
        EXPECT_EQ(readFile(victim.filePath(QStringLiteral("precious.txt"))), QByteArray("keep me")) << c.name;
        EXPECT_EQ(QDir(victim.path()).entryList(QDir::Files), QStringList { "precious.txt" }) << c.name;
        // The real folder must survive too. In the bad extension case the directory is the right
        // one, and still cancelImport must not remove it.
        EXPECT_TRUE(QDir(real.directory.toLocalFile()).exists()) << c.name;
        EXPECT_EQ(store.listCustomLevels(CustomLevelGame::dance).size(), 1u) << c.name;
    }
    EXPECT_TRUE(QFile::exists(levelFolder(CustomLevelGame::dance, other.id) + QStringLiteral("/meta.json")));
    // None of the finalize calls may have written into the genuine folder under a forged
    // description.
    EXPECT_FALSE(QFile::exists(real.directory.toLocalFile() + QStringLiteral("/pose.json")));

    // The same import, written by another spelling of its own folder, is still its own.
    PendingImport respelled = real;
    // The folder x does not exist, so this path fits only when the dots are resolved as text:
    // dance/./x/../<id> becomes dance/<id>. A plain string comparison would wrongly refuse it.
    respelled.directory
        = QUrl::fromLocalFile(customLevelsRoot() + QStringLiteral("/dance/./x/../") + canonicalText(real.id));
    store.finalizeImport(respelled, recording(), QStringLiteral("landscape"));
    // The earlier level plus the one just finalized.
    EXPECT_EQ(store.listCustomLevels(CustomLevelGame::dance).size(), 2u);
}

TEST_F(CustomLevelStoreTest, ALevelFolderReplacedByALinkIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    const PendingImport pending
        = store.stageImport(source(QStringLiteral("l.mp4")), CustomLevelGame::dance, std::nullopt, {});
    const std::filesystem::path folder = pending.directory.toLocalFile().toStdString();
    // The staged folder has to go first, since a link cannot be created under a name that is
    // taken.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory_symlink(elsewhere.path().toStdString(), folder);
    writeFile(elsewhere.filePath(QStringLiteral("keep.txt")), "keep");

    EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(pending, recording(), QStringLiteral("landscape")); }),
        CustomLevelStoreError::Kind::poseWriteFailed);
    store.cancelImport(pending); // takes the link away, not what it points at
    // symlink_status looks at the link itself. A plain exists(folder) follows links, so it could
    // not tell a removed link from one that still stands with its target gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder)));
    // keep.txt alone means two things: nothing was written through the link, and cancelling did
    // not delete what lies behind it.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList { "keep.txt" });
}

TEST_F(CustomLevelStoreTest, ListingAMissingGameFolderCreatesIt)
{
    // Listing has a side effect: it creates the game folder when it is missing, then returns an
    // empty list.
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::kungFu).empty());
    EXPECT_TRUE(QDir(customLevelsRoot() + QStringLiteral("/kungFu")).exists());
    EXPECT_EQ(CustomLevelPaths::directory(CustomLevelGame::workout), customLevelsRoot() + QStringLiteral("/workout"));
}

TEST_F(CustomLevelStoreTest, AnUnusableDataFolderGivesEmptyListsAndPlatformErrors)
{
    // A file where the custom-levels root should be.
    QDir().mkpath(QFileInfo(customLevelsRoot()).absolutePath());
    writeFile(customLevelsRoot(), "in the way");
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::dance).empty());
    // A folder that cannot be created surfaces as filesystem_error, not as CustomLevelStoreError,
    // so callers of stageImport have to handle both types.
    EXPECT_THROW(store.stageImport(source(QStringLiteral("x.mp4")), CustomLevelGame::dance, std::nullopt, {}),
        std::filesystem::filesystem_error);
    // Given an id and a valid extension, so the refusals below come from the folder and not from a
    // malformed level.
    CustomLevel level;
    level.id = QUuid::createUuid();
    level.videoExtension = QStringLiteral("mp4");
    EXPECT_FALSE(store.videoURL(level));
    EXPECT_EQ(storeErrorOf([&] { store.deleteLevel(level); }), CustomLevelStoreError::Kind::levelNotFound);
    // Needed for the tests that follow: SetUp clears the root with removeRecursively, which does
    // not remove a plain file, so this one would keep blocking the folder.
    QFile::remove(customLevelsRoot());
}

TEST_F(CustomLevelStoreTest, RootOverrideKeepsTheDataFolderUntouched)
{
    QTemporaryDir root;
    // The store already exists at this point. It still uses the new root, so the override is
    // looked up on use and not fixed at construction.
    CustomLevelStore::setCustomLevelsRootOverride(root.path());
    const CustomLevel level = importLevel(CustomLevelGame::workout, QStringLiteral("over"));
    EXPECT_TRUE(QFile::exists(
        root.path() + QStringLiteral("/workout/") + canonicalText(level.id) + QStringLiteral("/meta.json")));
    EXPECT_EQ(store.listCustomLevels(CustomLevelGame::workout).size(), 1u);
    EXPECT_FALSE(QDir(customLevelsRoot()).exists());
    // CustomLevelPaths ignores the override.
    EXPECT_EQ(CustomLevelPaths::customLevelsRoot(), customLevelsRoot());

    CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
    // Once the override is cleared the same store is back on the default root and no longer sees
    // the level, though its files are still in the temporary folder.
    EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::workout).empty());
}

TEST_F(CustomLevelStoreTest, StageImportAsyncAnswersOnceOnTheContextThread)
{
    // Lives on the test's thread, which is therefore where both answers must arrive.
    QObject context;
    std::vector<CustomLevelStore::StageImportResult> results;
    Qt::HANDLE answeredOn = nullptr;
    // Pushes to results without a lock, which is correct only while the callback runs on the
    // test's own thread; the check of answeredOn below guards that.
    const auto collect = [&](CustomLevelStore::StageImportResult result) {
        answeredOn = QThread::currentThreadId();
        results.push_back(std::move(result));
    };
    store.stageImportAsync(
        source(QStringLiteral("async.mp4")), CustomLevelGame::dance, std::nullopt, {}, &context, collect);
    store.stageImportAsync(
        source(QStringLiteral("async.quicktime")), CustomLevelGame::dance, std::nullopt, {}, &context, collect);
    const QDeadlineTimer deadline(10000);
    // The answers are delivered through this thread's event loop, so it has to be pumped here;
    // merely sleeping would never receive them. The deadline of 10 seconds ends the wait if an
    // answer is missing.
    while (results.size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass after the second answer, so that a duplicate already in the queue is delivered
    // and the size check catches it.
    QCoreApplication::processEvents();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
    // The two calls may finish in either order, so the outcomes are counted rather than matched by
    // position.
    int staged = 0;
    int failed = 0;
    for (const auto &result : results) {
        if (result.pendingImport) {
            ++staged;
            EXPECT_TRUE(QFile::exists(result.pendingImport->videoURL.toLocalFile()));
        } else {
            ++failed;
            // The error arrives as an exception_ptr; rethrowing it is the way to get at its kind.
            EXPECT_EQ(storeErrorOf([&] { std::rethrow_exception(result.error); }),
                CustomLevelStoreError::Kind::invalidExtension);
        }
    }
    EXPECT_EQ(staged, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(CustomLevelStoreTest, ALinkedRootOrGameFolderIsRefusedAndNothingIsWrittenOrRemovedThere)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char *name;
        // Moves the folder at the given place to elsewhere and puts a link to it in its place.
        std::function<void(const fs::path &elsewhere)> link;
    };
    // The contents stay intact behind the link, so the store would find a valid level there if it
    // followed it. rename cannot cross file systems, so the data folder and the temporary folder
    // must be on the same one.
    const auto moveAndLink = [](const fs::path &place, const fs::path &elsewhere) {
        fs::rename(place, elsewhere);
        fs::create_directory_symlink(elsewhere, place);
    };
    // The link sits at a different depth each time: the game folder, the root, and a root given by
    // override. Checking only the last folder of a path would miss the other two.
    const std::vector<Case> cases {
        { "game folder",
            [&](const fs::path &elsewhere) {
                moveAndLink(fs::path(customLevelsRoot().toStdString()) / "dance", elsewhere / "dance");
            } },
        { "custom levels folder",
            [&](const fs::path &elsewhere) {
                moveAndLink(customLevelsRoot().toStdString(), elsewhere / "CustomLevels");
            } },
        { "root override",
            [&](const fs::path &elsewhere) {
                moveAndLink(customLevelsRoot().toStdString(), elsewhere / "root");
                CustomLevelStore::setCustomLevelsRootOverride(customLevelsRoot());
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The last case sets the override and nothing clears it if an assertion leaves early, so
        // each round starts by resetting it before it empties the default root.
        CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
        QDir(customLevelsRoot()).removeRecursively();
        QTemporaryDir elsewhere;
        // The level and the staged import are made before the link, so both were genuine and only
        // the link can be the reason for the refusals.
        const CustomLevel level = importLevel(CustomLevelGame::dance, QStringLiteral("there"));
        const PendingImport pending
            = store.stageImport(source(QStringLiteral("p.mp4")), CustomLevelGame::dance, std::nullopt, {});
        c.link(elsewhere.path().toStdString());
        // Taken after the move, so it already contains the level and the staged import. The
        // comparison below then shows that nothing was added, changed or removed behind the link.
        const std::map<std::string, std::string> before = snapshot(elsewhere.path());

        EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::dance).empty());
        EXPECT_FALSE(store.videoURL(level));
        EXPECT_THROW(store.stageImport(source(QStringLiteral("s.mp4")), CustomLevelGame::dance, std::nullopt, {}),
            fs::filesystem_error);
        EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(pending, recording(), QStringLiteral("portrait")); }),
            CustomLevelStoreError::Kind::poseWriteFailed);
        store.cancelImport(pending);
        EXPECT_EQ(storeErrorOf([&] { store.deleteLevel(level); }), CustomLevelStoreError::Kind::levelNotFound);
        EXPECT_EQ(snapshot(elsewhere.path()), before);

        CustomLevelStore::setCustomLevelsRootOverride(std::nullopt);
        // Removes the link itself, not its target. Left behind, it would dangle once elsewhere is
        // deleted, and removeRecursively would not clear it. In the game folder case the root is a
        // real folder, so this call does nothing and the next one takes the link away.
        QFile::remove(customLevelsRoot());
        QFile::remove(customLevelsRoot() + QStringLiteral("/dance"));
    }
}

TEST_F(CustomLevelStoreTest, ARecordFileReplacedByALinkIsNotWrittenThrough)
{
    struct Case
    {
        const char *file;
        const char *target; // in another folder; missing when not "victim.json"
        CustomLevelStoreError::Kind kind;
    };
    using Kind = CustomLevelStoreError::Kind;
    // "victim.json" exists and could be overwritten; "new.json" does not, and writing through its
    // dangling link would create it. Both are tried for each record file, since the reported kind
    // depends on which write is refused.
    const std::vector<Case> cases {
        { "meta.json", "victim.json", Kind::metadataWriteFailed },
        { "meta.json", "new.json", Kind::metadataWriteFailed },
        { "pose.json", "victim.json", Kind::poseWriteFailed },
        { "pose.json", "new.json", Kind::poseWriteFailed },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.target);
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("victim.json")), "keep me");
        const PendingImport pending
            = store.stageImport(source(QStringLiteral("l.mp4")), CustomLevelGame::dance, std::nullopt, {});
        // The target comes first and the link's own path second. The link must be in place before
        // finalizeImport, which would otherwise create a regular file.
        ASSERT_TRUE(QFile::link(elsewhere.filePath(QLatin1String(c.target)),
            pending.directory.toLocalFile() + QLatin1Char('/') + QLatin1String(c.file)));

        EXPECT_EQ(storeErrorOf([&] { store.finalizeImport(pending, recording(), QStringLiteral("landscape")); }),
            c.kind);
        // One comparison covers both targets: victim.json has kept its content and new.json was
        // not created.
        EXPECT_EQ(snapshot(elsewhere.path()), (std::map<std::string, std::string> { { "victim.json", "keep me" } }));
        // In the meta.json cases the pose was already written, and the level must still not be
        // listed.
        EXPECT_TRUE(store.listCustomLevels(CustomLevelGame::dance).empty());
        store.cancelImport(pending);
    }
}

TEST_F(CustomLevelStoreTest, ListingReadsOnlyRealLevelFoldersAndSmallRegularMetaFiles)
{
    const CustomLevel good = importLevel(CustomLevelGame::dance, QStringLiteral("good"));
    const QString gameFolder = customLevelsRoot() + QStringLiteral("/dance");
    const QByteArray goodMeta = readFile(levelFolder(CustomLevelGame::dance, good.id) + QStringLiteral("/meta.json"));
    QTemporaryDir elsewhere;

    // Each case gets a level folder of its own id, whose meta.json (or the folder itself) is made by make.
    struct Case
    {
        const char *name;
        std::function<void(const QString &folder, const QByteArray &validMeta)> make;
    };
    // An ASSERT inside one of these functions leaves only that function; the test then goes on
    // with the next case but is marked as failed.
    const std::vector<Case> cases {
        { "a FIFO", [](const QString &folder, const QByteArray &) {
             // Opening a FIFO for reading normally blocks until something opens it for writing,
             // which never happens here. This is why the listing runs under finishesInTime.
             ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/meta.json")).constData(), 0600), 0);
         } },
        { "a link to /dev/zero", [](const QString &folder, const QByteArray &) {
             // Reading /dev/zero never reaches an end, so a reader that loads the whole file would
             // run until memory is used up.
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/meta.json")));
         } },
        { "a 300 MB sparse file", [](const QString &folder, const QByteArray &) {
             QFile file(folder + QStringLiteral("/meta.json"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // 300 << 20 is 314,572,800 bytes. Setting only the size leaves a hole where the file
             // system supports it, so the test needs little disk space.
             ASSERT_TRUE(file.resize(qint64(300) << 20));
         } },
        { "valid but padded past 1 MiB", [](const QString &folder, const QByteArray &validMeta) {
             // Trailing spaces are legal in JSON, so the content stays valid and size is the only
             // reason to skip it. The padding alone is 1,048,577 bytes, one more than 1 MiB.
             writeFile(folder + QStringLiteral("/meta.json"), validMeta + QByteArray((1 << 20) + 1, ' '));
         } },
        { "a link to a valid meta.json elsewhere", [&](const QString &folder, const QByteArray &validMeta) {
             // The folder name is the id, which gives every target its own name in the shared
             // temporary folder.
             const QString target = elsewhere.filePath(QFileInfo(folder).fileName() + QStringLiteral(".json"));
             writeFile(target, validMeta);
             ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/meta.json")));
         } },
        { "a level folder that is a link to a valid level elsewhere",
            [&](const QString &folder, const QByteArray &validMeta) {
                const QString target = elsewhere.filePath(QFileInfo(folder).fileName());
                writeFile(target + QStringLiteral("/meta.json"), validMeta);
                // The loop below has already created this folder, and a link cannot take its name
                // until it is gone.
                ASSERT_TRUE(QDir(folder).removeRecursively());
                ASSERT_TRUE(QFile::link(target, folder));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QUuid id = QUuid::createUuid();
        QJsonObject meta = QJsonDocument::fromJson(goodMeta).object();
        // Id and folder name agree, as a genuine level's would, so a skipped case is skipped for
        // the kind or size of its file and not for a mismatch.
        meta[QStringLiteral("id")] = canonicalText(id);
        const QString folder = gameFolder + QLatin1Char('/') + canonicalText(id);
        ASSERT_TRUE(QDir().mkpath(folder));
        c.make(folder, QJsonDocument(meta).toJson());
    }

    // A copy, captured by value: after a timeout the detached thread may still be listing when the
    // test and its own store are already destroyed.
    const CustomLevelStore lister = store;
    const std::optional<std::vector<CustomLevel>> listed = finishesInTime<std::vector<CustomLevel>>(
        [lister] { return lister.listCustomLevels(CustomLevelGame::dance); });
    ASSERT_TRUE(listed) << "the listing did not finish";
    ASSERT_EQ(listed->size(), 1u);
    // The good level is still found among the unusable ones, so a bad entry is skipped and does
    // not end the listing.
    EXPECT_EQ(listed->front().id, good.id);
}
