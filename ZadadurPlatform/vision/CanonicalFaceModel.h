#pragma once
// The canonical face: the 468 face-landmark positions of an average face in centimetres, and the
// weights of the landmarks that a head-pose fit should rely on (the rigid ones: eye corners, nose,
// forehead). Frame: x towards the picture's right for a face looking into the camera (the person's own
// left), y up, z out of the face towards the viewer. Read from the face-geometry metadata file, a small
// protocol-buffer message parsed here by hand with every length checked. Immutable once read.
#include <QString>
#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

struct CanonicalFaceModel
{
    static constexpr int landmarkCount = 468; // the points of the face landmark model

    struct Weight
    {
        int landmark = 0;
        float weight = 0;
    };

    std::vector<cv::Point3f> vertices;
    std::vector<Weight> procrustesWeights;

    // Throws VisionRequestError naming `name` when the bytes are malformed or incomplete.
    static CanonicalFaceModel parse(const std::vector<uint8_t> &bytes, const QString &name);
    static CanonicalFaceModel load(const QString &path);
};
