#pragma once
// The native side of the 2D skeleton diagnostics page ("Vision2DDebug/vision2d-debug.html", handler
// "vision2DDebugHost", protocol version 1): the shared diagnostics bridge with the 2D page's
// configuration and its one display option, the labels.
//
// makeVision2DFramePayload() turns one frame, and optionally the ski classifier's read-out, into the JSON
// object the page draws: joints exactly as the chain delivered them (normalized, origin lower left,
// neither turned nor mirrored; "isMirrored" tells the page to mirror), non-finite values left out.
//
// Main thread only.
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "pose/Vision2DDebugFrame.h"
#include "visiondebug/VisionDebugWebBridge.h"

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

QJsonObject makeVision2DFramePayload(const Vision2DDebugFrame &frame,
                                     const std::optional<SkiBody2DControlDiagnostics> &diagnostics = std::nullopt);

class Vision2DDebugWebBridge : public VisionDebugWebBridge
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The 2D diagnostics model makes its bridge")

public:
    // The page calls, each the body of a function of one parameter, "argument".
    static inline const QString setDisplayScript = QStringLiteral("return window.vision2DDebug.setDisplay(argument);");
    static inline const QString updateFrameScript = QStringLiteral("return window.vision2DDebug.updateFrame(argument);");
    static inline const QString clearFrameScript = QStringLiteral("return window.vision2DDebug.clearFrame();");

    static Configuration configuration();

    // Over a GameWebView of the program's GameWeb folder with the 2D diagnostics configuration.
    explicit Vision2DDebugWebBridge(QObject *parent = nullptr);
    // Over any host (tests); the host should carry the 2D diagnostics configuration.
    explicit Vision2DDebugWebBridge(std::unique_ptr<GameWebPageHosting> host, QObject *parent = nullptr);

    bool showLabels() const;

    Q_INVOKABLE void setDisplay(bool showLabels);
    // Replaces whatever waits with this payload, or with a clear when there is none, and sends it when allowed.
    void updateFrame(const std::optional<QJsonObject> &payload) { sendFrame(payload); }
};
