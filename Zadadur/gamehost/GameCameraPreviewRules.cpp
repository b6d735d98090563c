/*
 * Maps joint locations to canvas points by turning, mirroring and scaling them, and does the sums
 * for the card's drag and readout. No state is kept. canvasPoint expects a picture with sides
 * above zero and does not look at confidence, which is isUsable's part.
 */
#include "gamehost/GameCameraPreviewRules.h"

#include <algorithm>
#include <cmath>

std::optional<QPointF> GameCameraPreviewRules::canvasPoint(const QPointF &location, const Vision2DDebugFrame &frame,
                                                           const QSizeF &canvasSize)
{
    const double rotation = frame.imageRotationDegrees;
    if (!std::isfinite(rotation))
        return std::nullopt;
    // std::round rounds halves away from zero.
    const double quarterTurns = std::round(rotation / 90);
    // fmod keeps the sign, hence the added 4: -90 degrees gives -1, then 3; 450 gives 5, then 1.
    const int k = int(std::fmod(std::fmod(quarterTurns, 4) + 4, 4));
    const double x = location.x();
    const double y = location.y();
    const double width = frame.imageSize.width();
    const double height = frame.imageSize.height();
    double u = x, v = y, sw = width, sh = height;
    switch (k) {
    case 1: u = 1 - y; v = x; sw = height; sh = width; break;
    case 2: u = 1 - x; v = 1 - y; break;
    case 3: u = y; v = 1 - x; sw = height; sh = width; break;
    default: break;
    }
    // The larger ratio fills the canvas: 640x480 on 320x320 scales by 0.667, giving a width of
    // 426.7 that starts at -53.3.
    const double scale = std::max(canvasSize.width() / sw, canvasSize.height() / sh);
    const double canvasX = (frame.isMirrored ? u : 1 - u) * sw * scale + (canvasSize.width() - sw * scale) / 2;
    // Locations count upwards and the canvas downwards, hence 1 - v.
    const double canvasY = (1 - v) * sh * scale + (canvasSize.height() - sh * scale) / 2;
    return QPointF(canvasX, canvasY);
}

bool GameCameraPreviewRules::isUsable(const Vision2DDebugFrame &frame, Vision2DDebugJoint joint)
{
    const auto found = frame.points.find(joint);
    return found != frame.points.end() && std::isfinite(found->second.location.x())
        && std::isfinite(found->second.location.y()) && found->second.confidence >= minimumConfidence;
}

double GameCameraPreviewRules::resizedWidth(double startWidth, double dx, double dy)
{
    const double vertical = dy * aspectRatio;
    // A drag of (-30, 30) counts 40 vertically against 30, so the width grows by 40.
    const double change = std::abs(vertical) <= std::abs(dx) ? -dx : vertical;
    return std::min(maximumWidth, std::max(minimumWidth, startWidth + change));
}

int GameCameraPreviewRules::roundedPoints(double value)
{
    return std::isfinite(value) ? int(std::lround(value)) : 0;
}
