// The joints of a loaded recording, the configured ones, and the rule that keeps or replaces the stored
// selection of enabled joints.
#include "TrainingBallTestSupport.h"

#include "TestEnvironment.h"
#include "trainingball/PreRecordedScenarios.h"

#include <QSettings>

namespace {
// Used where order must not matter: the enabled and configured selections are compared as sets, so
// a duplicate in the arguments would vanish unnoticed.
QSet<QString> setOf(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

// Keeps the order of its arguments, so an expectation built with it also checks sorting. The names
// are read as Latin-1, which suits the plain ASCII joint names used here.
QStringList listOf(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

// A catalogue of one scenario "squat" with the given landmarks, made active by loading it.
std::unique_ptr<Game3DGameViewModel> modelWithSquat(const TemporaryResources &resources, const QStringList &landmarks)
{
    // Builds the inside of a JSON array by hand: the first name gets just its quotes, each later
    // one a leading comma, and no names leave a valid empty array. Names go in unescaped, so they
    // must not contain quotes or backslashes.
    QByteArray list;
    for (const QString &name : landmarks)
        list += (list.isEmpty() ? "\"" : ", \"") + name.toUtf8() + "\"";
    resources.write(QStringLiteral("PreRecordedConfig.json"),
        R"({"scenarios": [{"id": "squat", "file": "squat.json", "landmarks": [)" + list + "]}]}");
    // The catalogue has to be written before this point, because loadPrerecordConfig() reads it.
    auto model = resources.model();
    model->loadPrerecordConfig();
    return model;
}

// The last part is the scenario's id and must match the "squat" in modelWithSquat(), or the tests
// would look at a key the model never touches.
const QString kSquatKey = QStringLiteral("Game3DViewController.EnabledLandmarks.squat");
} // namespace

TEST(EnabledLandmarks, NamesComeFromEachFramesPrimaryPoseSorted)
{
    // Frame one takes its second pose (0.5 over 0.1), giving "root". The empty frame adds nothing.
    // In frame three both poses have 0.3 and the first is taken, so "neck_1" stays out, and the
    // repeated "root" is listed once.
    const VideoPoseData recording = recordingOf(std::vector<std::vector<PoseSpec>>{
        {{0.1f, {QStringLiteral("nose"), QStringLiteral("left_wrist_1")}}, {0.5f, {QStringLiteral("root")}}},
        {},
        {{0.3f, {QStringLiteral("right_ankle_1"), QStringLiteral("root")}}, {0.3f, {QStringLiteral("neck_1")}}},
    });
    EXPECT_EQ(Game3DGameViewModel::collectLandmarkNames(recording), listOf({"right_ankle_1", "root"}));
    EXPECT_TRUE(Game3DGameViewModel::collectLandmarkNames(recordingOf(std::vector<std::vector<PoseSpec>>{{}, {}})).isEmpty());
}

TEST(EnabledLandmarks, ConfiguredNamesAreUnifiedAndLimitedToTheRecording)
{
    PreRecordedScenarioConfig scenario;
    scenario.file = QStringLiteral("x.json");
    // "Left Hand" becomes left_wrist_1 and "right-forearm" becomes right_elbow_1, whatever the
    // case or separator. left_ankle_1 drops out because the recording lacks it, and "nose" is
    // absent from the result because it is available but not configured.
    scenario.landmarks = listOf({"Left Hand", "right-forearm", "left_ankle_1", "Neck", "left_hand_joint"});
    const QSet<QString> available = setOf({"left_wrist_1", "right_elbow_1", "neck_1", "nose"});
    EXPECT_EQ(Game3DGameViewModel::configuredLandmarkNames(scenario, available),
        setOf({"left_wrist_1", "right_elbow_1", "neck_1"}));
    // No scenario means no configured names, not all the available ones; falling back to all is
    // left to selectEnabledLandmarks().
    EXPECT_TRUE(Game3DGameViewModel::configuredLandmarkNames(std::nullopt, available).isEmpty());
}

TEST(EnabledLandmarks, StoredSelectionKeptWhenItOverlapsElseReplacedAndWritten)
{
    const QStringList recorded = listOf({"left_wrist_1", "right_wrist_1", "nose", "root"});
    const QSet<QString> all = setOf({"left_wrist_1", "right_wrist_1", "nose", "root"});
    struct Case
    {
        const char *name;
        QVariant stored;       // invalid: nothing stored
        QStringList landmarks; // the scenario's configured landmarks
        QSet<QString> enabled;
        // Whether the selection must have replaced the stored value.
        bool written;
    };
    // A stored list stays when it shares a joint with the recording and, if any configured joint
    // was recorded, also includes one of those. So "nose" with "left_ankle_1" overlaps, yet gives
    // way to left_wrist_1 because it hides it. The replacement is the configured joints that were
    // recorded, or all recorded joints when there are none.
    const std::vector<Case> cases{
        {"nothing stored, configured", QVariant(), listOf({"Left Hand"}), setOf({"left_wrist_1"}), true},
        {"nothing stored, none configured", QVariant(), {}, all, true},
        {"configured names absent from the recording", QVariant(), listOf({"left_ankle_1"}), all, true},
        {"overlapping list keeping a configured joint", listOf({"nose", "left_wrist_1", "left_ankle_1"}),
            listOf({"Left Hand"}), setOf({"nose", "left_wrist_1"}), false},
        {"overlapping list hiding every configured joint", listOf({"nose", "left_ankle_1"}), listOf({"Left Hand"}),
            setOf({"left_wrist_1"}), true},
        {"overlapping list, nothing configured", listOf({"root", "nose"}), {}, setOf({"root", "nose"}), false},
        {"a one-name list as the settings file gives it back", QStringLiteral("left_wrist_1"), listOf({"Left Hand"}),
            setOf({"left_wrist_1"}), false},
        {"disjoint list", listOf({"left_ankle_1"}), listOf({"Right Hand"}), setOf({"right_wrist_1"}), true},
        {"disjoint list, nothing configured", listOf({"left_ankle_1"}), {}, all, true},
        {"empty list", QStringList(), listOf({"Left Hand"}), setOf({"left_wrist_1"}), true},
        {"not a list", QVariant(7), listOf({"Left Hand"}), setOf({"left_wrist_1"}), true},
        {"a Boolean", QVariant(true), {}, all, true},
        {"a list holding a number", QVariantList{QStringLiteral("nose"), 3}, listOf({"Left Hand"}),
            setOf({"left_wrist_1"}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the key; otherwise a selection written by the case before would
        // count as stored.
        TestEnvironment::clearSettings();
        TemporaryResources resources;
        auto model = modelWithSquat(resources, c.landmarks);
        auto defaults = openStandardSettings();
        // An invalid variant stands for an absent key, so nothing is set at all.
        if (c.stored.isValid())
            defaults->setValue(kSquatKey, c.stored);

        model->selectEnabledLandmarks(recordingOf(std::vector<QString>(recorded.begin(), recorded.end())));

        EXPECT_EQ(model->allLandmarkNames(), listOf({"left_wrist_1", "nose", "right_wrist_1", "root"}));
        EXPECT_EQ(model->enabledLandmarkNames(), c.enabled);
        const QVariant after = defaults->value(kSquatKey);
        if (c.written) {
            // A set has no fixed order, so the names are sorted to match the sorted list expected
            // in the settings.
            QStringList expected(c.enabled.begin(), c.enabled.end());
            expected.sort();
            EXPECT_EQ(after.toStringList(), expected);
        } else {
            // The whole value is compared, not just the enabled names: in the first overlapping
            // case left_ankle_1 is not enabled but must remain stored.
            EXPECT_EQ(after, c.stored);
        }
    }
    TestEnvironment::clearSettings();
}

TEST(EnabledLandmarks, TheSelectionBelongsToTheActiveScenarioAndSurvivesTheSettingsFile)
{
    TestEnvironment::clearSettings();
    TemporaryResources resources;
    auto model = modelWithSquat(resources, {});
    // Gives the model the recording's joints, which the later loads are limited to.
    model->selectEnabledLandmarks(recordingOf({QStringLiteral("nose"), QStringLiteral("neck_1")}));

    // One name and several, read back by a store that has only the file.
    for (const QSet<QString> &names : {setOf({"nose"}), setOf({"nose", "neck_1"})}) {
        // Both sizes matter, since a list of one string can come back from a settings file as a
        // plain string.
        model->saveEnabledLandmarks(names);
        openStandardSettings()->sync();
        QSettings fresh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zadadur"), QStringLiteral("Zadadur"));
        EXPECT_EQ(loadEnabledLandmarks(fresh, kSquatKey, listOf({"nose", "neck_1"})), names);
        EXPECT_EQ(model->loadEnabledLandmarks(), names);
    }
    // Stored names the recording lacks are left out.
    openStandardSettings()->setValue(kSquatKey, listOf({"nose", "left_knee_1"}));
    EXPECT_EQ(model->loadEnabledLandmarks(), setOf({"nose"}));
    // Has to come before the idle model saves, which creates this key.
    EXPECT_FALSE(openStandardSettings()->contains(QStringLiteral("Game3DViewController.EnabledLandmarks.Default")));

    // With no scenario active the selection is "Default"'s.
    Game3DGameViewModel idle(resources.path(), openStandardSettings());
    // This model has loaded neither a catalogue nor a recording, so saving keeps "root" without
    // checking it against recorded joints.
    idle.saveEnabledLandmarks(setOf({"root"}));
    EXPECT_EQ(openStandardSettings()->value(QStringLiteral("Game3DViewController.EnabledLandmarks.Default")).toStringList(),
        listOf({"root"}));
    TestEnvironment::clearSettings();
}
