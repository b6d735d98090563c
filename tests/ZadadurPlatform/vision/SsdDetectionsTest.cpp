/*
 * Checks the steps that turn a detector's raw output into detections: laying out anchors, decoding
 * boxes and scores against them, and merging overlapping results. Anchors and decoded boxes are
 * fractions of the input size, while the raw box values are in input pixels. Raw values and
 * anchors are matched by index, so the order of the anchors matters as much as their number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vision/SsdDetections.h"

TEST(SsdAnchors, CountsOfTheThreeDetectors)
{
    struct Case
    {
        int size;
        std::vector<int> strides;
        bool interpolated;
        size_t expected;
    };
    // Neighbouring equal strides share one grid and add their anchors to each cell: two per stride
    // with the interpolated one, otherwise one. For 128, stride 16 appears three times, giving 8x8
    // cells with six anchors each.
    const Case cases[] = {
        {128, {8, 16, 16, 16}, true, 896},       // short-range faces: 16x16x2 + 8x8x6
        {192, {4}, false, 2304},                 // full-range faces: 48x48x1
        {192, {8, 16, 16, 16}, true, 2016},      // palms: 24x24x2 + 12x12x6
        {224, {8, 16, 32, 32, 32}, true, 2254},  // bodies: 28x28x2 + 14x14x2 + 7x7x6
    };
    for (const Case &c : cases)
        EXPECT_EQ(ssdAnchors(c.size, c.size, c.strides, c.interpolated).size(), c.expected) << c.size;
}

TEST(SsdAnchors, CentresRunRowByRowWithRepeatsPerCell)
{
    const std::vector<SsdAnchor> anchors = ssdAnchors(128, 128, {8, 16, 16, 16});
    EXPECT_FLOAT_EQ(anchors[0].centerX, 0.5f / 16);
    EXPECT_FLOAT_EQ(anchors[1].centerX, 0.5f / 16); // second anchor of the same cell
    EXPECT_FLOAT_EQ(anchors[2].centerX, 1.5f / 16);
    EXPECT_FLOAT_EQ(anchors[32].centerY, 1.5f / 16); // the second row starts after 16 cells x 2
    // First anchor of the coarse grid, then its six anchors per cell.
    EXPECT_FLOAT_EQ(anchors[512].centerX, 0.5f / 8);
    // The fine grid fills 16 x 16 x 2 = 512 entries, so 512 to 517 are the first coarse cell and
    // 518 starts the next.
    EXPECT_FLOAT_EQ(anchors[517].centerX, 0.5f / 8);
    EXPECT_FLOAT_EQ(anchors[518].centerX, 1.5f / 8);
    EXPECT_FLOAT_EQ(anchors.back().centerX, 7.5f / 8);
    EXPECT_FLOAT_EQ(anchors.back().centerY, 7.5f / 8);
    // One anchor per cell without the interpolated one.
    const std::vector<SsdAnchor> single = ssdAnchors(192, 192, {4}, false);
    EXPECT_FLOAT_EQ(single[1].centerX, 1.5f / 48);
    EXPECT_FLOAT_EQ(single[48].centerY, 1.5f / 48);
}

TEST(SsdDecoding, BoxesAndKeypointsAreOffsetsFromTheAnchorInInputPixels)
{
    const std::vector<SsdAnchor> anchors = {{0.25f, 0.5f}, {0.75f, 0.5f}};
    SsdDecoding decoding;
    decoding.valuesPerAnchor = 6;
    decoding.keypoints = 1;
    decoding.inputWidth = 100;
    decoding.inputHeight = 200;
    // Each row holds the centre offset x and y, the width and height, then one keypoint's offset.
    const float boxes[] = {
        10, -20, 30, 40, 5, 10,  // anchor 0
        0, 0, 10, 10, 0, 0,      // anchor 1
    };
    // As probabilities these are about 0.88 and 0.12; only the first passes the default score
    // limit.
    const float scores[] = {2.0f, -2.0f};
    const std::vector<SsdDetection> detections = decodeSsd(boxes, scores, anchors, decoding);
    ASSERT_EQ(detections.size(), 1u);
    const SsdDetection &d = detections[0];
    EXPECT_NEAR(d.score, 1 / (1 + std::exp(-2.0)), 1e-6);
    // The centre is 0.25 + 10 / 100 = 0.35 and the width 30 / 100 = 0.3, so the left edge is 0.35
    // - 0.15. Vertically, 0.5 - 20 / 200 = 0.4.
    EXPECT_NEAR(d.box.x, 0.35f - 0.15f, 1e-6);
    EXPECT_NEAR(d.box.y, 0.4f - 0.1f, 1e-6);
    EXPECT_NEAR(d.box.width, 0.3f, 1e-6);
    EXPECT_NEAR(d.box.height, 0.2f, 1e-6);
    ASSERT_EQ(d.keypoints.size(), 1u);
    EXPECT_NEAR(d.keypoints[0].x, 0.3f, 1e-6);
    EXPECT_NEAR(d.keypoints[0].y, 0.55f, 1e-6);
}

TEST(SsdDecoding, DropsBoxesThatAreNotBoxes)
{
    const std::vector<SsdAnchor> anchors = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    SsdDecoding decoding;
    decoding.inputWidth = decoding.inputHeight = 10;
    // Four values per anchor: the first box has a negative width and the third a NaN centre. Their
    // scores are high, so it is the geometry that drops them.
    const float boxes[] = {0, 0, -1, 1, 0, 0, 1, 1, NAN, 0, 1, 1};
    const float scores[] = {5, 500, 5};
    const std::vector<SsdDetection> detections = decodeSsd(boxes, scores, anchors, decoding);
    ASSERT_EQ(detections.size(), 1u);
    EXPECT_NEAR(detections[0].score, 1 / (1 + std::exp(-100.0)), 1e-6); // clipped logit
}

TEST(WeightedNonMaxSuppression, MergesOverlapsByScoreAndKeepsTheRest)
{
    SsdDetection strong{0.9f, cv::Rect2f(0.1f, 0.1f, 0.2f, 0.2f), {{0.2f, 0.2f}}};
    SsdDetection overlapping{0.6f, cv::Rect2f(0.12f, 0.1f, 0.2f, 0.2f), {{0.3f, 0.2f}}};
    SsdDetection apart{0.7f, cv::Rect2f(0.6f, 0.6f, 0.2f, 0.2f), {{0.7f, 0.7f}}};
    // The strong and overlapping boxes share 0.036 of a union of 0.044, about 0.82, well above
    // 0.3. The input is deliberately not in score order, yet the result is.
    const std::vector<SsdDetection> kept = weightedNonMaxSuppression({overlapping, apart, strong}, 0.3f);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FLOAT_EQ(kept[0].score, 0.9f);
    // The merged box is the score-weighted mean, 0.162 / 1.5 = 0.108, while the score stays the
    // strongest one's.
    EXPECT_NEAR(kept[0].box.x, (0.9 * 0.1 + 0.6 * 0.12) / 1.5, 1e-6);
    EXPECT_NEAR(kept[0].keypoints[0].x, (0.9 * 0.2 + 0.6 * 0.3) / 1.5, 1e-6);
    EXPECT_FLOAT_EQ(kept[1].score, 0.7f);
    EXPECT_NEAR(kept[1].box.x, 0.6f, 1e-6);
}

TEST(WeightedNonMaxSuppression, IntersectionOverUnion)
{
    // The overlap is 1 x 2 = 2 and the union 4 + 4 - 2 = 6.
    EXPECT_FLOAT_EQ(intersectionOverUnion({0, 0, 2, 2}, {1, 0, 2, 2}), 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(intersectionOverUnion({0, 0, 1, 1}, {5, 5, 1, 1}), 0.0f);
    // Two empty boxes have a union of zero; the result must be 0, not the NaN of 0 / 0.
    EXPECT_FLOAT_EQ(intersectionOverUnion({0, 0, 0, 0}, {0, 0, 0, 0}), 0.0f);
}
