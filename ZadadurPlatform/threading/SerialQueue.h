#pragma once
// A serial task queue: one worker thread that runs the tasks given to it one at a time, strictly in the
// order they were queued (the counterpart of a serial dispatch queue). Use one where work must leave the
// caller's thread but keep its order, e.g. a capture session's configuration steps or frame delivery.
//
// - async() queues and returns at once; sync() queues and waits for the task (called on the queue itself
//   it runs the task at once instead of deadlocking).
// - Tasks queued before the queue is destroyed still run. The destructor waits for them, unless it runs
//   on the queue's own thread (the last owner let go inside a task): then the thread finishes them and
//   ends by itself.
// - A task that throws is reported with one diagnostic line; the queue goes on.
// - The thread is named after the label (the system keeps its first 15 bytes).
// Thread-safe: every member may be called from any thread.
#include <QString>

#include <functional>
#include <memory>
#include <thread>

class SerialQueue
{
public:
    explicit SerialQueue(const QString &label);
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    void async(std::function<void()> task);
    void sync(const std::function<void()> &task);

    // True on the queue's worker thread.
    bool isCurrent() const;
    QString label() const;

    struct State; // shared with the worker thread

private:
    std::shared_ptr<State> m_state;
    std::thread m_worker;
};
