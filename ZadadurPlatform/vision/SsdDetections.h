#pragma once
// Single-shot detector outputs (the face, pose and palm detectors): anchor grids, decoding of the raw
// box and score tensors against them, and weighted non-maximum suppression. All coordinates are
// normalized to the model input (0..1, x right, y down). Pure functions.
#include <opencv2/core.hpp>

#include <vector>

struct SsdAnchor
{
    float centerX = 0;
    float centerY = 0;
};

// Anchor centres for a square-anchor SSD whose layers have the given strides; consecutive layers with
// the same stride share one grid, each layer adding two anchors per cell (its own scale and the one
// interpolated towards the next layer's), or one when `interpolatedAnchors` is false (the full-range
// face detector). The sizes are fixed to 1, so only the centres matter.
std::vector<SsdAnchor> ssdAnchors(int inputWidth, int inputHeight, const std::vector<int> &strides,
                                  bool interpolatedAnchors = true);

struct SsdDecoding
{
    int valuesPerAnchor = 4;   // box (centre x, centre y, width, height) then keypoint x, y pairs
    int keypoints = 0;
    float inputWidth = 1;      // raw offsets are in input pixels
    float inputHeight = 1;
    float minimumScore = 0.5f;
    float scoreClip = 100.0f;  // raw logits are clipped to +-scoreClip before the sigmoid
};

struct SsdDetection
{
    float score = 0;
    cv::Rect2f box;                     // normalized input coordinates
    std::vector<cv::Point2f> keypoints; // normalized input coordinates
};

// Detections whose score reaches the minimum, in anchor order. `boxes` holds anchors.size() rows of
// valuesPerAnchor floats, `scores` one logit per anchor.
std::vector<SsdDetection> decodeSsd(const float *boxes, const float *scores, const std::vector<SsdAnchor> &anchors,
                                    const SsdDecoding &decoding);

float intersectionOverUnion(const cv::Rect2f &a, const cv::Rect2f &b);

// Weighted non-maximum suppression: from the most confident detection down, each detection absorbs the
// remaining ones that overlap it by more than `iouThreshold`; its box and keypoints become their
// score-weighted mean, its score stays its own. Results come most confident first.
std::vector<SsdDetection> weightedNonMaxSuppression(std::vector<SsdDetection> detections, float iouThreshold);
