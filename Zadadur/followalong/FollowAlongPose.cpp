/*
 * Answers questions about a skeleton held as a map from joint name to point, and supplies the
 * pictures painted on its joints. The pose functions depend only on their arguments. The picture
 * functions share one hash guarded by a read-write lock: landmarkImage first looks under the read
 * lock through cachedLandmarkImage, and only on a miss takes the write lock, looks again, draws
 * and stores. Names from landmarkImageName are the keys of that hash and also the base names of
 * the picture files.
 */
#include "followalong/FollowAlongPose.h"

#include "system/ResourceLocator.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QReadWriteLock>
#include <QSvgRenderer>

#include <cmath>

namespace {
std::optional<double> firstPresentY(const JointPoints &joints, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const auto found = joints.constFind(QLatin1String(name));
        if (found != joints.cend())
            return found->y();
    }
    return std::nullopt;
}

// Both sides' mean when both are present, else the first present of the pair, then of the others.
std::optional<double> level(const JointPoints &joints, const char *left, const char *right,
    std::initializer_list<const char *> others)
{
    // Presence is judged by the iterator, not the value, so a joint at y = 0 still counts.
    const auto l = joints.constFind(QLatin1String(left));
    const auto r = joints.constFind(QLatin1String(right));
    if (l != joints.cend() && r != joints.cend())
        return (l->y() + r->y()) / 2;
    if (l != joints.cend())
        return l->y();
    if (r != joints.cend())
        return r->y();
    return firstPresentY(joints, others);
}

bool hasAny(const JointPoints &joints, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (joints.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

struct LandmarkImageCache
{
    QReadWriteLock lock;
    QHash<QString, QImage> images;
};

// The function-local static is built on the first call, and C++ makes that construction
// thread-safe, so threads may race to be first.
LandmarkImageCache &landmarkImageCache()
{
    static LandmarkImageCache cache;
    return cache;
}

QImage drawLandmarkImage(const QString &name)
{
    // The name enters the path unchanged, so on a case-sensitive file system "Wrist" needs a file
    // spelled exactly that way.
    const QString path = ResourceLocator::resourcePath(QStringLiteral("images/%1.svg").arg(name));
    if (!QFileInfo(path).isFile())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without the fill, garbage would show wherever the
    // picture leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
} // namespace

std::optional<double> bodyHeight(const JointPoints &joints)
{
    const std::optional<double> top = level(joints, "left_eye_1", "right_eye_1", {"nose", "neck_1"});
    const std::optional<double> bottom = level(joints, "left_ankle_1", "right_ankle_1", {});
    if (!top || !bottom)
        return std::nullopt;
    // The absolute value makes the result independent of whether y grows up or down: eyes at 0.1
    // and 0.2 and one ankle at 0.9 give |0.15 - 0.9| = 0.75.
    return std::abs(*top - *bottom);
}

QRectF aspectFitRect(const QSizeF &content, const QRectF &container)
{
    // Testing for positive sides and negating the whole also rejects NaN, which a test for "<= 0"
    // would let through.
    if (!(container.width() > 0 && container.height() > 0 && content.width() > 0 && content.height() > 0))
        return QRectF();
    // The smaller ratio keeps both sides inside: 1920 x 1080 in 400 x 400 scales by 400 / 1920 to
    // 400 x 225, placed at (0, 87.5).
    const double scale = std::min(container.width() / content.width(), container.height() / content.height());
    const double width = content.width() * scale;
    const double height = content.height() * scale;
    return QRectF((container.width() - width) / 2, (container.height() - height) / 2, width, height);
}

QString baseJointName(const QString &name)
{
    QString base = name.trimmed().toLower();
    if (base.startsWith(QLatin1String("left_")))
        base.remove(0, 5);
    if (base.startsWith(QLatin1String("right_")))
        base.remove(0, 6);
    if (base.endsWith(QLatin1String("_1")))
        base.chop(2);
    return base;
}

QMap<QString, std::vector<std::pair<QString, QPointF>>> groupPointsByBaseJointName(const JointPoints &joints)
{
    QMap<QString, std::vector<std::pair<QString, QPointF>>> groups;
    for (auto it = joints.cbegin(); it != joints.cend(); ++it)
        groups[baseJointName(it.key())].emplace_back(it.key(), it.value());
    return groups;
}

QStringList missingBodyParts(const JointPoints &joints)
{
    QStringList missing;
    if (!hasAny(joints, {"left_eye_1", "right_eye_1", "nose"}))
        missing << QStringLiteral("Eye/Nose");
    if (!hasAny(joints, {"neck_1"}))
        missing << QStringLiteral("Neck");
    const std::pair<const char *, const char *> pairs[] = {{"Shoulder", "shoulder"}, {"Elbow", "elbow"},
        {"Wrist", "wrist"}, {"Hip", "hip"}, {"Knee", "knee"}};
    // One side in view is enough for these pairs, whereas each ankle is required separately below.
    for (const auto &[label, joint] : pairs) {
        if (!joints.contains(QStringLiteral("left_%1_1").arg(QLatin1String(joint)))
            && !joints.contains(QStringLiteral("right_%1_1").arg(QLatin1String(joint))))
            missing << QLatin1String(label);
    }
    if (!hasAny(joints, {"left_ankle_1"}))
        missing << QStringLiteral("Left Ankle");
    if (!hasAny(joints, {"right_ankle_1"}))
        missing << QStringLiteral("Right Ankle");
    return missing;
}

JointPoints scalePointsAboutRoot(const JointPoints &joints, double factor)
{
    // NaN passes both comparisons, so only the finite check stops it. The empty check protects the
    // read of the first joint below.
    if (!std::isfinite(factor) || factor <= 0 || std::abs(factor - 1) <= 0.01 || joints.isEmpty())
        return joints;
    QPointF pivot = joints.cbegin().value();
    for (const char *name : {"root", "neck_1", "left_hip_1"}) {
        const auto found = joints.constFind(QLatin1String(name));
        if (found != joints.cend()) {
            pivot = *found;
            break;
        }
    }
    JointPoints scaled;
    // With the pivot at (100, 200) and factor 1.5, a joint at (140, 100) moves to (160, 50); the
    // pivot itself stays put.
    for (auto it = joints.cbegin(); it != joints.cend(); ++it)
        scaled.insert(it.key(), pivot + (it.value() - pivot) * factor);
    return scaled;
}

QString landmarkImageName(const QString &jointName)
{
    // The order decides when a name contains several words. The capitals in the results matter,
    // since they become file names.
    static const std::pair<const char *, const char *> words[] = {{"wrist", "Wrist"}, {"ankle", "Ankle"},
        {"elbow", "Elbow"}, {"shoulder", "Shoulder"}, {"hip", "Hip"}, {"knee", "Knee"}, {"eye", "Eye"},
        {"ear", "Ear"}, {"nose", "nose"}, {"neck", "neck"}, {"root", "root"}};
    const QString lower = jointName.toLower();
    for (const auto &[word, image] : words) {
        if (lower.contains(QLatin1String(word)))
            return QLatin1String(image);
    }
    return QStringLiteral("default");
}

// No value means the name was never stored; a null image means it was stored without a picture.
std::optional<QImage> cachedLandmarkImage(const QString &name)
{
    LandmarkImageCache &cache = landmarkImageCache();
    QReadLocker locker(&cache.lock);
    const auto found = cache.images.constFind(name);
    if (found == cache.images.cend())
        return std::nullopt;
    return *found;
}

void storeLandmarkImage(const QImage &image, const QString &name)
{
    LandmarkImageCache &cache = landmarkImageCache();
    QWriteLocker locker(&cache.lock);
    cache.images.insert(name, image);
}

QImage landmarkImage(const QString &name)
{
    // The read lock is already released here; QReadWriteLock cannot upgrade a held read lock, so
    // keeping it would deadlock below.
    if (std::optional<QImage> cached = cachedLandmarkImage(name))
        return *cached;
    LandmarkImageCache &cache = landmarkImageCache();
    QWriteLocker locker(&cache.lock);
    // Another painter may have drawn it while this one waited for the lock.
    const auto found = cache.images.constFind(name);
    if (found != cache.images.cend())
        return *found;
    // Drawing under the write lock keeps two callers from drawing the same picture, but other
    // cache users wait meanwhile.
    const QImage image = drawLandmarkImage(name);
    cache.images.insert(name, image);
    return image;
}
