// The zodiac 2048 onboarding screen offscreen over its model on fakes: the camera permission card by
// status, the guide animation by direction, the tutorial rows by state, when the start controls show,
// and the swap to the game screen in the turn of the launch.
#include "../headgame/HeadGameQmlTestSupport.h"
#include "Zodiac2048OnboardingRig.h"

#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QCoreApplication>
#include <qpa/qwindowsysteminterface.h>

#include <optional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The fixture joins gtest with the rig, which supplies the fake tracker and earbuds, the count of
// start requests and the model. A test makes its model, loads the screen over it, picks a control
// source and then feeds reports, checking what the screen shows after each step. The model is
// declared before the harness in each test, so the harness is destroyed first and the screen never
// outlives the model it points to.
class Zodiac2048OnboardingScreenQml : public testing::Test, public Zodiac2048OnboardingRig
{
protected:
    void SetUp() override
    {
        // A tutorial completion left in the settings would make the choice of a source launch the
        // game at once, and the tutorial page would not be there to check.
        TestEnvironment::clearSettings();
        // The expected texts below are literal Chinese strings, so the language is fixed before a
        // screen is loaded.
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    QObject *loadScreen(QmlTestHarness &harness, HeadGame2048OnboardingViewModel &model)
    {
        // The view gets a plain pointer to the model, so the caller keeps ownership and must keep
        // the model alive as long as the harness.
        QObject *root = harness.load(u"zodiac2048/HeadGame2048OnboardingView.qml"_s,
                                     {{u"viewModel"_s, QVariant::fromValue(&model)}}, {1400, 1000});
        harness.settle();
        return root;
    }

    // Camera chosen; the page that appears starts the tracker.
    void chooseCamera(QmlTestHarness &harness, HeadGame2048OnboardingViewModel &model)
    {
        model.selectControlSource(CervicalMonitoringSource::camera);
        harness.settle();
        ASSERT_NE(tracker, nullptr) << "the tutorial page starts the camera";
    }

    void authorize(QmlTestHarness &harness, CameraAuthorizationStatus status)
    {
        // The report reaches the model through the event queue, so the queue is drained before the
        // screen settles; otherwise the checks would see the old status.
        tracker->delegate->headGamePoseTrackerDidChangeAuthorization(status);
        QCoreApplication::sendPostedEvents();
        harness.settle();
    }

    void holdDirection(QmlTestHarness &harness, float yaw, float pitch, double from)
    {
        // The hold is measured by the times given with the poses, not by a clock, so two reports
        // one second apart make a full hold without any waiting.
        reportPose(yaw, pitch, from);
        reportPose(yaw, pitch, from + 1.0);
        harness.settle();
    }

    static QString guide(QmlTestHarness &harness)
    {
        return harness.property(u"tutorialAnimation"_s, "resourceName").toString();
    }
};

TEST_F(Zodiac2048OnboardingScreenQml, ThePermissionCardFollowsTheCameraStatusAndTheTutorialShowsWithoutIt)
{
    const QString askMessage = u"请授权前置摄像头以继续。"_s;
    const QString deniedMessage = u"相机权限被拒绝，无法开始教学。请前往设置授予权限。"_s;
    const QString symbol = u"camera.viewfinder"_s;
    // A status without a card stands as nullopt. Denied and restricted share one card that leads
    // to the settings, while an undecided status asks for the permission.
    const std::pair<CameraAuthorizationStatus, std::optional<ShownPermissionCard>> cases[] = {
        {CameraAuthorizationStatus::notDetermined,
         ShownPermissionCard{askMessage, symbol, askMessage, u"授权使用相机"_s, true, false}},
        {CameraAuthorizationStatus::denied,
         ShownPermissionCard{deniedMessage, symbol, deniedMessage, u"前往设置"_s, false, true}},
        {CameraAuthorizationStatus::restricted,
         ShownPermissionCard{deniedMessage, symbol, deniedMessage, u"前往设置"_s, false, true}},
        {CameraAuthorizationStatus::authorized, std::nullopt},
    };
    for (const auto &[status, expectedCard] : cases) {
        SCOPED_TRACE(int(status));
        // The tracker pointer belongs to the fixture and outlives a round. Clearing it makes the
        // check in chooseCamera prove that this round's page made a tracker, not the one before.
        tracker = nullptr;
        auto model = makeZodiacModel();
        QmlTestHarness harness;
        ASSERT_NE(loadScreen(harness, *model), nullptr);
        chooseCamera(harness, *model);
        authorize(harness, status);

        EXPECT_EQ(isItemShown(harness, u"permissionSection"_s), expectedCard.has_value());
        // The guide and the card exclude each other: one shows exactly when the other does not.
        EXPECT_EQ(isItemShown(harness, u"tutorialAnimation"_s), !expectedCard) << "the guide needs the input";
        EXPECT_TRUE(isItemShown(harness, u"tutorialSection"_s)) << "the rows show with or without the camera";
        EXPECT_EQ(tutorialRowTexts(harness, "stepTitle"),
                  QStringList({u"Look Left"_s, u"Look Right"_s, u"抬头"_s, u"Look Down"_s}));
        EXPECT_FALSE(isItemShown(harness, u"startButton"_s));
        // The card's content is read only when one is expected, as the optional is empty for the
        // authorized status.
        if (expectedCard) {
            EXPECT_EQ(shownPermissionCard(harness), *expectedCard);
        }
    }
}

TEST_F(Zodiac2048OnboardingScreenQml, TheGuideAndTheRowsFollowTheStepsAndTheDoneTutorialOffersTheStart)
{
    auto model = makeZodiacModel();
    QmlTestHarness harness;
    ASSERT_NE(loadScreen(harness, *model), nullptr);
    EXPECT_EQ(harness.property(u"headGame2048OnboardingView"_s, "navigationTitle").toString(), u"合成十二生肖"_s);
    chooseCamera(harness, *model);
    authorize(harness, CameraAuthorizationStatus::authorized);
    EXPECT_EQ(harness.property(u"introductionTitle"_s, "text").toString(), u"合成十二生肖"_s);
    EXPECT_EQ(harness.property(u"introductionText"_s, "text").toString(),
              HeadGame2048OnboardingViewModel::descriptionText());

    // One head pose to hold, with the guide and the row subtitles the screen must show once that
    // hold has completed its step.
    struct Step
    {
        float yaw;
        float pitch;
        QString guideAfter;
        QStringList subtitlesAfter;
    };
    const QString pending = u"等待检测"_s, active = u"正在进行"_s, done = u"已完成"_s;
    EXPECT_EQ(guide(harness), u"LookLeft"_s);
    EXPECT_EQ(tutorialRowTexts(harness, "stepSubtitle"), QStringList({active, pending, pending, pending}));
    EXPECT_FALSE(isItemShown(harness, u"reviewTutorialButton"_s));
    EXPECT_FALSE(isItemShown(harness, u"headControlHint"_s));
    // Yaw 40 is a look left, so it finishes the first row and the guide moves on to LookRight.
    // Negative pitch is a look up, which leaves the look down as the last active row.
    const Step steps[] = {
        {40, 0, u"LookRight"_s, {done, active, pending, pending}},
        {-40, 0, u"LookUp"_s, {done, done, active, pending}},
        {0, -20, u"LookDown"_s, {done, done, done, active}},
    };
    double at = 1;
    for (const Step &step : steps) {
        holdDirection(harness, step.yaw, step.pitch, at);
        // The holds begin at 1, 3 and 5 and last one second each, so times keep rising and the
        // last hold below begins at 7.
        at += 2;
        EXPECT_EQ(guide(harness), step.guideAfter);
        EXPECT_EQ(tutorialRowTexts(harness, "stepSubtitle"), step.subtitlesAfter);
        EXPECT_FALSE(isItemShown(harness, u"startButton"_s));
    }

    // The fourth hold stands outside the loop because it ends the tutorial: the rows give way to
    // the start controls instead of moving one step on.
    holdDirection(harness, 0, 20, at);
    EXPECT_EQ(guide(harness), u"LookDown"_s) << "the start gesture is a look down";
    EXPECT_FALSE(isItemShown(harness, u"tutorialSection"_s));
    EXPECT_TRUE(isItemShown(harness, u"startButton"_s));
    EXPECT_TRUE(isItemShown(harness, u"reviewTutorialButton"_s));
    EXPECT_TRUE(isItemShown(harness, u"headControlHint"_s));
    EXPECT_EQ(harness.property(u"headControlHint"_s, "text").toString(), u"轻轻低头并保持 1 秒也可开始"_s);

    // Reviewing starts over from the first step, so the rows come back, the start button goes and
    // the guide shows the left turn again.
    clickItem(harness, u"reviewTutorialButton"_s);
    EXPECT_TRUE(isItemShown(harness, u"tutorialSection"_s));
    EXPECT_FALSE(isItemShown(harness, u"startButton"_s));
    EXPECT_EQ(guide(harness), u"LookLeft"_s);
}

TEST_F(Zodiac2048OnboardingScreenQml, TheLaunchSwapsInTheGameScreenAtOnce)
{
    // With the completion stored beforehand, choosing the camera is enough to launch; no pose and
    // no click on the start button is needed.
    HeadGameTutorialController::storeCompleted(*openStandardSettings(), true);
    auto model = makeZodiacModel();
    QmlTestHarness harness;
    ASSERT_NE(loadScreen(harness, *model), nullptr);
    model->selectControlSource(CervicalMonitoringSource::camera);
    EXPECT_EQ(startRequests, 1);
    ASSERT_NE(model->game(), nullptr);
    // This check stands before settle on purpose: the game screen must already exist when
    // selectControlSource returns, with no event loop turn between.
    EXPECT_NE(harness.find(u"headControlled2048GameView"_s), nullptr) << "in the same turn";
    harness.settle();
    EXPECT_TRUE(isItemShown(harness, u"headControlled2048GameView"_s));
    EXPECT_FALSE(isItemShown(harness, u"headGameOnboardingContent"_s));
    EXPECT_TRUE(model->game()->isSessionActive()) << "the game screen started its session";
}

// The count of service starts tells whether a return to the app asked again: none before a source
// is chosen, one more while Bluetooth is denied, and no more once the status asks for calibration.
TEST_F(Zodiac2048OnboardingScreenQml, ComingBackRechecksTheEarbudsPermissionsOnlyWhileCalibrating)
{
    auto model = makeZodiacModel();
    QmlTestHarness harness;
    ASSERT_NE(loadScreen(harness, *model), nullptr);
    const auto comeBack = [&] {
        // Leaving and returning are played as two platform state changes, with a settle after each
        // so that the app sees the inactive state before the active one.
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
        harness.settle();
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
        harness.settle();
    };
    comeBack();
    EXPECT_EQ(airPods.starts, 0) << "no source chosen yet";
    model->selectControlSource(CervicalMonitoringSource::airPods);
    // The denied status is what makes the next return start the service again, taking the count
    // from 1 to 2.
    airPods.reportStatus(AirPodsMonitoringStatus::bluetoothAuthorizationDenied);
    harness.settle();
    ASSERT_EQ(airPods.starts, 1);
    comeBack();
    EXPECT_EQ(airPods.starts, 2);
    airPods.reportStatus(AirPodsMonitoringStatus::calibrationRequired);
    harness.settle();
    comeBack();
    EXPECT_EQ(airPods.starts, 2) << "nothing to read again once the permission is there";
}

} // namespace
