#include "camera/FileCaptureDevice.h"

#include "system/DiagnosticLine.h"
#include "system/MediaClock.h"

#include <QFileInfo>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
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

// The files streaming to a session, process-wide: like a V4L2 device, a file camera streams to one
// session at a time, whichever device object (discovery makes a new one each time) opened it.
class StreamingFiles
{
public:
    static bool claim(const QString &path)
    {
        std::lock_guard lock(mutex());
        return files().insert(path).second;
    }
    static void release(const QString &path)
    {
        std::lock_guard lock(mutex());
        files().erase(path);
    }

private:
    static std::mutex &mutex()
    {
        static std::mutex shared;
        return shared;
    }
    static std::set<QString> &files()
    {
        static std::set<QString> shared;
        return shared;
    }
};

// Reads the file on its own thread and hands out one picture per delivery period, looping at the end.
// The file plays at its own rate whatever the delivery rate: for a slower delivery the pictures in
// between are decoded (to keep the file's time) but never converted or handed out, as a camera set to
// a lower frame rate does not produce them.
class FileCaptureSource : public CaptureSource
{
public:
    FileCaptureSource(QString name, QString path, std::unique_ptr<cv::VideoCapture> file, double frameRate,
                      double deliveryPeriod, bool stepping)
        : m_name(std::move(name))
        , m_path(std::move(path))
        , m_file(std::move(file))
        , m_filePeriod(1.0 / frameRate)
        , m_deliveryPeriod(std::max(deliveryPeriod, 1.0 / frameRate))
        , m_stepping(stepping)
    {
    }

    ~FileCaptureSource() override { stop(); }

    void start(CapturedSampleHandler handler) override
    {
        stop();
        // A second session starting the same file fails as a busy V4L2 device does: a line, no frames.
        if (!StreamingFiles::claim(m_path)) {
            printCaptureFailure(m_name, cameraInUseReason());
            return;
        }
        m_streaming = true;
        m_stopping = false;
        m_thread = std::thread([this, handler = std::move(handler)] {
            pthread_setname_np(pthread_self(), FileCaptureDevice::threadName);
            if (m_stepping)
                step(handler);
            else
                run(handler);
        });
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
        if (std::exchange(m_streaming, false))
            StreamingFiles::release(m_path);
    }

private:
    // The next picture of the file, from the start again at its end; without `picture` it is only read
    // past (the codec decodes it, but it is not converted).
    bool nextPicture(cv::Mat *picture)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (m_file->grab() && (!picture || (m_file->retrieve(*picture) && !picture->empty())))
                return true;
            // End of the file: play it again from the start.
            m_file->set(cv::CAP_PROP_POS_FRAMES, 0);
        }
        return false;
    }

    // The picture on show `frames` file frames after the last one read: those in between are skipped.
    bool readPicture(cv::Mat &picture, long long frames)
    {
        for (long long skipped = 1; skipped < frames; ++skipped) {
            if (!nextPicture(nullptr))
                return false;
        }
        return nextPicture(&picture);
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

    // Stepping: each picture once, the next when a consumer has taken and processed this one.
    void step(const CapturedSampleHandler &handler)
    {
        struct Answer
        {
            std::mutex mutex;
            std::condition_variable arrived;
            std::optional<bool> taken;
        };
        const double start = currentMediaTime();
        long long frame = 0;
        cv::Mat picture;
        bool offered = false; // `picture` was handed out and no one took it
        for (;;) {
            if (!offered && !readPicture(picture, 1)) {
                printDiagnosticLine(QStringLiteral("[Camera] '%1' stopped: the video file cannot be read").arg(m_name));
                return;
            }
            const auto answer = std::make_shared<Answer>();
            auto receipt = std::make_shared<CapturedSampleReceipt>([answer](bool taken) {
                std::lock_guard lock(answer->mutex);
                answer->taken = taken;
                answer->arrived.notify_all();
            });
            const cv::Mat shown = picture;
            handler(std::make_shared<CapturedSample>(start + double(frame) * m_filePeriod,
                                                     [shown] { return toBGRA(shown); }, receipt));
            receipt.reset();
            {
                std::unique_lock lock(answer->mutex);
                while (!answer->taken) {
                    if (isStopping())
                        return;
                    answer->arrived.wait_for(lock, std::chrono::milliseconds(20));
                }
                offered = !*answer->taken;
            }
            if (offered) {
                // No consumer yet (the capture hands its frames over on the main thread): soon again.
                if (!waitUntil(currentMediaTime() + 0.01))
                    return;
                continue;
            }
            ++frame;
            picture = cv::Mat(); // a fresh buffer per frame: the previous one may still be in use
        }
    }

    bool isStopping()
    {
        std::lock_guard lock(m_mutex);
        return m_stopping;
    }

    void run(const CapturedSampleHandler &handler)
    {
        const double start = currentMediaTime();
        double due = start;           // when the next picture goes out
        long long shownFrame = -1;    // the file frame (counted from the start, loops included) last read
        double decodeSeconds = 0;     // running estimate of one reading
        for (;;) {
            // The file frame on show at `due`; at least the next one.
            const long long frame = std::max(shownFrame + 1, std::llround((due - start) / m_filePeriod));
            // Decode just before the picture is due rather than right after the previous one went
            // out, so that decoding does not compete with the consumers of the previous picture.
            if (!waitUntil(due - 1.5 * decodeSeconds - 0.001))
                return;
            const double decodeStart = currentMediaTime();
            cv::Mat picture; // a fresh buffer per frame: the previous one may still be in use
            if (!readPicture(picture, frame - shownFrame)) {
                printDiagnosticLine(QStringLiteral("[Camera] '%1' stopped: the video file cannot be read").arg(m_name));
                return;
            }
            shownFrame = frame;
            const double decoded = currentMediaTime() - decodeStart;
            decodeSeconds = decodeSeconds == 0 ? decoded : 0.9 * decodeSeconds + 0.1 * decoded;
            if (!waitUntil(due))
                return;
            const double now = currentMediaTime();
            // A reader that fell behind starts a new schedule instead of bursting to catch up.
            due = (now - due > m_deliveryPeriod) ? now + m_deliveryPeriod : due + m_deliveryPeriod;
            handler(std::make_shared<CapturedSample>(now, [picture] { return toBGRA(picture); }));
        }
    }

    QString m_name;
    QString m_path;
    std::unique_ptr<cv::VideoCapture> m_file;
    double m_filePeriod;
    double m_deliveryPeriod;
    bool m_stepping;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_stopping = false;
    bool m_streaming = false; // holds the file's claim (start/stop thread only)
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
    const bool stepping = qEnvironmentVariable(pacingEnvironmentVariable) == QLatin1String("stepping");
    return std::make_shared<FileCaptureDevice>(path, stepping ? Pacing::stepping : Pacing::realTime);
}

FileCaptureDevice::FileCaptureDevice(const QString &filePath, Pacing pacing)
    : m_filePath(QFileInfo(filePath).absoluteFilePath())
    , m_frameRate(probeFrameRate(m_filePath))
    , m_pacing(pacing)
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
    return {makeFrameRateRange(std::min(minimumFrameRate, m_frameRate), m_frameRate)};
}

std::unique_ptr<CaptureSource> FileCaptureDevice::makeSource(QString *error)
{
    auto file = std::make_unique<cv::VideoCapture>(m_filePath.toStdString(), cv::CAP_FFMPEG);
    if (!file->isOpened()) {
        if (error)
            *error = QStringLiteral("cannot open the video file %1").arg(m_filePath);
        return nullptr;
    }
    // Like a camera asked for a lower rate: pictures go out every asked frame duration.
    const MediaTime duration = activeVideoMinFrameDuration();
    const double period = duration.isValid() && duration.seconds() > 0 ? duration.seconds() : 0.0;
    return std::make_unique<FileCaptureSource>(localizedName(), m_filePath, std::move(file), m_frameRate, period,
                                               m_pacing == Pacing::stepping);
}
