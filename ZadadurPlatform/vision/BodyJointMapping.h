#pragma once
// From the pose model's 33 landmarks to the joint sets the system speaks in: the nineteen 2D joints and
// the seventeen 3D joints, with the conventions of VisionRequests.h. Pure functions.
//
// 2D: the root is the midpoint of the hips, the neck the midpoint of the shoulders; a joint's confidence
// is its landmark's visibility (the smaller of the two for a midpoint). A joint is left out when the
// model says it is outside the picture (presence below one half) or when it falls outside the picture.
//
// 3D: body space is metres, origin at the root, in the model's own frame, whose axes are nearly the
// camera's: x towards the picture's right, y up, z towards the camera (right-handed). The camera's pose
// comes from a perspective fit of the skeleton to its image points with an assumed field of view; camera
// space is x right, y up, z towards the viewer (points in front of the camera have z < 0), and the
// camera-origin matrix maps camera space into body space (its fourth column is the camera's position
// relative to the root). The spine is the midpoint of root and centre shoulder, the centre of the head
// the midpoint of the ears, the top of the head lies above it along the mouth-to-eyes direction. The
// skeleton keeps the model's metric scale (an average adult); the body height reported is the reference
// height and is marked as not measured.
#include "vision/PoseLandmarks.h"
#include "vision/VisionRequests.h"

struct BodyPose3DSettings
{
    double fieldOfView = 60.0 * M_PI / 180.0; // across the picture's longer side, radians
    double referenceHeight = 1.8;             // metres
};

BodyPoseObservation makeBodyPoseObservation(const PoseLandmarks &pose);
BodyPose3DObservation makeBodyPose3DObservation(const PoseLandmarks &pose, const BodyPose3DSettings &settings = {});

// Normalized picture coordinates with the origin at the lower left, from oriented picture pixels.
QPointF normalizedLowerLeft(cv::Point2d picture, int pictureWidth, int pictureHeight);
