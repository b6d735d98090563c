/*
 * Feeds an oriented picture through one landmark runner and converts each pose it returns with the
 * functions of BodyJointMapping. All three detection calls share that runner and its tracking, so
 * each call counts as another picture in the stream.
 */
#include "vision/BodyPoseDetector.h"

BodyPoseDetector::BodyPoseDetector()
    : BodyPoseDetector(Settings{})
{
}

BodyPoseDetector::BodyPoseDetector(const Settings &settings)
    : m_settings(settings)
    , m_pass(std::make_unique<PoseLandmarkRunner>(settings.pass))
{
}

BodyPoseDetector::~BodyPoseDetector() = default;

std::vector<BodyPoseObservation> BodyPoseDetector::detectBodies(const VisionImage &image)
{
    std::vector<BodyPoseObservation> bodies;
    for (const PoseLandmarks &pose : m_pass->process(OrientedImage(image)))
        bodies.push_back(makeBodyPoseObservation(pose));
    return bodies;
}

std::vector<BodyPose3DObservation> BodyPoseDetector::detectBodies3D(const VisionImage &image)
{
    std::vector<BodyPose3DObservation> bodies;
    for (const PoseLandmarks &pose : m_pass->process(OrientedImage(image)))
        bodies.push_back(makeBodyPose3DObservation(pose, m_settings.body3D));
    return bodies;
}

std::pair<std::vector<BodyPoseObservation>, std::vector<BodyPose3DObservation>> BodyPoseDetector::detectBodiesIn2DAnd3D(
    const VisionImage &image)
{
    std::pair<std::vector<BodyPoseObservation>, std::vector<BodyPose3DObservation>> bodies;
    // Both results come from the same pose inside one iteration, which keeps index i the same body
    // in both lists. Calling the two single detections instead would run the pass twice.
    for (const PoseLandmarks &pose : m_pass->process(OrientedImage(image))) {
        bodies.first.push_back(makeBodyPoseObservation(pose));
        bodies.second.push_back(makeBodyPose3DObservation(pose, m_settings.body3D));
    }
    return bodies;
}

void BodyPoseDetector::resetTracking()
{
    m_pass->reset();
}
