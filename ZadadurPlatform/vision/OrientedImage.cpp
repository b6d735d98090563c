/*
 * Resamples a stored picture into upright float RGB model input. The constructor validates the
 * picture and fixes one affine map from upright to stored coordinates; sample() puts the caller's
 * map in front of it, so turning, scaling and cropping happen in one warp. The free functions at
 * the end do the affine arithmetic.
 */
#include "vision/OrientedImage.h"

#include <opencv2/imgproc.hpp>

#include <string>

namespace {

// Oriented -> stored, continuous coordinates. Stored size ws x hs. EXIF: 2 mirrors, 3 turns half way,
// 4 flips, 5 transposes, 6 must be turned clockwise to stand upright, 7 transverses, 8 counterclockwise.
cv::Matx23d storedFromOriented(int orientation, double ws, double hs)
{
    // For a 640 x 480 stored picture with orientation 6, upright (0, 0) maps to stored (0, 480),
    // the bottom-left corner.
    switch (orientation) {
    case 1: return {1, 0, 0, 0, 1, 0};
    case 2: return {-1, 0, ws, 0, 1, 0};
    case 3: return {-1, 0, ws, 0, -1, hs};
    case 4: return {1, 0, 0, 0, -1, hs};
    case 5: return {0, 1, 0, 1, 0, 0};
    case 6: return {0, 1, 0, -1, 0, hs};
    case 7: return {0, -1, ws, -1, 0, hs};
    case 8: return {0, -1, ws, 1, 0, 0};
    default: return {};
    }
}

} // namespace

OrientedImage::OrientedImage(const VisionImage &image)
    : m_stored(image.bgra)
{
    if (m_stored.empty() || m_stored.type() != CV_8UC4)
        throw VisionRequestError("the picture is empty or not 32-bit BGRA");
    if (image.orientation < 1 || image.orientation > 8)
        throw VisionRequestError("unsupported image orientation " + std::to_string(image.orientation));
    // Orientations 5 to 8 swap the axes, so the upright width is the stored row count.
    const bool turned = image.orientation >= 5;
    m_width = turned ? m_stored.rows : m_stored.cols;
    m_height = turned ? m_stored.cols : m_stored.rows;
    m_toStored = storedFromOriented(image.orientation, m_stored.cols, m_stored.rows);
}

void OrientedImage::sample(const cv::Matx23d &tensorToOriented, int tensorWidth, int tensorHeight, float low,
                           float high, float *tensor) const
{
    const cv::Matx23d toStored = composeAffine(m_toStored, tensorToOriented);
    // warpAffine addresses pixel centres by integer indices; continuous coordinates put them at +0.5.
    cv::Matx23d indexMap = toStored;
    // At scale 2 the offset becomes 2 * 0.5 - 0.5 = 0.5: output pixel 0 reads midway between
    // stored pixels 0 and 1.
    for (int row = 0; row < 2; ++row)
        indexMap(row, 2) = toStored(row, 0) * 0.5 + toStored(row, 1) * 0.5 + toStored(row, 2) - 0.5;
    // The map already runs from output to source; without WARP_INVERSE_MAP OpenCV would invert it
    // first.
    cv::warpAffine(m_stored, m_patch, cv::Mat(indexMap), cv::Size(tensorWidth, tensorHeight),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, cv::Scalar(0, 0, 0, 255));
    // Two vectorized passes cost less than one per-pixel loop.
    cv::cvtColor(m_patch, m_rgb, cv::COLOR_BGRA2RGB);
    // Wraps the caller's memory; size and type match the conversion's result, so convertTo writes
    // there without reallocating.
    cv::Mat out(tensorHeight, tensorWidth, CV_32FC3, tensor);
    m_rgb.convertTo(out, CV_32F, (high - low) / 255.0, low);
}

cv::Matx23d composeAffine(const cv::Matx23d &second, const cv::Matx23d &first)
{
    cv::Matx23d result;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            double v = second(r, 0) * first(0, c) + second(r, 1) * first(1, c);
            // The implied third row is 0 0 1, so the second map's translation enters only here.
            if (c == 2)
                v += second(r, 2);
            result(r, c) = v;
        }
    }
    return result;
}

cv::Matx23d invertAffine(const cv::Matx23d &map)
{
    cv::Matx23d inverse;
    cv::invertAffineTransform(map, inverse);
    return inverse;
}

cv::Point2d applyAffine(const cv::Matx23d &map, cv::Point2d p)
{
    return {map(0, 0) * p.x + map(0, 1) * p.y + map(0, 2), map(1, 0) * p.x + map(1, 1) * p.y + map(1, 2)};
}
