#pragma once
// Faces with head angles: a full-range face detector finds the faces (down to about 5 % of the picture's
// width: a person 2 m from a desk webcam), a face landmark model places 468 points on each, and a fit of
// those points to the canonical face, seen through a pinhole camera of the set field of view, gives
// yaw, pitch and roll (radians) against the line of sight from the camera to the face: a face looking
// into the lens reads 0 wherever it sits in the picture.
//
// Angle signs (see HeadPoseFit.h), for the picture as oriented:
// - yaw > 0: the face turns towards the picture's right, which in a picture that is not mirrored (as a
//   back camera or an unmirrored webcam frame shows the person) is the person turning to their OWN LEFT;
// - pitch > 0: the head is bent down;
// - roll > 0: the head tilts counterclockwise in the picture (unmirrored: towards the person's own right
//   shoulder).
// A mirrored picture (orientations 2, 4, 5, 7, or a mirrored frame) reports the opposite yaw and roll.
//
// Results: most confident face first, each with its bounding box (normalized, origin at the lower left).
// Up to `maximumFacesWithAngles` faces (the largest) carry landmarks: their box is the landmarks' and
// their angles are filled; any further face keeps the detector's box and no angles.
//
// Tracking: a face with landmarks is looked for in the next picture where its landmarks were, so the
// face detector runs only when no face is followed, and every `detectionInterval` pictures to find
// faces that came in (every picture while some face has no landmarks). This makes an instance belong to one stream of pictures: one detector per chain;
// resetTracking() when the stream jumps. Constructing one loads its models (throws VisionRequestError
// naming a missing or damaged one); each call runs on the caller's thread, one thread at a time.
#include <memory>
#include <optional>

#include "vision/CanonicalFaceModel.h"
#include "vision/OrientedImage.h"
#include "vision/RotatedRegion.h"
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
        float minimumPresence = 0.5f;
        int detectionInterval = 10;
        // Across the picture's diagonal, radians: what a desk webcam typically has. It tells the fit how
        // strongly perspective shows in the face's own depth.
        double fieldOfView = 70 * 3.14159265358979323846 / 180;
    };

    FaceDetector();
    explicit FaceDetector(const Settings &settings);
    ~FaceDetector() override;

    std::vector<FaceObservation> detectFaces(const VisionImage &image) override;
    void resetTracking();

private:
    struct Face
    {
        FaceObservation observation;
        cv::Rect2d box; // picture pixels
        std::optional<RotatedRegion> next;
    };
    std::optional<Face> landmarksIn(const OrientedImage &image, const RotatedRegion &region);

    Settings m_settings;
    std::vector<RotatedRegion> m_tracked;
    cv::Size m_trackedPictureSize;
    int m_picturesSinceDetection = 0;
    bool m_facesWithoutLandmarks = false;
    std::unique_ptr<SsdDetector> m_detector;
    std::unique_ptr<ModelRunner> m_landmarks;
    CanonicalFaceModel m_face;
};
