/*
 * Supplies the standard wrappers around the real detectors; each factory runs only when a detect
 * call first needs its detector, which is then kept.
 */
#include "pose/LazyDetector.h"

#include "vision/BodyPoseDetector.h"
#include "vision/FaceDetector.h"
#include "vision/HandPoseDetector.h"

std::shared_ptr<FaceRectanglesDetecting> LazyFaceDetector::standard()
{
    return std::make_shared<LazyFaceDetector>([] { return std::make_shared<FaceDetector>(); });
}

std::shared_ptr<BodyPoseDetecting> LazyBodyDetector::standard()
{
    return std::make_shared<LazyBodyDetector>([] { return std::make_shared<BodyPoseDetector>(); });
}

std::shared_ptr<HandPoseDetecting> LazyHandDetector::standard()
{
    return std::make_shared<LazyHandDetector>([] { return std::make_shared<HandPoseDetector>(); });
}

std::shared_ptr<BodyPose3DDetecting> LazyBody3DDetector::standard()
{
    // The same class serves 2D and 3D bodies, but each wrapper makes its own instance.
    return std::make_shared<LazyBody3DDetector>([] { return std::make_shared<BodyPoseDetector>(); });
}
