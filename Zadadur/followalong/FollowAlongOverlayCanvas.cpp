#include "followalong/FollowAlongOverlayCanvas.h"

#include "followalong/FollowAlongGameViewModel.h"
#include "localization/Localized.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

#include <QtMath>

namespace {

using Style = FollowAlongOverlayStyle;

const QColor green(0x34, 0xc7, 0x59);

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

void fillCircle(QPainter &painter, QPointF center, double radius, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(center, radius, radius);
}

void strokeCircle(QPainter &painter, QPointF center, double radius, const QColor &color, double width)
{
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(center, radius, radius);
}

// Antialiased circles and scaled pictures are drawn once per look and size and then copied: a redraw
// of a full skeleton with glowing targets stays a few milliseconds at full-screen sizes. The looks are
// few (eight colours, radii in quarter points), so the cache stays small.
class SpriteCache
{
public:
    // A disc of `radius` and, when `ringRadius` > 0, a white ring of line width 6 around it.
    QImage circle(const QColor &fill, double radius, double ringRadius, qreal pixelRatio)
    {
        const QString key = QStringLiteral("c%1/%2/%3/%4").arg(fill.rgba()).arg(qRound(radius * 4))
                                .arg(qRound(ringRadius * 4)).arg(qRound(pixelRatio * 100));
        return find(key, [&] {
            const double extent = std::max(radius, ringRadius + 3) + 1;
            QImage image = blank(extent, pixelRatio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(extent, extent);
            fillCircle(painter, {}, radius, fill);
            if (ringRadius > 0)
                strokeCircle(painter, {}, ringRadius, withOpacity(Qt::white, 0.95), 6);
            return image;
        });
    }

    QImage scaled(const QImage &picture, double size, qreal pixelRatio)
    {
        const QString key = QStringLiteral("p%1/%2/%3").arg(picture.cacheKey()).arg(qRound(size * 4))
                                .arg(qRound(pixelRatio * 100));
        return find(key, [&] {
            const int pixels = qMax(1, qRound(size * pixelRatio));
            QImage image = picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(pixelRatio);
            return image;
        });
    }

private:
    static QImage blank(double extent, qreal pixelRatio)
    {
        const int pixels = qCeil(2 * extent * pixelRatio);
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        return image;
    }

    template<typename Make>
    QImage find(const QString &key, Make make)
    {
        QMutexLocker locker(&m_lock);
        auto found = m_images.constFind(key);
        if (found == m_images.cend())
            found = m_images.insert(key, make());
        return *found;
    }

    QMutex m_lock;
    QHash<QString, QImage> m_images;
};

SpriteCache &sprites()
{
    static SpriteCache cache;
    return cache;
}

qreal pixelRatioOf(const QPainter &painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// A sprite drawn with its centre at `center` (logical points).
void drawCentred(QPainter &painter, QPointF center, const QImage &image)
{
    const QSizeF size = image.deviceIndependentSize();
    painter.drawImage(center - QPointF(size.width() / 2, size.height() / 2), image);
}

void drawTargets(QPainter &painter, const FollowAlongOverlayState &state, double now)
{
    const qreal pixelRatio = pixelRatioOf(painter);
    for (auto it = state.targetPoints.cbegin(); it != state.targetPoints.cend(); ++it) {
        const auto hit = state.hitTimestamps.constFind(it.key());
        const double elapsed = hit == state.hitTimestamps.cend() ? std::numeric_limits<double>::max() : now - *hit;
        const double glow = std::clamp(1 - elapsed / Style::hitGlowSeconds, 0.0, 1.0);
        // Quarter points: the glow's radius changes with every redraw.
        const double radius = std::round((Style::targetRadius + Style::targetGlowGrowth * glow) * 4) / 4;
        const QColor fill = withOpacity(glow > 0 ? green : skeletonSegmentColor(it.key()), 0.9);
        drawCentred(painter, it.value(),
                    sprites().circle(fill, radius, glow > 0 ? radius + Style::hitRingGap : 0, pixelRatio));
    }
}

void drawSkeleton(QPainter &painter, const FollowAlongOverlayState &state,
                  const std::vector<std::pair<QString, QString>> &skeletonPairs, const LandmarkPictureLookup &pictures)
{
    if (state.livePoints.isEmpty())
        return;
    // Each bone as a filled band: cheaper than a stroke of the same pixels in the raster engine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Qt::white, 0.55));
    const double halfWidth = 2.5;
    for (const auto &[from, to] : skeletonPairs) {
        const auto a = state.livePoints.constFind(from);
        const auto b = state.livePoints.constFind(to);
        if (a == state.livePoints.cend() || b == state.livePoints.cend())
            continue;
        const QPointF along = *b - *a;
        const double length = std::hypot(along.x(), along.y());
        if (length <= 0)
            continue;
        const QPointF across(-along.y() / length * halfWidth, along.x() / length * halfWidth);
        const QPointF band[] = {*a + across, *b + across, *b - across, *a - across};
        painter.drawConvexPolygon(band, 4);
    }
    const double half = Style::jointPictureSize / 2;
    const qreal pixelRatio = pixelRatioOf(painter);
    for (auto it = state.livePoints.cbegin(); it != state.livePoints.cend(); ++it) {
        QImage picture = pictures(landmarkImageName(it.key()));
        if (picture.isNull())
            picture = pictures(QStringLiteral("default"));
        drawCentred(painter, it.value(),
                    picture.isNull() ? sprites().circle(green, half, 0, pixelRatio)
                                     : sprites().scaled(picture, Style::jointPictureSize, pixelRatio));
    }
}

void drawPopups(QPainter &painter, const FollowAlongOverlayState &state, double now)
{
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const FollowAlongOverlayPopup &popup : state.popups) {
        const double age = now - popup.lastHitAt;
        double opacity = 1;
        double rise = 0;
        if (age > Style::popupHoldSeconds) {
            const double fading = age - Style::popupHoldSeconds;
            opacity = std::max(1 - 2 * fading, 0.0);
            if (opacity <= 0)
                continue;
            rise = std::min(Style::popupRiseSpeed * fading, Style::popupMaximumRise);
        }
        QPointF offset(0, -Style::popupOffset);
        if (popup.name.startsWith(QLatin1String("left_")))
            offset = {Style::popupOffset, 0};
        else if (popup.name.startsWith(QLatin1String("right_")))
            offset = {-Style::popupOffset, 0};
        const QPointF position = popup.anchor + offset - QPointF(0, rise);
        QRectF box = metrics.boundingRect(popup.text);
        const auto drawCentred = [&](QPointF at, const QColor &color) {
            box.moveCenter(at);
            painter.setPen(color);
            painter.drawText(box, Qt::AlignCenter, popup.text);
        };
        drawCentred(position + QPointF(2, 2), withOpacity(Qt::black, 0.6 * opacity));
        drawCentred(position, withOpacity(green, opacity));
    }
}

void drawStartCircle(QPainter &painter, const FollowAlongOverlayState &state)
{
    if (!state.isCalibrating || state.startCircleCenter == QPointF(0, 0))
        return;
    const QPointF center = state.startCircleCenter;
    const double radius = Style::startCircleRadius;
    strokeCircle(painter, center, radius, withOpacity(Qt::white, 0.8), 8);
    const double progress = std::min(state.startCircleProgress, 1.0);
    if (progress > 0) {
        // QPainter's angles run counter-clockwise in 1/16 degree: from twelve o'clock clockwise is negative.
        painter.setPen(QPen(withOpacity(green, 0.95), 10, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 90 * 16,
                        -int(std::lround(progress * 360 * 16)));
    }
    fillCircle(painter, center, radius - Style::startCircleInset, withOpacity(Qt::black, 0.25));
}

} // namespace

QColor skeletonSegmentColor(const QString &jointName)
{
    static const std::pair<const char *, QRgb> words[] = {{"shoulder", 0xff9500}, {"elbow", 0xffcc00},
        {"wrist", 0xff2d55}, {"hip", 0xaf52de}, {"knee", 0x5856d6}, {"ankle", 0x30b0c7}};
    const QString lower = jointName.toLower();
    for (const auto &[word, colour] : words) {
        if (lower.contains(QLatin1String(word)))
            return QColor::fromRgb(colour);
    }
    return QColor::fromRgb(0xff3b30);
}

const std::vector<std::pair<QString, QString>> &followAlongSkeletonPairs()
{
    static const std::vector<std::pair<QString, QString>> pairs = [] {
        const char *table[][2] = {{"left_shoulder_1", "left_elbow_1"}, {"left_elbow_1", "left_wrist_1"},
            {"left_hip_1", "left_knee_1"}, {"left_knee_1", "left_ankle_1"}, {"right_shoulder_1", "right_elbow_1"},
            {"right_elbow_1", "right_wrist_1"}, {"right_hip_1", "right_knee_1"}, {"right_knee_1", "right_ankle_1"},
            {"left_shoulder_1", "neck_1"}, {"right_shoulder_1", "neck_1"}, {"left_shoulder_1", "left_hip_1"},
            {"right_shoulder_1", "right_hip_1"}, {"left_hip_1", "right_hip_1"}, {"neck_1", "root"},
            {"root", "left_hip_1"}, {"root", "right_hip_1"}, {"nose", "neck_1"}, {"left_eye_1", "nose"},
            {"right_eye_1", "nose"}, {"left_ear_1", "left_eye_1"}, {"right_ear_1", "right_eye_1"}};
        std::vector<std::pair<QString, QString>> bones;
        for (const auto &bone : table)
            bones.emplace_back(QLatin1String(bone[0]), QLatin1String(bone[1]));
        return bones;
    }();
    return pairs;
}

void drawFollowAlongOverlay(QPainter &painter, const FollowAlongOverlayState &state, double now,
                            const std::vector<std::pair<QString, QString>> &skeletonPairs,
                            const LandmarkPictureLookup &pictures)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawTargets(painter, state, now);
    drawSkeleton(painter, state, skeletonPairs, pictures ? pictures : LandmarkPictureLookup(landmarkImage));
    drawPopups(painter, state, now);
    drawStartCircle(painter, state);
    painter.restore();
}

FollowAlongOverlayState followAlongOverlayState(const FollowAlongGameViewModel &model)
{
    FollowAlongOverlayState state;
    state.targetPoints = model.targetPoints();
    state.hitTimestamps = model.hitTimestamps();
    state.livePoints = model.livePoints();
    for (const FollowAlongScorePopup &popup : model.scorePopups())
        state.popups.push_back({popup.name, popup.anchor,
                                localizedFormat(QStringLiteral("+%lld"), qlonglong(popup.count)), popup.lastHitAt});
    state.isCalibrating = model.isCalibrating();
    state.startCircleCenter = model.startCircleCenter();
    state.startCircleProgress = model.startCircleProgress();
    return state;
}

FollowAlongOverlayCanvas::FollowAlongOverlayCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

FollowAlongGameViewModel *FollowAlongOverlayCanvas::viewModel() const
{
    return m_model;
}

void FollowAlongOverlayCanvas::setViewModel(FollowAlongGameViewModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_clock = model ? model->mediaClock() : std::function<double()>();
    if (model) {
        for (auto signal : {&FollowAlongGameViewModel::pointsChanged, &FollowAlongGameViewModel::scoreChanged,
                            &FollowAlongGameViewModel::stateChanged})
            connect(model, signal, this, &FollowAlongOverlayCanvas::takeState);
    }
    takeState();
    emit viewModelChanged();
}

void FollowAlongOverlayCanvas::takeState()
{
    m_state = m_model ? followAlongOverlayState(*m_model) : FollowAlongOverlayState();
    update();
}

void FollowAlongOverlayCanvas::paint(QPainter *painter)
{
    drawFollowAlongOverlay(*painter, m_state, m_clock ? m_clock() : 0);
}
