#pragma once
// A picture as the detectors see it: the stored BGRA pixels turned upright by their EXIF orientation
// (VisionImage::orientation), without copying them. Every detector works in the pixel coordinates of
// the oriented picture: continuous, origin at the top-left corner, x right, y down, (0,0)-(width,height)
// spanning the whole picture. Model inputs are sampled straight from the stored pixels through one
// affine map, so a turned or mirrored picture costs no extra pass. Plain value; not thread-safe.
#include <opencv2/core.hpp>

#include "vision/VisionRequests.h"

class OrientedImage
{
public:
    // Throws VisionRequestError for an empty or non-BGRA picture or an orientation outside 1...8.
    explicit OrientedImage(const VisionImage &image);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const cv::Mat &stored() const { return m_stored; }
    // Maps oriented pixel coordinates to stored pixel coordinates (both continuous).
    const cv::Matx23d &orientedToStored() const { return m_toStored; }

    // Fills `tensor` (tensorHeight rows of tensorWidth RGB float triples) with the picture seen through
    // `tensorToOriented`, an affine map from continuous tensor pixel coordinates to oriented pixel
    // coordinates, with bilinear sampling. Channels go linearly from 0..255 to low..high; whatever falls
    // outside the picture is black (low).
    void sample(const cv::Matx23d &tensorToOriented, int tensorWidth, int tensorHeight, float low, float high,
                float *tensor) const;

private:
    cv::Mat m_stored;
    int m_width = 0;
    int m_height = 0;
    cv::Matx23d m_toStored;
    mutable cv::Mat m_patch;
    mutable cv::Mat m_rgb;
};

// Composes two affine maps: the result applies `first`, then `second`.
cv::Matx23d composeAffine(const cv::Matx23d &second, const cv::Matx23d &first);
cv::Matx23d invertAffine(const cv::Matx23d &map);
cv::Point2d applyAffine(const cv::Matx23d &map, cv::Point2d point);
