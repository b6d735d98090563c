// Where a joint lands on a camera preview, and the resizable card's size and drag.
#include "gamehost/GameCameraPreviewRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Vision2DDebugFrame frameOf(double rotation, bool mirrored, QSizeF imageSize = QSizeF(1280, 720))
{
    Vision2DDebugFrame frame;
    frame.imageRotationDegrees = rotation;
    frame.isMirrored = mirrored;
    frame.imageSize = imageSize;
    return frame;
}

TEST(GameCameraPreviewRules, CanvasPoints)
{
    const QSizeF portrait(360, 640);
    const struct {
        const char *name;
        Vision2DDebugFrame frame;
        QPointF joint;
        QSizeF canvas;
        QPointF expected;
    } cases[] = {
        // A picture turned by a quarter: 1280 × 720 stands 720 × 1280 and fills 360 × 640 at scale 0.5.
        {"turned, centre", frameOf(90, false), QPointF(0.5, 0.5), portrait, QPointF(180, 320)},
        {"turned, low", frameOf(90, false), QPointF(0.25, 0.5), portrait, QPointF(180, 480)},
        {"turned, not mirrored", frameOf(90, false), QPointF(0.5, 0.2), portrait, QPointF(72, 320)},
        {"turned, mirrored", frameOf(90, true), QPointF(0.5, 0.2), portrait, QPointF(288, 320)},
        {"turned, rounded to a quarter", frameOf(100, false), QPointF(0.5, 0.2), portrait, QPointF(72, 320)},
        {"turned backwards", frameOf(-270, false), QPointF(0.5, 0.2), portrait, QPointF(72, 320)},
        // Our upright pictures: a point high in the picture lands high on the canvas, on the picture's
        // side when shown mirrored (the canvas is mirrored when the frame is not).
        {"upright, mirrored", frameOf(0, true, QSizeF(640, 480)), QPointF(0.25, 0.75), QSizeF(320, 240),
         QPointF(80, 60)},
        {"upright, not mirrored", frameOf(0, false, QSizeF(640, 480)), QPointF(0.25, 0.75), QSizeF(320, 240),
         QPointF(240, 60)},
        // Aspect fill, centred: a 4:3 picture in a square canvas is cropped at the sides.
        {"upright, cropped", frameOf(0, true, QSizeF(640, 480)), QPointF(0, 1), QSizeF(240, 240), QPointF(-40, 0)},
        {"half turn", frameOf(180, true, QSizeF(640, 480)), QPointF(0.25, 0.75), QSizeF(320, 240), QPointF(240, 180)},
    };
    for (const auto &c : cases) {
        const auto point = GameCameraPreviewRules::canvasPoint(c.joint, c.frame, c.canvas);
        ASSERT_TRUE(point) << c.name;
        EXPECT_NEAR(point->x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(point->y(), c.expected.y(), 1e-9) << c.name;
    }
    EXPECT_FALSE(GameCameraPreviewRules::canvasPoint(QPointF(0.5, 0.5), frameOf(std::nan(""), false), portrait));
    EXPECT_FALSE(GameCameraPreviewRules::canvasPoint(QPointF(0.5, 0.5), frameOf(INFINITY, false), portrait));
}

TEST(GameCameraPreviewRules, UsableJoints)
{
    Vision2DDebugFrame frame;
    frame.points[Vision2DDebugJoint::leftHip] = {QPointF(0.5, 0.5), 0.5f};
    frame.points[Vision2DDebugJoint::rightHip] = {QPointF(0.5, 0.5), 0.49f};
    frame.points[Vision2DDebugJoint::nose] = {QPointF(std::nan(""), 0.5), 1};
    EXPECT_TRUE(GameCameraPreviewRules::isUsable(frame, Vision2DDebugJoint::leftHip));
    EXPECT_FALSE(GameCameraPreviewRules::isUsable(frame, Vision2DDebugJoint::rightHip));
    EXPECT_FALSE(GameCameraPreviewRules::isUsable(frame, Vision2DDebugJoint::nose));
    EXPECT_FALSE(GameCameraPreviewRules::isUsable(frame, Vision2DDebugJoint::neck));
}

TEST(GameCameraPreviewRules, DraggingTheCornerHandle)
{
    const struct {
        double dx, dy, expected;
    } cases[] = {
        {-100, 0, 420}, // left enlarges
        {0, 60, 400},   // down enlarges, counted in width units (60 × 4/3)
        {-30, 30, 360}, // the vertical 40 beats the horizontal 30
        {-40, 30, 360}, // a tie goes to the horizontal
        {200, 0, 244},  // never below 244
        {-600, 0, 720}, // never above 720
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(GameCameraPreviewRules::resizedWidth(320, c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST(GameCameraPreviewRules, CardSizeAndReadout)
{
    EXPECT_DOUBLE_EQ(GameCameraPreviewRules::cardHeight(320), 240);
    EXPECT_EQ(GameCameraPreviewRules::roundedPoints(300.5), 301);
    EXPECT_EQ(GameCameraPreviewRules::roundedPoints(GameCameraPreviewRules::cardHeight(300.5)), 225);
    EXPECT_EQ(GameCameraPreviewRules::roundedPoints(std::nan("")), 0);
}

} // namespace
