#pragma once
// Detectors that answer from a script instead of looking at the picture: each call takes the next
// scripted answer, once each; with none left the last one repeats (an empty result before any).
// An answer may be a thrown error. Thread-safe.
#include "vision/VisionRequests.h"

#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

template<typename Result>
class Script
{
public:
    using Answer = std::variant<Result, std::exception_ptr>;

    void push(Result result)
    {
        std::lock_guard lock(m_mutex);
        m_answers.push_back(std::move(result));
    }
    void pushError(std::exception_ptr error)
    {
        std::lock_guard lock(m_mutex);
        m_answers.push_back(error);
    }
    Result next()
    {
        Answer answer;
        {
            std::lock_guard lock(m_mutex);
            ++m_calls;
            if (!m_answers.empty()) {
                m_last = m_answers.front();
                m_answers.pop_front();
            }
            answer = m_last;
        }
        if (auto *error = std::get_if<std::exception_ptr>(&answer))
            std::rethrow_exception(*error);
        return std::get<Result>(answer);
    }
    int calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    // Called with every picture before answering (on the caller's thread).
    std::function<void(const VisionImage &)> onCall;

private:
    mutable std::mutex m_mutex;
    std::deque<Answer> m_answers;
    Answer m_last = Result{};
    int m_calls = 0;
};

class ScriptedFaceDetector : public FaceRectanglesDetecting
{
public:
    Script<std::vector<FaceObservation>> script;
    std::vector<FaceObservation> detectFaces(const VisionImage &image) override
    {
        if (script.onCall)
            script.onCall(image);
        return script.next();
    }
};

class ScriptedBodyDetector : public BodyPoseDetecting
{
public:
    Script<std::vector<BodyPoseObservation>> script;
    std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) override
    {
        if (script.onCall)
            script.onCall(image);
        return script.next();
    }
};

class ScriptedHandDetector : public HandPoseDetecting
{
public:
    Script<std::vector<HandPoseObservation>> script;
    int lastMaximumHands = -1;
    std::vector<HandPoseObservation> detectHands(const VisionImage &image, int maximumHands) override
    {
        lastMaximumHands = maximumHands;
        if (script.onCall)
            script.onCall(image);
        return script.next();
    }
};

class ScriptedBody3DDetector : public BodyPose3DDetecting
{
public:
    Script<std::vector<BodyPose3DObservation>> script;
    std::vector<BodyPose3DObservation> detectBodies3D(const VisionImage &image) override
    {
        if (script.onCall)
            script.onCall(image);
        return script.next();
    }
};
