// The live skeleton, collisions with the targets, the playback down the corridor and the level flow.
#include "trainingball/Game3DGameViewModel.h"

#include "localization/Localized.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- Live pose ----

void Game3DGameViewModel::handleDetectedPoses(const std::vector<LivePose> &poses)
{
    // With no pose in view the joints are hidden rather than removed, so their nodes can be reused
    // when the player returns. No collision test runs on this path.
    if (poses.empty()) {
        for (const auto &[name, node] : m_liveNodes)
            m_scene.node(node).hidden = true;
        m_scene.touch();
        return;
    }
    // Only one player is tracked: the pose with the largest area. The comparison is strict, so on
    // equal areas the earlier pose keeps its place.
    const LivePose *largest = &poses.front();
    for (const LivePose &pose : poses) {
        if (pose.area > largest->area)
            largest = &pose;
    }
    // The joints are put on the live plane as it stands now. Between poses,
    // syncLiveNodesToPlayback carries them forward with the playback.
    const double zLive = liveXYPlaneZBase + m_playbackDistance;
    QSet<QString> seen;
    for (const Pose::LandmarkInfo &landmark : largest->landmarks) {
        // Sides as a mirrored picture names them (see the header).
        const QString name = mirroredJointName(landmark.name);
        const QVector3D position = livePosition(landmark.x, landmark.y, zLive);
        seen.insert(name);
        // A joint's sphere is made once, on first sight, and from then on only moved and shown.
        if (const auto found = m_liveNodes.find(name); found != m_liveNodes.end()) {
            SceneNode &node = m_scene.node(found->second);
            node.position = position;
            node.hidden = false;
            continue;
        }
        SceneNode sphere = TrainingBallScene::makeSphereNode(m_scene.livePointColor, position);
        sphere.role = SceneNodeRole::liveJoint;
        sphere.radius = float(liveLandmarkRadius);
        m_liveNodes[name] = m_scene.add(std::move(sphere));
    }
    // A joint this pose lacks is hidden, because a sphere left at an old place would still be
    // tested by detectCollisions, which skips hidden nodes.
    for (const auto &[name, node] : m_liveNodes) {
        if (!seen.contains(name))
            m_scene.node(node).hidden = true;
    }
    m_scene.touch();
    updateLiveSkeleton();
    detectCollisions(m_currentAnimationFrame);
}

// Poses and ticks arrive independently. This gives the joints the Z of the current playback
// distance while X and Y stay as the last pose left them, then rebuilds the bones and moves the
// camera and plane to match.
void Game3DGameViewModel::syncLiveNodesToPlayback()
{
    const double zLive = liveXYPlaneZBase + m_playbackDistance;
    for (const auto &[name, node] : m_liveNodes)
        m_scene.node(node).position.setZ(float(zLive));
    updateLiveSkeleton();
    updateCameraFollow(zLive);
    updateLiveXYPlane(zLive);
}

void Game3DGameViewModel::updateLiveSkeleton()
{
    // Live joints are stored under mirrored names. The bone list has a right-hand partner for each
    // left-hand bone, so the lookup still works after the swap.
    for (const auto &[a, b] : boneConnections()) {
        const QString key = a + QStringLiteral("->") + b;
        const auto nodeA = m_liveNodes.find(a);
        const auto nodeB = m_liveNodes.find(b);
        const auto bone = m_liveSkeletonNodes.find(key);
        const bool bothShown = nodeA != m_liveNodes.end() && nodeB != m_liveNodes.end()
            && !m_scene.node(nodeA->second).hidden && !m_scene.node(nodeB->second).hidden;
        // A bone needs both of its ends visible. If one is missing, an existing bone is hidden and
        // a new one is not made.
        if (!bothShown) {
            if (bone != m_liveSkeletonNodes.end())
                m_scene.node(bone->second).hidden = true;
            continue;
        }
        const QVector3D A = m_scene.node(nodeA->second).position;
        const QVector3D B = m_scene.node(nodeB->second).position;
        if (bone == m_liveSkeletonNodes.end()) {
            SceneNode made = TrainingBallScene::makeBoneCylinderNode(m_scene.livePointColor, A, B);
            made.role = SceneNodeRole::liveBone;
            m_liveSkeletonNodes[key] = m_scene.add(std::move(made));
            continue;
        }
        SceneNode &node = m_scene.node(bone->second);
        const float length = (B - A).length();
        // Two joints at the same place give length 0. The floor keeps the cylinder from having no
        // height, and the next lines avoid dividing by that zero.
        node.height = std::max(0.0001f, length);
        node.position = (A + B) / 2;
        const QVector3D n = length > 0 ? (B - A) / length : TrainingBallScene::boneAxis;
        // A bone along Y keeps the rotation it had.
        if (QVector3D::crossProduct(TrainingBallScene::boneAxis, n).length() > 0.001f)
            node.rotation = TrainingBallScene::boneRotation(A, B);
        node.hidden = false;
    }
    m_scene.touch();
}

// ---- Collisions ----

void Game3DGameViewModel::detectCollisions(int frameIndex)
{
    // Before a recording is built the position list is empty, so this also turns collisions off
    // while nothing is loaded.
    if (frameIndex < 0 || size_t(frameIndex) >= m_precomputedFramePositions.size())
        return;
    // Targets further than this along Z are not considered. The window grows with the frame
    // spacing: a spacing of 0.1 gives 0.25, while anything below 0.06 falls back to 0.15.
    const double zWindow = std::max(0.15, frameSpacing * 2.5);
    for (const auto &[name, node] : m_liveNodes) {
        if (m_scene.node(node).hidden)
            continue;
        if (!checkCollision(name, m_scene.node(node).position, zWindow, collisionEpsilon))
            continue;
        // This score counts each hit on a visible target, whether or not the joint belongs to the
        // level. The level's own hit count is kept apart, by countLevelEvent.
        ++m_collisionScore;
        publish(m_score, m_collisionScore);
        const double time = now();
        highlightLiveJoint(node, time);
        const double elapsed = m_lastCollisionAt.contains(name) ? time - m_lastCollisionAt.value(name) : time;
        // The flash starts on each hit but the pulse is limited per joint. The stored time is that
        // of the last pulse, not the last hit, so a joint hitting targets in quick succession
        // still pulses again once the interval has gone by.
        if (elapsed > pulseInterval) {
            m_lastCollisionAt.insert(name, time);
            m_scene.startPulse(node, time);
        }
    }
}

void Game3DGameViewModel::highlightLiveJoint(NodeId node, double time)
{
    m_scene.startEffect(node, SceneEffect::liveFlash, time);
}

// Tests one live joint against the recorded targets of the same name and uses up at most one, the
// nearest visible. A true result has already changed the target lists and the level count, so it
// must not be called just to ask.
bool Game3DGameViewModel::checkCollision(const QString &jointName, const QVector3D &position, double zWindow,
    double epsilon)
{
    const auto candidates = m_prerecordedLandmarkNodesByName.find(jointName);
    if (candidates == m_prerecordedLandmarkNodesByName.end())
        return false;
    std::optional<NodeId> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (NodeId candidate : candidates->second) {
        const SceneNode &node = m_scene.node(candidate);
        if (node.hidden || std::abs(double(node.position.z()) - double(position.z())) > zWindow)
            continue;
        const double distance = double((node.position - position).length());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = candidate;
        }
    }
    // Distance is measured in all three axes, so a target inside the Z window can still be too far
    // away to be hit.
    if (!nearest || nearestDistance > epsilon)
        return false;
    // The target leaves the lookup lists before its burst starts. Otherwise it could be hit again
    // on the next tick, or counted as a miss by destroyPassedTargets.
    std::vector<NodeId> &list = candidates->second;
    list.erase(std::find(list.begin(), list.end(), *nearest));
    removeFromFrameNodeLists(*nearest);
    playCollisionSound();
    m_scene.startEffect(*nearest, SceneEffect::hitBurst, now());
    countLevelEvent(jointName, m_levelCollisionDestroyedCount);
    return true;
}

// The counter is one of the level's two tallies, hits or misses, passed by reference. Counting may
// pass the level at once and stop playback, so callers must have their lists in order before
// calling.
void Game3DGameViewModel::countLevelEvent(const QString &name, int &counter)
{
    // One joint set counts for the level: the one its total was taken from (hidden joints never count).
    if (m_levelCompleted || !m_levelTargetNames.contains(name) || !m_enabledLandmarkNames.contains(name))
        return;
    ++counter;
    updateLevelProgress();
    checkLevelCompletion();
}

void Game3DGameViewModel::destroyPassedTargets(double liveZ)
{
    // Passed targets are gathered first and counted afterwards, since counting can complete the
    // level and should not happen while the lists are being walked.
    std::vector<std::pair<QString, NodeId>> passed;
    for (auto &[name, nodes] : m_prerecordedLandmarkNodesByName) {
        // A joint's targets are in frame order, so those behind the plane lead the list.
        auto firstAhead = nodes.begin();
        // A target exactly on the plane is not yet passed. With the plane at 1.0 and targets at
        // 0.8, 0.9 and 1.0, the first two go and the third stays. An infinite Z takes every
        // target.
        while (firstAhead != nodes.end() && liveZ > double(m_scene.node(*firstAhead).position.z())) {
            passed.emplace_back(name, *firstAhead);
            ++firstAhead;
        }
        nodes.erase(nodes.begin(), firstAhead);
    }
    const double time = now();
    for (const auto &[name, node] : passed) {
        removeFromFrameNodeLists(node);
        m_scene.startEffect(node, SceneEffect::naturalFade, time);
        // If one of these misses completes the level, the ones after it are ignored by
        // countLevelEvent, but their nodes still fade.
        countLevelEvent(name, m_levelNaturalDestroyedCount);
    }
}

void Game3DGameViewModel::removeFromFrameNodeLists(NodeId node)
{
    for (FrameNodes &frame : m_frameNodes) {
        if (auto found = std::find(frame.landmarks.begin(), frame.landmarks.end(), node); found != frame.landmarks.end())
            frame.landmarks.erase(found);
        if (auto found = std::find(frame.skeletons.begin(), frame.skeletons.end(), node); found != frame.skeletons.end())
            frame.skeletons.erase(found);
    }
}

void Game3DGameViewModel::advanceEffects()
{
    m_scene.advance(now());
}

// ---- Playback ----

double Game3DGameViewModel::endDistance() const
{
    if (!m_poseData)
        return 0;
    // Past the plane reaching the last targets by the reach of a hit, so they can be hit or passed.
    if (m_lastTargetFrame)
        return double(*m_lastTargetFrame) * frameSpacing - liveXYPlaneZBase + collisionEpsilon;
    // Without targets the run ends at the last frame: 100 frames give 99 spacings. The signed cast
    // keeps an empty list from wrapping round when 1 is subtracted.
    return double(std::max<qsizetype>(0, qsizetype(m_poseData->frames().size()) - 1)) * frameSpacing;
}

void Game3DGameViewModel::startPlayback()
{
    if (!m_poseData || m_poseData->totalFrames() <= 0 || m_poseData->frames().empty())
        return;
    // Stamping the time here makes the first tick measure from the start of playback. Without the
    // timer, something else has to call tick().
    m_lastTickTime = now();
    if (m_dependencies.runsPlaybackTimer)
        m_animationTimer.start();
    publish(m_isAnimating, true);
}

void Game3DGameViewModel::stopPlayback()
{
    m_animationTimer.stop();
    // Forgetting the last tick time means a pause adds no distance when ticks resume.
    m_lastTickTime.reset();
    publish(m_isAnimating, false);
}

void Game3DGameViewModel::tick()
{
    if (!m_poseData)
        return;
    const double time = now();
    // Distance follows elapsed time rather than the number of ticks, so a late tick takes a longer
    // step and the speed stays the same.
    if (m_lastTickTime)
        m_playbackDistance += (time - *m_lastTickTime) * playbackSpeed;
    m_lastTickTime = time;
    m_scene.advance(time);

    const double end = endDistance();
    const int lastFrame = std::max(0, int(m_poseData->frames().size()) - 1);
    int frame = 0;
    bool changed = false;
    if (end <= 0) {
        m_playbackDistance = 0;
    } else if (m_playbackDistance > end) {
        // True means the level flow has taken over, and nothing more may be moved in this tick.
        // False lets the recording start over from distance 0.
        if (handlePlaybackEnded())
            return;
        m_playbackDistance = 0;
        changed = true;
    } else {
        m_playbackDistance = std::max(0.0, m_playbackDistance);
        // The frame is the last one whose position has been reached: distance 0.55 at a spacing of
        // 0.1 gives frame 5. The clamp is needed because the end distance can lie beyond the last
        // frame.
        frame = std::min(int(m_playbackDistance / frameSpacing), lastFrame);
    }
    if (frame != m_currentAnimationFrame || changed) {
        m_currentAnimationFrame = frame;
        applyLandmarkVisibility();
    }
    // The order matters: the joints move to the new plane position, then hits are tested, and only
    // then are passed targets counted as missed. Reversed, a target just crossed would be lost
    // before it could be hit.
    syncLiveNodesToPlayback();
    detectCollisions(m_currentAnimationFrame);
    destroyPassedTargets(liveXYPlaneZBase + m_playbackDistance);
}

// ---- Levels ----

void Game3DGameViewModel::startLevel(const QSet<QString> &enabledLandmarks, const QSet<QString> &configuredLandmarks,
    const PreRecordedScenarioConfig &scenario, bool showIntro)
{
    m_levelCompleted = false;
    m_levelFailed = false;
    // The level's joints as far as they are shown: the total, hits and misses all count these.
    m_levelTargetNames = configuredLandmarks.isEmpty() ? enabledLandmarks : configuredLandmarks;
    m_levelTargetNames.intersect(enabledLandmarks);
    int total = 0;
    for (const auto &[name, nodes] : m_prerecordedLandmarkNodesByName) {
        if (!m_levelTargetNames.contains(name))
            continue;
        // The total relies on the hidden flags, so the target nodes must exist and
        // applyLandmarkVisibility must have run before a level starts.
        total += int(std::count_if(nodes.begin(), nodes.end(), [this](NodeId n) { return !m_scene.node(n).hidden; }));
    }
    m_levelTotalTargetCount = total;
    m_levelCollisionDestroyedCount = 0;
    m_levelNaturalDestroyedCount = 0;
    m_currentLevelNumber = scenario.number ? int(*scenario.number) : int(m_currentScenarioIndex) + 1;
    m_currentLevelName = scenarioName(scenario);
    m_levelTitle = localizedFormat(QStringLiteral("第 %d 关: %@"), m_currentLevelNumber, m_currentLevelName);
    updateLevelProgress();
    emit stateChanged();
    if (!showIntro) {
        handleLevelIntroFinished();
        return;
    }
    m_isLevelIntroActive = true;
    QPointer<Game3DGameViewModel> self(this);
    showBanner(m_levelTitle, levelIntroDisplayDuration, [self] {
        if (self)
            self->handleLevelIntroFinished();
    });
}

void Game3DGameViewModel::handleLevelIntroFinished()
{
    publish(m_isLevelIntroActive, false);
    if (!m_isAnimating)
        startPlayback();
    // Completion is otherwise checked on a hit or miss. A level without countable targets gets
    // neither, and isLevelPassed accepts it here.
    checkLevelCompletion();
}

void Game3DGameViewModel::showBanner(const QString &text, double duration, std::function<void()> completion)
{
    m_levelIntroText = text;
    m_showLevelIntro = true;
    emit stateChanged();
    QPointer<Game3DGameViewModel> self(this);
    // The completion runs even if the view model has gone by then, so each callback handed in must
    // check its own QPointer.
    after(duration, [self, completion = std::move(completion)] {
        if (self)
            self->publish(self->m_showLevelIntro, false);
        if (completion)
            completion();
    });
}

namespace {
int successRate(int hits, int misses)
{
    const int destroyed = hits + misses;
    // The percentage is cut, not rounded: 2 hits and 1 miss show 66. It is taken over the targets
    // destroyed so far, not the level's total, and is 0 before the first.
    return destroyed > 0 ? int(double(hits) / double(destroyed) * 100) : 0;
}
} // namespace

void Game3DGameViewModel::updateLevelProgress()
{
    const QString progress = m_levelTotalTargetCount == 0
        ? localized(QStringLiteral("等待加载..."))
        : localizedFormat(QStringLiteral("◆ 命中: %d/%d  遗漏: %d  成功率: %d%%"), m_levelCollisionDestroyedCount,
              m_levelTotalTargetCount, m_levelNaturalDestroyedCount,
              successRate(m_levelCollisionDestroyedCount, m_levelNaturalDestroyedCount));
    publish(m_levelProgress, progress);
}

bool Game3DGameViewModel::isLevelPassed() const
{
    if (m_levelCompleted || m_levelTotalTargetCount == 0)
        return true;
    const int destroyed = m_levelCollisionDestroyedCount + m_levelNaturalDestroyedCount;
    // The ratio is not judged until the total is reached, so a good start cannot pass a level
    // early.
    if (destroyed < m_levelTotalTargetCount || destroyed <= 0)
        return false;
    return double(m_levelCollisionDestroyedCount) / double(destroyed) >= levelCompletionCollisionRatio;
}

void Game3DGameViewModel::checkLevelCompletion()
{
    if (m_levelCompleted || !isLevelPassed())
        return;
    passLevel();
}

// Runs a chain of timed steps: passed banner, result, then either a closing banner when there is
// one scenario, or the next one's name followed by the switch. The completed flag is set first so
// that later events cannot start the chain twice.
void Game3DGameViewModel::passLevel()
{
    m_levelCompleted = true;
    stopPlayback();
    publish(m_isLevelIntroActive, true);
    QPointer<Game3DGameViewModel> self(this);
    showBanner(localizedFormat(QStringLiteral("第 %d 关 通过！"), m_currentLevelNumber), levelIntroDisplayDuration, [self] {
        if (!self)
            return;
        self->showResult(true, [self] {
            if (!self)
                return;
            if (self->m_scenarioList.size() == 1) {
                self->showBanner(localized(QStringLiteral("全部通关！")), 2.0, {});
                return;
            }
            self->showBanner(localizedFormat(QStringLiteral("下一关: %@"), self->nextScenarioName()), 1.5, [self] {
                if (self)
                    self->advanceToNextScenario(true);
            });
        });
    });
}

bool Game3DGameViewModel::handlePlaybackEnded()
{
    // Once decided, a level's end is not decided again (play stays allowed during the failure result).
    if (m_isShowingLevelResult || m_levelFailed)
        return true;
    // The targets still in play are missed now; a pass found here runs its own flow.
    destroyPassedTargets(std::numeric_limits<double>::infinity());
    if (m_levelCompleted)
        return true;
    if (isLevelPassed())
        return advanceToNextScenario(true);
    stopPlayback();
    m_levelFailed = true;
    QPointer<Game3DGameViewModel> self(this);
    showResult(false, [self] {
        if (!self)
            return;
        self->showBanner(localizedFormat(QStringLiteral("重试: %@"), self->m_currentLevelName), 1.5, [self] {
            // A retry keeps the collision score, whereas moving to another scenario resets it.
            if (self && self->m_activeScenarioConfig)
                self->switchToScenario(*self->m_activeScenarioConfig, false);
        });
    });
    return true;
}

void Game3DGameViewModel::showResult(bool success, std::function<void()> completion)
{
    // A call made while a result is showing is dropped together with its completion.
    if (m_isShowingLevelResult)
        return;
    m_isShowingLevelResult = true;
    const int hits = m_levelCollisionDestroyedCount;
    const int misses = m_levelNaturalDestroyedCount;
    m_resultTitle = localizedFormat(QStringLiteral("第 %d 关\n%@"), m_currentLevelNumber,
        localized(success ? QStringLiteral("成功") : QStringLiteral("失败")));
    m_resultScore = localizedFormat(QStringLiteral("得分: %d"), m_collisionScore);
    m_resultStats = localizedFormat(QStringLiteral("命中: %d  遗漏: %d / %d"), hits, misses, m_levelTotalTargetCount);
    m_resultSuccessRate = localizedFormat(QStringLiteral("成功率: %d%%"), successRate(hits, misses));
    m_isResultSuccess = success;
    m_showLevelResult = true;
    emit stateChanged();
    QPointer<Game3DGameViewModel> self(this);
    after(levelResultDisplayDuration, [self, completion = std::move(completion)] {
        if (self) {
            self->m_isShowingLevelResult = false;
            self->publish(self->m_showLevelResult, false);
        }
        if (completion)
            completion();
    });
}

bool Game3DGameViewModel::advanceToNextScenario(bool force)
{
    if (m_isScenarioLoading || m_scenarioList.empty())
        return false;
    // With a single scenario there is nothing to move on to, so a forced advance replays the
    // active one with a fresh score.
    if (force && m_scenarioList.size() == 1) {
        if (m_activeScenarioConfig)
            switchToScenario(*m_activeScenarioConfig, true);
        return true;
    }
    if (!force && !(isLevelPassed() && m_scenarioList.size() > 1))
        return false;
    // The index wraps: with three scenarios, 2 is followed by 0.
    m_currentScenarioIndex = (m_currentScenarioIndex + 1) % qsizetype(m_scenarioList.size());
    m_activeScenarioConfig = m_scenarioList[size_t(m_currentScenarioIndex)];
    switchToScenario(*m_activeScenarioConfig, true);
    return true;
}

QString Game3DGameViewModel::nextScenarioName() const
{
    if (m_scenarioList.empty())
        return {};
    return scenarioName(m_scenarioList[size_t((m_currentScenarioIndex + 1) % qsizetype(m_scenarioList.size()))]);
}

void Game3DGameViewModel::switchToScenario(const PreRecordedScenarioConfig &scenario, bool resetScore)
{
    m_shouldResetScoreOnNextLoad = resetScore;
    if (resetScore)
        m_collisionScore = 0;
    publish(m_score, m_collisionScore);
    m_lastCollisionAt.clear();
    // While a load is running, only the score state above is changed. The level counters and nodes
    // are left alone and no second load is started.
    if (m_isScenarioLoading)
        return;
    m_levelCompleted = false;
    m_levelFailed = false;
    m_levelTotalTargetCount = 0;
    m_levelCollisionDestroyedCount = 0;
    m_levelNaturalDestroyedCount = 0;
    updateLevelProgress();
    stopPlayback();
    publish(m_isLevelIntroActive, true);
    // Without pose data tick() returns at once, so nothing plays until the new recording is in
    // place. The old nodes are cleared before the load so the two recordings cannot mix.
    m_poseData.reset();
    m_playbackDistance = 0;
    m_currentAnimationFrame = 0;
    clearPrerecordedNodes();
    loadScenario(scenario);
}
