#pragma once
// Head angles from face landmarks: a weighted similarity (Procrustes) fit of the landmarks to the
// canonical face, and the fit's rotation split into yaw, pitch and roll.
//
// Frame: the camera's, right-handed, x towards the picture's right, y up, z towards the viewer. The
// head's rotation is R = Ry(yaw) * Rx(pitch) * Rz(roll), each a right-handed rotation about that axis:
// - yaw > 0: the face turns towards the picture's right; in a picture that is not mirrored this is the
//   person turning to their OWN LEFT;
// - pitch > 0: the head bends down (the nose goes down);
// - roll > 0: the head tilts counterclockwise in the picture; not mirrored, towards the person's own
//   right shoulder.
// A mirrored picture shows the opposite yaw and roll. Pure functions.
#include <opencv2/core.hpp>

#include <optional>
#include <vector>

#include "vision/CanonicalFaceModel.h"

struct HeadAngles
{
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
};

HeadAngles headAnglesFromRotation(const cv::Matx33d &rotation);
cv::Matx33d rotationFromHeadAngles(const HeadAngles &angles);

// Rotation R (with a scale and shift) that best maps model points onto observed points,
// observed ~ s * R * model + t, weighted; R is a proper rotation. Needs three weighted points that are
// not on one line; otherwise returns the identity.
cv::Matx33d weightedProcrustesRotation(const std::vector<cv::Point3d> &model, const std::vector<cv::Point3d> &observed,
                                       const std::vector<double> &weights);

// The camera that took the picture: focal length and principal point in picture pixels (x right, y down).
struct PinholeCamera
{
    double focalLength = 0;
    cv::Point2d principalPoint;

    // Principal point at the picture's centre, the focal length from the field of view across the
    // picture's diagonal (radians), which stays the same when the picture is turned.
    static PinholeCamera fromDiagonalFieldOfView(int pictureWidth, int pictureHeight, double fieldOfView);
};

// The head angles of 468 face landmarks in picture pixels (x right, y down, z = depth in the same units,
// smaller = nearer the camera, its origin anywhere), fitted to the canonical face with its weights. With a
// camera, the landmarks are lifted back along its rays as if its axis ran through the head: the face is
// read as it appears where it sits, so a face that looks into the lens reads 0 anywhere in the picture,
// and a face in the picture's centre reads its rotation in the camera's frame. Without a camera the
// picture is taken as an orthographic view.
HeadAngles fitHeadAngles(const std::vector<cv::Point3f> &pictureLandmarks, const CanonicalFaceModel &face,
                         const std::optional<PinholeCamera> &camera = std::nullopt);
