#pragma once
// The threads of this process by name, as the system keeps it (its first 15 bytes): a test can wait
// until a worker it started has ended instead of guessing how long that takes.
#include <QByteArray>
#include <QDir>
#include <QFile>

inline int threadsNamed(const QByteArray &name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.left(15))
            ++count;
    }
    return count;
}
