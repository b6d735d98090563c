/*
 * Turns a detector's raw tensors into a short list of merged detections. The caller builds the
 * anchor grid from the model's input size and strides, hands it to decodeSsd with the box and
 * score buffers, and passes the survivors to weightedNonMaxSuppression, which finds overlaps with
 * intersectionOverUnion. Position alone ties grid and tensors together: anchor i goes with score i
 * and box row i, so strides listed in another order than the model's layers would shift boxes to
 * the wrong cells.
 */
#include "vision/SsdDetections.h"

#include <algorithm>
#include <cmath>

std::vector<SsdAnchor> ssdAnchors(int inputWidth, int inputHeight, const std::vector<int> &strides,
                                  bool interpolatedAnchors)
{
    std::vector<SsdAnchor> anchors;
    size_t layer = 0;
    while (layer < strides.size()) {
        size_t next = layer;
        // Strides {8, 16, 16, 16} on a 128 x 128 input give 16 x 16 cells with 2 anchors each,
        // then 8 x 8 cells with 6 each: 512 + 384 = 896.
        while (next < strides.size() && strides[next] == strides[layer])
            ++next;
        const int perCell = (interpolatedAnchors ? 2 : 1) * static_cast<int>(next - layer);
        const int stride = strides[layer];
        const int rows = (inputHeight + stride - 1) / stride;
        const int columns = (inputWidth + stride - 1) / stride;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const SsdAnchor anchor{(x + 0.5f) / columns, (y + 0.5f) / rows};
                anchors.insert(anchors.end(), perCell, anchor);
            }
        }
        layer = next;
    }
    return anchors;
}

std::vector<SsdDetection> decodeSsd(const float *boxes, const float *scores, const std::vector<SsdAnchor> &anchors,
                                    const SsdDecoding &decoding)
{
    std::vector<SsdDetection> detections;
    for (size_t i = 0; i < anchors.size(); ++i) {
        const float logit = std::clamp(scores[i], -decoding.scoreClip, decoding.scoreClip);
        const float score = 1.0f / (1.0f + std::exp(-logit));
        // The negated test also drops a NaN score, for which the comparison is false.
        if (!(score >= decoding.minimumScore))
            continue;
        const float *raw = boxes + i * decoding.valuesPerAnchor;
        const SsdAnchor &anchor = anchors[i];
        const float cx = raw[0] / decoding.inputWidth + anchor.centerX;
        const float cy = raw[1] / decoding.inputHeight + anchor.centerY;
        const float w = raw[2] / decoding.inputWidth;
        const float h = raw[3] / decoding.inputHeight;
        // An infinite area would turn later overlap ratios into NaN, so the product is tested as
        // well as the sides.
        if (!std::isfinite(cx) || !std::isfinite(cy) || !(w > 0) || !(h > 0) || !std::isfinite(w * h))
            continue;
        SsdDetection detection;
        detection.score = score;
        detection.box = cv::Rect2f(cx - w / 2, cy - h / 2, w, h);
        detection.keypoints.reserve(decoding.keypoints);
        for (int k = 0; k < decoding.keypoints; ++k) {
            detection.keypoints.emplace_back(raw[4 + 2 * k] / decoding.inputWidth + anchor.centerX,
                                             raw[5 + 2 * k] / decoding.inputHeight + anchor.centerY);
        }
        detections.push_back(std::move(detection));
    }
    return detections;
}

// Two unit squares shifted by half a side share 0.5 of a union of 1.5, which gives 0.33; two empty
// boxes give 0 instead of a division by zero.
float intersectionOverUnion(const cv::Rect2f &a, const cv::Rect2f &b)
{
    const float intersection = (a & b).area();
    const float unionArea = a.area() + b.area() - intersection;
    return unionArea > 0 ? intersection / unionArea : 0.0f;
}

std::vector<SsdDetection> weightedNonMaxSuppression(std::vector<SsdDetection> detections, float iouThreshold)
{
    std::stable_sort(detections.begin(), detections.end(),
                     [](const SsdDetection &a, const SsdDetection &b) { return a.score > b.score; });
    std::vector<SsdDetection> kept;
    std::vector<bool> used(detections.size(), false);
    for (size_t i = 0; i < detections.size(); ++i) {
        if (used[i])
            continue;
        const SsdDetection &top = detections[i];
        double total = 0, x = 0, y = 0, w = 0, h = 0;
        std::vector<cv::Point2d> points(top.keypoints.size());
        // Starting at i lets the top detection count itself without an overlap test. Overlap is
        // measured against the top box, not the growing mean, so a chain of neighbours cannot drag
        // the group along.
        for (size_t j = i; j < detections.size(); ++j) {
            if (used[j] || (j != i && intersectionOverUnion(top.box, detections[j].box) <= iouThreshold))
                continue;
            used[j] = true;
            const SsdDetection &d = detections[j];
            total += d.score;
            x += d.score * d.box.x;
            y += d.score * d.box.y;
            w += d.score * d.box.width;
            h += d.score * d.box.height;
            for (size_t k = 0; k < points.size() && k < d.keypoints.size(); ++k)
                points[k] += cv::Point2d(d.keypoints[k]) * d.score;
        }
        SsdDetection merged;
        merged.score = top.score;
        merged.box = cv::Rect2f(x / total, y / total, w / total, h / total);
        for (const cv::Point2d &p : points)
            merged.keypoints.emplace_back(p.x / total, p.y / total);
        kept.push_back(std::move(merged));
    }
    return kept;
}
