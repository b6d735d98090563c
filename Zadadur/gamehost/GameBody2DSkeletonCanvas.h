#pragma once
// The skeleton layer of GameBody2DCameraPreview.qml: over the mirrored camera picture it draws the bones
// of a Vision2DDebugFrame in cyan, a dashed yellow line through the centre of the hips and a white dot
// on every usable joint (present, finite, at least 0.5 confident), each at its canvas point
// (GameCameraPreviewRules::canvasPoint). Nothing is drawn without a frame, for a picture without size or
// for a rotation that is not a finite number. Main thread only.
#include "pose/Vision2DDebugFrame.h"

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class GameBody2DSkeletonCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A Vision2DDebugFrame, or undefined for none.
    Q_PROPERTY(QVariant frame READ frameVariant WRITE setFrameVariant NOTIFY frameChanged)

public:
    explicit GameBody2DSkeletonCanvas(QQuickItem *parent = nullptr);

    QVariant frameVariant() const;
    void setFrameVariant(const QVariant &frame);
    const std::optional<Vision2DDebugFrame> &frame() const { return m_frame; }

    // The canvas points of the usable joints, by joint raw value, as drawn (for tests and overlays).
    Q_INVOKABLE QVariantMap jointPoints() const;

    void paint(QPainter *painter) override;

signals:
    void frameChanged();

private:
    std::optional<Vision2DDebugFrame> m_frame;
};
