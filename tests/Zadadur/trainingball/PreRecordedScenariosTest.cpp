// The scenario catalogue, its order and starting scenario, scenario names, resource lookup and pose files.
#include "TrainingBallTestSupport.h"
#include "StoredLanguage.h"

#include "TestEnvironment.h"
#include "levels/RecordFile.h"
#include "trainingball/PreRecordedScenarios.h"

#include <QSettings>

#include <string>

namespace {
// Checks the way from a catalogue file to a running scenario: finding the file, decoding it,
// ordering its scenarios, choosing the starting one and reading its pose recording. Most tests
// write files into a temporary resource folder and ask a model made for that folder to load them;
// the sorting, naming and default rules are also tested directly on scenarios built in memory.
// Loading has two forms, one that throws and one that prints a line and falls back to a built-in
// HandsUp scenario. Files are looked up when a load is called, so a test can write a file after
// making the model.
const QString kCatalogue = QStringLiteral("PreRecordedConfig.json");

// Joins raw text instead of serialising a document, so that ill-typed values can be put in. The
// extra text goes in front of the scenarios key and has to bring its own trailing comma.
QByteArray catalogueOf(const char *scenarios, const char *extra = "")
{
    return QByteArray("{") + extra + "\"scenarios\": " + scenarios + "}";
}

// Device, orientation and landmarks keep their defaults, which lets whole scenarios be compared
// with decoded ones that lack those keys.
PreRecordedScenarioConfig scenario(std::optional<QString> id, std::optional<qint64> number, QString file)
{
    PreRecordedScenarioConfig s;
    s.id = std::move(id);
    s.number = number;
    s.file = std::move(file);
    return s;
}

// Reduces scenarios to their files, which differ within each ordering case even where names are
// equal, so a wrong order is visible.
std::vector<QString> filesOf(const std::vector<PreRecordedScenarioConfig> &scenarios)
{
    std::vector<QString> files;
    for (const PreRecordedScenarioConfig &s : scenarios)
        files.push_back(s.file);
    return files;
}
} // namespace

TEST(PreRecordedCatalogue, AnUnusableCatalogueFallsBackToHandsUpWithOneLine)
{
    struct Case
    {
        const char *name;
        std::optional<QByteArray> catalogue; // none: no file at all
        const char *said;                    // part of the console line
    };
    // File and landmarks are required, so null is as bad as absent for landmarks. The "default not
    // text" case has an empty scenario list too, yet the line must speak of defaultScenario: types
    // are checked while decoding, before the check for an empty list.
    const std::vector<Case> cases{
        {"no catalogue", std::nullopt, "未找到 PreRecordedConfig.json"},
        {"no scenarios", QByteArray(R"({"defaultScenario": "HandsUp"})"), "scenarios"},
        {"empty scenarios", catalogueOf("[]"), "配置文件中的 scenarios 为空"},
        {"null scenarios", catalogueOf("null"), "scenarios"},
        {"no landmarks", catalogueOf(R"([{"file": "HandsUp.json"}])"), "landmarks"},
        {"null landmarks", catalogueOf(R"([{"file": "HandsUp.json", "landmarks": null}])"), "landmarks"},
        {"no file", catalogueOf(R"([{"landmarks": []}])"), "file"},
        {"fractional number", catalogueOf(R"([{"number": 1.5, "file": "a.json", "landmarks": []}])"), "number"},
        {"number as text", catalogueOf(R"([{"number": "1", "file": "a.json", "landmarks": []}])"), "number"},
        {"id not text", catalogueOf(R"([{"id": 7, "file": "a.json", "landmarks": []}])"), "id"},
        {"landmark not text", catalogueOf(R"([{"file": "a.json", "landmarks": ["nose", 3]}])"), "landmarks"},
        {"scenario not an object", catalogueOf(R"(["a.json"])"), "scenarios[0]"},
        {"default not text", catalogueOf("[]", R"("defaultScenario": 1, )"), "defaultScenario"},
        {"not JSON", QByteArray("{\"scenarios\": ["), "JSON"},
        {"top level an array", QByteArray("[]"), "object"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and model for each case, so neither a catalogue nor a loaded state from the
        // case before can hide a failure.
        TemporaryResources resources;
        if (c.catalogue)
            resources.write(kCatalogue, *c.catalogue);
        auto model = resources.model();

        // Captures only the load itself; the text is fetched before the checks below, so what they
        // print is not counted.
        testing::internal::CaptureStdout();
        const PreRecordedScenarioConfig started = model->loadPrerecordConfigOrDefault();
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());

        EXPECT_EQ(started, fallbackScenario());
        EXPECT_EQ(started.id, QStringLiteral("Default"));
        EXPECT_EQ(started.number, 1);
        EXPECT_EQ(started.file, QStringLiteral("HandsUp.json"));
        EXPECT_TRUE(started.landmarks.isEmpty());
        // Tests whether the optionals hold a value at all: both must be absent.
        EXPECT_FALSE(started.device || started.orientation);
        EXPECT_EQ(scenarioName(started), QStringLiteral("Default"));
        // The fallback is stored just like a loaded catalogue: the list, the configuration, the
        // active scenario and its index all agree, so later code needs no special case for it.
        EXPECT_EQ(model->scenarioList(), std::vector<PreRecordedScenarioConfig>{fallbackScenario()});
        EXPECT_EQ(model->prerecordConfig(), fallbackConfig());
        EXPECT_FALSE(model->prerecordConfig()->defaultScenario);
        EXPECT_EQ(model->activeScenarioConfig(), fallbackScenario());
        EXPECT_EQ(model->currentScenarioIndex(), 0);

        // Together these pin down the whole output: a fixed beginning, a fixed end that includes
        // the line break, and exactly one line break, with the reason in between.
        EXPECT_TRUE(printed.startsWith(QStringLiteral("⚠️ 载入预录制配置失败: "))) << printed.toStdString();
        EXPECT_TRUE(printed.endsWith(QStringLiteral("，使用默认 HandsUp.json\n"))) << printed.toStdString();
        EXPECT_EQ(printed.count(QLatin1Char('\n')), 1) << printed.toStdString();
        // The expected parts contain Chinese text, so they are read as UTF-8.
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.said))) << printed.toStdString();
    }
}

TEST(PreRecordedCatalogue, AFolderInPlaceOfTheCatalogueIsUnreadableAndFallsBack)
{
    TemporaryResources resources;
    resources.makeFolder(kCatalogue);
    // A usable catalogue in the second lookup place. Were the folder skipped in the search, this
    // one would load and nothing would throw; the first match by name decides, even if it cannot
    // be read.
    resources.write(QStringLiteral("PreRecordedData/") + kCatalogue, catalogueOf(R"([{"file": "a.json", "landmarks": []}])"));
    auto model = resources.model();
    EXPECT_THROW(model->loadPrerecordConfig(), RecordFile::Error);

    testing::internal::CaptureStdout();
    EXPECT_EQ(model->loadPrerecordConfigOrDefault(), fallbackScenario());
    EXPECT_TRUE(QString::fromStdString(testing::internal::GetCapturedStdout()).startsWith(QStringLiteral("⚠️ 载入预录制配置失败: ")));
}

TEST(PreRecordedCatalogue, CodedErrorsCarryTheGame3DDomainAndTheirText)
{
    TemporaryResources resources;
    auto model = resources.model();
    // Written as try and catch because the code and the text of the error are checked, not just
    // its type.
    try {
        model->loadPrerecordConfig();
        FAIL() << "no catalogue must throw";
    } catch (const Game3DLoadError &error) {
        EXPECT_EQ(Game3DLoadError::domain(), QStringLiteral("Game3D"));
        EXPECT_EQ(error.code(), Game3DLoadError::catalogueNotFound);
        EXPECT_EQ(localizedDescription(error), QStringLiteral("未找到 PreRecordedConfig.json"));
    }
    // The throwing form leaves the model empty after a failure; storing the fallback is left to
    // loadPrerecordConfigOrDefault.
    EXPECT_FALSE(model->prerecordConfig());
    EXPECT_TRUE(model->scenarioList().empty());

    // The same model finds the file written after its first, failed attempt, so a missing
    // catalogue is not remembered. An empty list has a code of its own, distinct from a missing
    // file.
    resources.write(kCatalogue, catalogueOf("[]"));
    try {
        model->loadPrerecordConfig();
        FAIL() << "an empty list must throw";
    } catch (const Game3DLoadError &error) {
        EXPECT_EQ(error.code(), Game3DLoadError::noScenarios);
        EXPECT_EQ(localizedDescription(error), QStringLiteral("配置文件中的 scenarios 为空"));
    }
}

TEST(PreRecordedCatalogue, DecodesEveryKeyAndTakesNullForAbsent)
{
    // Every known key is set, with unknown ones at both levels ("extra" and "unknown") that must
    // be ignored rather than rejected.
    const PreRecordedConfig full = PreRecordedConfig::fromJson(R"({
        "defaultScenario": "squat", "extra": [1, 2],
        "scenarios": [{"id": "squat", "number": 3, "device": "webcam", "orientation": "landscape",
                       "file": "poses/squat.json", "landmarks": ["Left Hand", "neck"], "unknown": {}}]})");
    ASSERT_EQ(full.scenarios.size(), 1u);
    EXPECT_EQ(full.defaultScenario, QStringLiteral("squat"));
    const PreRecordedScenarioConfig &s = full.scenarios[0];
    EXPECT_EQ(s.id, QStringLiteral("squat"));
    EXPECT_EQ(s.number, 3);
    EXPECT_EQ(s.device, QStringLiteral("webcam"));
    EXPECT_EQ(s.orientation, QStringLiteral("landscape"));
    EXPECT_EQ(s.file, QStringLiteral("poses/squat.json"));
    EXPECT_EQ(s.landmarks, (QStringList{QStringLiteral("Left Hand"), QStringLiteral("neck")}));

    const PreRecordedConfig nulls = PreRecordedConfig::fromJson(R"({"defaultScenario": null,
        "scenarios": [{"id": null, "number": null, "device": null, "orientation": null,
                       "file": "a.json", "landmarks": []}]})");
    // Built without touching the optional fields, so equality shows that a null key decodes to the
    // same value as one left out.
    PreRecordedConfig expected;
    expected.scenarios.push_back(scenario(std::nullopt, std::nullopt, QStringLiteral("a.json")));
    EXPECT_EQ(nulls, expected);

    // Null optionals are no reason to fall back.
    TemporaryResources resources;
    resources.write(kCatalogue, R"({"defaultScenario": null, "scenarios": [{"id": null, "number": null,
        "device": null, "orientation": null, "file": "a.json", "landmarks": []}]})");
    // Empty output is the proof that no fallback took place, since a fallback prints a line.
    testing::internal::CaptureStdout();
    EXPECT_EQ(resources.model()->loadPrerecordConfigOrDefault(), expected.scenarios[0]);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(PreRecordedCatalogue, OrdersByNumberThenNameAndKeepsCatalogueOrderForEqualKeys)
{
    struct Case
    {
        const char *name;
        std::vector<PreRecordedScenarioConfig> scenarios;
        std::vector<QString> files; // expected play order
    };
    // Keeps the table below readable; the names are plain Latin-1 text.
    const auto f = [](const char *file) { return QString::fromLatin1(file); };
    // The number comes first, then the name without regard to case, then the catalogue position.
    // Names are the ones scenarioName gives: a blank id counts as none, so poses/zeta.json sorts
    // as "zeta", after "Eta". In the last case an absent number ties with the largest one, and the
    // names a and b decide, while −3 goes first.
    const std::vector<Case> cases{
        {"numbers 2, none, 1",
            {scenario(f("two"), 2, f("2.json")), scenario(f("none"), std::nullopt, f("none.json")),
                scenario(f("one"), 1, f("1.json"))},
            {f("1.json"), f("2.json"), f("none.json")}},
        {"names b, A without numbers",
            {scenario(f("b"), std::nullopt, f("x.json")), scenario(f("A"), std::nullopt, f("y.json"))},
            {f("y.json"), f("x.json")}},
        {"names compare without case under equal numbers",
            {scenario(f("beta"), 5, f("beta.json")), scenario(f("Alpha"), 5, f("alpha.json")),
                scenario(f("gamma"), 4, f("gamma.json"))},
            {f("gamma.json"), f("alpha.json"), f("beta.json")}},
        {"equal numbers and names keep catalogue order",
            {scenario(f("Same"), 1, f("first.json")), scenario(f("same"), 1, f("second.json")),
                scenario(f("Same"), 1, f("third.json"))},
            {f("first.json"), f("second.json"), f("third.json")}},
        {"unnamed scenarios go by file name",
            {scenario(std::nullopt, std::nullopt, f("poses/zeta.json")), scenario(f("  "), std::nullopt, f("Eta.json"))},
            {f("Eta.json"), f("poses/zeta.json")}},
        {"an absent number sorts with the largest",
            {scenario(f("b"), std::nullopt, f("b.json")), scenario(f("a"), std::numeric_limits<qint64>::max(), f("a.json")),
                scenario(f("c"), -3, f("c.json"))},
            {f("c.json"), f("a.json"), f("b.json")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Sorting works in place, so it gets a copy of the case's constant list.
        std::vector<PreRecordedScenarioConfig> scenarios = c.scenarios;
        // A fixed locale keeps the order of names independent of the machine the test runs on.
        sortScenarios(scenarios, QLocale(QLocale::English));
        EXPECT_EQ(filesOf(scenarios), c.files);
    }
}

TEST(PreRecordedCatalogue, LoadingStoresTheOrderedCatalogueAndStartsTheDefault)
{
    TemporaryResources resources;
    // Written out of play order on purpose. The numbers put poses/squat.json (1) before
    // HandsUp.json (2), and Reach.json without a number goes last. The default is padded with
    // spaces and matches HandsUp.json, which has no id, by its file name.
    resources.write(kCatalogue, catalogueOf(R"([
        {"id": "Reach", "file": "Reach.json", "landmarks": []},
        {"number": 2, "file": "HandsUp.json", "landmarks": ["left_wrist_1"]},
        {"id": "Squat", "number": 1, "file": "poses/squat.json", "landmarks": []}])",
        R"("defaultScenario": " HandsUp ", )"));
    auto model = resources.model();
    const PreRecordedScenarioConfig started = model->loadPrerecordConfig();

    const std::vector<QString> order{QStringLiteral("poses/squat.json"), QStringLiteral("HandsUp.json"),
        QStringLiteral("Reach.json")};
    EXPECT_EQ(filesOf(model->scenarioList()), order);
    ASSERT_TRUE(model->prerecordConfig());
    // The stored configuration holds the sorted list too, so the current index means the same
    // scenario in both.
    EXPECT_EQ(model->prerecordConfig()->scenarios, model->scenarioList());
    // The default is trimmed only for the comparison; the stored value keeps its spaces.
    EXPECT_EQ(model->prerecordConfig()->defaultScenario, QStringLiteral(" HandsUp "));
    EXPECT_EQ(started.file, QStringLiteral("HandsUp.json"));
    // Counted in play order: HandsUp.json is second in the sorted list, as it happens to be in the
    // file.
    EXPECT_EQ(model->currentScenarioIndex(), 1);
    EXPECT_EQ(model->activeScenarioConfig(), started);
}

TEST(PreRecordedCatalogue, TheDefaultMatchesIdFileOrFileWithoutExtension)
{
    // In play order.
    const std::vector<PreRecordedScenarioConfig> ordered{
        scenario(QStringLiteral("Squat"), 1, QStringLiteral("poses/squat.json")),
        scenario(QStringLiteral(" Reach"), 2, QStringLiteral("reach-out.json")),
        scenario(std::nullopt, 3, QStringLiteral("HandsUp.json")),
        scenario(QStringLiteral("handsup"), 4, QStringLiteral("Other.json")),
    };
    struct Case
    {
        std::optional<QString> defaultScenario;
        qsizetype start;
    };
    // The default is trimmed and compared without case. Scenarios are tried one by one, each with
    // its id, file and file without extension: "HandsUp" stops at index 2 through the file, before
    // the id at index 3 is reached. The id " Reach" keeps its space and so matches neither "reach"
    // nor " reach". A blank, absent or unmatched default starts the first scenario.
    const std::vector<Case> cases{
        {QStringLiteral(" HandsUp "), 2},     // the file without extension comes before a later id
        {QStringLiteral("HandsUp.json"), 2},  // the file itself
        {QStringLiteral("HANDSUP.JSON\n"), 2},
        {QStringLiteral("squat"), 0},         // the id
        {QStringLiteral("poses/squat"), 0},   // the file without extension keeps its folder
        {QStringLiteral("POSES/SQUAT.JSON"), 0},
        {QStringLiteral("reach"), 0},         // the id is not trimmed
        {QStringLiteral(" reach"), 0},        // the default is
        {QStringLiteral("reach-out"), 1},
        {QStringLiteral("nothing"), 0},
        {QStringLiteral(" \n "), 0},
        {QString(), 0},
        {std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.defaultScenario.value_or(QStringLiteral("<absent>")).toStdString());
        EXPECT_EQ(startingScenarioIndex(ordered, c.defaultScenario), c.start);
    }
}

TEST(PreRecordedCatalogue, ScenarioNames)
{
    struct Case
    {
        std::optional<QString> id;
        QString file;
        QString name;
    };
    // A trimmed id wins unless it is blank; otherwise the name comes from the file. Unlike the
    // matching of the default, the name drops the folder, and only the last extension is cut:
    // "level.v2.json" gives "level.v2".
    const std::vector<Case> cases{
        {QStringLiteral("squat"), QStringLiteral("other.json"), QStringLiteral("squat")},
        {QStringLiteral(" \tWarm up\n"), QStringLiteral("other.json"), QStringLiteral("Warm up")},
        {QStringLiteral("   "), QStringLiteral("poses/squat.json"), QStringLiteral("squat")},
        {std::nullopt, QStringLiteral("poses/squat.json"), QStringLiteral("squat")},
        {std::nullopt, QStringLiteral("squat"), QStringLiteral("squat")},
        {std::nullopt, QStringLiteral("level.v2.json"), QStringLiteral("level.v2")},
        {std::nullopt, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(scenarioName(scenario(c.id, std::nullopt, c.file)), c.name);
    }
    // The settings key is built from the trimmed name, so spaces around an id do not lead to a
    // second set of stored joints.
    EXPECT_EQ(enabledLandmarksKey(scenario(QStringLiteral(" squat "), 1, QStringLiteral("x.json"))),
        QStringLiteral("Game3DViewController.EnabledLandmarks.squat"));
    // Without a scenario the key ends in "Default", the name the built-in fallback scenario also
    // bears.
    EXPECT_EQ(enabledLandmarksKey(std::nullopt), QStringLiteral("Game3DViewController.EnabledLandmarks.Default"));
}

TEST(PreRecordedCatalogue, ResourcesAreFoundInTheTopFolderThenInPreRecordedData)
{
    TemporaryResources resources;
    // The pointer passed on belongs to a temporary, which lives until the full expression ends; by
    // then catalogueOf has copied the text into its result.
    const auto oneScenario = [](const char *file) {
        return catalogueOf(QByteArray(R"([{"file": ")" + QByteArray(file) + R"(", "landmarks": []}])").constData());
    };
    // The inner catalogue is loaded while it is the only one, then the top one is added and must
    // win. Each load uses a new model, so the second result cannot come from the first.
    resources.write(QStringLiteral("PreRecordedData/") + kCatalogue, oneScenario("inner.json"));
    EXPECT_EQ(resources.model()->loadPrerecordConfig().file, QStringLiteral("inner.json"));
    resources.write(kCatalogue, oneScenario("top.json"));
    EXPECT_EQ(resources.model()->loadPrerecordConfig().file, QStringLiteral("top.json"));

    resources.write(QStringLiteral("PreRecordedData/squat.json"), "{}");
    resources.write(QStringLiteral("PreRecordedData/both.json"), "{}");
    resources.write(QStringLiteral("both.json"), "{}");
    // This file really exists, so the refusals further down come from the form of the name and not
    // from a missing file.
    resources.write(QStringLiteral("outside.json"), "{}");
    // The results are compared as text, so the expected folder has to be in the same cleaned form.
    const QString top = QDir::cleanPath(resources.path());
    EXPECT_EQ(findPreRecordedResource(resources.path(), QStringLiteral("squat.json")), top + QStringLiteral("/PreRecordedData/squat.json"));
    EXPECT_EQ(findPreRecordedResource(resources.path(), QStringLiteral("both.json")), top + QStringLiteral("/both.json"));
    EXPECT_FALSE(findPreRecordedResource(resources.path(), QStringLiteral("missing.json")));
    // Joined to the folder, an empty name would point to the folder itself, which exists; it must
    // still count as not found.
    EXPECT_FALSE(findPreRecordedResource(resources.path(), QString()));
    // Names never lead out of the folder they are looked up in.
    EXPECT_FALSE(findPreRecordedResource(resources.path() + QStringLiteral("/PreRecordedData"), QStringLiteral("../outside.json")));
    // An absolute path is refused even when it points to a file inside the folder searched.
    EXPECT_FALSE(findPreRecordedResource(resources.path(), top + QStringLiteral("/outside.json")));
}

TEST(ScenarioPoseFile, IsFoundWithOrWithoutExtensionAndComesBackWithUnifiedNames)
{
    TemporaryResources resources;
    // Four spellings of joint names, with capitals, spaces, hyphens and a "_joint" ending, each of
    // which has to come back in the unified form.
    const VideoPoseData recorded = recordingOf({QStringLiteral("Right Hand"), QStringLiteral("left-forearm"),
        QStringLiteral("right_upLeg_joint"), QStringLiteral("nose_joint")});
    resources.write(QStringLiteral("PreRecordedData/squat.json"), recorded.toJson());
    resources.write(QStringLiteral("PreRecordedData/poses/reach.json"), recorded.toJson());
    auto model = resources.model();

    // The extension is added when it is missing and not doubled when present, and a folder within
    // the name is kept.
    for (const char *file : {"squat", "squat.json", "poses/reach.json", "poses/reach"}) {
        SCOPED_TRACE(file);
        const VideoPoseData read = model->readScenarioPoseData(scenario(std::nullopt, 1, QString::fromLatin1(file)));
        EXPECT_EQ(read, remapJointNames(recorded));
        // The comparison above would also hold if the renaming did nothing, so the names are spelt
        // out here: forearm becomes elbow and upLeg becomes hip. They come back sorted, not in the
        // order of the recording.
        EXPECT_EQ(Game3DGameViewModel::collectLandmarkNames(read),
            (QStringList{QStringLiteral("left_elbow_1"), QStringLiteral("nose"), QStringLiteral("right_hip_1"),
                QStringLiteral("right_wrist_1")}));
    }
    // The static form is the shared free function.
    EXPECT_EQ(Game3DGameViewModel::remapJointNames(recorded), remapJointNames(recorded));
}

TEST(ScenarioPoseFile, FailuresReachTheCaller)
{
    TemporaryResources resources;
    // Valid JSON that is not a complete recording, so the failure arises while decoding and not
    // while reading. The folder below is found by name but cannot be read, which is an error of
    // another type.
    resources.write(QStringLiteral("broken.json"), R"({"frames": []})");
    resources.makeFolder(QStringLiteral("folder.json"));
    auto model = resources.model();
    // Unlike the catalogue, a pose file has no fallback: both errors pass through unchanged.
    EXPECT_THROW(model->readScenarioPoseData(scenario(std::nullopt, 1, QStringLiteral("broken"))), JsonDecodingError);
    EXPECT_THROW(model->readScenarioPoseData(scenario(std::nullopt, 1, QStringLiteral("folder.json"))), RecordFile::Error);
}

TEST(ScenarioPoseFile, AMissingFileIsCodeOneNamingTheFileAsWritten)
{
    TemporaryResources resources;
    auto model = resources.model();
    struct Case
    {
        const char *language;
        QString text;
    };
    // The file name is an argument, formatted in one pass: its own placeholders stay as they are.
    const QString file = QStringLiteral("poses/%1 100% %@");
    // The name appears exactly as given, without an added extension, although the lookup also
    // tries one.
    const std::vector<Case> cases{
        {"zh-Hans", QStringLiteral("找不到数据文件: ") + file},
        {"en", QStringLiteral("Data file not found: ") + file},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is changed after the model was made, and the message must still follow it.
        storeLanguage(QString::fromLatin1(c.language));
        try {
            model->readScenarioPoseData(scenario(std::nullopt, 1, file));
            FAIL() << "a missing file must throw";
        } catch (const Game3DLoadError &error) {
            EXPECT_EQ(error.code(), Game3DLoadError::poseFileNotFound);
            EXPECT_EQ(localizedDescription(error), c.text);
        }
    }
    // Removes the stored language, so that tests run later do not start in English.
    TestEnvironment::clearSettings();
}
