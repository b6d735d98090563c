#pragma once
// What the chain tests share: a scripted camera on a real capture source, and pushing pictures until
// the chain's detector has seen one.
#include "camera/VideoFrame.h"
#include "camera/VideoCapture.h"
#include "fakes/ScriptedCamera.h"

#include <gtest/gtest.h>

#include <atomic>

class DetectorGate;

class ChainFixture : public ::testing::Test
{
protected:
    std::shared_ptr<ScriptedCamera> camera = std::make_shared<ScriptedCamera>();
    cv::Mat picture = cv::Mat(48, 64, CV_8UC4, cv::Scalar(10, 20, 30, 255));
    double clock = 1000;

    std::shared_ptr<VideoCapture> makeCapture(bool startsEnabled = false)
    {
        auto capture = VideoCapture::create(30, startsEnabled);
        capture->setPreferredCameraDevice(camera);
        return capture;
    }

    // Pushes pictures until calls() grows (pictures sent before the chain subscribed are lost).
    bool pushUntil(const std::function<int()> &calls)
    {
        const int before = calls();
        for (int attempt = 0; attempt < 500; ++attempt) {
            camera->push(picture, clock += 1.0 / 30);
            if (waitUntil([&] { return calls() > before; }, 10))
                return true;
        }
        return false;
    }
    // Pushes pictures one at a time until the gate holds the detector. A picture the capture lets go
    // (while it rebuilds its session, before the chain has subscribed to the new publisher) is pushed
    // again; no picture is pushed while the previous one may still reach the detector.
    bool pushUntilHeld(const DetectorGate &gate);
};

// Holds a detector inside its call until opened, so that a test can act while a frame is in analysis:
// install hook() with the script's setOnCall, pushUntilHeld(gate), act, then open().
class DetectorGate
{
public:
    std::function<void(const VisionImage &)> hook()
    {
        return [this](const VisionImage &) {
            m_entered = true;
            while (!m_open)
                QThread::msleep(1);
        };
    }
    bool entered() const { return m_entered; }
    void open() { m_open = true; }

private:
    std::atomic<bool> m_entered = false;
    std::atomic<bool> m_open = false;
};

inline bool ChainFixture::pushUntilHeld(const DetectorGate &gate)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        const auto fate = camera->pushTracked(picture, clock += 1.0 / 30);
        if (!waitUntil([&] { return gate.entered() || *fate != ScriptedCamera::Fate::waiting; }))
            return false;
        if (gate.entered())
            return true;
    }
    return false;
}
