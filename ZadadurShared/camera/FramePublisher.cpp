/*
 * Hands each video frame to the subscribers in turn, on the thread that calls send. The subject's
 * mutex guards the list of subscribers, while each subscriber's own mutex is held during its call.
 * A subscription refers to its subject weakly, so it does not keep it alive. Once a cancel from
 * another thread returns, that subscriber is not called again.
 */
#include "camera/FramePublisher.h"

#include <algorithm>
#include <atomic>
#include <thread>

struct FrameSubscription::Subscriber
{
    std::function<void(const VideoFrame &)> receiveValue;
    std::mutex callMutex; // held while the subscriber runs
    std::atomic<bool> cancelled = false;
    // Equal to the default id between deliveries; lets cancel recognize a call made from within
    // the callback.
    std::atomic<std::thread::id> callingThread{};
};

FrameSubscription::FrameSubscription(std::weak_ptr<FrameSubject> subject, std::shared_ptr<Subscriber> subscriber)
    : m_subject(std::move(subject))
    , m_subscriber(std::move(subscriber))
{
}

FrameSubscription &FrameSubscription::operator=(FrameSubscription &&other) noexcept
{
    if (this != &other) {
        // Ends the subscription held so far before taking over the other; without the self-check,
        // assigning to itself would cancel it.
        cancel();
        m_subject = std::move(other.m_subject);
        m_subscriber = std::move(other.m_subscriber);
    }
    return *this;
}

void FrameSubscription::cancel()
{
    // Taking the pointer out first makes a repeated cancel return early.
    const std::shared_ptr<Subscriber> subscriber = std::move(m_subscriber);
    m_subscriber.reset();
    if (!subscriber)
        return;
    if (const std::shared_ptr<FrameSubject> subject = m_subject.lock())
        subject->remove(subscriber);
    m_subject.reset();
    // send already holds callMutex on this thread, so locking it again below would deadlock.
    if (subscriber->callingThread.load() == std::this_thread::get_id()) {
        subscriber->cancelled = true; // cancelled from inside its own delivery
        return;
    }
    std::lock_guard lock(subscriber->callMutex); // waits for a delivery in progress
    subscriber->cancelled = true;
}

FramePublisher::FramePublisher(std::shared_ptr<FrameSubject> subject)
    : m_subject(std::move(subject))
{
}

FrameSubscription FramePublisher::sink(std::function<void(const VideoFrame &)> receiveValue) const
{
    if (!m_subject)
        return {};
    return m_subject->sink(std::move(receiveValue));
}

std::size_t FramePublisher::subscriberCount() const
{
    return m_subject ? m_subject->subscriberCount() : 0;
}

std::shared_ptr<FrameSubject> FrameSubject::make()
{
    return std::shared_ptr<FrameSubject>(new FrameSubject);
}

void FrameSubject::send(const VideoFrame &frame)
{
    std::vector<std::shared_ptr<FrameSubscription::Subscriber>> subscribers;
    {
        std::lock_guard lock(m_mutex);
        if (m_subscribers.empty())
            return;
        // Copied so that callbacks run without m_mutex and can subscribe or cancel themselves. The
        // shared pointers keep a subscriber alive if it is removed meanwhile; one added meanwhile
        // starts with the next frame.
        subscribers = m_subscribers;
    }
    for (const auto &subscriber : subscribers) {
        std::lock_guard call(subscriber->callMutex);
        // Catches a subscriber cancelled after the copy was taken.
        if (subscriber->cancelled)
            continue;
        subscriber->callingThread = std::this_thread::get_id();
        subscriber->receiveValue(frame);
        subscriber->callingThread = std::thread::id();
    }
}

FrameSubscription FrameSubject::sink(std::function<void(const VideoFrame &)> receiveValue)
{
    auto subscriber = std::make_shared<FrameSubscription::Subscriber>();
    subscriber->receiveValue = std::move(receiveValue);
    {
        std::lock_guard lock(m_mutex);
        m_subscribers.push_back(subscriber);
    }
    // The weak pointer is only usable when a shared_ptr owns the subject, as make arranges.
    return FrameSubscription(weak_from_this(), std::move(subscriber));
}

FramePublisher FrameSubject::eraseToAnyPublisher()
{
    return FramePublisher(shared_from_this());
}

bool FrameSubject::hasSubscribers() const
{
    std::lock_guard lock(m_mutex);
    return !m_subscribers.empty();
}

std::size_t FrameSubject::subscriberCount() const
{
    std::lock_guard lock(m_mutex);
    return m_subscribers.size();
}

void FrameSubject::remove(const std::shared_ptr<FrameSubscription::Subscriber> &subscriber)
{
    std::lock_guard lock(m_mutex);
    std::erase(m_subscribers, subscriber);
}
