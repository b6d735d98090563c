// The follow-along screen over a game model on fakes: the layers per phase, the camera panel's place,
// drag threshold and clamp, the permission cover per status, the error box, the texts, leaving.
#include "FollowAlongGameFixture.h"
#include "QmlTestHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Loads a dance, kung fu or workout game screen into a QML harness, acts on it and compares what
// it shows with the game model behind it. `open` builds the model, hands it to the screen and
// waits until the recording is read; `openCalibrated` goes on from there into play. The tests then
// click and drag with simulated mouse events, call the model or move the fixture's clock, and look
// items up by name. The harness owns the screen and the screen points at the model, so the harness
// has to go before its model is replaced or torn down.
VideoPoseData oneFrameRecording()
{
    return recording({FrameData(0, 0, {recordedPose(standingBody())})});
}

class FollowAlongGameViewTest : public FollowAlongGameFixture
{
protected:
    void TearDown() override
    {
        // The screen still points at the model, so it is destroyed before the fixture's own
        // teardown runs.
        harness.reset();
        FollowAlongGameFixture::TearDown();
    }

    // The screen of a game over a model made from `playable`; the access request answers only when
    // the test calls `answer`.
    void open(CustomLevelGame game, const PlayableLevel &playable, QSize size = {800, 600})
    {
        // A test may open several screens in turn. The old one goes first, because assigning
        // `model` below destroys the object it is bound to.
        harness.reset();
        FollowAlongGameViewModel::Dependencies d = dependencies();
        // Keeps the completion instead of calling it, so a test can look at the screen while the
        // camera request is still pending.
        d.requestAccessHandler = [this](std::function<void(bool)> completion) { answer = std::move(completion); };
        switch (game) {
        case CustomLevelGame::dance:
            model = std::make_unique<DanceGameViewModel>(playable, d);
            break;
        case CustomLevelGame::kungFu:
            model = std::make_unique<KungFuGameViewModel>(playable, d);
            break;
        case CustomLevelGame::workout:
            model = std::make_unique<WorkoutGameViewModel>(playable, d);
            break;
        }
        static const std::map<CustomLevelGame, QByteArray> screens{{CustomLevelGame::dance, "DanceGameView"},
            {CustomLevelGame::kungFu, "KungFuGameView"}, {CustomLevelGame::workout, "WorkoutGameView"}};
        harness = std::make_unique<QmlTestHarness>();
        const QByteArray qml = "import QtQuick\nimport Zadadur\n" + screens.at(game) + " {}\n";
        screen = harness->loadInline(qml, {{"viewModel", QVariant::fromValue<QObject *>(model.get())}}, size);
        ASSERT_NE(screen, nullptr);
        runPosted();
        // The screen started the model, which reads its recording in the background.
        ASSERT_TRUE(harness->waitFor([&] { return !model->isLoadingPoseData(); }));
        harness->settle();
    }

    // Takes a game past calibration into play. The default recording holds a single frame of a
    // standing body; a test that needs particular targets passes its own recording and landmarks.
    void openCalibrated(CustomLevelGame game = CustomLevelGame::kungFu, const VideoPoseData &recorded = oneFrameRecording(),
                        std::vector<QString> landmarks = {})
    {
        open(game, level(writeRecording(recorded), std::move(landmarks)));
        // Has to match the default size `open` gives the screen, as this helper passes none of its
        // own.
        overlay = QSizeF(800, 600);
        calibrate();
        ASSERT_FALSE(model->isCalibrating());
        harness->settle();
    }

    QQuickItem *item(const char *name) const { return qobject_cast<QQuickItem *>(harness->find(QLatin1String(name))); }
    // A missing item counts as not shown, and so does one inside a hidden parent. EXPECT_FALSE on
    // a misspelt name would therefore pass, so a name is worth expecting as shown somewhere too.
    bool shows(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    QString text(const char *name) const { return harness->property(QLatin1String(name), "text").toString(); }
    // The middle of the item in scene coordinates, which the mouse events use as well. The item is
    // not checked for null, so it must exist when this is called.
    QPointF centre(const char *name) const
    {
        QQuickItem *found = item(name);
        return found->mapToScene(QPointF(found->width() / 2, found->height() / 2));
    }
    // Resizes the screen item itself; the harness window is not touched.
    void resize(double width, double height)
    {
        qobject_cast<QQuickItem *>(screen)->setSize(QSizeF(width, height));
        harness->settle();
    }
    // Sends a real press and release to the window at the item's middle, so whatever lies on top
    // there receives it. An item under a cover would not be clicked.
    void click(const char *name)
    {
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre(name).toPoint());
        harness->settle();
    }

    std::unique_ptr<QmlTestHarness> harness;
    // Belongs to the harness: it dangles once the harness is reset, until `open` sets it again.
    QObject *screen = nullptr;
    // Empty until the model asks for camera access, so it also tells whether the request was made.
    std::function<void(bool)> answer;
};

} // namespace

TEST_F(FollowAlongGameViewTest, CalibrationShowsTheMirroredCameraAndNeverThePanel)
{
    open(CustomLevelGame::dance, level(writeRecording(oneFrameRecording())));
    EXPECT_TRUE(model->isCalibrating());
    EXPECT_TRUE(model->videoCapture()) << "the screen starts its model";
    EXPECT_EQ(model->overlaySize(), QSizeF(800, 600));
    // The circle sits at half the width and 0.32 of the height: 600 × 0.32 = 192 here, and 500 ×
    // 0.32 = 160 after the resize at the end.
    EXPECT_EQ(model->startCircleCenter(), QPointF(400, 192));
    EXPECT_TRUE(shows("calibrationCamera"));
    EXPECT_FALSE(shows("referenceVideo"));
    EXPECT_TRUE(shows("overlayCanvas"));
    EXPECT_FALSE(shows("permissionOverlay"));
    EXPECT_FALSE(shows("errorBox"));
    EXPECT_FALSE(shows("comboFlash"));
    EXPECT_FALSE(shows("comboChip"));
    EXPECT_TRUE(model->previewSource()->layer()->isMirrored());
    EXPECT_EQ(model->previewSource()->videoSink(), item("calibrationCamera")->property("videoSink").value<QVideoSink *>());

    // The banner is the model's text key, translated; the pill and the buttons speak English here.
    EXPECT_TRUE(shows("banner"));
    EXPECT_EQ(text("banner"), localized(model->bannerMessage()));
    // Without this, a lookup that merely returned its key would satisfy the comparison above.
    EXPECT_NE(text("banner"), model->bannerMessage());
    EXPECT_EQ(text("scorePill"), QStringLiteral("Score: 0"));
    EXPECT_EQ(text("previewButtonText"), QStringLiteral("Show Preview"));

    // The panel button switches its text in every phase, but the panel waits for the game.
    click("previewButton");
    EXPECT_TRUE(model->showCameraPreview());
    EXPECT_EQ(text("previewButtonText"), QStringLiteral("Hide Preview"));
    EXPECT_FALSE(shows("cameraPanel"));

    // A new size moves the start circle while calibrating.
    resize(1000, 500);
    harness->settle();
    EXPECT_EQ(model->overlaySize(), QSizeF(1000, 500));
    EXPECT_EQ(model->startCircleCenter(), QPointF(500, 160));
}

// The recording is read off the main thread: until it is in, the screen says it is loading.
TEST_F(FollowAlongGameViewTest, TheScreenShowsThatTheRecordingIsLoading)
{
    open(CustomLevelGame::dance, level(writeRecording(oneFrameRecording())));
    EXPECT_FALSE(shows("poseLoading"));
    // `open` has already waited for the first load to finish, so a second one is started by hand
    // and checked before events are processed again.
    model->loadPoseData();
    EXPECT_TRUE(model->isLoadingPoseData());
    EXPECT_TRUE(shows("poseLoading"));
    EXPECT_EQ(text("poseLoadingText"), QStringLiteral("Loading the level…"));
    ASSERT_TRUE(harness->waitFor([&] { return !model->isLoadingPoseData(); }));
    EXPECT_FALSE(shows("poseLoading"));
    EXPECT_TRUE(model->videoPoseData());
}

// The preview source feeds one sink at a time: none while the panel is off in play, the panel's
// once it is switched on.
TEST_F(FollowAlongGameViewTest, GameplayShowsTheVideoAndThePanelWhenSwitchedOn)
{
    openCalibrated();
    EXPECT_FALSE(shows("calibrationCamera"));
    EXPECT_TRUE(model->isVideoReady());
    EXPECT_TRUE(shows("referenceVideo"));
    EXPECT_FALSE(shows("banner"));
    EXPECT_FALSE(shows("cameraPanel"));
    EXPECT_EQ(model->previewSource()->videoSink(), nullptr);

    click("previewButton");
    ASSERT_TRUE(shows("cameraPanel"));
    EXPECT_EQ(centre("cameraPanel"), QPointF(136, 474));
    EXPECT_EQ(model->previewSource()->videoSink(), item("panelCamera")->property("videoSink").value<QVideoSink *>());

    // Resizing in play leaves the start circle where it was.
    const QPointF circle = model->startCircleCenter();
    resize(900, 700);
    harness->settle();
    EXPECT_EQ(model->startCircleCenter(), circle);
    // The untouched panel keeps its distance from the bottom left corner: 600 − 474 = 126 before
    // the resize and 700 − 574 = 126 after it.
    EXPECT_EQ(centre("cameraPanel"), QPointF(136, 574));
}

TEST_F(FollowAlongGameViewTest, PanelMovesOnlyPastTheDragThresholdAndStaysInside)
{
    openCalibrated();
    click("previewButton");
    ASSERT_TRUE(shows("cameraPanel"));
    struct Case
    {
        const char *what;
        QPoint move;
        QPointF expected; // from the default centre (136, 474)
    };
    // The centre is held 120 from the sides and 110 from the top and bottom, so at 800 x 600 it
    // ranges over 120 to 680 and 110 to 490. The third case aims at (136 + 650, 474 − 460) = (786,
    // 14) and ends at (680, 110). The second moves by the full 60, so the distance spent reaching
    // the threshold is not lost.
    const Case cases[] = {
        {"5 pt: below the threshold", {5, -4}, {136, 474}},
        {"60 pt right and up", {60, -60}, {196, 414}},
        {"past the top right corner", {650, -460}, {680, 110}},
        {"past the bottom left corner", {-130, 120}, {120, 490}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the position left by the previous case, which puts the panel back at its default
        // centre.
        screen->setProperty("previewCenter", QVariant());
        harness->settle();
        const QPoint start = centre("cameraPanel").toPoint();
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, start);
        // Moves in ten steps, as a hand would, so the drag first has to cross the threshold and
        // then follow further moves.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(harness->window(), start + c.move * step / 10);
            harness->settle(0);
        }
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, start + c.move);
        harness->settle();
        EXPECT_EQ(centre("cameraPanel"), c.expected);
    }
    // Shrinking the area pulls the panel back in.
    resize(500, 400);
    harness->settle();
    // The last case left the panel at (120, 490). At a height of 400 the lowest allowed centre is
    // 400 − 110 = 290, while 120 is still within the width.
    EXPECT_EQ(centre("cameraPanel"), QPointF(120, 290));
}

TEST_F(FollowAlongGameViewTest, PermissionCoverPerStatusWithThisGamesMessage)
{
    struct Case
    {
        CustomLevelGame game;
        CameraAuthorizationStatus status;
        // What the user replies to the access request; nullopt leaves the request unanswered or
        // expects none.
        std::optional<bool> answer;
        bool covered;
        QString button;
        QString message;
    };
    // With access undetermined, the reply decides: none keeps the button that asks, yes lifts the
    // cover, and no turns the button into the one for the settings, as for a status of denied.
    const Case cases[] = {
        {CustomLevelGame::dance, CameraAuthorizationStatus::notDetermined, std::nullopt, true, "Allow Camera Access", "Dance follow-along needs the camera to recognise your whole body."},
        {CustomLevelGame::kungFu, CameraAuthorizationStatus::notDetermined, true, false, "", ""},
        {CustomLevelGame::workout, CameraAuthorizationStatus::notDetermined, false, true, "Open Settings", "Work out follow-along needs the camera to recognise your whole body."},
        {CustomLevelGame::kungFu, CameraAuthorizationStatus::denied, std::nullopt, true, "Open Settings", "Kung Fu follow-along needs the camera to recognise your whole body."},
        {CustomLevelGame::kungFu, CameraAuthorizationStatus::authorized, std::nullopt, false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << rawValue(c.game).toStdString() << " " << int(c.status));
        // Set before `open`, since the screen starts its model while loading.
        authorization = c.status;
        // Drops the previous case's completion, so the check below proves that this case's model
        // made a request.
        answer = nullptr;
        open(c.game, level(writeRecording(oneFrameRecording())));
        if (c.answer) {
            ASSERT_TRUE(answer);
            answer(*c.answer);
            runPosted();
            harness->settle();
        }
        EXPECT_EQ(shows("permissionOverlay"), c.covered);
        if (!c.covered)
            continue;
        EXPECT_EQ(text("permissionMessage"), c.message);
        EXPECT_EQ(text("permissionAction"), c.button);
    }
}

TEST_F(FollowAlongGameViewTest, ErrorBoxLeavesWithoutStoppingAndCloseStopsThenLeaves)
{
    // Nothing writes this file, so reading the recording fails and the error box appears.
    open(CustomLevelGame::dance, level(folder.filePath(QStringLiteral("missing.json"))));
    ASSERT_TRUE(shows("errorBox"));
    EXPECT_EQ(text("errorText"), model->errorText());
    EXPECT_FALSE(model->errorText().isEmpty());
    QSignalSpy exits(screen, SIGNAL(exit()));
    click("errorBackButton");
    EXPECT_EQ(exits.size(), 1);
    EXPECT_TRUE(model->videoCapture()) << "the screen's going away stops the model, not the button";

    open(CustomLevelGame::kungFu, level(writeRecording(oneFrameRecording())));
    EXPECT_FALSE(shows("errorBox"));
    // The first spy watched a screen that the second `open` destroyed, so the new screen needs its
    // own.
    QSignalSpy closes(screen, SIGNAL(exit()));
    click("closeButton");
    EXPECT_EQ(closes.size(), 1);
    EXPECT_FALSE(model->videoCapture());

    // Destroying the screen stops the model as well.
    open(CustomLevelGame::workout, level(writeRecording(oneFrameRecording())));
    ASSERT_TRUE(model->videoCapture());
    // Only the screen goes; the fixture still holds the model, which can therefore be asked
    // whether it stopped.
    harness.reset();
    EXPECT_FALSE(model->videoCapture());
}

TEST_F(FollowAlongGameViewTest, ComboChipAndFlashComeWithTheirTextsAndGo)
{
    // One target: the left wrist in the middle of the 800 x 600 screen.
    const VideoPoseData wrist = recording({FrameData(0, 0, {recordedPose({{"left_wrist_1", {0.5, 0.5}}})})});
    openCalibrated(CustomLevelGame::dance, wrist, {"left_wrist_1"});
    deliver(std::vector<Pose>{});
    model->updateTargets(0);
    // Puts the live wrist on the target, 0.5 × 800 and 0.5 × 600, and moves the clock by 0.4 s,
    // well within the 1.5 s after which the chip would go.
    const auto hit = [this] {
        now += 0.4;
        deliver({{"left_wrist_1", liveAt(QPointF(400, 300))}});
        harness->settle();
    };

    struct Step
    {
        int combo;
        bool chip;
        bool flash;
    };
    // The chip appears from the third hit in a row, the flash at the fifth.
    const Step steps[] = {{1, false, false}, {2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.combo);
        hit();
        ASSERT_EQ(model->comboCount(), step.combo);
        EXPECT_EQ(shows("comboChip"), step.chip);
        if (step.chip)
            EXPECT_EQ(text("comboText"), QStringLiteral("COMBO ×%1").arg(step.combo));
        EXPECT_EQ(shows("comboFlash"), step.flash);
    }
    EXPECT_EQ(text("comboFlash"), QStringLiteral("Combo ×5"));

    // The flash goes by itself after 0.8 s; the chip 1.5 s after the last hit on the media clock.
    EXPECT_TRUE(harness->waitFor([&] { return !shows("comboFlash"); }));
    // Waiting for the flash took real time but left `now` alone, so the combo and its chip are
    // still there until the clock is moved below.
    EXPECT_EQ(model->comboCount(), 5);
    EXPECT_TRUE(shows("comboChip"));
    now += 1.5;
    EXPECT_TRUE(harness->waitFor([&] { return !shows("comboChip"); }));
}
