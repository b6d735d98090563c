#pragma once
// A region of interest: a rectangle of the oriented picture, turned about its centre, that a landmark
// model looks at. Pixel units of the oriented picture (x right, y down); `rotation` in radians, positive
// turning the rectangle clockwise on screen. The free functions build regions the way the landmark models
// were trained to see them (from detections, from two alignment points, from landmarks of the previous
// frame) and map between the region's model input and the picture. Plain values, no state.
#include <opencv2/core.hpp>

#include <vector>

struct RotatedRegion
{
    double centerX = 0;
    double centerY = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
};

// Angle into [-pi, pi).
double normalizedRadians(double angle);

// Rotation that turns the vector from `from` to `to` to point at `targetAngle` (radians, counterclockwise
// from the x axis as seen on screen: pi/2 points up).
double regionRotation(cv::Point2d from, cv::Point2d to, double targetAngle);

// Square region centred on `center` whose side is twice the distance to `scalePoint`, turned so that
// `scalePoint` lies at `targetAngle` from the centre.
RotatedRegion alignedRegion(cv::Point2d center, cv::Point2d scalePoint, double targetAngle);

// Moves the centre by (shiftX * width, shiftY * height) along the region's own axes, optionally makes it
// a square of its longer side, then scales the sides.
RotatedRegion transformRegion(const RotatedRegion &region, double scaleX, double scaleY, double shiftX = 0,
                              double shiftY = 0, bool squareLong = true);

// Smallest region with the given rotation that holds all the points.
RotatedRegion boundingRegion(const std::vector<cv::Point2d> &points, double rotation);

// Maps continuous pixel coordinates of a tensorWidth x tensorHeight model input that shows `region` to
// picture coordinates.
cv::Matx23d regionToPicture(const RotatedRegion &region, int tensorWidth, int tensorHeight);

// Maps a model input that shows the whole pictureWidth x pictureHeight picture, fitted with its aspect
// ratio kept and centred (black bars where the shapes differ), to picture coordinates.
cv::Matx23d letterboxToPicture(int pictureWidth, int pictureHeight, int tensorWidth, int tensorHeight);

// Axis-aligned bounds of the region's corners.
cv::Rect2d regionBounds(const RotatedRegion &region);

// Intersection over union of two boxes, 0 when both are empty.
double boxOverlap(const cv::Rect2d &a, const cv::Rect2d &b);
