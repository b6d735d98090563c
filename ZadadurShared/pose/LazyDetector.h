#pragma once
// Detectors made on first use, on the thread that first asks (a chain's video queue, the head tracker's
// analysis queue): making a real detector loads its models, which takes a while and fails with a
// VisionRequestError when a model is missing or damaged. Wrapped this way, such a failure shows as a
// failure of the frames instead of an exception where the chain or tracker is created; it is thrown
// as a std::runtime_error (the request could not be performed at all, as opposed to a request that
// failed), and making is tried again at the next frame. The standard factories make the real detectors
// of ZadadurPlatform/vision. One instance per stream of pictures, used by one thread at a time.
#include "vision/VisionRequests.h"

#include <functional>
#include <memory>
#include <stdexcept>

template<typename Interface>
class LazyDetector
{
public:
    using Factory = std::function<std::shared_ptr<Interface>()>;

    explicit LazyDetector(Factory make) : m_make(std::move(make)) {}

protected:
    Interface &detector()
    {
        if (!m_detector) {
            try {
                if (m_make)
                    m_detector = m_make();
            } catch (const std::exception &error) {
                throw std::runtime_error(error.what());
            }
            if (!m_detector)
                throw std::runtime_error("no detector");
        }
        return *m_detector;
    }

private:
    Factory m_make;
    std::shared_ptr<Interface> m_detector;
};

class LazyFaceDetector : public FaceRectanglesDetecting, LazyDetector<FaceRectanglesDetecting>
{
public:
    using LazyDetector::LazyDetector;
    static std::shared_ptr<FaceRectanglesDetecting> standard();
    std::vector<FaceObservation> detectFaces(const VisionImage &image) override { return detector().detectFaces(image); }
};

class LazyBodyDetector : public BodyPoseDetecting, LazyDetector<BodyPoseDetecting>
{
public:
    using LazyDetector::LazyDetector;
    static std::shared_ptr<BodyPoseDetecting> standard();
    std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) override
    {
        return detector().detectBodies(image);
    }
};

class LazyHandDetector : public HandPoseDetecting, LazyDetector<HandPoseDetecting>
{
public:
    using LazyDetector::LazyDetector;
    static std::shared_ptr<HandPoseDetecting> standard();
    std::vector<HandPoseObservation> detectHands(const VisionImage &image, int maximumHands) override
    {
        return detector().detectHands(image, maximumHands);
    }
};

class LazyBody3DDetector : public BodyPose3DDetecting, LazyDetector<BodyPose3DDetecting>
{
public:
    using LazyDetector::LazyDetector;
    static std::shared_ptr<BodyPose3DDetecting> standard();
    std::vector<BodyPose3DObservation> detectBodies3D(const VisionImage &image) override
    {
        return detector().detectBodies3D(image);
    }
};
