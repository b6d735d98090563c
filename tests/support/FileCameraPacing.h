#pragma once
// For tests that play a video as the camera through the environment: stepping pacing while the object
// lives, and whether a file camera of this process still streams.
#include "camera/FileCaptureDevice.h"

#include <QDir>
#include <QFile>

// Asks for stepping pacing (every picture once, paced by its consumer) while it lives, so that a test
// sees the same pictures however loaded the machine is.
class SteppingFileCamera
{
public:
    SteppingFileCamera() { qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping"); }
    ~SteppingFileCamera() { qunsetenv(FileCaptureDevice::pacingEnvironmentVariable); }
    SteppingFileCamera(const SteppingFileCamera &) = delete;
    SteppingFileCamera &operator=(const SteppingFileCamera &) = delete;
};

// A file camera's reading thread (named FileCaptureDevice::threadName) lives until the capture session
// that started it has stopped.
inline bool isAnyFileCameraStreaming()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == FileCaptureDevice::threadName)
            return true;
    }
    return false;
}
