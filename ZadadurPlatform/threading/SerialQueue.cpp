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
    bool closing = false;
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
    {
        std::lock_guard lock(m_state->mutex);
        m_state->closing = true;
    }
    m_state->wakeUp.notify_one();
    if (std::this_thread::get_id() == m_worker.get_id())
        m_worker.detach(); // the worker holds the state and ends after the queued tasks
    else
        m_worker.join();
}

void SerialQueue::async(std::function<void()> task)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->tasks.push_back(std::move(task));
    }
    m_state->wakeUp.notify_one();
}

void SerialQueue::sync(const std::function<void()> &task)
{
    if (isCurrent()) {
        task();
        return;
    }
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    async([&task, &done] {
        try {
            task();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    finished.get(); // rethrows what the task threw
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
