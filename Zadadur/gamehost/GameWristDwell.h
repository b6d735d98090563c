#pragma once
// The dwell of the raise-your-wrist restart: each tracked wrist is a cursor in unit coordinates of the
// restart surface (x to the right, y downwards, 0 to 1), and holding one cursor inside the circle
// inscribed in the restart button for 3 seconds triggers the restart once. Times are media-clock
// seconds. A plain value; any thread.
#include "common/EngineVision2DFrame.h"
#include "pose/Vision2DDebugFrame.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <map>
#include <optional>

struct GameWristDwell
{
    enum class Wrist { left, right };
    // Every loop over the wrists runs left first.
    static constexpr std::array<Wrist, 2> allWrists{Wrist::left, Wrist::right};
    static QString rawValue(Wrist wrist);

    using Cursors = std::map<Wrist, QPointF>;

    static constexpr double dwellSeconds = 3.0;
    // A longer pause between frames, or a clock step backwards, starts every wrist's dwell over.
    static constexpr double maximumFrameGap = 0.25;
    static constexpr float minimumConfidence = 0.5f;

    Cursors cursors;
    double progress = 0;
    bool didTrigger = false;
    std::map<Wrist, double> enteredAt;
    std::optional<double> lastFrameTime;

    bool operator==(const GameWristDwell &) const = default;

    // The cursors of a frame of our cameras (upright pictures). The cursor rule below was written for
    // pictures turned by a quarter turn before analysis, so the frame's points reach it through the
    // engines' adapter, (x, y) → (y, 1 − x): a raised hand moves its cursor up.
    static Cursors cursorsFrom(const std::optional<Vision2DDebugFrame> &frame);
    // The cursor rule itself, on points already turned: left and right wrist, each when its location is
    // finite, its confidence at least 0.5 and both coordinates within 0...1; the cursor is (y or 1 − y
    // when not mirrored, 1 − x).
    static Cursors cursorsFromTurnedFrame(const EngineVision2DFrame &frame);

    // One step per camera frame against the target (surface points) on a surface of the given size.
    void update(const Cursors &newCursors, const QRectF &target, const QSizeF &surfaceSize, double time);
    // Cursors and entry times emptied, progress 0, no last frame time; the trigger flag stays.
    void reset();

    // A usable target: finite, with width and height above 0.
    static bool isUsableTarget(const QRectF &target);
};
