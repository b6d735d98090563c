#include "vision/HeadPoseFit.h"

#include <algorithm>
#include <cmath>

HeadAngles headAnglesFromRotation(const cv::Matx33d &r)
{
    // R = Ry Rx Rz: R(1,2) = -sin(pitch); R(0,2), R(2,2) carry the yaw, R(1,0), R(1,1) the roll.
    HeadAngles angles;
    angles.pitch = std::asin(std::clamp(-r(1, 2), -1.0, 1.0));
    angles.yaw = std::atan2(r(0, 2), r(2, 2));
    angles.roll = std::atan2(r(1, 0), r(1, 1));
    return angles;
}

cv::Matx33d rotationFromHeadAngles(const HeadAngles &a)
{
    const double cy = std::cos(a.yaw), sy = std::sin(a.yaw);
    const double cp = std::cos(a.pitch), sp = std::sin(a.pitch);
    const double cr = std::cos(a.roll), sr = std::sin(a.roll);
    const cv::Matx33d ry(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    const cv::Matx33d rx(1, 0, 0, 0, cp, -sp, 0, sp, cp);
    const cv::Matx33d rz(cr, -sr, 0, sr, cr, 0, 0, 0, 1);
    return ry * rx * rz;
}

cv::Matx33d weightedProcrustesRotation(const std::vector<cv::Point3d> &model, const std::vector<cv::Point3d> &observed,
                                       const std::vector<double> &weights)
{
    const size_t n = std::min({model.size(), observed.size(), weights.size()});
    double total = 0;
    cv::Point3d modelMean, observedMean;
    for (size_t i = 0; i < n; ++i) {
        total += weights[i];
        modelMean += model[i] * weights[i];
        observedMean += observed[i] * weights[i];
    }
    if (!(total > 0))
        return cv::Matx33d::eye();
    modelMean *= 1.0 / total;
    observedMean *= 1.0 / total;
    cv::Matx33d covariance = cv::Matx33d::zeros(); // sum w * (observed - mean)(model - mean)^T
    for (size_t i = 0; i < n; ++i) {
        const cv::Vec3d o = observed[i] - observedMean, m = model[i] - modelMean;
        covariance += weights[i] * (cv::Matx31d(o) * cv::Matx13d(m[0], m[1], m[2]));
    }
    cv::Matx33d u, vt;
    cv::Matx31d singular;
    cv::SVD::compute(covariance, singular, u, vt);
    if (!(singular(1) > 1e-12 * std::max(1.0, singular(0))))
        return cv::Matx33d::eye();
    // Keep a proper rotation: flip the weakest axis when the best orthogonal map is a reflection.
    const double d = cv::determinant(u * vt) < 0 ? -1.0 : 1.0;
    return u * cv::Matx33d(1, 0, 0, 0, 1, 0, 0, 0, d) * vt;
}

namespace {

// Where the model's origin (the head's centre) lands in the observed frame, under the weighted
// similarity fit with the given rotation: observed ~ s * R * model + t.
cv::Vec3d fittedOrigin(const std::vector<cv::Point3d> &model, const std::vector<cv::Point3d> &observed,
                       const std::vector<double> &weights, const cv::Matx33d &rotation)
{
    double total = 0;
    cv::Vec3d modelMean, observedMean;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        modelMean += cv::Vec3d(model[i]) * weights[i];
        observedMean += cv::Vec3d(observed[i]) * weights[i];
    }
    if (!(total > 0))
        return observedMean;
    modelMean *= 1.0 / total;
    observedMean *= 1.0 / total;
    double along = 0, spread = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const cv::Vec3d m = rotation * (cv::Vec3d(model[i]) - modelMean);
        along += weights[i] * (cv::Vec3d(observed[i]) - observedMean).dot(m);
        spread += weights[i] * m.dot(m);
    }
    const double scale = spread > 0 ? along / spread : 0;
    return observedMean - scale * (rotation * modelMean);
}

} // namespace

PinholeCamera PinholeCamera::fromDiagonalFieldOfView(int pictureWidth, int pictureHeight, double fieldOfView)
{
    return {std::hypot(pictureWidth, pictureHeight) / 2 / std::tan(fieldOfView / 2),
            {pictureWidth / 2.0, pictureHeight / 2.0}};
}

HeadAngles fitHeadAngles(const std::vector<cv::Point3f> &pictureLandmarks, const CanonicalFaceModel &face,
                         const std::optional<PinholeCamera> &camera)
{
    // The landmark depths are relative, their scale that of x and y at the face; like the reference
    // geometry pipeline, their mean is put at the focal length's distance. Any distance gives the same
    // shape up to scale, so the rotation does not depend on it.
    double meanDepth = 0;
    for (const cv::Point3f &p : pictureLandmarks)
        meanDepth += p.z;
    meanDepth /= std::max<size_t>(1, pictureLandmarks.size());
    std::vector<cv::Point3d> model;
    std::vector<double> weights;
    std::vector<const cv::Point3f *> seen;
    for (const CanonicalFaceModel::Weight &w : face.procrustesWeights) {
        if (w.landmark >= static_cast<int>(pictureLandmarks.size())
            || w.landmark >= static_cast<int>(face.vertices.size()))
            continue;
        seen.push_back(&pictureLandmarks[w.landmark]);
        model.emplace_back(face.vertices[w.landmark]);
        weights.push_back(w.weight);
    }
    // Picture axes (y down, depth away from the camera) into the camera frame (y up, z to the viewer);
    // with a camera, each point lifted back along its ray, the picture first shifted by `offset` pixels.
    const auto lifted = [&](cv::Point2d offset) {
        std::vector<cv::Point3d> observed;
        for (const cv::Point3f *p : seen) {
            if (!camera) {
                observed.emplace_back(p->x, -p->y, -p->z);
                continue;
            }
            const double f = camera->focalLength;
            const double distance = f + (p->z - meanDepth);
            observed.emplace_back((p->x - offset.x - camera->principalPoint.x) * distance / f,
                                  -(p->y - offset.y - camera->principalPoint.y) * distance / f, -distance);
        }
        return observed;
    };
    std::vector<cv::Point3d> observed = lifted({0, 0});
    cv::Matx33d rotation = weightedProcrustesRotation(model, observed, weights);
    if (camera) {
        // The landmark model reads the face from a crop around it, so what it reports (the face's
        // outline, its depths) is the face as it appears there, seen along the line of sight. Read on the
        // optical axis, a face in the upper part of the picture that looks into the lens would come out
        // bent down; so the face is read where it is, as if the camera's axis ran through it.
        // Where the head sits depends a little on how it is read, so the reading is repeated; three
        // rounds settle it to well below a hundredth of a degree.
        const double f = camera->focalLength;
        cv::Point2d offset(0, 0);
        for (int round = 0; round < 3; ++round) {
            const cv::Vec3d head = fittedOrigin(model, observed, weights, rotation);
            const cv::Point2d more(-head[0] / head[2] * f, head[1] / head[2] * f);
            if (!(std::isfinite(more.x) && std::isfinite(more.y)))
                break;
            offset += more;
            observed = lifted(offset);
            rotation = weightedProcrustesRotation(model, observed, weights);
        }
    }
    return headAnglesFromRotation(rotation);
}
