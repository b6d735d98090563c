// The head-game onboarding screen offscreen over an onboarding model on fakes, with a plain item in place
// of the game's page: the page of each stage, the camera permission card by status, the tutorial rows
// and animation, the start and review actions, and the keyboard start handing over to the game screen.
#include "../headgame/HeadGameQmlTestSupport.h"
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "StarshipTestRigs.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The view model is not in this text but goes in as a property at load time, so one source serves
// every test here. The rectangle goes in through gameSceneComponent, which lets the game screen
// appear after a launch without its real scene.
const QByteArray onboardingWithPlainScene = R"(
import QtQuick
import Zadadur
HeadGameOnboardingView {
    gameSceneComponent: Component { Rectangle { objectName: "plainScene"; color: "black" } }
}
)";

class OnboardingScreenQml : public testing::Test, public StarshipOnboardingRig
{
protected:
    // Clearing the settings removes any stored tutorial completion; with one left over, choosing a
    // source could launch at once instead of showing the tutorial. The language is fixed because
    // the tests compare against literal Chinese texts.
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The screen gets a bare pointer to the model, so the model has to outlive the harness. The
    // tests declare the model first, which makes the harness go first on the way out. A null
    // result means the load failed, and callers assert on it before going on.
    QObject *loadScreen(QmlTestHarness &harness, HeadGameOnboardingViewModel &model)
    {
        QObject *root = harness.loadInline(onboardingWithPlainScene, {{u"viewModel"_s, QVariant::fromValue(&model)}},
                                           {1400, 1000});
        harness.settle();
        return root;
    }

    QStringList rowTexts(QmlTestHarness &harness, const char *name) { return tutorialRowTexts(harness, name); }
};

TEST_F(OnboardingScreenQml, EachStageShowsItsPage)
{
    auto model = makeModel();
    QmlTestHarness harness;
    ASSERT_NE(loadScreen(harness, *model), nullptr);
    EXPECT_EQ(harness.property(u"headGameOnboardingView"_s, "navigationTitle").toString(), u"头控星舰"_s);
    EXPECT_TRUE(isItemShown(harness, u"headGameSourceChooser"_s));
    EXPECT_FALSE(isItemShown(harness, u"headGameAirPodsStep"_s));
    EXPECT_TRUE(isItemShown(harness, u"keyboardDebugButton"_s));
    EXPECT_TRUE(isItemShown(harness, u"backButton"_s));

    model->selectControlSource(CervicalMonitoringSource::airPods);
    harness.settle();
    EXPECT_FALSE(isItemShown(harness, u"headGameSourceChooser"_s));
    EXPECT_TRUE(isItemShown(harness, u"headGameAirPodsStep"_s));

    // No completion is stored, so an active status leads to the tutorial page; with a stored one
    // it would launch the game straight away.
    airPods.reportStatus(AirPodsMonitoringStatus::active);
    harness.settle();
    EXPECT_FALSE(isItemShown(harness, u"headGameAirPodsStep"_s));
    EXPECT_TRUE(isItemShown(harness, u"headGameIntroductionPage"_s));
    EXPECT_TRUE(isItemShown(harness, u"practiceSection"_s));
    EXPECT_FALSE(isItemShown(harness, u"permissionSection"_s)) << "the earbuds need no camera";
}

TEST_F(OnboardingScreenQml, ThePermissionCardFollowsTheCameraStatus)
{
    struct Case
    {
        CameraAuthorizationStatus status;
        bool cardShown;
        QString button;
        bool prominent;
        QString symbol;
        bool red;
    };
    const Case cases[] = {
        {CameraAuthorizationStatus::notDetermined, true, u"授权使用相机"_s, true, u"camera.viewfinder"_s, false},
        {CameraAuthorizationStatus::denied, true, u"前往设置"_s, false, u"camera.viewfinder"_s, true},
        {CameraAuthorizationStatus::restricted, true, u"前往设置"_s, false, u"camera.viewfinder"_s, true},
        {CameraAuthorizationStatus::authorized, false, QString(), false, QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.status));
        // Each round makes its own model, and the old tracker pointer is dropped first, so the
        // null check further down proves that this round's page asked for a tracker.
        tracker = nullptr;
        auto model = makeModel();
        QmlTestHarness harness;
        ASSERT_NE(loadScreen(harness, *model), nullptr);
        model->selectControlSource(CervicalMonitoringSource::camera);
        harness.settle();
        ASSERT_NE(tracker, nullptr) << "the tutorial page starts the camera";
        // The status arrives as a report through the delegate, without touching the fake's own
        // authorization field. The report is posted, so the queue has to be drained before the
        // page can show it.
        tracker->delegate->headGamePoseTrackerDidChangeAuthorization(c.status);
        drainPosted();
        harness.settle();
        EXPECT_EQ(isItemShown(harness, u"permissionSection"_s), c.cardShown);
        EXPECT_EQ(isItemShown(harness, u"practiceSection"_s), !c.cardShown);
        // The authorized row has no card to read, so its button, symbol and colour values are
        // fillers that are not compared.
        if (!c.cardShown)
            continue;
        const ShownPermissionCard card = shownPermissionCard(harness);
        EXPECT_EQ(card.message, model->cameraPermissionMessage());
        EXPECT_EQ(card.button, c.button);
        EXPECT_EQ(card.prominent, c.prominent);
        EXPECT_EQ(card.symbol, c.symbol);
        EXPECT_EQ(card.red, c.red);
        // The button asks for access only while the status is undetermined; for denied and
        // restricted it is labelled as the way to the settings and is not clicked here. A count of
        // exactly one also shows that loading the page did not ask by itself.
        if (c.status == CameraAuthorizationStatus::notDetermined) {
            clickItem(harness, u"cameraPermissionButton"_s);
            EXPECT_EQ(tracker->authorizationRequests, 1);
        }
    }
}

TEST_F(OnboardingScreenQml, TheRowsAndTheAnimationFollowTheTutorialAndTheDoneTutorialOffersStartAndReview)
{
    auto model = makeModel();
    QmlTestHarness harness;
    ASSERT_NE(loadScreen(harness, *model), nullptr);
    model->selectControlSource(CervicalMonitoringSource::camera);
    harness.settle();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(rowTexts(harness, "stepTitle"), QStringList({u"Look Left"_s, u"Look Right"_s, u"抬头"_s}));
    EXPECT_EQ(rowTexts(harness, "stepSubtitle"), QStringList({u"正在进行"_s, u"等待检测"_s, u"等待检测"_s}));
    EXPECT_EQ(harness.property(u"tutorialAnimation"_s, "resourceName").toString(), u"LookLeft"_s);
    EXPECT_FALSE(isItemShown(harness, u"startButton"_s));
    EXPECT_FALSE(isItemShown(harness, u"reviewTutorialButton"_s));

    // Yaw 40 is past the left bound of 35. The reading at 1 starts the hold and the one at 2 ends
    // it after exactly one second, which completes the first row and makes the second one active.
    reportPose(40, 0, 1);
    reportPose(40, 0, 2);
    harness.settle();
    EXPECT_EQ(rowTexts(harness, "stepSubtitle"), QStringList({u"已完成"_s, u"正在进行"_s, u"等待检测"_s}));
    EXPECT_EQ(harness.property(u"tutorialAnimation"_s, "resourceName").toString(), u"LookRight"_s);

    // Right is held from 3 to 4 and up from 5 to 6. Once all steps are done no direction is due,
    // yet the animation stays on the last one, LookUp.
    reportPose(-40, 0, 3);
    reportPose(-40, 0, 4);
    reportPose(0, -20, 5);
    reportPose(0, -20, 6);
    harness.settle();
    EXPECT_EQ(harness.property(u"tutorialAnimation"_s, "resourceName").toString(), u"LookUp"_s);
    EXPECT_FALSE(isItemShown(harness, u"tutorialSection"_s));
    EXPECT_TRUE(isItemShown(harness, u"startButton"_s));
    EXPECT_TRUE(isItemShown(harness, u"reviewTutorialButton"_s));
    EXPECT_TRUE(isItemShown(harness, u"headControlHint"_s));

    // Reviewing brings back the first step and also erases the stored completion, so a model made
    // afterwards would begin with the tutorial too.
    clickItem(harness, u"reviewTutorialButton"_s);
    EXPECT_TRUE(isItemShown(harness, u"tutorialSection"_s));
    EXPECT_EQ(harness.property(u"tutorialAnimation"_s, "resourceName").toString(), u"LookLeft"_s);
    EXPECT_FALSE(HeadGameTutorialController::isStoredCompleted(*openStandardSettings()));
}

TEST_F(OnboardingScreenQml, TheStartButtonHandsOverToTheGameScreenOnceTheCameraIsFree)
{
    auto model = makeModel();
    QmlTestHarness harness;
    ASSERT_NE(loadScreen(harness, *model), nullptr);
    model->selectControlSource(CervicalMonitoringSource::camera);
    harness.settle();
    ASSERT_NE(tracker, nullptr);
    // The readings end on the upward look. No straight look follows, so the hold-straight gesture
    // cannot start the game, and the single start request below comes from the click.
    for (double at : {1.0, 2.0})
        reportPose(40, 0, at);
    for (double at : {3.0, 4.0})
        reportPose(-40, 0, at);
    for (double at : {5.0, 6.0})
        reportPose(0, -20, at);
    harness.settle();
    clickItem(harness, u"startButton"_s);
    EXPECT_EQ(startRequests, 1);
    // A start is counted at once, but the game is made only after the tracker's stop callback has
    // run, so that two screens do not hold the camera together. finishStops runs that callback and
    // the drain delivers what it posted.
    EXPECT_EQ(harness.find(u"headControlledGameView"_s), nullptr) << "the onboarding camera is still stopping";
    tracker->finishStops();
    drainPosted();
    harness.settle();
    EXPECT_TRUE(isItemShown(harness, u"headControlledGameView"_s));
    EXPECT_FALSE(isItemShown(harness, u"headGameOnboardingContent"_s));
    ASSERT_NE(model->launchedGame(), nullptr);
    EXPECT_EQ(model->launchedGame()->selectedControlSource(), CervicalMonitoringSource::camera);
}

TEST_F(OnboardingScreenQml, TheKeyboardStartSkipsTheOnboardingOnEveryStage)
{
    // The first round clicks with no source chosen. The second clicks from the earbuds step, where
    // the connected status keeps the screen because it is not yet active.
    for (bool earbuds : {false, true}) {
        SCOPED_TRACE(earbuds ? "earbuds step" : "first page");
        // Cleared so that the later check proves a new earbuds service was made in this round and
        // not left from the previous one.
        freshAirPods = nullptr;
        auto model = makeModel();
        QmlTestHarness harness;
        ASSERT_NE(loadScreen(harness, *model), nullptr);
        if (earbuds) {
            model->selectControlSource(CervicalMonitoringSource::airPods);
            airPods.reportStatus(AirPodsMonitoringStatus::connected);
            harness.settle();
        }
        // The earbuds fake is shared by both rounds and keeps its counts, so the stop is measured
        // against a baseline and not against zero.
        const int stopsBefore = airPods.stops;
        clickItem(harness, u"keyboardDebugButton"_s);
        // The first drain lets the launch make the game, settling brings its screen up, and the
        // second drain runs whatever was posted while the screen appeared, before the keyboard
        // state is read.
        drainPosted();
        harness.settle();
        drainPosted();
        ASSERT_NE(model->launchedGame(), nullptr);
        EXPECT_TRUE(isItemShown(harness, u"headControlledGameView"_s));
        EXPECT_TRUE(model->launchedGame()->isKeyboardDebugEnabled());
        // The keyboard start falls back to the camera source even when the earbuds had been
        // chosen, so the onboarding choice is not carried over.
        EXPECT_EQ(model->launchedGame()->selectedControlSource(), CervicalMonitoringSource::camera);
        EXPECT_NE(freshAirPods, nullptr) << "a fresh earbuds service";
        EXPECT_GT(airPods.stops, stopsBefore) << "the onboarding's earbuds stop";
        EXPECT_FALSE(correction->isSessionAvailable());
        // Both properties must give the same object: once the game is up, the outer view passes on
        // the game screen's toolbar.
        EXPECT_EQ(harness.property(u"headGameOnboardingView"_s, "toolbarContent").value<QObject *>(),
                  harness.property(u"headControlledGameView"_s, "toolbarContent").value<QObject *>())
            << "the game's camera menu";
    }
}

} // namespace
