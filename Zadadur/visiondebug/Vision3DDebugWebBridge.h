#pragma once
// The native side of the 3D skeleton diagnostics page ("Vision3DDebug/vision3d-debug.html", handler
// "vision3DDebugHost", protocol version 2): the shared diagnostics bridge with the 3D page's
// configuration, its two display options (labels, camera origin) and the view reset.
//
// The payload of one SkiVision3DFrame holds the joints in metres as the frame has them (body space:
// pelvis at the origin, x to the picture's right, y up, z towards the camera), the framing status, and,
// only when every value is finite, the camera's pose relative to the pelvis (16 numbers, column-major)
// and the pelvis in camera space. Non-finite joints are left out.
//
// Main thread only.
#include "gamehost/GameRawValueText.h"
#include "pose/SkiVision3DFrame.h"
#include "visiondebug/VisionDebugWebBridge.h"

#include <QJsonObject>
#include <QMatrix4x4>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

// Whether the top of the head, both wrists and both ankles project inside the picture's safe area.
enum class Vision3DFramingStatus { fullBody, edgeRisk, unavailable };

template <>
struct EngineRawValues<Vision3DFramingStatus>
{
    static constexpr std::array<std::string_view, 3> values{"fullBody", "edgeRisk", "unavailable"};
};

// The inclusive range of normalized image coordinates that counts as inside.
inline constexpr double vision3DFramingMinimum = 0.04;
inline constexpr double vision3DFramingMaximum = 0.96;

// From the projected joints as delivered (normalized, origin lower left, upright pictures): unavailable
// when any of the five joints lacks a finite point, fullBody when all ten coordinates lie inside,
// edgeRisk otherwise.
Vision3DFramingStatus vision3DFramingStatus(const SkiVision3DFrame &frame);
// "fullBody", "edgeRisk", "unavailable".
QString vision3DFramingStatusName(Vision3DFramingStatus status);
// The matrix column by column (element 4 × column + row; the translation at 12 to 14); none when any
// value is not finite.
std::optional<std::array<double, 16>> vision3DCameraOriginMatrixValues(const QMatrix4x4 &matrix);
QJsonObject makeVision3DFramePayload(const SkiVision3DFrame &frame);

class Vision3DDebugWebBridge : public VisionDebugWebBridge
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The 3D diagnostics model makes its bridge")

public:
    // The page calls, each the body of a function of one parameter, "argument".
    static inline const QString setDisplayScript = QStringLiteral("return window.vision3DDebug.setDisplay(argument);");
    static inline const QString resetCameraScript = QStringLiteral("return window.vision3DDebug.resetCamera();");
    static inline const QString updateFrameScript = QStringLiteral("return window.vision3DDebug.updateFrame(argument);");
    static inline const QString clearFrameScript = QStringLiteral("return window.vision3DDebug.clearFrame();");

    static Configuration configuration();

    // Over a GameWebView of the program's GameWeb folder with the 3D diagnostics configuration.
    explicit Vision3DDebugWebBridge(QObject *parent = nullptr);
    // Over any host (tests); the host should carry the 3D diagnostics configuration.
    explicit Vision3DDebugWebBridge(std::unique_ptr<GameWebPageHosting> host, QObject *parent = nullptr);

    // The insets are the page's widths, in pixels at either side, that the screen covers with its own
    // panels: the page centres its view between them and keeps its labels there.
    Q_INVOKABLE void setDisplay(bool showLabels, bool showCameraOrigin, double leftInset = 0, double rightInset = 0);
    // Asks a ready page to restore its first view; nothing in any other state, and nothing is remembered.
    Q_INVOKABLE void resetCamera();
    // The frame's payload, or a clear for none.
    void updateFrame(const std::optional<SkiVision3DFrame> &frame);
};
