#pragma once
// Faces with head angles: a short-range face detector finds the faces, a face landmark model places 468
// points on each, and a fit of those points to the canonical face gives yaw, pitch and roll (radians).
//
// Angle signs (see HeadPoseFit.h), for the picture as oriented:
// - yaw > 0: the face turns towards the picture's right, which in a picture that is not mirrored (as a
//   back camera or an unmirrored webcam frame shows the person) is the person turning to their OWN LEFT;
// - pitch > 0: the head is bent down;
// - roll > 0: the head tilts counterclockwise in the picture (unmirrored: towards the person's own right
//   shoulder).
// A mirrored picture (orientations 2, 4, 5, 7, or a mirrored frame) reports the opposite yaw and roll.
//
// Results: most confident face first; the bounding box is the detector's, normalized with the origin at
// the lower left. The angles are filled for the `maximumFacesWithAngles` largest faces whose landmarks
// the model confirms, and left empty otherwise. Construct one per chain (it loads its models; throws
// VisionRequestError when one is missing or damaged); each call runs on the caller's thread.
#include <memory>

#include "vision/CanonicalFaceModel.h"
#include "vision/VisionRequests.h"

class ModelRunner;
class SsdDetector;

class FaceDetector : public FaceRectanglesDetecting
{
public:
    struct Settings
    {
        int threads = 1;
        int maximumFacesWithAngles = 4;
        float minimumScore = 0.5f;
    };

    FaceDetector();
    explicit FaceDetector(const Settings &settings);
    ~FaceDetector() override;

    std::vector<FaceObservation> detectFaces(const VisionImage &image) override;

private:
    Settings m_settings;
    std::unique_ptr<SsdDetector> m_detector;
    std::unique_ptr<ModelRunner> m_landmarks;
    CanonicalFaceModel m_face;
};
