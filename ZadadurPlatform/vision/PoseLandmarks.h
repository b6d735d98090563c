#pragma once
// One body as the pose landmark model sees it: 33 landmarks in the oriented picture and the same 33 in
// metres. Landmark order: 0 nose; 1-3 left eye inner, centre, outer; 4-6 right eye inner, centre, outer;
// 7, 8 left, right ear; 9, 10 mouth left, right; 11, 12 shoulders; 13, 14 elbows; 15, 16 wrists;
// 17-22 pinky, index and thumb tips; 23, 24 hips; 25, 26 knees; 27, 28 ankles; 29, 30 heels;
// 31, 32 foot tips; odd = the person's left, even = right from 11 on.
#include <opencv2/core.hpp>

#include <array>

struct PoseLandmark
{
    cv::Point2d picture;  // oriented picture pixels, x right, y down
    double depth = 0;     // relative depth in pixel units, smaller = nearer the camera
    double visibility = 0; // 0..1: seen, not hidden
    double presence = 0;   // 0..1: inside the picture
};

struct PoseLandmarks
{
    static constexpr int count = 33;
    float score = 0; // the model's confidence that a body is there
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::array<PoseLandmark, count> landmarks;
    // Metres, origin between the hips, axes of the picture: x right, y down, z away from the camera.
    std::array<cv::Point3d, count> world;
};
