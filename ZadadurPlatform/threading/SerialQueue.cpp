#include "threading/SerialQueue.h"

#include "system/DiagnosticLine.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <pthread.h>
#include <thread>

struct SerialQueue::State
{
    QString label;
    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<std::function<void()>> tasks;
    bool closing = false; // no more work is taken; the worker ends once the queue is empty
    std::thread::id workerId;
};

namespace {
void runWorker(const std::shared_ptr<SerialQueue::State> &state);
}

SerialQueue::SerialQueue(const QString &label)
    : m_state(std::make_shared<State>())
{
    m_state->label = label;
    std::thread worker([state = m_state] { runWorker(state); });
    {
        std::lock_guard lock(m_state->mutex);
        m_state->workerId = worker.get_id();
    }
    const QByteArray name = label.toUtf8().left(15);
    pthread_setname_np(worker.native_handle(), name.constData());
    m_worker = std::move(worker);
}

SerialQueue::~SerialQueue()
{
    if (isCurrent()) {
        // The last owner let go inside a task: the worker holds the state and ends after the tasks left.
        {
            std::lock_guard lock(m_state->mutex);
            m_state->closing = true;
        }
        m_worker.detach();
        return;
    }
    close(Pending::run);
}

bool SerialQueue::async(std::function<void()> task)
{
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->closing)
            return false;
        m_state->tasks.push_back(std::move(task));
    }
    m_state->wakeUp.notify_one();
    return true;
}

bool SerialQueue::sync(const std::function<void()> &task)
{
    if (isCurrent()) {
        if (isClosed())
            return false;
        task();
        return true;
    }
    // The queued step alone owns the promise: when a close(Pending::discard) or cancelPending() drops the
    // step unrun, the promise goes with it and get() throws broken_promise.
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> finished = promise->get_future();
    const bool queued = async([&task, done = std::move(promise)] {
        try {
            task();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    if (!queued)
        return false;
    try {
        finished.get(); // rethrows what the task threw
    } catch (const std::future_error &error) {
        if (error.code() == std::future_errc::broken_promise)
            return false;
        throw;
    }
    return true;
}

std::size_t SerialQueue::cancelPending()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_state->mutex);
        dropped.swap(m_state->tasks);
    }
    return dropped.size(); // the dropped tasks are destroyed here, outside the lock
}

void SerialQueue::close(Pending pending)
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->closing = true;
        if (pending == Pending::discard)
            dropped.swap(m_state->tasks);
    }
    m_state->wakeUp.notify_one();
    dropped.clear(); // outside the lock: a dropped task's captures may own anything
    if (isCurrent())
        return; // the worker ends after this task (and the remaining ones); the destructor joins it
    std::lock_guard joinLock(m_joinMutex); // a second closing thread waits for the first one's join
    if (m_worker.joinable())
        m_worker.join();
}

bool SerialQueue::isClosed() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->closing;
}

bool SerialQueue::isCurrent() const
{
    return std::this_thread::get_id() == m_state->workerId;
}

QString SerialQueue::label() const
{
    return m_state->label;
}

namespace {
void runWorker(const std::shared_ptr<SerialQueue::State> &state)
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(state->mutex);
            state->wakeUp.wait(lock, [&] { return state->closing || !state->tasks.empty(); });
            if (state->tasks.empty())
                return; // closing and drained
            task = std::move(state->tasks.front());
            state->tasks.pop_front();
        }
        try {
            task();
        } catch (const std::exception &error) {
            printDiagnosticLine(QStringLiteral("[SerialQueue] a task of '%1' failed: %2")
                                    .arg(state->label, QString::fromUtf8(error.what())));
        } catch (...) {
            printDiagnosticLine(QStringLiteral("[SerialQueue] a task of '%1' failed").arg(state->label));
        }
    }
}
} // namespace
