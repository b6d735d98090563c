#pragma once
// The arithmetic of the game camera previews: where a joint of a 2D frame lands on a preview canvas
// (aspect fill, centred), and the resizable card's 4:3 size and corner-handle drag. Plain functions;
// QML reads them through the singleton. Main thread for QML, any thread for the static functions.
#include "pose/Vision2DDebugFrame.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class GameCameraPreviewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr double aspectRatio = 4.0 / 3.0;
    static constexpr double minimumWidth = 244;
    static constexpr double maximumWidth = 720;
    static constexpr float minimumConfidence = 0.5f;

    // A normalized joint location of the frame (origin lower left of the analysed picture) in canvas
    // points, by the frame's rotation (quarter turns, rounded half away from zero) and mirroring: the
    // canvas shows the picture mirrored exactly when the frame is not. None when the rotation is not a
    // finite number.
    static std::optional<QPointF> canvasPoint(const QPointF &location, const Vision2DDebugFrame &frame,
                                              const QSizeF &canvasSize);
    // Present, finite and at least 0.5 confident.
    static bool isUsable(const Vision2DDebugFrame &frame, Vision2DDebugJoint joint);

    Q_INVOKABLE static double cardHeight(double width) { return width / aspectRatio; }
    Q_INVOKABLE static double cardWidth(double height) { return height * aspectRatio; }
    // The width after a drag of the bottom-left handle by (dx, dy) from a drag that began at startWidth:
    // left or down enlarges; whichever axis moved further (vertical counted in width units) decides,
    // a tie going to the horizontal.
    Q_INVOKABLE static double resizedWidth(double startWidth, double dx, double dy);
    // Rounded half away from zero, as the readout shows it.
    Q_INVOKABLE static int roundedPoints(double value);
};
