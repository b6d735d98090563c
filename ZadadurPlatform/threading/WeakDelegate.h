#pragma once
// A weak reference to a delegate that its holder does not own: the code base's one weak-delegate type.
// The delegate class derives from WeaklyReferenced; a WeakDelegate<T> then turns null as soon as the
// delegate is destroyed, so a holder simply stops calling a delegate that is gone. A copy of a delegate
// is another delegate with a lifetime of its own.
//
// Threads: a WeakDelegate is set, read (get()) and its delegate called on one thread, the thread on which
// the delegate is destroyed: the main thread for every delegate of the capture, pose and monitoring
// layers. It cannot keep a delegate alive across a call, so work on other threads hops to that thread
// first (postToMainThread) and reads the delegate there. A delegate that is called on a worker thread
// while its owner may destroy it elsewhere is owned by a std::shared_ptr and held as a std::weak_ptr
// instead (locking it keeps it alive for the call): the capture session's sample-buffer delegate and
// observers and the headphone motion manager's delegate are of that kind.
#include <memory>

class WeaklyReferenced
{
protected:
    WeaklyReferenced() = default;
    // A copy is another object with a lifetime of its own.
    WeaklyReferenced(const WeaklyReferenced &) {}
    WeaklyReferenced &operator=(const WeaklyReferenced &) { return *this; }
    ~WeaklyReferenced() = default;

private:
    template<typename T>
    friend class WeakDelegate;
    std::shared_ptr<char> m_lifetime = std::make_shared<char>();
};

template<typename T>
class WeakDelegate
{
public:
    WeakDelegate() = default;
    WeakDelegate(T *delegate) { *this = delegate; }
    WeakDelegate &operator=(T *delegate)
    {
        m_delegate = delegate;
        m_lifetime = delegate ? std::weak_ptr<char>(static_cast<const WeaklyReferenced *>(delegate)->m_lifetime)
                              : std::weak_ptr<char>();
        return *this;
    }

    T *get() const { return m_lifetime.expired() ? nullptr : m_delegate; }

private:
    T *m_delegate = nullptr;
    std::weak_ptr<char> m_lifetime;
};
