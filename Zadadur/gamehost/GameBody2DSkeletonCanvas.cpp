/*
 * Keeps one debug frame and turns it into a painted skeleton and into a map of the same joint
 * positions. The frame comes in through the property setter, which stores it, announces it and
 * schedules a repaint. paint() and jointPoints() both read m_frame and share the usability test
 * and the mapping of GameCameraPreviewRules, so what QML reads agrees with what is drawn.
 * Positions are worked out anew from the item's current size on each call and are not stored.
 */
#include "gamehost/GameBody2DSkeletonCanvas.h"

#include "gamehost/GameCameraPreviewRules.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <utility>

namespace {

using J = Vision2DDebugJoint;
// A pair is drawn only when both its ends are usable: a missing elbow drops the upper arm and the
// forearm, and the other bones stay.
constexpr std::array<std::pair<J::Value, J::Value>, 13> bones{{
    {J::nose, J::neck},
    {J::leftShoulder, J::rightShoulder},
    {J::leftShoulder, J::leftElbow},
    {J::leftElbow, J::leftWrist},
    {J::rightShoulder, J::rightElbow},
    {J::rightElbow, J::rightWrist},
    {J::leftShoulder, J::leftHip},
    {J::rightShoulder, J::rightHip},
    {J::leftHip, J::rightHip},
    {J::leftHip, J::leftKnee},
    {J::leftKnee, J::leftAnkle},
    {J::rightHip, J::rightKnee},
    {J::rightKnee, J::rightAnkle},
}};

// canvasPoint divides by the picture's sides, so a zero width or height has to be stopped here.
bool isDrawable(const std::optional<Vision2DDebugFrame> &frame)
{
    return frame && frame->imageSize.width() > 0 && frame->imageSize.height() > 0
        && std::isfinite(frame->imageRotationDegrees);
}

} // namespace

GameBody2DSkeletonCanvas::GameBody2DSkeletonCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Joint positions depend on the item's size, so a resize needs a repaint even when the frame
    // stays the same.
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

QVariant GameBody2DSkeletonCanvas::frameVariant() const
{
    return m_frame ? QVariant::fromValue(*m_frame) : QVariant();
}

void GameBody2DSkeletonCanvas::setFrameVariant(const QVariant &frame)
{
    std::optional<Vision2DDebugFrame> next;
    // The exact type is asked for as well, so a value that could merely be converted to a frame
    // counts as none.
    if (frame.canConvert<Vision2DDebugFrame>() && frame.metaType() == QMetaType::fromType<Vision2DDebugFrame>())
        next = frame.value<Vision2DDebugFrame>();
    if (next == m_frame)
        return;
    // Stored before the signal, so that a handler reading the property gets the new frame.
    m_frame = std::move(next);
    emit frameChanged();
    update();
}

QVariantMap GameBody2DSkeletonCanvas::jointPoints() const
{
    QVariantMap points;
    if (!isDrawable(m_frame))
        return points;
    const QSizeF canvas(width(), height());
    for (const auto &[joint, point] : m_frame->points) {
        if (!GameCameraPreviewRules::isUsable(*m_frame, joint))
            continue;
        if (const auto at = GameCameraPreviewRules::canvasPoint(point.location, *m_frame, canvas))
            points.insert(joint.rawValue(), *at);
    }
    return points;
}

void GameBody2DSkeletonCanvas::paint(QPainter *painter)
{
    if (!isDrawable(m_frame))
        return;
    const Vision2DDebugFrame &frame = *m_frame;
    const QSizeF canvas(width(), height());
    auto pointOf = [&](Vision2DDebugJoint joint) -> std::optional<QPointF> {
        if (!GameCameraPreviewRules::isUsable(frame, joint))
            return std::nullopt;
        // at() finds its entry, because isUsable has already looked the joint up.
        return GameCameraPreviewRules::canvasPoint(frame.points.at(joint).location, frame, canvas);
    };
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath path;
    for (const auto &[from, to] : bones) {
        const auto a = pointOf(from);
        const auto b = pointOf(to);
        if (a && b) {
            // Each bone starts with its own moveTo; without it a line would run from one bone to
            // the next.
            path.moveTo(*a);
            path.lineTo(*b);
        }
    }
    painter->strokePath(path, QPen(QColor(Qt::cyan), 2));

    const auto leftHip = pointOf(J::leftHip);
    const auto rightHip = pointOf(J::rightHip);
    if (leftHip && rightHip) {
        // Hips at x 100 and 140 put the line at 120, over the full height of the canvas.
        const double x = (leftHip->x() + rightHip->x()) / 2;
        QColor yellow(Qt::yellow);
        yellow.setAlphaF(0.8f);
        QPen dashed(yellow, 1);
        dashed.setDashPattern({5, 4}); // in pen widths, which are 1
        painter->setPen(dashed);
        painter->drawLine(QPointF(x, 0), QPointF(x, canvas.height()));
    }

    // The dots come last so that they lie on top of the bones and the centre line.
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    for (const auto &[joint, point] : frame.points) {
        if (const auto at = pointOf(joint))
            painter->drawEllipse(*at, 3, 3);
    }
}
