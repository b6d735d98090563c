/*
 * Checks how an OrientedImage samples a stored picture into a float RGB tensor, and that the
 * affine helpers agree with that sampling. The orientation test runs once per value and compares
 * an identity sampling with a reference that OpenCV turns or flips from the same picture. Later
 * tests cover the value range, black outside the picture, refused input and the order of
 * composition. The last one samples a single white pixel through three regions and maps its centre
 * of mass back.
 */
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include "vision/OrientedImage.h"
#include "vision/RotatedRegion.h"

namespace {

// A 3 x 2 stored picture whose pixels all differ: blue = column, green = row.
cv::Mat storedPicture()
{
    // Rows come first: 2 high, 3 wide. Blue runs 10, 50, 90 and green 10, 110, and the unequal
    // sides reveal a missing swap of width and height.
    cv::Mat picture(2, 3, CV_8UC4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.at<cv::Vec4b>(y, x) = cv::Vec4b(static_cast<uchar>(10 + 40 * x), static_cast<uchar>(10 + 100 * y), 0, 255);
    return picture;
}

// The upright picture the orientation stands for, built with OpenCV's own turns and flips.
cv::Mat uprightReference(const cv::Mat &stored, int orientation)
{
    cv::Mat out;
    switch (orientation) {
    case 1: out = stored.clone(); break;
    case 2: cv::flip(stored, out, 1); break;
    case 3: cv::rotate(stored, out, cv::ROTATE_180); break;
    case 4: cv::flip(stored, out, 0); break;
    case 5: cv::transpose(stored, out); break;
    case 6: cv::rotate(stored, out, cv::ROTATE_90_CLOCKWISE); break;
    // Transposing and then turning by 180 degrees mirrors across the other diagonal; as in cases
    // 5, 6 and 8 the result is 2 wide and 3 high.
    case 7: cv::transpose(stored, out); cv::rotate(out, out, cv::ROTATE_180); break;
    case 8: cv::rotate(stored, out, cv::ROTATE_90_COUNTERCLOCKWISE); break;
    }
    return out;
}

} // namespace

class OrientedImageOrientation : public testing::TestWithParam<int> {};

TEST_P(OrientedImageOrientation, SamplesTheUprightPicture)
{
    const cv::Mat stored = storedPicture();
    const OrientedImage image(VisionImage{stored, GetParam()});
    const cv::Mat expected = uprightReference(stored, GetParam());
    // Asserted, because the loops below index the tensor by the expected size.
    ASSERT_EQ(image.width(), expected.cols);
    ASSERT_EQ(image.height(), expected.rows);

    std::vector<float> tensor(static_cast<size_t>(image.width() * image.height() * 3));
    // The identity matrix maps each tensor pixel onto the same picture pixel, and the range 0 to
    // 255 leaves byte values unscaled.
    image.sample(cv::Matx23d(1, 0, 0, 0, 1, 0), image.width(), image.height(), 0.0f, 255.0f, tensor.data());
    for (int y = 0; y < expected.rows; ++y) {
        for (int x = 0; x < expected.cols; ++x) {
            const cv::Vec4b bgra = expected.at<cv::Vec4b>(y, x);
            // The tensor interleaves red, green, blue, so its channels are compared with the BGRA
            // ones in reverse.
            const float *rgb = &tensor[(static_cast<size_t>(y) * expected.cols + x) * 3];
            EXPECT_NEAR(rgb[0], bgra[2], 0.01) << "x " << x << " y " << y;
            EXPECT_NEAR(rgb[1], bgra[1], 0.01) << "x " << x << " y " << y;
            EXPECT_NEAR(rgb[2], bgra[0], 0.01) << "x " << x << " y " << y;
        }
    }
}

// Range excludes its end, so this runs 1 to 8.
INSTANTIATE_TEST_SUITE_P(AllEight, OrientedImageOrientation, testing::Range(1, 9));

TEST(OrientedImage, ScalesChannelsAndFillsOutsideWithBlack)
{
    cv::Mat stored(4, 4, CV_8UC4, cv::Scalar(255, 255, 255, 255));
    const OrientedImage image(VisionImage{stored, 1});
    // A 2 x 1 tensor: its left pixel inside the picture, its right one far outside.
    std::vector<float> tensor(6);
    // The left pixel's centre, 0.5, moves by 1.5 to 2.0, the middle of the white picture; 255
    // becomes the range's top, 1.
    image.sample(cv::Matx23d(1, 0, 1.5, 0, 1, 1.5), 2, 1, -1.0f, 1.0f, tensor.data());
    EXPECT_FLOAT_EQ(tensor[0], 1.0f);
    // Index 3 is the second pixel's red. Black becomes the range's low end, -1, not 0.
    image.sample(cv::Matx23d(1, 0, 100, 0, 1, 100), 2, 1, -1.0f, 1.0f, tensor.data());
    EXPECT_FLOAT_EQ(tensor[3], -1.0f);
}

TEST(OrientedImage, RejectsWhatItCannotRead)
{
    EXPECT_THROW(OrientedImage(VisionImage{cv::Mat(), 1}), VisionRequestError);
    EXPECT_THROW(OrientedImage(VisionImage{cv::Mat(4, 4, CV_8UC3), 1}), VisionRequestError);
    // 0 and 9 lie just outside the valid orientations.
    EXPECT_THROW(OrientedImage(VisionImage{cv::Mat(4, 4, CV_8UC4), 0}), VisionRequestError);
    EXPECT_THROW(OrientedImage(VisionImage{cv::Mat(4, 4, CV_8UC4), 9}), VisionRequestError);
}

TEST(OrientedImage, AffineHelpersComposeAndInvert)
{
    const cv::Matx23d a(2, 0, 1, 0, 3, -1), b(0, -1, 5, 1, 0, 0);
    const cv::Point2d p(0.25, 4);
    // The right-hand argument applies first: a takes (0.25, 4) to (1.5, 11), then b gives (-6,
    // 1.5).
    const cv::Point2d viaBoth = applyAffine(composeAffine(b, a), p);
    const cv::Point2d stepwise = applyAffine(b, applyAffine(a, p));
    EXPECT_NEAR(viaBoth.x, stepwise.x, 1e-12);
    EXPECT_NEAR(viaBoth.y, stepwise.y, 1e-12);
    const cv::Point2d back = applyAffine(invertAffine(a), applyAffine(a, p));
    EXPECT_NEAR(back.x, p.x, 1e-12);
    EXPECT_NEAR(back.y, p.y, 1e-12);
}

// Landmark models answer in continuous input coordinates, which regionToPicture maps back: a spot seen
// through a region must come back where it is in the picture, with no half-pixel offset between the
// sampling and the mapping (the face and hand landmarks are decoded this way).
TEST(OrientedImage, ARegionsSampleMapsBackOntoThePicture)
{
    struct Case
    {
        RotatedRegion region;
        cv::Point spot; // picture pixel, its centre at +0.5
    };
    const Case cases[] = {
        {{20.0, 16.0, 8.0, 8.0, 0.0}, {21, 15}},
        {{20.3, 15.6, 6.0, 6.0, 0.5}, {19, 16}},
        {{18.0, 18.0, 12.0, 6.0, -1.2}, {17, 18}},
    };
    for (const Case &c : cases) {
        cv::Mat picture(40, 40, CV_8UC4, cv::Scalar(0, 0, 0, 255));
        picture.at<cv::Vec4b>(c.spot) = cv::Vec4b(255, 255, 255, 255);
        const OrientedImage image(VisionImage{picture, 1});
        constexpr int size = 64;
        // In the first case 8 picture pixels span 64 tensor pixels, so an offset of half a tensor
        // pixel is 0.0625 picture pixels, more than the 0.05 allowed below.
        const cv::Matx23d toPicture = regionToPicture(c.region, size, size);
        std::vector<float> tensor(size * size * 3);
        image.sample(toPicture, size, size, 0.0f, 1.0f, tensor.data());
        double total = 0, x = 0, y = 0;
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                const double v = tensor[(static_cast<size_t>(row) * size + column) * 3];
                total += v;
                // Weighted by brightness at pixel centres, hence the +0.5.
                x += (column + 0.5) * v;
                y += (row + 0.5) * v;
            }
        }
        ASSERT_GT(total, 0);
        const cv::Point2d back = applyAffine(toPicture, {x / total, y / total});
        EXPECT_NEAR(back.x, c.spot.x + 0.5, 0.05) << c.spot;
        EXPECT_NEAR(back.y, c.spot.y + 0.5, 0.05) << c.spot;
    }
}
