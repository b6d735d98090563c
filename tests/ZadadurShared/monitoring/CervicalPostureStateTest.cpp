/*
 * Checks the posture values, the two monitoring sources, the sample and observation records, and
 * the weak reference a service keeps to its delegate. One table drives both the Chinese texts and
 * the English ones, so a new posture needs a row there before these tests can pass. Tests that
 * choose a language run in the PostureTexts fixture, which clears the settings around them; the
 * plain tests set no language. The last test follows a weak reference through attaching, copying
 * and destroying a delegate.
 */
#include "localization/LocalizationManager.h"
#include "monitoring/CameraHeadYawSample.h"
#include "monitoring/CervicalMonitoringObservation.h"
#include "monitoring/CervicalMonitoringServicing.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/CervicalPostureState.h"

#include "system/ResourceLocator.h"

#include "EnglishOnlyTables.h"
#include "TestEnvironment.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {
using State = CervicalPostureState;
using Direction = CervicalPostureState::StraightDirection;

// What one posture value must answer. The texts are UTF-8 literals and become QStrings only at the
// comparison.
struct StateRow {
    State state;
    const char *description;
    const char *english;
    const char *assetName;
    const char *hint; // nullptr: none
    bool alerting;
};

// Row i describes State::allValues()[i] and has ordinal i, because the first test walks both with
// one counter. The description column is also the lookup key for translations. The center picture
// serves three rows (straight center, no head, under 10% down), so an asset name does not identify
// a state.
const StateRow kStates[] = {
    {State::lookingStraight(Direction::left), "平视 · 左", "Straight · Left", "GiraffeStrightLeft", nullptr, false},
    {State::lookingStraight(Direction::center), "平视 · 中", "Straight · Center", "GiraffeStrightCenter", nullptr,
     false},
    {State::lookingStraight(Direction::right), "平视 · 右", "Straight · Right", "GiraffeStrightRight", nullptr, false},
    {State::noHeadDetected, "检测不到头部", "No Head Detected", "GiraffeStrightCenter", "请调整姿势或光线", false},
    {State::lookingUpLeft, "抬头 · 左", "Head Up · Left", "GiraffeHeadUpLeft", nullptr, false},
    {State::lookingUpRight, "抬头 · 右", "Head Up · Right", "GiraffeHeadUpRight", nullptr, false},
    {State::lookingDownLessTenPercent, "轻微低头 (<10%)", "Slightly Down (<10%)", "GiraffeStrightCenter", nullptr,
     false},
    {State::lookingDownSlightly, "中度低头 (10-20%)", "Moderately Down (10-20%)", "GiraffeHeadDown",
     "保持警觉，注意改善姿态", true},
    {State::cervicalSpineEmergency, "严重低头 (>20%)", "Severely Down (>20%)", "GiraffeLay", "请迅速抬头，避免颈椎受压",
     true},
};

class PostureTexts : public ::testing::Test
{
protected:
    // Settings are cleared on both sides, so a test neither starts from what an earlier one stored
    // nor leaves something for the next.
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override { TestEnvironment::clearSettings(); }
};

TEST_F(PostureTexts, EveryValueHasItsPlaceImageHintAndAlertInOrder)
{
    // The table's description and hint columns are Chinese, so the language is fixed before the
    // first text is read.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const auto &all = State::allValues();
    // This has to be an ASSERT: the loop below runs to all.size() and indexes kStates, so a longer
    // list would read past the table.
    ASSERT_EQ(all.size(), std::size(kStates));
    for (size_t i = 0; i < all.size(); ++i) {
        const StateRow &row = kStates[i];
        SCOPED_TRACE(row.description);
        EXPECT_EQ(all[i], row.state);
        EXPECT_EQ(row.state.ordinal(), i);
        EXPECT_EQ(State::fromOrdinal(int(i)), row.state);
        EXPECT_EQ(row.state.description(), QString::fromUtf8(row.description));
        EXPECT_EQ(row.state.assetName(), QString::fromUtf8(row.assetName));
        // hint() is optional. A nullptr in the row demands that no value is there at all; an empty
        // string would fail.
        if (row.hint)
            EXPECT_EQ(row.state.hint(), QString::fromUtf8(row.hint));
        else
            EXPECT_FALSE(row.state.hint().has_value());
        EXPECT_EQ(row.state.isAlerting(), row.alerting);
        // The one-byte form.
        static_assert(sizeof(State) <= 2);
    }
    // Nine values take the ordinals 0 to 8, so 9 is the first one past the end and -1 the first
    // one before the start. Both give an empty optional, not the nearest state.
    EXPECT_FALSE(State::fromOrdinal(9).has_value());
    EXPECT_FALSE(State::fromOrdinal(-1).has_value());
}

TEST_F(PostureTexts, DescriptionsFollowTheLanguageChosenAtEachRead)
{
    // Made before a language is set and kept through all three parts: the same value answers in
    // English, then German, then Chinese, so the text cannot be stored inside it.
    const State state = State::cervicalSpineEmergency;
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    for (const StateRow &row : kStates)
        EXPECT_EQ(row.state.description(), QString::fromUtf8(row.english));
    EXPECT_EQ(state.hint(), QStringLiteral("Raise your head now to take the load off your neck"));

    LocalizationManager::shared().setLanguage(AppLanguage::german);
    EXPECT_EQ(state.description(), QStringLiteral("Stark gesenkt (>20%)"));
    EXPECT_EQ(state.hint(), QStringLiteral("Heben Sie jetzt den Kopf, um Ihren Nacken zu entlasten"));

    // A language whose table is missing: the lookup falls back to the Chinese key.
    const EnglishOnlyTables englishOnly;
    // No language is set in between, so German is still chosen. The two reads that gave German
    // text above now give the keys.
    EXPECT_EQ(state.description(), QStringLiteral("严重低头 (>20%)"));
    EXPECT_EQ(state.hint(), QStringLiteral("请迅速抬头，避免颈椎受压"));
}

// The asset name is pasted into images/<name>.svg, so its spelling, "Stright" included, has to
// match the file name exactly. A file that is absent or not valid SVG leaves the renderer invalid,
// which is how either mistake shows up here.
TEST(CervicalPostureState, EveryImageNameHasAPictureAmongTheResources)
{
    for (const State &state : State::allValues()) {
        const QString path = ResourceLocator::resourcePath(QStringLiteral("images/%1.svg").arg(state.assetName()));
        QSvgRenderer picture(path);
        EXPECT_TRUE(picture.isValid()) << path.toStdString();
    }
}

// Two straight states are equal only if their directions match as well. lookingUpLeft has a side
// in its name, but that side is part of the case: its direction() is empty.
TEST(CervicalPostureState, EqualityComparesTheCaseAndTheStraightDirection)
{
    EXPECT_NE(State::lookingStraight(Direction::left), State::lookingStraight(Direction::right));
    EXPECT_NE(State::lookingStraight(Direction::center), State::noHeadDetected);
    EXPECT_EQ(State::noHeadDetected, State::noHeadDetected);
    EXPECT_EQ(State::lookingStraight(Direction::right), State::lookingStraight(Direction::right));
    EXPECT_NE(State::lookingUpLeft, State::lookingUpRight);
    EXPECT_EQ(State::lookingStraight(Direction::left).direction(), Direction::left);
    EXPECT_FALSE(State::lookingUpLeft.direction().has_value());
    EXPECT_EQ(State::lookingUpLeft.kind(), State::Case::lookingUpLeft);
}

// Reading a direction back from text is exact. A capital letter, a trailing space or an empty text
// gives no value, so the caller has to handle that instead of getting a default direction.
TEST(CervicalPostureState, StraightDirectionRawValuesMatchExactly)
{
    EXPECT_EQ(State::rawValue(Direction::left), "left");
    EXPECT_EQ(State::rawValue(Direction::center), "center");
    EXPECT_EQ(State::rawValue(Direction::right), "right");
    EXPECT_EQ(State::straightDirection("center"), Direction::center);
    EXPECT_EQ(State::straightDirection("right"), Direction::right);
    EXPECT_FALSE(State::straightDirection("Center").has_value());
    EXPECT_FALSE(State::straightDirection("").has_value());
    EXPECT_FALSE(State::straightDirection("center ").has_value());
}

// id() repeats rawValue(), and fromRawValue() turns that text back into a source, case included.
// The title "AirPods" is spelled just like a text that fromRawValue() refuses, so a title must not
// be used where a raw value is expected.
TEST(CervicalMonitoringSource, CasesCarryTheirRawValuesTitlesSymbolsAndGuides)
{
    const auto &all = CervicalMonitoringSource::allCases();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], CervicalMonitoringSource::camera);
    EXPECT_EQ(all[1], CervicalMonitoringSource::airPods);

    const CervicalMonitoringSource camera = CervicalMonitoringSource::camera;
    EXPECT_EQ(camera.rawValue(), "camera");
    EXPECT_EQ(camera.id(), "camera");
    EXPECT_EQ(camera.title(), QStringLiteral("摄像头"));
    EXPECT_EQ(camera.systemImageName(), "camera.fill");
    EXPECT_EQ(camera.guideText(), QStringLiteral("基于摄像头在本机识别头部姿态，不上传视频。"));

    const CervicalMonitoringSource airPods = CervicalMonitoringSource::airPods;
    EXPECT_EQ(airPods.rawValue(), "airPods");
    EXPECT_EQ(airPods.id(), "airPods");
    EXPECT_EQ(airPods.title(), "AirPods");
    EXPECT_EQ(airPods.systemImageName(), "airpodspro");
    EXPECT_EQ(airPods.guideText(), QStringLiteral("使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。"));

    EXPECT_EQ(CervicalMonitoringSource::fromRawValue("airPods"), CervicalMonitoringSource::airPods);
    EXPECT_EQ(CervicalMonitoringSource::fromRawValue("camera"), CervicalMonitoringSource::camera);
    EXPECT_FALSE(CervicalMonitoringSource::fromRawValue("AirPods").has_value());
    EXPECT_FALSE(CervicalMonitoringSource::fromRawValue("Camera").has_value());
}

// title() and guideText() give the Chinese key even while English is chosen; the code that shows
// them has to pass them through localized().
TEST_F(PostureTexts, SourceTitlesAndGuidesAreLookupKeysWithEnglishTranslations)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const CervicalMonitoringSource camera = CervicalMonitoringSource::camera;
    // Not looked up by the type itself.
    EXPECT_EQ(camera.title(), QStringLiteral("摄像头"));
    EXPECT_EQ(localized(camera.title()), "Camera");
    for (CervicalMonitoringSource source : CervicalMonitoringSource::allCases())
        EXPECT_NE(localized(source.guideText()), source.guideText());
}

// A NaN never equals itself, so two samples built from the same NaN and the same time still
// differ. Code that compares samples to notice a change would see one each time.
TEST(MonitoringRecords, SamplesCompareEveryFieldAndNotANumberIsNeverEqual)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    EXPECT_EQ(CameraHeadYawSample(0.25, t), CameraHeadYawSample(0.25, t));
    EXPECT_NE(CameraHeadYawSample(0.25, t), CameraHeadYawSample(0.25, t.addMSecs(1)));
    EXPECT_NE(CameraHeadYawSample(NAN, t), CameraHeadYawSample(NAN, t));

    const AirPodsHeadPoseSample pose(0.1, -0.2, 0.3, t);
    EXPECT_EQ(pose, AirPodsHeadPoseSample(0.1, -0.2, 0.3, t));
    EXPECT_NE(pose, AirPodsHeadPoseSample(0.1, -0.2, 0.31, t));
    EXPECT_NE(AirPodsHeadPoseSample(NAN, 0, 0, t), AirPodsHeadPoseSample(NAN, 0, 0, t));

    // An observation built without a pose keeps the optional empty, which is how a receiver tells
    // it from one that came with earbuds data.
    const CervicalMonitoringObservation camera(State::lookingDownSlightly, t);
    EXPECT_EQ(camera.state(), State::lookingDownSlightly);
    EXPECT_EQ(camera.timestamp(), t);
    EXPECT_FALSE(camera.airPodsHeadPose().has_value());
    const CervicalMonitoringObservation earbuds(State::lookingUpLeft, t, pose);
    EXPECT_EQ(earbuds.airPodsHeadPose(), pose);
}

// A concrete delegate for the test below, which needs an object it can copy and destroy at a
// chosen moment.
class StateRecordingDelegate : public CervicalMonitoringServiceDelegate
{
public:
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringObservation &) override
    {
        ++observations;
    }
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringError &error) override
    {
        errors << error.localizedDescription();
    }
    int observations = 0;
    QStringList errors;
};

TEST(CervicalMonitoringServiceDelegate, AServiceHoldsItsDelegateWeakly)
{
    WeakCervicalMonitoringServiceDelegate reference;
    EXPECT_EQ(reference.get(), nullptr);
    // The optional gives the delegate a fixed address and an end the test controls: reset() runs
    // the destructor while the reference is still in scope.
    std::optional<StateRecordingDelegate> delegate(std::in_place);
    reference = &*delegate;
    EXPECT_EQ(reference.get(), &*delegate);
    {
        // A copy lives on its own: destroying it leaves the original reachable.
        StateRecordingDelegate copy(*delegate);
        // The reference taken from the copy must lead to the copy. If copying carried over the
        // original's link, this would give the wrong object.
        WeakCervicalMonitoringServiceDelegate copyReference = &copy;
        EXPECT_EQ(copyReference.get(), &copy);
    }
    EXPECT_EQ(reference.get(), &*delegate);
    // Destroying the delegate has to empty the reference by itself; a plain pointer would still
    // hold the old address here.
    delegate.reset();
    EXPECT_EQ(reference.get(), nullptr);
    // Setting an already emptied reference to null is allowed and leaves it empty.
    reference = nullptr;
    EXPECT_EQ(reference.get(), nullptr);
}

} // namespace
