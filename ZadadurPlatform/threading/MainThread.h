#pragma once
// Posting work to the main thread (the thread of the application object), asynchronously and in order.
// Without an application object the step is dropped.
#include <QCoreApplication>
#include <functional>

inline void postToMainThread(std::function<void()> step)
{
    if (QObject *mainContext = QCoreApplication::instance())
        QMetaObject::invokeMethod(mainContext, std::move(step), Qt::QueuedConnection);
}
