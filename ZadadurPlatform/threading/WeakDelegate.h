#pragma once
// A weak reference to a delegate that its holder does not own. The delegate class derives from
// WeaklyReferenced; a WeakDelegate<T> then turns null as soon as the delegate is destroyed. Read and
// destroy a delegate on one thread (the main thread for every delegate of the capture and pose layer).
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
