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
    const std::optional<PoseLandmarks> pose = m_pass->process(OrientedImage(image));
    if (!pose)
        return {};
    return {makeBodyPoseObservation(*pose)};
}

std::vector<BodyPose3DObservation> BodyPoseDetector::detectBodies3D(const VisionImage &image)
{
    const std::optional<PoseLandmarks> pose = m_pass->process(OrientedImage(image));
    if (!pose)
        return {};
    return {makeBodyPose3DObservation(*pose, m_settings.body3D)};
}

std::pair<std::vector<BodyPoseObservation>, std::vector<BodyPose3DObservation>> BodyPoseDetector::detectBodiesIn2DAnd3D(
    const VisionImage &image)
{
    const std::optional<PoseLandmarks> pose = m_pass->process(OrientedImage(image));
    if (!pose)
        return {};
    return {{makeBodyPoseObservation(*pose)}, {makeBodyPose3DObservation(*pose, m_settings.body3D)}};
}

void BodyPoseDetector::resetTracking()
{
    m_pass->reset();
}
