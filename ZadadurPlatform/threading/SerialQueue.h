#pragma once
// A serial task queue: one worker thread that runs the tasks given to it one at a time, strictly in the
// order they were queued (the counterpart of a serial dispatch queue). Use one where work must leave the
// caller's thread but keep its order, e.g. a capture session's configuration steps, frame delivery, a
// database connection's statements or a one-off analysis run. It is the code base's only task queue.
//
// - async() queues and returns at once; sync() queues and waits for the task (called on the queue itself
//   it runs the task at once instead of deadlocking; what the task throws is rethrown by sync()).
// - A task that async() queued and that throws is reported with one diagnostic line; the queue goes on.
// - Shutdown: close(Pending) stops the queue taking work. With Pending::run what is already queued still
//   runs; with Pending::discard what has not started yet is dropped (never run, its captures released on
//   the closing thread). Either way close() then waits until the worker has finished, unless it is
//   called on the queue itself (from inside a task): then it returns at once and the worker ends after
//   the current task (and, with Pending::run, the queued ones). close() may be called more than once;
//   a later close(Pending::discard) still drops what an earlier close(Pending::run) left queued.
// - cancelPending() drops what is queued and not started yet, and leaves the queue open.
// - Work handed in after close() is dropped: async() and sync() return false and never run it (so a
//   caller of sync() can tell "ran" from "refused"); they return true when the task was queued (async)
//   or has run (sync).
// - The destructor is close(Pending::run): tasks queued before destruction still run. When the last
//   owner lets go inside a task (the destructor runs on the queue's own thread) the thread finishes by
//   itself and ends.
// - The thread is named after the label (the system keeps its first 15 bytes).
//
// Threads: every member may be called from any thread, including the queue's own (see close()).
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class SerialQueue
{
public:
    // What close() does with the tasks queued but not started yet.
    enum class Pending { run, discard };

    explicit SerialQueue(const QString &label);
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    // Queues the task; false (and the task dropped) once the queue is closed.
    bool async(std::function<void()> task);
    // Queues the task and waits until it has run; false (and the task not run) once the queue is closed.
    bool sync(const std::function<void()> &task);

    // Drops the queued tasks that have not started; the queue stays open. Returns how many were dropped.
    std::size_t cancelPending();
    // Stops taking work, runs or drops what is queued, and waits for the worker (see above).
    void close(Pending pending);
    bool isClosed() const;

    // True on the queue's worker thread.
    bool isCurrent() const;
    QString label() const;

    struct State; // shared with the worker thread

private:
    std::shared_ptr<State> m_state;
    std::mutex m_joinMutex; // guards joining m_worker
    std::thread m_worker;
};
