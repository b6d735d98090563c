// The follow-along canvas drawn into a transparent picture and probed: target glow and joint colours,
// bones and joint pictures, pop-up places and fading, the start circle.
#include "followalong/FollowAlongOverlayCanvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr QSize canvasSize(400, 300);
// Ages are written as now minus an offset, so a hit at now - 0.1 is exactly 0.1 s old when drawn;
// no real clock is involved.
constexpr double now = 100;

// A null image for every name stands for "no picture", which makes the joints fall back to plain
// discs.
const LandmarkPictureLookup noPictures = [](const QString &) { return QImage(); };

// The picture starts fully transparent, so the alpha read back at a pixel is the opacity the
// canvas itself drew there.
QImage render(const FollowAlongOverlayState &state, const LandmarkPictureLookup &pictures = noPictures)
{
    QImage image(canvasSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill the alpha checks would read
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawFollowAlongOverlay(painter, state, now, followAlongSkeletonPairs(), pictures);
    // The painter has to let go of the image before the image is returned.
    painter.end();
    return image;
}

// Colour and opacity as drawn, unpremultiplied.
::testing::AssertionResult looksLike(const QImage &image, QPointF at, const QColor &colour, double opacity)
{
    // pixelColor() divides the stored channels by alpha. At opacity 0.25 alpha is about 64, so one
    // stored step is worth about 4 of 255 after the division; the tolerance of 6 covers that
    // rounding.
    const QColor actual = image.pixelColor(at.toPoint());
    const bool close = std::abs(actual.red() - colour.red()) <= 6 && std::abs(actual.green() - colour.green()) <= 6
        && std::abs(actual.blue() - colour.blue()) <= 6 && std::abs(actual.alphaF() - opacity) <= 0.03;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << at.x() << ", " << at.y() << ") " << actual.name(QColor::HexArgb).toStdString()
                                         << " instead of " << colour.name().toStdString() << " at " << opacity;
}

bool isEmpty(const QImage &image, QRect area)
{
    // QRect::bottom() and right() are inclusive, hence <=. A rectangle at y 140 with height 40
    // covers rows 140 to 179. The area must lie inside the image, because pixel() is not valid
    // outside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

const QColor green(0x34, 0xc7, 0x59);
const QColor white(Qt::white);
const QColor black(Qt::black);

// The centre of the greenest pixels and the strongest green, premultiplied (how opaque the text is).
struct GreenInk
{
    QPointF centre;
    int strongest = 0;
};

// Finds the pop-up text by its colour. The centre is the middle of the box around all matching
// pixels, not a weighted mean, and nullopt means that no text is visible.
std::optional<GreenInk> greenInk(const QImage &image)
{
    QRectF box;
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Unlike pixelColor(), pixel() returns this format's stored premultiplied value, so
            // fading text shows up as a weaker green: 199 at full opacity, about 119 at 0.6.
            const QRgb pixel = image.pixel(x, y);
            // White and grey have equal red and green and fail the second test. The text's own
            // green passes from an opacity of about a fifth (199 * 0.2 = 40), so faint edge pixels
            // do not widen the box.
            if (qGreen(pixel) < 40 || qGreen(pixel) < qRed(pixel) + 30)
                continue;
            // Uniting with a null rectangle gives the other one, so the first matching pixel
            // starts the box.
            box = box.united(QRectF(x, y, 1, 1));
            strongest = std::max(strongest, qGreen(pixel));
        }
    }
    if (box.isEmpty())
        return std::nullopt;
    return GreenInk{box.center(), strongest};
}

} // namespace

TEST(FollowAlongOverlayCanvas, TargetGlowsAfterAHitAndReturnsToItsJointColour)
{
    const QPointF at(200, 150);
    struct Case
    {
        const char *what;
        // Unset means that no hit time is stored for the joint at all, which must look the same as
        // a glow that has run out.
        std::optional<double> hitAgo;
        double distance; // from the target's centre, to the right
        QColor colour;
        double opacity; // 0: nothing drawn
    };
    const QColor pink(0xff, 0x2d, 0x55);
    // The distances lie just inside and just outside each edge: 28 and 31 about the glowing radius
    // 30, 18 and 22 about the idle radius 20. The hit 0.45 s ago is past the 0.35 s glow, so both
    // dot size and ring must be back to idle.
    const Case cases[] = {
        {"glowing dot, radius 30", 0.1, 28, green, 0.9},
        {"gap between dot and ring", 0.1, 31, black, 0},
        {"white ring around radius 36", 0.1, 36, white, 0.95},
        {"outside the ring", 0.1, 40, black, 0},
        {"glow over 0.35 s later: idle dot", 0.45, 18, pink, 0.9},
        {"idle radius 20", 0.45, 22, black, 0},
        {"no ring when idle", 0.45, 36, black, 0},
        {"never hit: idle", std::nullopt, 18, pink, 0.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FollowAlongOverlayState state;
        state.targetPoints.insert(QStringLiteral("left_wrist_1"), at);
        if (c.hitAgo)
            state.hitTimestamps.insert(QStringLiteral("left_wrist_1"), now - *c.hitAgo);
        const QImage image = render(state);
        const QPointF probe = at + QPointF(c.distance, 0);
        // A pixel with no opacity has no meaningful colour, so only its alpha is compared and the
        // black in those cases is a filler.
        if (c.opacity == 0)
            EXPECT_EQ(qAlpha(image.pixel(probe.toPoint())), 0);
        else
            EXPECT_TRUE(looksLike(image, probe, c.colour, c.opacity));
    }
}

TEST(FollowAlongOverlayCanvas, IdleTargetsTakeTheirJointColour)
{
    // "hip_shoulder" names two parts and takes the shoulder's orange, which pins that the shoulder
    // wins over the hip. Nose and root share the neck's red.
    const std::pair<const char *, QColor> cases[] = {
        {"left_shoulder_1", QColor(0xff, 0x95, 0x00)}, {"right_elbow_1", QColor(0xff, 0xcc, 0x00)},
        {"left_wrist_1", QColor(0xff, 0x2d, 0x55)},    {"right_hip_1", QColor(0xaf, 0x52, 0xde)},
        {"left_knee_1", QColor(0x58, 0x56, 0xd6)},     {"right_ankle_1", QColor(0x30, 0xb0, 0xc7)},
        {"neck_1", QColor(0xff, 0x3b, 0x30)},          {"nose", QColor(0xff, 0x3b, 0x30)},
        {"root", QColor(0xff, 0x3b, 0x30)},            {"hip_shoulder", QColor(0xff, 0x95, 0x00)},
    };
    for (const auto &[name, colour] : cases) {
        SCOPED_TRACE(name);
        // The colour is checked twice, from the function alone and then as drawn, so a canvas that
        // picked its colour elsewhere would fail.
        EXPECT_EQ(skeletonSegmentColor(QString::fromUtf8(name)), colour);
        FollowAlongOverlayState state;
        state.targetPoints.insert(QString::fromUtf8(name), QPointF(200, 150));
        EXPECT_TRUE(looksLike(render(state), QPointF(200, 150), colour, 0.9));
    }
}

TEST(FollowAlongOverlayCanvas, SkeletonBonesAndJointPictures)
{
    // The joints are 120 apart and the discs have radius 17, so the middle of each bone is 60 from
    // both ends and shows the bare bone.
    const QPointF shoulder(100, 100), elbow(220, 100), wrist(220, 220);
    const auto state = [&](bool withWrist) {
        FollowAlongOverlayState s;
        s.livePoints.insert(QStringLiteral("left_shoulder_1"), shoulder);
        s.livePoints.insert(QStringLiteral("left_elbow_1"), elbow);
        if (withWrist)
            s.livePoints.insert(QStringLiteral("left_wrist_1"), wrist);
        return s;
    };

    // Without any picture each joint is a green disc of 34 pt; bones are white at 0.55.
    const QImage discs = render(state(false));
    // This probe is about 11 from the centre, well within the radius of 17.
    EXPECT_TRUE(looksLike(discs, shoulder + QPointF(10, 5), green, 1));
    EXPECT_TRUE(looksLike(discs, elbow, green, 1));
    EXPECT_TRUE(looksLike(discs, (shoulder + elbow) / 2, white, 0.55));
    // The bone to the missing wrist is left out.
    EXPECT_TRUE(isEmpty(discs, QRect(215, 140, 10, 40)));
    // With the wrist present the bone crosses the very area that was just found empty, which
    // proves that the check above looked in the right place.
    EXPECT_TRUE(looksLike(render(state(true)), QPointF(220, 160), white, 0.55));

    // A joint's own picture, else the "default" one, fills the 34 pt square.
    QImage blue(8, 8, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    QImage red(8, 8, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    // "Elbow" gets a null image here, so the elbow has to ask again for "default" and turn red.
    const LandmarkPictureLookup onlyShoulderAndDefault = [&](const QString &name) {
        return name == QLatin1String("Shoulder") ? blue : name == QLatin1String("default") ? red : QImage();
    };
    const QImage pictures = render(state(false), onlyShoulderAndDefault);
    // The corner (-15, -15) is about 21 from the centre: outside a disc of radius 17 but inside
    // the square, which reaches 17 each way. The probe at -19 further down is outside both.
    EXPECT_TRUE(looksLike(pictures, shoulder + QPointF(-15, -15), QColor(Qt::blue), 1));
    EXPECT_TRUE(looksLike(pictures, elbow + QPointF(15, 15), QColor(Qt::red), 1));
    EXPECT_EQ(qAlpha(pictures.pixel((shoulder + QPointF(-19, -19)).toPoint())), 0);

    // Without a live pose no bone and no picture, but targets still.
    FollowAlongOverlayState targetsOnly;
    // The nose's dot ends at 70, clear of the area from (90, 80) that must stay empty. The dot
    // also keeps its plain colour although the lookup offers a default picture.
    targetsOnly.targetPoints.insert(QStringLiteral("nose"), QPointF(50, 50));
    const QImage noPose = render(targetsOnly, onlyShoulderAndDefault);
    EXPECT_TRUE(looksLike(noPose, QPointF(50, 50), QColor(0xff, 0x3b, 0x30), 0.9));
    EXPECT_TRUE(isEmpty(noPose, QRect(90, 80, 200, 200)));
}

TEST(FollowAlongOverlayCanvas, PopupsStandBesideTheirJointRiseAndFade)
{
    const QPointF anchor(200, 150);
    struct Case
    {
        const char *name;
        QPointF offset;
    };
    // Left joints push the text right, right joints push it left, and the neck pushes it up, each
    // by 80.
    const Case cases[] = {{"left_wrist_1", {80, 0}}, {"right_ankle_1", {-80, 0}}, {"neck_1", {0, -80}}};
    const auto popupAt = [&](const char *name, double age) {
        FollowAlongOverlayState state;
        state.popups.push_back({QString::fromUtf8(name), anchor, QStringLiteral("+3"), now - age});
        return greenInk(render(state));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto fresh = popupAt(c.name, 0.7);
        ASSERT_TRUE(fresh);
        EXPECT_NEAR(fresh->centre.x(), anchor.x() + c.offset.x(), 6);
        // The vertical tolerance is wider because the ink of "+3" need not sit in the middle of
        // its line and depends on the font.
        EXPECT_NEAR(fresh->centre.y(), anchor.y() + c.offset.y(), 10);
        EXPECT_NEAR(fresh->strongest, 0xc7, 4);

        // At 0.9 s: 14 pt higher at opacity 0.6; at 0.95 s 17.5 pt at half opacity; gone from 1.2 s.
        const auto fading = popupAt(c.name, 0.9);
        ASSERT_TRUE(fading);
        // Later ages are compared with the fresh position rather than the anchor, so the font's
        // own offset cancels out and the tolerances can be tight.
        EXPECT_NEAR(fading->centre.x(), fresh->centre.x(), 0.5);
        EXPECT_NEAR(fading->centre.y(), fresh->centre.y() - 14, 1);
        // The expected values follow one line from 0.7 s on: opacity 1 - 2 * 0.2 = 0.6 and a rise
        // of 70 * 0.2 = 14. At 0.95 s the same line gives 0.5 and 17.5, and opacity reaches 0 at
        // 1.2 s.
        EXPECT_NEAR(fading->strongest, 0.6 * 0xc7, 5);
        const auto half = popupAt(c.name, 0.95);
        ASSERT_TRUE(half);
        EXPECT_NEAR(half->centre.y(), fresh->centre.y() - 17.5, 1);
        EXPECT_FALSE(popupAt(c.name, 1.2));
        EXPECT_FALSE(popupAt(c.name, 3));
    }
}

TEST(FollowAlongOverlayCanvas, StartCircleWhileCalibrating)
{
    const QPointF centre(200, 150);
    const QPointF right = centre + QPointF(44, 0), left = centre - QPointF(44, 0), bottom = centre + QPointF(0, 44);
    // The green arc lies over the white ring.
    const double arcOpacity = 0.95 + 0.8 * 0.05;
    // Adds the premultiplied shares of arc and white ring, then divides by the joint opacity, as
    // pixelColor() does. For red 52: (49.4 + 10.2) / 0.99 is about 60.
    const auto arcOverRing = [&](int part) { return int(std::lround((part * 0.95 + 255 * 0.8 * 0.05) / arcOpacity)); };
    const QColor arc(arcOverRing(green.red()), arcOverRing(green.green()), arcOverRing(green.blue()));
    struct Probe
    {
        QPointF at;
        QColor colour;
        double opacity;
    };
    struct Case
    {
        const char *what;
        double progress;
        std::vector<Probe> probes;
    };
    // The offset (31, 31) is 43.8 from the centre, so it lies on the ring of radius 44. At 0.5 the
    // bottom is where the arc ends and is not probed; at 1.5 it is well inside the arc.
    const Case cases[] = {
        {"progress 0: ring and disc", 0, {{right, white, 0.8}, {left, white, 0.8}, {centre, black, 0.25}}},
        {"progress 0.5: the right half", 0.5,
         {{right, arc, arcOpacity}, {centre + QPointF(31, 31), arc, arcOpacity}, {left, white, 0.8}, {centre, black, 0.25}}},
        {"progress above 1: the whole circle", 1.5, {{right, arc, arcOpacity}, {left, arc, arcOpacity}, {bottom, arc, arcOpacity}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FollowAlongOverlayState state;
        state.isCalibrating = true;
        state.startCircleCenter = centre;
        state.startCircleProgress = c.progress;
        const QImage image = render(state);
        for (const Probe &probe : c.probes)
            EXPECT_TRUE(looksLike(image, probe.at, probe.colour, probe.opacity));
    }

    // Nothing in gameplay, and nothing before the screen placed the circle.
    for (const auto &[calibrating, at] : {std::pair{false, centre}, std::pair{true, QPointF(0, 0)}}) {
        // Each pair breaks one condition only. A circle drawn at (0, 0) would still leave a
        // quarter in the canvas corner, so an empty picture proves that it was skipped.
        FollowAlongOverlayState state;
        state.isCalibrating = calibrating;
        state.startCircleCenter = at;
        state.startCircleProgress = 0.5;
        EXPECT_TRUE(isEmpty(render(state), QRect(QPoint(0, 0), canvasSize)));
    }
}
