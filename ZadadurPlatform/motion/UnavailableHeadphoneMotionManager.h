#pragma once
// The system's headphone-motion source on Linux: no service reports headphone head attitude, so device
// motion is never available and no connection events come. Permission is "authorized" because nothing
// here asks the user for one. Safe from any thread.
#include "motion/HeadphoneMotionManager.h"

class UnavailableHeadphoneMotionManager final : public HeadphoneMotionManager
{
public:
    HeadphoneMotionAuthorizationStatus authorizationStatus() const override
    {
        return HeadphoneMotionAuthorizationStatus::authorized;
    }
    bool isDeviceMotionAvailable() const override { return false; }
    bool isDeviceMotionActive() const override { return false; }

    void setDelegate(std::weak_ptr<HeadphoneMotionManagerDelegate>) override { }
    void startConnectionStatusUpdates() override { }
    void stopConnectionStatusUpdates() override { }
    // Nothing to deliver: the handler is dropped at once.
    void startDeviceMotionUpdates(HeadphoneMotionQueue, HeadphoneDeviceMotionHandler) override { }
    void stopDeviceMotionUpdates() override { }
};
