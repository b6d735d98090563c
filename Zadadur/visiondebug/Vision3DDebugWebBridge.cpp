/*
 * Judges the framing of a 3D frame, packs the frame into JSON and carries it to the diagnostics
 * page. updateFrame builds the payload and hands it to the shared bridge's sendFrame; display
 * options and the view reset go through the base in the same way. The base is set up by
 * configuration(), which supplies the page's scripts, first display options and error texts.
 * Non-finite numbers are filtered for the joints, the matrix, the camera-relative pelvis and the
 * insets, since JSON cannot express them.
 */
#include "visiondebug/Vision3DDebugWebBridge.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

QJsonObject vectorObject(const Vector3d &value)
{
    return {{QStringLiteral("x"), value.x}, {QStringLiteral("y"), value.y}, {QStringLiteral("z"), value.z}};
}

} // namespace

Vision3DFramingStatus vision3DFramingStatus(const SkiVision3DFrame &frame)
{
    bool inside = true;
    for (const SkiVision3DJoint joint : {SkiVision3DJoint::topHead, SkiVision3DJoint::leftWrist,
                                         SkiVision3DJoint::rightWrist, SkiVision3DJoint::leftAnkle,
                                         SkiVision3DJoint::rightAnkle}) {
        const auto point = frame.projectedJoints.find(joint);
        // A missing point decides at once, even if an earlier joint was already outside, so
        // unavailable outranks edgeRisk.
        if (point == frame.projectedJoints.end() || !isFinite(point->second))
            return Vision3DFramingStatus::unavailable;
        // One outside value keeps the flag false, but the loop goes on because a later joint may
        // still be missing. Both limits count as inside: 0.04 and 0.96 pass, 0.97 does not.
        for (const double value : {point->second.x(), point->second.y()})
            inside = inside && value >= vision3DFramingMinimum && value <= vision3DFramingMaximum;
    }
    return inside ? Vision3DFramingStatus::fullBody : Vision3DFramingStatus::edgeRisk;
}

QString vision3DFramingStatusName(Vision3DFramingStatus status)
{
    // The text comes from the EngineRawValues list, whose order must follow the enum's.
    return rawValueText(status);
}

std::optional<std::array<double, 16>> vision3DCameraOriginMatrixValues(const QMatrix4x4 &matrix)
{
    // Qt keeps its matrices column-major already.
    const float *data = matrix.constData();
    std::array<double, 16> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = double(data[i]);
        // One bad value rejects the whole matrix, because a pose with gaps could not be used.
        if (!std::isfinite(values[i]))
            return std::nullopt;
    }
    return values;
}

QJsonObject makeVision3DFramePayload(const SkiVision3DFrame &frame)
{
    QJsonObject joints;
    // Joints are keyed by raw name, and one that is left out has no key at all, so the page must
    // not expect all of them.
    for (const auto &[joint, position] : frame.joints3D) {
        if (position.isFinite())
            joints.insert(joint.rawValue(), vectorObject(position));
    }
    // Only an exact match is sent as "measured"; any other height estimation goes out as
    // "reference". The framing status is computed here from the same frame, so it cannot lag
    // behind the joints.
    QJsonObject payload{
        {QStringLiteral("timestamp"), frame.timestamp},
        {QStringLiteral("confidence"), double(frame.observationConfidence)},
        {QStringLiteral("bodyHeight"), frame.bodyHeight},
        {QStringLiteral("heightEstimation"), frame.heightEstimation == SkiVision3DHeightEstimation::measured
                                                 ? QStringLiteral("measured")
                                                 : QStringLiteral("reference")},
        {QStringLiteral("coordinateSpace"), QStringLiteral("rootRelative")},
        {QStringLiteral("framingStatus"), vision3DFramingStatusName(vision3DFramingStatus(frame))},
        {QStringLiteral("joints"), joints},
    };
    // The key is absent, not null, when the matrix is unusable; the same holds for
    // cameraRelativeRoot below.
    if (const auto matrix = vision3DCameraOriginMatrixValues(frame.cameraOriginMatrix)) {
        QJsonArray values;
        for (const double value : *matrix)
            values.append(value);
        payload.insert(QStringLiteral("cameraOriginMatrix"), values);
    }
    if (const auto root = frame.cameraRelativeJoints3D.find(SkiVision3DJoint::root);
        root != frame.cameraRelativeJoints3D.end() && root->second.isFinite())
        payload.insert(QStringLiteral("cameraRelativeRoot"), vectorObject(root->second));
    return payload;
}

VisionDebugWebBridge::Configuration Vision3DDebugWebBridge::configuration()
{
    // The initializers are positional and largely strings, so they must keep the order of the
    // base's Configuration. The first display options carry no insets; setDisplay adds those.
    return {
        &GameWebViewConfiguration::vision3DDebug(),
        QStringLiteral("vision3d-debug"),
        QStringLiteral("webgl"),
        setDisplayScript,
        updateFrameScript,
        clearFrameScript,
        QJsonObject{{QStringLiteral("showCameraOrigin"), true}, {QStringLiteral("showLabels"), true}},
        QStringLiteral("缺少 3D 调试资源：%@"),
        QStringLiteral("3D 页面加载失败：%@"),
        QStringLiteral("3D WebGL 进程已终止"),
        QStringLiteral("3D 页面未能确认 WebGL 资源"),
        QStringLiteral("3D 页面错误 [%@]：%@"),
        QStringLiteral("更新 3D 显示设置失败：%@"),
        QStringLiteral("更新 3D 骨架失败：%@"),
    };
}

Vision3DDebugWebBridge::Vision3DDebugWebBridge(QObject *parent)
    : VisionDebugWebBridge(configuration(), parent)
{
}

Vision3DDebugWebBridge::Vision3DDebugWebBridge(std::unique_ptr<GameWebPageHosting> host, QObject *parent)
    : VisionDebugWebBridge(configuration(), std::move(host), parent)
{
}

void Vision3DDebugWebBridge::setDisplay(bool showLabels, bool showCameraOrigin, double leftInset, double rightInset)
{
    // Negative widths become 0, and so do NaN and infinity: -12 gives 0, 300 stays 300. Without
    // the finite test, infinity would pass through max.
    const auto inset = [](double value) { return std::isfinite(value) ? std::max(0.0, value) : 0.0; };
    // All four options are sent together, so a caller that omits the insets sets them to 0.
    setDisplayOptions(QJsonObject{{QStringLiteral("showCameraOrigin"), showCameraOrigin},
                                  {QStringLiteral("showLabels"), showLabels},
                                  {QStringLiteral("insetLeft"), inset(leftInset)},
                                  {QStringLiteral("insetRight"), inset(rightInset)}});
}

void Vision3DDebugWebBridge::resetCamera()
{
    // The reset script does not use its argument, hence the null value.
    callWhileReady(resetCameraScript, QJsonValue(), QStringLiteral("重置 3D 视角失败：%@"));
}

void Vision3DDebugWebBridge::updateFrame(const std::optional<SkiVision3DFrame> &frame)
{
    // The payload is wrapped in an optional so that both branches have one type; the empty one
    // stands for a clear.
    sendFrame(frame ? std::optional(makeVision3DFramePayload(*frame)) : std::nullopt);
}
