// Live joints meeting targets, the playback down the corridor, and the level flow with its banners,
// results, retries and next levels.
#include "CategoryLog.h"
#include "Game3DGameTestSupport.h"
#include "StoredLanguage.h"

#include "camera/VideoCapture.h"
#include "fakes/ScriptedCamera.h"
#include "localization/Localized.h"
#include "pose/PipelineLatencyTracker.h"
#include "support/ProgramSounds.h"
#include "system/SoundFiles.h"

#include <cmath>

namespace {

// Plane depth when the distance travelled is d: −4 + d.
double distanceForPlaneAt(double z)
{
    return z - Game3DGameViewModel::liveXYPlaneZBase;
}

// Ten "nose" targets (frames 0, 5, …, 45) at the picture's centre.
VideoPoseData tenTargets()
{
    return recordingWith(46, {{kNose}});
}

// Hits the first `hits` targets in order with the live nose, then passes the next `misses`.
void hitAndMiss(Game3DFixture &f, int hits, int misses)
{
    for (int i = 0; i < hits; ++i) {
        f.model->setPlaybackDistance(distanceForPlaneAt(10 * i));
        f.showPose({{kNose}});
    }
    if (misses > 0)
        f.model->destroyPassedTargets(10.0 * (hits + misses - 1) + 1);
}
} // namespace

TEST(Game3DCollisions, ReachAndChoiceOfTheTarget)
{
    struct Case
    {
        const char *name;
        double planeZ;           // where the live joint is
        bool enabled;            // whether "nose" is enabled
        int expectedScore;
    };
    const Case cases[] = {
        {"0.29 in front of the plane is hit", -0.29, true, 1},
        {"0.31 in front is not", -0.31, true, 0},
        {"a hidden target is never hit", 0, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Game3DFixture f;
        f.apply(recordingWith(1, {{kNose}, {kNeck}}));
        f.model->setEnabledLandmarkNames(c.enabled ? QSet<QString>{kNose, kNeck} : QSet<QString>{kNeck});
        f.model->applyLandmarkVisibility();
        f.model->setPlaybackDistance(distanceForPlaneAt(c.planeZ));
        f.showPose({{kNose}});
        EXPECT_EQ(f.model->score(), c.expectedScore);
        EXPECT_EQ(f.model->prerecordedLandmarkNodesByName().at(kNose).size(), c.expectedScore == 1 ? 0u : 1u);
        // Passed: a missed shown target counts, a hidden one leaves without counting.
        f.model->destroyPassedTargets(1);
        EXPECT_TRUE(f.model->prerecordedLandmarkNodesByName().at(kNose).empty());
        // The neck, shown in every case, is missed too.
        EXPECT_EQ(f.model->levelNaturalDestroyedCount(), 1 + (c.enabled && c.expectedScore == 0 ? 1 : 0));
    }

    // Of two targets 0.2 and 0.1 away, the nearer is hit and the other stays.
    Game3DFixture f;
    f.apply(recordingWith(1, {{kNose}, {kNose}}));
    const auto targets = f.model->prerecordedLandmarkNodesByName().at(kNose);
    f.model->scene()->node(targets[0]).position = QVector3D(0.2f, 0, 0);
    f.model->scene()->node(targets[1]).position = QVector3D(0, 0.1f, 0);
    EXPECT_TRUE(f.model->checkCollision(kNose, QVector3D(0, 0, 0), 5, 0.3));
    EXPECT_EQ(f.model->prerecordedLandmarkNodesByName().at(kNose), std::vector<int>{targets[0]});
    EXPECT_EQ(f.model->sceneData().node(targets[1]).effect.kind, SceneEffect::hitBurst);
    // Before any scenario nothing collides.
    Game3DFixture empty;
    empty.model->detectCollisions(0);
    EXPECT_EQ(empty.model->score(), 0);
}

// With sounds on, the hit's sound is the file the program's sound lookup finds, and each hit plays it; a
// target passed by plays nothing.
TEST(Game3DCollisions, AHitPlaysItsSound)
{
    Game3DFixture f;
    f.resources.write(QStringLiteral("sounds/eat.wav"), "RIFF");
    Game3DGameViewModel::Dependencies d = fakeDependencies(f.time);
    d.playsSounds = true;
    QStringList loaded;
    int plays = 0;
    d.loadShortSound = [&](const QString &file) -> std::function<void()> {
        loaded << file;
        return [&plays] { ++plays; };
    };
    f.model = std::make_unique<Game3DGameViewModel>(f.resources.path(), openStandardSettings(), d);
    f.model->setupScene();
    f.waitForLoad();
    EXPECT_EQ(loaded, QStringList{QDir(f.resources.path()).filePath(QStringLiteral("sounds/eat.wav"))});
    EXPECT_EQ(loaded, QStringList{*SoundFiles::find(ProgramSounds::trainingBallHit, f.resources.path())});

    f.apply(tenTargets());
    hitAndMiss(f, 2, 1);
    EXPECT_EQ(f.model->score(), 2);
    EXPECT_EQ(plays, 2);
}

TEST(Game3DCollisions, HitsFlashEveryTimeAndPulseAtMostEveryQuarterSecond)
{
    Game3DFixture f;
    f.apply(recordingWith(1, {{kNose}, {kNose}, {kNose}}));
    f.model->setPlaybackDistance(distanceForPlaneAt(0));
    f.showPose({{kNose, 0.5f, 0.2f}}); // out of reach
    const int live = f.model->liveNodes().at(kNose);
    const struct
    {
        double at; // seconds after the first hit
        bool pulses;
    } hits[] = {{0, true}, {0.2, false}, {0.3, true}};
    const double start = f.time.now;
    std::optional<double> lastPulse;
    int score = 0;
    for (const auto &h : hits) {
        SCOPED_TRACE(h.at);
        f.time.now = start + h.at;
        f.showPose({{kNose}});
        EXPECT_EQ(f.model->score(), ++score);
        const SceneNode &joint = f.model->sceneData().node(live);
        EXPECT_EQ(joint.effect.kind, SceneEffect::liveFlash);
        EXPECT_DOUBLE_EQ(joint.effect.start, f.time.now);
        if (h.pulses)
            lastPulse = f.time.now;
        EXPECT_EQ(joint.effect.pulseStart, lastPulse);
    }
    // The flash ends in the live colour at half emission; the burst targets leave the scene.
    f.time.now += 1;
    f.model->advanceEffects();
    const SceneNode &joint = f.model->sceneData().node(live);
    EXPECT_EQ(joint.effect.kind, SceneEffect::none);
    EXPECT_EQ(joint.diffuse, f.model->sceneData().livePointColor);
    EXPECT_FLOAT_EQ(joint.emissionIntensity, 0.5f);
    EXPECT_TRUE(f.model->sceneData().ids(SceneNodeRole::target).empty());
}

TEST(Game3DCollisions, LiveSkeletonFollowsTheVisibleJoints)
{
    Game3DFixture f;
    f.apply(recordingWith(1, {{kNose}}));
    const QString shoulder = QStringLiteral("left_shoulder_1");
    const QString elbow = QStringLiteral("left_elbow_1");
    // Live sides are swapped: the player's right shoulder and elbow make the left bone.
    f.showPose({{QStringLiteral("right_shoulder_1"), 0.4f, 0.6f}, {QStringLiteral("right_elbow_1"), 0.4f, 0.6f}});
    const auto &bones = f.model->liveSkeletonNodes();
    ASSERT_EQ(bones.count(shoulder + QStringLiteral("->") + elbow), 1u);
    const int bone = bones.at(shoulder + QStringLiteral("->") + elbow);
    f.showPose({{QStringLiteral("right_shoulder_1"), 0.4f, 0.6f}, {QStringLiteral("right_elbow_1"), 0.4f, 0.6f}});
    EXPECT_FLOAT_EQ(f.model->sceneData().node(bone).height, 0.0001f);
    EXPECT_FALSE(f.model->sceneData().node(bone).hidden);

    // No pose: the joints hide at once, the bone at the next skeleton update.
    f.model->handleDetectedPoses({});
    for (const auto &[name, id] : f.model->liveNodes())
        EXPECT_TRUE(f.model->sceneData().node(id).hidden);
    EXPECT_FALSE(f.model->sceneData().node(bone).hidden);
    f.model->syncLiveNodesToPlayback();
    EXPECT_TRUE(f.model->sceneData().node(bone).hidden);
    // The next pose shows them again, moved rather than made anew.
    f.showPose({{QStringLiteral("right_shoulder_1"), 0.3f, 0.6f}, {QStringLiteral("right_elbow_1"), 0.4f, 0.6f}});
    EXPECT_EQ(f.model->liveSkeletonNodes().at(shoulder + QStringLiteral("->") + elbow), bone);
    EXPECT_FALSE(f.model->sceneData().node(bone).hidden);
    EXPECT_NEAR(f.model->sceneData().node(bone).height, 0.2, 1e-4);
}

TEST(Game3DCollisions, TheTargetAtTwentyIsPassedOnceThePlaneIsBeyondIt)
{
    Game3DFixture f;
    f.apply(recordingWith(30, {{kNose}}));
    f.finishIntro();
    ASSERT_TRUE(f.model->isAnimating());
    const auto atTwenty = f.model->prerecordedLandmarkNodesByName().at(kNose)[2];
    ASSERT_FLOAT_EQ(f.model->sceneData().node(atTwenty).position.z(), 20);
    const auto stillThere = [&] {
        const auto &nodes = f.model->prerecordedLandmarkNodesByName().at(kNose);
        return std::find(nodes.begin(), nodes.end(), atTwenty) != nodes.end();
    };
    while (f.model->playbackDistance() <= 24) {
        EXPECT_TRUE(stillThere()) << f.model->playbackDistance();
        f.tickAfter(1.0 / 30);
    }
    EXPECT_FALSE(stillThere());
    EXPECT_EQ(f.model->sceneData().node(atTwenty).effect.kind, SceneEffect::naturalFade);
    EXPECT_EQ(f.model->levelNaturalDestroyedCount(), 3);
    EXPECT_EQ(f.model->currentAnimationFrame(), int(f.model->playbackDistance() / 2));
}

TEST(Game3DLevels, PassRuleProgressAndResults)
{
    struct Case
    {
        const char *name;
        int hits, misses;
        bool decided;
        QString progress;
    };
    const Case cases[] = {
        {"8 hits and 2 misses pass", 8, 2, true, QStringLiteral("◆ 命中: 8/10  遗漏: 2  成功率: 80%")},
        {"7 hits and 3 misses do not", 7, 3, false, QStringLiteral("◆ 命中: 7/10  遗漏: 3  成功率: 70%")},
        {"8 hits and 1 miss are open", 8, 1, false, QStringLiteral("◆ 命中: 8/10  遗漏: 1  成功率: 88%")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Game3DFixture f({{QStringLiteral("solo"), {QStringLiteral("nose")}, tenTargets()}});
        f.loadFirst();
        EXPECT_EQ(f.model->levelTitle(), QStringLiteral("第 1 关: solo"));
        EXPECT_TRUE(f.model->showLevelIntro());
        f.finishIntro();
        EXPECT_EQ(f.model->levelTotalTargetCount(), 10);
        hitAndMiss(f, c.hits, c.misses);
        EXPECT_EQ(f.model->levelProgress(), c.progress);
        EXPECT_EQ(f.model->levelCompleted(), c.decided);
        EXPECT_EQ(f.model->isAnimating(), !c.decided);
        if (!c.decided)
            continue;
        EXPECT_EQ(f.model->levelIntroText(), QStringLiteral("第 1 关 通过！"));
        f.time.advance(3);
        EXPECT_TRUE(f.model->showLevelResult());
        EXPECT_EQ(f.model->resultTitle(), QStringLiteral("第 1 关\n成功"));
        EXPECT_EQ(f.model->resultScore(), QStringLiteral("得分: 8"));
        EXPECT_EQ(f.model->resultStats(), QStringLiteral("命中: 8  遗漏: 2 / 10"));
        EXPECT_EQ(f.model->resultSuccessRate(), QStringLiteral("成功率: 80%"));
        // One scenario: the game ends on the all-passed banner.
        f.time.advance(5);
        EXPECT_FALSE(f.model->showLevelResult());
        EXPECT_EQ(f.model->levelIntroText(), QStringLiteral("全部通关！"));
        f.time.advance(2);
        EXPECT_TRUE(f.time.idle());
        EXPECT_FALSE(f.model->showLevelIntro());
        f.model->togglePlayback();
        EXPECT_FALSE(f.model->isAnimating());
    }
}

TEST(Game3DLevels, FailureRetriesWithTheScoreAndPlayDuringTheResultChangesNothing)
{
    Game3DFixture f({{QStringLiteral("solo"), {QStringLiteral("nose")}, tenTargets()}});
    f.loadFirst();
    f.finishIntro();
    hitAndMiss(f, 7, 0);
    // Ride to the end: the remaining three are missed, the level fails.
    f.model->setPlaybackDistance(f.model->endDistance() + 0.01);
    f.tickAfter(1.0 / 30);
    EXPECT_FALSE(f.model->isAnimating());
    EXPECT_TRUE(f.model->showLevelResult());
    EXPECT_EQ(f.model->resultTitle(), QStringLiteral("第 1 关\n失败"));
    EXPECT_EQ(f.model->resultStats(), QStringLiteral("命中: 7  遗漏: 3 / 10"));
    // Play is allowed now; ticks past the end make no second result.
    EXPECT_FALSE(f.model->isLevelIntroActive());
    f.model->togglePlayback();
    EXPECT_TRUE(f.model->isAnimating());
    f.tickAfter(1.0 / 30);
    f.time.advance(5);
    EXPECT_EQ(f.model->levelIntroText(), QStringLiteral("重试: solo"));
    f.tickAfter(1.0 / 30);
    EXPECT_FALSE(f.model->showLevelResult());
    f.time.advance(1.5);
    f.waitForLoad();
    // One reload: a fresh level whose intro runs, with the score kept.
    EXPECT_TRUE(f.time.idle() == false);
    EXPECT_EQ(f.model->score(), 7);
    EXPECT_EQ(f.model->levelTotalTargetCount(), 10);
    EXPECT_TRUE(f.model->isLevelIntroActive());
    f.finishIntro();
    EXPECT_TRUE(f.time.idle());
    EXPECT_FALSE(f.model->showLevelResult());
    EXPECT_TRUE(f.model->isAnimating());
}

TEST(Game3DLevels, ThePlayButtonIsRefusedDuringBannersAndLoads)
{
    Game3DFixture f({{QStringLiteral("a"), {QStringLiteral("nose")}, tenTargets()},
        {QStringLiteral("b"), {QStringLiteral("nose")}, tenTargets()}});
    f.loadFirst();
    const auto refused = [&](const char *when) {
        SCOPED_TRACE(when);
        const bool before = f.model->isAnimating();
        f.model->togglePlayback();
        EXPECT_EQ(f.model->isAnimating(), before);
    };
    refused("level intro");
    f.finishIntro();
    f.model->togglePlayback();
    EXPECT_FALSE(f.model->isAnimating()) << "pause while playing";
    f.model->togglePlayback();
    EXPECT_TRUE(f.model->isAnimating());
    hitAndMiss(f, 10, 0);
    refused("pass banner");
    f.time.advance(3);
    refused("success result");
    f.time.advance(5);
    EXPECT_EQ(f.model->levelIntroText(), QStringLiteral("下一关: b"));
    refused("next-level banner");
    f.time.advance(1.5);
    refused("loading");
    f.waitForLoad();
    EXPECT_EQ(f.model->levelTitle(), QStringLiteral("第 2 关: b"));
    EXPECT_EQ(f.model->score(), 0);

    // The last scenario is followed by the first, the score starting again at 0.
    f.finishIntro();
    hitAndMiss(f, 9, 1);
    EXPECT_EQ(f.model->score(), 9);
    f.time.advance(3 + 5);
    EXPECT_EQ(f.model->levelIntroText(), QStringLiteral("下一关: a"));
    f.time.advance(1.5);
    f.waitForLoad();
    EXPECT_EQ(f.model->currentScenarioIndex(), 0);
    EXPECT_EQ(f.model->levelTitle(), QStringLiteral("第 1 关: a"));
    EXPECT_EQ(f.model->score(), 0);
}

TEST(Game3DLevels, LevelsEndWhenPlayedThrough)
{
    struct Case
    {
        const char *name;
        VideoPoseData recording;
        bool hitEverything;
        int total;
    };
    const Case cases[] = {
        {"12 frames hit throughout pass", recordingWith(12, {{kNose}}), true, 3},
        {"one frame hit passes", recordingWith(1, {{kNose}}), true, 1},
        {"one frame missed fails", recordingWith(1, {{kNose}}), false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Game3DFixture f({{QStringLiteral("solo"), {QStringLiteral("nose")}, c.recording}});
        f.loadFirst();
        if (c.hitEverything)
            f.showPose({{kNose}});
        f.finishIntro();
        for (int i = 0; i < 30 * 20 && f.model->isAnimating(); ++i)
            f.tickAfter(1.0 / 30);
        EXPECT_FALSE(f.model->isAnimating());
        EXPECT_EQ(f.model->levelTotalTargetCount(), c.total);
        EXPECT_EQ(f.model->levelCollisionDestroyedCount(), c.hitEverything ? c.total : 0);
        EXPECT_EQ(f.model->levelNaturalDestroyedCount(), c.hitEverything ? 0 : c.total);
        EXPECT_EQ(f.model->levelCompleted(), c.hitEverything);
        f.time.advance(3);
        EXPECT_EQ(f.model->resultTitle(), c.hitEverything ? QStringLiteral("第 1 关\n成功") : QStringLiteral("第 1 关\n失败"));
    }
}

// The live plane moves through a recording at 2.5 of its frames a second, whatever the recording's
// own rate: a 12 s recording of 30 frames a second (360 frames, the last targets at frame 355) ends
// after about 143 s of play, not after 12 s.
TEST(Game3DLevels, ATwelveSecondRecordingEndsAtThePlanesPaceNotItsOwn)
{
    Game3DFixture f({{QStringLiteral("twelve"), {QStringLiteral("nose")}, recordingWith(360, {{kNose}})}});
    f.loadFirst();
    f.finishIntro();
    int ticks = 0;
    while (f.model->isAnimating() && ticks < 200 * 30) {
        f.tickAfter(1.0 / 30);
        if (++ticks == 80 * 30)
            EXPECT_TRUE(f.model->isAnimating()) << "still playing after 80 s";
    }
    EXPECT_FALSE(f.model->isAnimating());
    EXPECT_NEAR(ticks / 30.0, (355 * Game3DGameViewModel::frameSpacing - Game3DGameViewModel::liveXYPlaneZBase)
                                  / Game3DGameViewModel::playbackSpeed,
                0.15);
    EXPECT_EQ(f.model->levelNaturalDestroyedCount(), f.model->levelTotalTargetCount());
    f.time.advance(3);
    EXPECT_EQ(f.model->resultTitle(), QStringLiteral("第 1 关\n失败"));
}

TEST(Game3DLevels, OneJointSetCountsTheLevel)
{
    // A stored selection wider than the level's joints: the level counts its own joints, 10 of 10.
    const VideoPoseData recording = recordingWith(46, {{kNose}, {kNeck, 0.5f, 0.9f}});
    Game3DFixture f({{QStringLiteral("solo"), {QStringLiteral("nose")}, recording}});
    openStandardSettings()->setValue(QStringLiteral("Game3DViewController.EnabledLandmarks.solo"),
        QStringList{kNeck, kNose});
    f.loadFirst();
    EXPECT_EQ(f.model->enabledLandmarkNames(), (QSet<QString>{kNose, kNeck}));
    f.finishIntro();
    f.showPose({{kNose}, {kNeck, 0.5f, 0.9f}});
    for (int i = 0; i < 30 * 20 && f.model->isAnimating(); ++i)
        f.tickAfter(1.0 / 30);
    EXPECT_EQ(f.model->levelProgress(), QStringLiteral("◆ 命中: 10/10  遗漏: 0  成功率: 100%"));
    EXPECT_EQ(f.model->score(), 20) << "hits of other joints still score";
    EXPECT_TRUE(f.model->levelCompleted());
}

TEST(Game3DModel, StartsWaitingAndReportsALoadFailure)
{
    Game3DFixture f;
    EXPECT_TRUE(f.model->isLoading());
    EXPECT_EQ(f.model->levelTitle(), localized(QStringLiteral("关卡")));
    EXPECT_EQ(f.model->levelProgress(), localized(QStringLiteral("等待加载...")));
    EXPECT_EQ(f.model->authorizationStatus(), CameraAuthorizationStatus::authorized);

    // No catalogue: the fallback scenario's pose file is missing too.
    f.model->setupScene();
    f.waitForLoad();
    EXPECT_FALSE(f.model->isLoading());
    EXPECT_TRUE(f.model->hasError());
    EXPECT_FALSE(f.model->errorMessageText().isEmpty());
    EXPECT_TRUE(f.model->isLevelIntroActive());
    // The axes are in the scene from the set-up.
    EXPECT_EQ(f.model->sceneData().ids(SceneNodeRole::axis).size(), 3u);
}

// A recording the reader refuses: the screen says so in the user's language, the reader's words go to the log.
TEST(Game3DModel, AnUnreadableRecordingIsReportedInTheUsersLanguageAndItsReasonLogged)
{
    Game3DFixture f({{QStringLiteral("Broken"), {QStringLiteral("left_wrist")}, recordingWith(3, {})}});
    f.resources.write(QStringLiteral("Broken.json"), "{\"frames\": [");
    storeLanguage(QStringLiteral("de"));
    const CategoryLog log("zadadur.trainingball.Game3DGameViewModel");
    f.loadFirst();
    EXPECT_EQ(f.model->errorMessageText(), QStringLiteral("Die Posendaten konnten nicht gelesen werden."));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("scenario Broken.json unreadable: ")))
        << log.lines()[0].toStdString();
}

TEST(Game3DModel, AStartBeforeTheSceneIsSetUpStartsTheChainOnceItExists)
{
    // The screen starts the model as it appears; the scene view sets the scene up a turn later.
    Game3DFixture f;
    Game3DGameViewModel::Dependencies d = fakeDependencies(f.time);
    d.makeVideoCapture = [] { return VideoCapture::create(30, false); };
    d.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return VideoProcessingChain::create(capture, std::make_shared<PipelineLatencyTracker>(60));
    };
    f.model = std::make_unique<Game3DGameViewModel>(f.resources.path(), openStandardSettings(), d);
    f.model->start();
    f.model->setupScene();
    ASSERT_TRUE(f.model->videoCapture());
    EXPECT_TRUE(f.model->videoCapture()->isEnabled());
    f.model->leave();
    EXPECT_FALSE(f.model->videoCapture()->isEnabled());
    f.waitForLoad();
    // The capture thread may still be asking for the cameras: a process that exits under it hangs in
    // the multimedia library's own clean-up.
    bool settled = false;
    f.model->videoCapture()->performAfterPendingSessionOperations([&settled] { settled = true; });
    EXPECT_TRUE(waitUntil([&] { return settled; }));
}
