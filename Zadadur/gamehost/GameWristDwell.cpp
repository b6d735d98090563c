/*
 * Maps wrist joints to cursors and measures how long a cursor stays on the target. A frame goes
 * through cursorsFrom() and then update(), which keeps an entry time per wrist and derives
 * progress and the trigger from it.
 */
#include "gamehost/GameWristDwell.h"

#include "engineadapters/EngineAdapters.h"

#include <algorithm>
#include <cmath>

namespace {

bool isUnitPoint(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

} // namespace

QString GameWristDwell::rawValue(Wrist wrist)
{
    return wrist == Wrist::left ? QStringLiteral("left") : QStringLiteral("right");
}

GameWristDwell::Cursors GameWristDwell::cursorsFrom(const std::optional<Vision2DDebugFrame> &frame)
{
    if (!frame)
        return {};
    return cursorsFromTurnedFrame(toEngineVision2DFrame(*frame));
}

GameWristDwell::Cursors GameWristDwell::cursorsFromTurnedFrame(const EngineVision2DFrame &frame)
{
    Cursors result;
    for (const Wrist wrist : allWrists) {
        const auto joint = wrist == Wrist::left ? EngineVision2DJoint::leftWrist : EngineVision2DJoint::rightWrist;
        const auto found = frame.points.find(joint);
        if (found == frame.points.end())
            continue;
        const EngineVision2DPoint &point = found->second;
        // A confidence that is not a number fails the comparison.
        if (!(point.confidence >= minimumConfidence) || !isUnitPoint(point.x, point.y))
            continue;
        // A turned point (0.2, 0.7) becomes (0.7, 0.8) when mirrored and (0.3, 0.8) when not.
        result[wrist] = QPointF(frame.isMirrored ? point.y : 1 - point.y, 1 - point.x);
    }
    return result;
}

bool GameWristDwell::isUsableTarget(const QRectF &target)
{
    return std::isfinite(target.x()) && std::isfinite(target.y()) && std::isfinite(target.width())
        && std::isfinite(target.height()) && target.width() > 0 && target.height() > 0;
}

void GameWristDwell::update(const Cursors &newCursors, const QRectF &target, const QSizeF &surfaceSize, double time)
{
    // After the trigger nothing changes any more, even after reset(); only a fresh value can dwell
    // again.
    if (!std::isfinite(time) || didTrigger)
        return;
    // Frames at 10.0 and 10.3 are 0.3 apart, so the dwell starts over at 10.3. A repeated time
    // also starts it over.
    if (lastFrameTime && (time <= *lastFrameTime || time - *lastFrameTime > maximumFrameGap)) {
        cursors.clear();
        enteredAt.clear();
    }
    lastFrameTime = time;
    cursors.clear();
    for (const auto &[wrist, point] : newCursors) {
        if (isUnitPoint(point.x(), point.y()))
            cursors[wrist] = point;
    }

    // With an unusable target or an empty surface both wrists lose their entry times.
    const bool usable = surfaceSize.width() > 0 && surfaceSize.height() > 0 && isUsableTarget(target);
    double best = 0;
    for (const Wrist wrist : allWrists) {
        const auto cursor = cursors.find(wrist);
        if (!usable || cursor == cursors.end()) {
            enteredAt.erase(wrist);
            continue;
        }
        const QPointF point(cursor->second.x() * surfaceSize.width(), cursor->second.y() * surfaceSize.height());
        // A button of 200 by 80 gives a radius of 40 around its centre, so its left and right ends
        // do not count.
        const double radius = std::min(target.width(), target.height()) / 2;
        const QPointF centre = target.center();
        if (std::hypot(point.x() - centre.x(), point.y() - centre.y()) <= radius) {
            // try_emplace keeps an existing entry time. Entered at 10.0, a wrist has progress 0.5
            // at 11.5 and triggers at 13.0.
            const double entered = enteredAt.try_emplace(wrist, time).first->second;
            // The further wrist counts, not the sum: 0.4 and 0.7 give 0.7.
            best = std::max(best, std::min((time - entered) / dwellSeconds, 1.0));
        } else {
            enteredAt.erase(wrist);
        }
    }
    progress = best;
    didTrigger = progress >= 1;
}

void GameWristDwell::reset()
{
    cursors.clear();
    enteredAt.clear();
    progress = 0;
    // Without a last time the next frame is not measured against an old one.
    lastFrameTime.reset();
}
