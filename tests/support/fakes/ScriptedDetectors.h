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
    // Runs the hook, if any, with the picture, then gives the next answer.
    Result answer(const VisionImage &image)
    {
        std::function<void(const VisionImage &)> hook;
        Answer answer;
        {
            std::lock_guard lock(m_mutex);
            hook = m_onCall;
        }
        // Outside the lock: a hook may hold the caller until the test lets it go.
        if (hook)
            hook(image);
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
    // Called with every picture before answering (on the caller's thread). A test may set it while a
    // chain's queue is calling; a call that has begun keeps the hook it found.
    void setOnCall(std::function<void(const VisionImage &)> hook)
    {
        std::lock_guard lock(m_mutex);
        m_onCall = std::move(hook);
    }

private:
    mutable std::mutex m_mutex;
    std::function<void(const VisionImage &)> m_onCall;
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
        return script.answer(image);
    }
};

class ScriptedBodyDetector : public BodyPoseDetecting
{
public:
    Script<std::vector<BodyPoseObservation>> script;
    std::vector<BodyPoseObservation> detectBodies(const VisionImage &image) override
    {
        return script.answer(image);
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
        return script.answer(image);
    }
};

class ScriptedBody3DDetector : public BodyPose3DDetecting
{
public:
    Script<std::vector<BodyPose3DObservation>> script;
    std::vector<BodyPose3DObservation> detectBodies3D(const VisionImage &image) override
    {
        return script.answer(image);
    }
};
