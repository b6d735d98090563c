// The corridor of targets, bones and paths that a recording becomes, the floor, the live plane and the
// camera that follows it.
#include "trainingball/Game3DGameViewModel.h"

#include <algorithm>
#include <cmath>

// Joint pairs that are joined by a bone, shared by the live skeleton and the recorded ones. Keep
// left and right entries paired when editing: live joints are looked up by swapped names.
const std::vector<std::pair<QString, QString>> &Game3DGameViewModel::boneConnections()
{
    static const std::vector<std::pair<QString, QString>> bones = {
        {QStringLiteral("left_shoulder_1"), QStringLiteral("left_elbow_1")},
        {QStringLiteral("left_elbow_1"), QStringLiteral("left_wrist_1")},
        {QStringLiteral("left_hip_1"), QStringLiteral("left_knee_1")},
        {QStringLiteral("left_knee_1"), QStringLiteral("left_ankle_1")},
        {QStringLiteral("right_shoulder_1"), QStringLiteral("right_elbow_1")},
        {QStringLiteral("right_elbow_1"), QStringLiteral("right_wrist_1")},
        {QStringLiteral("right_hip_1"), QStringLiteral("right_knee_1")},
        {QStringLiteral("right_knee_1"), QStringLiteral("right_ankle_1")},
        {QStringLiteral("left_shoulder_1"), QStringLiteral("neck_1")},
        {QStringLiteral("right_shoulder_1"), QStringLiteral("neck_1")},
        {QStringLiteral("left_shoulder_1"), QStringLiteral("left_hip_1")},
        {QStringLiteral("right_shoulder_1"), QStringLiteral("right_hip_1")},
        {QStringLiteral("left_hip_1"), QStringLiteral("right_hip_1")},
    };
    return bones;
}

// Picks a colour by looking for a body part within the name, ignoring case. The first match wins,
// and names matching none, such as elbows, hips and the neck, are grey.
QColor Game3DGameViewModel::landmarkColor(const QString &name)
{
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("shoulder")))
        return QColor::fromRgbF(0.9f, 0.1f, 0.1f, 1);
    if (lower.contains(QLatin1String("hand")) || lower.contains(QLatin1String("wrist")))
        return QColor::fromRgbF(0.8f, 0.4f, 0.1f, 1);
    if (lower.contains(QLatin1String("leg")) || lower.contains(QLatin1String("knee")))
        return QColor::fromRgbF(0.9f, 0.6f, 0.0f, 1);
    if (lower.contains(QLatin1String("foot")) || lower.contains(QLatin1String("ankle")))
        return QColor::fromRgbF(0.2f, 0.4f, 0.9f, 1);
    return QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1);
}

QVector3D Game3DGameViewModel::recordedPosition(double x, double y, qsizetype frame)
{
    // Recordings are placed mirrored: the player faces the performer.
    return QVector3D(float(-(x - 0.5) * planeWidth), float((y - 0.5) * planeHeight), float(frameSpacing * double(frame)));
}

QVector3D Game3DGameViewModel::livePosition(double x, double y, double z)
{
    // The placement was written for a turned picture: it is handed (y, 1 − x) of ours, and since our
    // capture never reports a mirrored picture its X is always negated. Net: X = (x − 0.5) × 2,
    // Y = (y − 0.5) × 32/9.
    const double turnedX = y;
    const double turnedY = 1 - x;
    // For x = 0.75, turnedY is 0.25 and X comes out as a quarter of the plane width, positive. A
    // recorded point with the same x gets the opposite sign.
    const double X = -((turnedY - 0.5) * planeWidth);
    const double Y = (turnedX - 0.5) * planeHeight;
    return QVector3D(float(X), float(Y), float(z));
}

// Swaps the side prefix, so left_wrist_1 becomes right_wrist_1. Names without such a prefix, like
// neck_1, come back unchanged. Live joints must go through this before they are compared with
// target names.
QString Game3DGameViewModel::mirroredJointName(const QString &name)
{
    if (name.startsWith(QLatin1String("left_")))
        return QStringLiteral("right_") + name.mid(5);
    if (name.startsWith(QLatin1String("right_")))
        return QStringLiteral("left_") + name.mid(6);
    return name;
}

// Takes the recording's nodes out of the scene and empties each list that refers to them, since an
// id left behind would point at a removed node. Targets already hit or passed have left the frame
// lists and are not removed here. The live joints, floor and plane stay.
void Game3DGameViewModel::clearPrerecordedNodes()
{
    for (const FrameNodes &frame : m_frameNodes) {
        for (NodeId node : frame.skeletons)
            m_scene.remove(node);
        for (NodeId node : frame.landmarks)
            m_scene.remove(node);
    }
    for (NodeId node : m_trajectoryNodes)
        m_scene.remove(node);
    m_frameNodes.clear();
    m_trajectoryNodes.clear();
    m_precomputedFramePositions.clear();
    m_prerecordedSkeletonNodes.clear();
    m_prerecordedLandmarkNodesByName.clear();
    m_trajectoryNodesByName.clear();
    // Without this, endDistance would go on using the old recording's last target.
    m_lastTargetFrame.reset();
}

void Game3DGameViewModel::buildTrajectoryNodes(const VideoPoseData &recording)
{
    std::map<QString, std::vector<QVector3D>> paths;
    const std::vector<FrameData> &frames = recording.frames();
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(frames[i]);
        // A frame without a pose adds no point, so the path runs straight across the gap. Later
        // points keep their true Z because it comes from the frame index.
        if (!pose)
            continue;
        for (const LandmarkData &landmark : pose->landmarks())
            paths[landmark.name()].push_back(recordedPosition(landmark.x(), landmark.y(), qsizetype(i)));
    }
    for (auto &[name, points] : paths) {
        // One point makes no line, so a joint seen in a single frame gets no path.
        if (points.size() < 2)
            continue;
        SceneNode line = TrainingBallScene::makeTrajectoryLineNode(std::move(points), landmarkColor(name));
        const NodeId id = m_scene.add(std::move(line));
        m_trajectoryNodes.push_back(id);
        m_trajectoryNodesByName[name] = id;
    }
}

void Game3DGameViewModel::buildFrameNodes(const VideoPoseData &recording)
{
    // Sized by the frames read: a totalFrames that disagrees with the file must not matter here.
    const std::vector<FrameData> &frames = recording.frames();
    m_frameNodes.reserve(frames.size());
    m_precomputedFramePositions.reserve(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        FrameNodes nodes;
        QHash<QString, QVector3D> positions;
        const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(frames[i]);
        if (pose) {
            // Positions are kept for each frame with a pose, while spheres and bones are made just
            // for the sampled ones. They are filled in first because the bones below look up both
            // ends here.
            for (const LandmarkData &landmark : pose->landmarks())
                positions[landmark.name()] = recordedPosition(landmark.x(), landmark.y(), qsizetype(i));
            // If sampleEvery were 5, frames 0, 5 and 10 would get targets. A sampled frame without
            // a pose is skipped, not replaced by a neighbour.
            if (i % sampleEvery == 0 && !pose->landmarks().empty()) {
                for (const LandmarkData &landmark : pose->landmarks()) {
                    const NodeId id = m_scene.add(
                        TrainingBallScene::makeSphereNode(landmarkColor(landmark.name()), positions[landmark.name()]));
                    nodes.landmarks.push_back(id);
                    // Frames are visited in rising order, so each joint's list is sorted by Z.
                    // destroyPassedTargets depends on this when it stops at the first target still
                    // ahead.
                    m_prerecordedLandmarkNodesByName[landmark.name()].push_back(id);
                }
                for (const auto &[a, b] : boneConnections()) {
                    if (!positions.contains(a) || !positions.contains(b))
                        continue;
                    const NodeId id
                        = m_scene.add(TrainingBallScene::makeBoneCylinderNode(landmarkColor(a), positions[a], positions[b]));
                    nodes.skeletons.push_back(id);
                    m_prerecordedSkeletonNodes.push_back({id, a, b});
                }
                // Ends up as the last frame that really has targets, from which endDistance works
                // out where playback stops.
                m_lastTargetFrame = qsizetype(i);
            }
        }
        // Added even for a frame without a pose, so that an index into either list is the frame
        // number.
        m_frameNodes.push_back(std::move(nodes));
        m_precomputedFramePositions.push_back(std::move(positions));
    }
}

void Game3DGameViewModel::updateSceneExtent()
{
    if (!m_poseData)
        return;
    // The extent is set first because rebuildGridPlane reads it. With 300 frames at a spacing of
    // 0.1 it is 30 and the camera's far plane 40. Camera and plane are put at 0 until the next
    // playback sync moves them.
    m_zExtent = double(m_poseData->totalFrames()) * frameSpacing;
    m_scene.camera.farPlane = float(m_zExtent + 10);
    updateCameraFollow(0);
    rebuildGridPlane();
    updateLiveXYPlane(0);
}

void Game3DGameViewModel::rebuildGridPlane()
{
    SceneNode grid;
    grid.role = SceneNodeRole::floorGrid;
    grid.geometry = SceneGeometry::plane;
    grid.width = 160;
    // The floor is at least 160 long and grows once the extent passes 140. An extent of 200 gives
    // 220, centred at 100, so it reaches 10 past either end.
    grid.length = float(std::max(160.0, m_zExtent + 20));
    grid.diffuse = m_scene.backgroundColor;
    grid.lit = false;
    grid.doubleSided = true;
    grid.position = QVector3D(0, -10, float(m_zExtent * 0.5));
    grid.rotation = QQuaternion::fromEulerAngles(-90, 0, 0);
    // An existing floor is overwritten in place, so its id stays valid and reloading does not pile
    // up floors.
    if (m_gridPlaneNode && m_scene.contains(*m_gridPlaneNode)) {
        m_scene.node(*m_gridPlaneNode) = grid;
        m_scene.touch();
    } else {
        m_gridPlaneNode = m_scene.add(grid);
    }
}

void Game3DGameViewModel::updateLiveXYPlane(double z)
{
    // The plane is made on first use, or again if the scene no longer holds it. Size, colour and
    // position are then set in either case, so a new plane needs no separate setup.
    if (!m_liveXYPlaneNode || !m_scene.contains(*m_liveXYPlaneNode)) {
        SceneNode plane;
        plane.role = SceneNodeRole::livePlane;
        plane.geometry = SceneGeometry::plane;
        plane.lit = false;
        plane.doubleSided = true;
        m_liveXYPlaneNode = m_scene.add(plane);
    }
    SceneNode &plane = m_scene.node(*m_liveXYPlaneNode);
    plane.width = float(planeWidth * liveXYPlaneScale);
    plane.length = float(planeHeight * liveXYPlaneScale);
    plane.diffuse = liveXYPlaneColor;
    plane.opacity = float(liveXYPlaneAlpha);
    plane.position = QVector3D(0, 0, float(z));
    plane.rotation = QQuaternion();
    m_scene.touch();
}

void Game3DGameViewModel::updateCameraFollow(double z)
{
    // Two units behind the plane, turned half round to look down the corridor (+Z).
    m_scene.camera.position = QVector3D(0, 0, float(z - cameraFollowDistance));
    m_scene.camera.eulerDegrees = QVector3D(0, 180, 0);
    m_scene.touch();
}

// Applies the enabled joint set to the targets, bones and paths of the recording; a bone shows
// only if both its joints are enabled. Targets already hit or passed are no longer in the lists,
// so this cannot disturb their effects. startLevel counts its total from the flags set here.
void Game3DGameViewModel::applyLandmarkVisibility()
{
    for (const auto &[name, nodes] : m_prerecordedLandmarkNodesByName) {
        const bool visible = m_enabledLandmarkNames.contains(name);
        for (NodeId node : nodes)
            m_scene.node(node).hidden = !visible;
    }
    for (const SkeletonNode &bone : m_prerecordedSkeletonNodes)
        m_scene.node(bone.node).hidden = !(m_enabledLandmarkNames.contains(bone.a) && m_enabledLandmarkNames.contains(bone.b));
    for (const auto &[name, node] : m_trajectoryNodesByName)
        m_scene.node(node).hidden = !m_enabledLandmarkNames.contains(name);
    m_scene.touch();
}
