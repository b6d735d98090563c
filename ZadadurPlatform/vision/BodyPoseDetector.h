#pragma once
// Bodies in 2D (the nineteen joints) and 3D (the seventeen joints in metres), from one tracked pass of
// the pose landmark model (PoseLandmarkRunner; joint conventions in BodyJointMapping.h). Every body found,
// up to the pass's `maximumBodies`, in the pass's order (those followed from the last picture first, then
// new ones most confident first); the same bodies, in the same order, in 2D and 3D.
//
// Tracking makes an instance belong to one stream of pictures: give each chain its own detector, and
// call resetTracking() when the stream jumps (another camera, another file). Constructing one loads
// its models (throws VisionRequestError naming a missing or damaged one); each call runs on the
// caller's thread; an instance is used by one thread at a time.
#include <memory>
#include <utility>

#include "vision/BodyJointMapping.h"
#include "vision/PoseLandmarkRunner.h"
#include "vision/VisionRequests.h"

class BodyPoseDetector : public BodyPoseDetecting, public BodyPose3DDetecting
{
public:
    struct Settings
    {
        PoseLandmarkRunner::Settings pass;
        BodyPose3DSettings body3D;
    };

    BodyPoseDetector();
    explicit BodyPoseDetector(const Settings &settings);
    ~BodyPoseDetector() override;

    std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) override;
    std::vector<BodyPose3DObservation> detectBodies3D(const VisionImage &image) override;
    // Both from one pass, for a caller that wants both for the same picture.
    std::pair<std::vector<BodyPoseObservation>, std::vector<BodyPose3DObservation>> detectBodiesIn2DAnd3D(
        const VisionImage &image);

    void resetTracking();

private:
    Settings m_settings;
    std::unique_ptr<PoseLandmarkRunner> m_pass;
};
