/*
 * Geometry for turned regions, free of state. Regions are built from two alignment points or a
 * point set, then adjusted by transformRegion; regionToPicture and letterboxToPicture turn a
 * region or a whole picture into the affine map that sampling uses. The same map carries model
 * output back to the picture.
 */
#include "vision/RotatedRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

double normalizedRadians(double angle)
{
    // floor makes this work for any number of turns either way: 3pi/2 becomes -pi/2, and pi itself
    // becomes -pi.
    return angle - 2 * M_PI * std::floor((angle + M_PI) / (2 * M_PI));
}

double regionRotation(cv::Point2d from, cv::Point2d to, double targetAngle)
{
    // Screen y grows downwards, so the vector's angle as seen is atan2(-dy, dx).
    return normalizedRadians(targetAngle - std::atan2(-(to.y - from.y), to.x - from.x));
}

RotatedRegion alignedRegion(cv::Point2d center, cv::Point2d scalePoint, double targetAngle)
{
    // Coinciding points give side 0, a region the pose runner's minimum-size check turns away.
    const double side = 2 * std::hypot(scalePoint.x - center.x, scalePoint.y - center.y);
    return {center.x, center.y, side, side, regionRotation(center, scalePoint, targetAngle)};
}

RotatedRegion transformRegion(const RotatedRegion &region, double scaleX, double scaleY, double shiftX,
                              double shiftY, bool squareLong)
{
    RotatedRegion result = region;
    const double c = std::cos(region.rotation), s = std::sin(region.rotation);
    // The shift is measured in the sides as passed in, before squaring and scaling: a 100 x 60
    // region with shiftY 0.5 moves 30 along its own y axis, then becomes 100 x 100 times the
    // scales.
    const double dx = shiftX * region.width, dy = shiftY * region.height;
    result.centerX += c * dx - s * dy;
    result.centerY += s * dx + c * dy;
    if (squareLong)
        result.width = result.height = std::max(region.width, region.height);
    result.width *= scaleX;
    result.height *= scaleY;
    return result;
}

RotatedRegion boundingRegion(const std::vector<cv::Point2d> &points, double rotation)
{
    if (points.empty())
        return {};
    const double c = std::cos(rotation), s = std::sin(rotation);
    // Starts inverted so that the first point replaces both ends; minU must be declared first
    // because the others copy it.
    double minU = std::numeric_limits<double>::max(), maxU = -minU, minV = minU, maxV = -minU;
    for (const cv::Point2d &p : points) {
        // Into the region's own axes (the inverse rotation).
        const double u = c * p.x + s * p.y, v = -s * p.x + c * p.y;
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
    }
    // Middle of the extents, not the mean of the points, turned back into picture axes.
    const double u = (minU + maxU) / 2, v = (minV + maxV) / 2;
    return {c * u - s * v, s * u + c * v, maxU - minU, maxV - minV, rotation};
}

cv::Matx23d regionToPicture(const RotatedRegion &region, int tensorWidth, int tensorHeight)
{
    const double c = std::cos(region.rotation), s = std::sin(region.rotation);
    // Picture pixels per input pixel; unequal ratios stretch the region to fill the input.
    const double sx = region.width / tensorWidth, sy = region.height / tensorHeight;
    // p = centre + R * ((u - tw/2) * sx, (v - th/2) * sy)
    const double a = c * sx, b = -s * sy, d = s * sx, e = c * sy;
    return {a, b, region.centerX - a * tensorWidth / 2.0 - b * tensorHeight / 2.0,
            d, e, region.centerY - d * tensorWidth / 2.0 - e * tensorHeight / 2.0};
}

cv::Matx23d letterboxToPicture(int pictureWidth, int pictureHeight, int tensorWidth, int tensorHeight)
{
    // The larger ratio makes both sides fit: 640 x 480 into 128 x 128 gives max(5, 3.75) = 5 and a
    // y offset of -80, so 16 input rows above and below are bars.
    const double scale = std::max(static_cast<double>(pictureWidth) / tensorWidth,
                                  static_cast<double>(pictureHeight) / tensorHeight);
    return {scale, 0, (pictureWidth - scale * tensorWidth) / 2.0,
            0, scale, (pictureHeight - scale * tensorHeight) / 2.0};
}

cv::Rect2d regionBounds(const RotatedRegion &region)
{
    // With a 1 x 1 input, coordinates are fractions of the region, so its corners are those of the
    // unit square.
    const cv::Matx23d map = regionToPicture(region, 1, 1);
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (const cv::Point2d corner : {cv::Point2d(0, 0), cv::Point2d(1, 0), cv::Point2d(0, 1), cv::Point2d(1, 1)}) {
        const double x = map(0, 0) * corner.x + map(0, 1) * corner.y + map(0, 2);
        const double y = map(1, 0) * corner.x + map(1, 1) * corner.y + map(1, 2);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

double boxOverlap(const cv::Rect2d &a, const cv::Rect2d &b)
{
    // Disjoint boxes intersect in an empty rectangle of area 0. Two 10 x 10 boxes 5 apart in x
    // give 50 / 150, about 0.33.
    const double intersection = (a & b).area();
    const double unionArea = a.area() + b.area() - intersection;
    return unionArea > 0 ? intersection / unionArea : 0.0;
}
