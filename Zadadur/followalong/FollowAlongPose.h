#pragma once
// The pose helpers the three follow-along games (Dance, Kung Fu, Work out) share: body height from named
// joints, aspect-fit geometry, base joint names and grouping by them, missing body parts, scaling a
// skeleton about its root, the picture drawn on a joint and the one process-wide cache of those pictures.
//
// Joints are keyed by their unified names ("left_wrist_1", "neck_1", "root", "nose"); points are in any
// one consistent space (normalized picture coordinates or overlay points). Every helper but the cache is
// pure and may run on any thread; the cache may be used from any thread (overlays paint on the render
// thread).
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

using JointPoints = QMap<QString, QPointF>;

// The vertical extent from the eyes (else nose, else neck) to the ankles; none without a top or an ankle.
std::optional<double> bodyHeight(const JointPoints &joints);

// The content scaled to fit the container, centred, relative to the container's own top left corner
// (its origin is not added); the zero rectangle when any side is not positive.
QRectF aspectFitRect(const QSizeF &content, const QRectF &container);

// Trimmed, lower-cased, without a leading "left_", then a leading "right_", then a trailing "_1":
// both wrists share "wrist".
QString baseJointName(const QString &name);

// Base name to the (name, point) pairs under it, in the map's order.
QMap<QString, std::vector<std::pair<QString, QPointF>>> groupPointsByBaseJointName(const JointPoints &joints);

// Labels of the body parts not in view ("Eye/Nose", "Neck", "Shoulder", "Elbow", "Wrist", "Hip", "Knee",
// "Left Ankle", "Right Ankle"), in that order; empty when the whole body is in view.
QStringList missingBodyParts(const JointPoints &joints);

// Every point moved to pivot + (point - pivot) * factor, the pivot being "root", else "neck_1", else
// "left_hip_1", else the first joint. Unchanged for a factor that is not finite and positive, or within
// 0.01 of 1.
JointPoints scalePointsAboutRoot(const JointPoints &joints, double factor);

// The picture name of a joint: "Wrist", "Ankle", "Elbow", "Shoulder", "Hip", "Knee", "Eye", "Ear", "nose",
// "neck", "root" by the first of those words its lower-cased name contains, else "default".
QString landmarkImageName(const QString &jointName);

// The process-wide joint-picture cache. Entries are never removed.
std::optional<QImage> cachedLandmarkImage(const QString &name);
void storeLandmarkImage(const QImage &image, const QString &name);
// The picture "images/<name>.svg" of the resources folder, drawn at 64 x 64 pixels the first time
// it is asked for and cached; a null image when the file is missing or unreadable (also cached).
QImage landmarkImage(const QString &name);
