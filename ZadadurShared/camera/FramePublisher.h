#pragma once
// How captured frames reach their consumers. A FrameSubject passes every frame it is sent straight on
// to its current subscribers, on the sending thread (the capture's video queue); with no subscriber the
// frame is simply dropped, and frames are never copied or kept. A FramePublisher is the
// subscribe-only face of one subject that the capture source hands out.
//
// sink() returns a FrameSubscription; frames flow until it is cancelled or destroyed. Cancelling waits
// for a delivery to that subscriber that is in progress on another thread, so once cancel() returns the
// subscriber is not running and will not be called again (cancelling from inside the subscriber itself
// is allowed). A subscriber must therefore never wait for the thread that cancels it.
// Thread-safe.
#include "camera/VideoFrame.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class FrameSubject;

class FrameSubscription
{
public:
    FrameSubscription() = default;
    FrameSubscription(FrameSubscription &&other) noexcept = default;
    FrameSubscription &operator=(FrameSubscription &&other) noexcept;
    ~FrameSubscription() { cancel(); }

    void cancel();
    bool isActive() const { return static_cast<bool>(m_subscriber); }

    struct Subscriber;

private:
    friend class FrameSubject;
    FrameSubscription(std::weak_ptr<FrameSubject> subject, std::shared_ptr<Subscriber> subscriber);

    std::weak_ptr<FrameSubject> m_subject;
    std::shared_ptr<Subscriber> m_subscriber;
};

class FramePublisher
{
public:
    FramePublisher() = default; // publishes nothing

    FrameSubscription sink(std::function<void(const VideoFrame &)> receiveValue) const;
    bool isNull() const { return !m_subject; }
    // How many subscriptions are active (0 for a null publisher).
    std::size_t subscriberCount() const;

    friend bool operator==(const FramePublisher &a, const FramePublisher &b) { return a.m_subject == b.m_subject; }

private:
    friend class FrameSubject;
    explicit FramePublisher(std::shared_ptr<FrameSubject> subject);

    std::shared_ptr<FrameSubject> m_subject;
};

class FrameSubject : public std::enable_shared_from_this<FrameSubject>
{
public:
    static std::shared_ptr<FrameSubject> make();

    void send(const VideoFrame &frame);
    FrameSubscription sink(std::function<void(const VideoFrame &)> receiveValue);
    FramePublisher eraseToAnyPublisher();
    bool hasSubscribers() const;
    std::size_t subscriberCount() const;

private:
    friend class FrameSubscription;
    FrameSubject() = default;
    void remove(const std::shared_ptr<FrameSubscription::Subscriber> &subscriber);

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<FrameSubscription::Subscriber>> m_subscribers;
};
