#include "camera/FileCaptureDevice.h"

#include "system/DiagnosticLine.h"
#include "system/MediaClock.h"

#include <QFileInfo>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace {

double probeFrameRate(const QString &path)
{
    cv::VideoCapture file(path.toStdString(), cv::CAP_FFMPEG);
    const double rate = file.isOpened() ? file.get(cv::CAP_PROP_FPS) : 0.0;
    return std::isfinite(rate) && rate > 0 && rate <= 1000 ? rate : 30.0;
}

cv::Mat toBGRA(const cv::Mat &picture)
{
    cv::Mat bgra;
    switch (picture.channels()) {
    case 1:
        cv::cvtColor(picture, bgra, cv::COLOR_GRAY2BGRA);
        break;
    case 3:
        cv::cvtColor(picture, bgra, cv::COLOR_BGR2BGRA);
        break;
    case 4:
        bgra = picture;
        break;
    default:
        break;
    }
    return bgra;
}

// Reads the file on its own thread and hands out one picture per frame period, looping at the end.
class FileCaptureSource : public CaptureSource
{
public:
    FileCaptureSource(QString name, std::unique_ptr<cv::VideoCapture> file, double frameRate)
        : m_name(std::move(name))
        , m_file(std::move(file))
        , m_period(1.0 / frameRate)
    {
    }

    ~FileCaptureSource() override { stop(); }

    void start(CapturedSampleHandler handler) override
    {
        stop();
        m_stopping = false;
        m_thread = std::thread([this, handler = std::move(handler)] { run(handler); });
    }

    void stop() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wakeUp.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    bool readPicture(cv::Mat &picture)
    {
        if (m_file->read(picture) && !picture.empty())
            return true;
        // End of the file: play it again from the start.
        m_file->set(cv::CAP_PROP_POS_FRAMES, 0);
        return m_file->read(picture) && !picture.empty();
    }

    // Waits until the media-clock time `due`; false when stopped meanwhile.
    bool waitUntil(double due)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_stopping)
                return false;
            const double remaining = due - currentMediaTime();
            if (remaining <= 0)
                return true;
            m_wakeUp.wait_for(lock, std::chrono::duration<double>(remaining));
        }
    }

    void run(const CapturedSampleHandler &handler)
    {
        pthread_setname_np(pthread_self(), FileCaptureDevice::threadName);
        double due = currentMediaTime();
        double decodeSeconds = 0; // running estimate
        for (;;) {
            // Decode just before the picture is due rather than right after the previous one went
            // out, so that decoding does not compete with the consumers of the previous picture.
            if (!waitUntil(due - 1.5 * decodeSeconds - 0.001))
                return;
            const double decodeStart = currentMediaTime();
            cv::Mat picture; // a fresh buffer per frame: the previous one may still be in use
            if (!readPicture(picture)) {
                printDiagnosticLine(QStringLiteral("[Camera] '%1' stopped: the video file cannot be read").arg(m_name));
                return;
            }
            const double decoded = currentMediaTime() - decodeStart;
            decodeSeconds = decodeSeconds == 0 ? decoded : 0.9 * decodeSeconds + 0.1 * decoded;
            if (!waitUntil(due))
                return;
            const double now = currentMediaTime();
            // A reader that fell behind starts a new schedule instead of bursting to catch up.
            due = (now - due > m_period) ? now + m_period : due + m_period;
            handler(std::make_shared<CapturedSample>(now, [picture] { return toBGRA(picture); }));
        }
    }

    QString m_name;
    std::unique_ptr<cv::VideoCapture> m_file;
    double m_period;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_stopping = false;
};

} // namespace

CaptureDevicePointer FileCaptureDevice::fromEnvironment()
{
    const QString path = qEnvironmentVariable(environmentVariable);
    if (path.isEmpty())
        return nullptr;
    if (!QFileInfo(path).isFile()) {
        static std::once_flag reported;
        std::call_once(reported, [&] {
            printDiagnosticLine(QStringLiteral("[Camera] %1 names no video file: %2")
                                    .arg(QString::fromLatin1(environmentVariable), path));
        });
        return nullptr;
    }
    return std::make_shared<FileCaptureDevice>(path);
}

FileCaptureDevice::FileCaptureDevice(const QString &filePath)
    : m_filePath(QFileInfo(filePath).absoluteFilePath())
    , m_frameRate(probeFrameRate(m_filePath))
{
}

QString FileCaptureDevice::uniqueID() const
{
    return QStringLiteral("file:") + m_filePath;
}

QString FileCaptureDevice::localizedName() const
{
    return QStringLiteral("File Camera (%1)").arg(QFileInfo(m_filePath).fileName());
}

std::vector<CaptureFrameRateRange> FileCaptureDevice::activeFormatFrameRateRanges() const
{
    return {makeFrameRateRange(m_frameRate, m_frameRate)};
}

std::unique_ptr<CaptureSource> FileCaptureDevice::makeSource(QString *error)
{
    auto file = std::make_unique<cv::VideoCapture>(m_filePath.toStdString(), cv::CAP_FFMPEG);
    if (!file->isOpened()) {
        if (error)
            *error = QStringLiteral("cannot open the video file %1").arg(m_filePath);
        return nullptr;
    }
    return std::make_unique<FileCaptureSource>(localizedName(), std::move(file), m_frameRate);
}
