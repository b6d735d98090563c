#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "vision/CanonicalFaceModel.h"
#include "vision/HeadPoseFit.h"
#include "vision/VisionModels.h"
#include "vision/VisionRequests.h"

namespace {

constexpr double kDegree = M_PI / 180.0;

// A face-like rigid point set in the canonical frame (centimetres; x = the person's left, y up,
// z towards the viewer): nose tip in front, eyes, ears behind, chin below.
std::vector<cv::Point3f> faceLikeVertices()
{
    std::vector<cv::Point3f> vertices(468, cv::Point3f(0, 0, 0));
    vertices[1] = {0, -1, 7.5f};    // nose tip
    vertices[33] = {-4.4f, 2.7f, 3.2f};
    vertices[263] = {4.4f, 2.7f, 3.2f};
    vertices[234] = {-7.7f, 0.7f, -2.4f};
    vertices[454] = {7.7f, 0.7f, -2.4f};
    vertices[152] = {0, -9.4f, 4.3f};
    vertices[10] = {0, 8.3f, 4.5f};
    return vertices;
}

CanonicalFaceModel faceLikeModel()
{
    CanonicalFaceModel model;
    model.vertices = faceLikeVertices();
    for (int landmark : {1, 33, 263, 234, 454, 152, 10})
        model.procrustesWeights.push_back({landmark, 1.0f});
    return model;
}

// Landmarks in picture pixels of the model turned by `angles`, scaled, placed at (320, 240).
std::vector<cv::Point3f> pictureLandmarks(const CanonicalFaceModel &model, const HeadAngles &angles)
{
    const cv::Matx33d r = rotationFromHeadAngles(angles);
    std::vector<cv::Point3f> out;
    for (const cv::Point3f &v : model.vertices) {
        const cv::Vec3d p = r * cv::Vec3d(v.x, v.y, v.z) * 12.0;
        out.emplace_back(static_cast<float>(320 + p[0]), static_cast<float>(240 - p[1]), static_cast<float>(-p[2]));
    }
    return out;
}

// Where the head's centre is in the camera's frame when it sits on the ray through `pictureCentre`,
// `distance` cm away along the optical axis.
cv::Vec3d headCentre(const PinholeCamera &camera, cv::Point2d pictureCentre, double distance)
{
    const double f = camera.focalLength;
    return {(pictureCentre.x - camera.principalPoint.x) / f * distance,
            -(pictureCentre.y - camera.principalPoint.y) / f * distance, -distance};
}

// The rotation of an upright head at `centre` that looks into the lens: its face towards the camera,
// its sideways axis level.
cv::Matx33d facingTheLens(const cv::Vec3d &centre)
{
    const cv::Vec3d forward = cv::normalize(-centre);
    const cv::Vec3d sideways = cv::normalize(cv::Vec3d(0, 1, 0).cross(forward));
    const cv::Vec3d up = forward.cross(sideways);
    return {sideways[0], up[0], forward[0], sideways[1], up[1], forward[1], sideways[2], up[2], forward[2]};
}

// What the landmark model reports of a face the camera sees: the face's points turned by `r`, centred
// on the ray through `pictureCentre` at `distance` cm, projected by the pinhole; depth along the line of
// sight to the head (the model reads the face from a crop around it), relative to the points' mean
// depth, scaled like x and y there.
std::vector<cv::Point3f> projectedLandmarks(const CanonicalFaceModel &model, const cv::Matx33d &r,
                                            const PinholeCamera &camera, cv::Point2d pictureCentre, double distance)
{
    const double f = camera.focalLength;
    const cv::Vec3d centre = headCentre(camera, pictureCentre, distance);
    const cv::Vec3d sight = cv::normalize(centre);
    std::vector<cv::Point3d> seen; // x, y in the picture, depth along the line of sight
    double meanDepth = 0;
    for (const cv::Point3f &v : model.vertices) {
        const cv::Vec3d p = r * cv::Vec3d(v.x, v.y, v.z) + centre;
        const double depth = p.dot(sight);
        seen.emplace_back(camera.principalPoint.x - f * p[0] / p[2], camera.principalPoint.y + f * p[1] / p[2], depth);
        meanDepth += depth / model.vertices.size();
    }
    std::vector<cv::Point3f> out;
    for (const cv::Point3d &p : seen)
        out.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>((p.z - meanDepth) * f / meanDepth));
    return out;
}

// What the landmark model reports of the same face where it sits in the picture: it reads the face from
// a crop around it, so the face looks as it would on the camera's axis, moved to `pictureCentre`.
std::vector<cv::Point3f> landmarksWhereItSits(const CanonicalFaceModel &model, const cv::Matx33d &r,
                                              const PinholeCamera &camera, cv::Point2d pictureCentre, double distance)
{
    std::vector<cv::Point3f> out = projectedLandmarks(model, r, camera, camera.principalPoint, distance);
    const cv::Point2d shift = pictureCentre - camera.principalPoint;
    for (cv::Point3f &p : out) {
        p.x += static_cast<float>(shift.x);
        p.y += static_cast<float>(shift.y);
    }
    return out;
}

// Protocol-buffer writing, for the face geometry file.
struct Writer
{
    std::vector<uint8_t> bytes;
    void varint(uint64_t v)
    {
        while (v >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(v));
    }
    void key(int field, int wire) { varint(static_cast<uint64_t>(field) << 3 | wire); }
    void fixed32(float f)
    {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void message(int field, const Writer &inner)
    {
        key(field, 2);
        varint(inner.bytes.size());
        bytes.insert(bytes.end(), inner.bytes.begin(), inner.bytes.end());
    }
};

std::vector<uint8_t> geometryFile(bool packed, int vertexCount = 468)
{
    Writer mesh;
    mesh.key(1, 0);
    mesh.varint(0);
    Writer floats;
    for (int i = 0; i < vertexCount; ++i) {
        for (float f : {static_cast<float>(i), 2.0f * i, -1.0f, 0.5f, 0.5f}) {
            if (packed) {
                floats.fixed32(f);
            } else {
                mesh.key(3, 5);
                mesh.fixed32(f);
            }
        }
    }
    if (packed)
        mesh.message(3, floats);
    mesh.key(4, 0); // an index of the triangle list, skipped
    mesh.varint(7);
    Writer file;
    file.message(1, mesh);
    for (int landmark : {4, 33, 263}) {
        Writer weight;
        weight.key(1, 0);
        weight.varint(landmark);
        weight.key(2, 5);
        weight.fixed32(0.25f);
        file.message(2, weight);
    }
    file.key(3, 0);
    file.varint(1);
    return file.bytes;
}

} // namespace

TEST(HeadAngles, RotationRoundTrip)
{
    const HeadAngles cases[] = {
        {0, 0, 0}, {20 * kDegree, 0, 0}, {0, -30 * kDegree, 0}, {0, 0, 45 * kDegree},
        {-35 * kDegree, 12 * kDegree, -8 * kDegree}, {170 * kDegree, 60 * kDegree, -120 * kDegree},
    };
    for (const HeadAngles &angles : cases) {
        const HeadAngles back = headAnglesFromRotation(rotationFromHeadAngles(angles));
        EXPECT_NEAR(back.yaw, angles.yaw, 1e-9);
        EXPECT_NEAR(back.pitch, angles.pitch, 1e-9);
        EXPECT_NEAR(back.roll, angles.roll, 1e-9);
    }
}

TEST(HeadAngles, SignsFollowWhatThePersonDoes)
{
    const CanonicalFaceModel model = faceLikeModel();
    const float centreX = 320;
    // Turning to one's own left moves the nose to the picture's right (picture not mirrored).
    EXPECT_GT(pictureLandmarks(model, {20 * kDegree, 0, 0})[1].x, centreX + 10);
    // Bending the head down moves the nose down the picture (y grows downwards).
    EXPECT_GT(pictureLandmarks(model, {0, 20 * kDegree, 0})[1].y, pictureLandmarks(model, {})[1].y + 10);
    // Tilting towards one's own right shoulder turns the face counterclockwise on screen: the forehead
    // moves to the picture's left.
    EXPECT_LT(pictureLandmarks(model, {0, 0, 20 * kDegree})[10].x, centreX - 10);
}

TEST(HeadPoseFit, RecoversKnownRotations)
{
    const CanonicalFaceModel model = faceLikeModel();
    const HeadAngles cases[] = {
        {0, 0, 0}, {25 * kDegree, 0, 0}, {-25 * kDegree, 0, 0}, {0, 15 * kDegree, 0},
        {0, -15 * kDegree, 0}, {10 * kDegree, -5 * kDegree, 20 * kDegree},
    };
    for (const HeadAngles &angles : cases) {
        const HeadAngles fitted = fitHeadAngles(pictureLandmarks(model, angles), model);
        EXPECT_NEAR(fitted.yaw, angles.yaw, 1e-4);
        EXPECT_NEAR(fitted.pitch, angles.pitch, 1e-4);
        EXPECT_NEAR(fitted.roll, angles.roll, 1e-4);
    }
}

// The real canonical face seen by pinhole cameras of 50 to 90 degrees across a 1280 x 720 picture, in
// the middle and, as the landmark model reports it, towards the edges, near and far: the angles come
// back as the head was turned.
TEST(HeadPoseFit, RecoversTheHeadTurnSeenThroughAPinholeCamera)
{
    const CanonicalFaceModel model = CanonicalFaceModel::load(
        VisionModels::path(QStringLiteral("geometry_pipeline_metadata_landmarks.binarypb")));
    struct Case
    {
        HeadAngles degrees;
        cv::Point2d pictureCentre;
        double fieldOfView; // degrees, across the diagonal
        double distance;    // cm
    };
    const Case cases[] = {
        {{0, 0, 0}, {640, 360}, 70, 60},
        {{0, 0, 0}, {640, 120}, 70, 60},
        {{0, 0, 0}, {1100, 360}, 90, 50},
        {{20, -10, 5}, {640, 360}, 50, 80},
        {{-30, 15, -10}, {250, 150}, 90, 45},
        {{10, 25, 0}, {640, 100}, 60, 70},
        {{-15, -20, 15}, {130, 640}, 75, 100},
        {{35, 5, -5}, {1180, 620}, 85, 200},
        {{-5, 30, 20}, {900, 250}, 55, 150},
        {{-25, 10, 5}, {640, 360}, 90, 40},
    };
    for (const Case &c : cases) {
        const HeadAngles truth{c.degrees.yaw * kDegree, c.degrees.pitch * kDegree, c.degrees.roll * kDegree};
        const PinholeCamera camera = PinholeCamera::fromDiagonalFieldOfView(1280, 720, c.fieldOfView * kDegree);
        const HeadAngles fitted = fitHeadAngles(
            landmarksWhereItSits(model, rotationFromHeadAngles(truth), camera, c.pictureCentre, c.distance), model, camera);
        const std::string label = "at " + std::to_string(c.pictureCentre.x) + ", " + std::to_string(c.pictureCentre.y)
                                  + " fov " + std::to_string(c.fieldOfView);
        EXPECT_NEAR(fitted.yaw, truth.yaw, 0.5 * kDegree) << label;
        EXPECT_NEAR(fitted.pitch, truth.pitch, 0.5 * kDegree) << label;
        EXPECT_NEAR(fitted.roll, truth.roll, 0.5 * kDegree) << label;
    }
}

// A head seen through the pinhole itself, away from the axis: one that looks into the lens reads level
// and straight wherever it sits, up to 30 degrees off the axis (the slanted view stretches the face
// towards the picture's centre, which in the corners reads as a few degrees of roll, an angle the
// posture rules do not read); one above the axis that looks along it, not at the lens, reads looking up
// by its angle above the axis.
TEST(HeadPoseFit, AnglesAreReadAgainstTheLineOfSight)
{
    const CanonicalFaceModel model = CanonicalFaceModel::load(
        VisionModels::path(QStringLiteral("geometry_pipeline_metadata_landmarks.binarypb")));
    const PinholeCamera camera = PinholeCamera::fromDiagonalFieldOfView(1280, 720, 70 * kDegree);
    for (const double x : {100.0, 640.0, 1180.0}) {
        for (const double y : {60.0, 360.0, 660.0}) {
            const cv::Point2d centre(x, y);
            const HeadAngles fitted = fitHeadAngles(
                projectedLandmarks(model, facingTheLens(headCentre(camera, centre, 60)), camera, centre, 60), model, camera);
            const std::string label = "at " + std::to_string(x) + ", " + std::to_string(y);
            EXPECT_NEAR(fitted.yaw, 0, 2 * kDegree) << label;
            EXPECT_NEAR(fitted.pitch, 0, 2 * kDegree) << label;
            EXPECT_NEAR(fitted.roll, 0, 4 * kDegree) << label;
        }
    }
    const double above = 20 * kDegree;
    const cv::Point2d centre(640, 360 - camera.focalLength * std::tan(above));
    const HeadAngles fitted = fitHeadAngles(projectedLandmarks(model, cv::Matx33d::eye(), camera, centre, 60), model, camera);
    EXPECT_NEAR(fitted.pitch, -above, 1 * kDegree);
    EXPECT_NEAR(fitted.yaw, 0, 0.5 * kDegree);
}

TEST(HeadPoseFit, AMirroredPictureFlipsYawAndRollButNotPitch)
{
    const CanonicalFaceModel model = faceLikeModel();
    const HeadAngles angles{22 * kDegree, 9 * kDegree, -6 * kDegree};
    std::vector<cv::Point3f> landmarks = pictureLandmarks(model, angles);
    for (cv::Point3f &p : landmarks)
        p.x = 640 - p.x;
    // Mirroring also swaps which eye is which; the fit sees the landmarks by index, so swap them back
    // the way a landmark model does for a mirrored face.
    std::swap(landmarks[33], landmarks[263]);
    std::swap(landmarks[234], landmarks[454]);
    const HeadAngles fitted = fitHeadAngles(landmarks, model);
    EXPECT_NEAR(fitted.yaw, -angles.yaw, 1e-4);
    EXPECT_NEAR(fitted.pitch, angles.pitch, 1e-4);
    EXPECT_NEAR(fitted.roll, -angles.roll, 1e-4);
}

TEST(HeadPoseFit, WeightedProcrustesIgnoresScaleAndShiftAndDegenerateInput)
{
    const std::vector<cv::Point3d> model = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    const cv::Matx33d truth = rotationFromHeadAngles({0.3, -0.2, 0.1});
    std::vector<cv::Point3d> observed;
    for (const cv::Point3d &m : model) {
        const cv::Vec3d p = truth * cv::Vec3d(m.x, m.y, m.z) * 7.0 + cv::Vec3d(5, -4, 100);
        observed.emplace_back(p[0], p[1], p[2]);
    }
    const cv::Matx33d fitted = weightedProcrustesRotation(model, observed, {1, 1, 1, 1});
    EXPECT_LT(cv::norm(fitted - truth), 1e-9);
    // All points on one line or no weight: nothing to fit.
    const std::vector<cv::Point3d> line = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    EXPECT_LT(cv::norm(weightedProcrustesRotation(line, line, {1, 1, 1}) - cv::Matx33d::eye()), 1e-12);
    EXPECT_LT(cv::norm(weightedProcrustesRotation(model, observed, {0, 0, 0, 0}) - cv::Matx33d::eye()), 1e-12);
}

TEST(CanonicalFaceModel, ParsesPackedAndUnpackedVertices)
{
    for (bool packed : {false, true}) {
        const CanonicalFaceModel model = CanonicalFaceModel::parse(geometryFile(packed), "geometry");
        ASSERT_EQ(model.vertices.size(), 468u);
        EXPECT_FLOAT_EQ(model.vertices[5].x, 5.0f);
        EXPECT_FLOAT_EQ(model.vertices[5].y, 10.0f);
        EXPECT_FLOAT_EQ(model.vertices[5].z, -1.0f);
        ASSERT_EQ(model.procrustesWeights.size(), 3u);
        EXPECT_EQ(model.procrustesWeights[1].landmark, 33);
        EXPECT_FLOAT_EQ(model.procrustesWeights[1].weight, 0.25f);
    }
}

TEST(CanonicalFaceModel, RejectsMalformedFilesNamingThem)
{
    const std::vector<uint8_t> good = geometryFile(false);
    const std::vector<std::vector<uint8_t>> bad = {
        std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), // truncated
        geometryFile(false, 467),                                          // a vertex short
        {0x0a, 0xff, 0xff, 0xff, 0xff, 0x0f},                               // length past the end
        {0x0b},                                                             // unknown wire type
        {},                                                                 // empty
    };
    for (const std::vector<uint8_t> &bytes : bad) {
        try {
            CanonicalFaceModel::parse(bytes, "geometry.binarypb");
            ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
        } catch (const VisionRequestError &error) {
            EXPECT_NE(std::string(error.what()).find("geometry.binarypb"), std::string::npos);
        }
    }
}
