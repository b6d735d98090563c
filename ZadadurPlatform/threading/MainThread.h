#pragma once
// Posting work to the main thread: the thread of the application object. It is the code base's only
// way to hop to the main thread (or to run later on it, for re-entrancy).
//
// - postToMainThread(step) queues step to run on the main thread, asynchronously (never inside the
//   call, even when called on the main thread), in the order of posting: every post, with a context or
//   without, goes through the one event queue of the application object.
// - postToMainThread(context, step) does the same, but step is dropped when the context object has been
//   destroyed before it runs. The context must live on the main thread (be destroyed there); pass the
//   object whose members step uses, e.g. `this`. A null context counts as destroyed.
// - Without an application object (none created yet, or already destroyed) the step is dropped: it is
//   destroyed at once and never runs. It is never run inline instead, because what is posted here is
//   written for the main thread and is often posted under a lock or from a worker thread: running it on
//   the caller's thread would call main-thread-only objects from the wrong thread or re-enter the caller.
//   Dropping matches what happens to posts still queued when the application object goes away.
//
// Threads: both forms may be called from any thread; the step runs on the main thread.
#include <QCoreApplication>
#include <QPointer>

#include <functional>

inline void postToMainThread(std::function<void()> step)
{
    if (QObject *mainContext = QCoreApplication::instance())
        QMetaObject::invokeMethod(mainContext, std::move(step), Qt::QueuedConnection);
}

inline void postToMainThread(const QObject *context, std::function<void()> step)
{
    if (!context)
        return;
    postToMainThread([context = QPointer<const QObject>(context), step = std::move(step)] {
        if (context)
            step();
    });
}
