/*
 * Translates pose frames and ski diagnostics into the JSON the page draws, and gives the shared
 * bridge this page's scripts, texts and display option. The model builds a payload with
 * makeVision2DFramePayload() and hands it to updateFrame(); sending is left to the base class.
 */
#include "visiondebug/Vision2DDebugWebBridge.h"

#include <cmath>

namespace {

// JSON has no NaN or infinity, so such a value, like a missing one, leaves its key out altogether.
void insertFinite(QJsonObject &object, const QString &key, const std::optional<double> &value)
{
    if (value && std::isfinite(*value))
        object.insert(key, *value);
}

} // namespace

QJsonObject makeVision2DFramePayload(const Vision2DDebugFrame &frame,
                                     const std::optional<SkiBody2DControlDiagnostics> &diagnostics)
{
    QJsonObject joints;
    for (const auto &[joint, point] : frame.points) {
        const double x = point.location.x();
        const double y = point.location.y();
        const double confidence = point.confidence;
        // One bad number drops the whole joint: x = NaN with y = 0.4 sends nothing for it. Low
        // confidence alone doesn't, so weak joints are sent too.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(confidence))
            continue;
        joints.insert(joint.rawValue(), QJsonObject{{QStringLiteral("x"), x},
                                                    {QStringLiteral("y"), y},
                                                    {QStringLiteral("confidence"), confidence}});
    }
    QJsonObject payload{
        {QStringLiteral("timestamp"), frame.timestamp},
        {QStringLiteral("confidence"), double(frame.observationConfidence)},
        {QStringLiteral("coordinateSpace"), QStringLiteral("visionNormalizedImage")},
        {QStringLiteral("imageWidth"), frame.imageSize.width()},
        {QStringLiteral("imageHeight"), frame.imageSize.height()},
        {QStringLiteral("isMirrored"), frame.isMirrored},
        {QStringLiteral("joints"), joints},
    };
    // No diagnostics means no "skiControls" key, whereas diagnostics without usable values still
    // add an empty object.
    if (!diagnostics)
        return payload;
    QJsonObject skiControls;
    insertFinite(skiControls, QStringLiteral("hipCenterX"), diagnostics->hipCenterX);
    insertFinite(skiControls, QStringLiteral("leftTurnBoundaryX"), diagnostics->leftTurnBoundaryX);
    insertFinite(skiControls, QStringLiteral("rightTurnBoundaryX"), diagnostics->rightTurnBoundaryX);
    insertFinite(skiControls, QStringLiteral("standingHipY"), diagnostics->standingHipY);
    insertFinite(skiControls, QStringLiteral("crouchThresholdY"), diagnostics->crouchThresholdY);
    payload.insert(QStringLiteral("skiControls"), skiControls);
    return payload;
}

VisionDebugWebBridge::Configuration Vision2DDebugWebBridge::configuration()
{
    // The values are positional and many are plain strings, so two swapped entries would still
    // compile. The %@ marks are slots for later text and have to survive translation.
    return {
        &GameWebViewConfiguration::vision2DDebug(),
        QStringLiteral("vision2d-debug"),
        QStringLiteral("canvas2d"),
        setDisplayScript,
        updateFrameScript,
        clearFrameScript,
        QJsonObject{{QStringLiteral("showLabels"), true}},
        QStringLiteral("缺少 2D 调试资源：%@"),
        QStringLiteral("2D 页面加载失败：%@"),
        QStringLiteral("2D 画布进程已终止"),
        QStringLiteral("2D 页面未能确认二维画布"),
        QStringLiteral("2D 页面错误 [%@]：%@"),
        QStringLiteral("更新 2D 画布显示设置失败：%@"),
        QStringLiteral("更新 2D 关键点画布失败：%@"),
    };
}

// configuration() is static, so it can be called here before the base exists.
Vision2DDebugWebBridge::Vision2DDebugWebBridge(QObject *parent)
    : VisionDebugWebBridge(configuration(), parent)
{
}

Vision2DDebugWebBridge::Vision2DDebugWebBridge(std::unique_ptr<GameWebPageHosting> host, QObject *parent)
    : VisionDebugWebBridge(configuration(), std::move(host), parent)
{
}

bool Vision2DDebugWebBridge::showLabels() const
{
    // Falls back to true when the option is absent or not a bool, matching the initial value in
    // configuration().
    return displayOptions().value(QStringLiteral("showLabels")).toBool(true);
}

void Vision2DDebugWebBridge::setDisplay(bool showLabels)
{
    // The key has to be spelled as in showLabels() and configuration(), because only this string
    // ties them together.
    setDisplayOptions(QJsonObject{{QStringLiteral("showLabels"), showLabels}});
}
