#pragma once
// A spy on a signal found by its name, for objects whose C++ class is not public (QML types such as the
// web view): a test waits for the signal instead of for a guessed time.
#include <QMetaMethod>
#include <QSignalSpy>

#include <memory>

inline std::unique_ptr<QSignalSpy> spyOnSignal(QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name)
            return std::make_unique<QSignalSpy>(object, method);
    }
    return nullptr;
}
