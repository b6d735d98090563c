/*
 * Paints the overlay of a follow-along game from back to front: targets, live skeleton, score
 * pop-ups and the calibration circle. The canvas copies the view model into a
 * FollowAlongOverlayState when one of the connected signals fires, and paint() draws from that
 * copy, asking the media clock for the current time. Glow, fade and rise are not stored but worked
 * out from that time at each paint. Discs, joint pictures, texts and the bone band come from one
 * cache shared by all canvases, guarded by a mutex; the start circle is drawn directly.
 */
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
#include <optional>

#include <QtMath>

namespace {

using Style = FollowAlongOverlayStyle;

const QColor green(0x34, 0xc7, 0x59);

// Replaces the colour's alpha instead of multiplying it. The clamp keeps the value within the
// range setAlphaF accepts.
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

// The line straddles the radius: width 6 at radius 30 covers 27 to 33.
void strokeCircle(QPainter &painter, QPointF center, double radius, const QColor &color, double width)
{
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(center, radius, radius);
}

// Antialiased circles, scaled pictures and pop-up texts are drawn once per look and size and then
// copied: a redraw of a full skeleton with glowing targets stays a few milliseconds at full-screen
// sizes. The looks are few (eight colours, radii in quarter points, a handful of counts), so the cache
// stays small. Keys are plain numbers and the text: a lookup allocates nothing.
class SpriteCache
{
public:
    // A disc of `radius` and, when `ringRadius` > 0, a white ring of line width 6 around it.
    QImage circle(const QColor &fill, double radius, double ringRadius, qreal pixelRatio)
    {
        // Both radii are packed into one number in quarter points, so 12.25 becomes 49. Radii that
        // round to the same quarter share a sprite, which is why drawTargets() rounds before
        // asking.
        const Key key{Kind::circle, fill.rgba(), quint64(qRound(radius * 4)) << 32 | quint64(qRound(ringRadius * 4)),
                      qRound(pixelRatio * 100), {}};
        return find(key, [&] {
            // Half the ring's line (3) lies outside its radius, and 1 more leaves room for the
            // soft edge. A disc of 20 with a ring at 26 gives max(20, 29) + 1 = 30, a picture 60
            // points wide.
            const double extent = std::max(radius, ringRadius + 3) + 1;
            QImage image = blank(QSizeF(2 * extent, 2 * extent), pixelRatio);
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
        // cacheKey() identifies the image data, not its look. The lookup should return the same
        // shared image for a name, since a freshly decoded copy would add a new entry each time.
        const Key key{Kind::picture, quint64(picture.cacheKey()), quint64(qRound(size * 4)), qRound(pixelRatio * 100), {}};
        return find(key, [&] {
            // At least one pixel, because scaling to zero yields a null image.
            const int pixels = qMax(1, qRound(size * pixelRatio));
            QImage image = picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Makes the picture measure in points again: size 40 at ratio 2 is 80 pixels but still
            // counts as 40 in drawCentred().
            image.setDevicePixelRatio(pixelRatio);
            return image;
        });
    }

    // The text in `colour` (opaque), centred in its picture; drawn at any opacity later.
    QImage text(const QString &text, const QFont &font, QRgb colour, qreal pixelRatio)
    {
        // Size and boldness share one number: 40 pixels bold is 40 * 2 + 1 = 81. The font must be
        // sized in pixels, as pixelSize() is -1 for one sized in points.
        const Key key{Kind::text, colour, quint64(font.pixelSize()) << 1 | quint64(font.bold()), qRound(pixelRatio * 100),
                      text};
        return find(key, [&] {
            const QRectF box = QFontMetricsF(font).boundingRect(text);
            // Two spare points on each side keep soft glyph edges from being cut off.
            QImage image = blank(box.size() + QSizeF(4, 4), pixelRatio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(colour));
            painter.drawText(QRectF(QPointF(0, 0), image.deviceIndependentSize()), Qt::AlignCenter, text);
            return image;
        });
    }

    // A bone's cross-section: a band of line width 5, white at 0.55, between transparent rows, so that
    // a stretched and turned copy has smooth sides without the antialiased path filler (which costs
    // milliseconds a skeleton at full-screen sizes).
    QImage bone(qreal pixelRatio)
    {
        const Key key{Kind::bone, 0, 0, qRound(pixelRatio * 100), {}};
        return find(key, [&] {
            QImage image = blank(QSizeF(boneSpriteLength, boneSpriteHeight), pixelRatio);
            QPainter painter(&image);
            painter.fillRect(QRectF(0, (boneSpriteHeight - boneWidth) / 2, boneSpriteLength, boneWidth),
                             withOpacity(Qt::white, 0.55));
            return image;
        });
    }

    // Sizes in points. The height leaves (9 - 5) / 2 = 2 transparent points on either side of the
    // band; the length hardly matters, as the band is uniform along it and gets stretched.
    static constexpr double boneWidth = 5;
    static constexpr double boneSpriteHeight = 9;
    static constexpr double boneSpriteLength = 16;

private:
    enum class Kind { circle, picture, text, bone };
    // What a and b mean depends on kind, which also keeps the sprite types apart. Whatever changes
    // a sprite's look must be in the key, or a wrong picture is reused; a new field also has to be
    // added to qHash by hand.
    struct Key
    {
        Kind kind;
        quint64 a;
        quint64 b;
        int pixelRatio;
        QString text;

        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, int(key.kind), key.a, key.b, key.pixelRatio, key.text);
        }
    };

    // Pixel sizes are rounded up so nothing is cut: 9 points at ratio 1.5 is 13.5, hence 14 rows.
    // The fill is needed because a new QImage starts with undefined contents.
    static QImage blank(QSizeF size, qreal pixelRatio)
    {
        QImage image(qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        return image;
    }

    template<typename Make>
    QImage find(const Key &key, Make make)
    {
        // The lock is held while make() draws, so make() must not ask the cache for another
        // sprite: QMutex is not recursive and would deadlock. The image is returned by value, so
        // it stays valid when the hash grows.
        QMutexLocker locker(&m_lock);
        auto found = m_images.constFind(key);
        if (found == m_images.cend())
            found = m_images.insert(key, make());
        return *found;
    }

    QMutex m_lock;
    QHash<Key, QImage> m_images;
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
        // A target without a hit counts as hit endlessly long ago, which clamps its glow to 0. A
        // hit at this moment gives 1, and halfway through hitGlowSeconds gives 0.5.
        const double elapsed = hit == state.hitTimestamps.cend() ? std::numeric_limits<double>::max() : now - *hit;
        const double glow = std::clamp(1 - elapsed / Style::hitGlowSeconds, 0.0, 1.0);
        // Quarter points: the glow's radius changes with every redraw.
        const double radius = std::round((Style::targetRadius + Style::targetGlowGrowth * glow) * 4) / 4;
        // The fill stays green for the whole glow while only the radius shrinks; then the joint's
        // own colour returns and the ring goes.
        const QColor fill = withOpacity(glow > 0 ? green : skeletonSegmentColor(it.key()), 0.9);
        drawCentred(painter, it.value(),
                    sprites().circle(fill, radius, glow > 0 ? radius + Style::hitRingGap : 0, pixelRatio));
    }
}

// Rows of a fill below which the raster engine paints on the calling thread.
constexpr double boneStripRows = 64;

void drawSkeleton(QPainter &painter, const FollowAlongOverlayState &state,
                  const std::vector<std::pair<QString, QString>> &skeletonPairs, const LandmarkPictureLookup &pictures)
{
    if (state.livePoints.isEmpty())
        return;
    // Each bone is the band sprite stretched from joint to joint and turned along it; its ends lie
    // under the joint pictures. It is drawn in strips of a few dozen rows: the raster engine hands a
    // taller fill to its thread pool, whose hand-over costs more than the strip's pixels.
    const qreal pixelRatio = pixelRatioOf(painter);
    const QImage band = sprites().bone(pixelRatio);
    painter.save();
    const QTransform base = painter.transform();
    // setClipRect() below replaces the painter's clip, so the original is kept here and
    // intersected with each strip by hand.
    const std::optional<QRectF> clip = painter.hasClipping() ? std::optional(painter.clipBoundingRect()) : std::nullopt;
    // In points: ratio 2 gives 64 / 2 = 32. The minimum of 1 makes sure the strip loop advances.
    const double stripHeight = std::max(1.0, std::floor(boneStripRows / pixelRatio));
    // Has no width yet; each bone widens it to its length. Centred on y = 0, so the joint-to-joint
    // line runs through the middle of the band.
    const QRectF sprite(0, -SpriteCache::boneSpriteHeight / 2, 0, SpriteCache::boneSpriteHeight);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[from, to] : skeletonPairs) {
        const auto a = state.livePoints.constFind(from);
        const auto b = state.livePoints.constFind(to);
        if (a == state.livePoints.cend() || b == state.livePoints.cend())
            continue;
        const QLineF bone(*a, *b);
        const double length = bone.length();
        if (length <= 0)
            continue;
        QTransform along;
        along.translate(a->x(), a->y());
        // QLineF::angle() counts counter-clockwise, rotate() clockwise on screen, hence the minus.
        // A bone pointing straight down has angle 270, and rotate(-270) turns the x axis
        // downwards.
        along.rotate(-bone.angle());
        const QRectF target = sprite.adjusted(0, 0, length, 0);
        // Strips in the painter's own coordinates (before the turn), whole rows each.
        const QRectF bounds = along.mapRect(target);
        // Strips meet on whole rows without overlapping; the band is translucent, so rows painted
        // twice would show as brighter lines. Bounds from 10.4 to 100.7 with a height of 32 give
        // strips starting at 10, 42 and 74.
        for (double top = std::floor(bounds.top()); top < bounds.bottom(); top += stripHeight) {
            QRectF strip(bounds.left() - 1, top, bounds.width() + 2, stripHeight);
            if (clip)
                strip &= *clip;
            if (strip.isEmpty())
                continue;
            // The clip rectangle is read in the current transform, so the turn of the previous
            // strip has to be undone before setting it. The whole bone is then drawn each time and
            // the clip lets one strip through.
            painter.setTransform(base);
            painter.setClipRect(strip);
            painter.setTransform(along * base);
            painter.drawImage(target, band);
        }
    }
    // Brings back the transform, the clip and antialiasing before the joints are drawn over the
    // bone ends.
    painter.restore();
    const double half = Style::jointPictureSize / 2;
    for (auto it = state.livePoints.cbegin(); it != state.livePoints.cend(); ++it) {
        // Tries the joint's own picture, then the default one; if both are null, a green disc of
        // the same diameter stands in.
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
    const qreal pixelRatio = pixelRatioOf(painter);
    for (const FollowAlongOverlayPopup &popup : state.popups) {
        // Counted from the last hit, so another hit on the same pop-up brings it back to full
        // opacity at its resting place.
        const double age = now - popup.lastHitAt;
        double opacity = 1;
        double rise = 0;
        if (age > Style::popupHoldSeconds) {
            const double fading = age - Style::popupHoldSeconds;
            // The fade takes half a second: 0.25 seconds after the hold ends the opacity is 1 - 2
            // * 0.25 = 0.5, and from 0.5 seconds on the pop-up is skipped.
            opacity = std::max(1 - 2 * fading, 0.0);
            if (opacity <= 0)
                continue;
            rise = std::min(Style::popupRiseSpeed * fading, Style::popupMaximumRise);
        }
        QPointF offset(0, -Style::popupOffset);
        // Names starting with left_ move the text to the right of the anchor, right_ to the left;
        // others keep it above, as y grows downwards.
        if (popup.name.startsWith(QLatin1String("left_")))
            offset = {Style::popupOffset, 0};
        else if (popup.name.startsWith(QLatin1String("right_")))
            offset = {-Style::popupOffset, 0};
        const QPointF position = popup.anchor + offset - QPointF(0, rise);
        // The shadow first, then the text; each an opaque sprite drawn at the pop-up's opacity.
        painter.setOpacity(0.6 * opacity);
        drawCentred(painter, position + QPointF(2, 2), sprites().text(popup.text, font, qRgb(0, 0, 0), pixelRatio));
        painter.setOpacity(opacity);
        drawCentred(painter, position, sprites().text(popup.text, font, green.rgb(), pixelRatio));
    }
    // The start circle is drawn next with the same painter and would otherwise inherit the last
    // pop-up's opacity.
    painter.setOpacity(1);
}

void drawStartCircle(QPainter &painter, const FollowAlongOverlayState &state)
{
    // A centre at the origin counts as not set, so no circle appears in the corner.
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
        // A progress of 0.25 sweeps -1440 sixteenths, which is 90 degrees, from twelve to three
        // o'clock. The cap at 1 stops the arc at one full turn.
        painter.drawArc(QRectF(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 90 * 16,
                        -int(std::lround(progress * 360 * 16)));
    }
    fillCircle(painter, center, radius - Style::startCircleInset, withOpacity(Qt::black, 0.25));
}

} // namespace

// The first word found in the name decides, ignoring case, so left_elbow_1 takes the elbow colour.
// Names with none of the words, such as nose or root, get the last colour. The table values carry
// no alpha; fromRgb() ignores that and returns opaque colours.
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

// Built on the first call and kept for the rest of the program, so the reference may be held. The
// names have to equal the keys of livePoints exactly, since drawSkeleton() skips a bone when
// either end is missing.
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
    // Needed by the bones: their band is stretched and turned with antialiasing off, so its smooth
    // sides come from this filter.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawTargets(painter, state, now);
    // An empty lookup is replaced here because calling an empty std::function throws.
    drawSkeleton(painter, state, skeletonPairs, pictures ? pictures : LandmarkPictureLookup(landmarkImage));
    drawPopups(painter, state, now);
    drawStartCircle(painter, state);
    painter.restore();
}

// Takes a full copy, so painting does not depend on later changes to the model. The pop-up text is
// formatted here as well, a count of 3 giving "+3" in the localized format; the cast matches %lld.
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
    // The old model is cut off first, or its signals would go on triggering takeState() for a
    // model no longer shown.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_clock = model ? model->mediaClock() : std::function<double()>();
    if (model) {
        // The list deduces a single type, so a signal added here must have the same signature as
        // the others.
        for (auto signal : {&FollowAlongGameViewModel::pointsChanged, &FollowAlongGameViewModel::scoreChanged,
                            &FollowAlongGameViewModel::stateChanged})
            connect(model, signal, this, &FollowAlongOverlayCanvas::takeState);
    }
    // Takes the new model's state at once instead of waiting for its first signal; without a model
    // this empties the overlay.
    takeState();
    emit viewModelChanged();
}

void FollowAlongOverlayCanvas::takeState()
{
    m_state = m_model ? followAlongOverlayState(*m_model) : FollowAlongOverlayState();
    // Only schedules a paint. Glows and fades move on when a repaint happens, with the time read
    // then.
    update();
}

void FollowAlongOverlayCanvas::paint(QPainter *painter)
{
    // Without a clock the time is 0.
    drawFollowAlongOverlay(*painter, m_state, m_clock ? m_clock() : 0);
}
