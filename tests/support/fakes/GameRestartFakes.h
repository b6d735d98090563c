#pragma once
// A camera input for the raise-your-wrist restart that the test drives by hand (its onFrame and onError
// are the controller's), and a camera device that is only an identity.
#include "camera/CaptureDevice.h"
#include "camera/CaptureSession.h"
#include "gamehost/GameRestartCameraInput.h"

#include <memory>

class FakeRestartInput : public GameRestartCameraInput
{
public:
    std::shared_ptr<CaptureSession> captureSession() const override { return running ? session : nullptr; }
    void start(const CaptureDevicePointer &camera) override
    {
        ++starts;
        running = true;
        startedWith = camera;
    }
    void stop() override
    {
        ++stops;
        running = false;
    }

    std::shared_ptr<CaptureSession> session = std::make_shared<CaptureSession>();
    int starts = 0;
    int stops = 0;
    bool running = false;
    CaptureDevicePointer startedWith;
};

class IdentityCamera : public CaptureDevice
{
public:
    QString uniqueID() const override { return QStringLiteral("fake:restart"); }
    QString localizedName() const override { return QStringLiteral("Fake"); }
    CaptureDeviceType deviceType() const override { return CaptureDeviceType::externalCamera; }
    CaptureDevicePosition position() const override { return CaptureDevicePosition::unspecified; }
    std::vector<CaptureFrameRateRange> activeFormatFrameRateRanges() const override { return {}; }
    bool lockForConfiguration(QString *) override { return true; }
    void unlockForConfiguration() override {}
    std::unique_ptr<CaptureSource> makeSource(QString *) override { return nullptr; }
};

// A frame of our (upright) cameras with the wrists at the given picture locations (origin lower left).
inline Vision2DDebugFrame uprightWristFrame(bool mirrored, std::optional<QPointF> left, std::optional<QPointF> right = {},
                                            float confidence = 0.9f)
{
    Vision2DDebugFrame frame;
    frame.imageSize = QSizeF(640, 480);
    frame.isMirrored = mirrored;
    if (left)
        frame.points[Vision2DDebugJoint::leftWrist] = {*left, confidence};
    if (right)
        frame.points[Vision2DDebugJoint::rightWrist] = {*right, confidence};
    return frame;
}
