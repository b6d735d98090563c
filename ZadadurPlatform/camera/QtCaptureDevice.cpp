/*
 * Finds cameras through Qt Multimedia and streams their pictures to a handler. Discovery wraps the
 * reported inputs; opening one picks a format and a pacing interval and hands both to a source.
 * Starting the source builds Qt's camera, session and sink on one shared thread. Pictures then run
 * from the sink through a gate, which drops unwanted ones, to the handler together with a function
 * that converts them. Source and Qt callbacks share the gate, and its mutex lets stopping cut off
 * delivery before the Qt objects are torn down.
 */
#include "camera/QtCaptureDevice.h"

#include "camera/FramePacer.h"
#include "camera/VideoFrameConversion.h"
#include "system/DiagnosticLine.h"
#include "system/MediaClock.h"

#include <QCamera>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QThread>
#include <QVideoSink>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <unistd.h>

namespace {

// The thread on which every QCamera lives; ended when the process ends.
class CameraThread
{
public:
    CameraThread()
    {
        m_thread.setObjectName(QStringLiteral("Camera"));
        // The context object must live on the thread, since queued calls run on the thread of
        // their receiver.
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~CameraThread()
    {
        // Ends the event loop, then waits: a QThread must not be destroyed while it still runs.
        m_thread.quit();
        m_thread.wait();
    }

    // Runs `work` on the camera thread and waits for it.
    void run(const std::function<void()> &work)
    {
        // A blocking queued call from the camera thread to itself would wait for ever, so there
        // the work runs directly.
        if (QThread::currentThread() == &m_thread)
            work();
        else
            QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

CameraThread &cameraThread()
{
    // Built on first use, so a process that starts no camera has no such thread.
    static CameraThread thread;
    return thread;
}

// State shared between the camera thread (which owns the Qt objects) and the thread delivering frames.
struct FrameGate
{
    // Guards handler and pacer, and stays held while the handler runs. A handler must therefore
    // not start or stop its own source: the mutex is not recursive.
    std::mutex mutex;
    CapturedSampleHandler handler;
    FramePacer pacer;
    // The media layer feeds the sink placeholder pictures while the camera is not running; only the
    // pictures of an active camera count.
    std::atomic<bool> cameraActive = false;

    void receive(const QVideoFrame &videoFrame)
    {
        // Read before waiting for the lock, so the stamp is the arrival time even when an earlier
        // picture is still being handled.
        const double now = currentMediaTime();
        std::lock_guard lock(mutex);
        if (!handler || !cameraActive || !videoFrame.isValid())
            return;
        // Asked last, so pictures dropped above use up no slot of the schedule. With an interval
        // of 1/15 s and arrivals 1/30 s apart, the picture at 0 passes, the one at 0.033 is before
        // 0.05 (0.067 less a quarter) and is dropped, and the one at 0.067 passes.
        if (!pacer.admit(now))
            return;
        // The lambda holds its own copy of the frame, which keeps the picture available for a
        // conversion after this call returns.
        handler(std::make_shared<CapturedSample>(now, [videoFrame] { return convertVideoFrameToBGRA(videoFrame); }));
    }
};

class QtCaptureSource : public CaptureSource
{
public:
    QtCaptureSource(QCameraDevice camera, QCameraFormat format, double minimumInterval)
        : m_cameraDevice(std::move(camera))
        , m_format(std::move(format))
        , m_minimumInterval(minimumInterval)
        , m_gate(std::make_shared<FrameGate>())
    {
    }

    ~QtCaptureSource() override { stop(); }

    void start(CapturedSampleHandler handler) override
    {
        // Starting again replaces the earlier run; without this the old Qt objects would leak.
        stop();
        {
            // Handler and a fresh pacer are in place before the camera exists, so no early picture
            // meets the schedule of an earlier run.
            std::lock_guard lock(m_gate->mutex);
            m_gate->handler = std::move(handler);
            m_gate->pacer = FramePacer(m_minimumInterval);
        }
        m_gate->cameraActive = false;
        // No device: Qt would still build its media pipeline around a test source, whose teardown can
        // hang in GStreamer; nothing could be captured anyway.
        if (m_cameraDevice.isNull()) {
            printCaptureFailure(m_cameraDevice.description(), QStringLiteral("No camera detected"));
            return;
        }
        // The objects are created here so that they belong to the camera thread. Capturing this is
        // fine because run() returns after the work is done.
        cameraThread().run([this] {
            m_camera = new QCamera(m_cameraDevice);
            if (!m_format.isNull())
                m_camera->setCameraFormat(m_format);
            m_session = new QMediaCaptureSession;
            m_sink = new QVideoSink;
            m_session->setCamera(m_camera);
            m_session->setVideoSink(m_sink);
            // The callbacks hold the gate by shared pointer and not the source, so they never
            // reach into a destroyed source.
            QObject::connect(m_camera, &QCamera::activeChanged, m_camera,
                             [gate = m_gate](bool active) { gate->cameraActive = active; });
            // A direct connection runs receive() on whichever thread the sink emits from, without
            // queueing, hence the lock in the gate.
            QObject::connect(m_sink, &QVideoSink::videoFrameChanged, m_sink,
                             [gate = m_gate](const QVideoFrame &frame) { gate->receive(frame); },
                             Qt::DirectConnection);
            // One line per start, whether Qt refuses the camera at once or fails later.
            auto report = [name = m_cameraDevice.description(), reported = std::make_shared<bool>(false)](const QString &text) {
                if (std::exchange(*reported, true))
                    return;
                printCaptureFailure(name, text);
            };
            QObject::connect(m_camera, &QCamera::errorOccurred, m_camera, [report](QCamera::Error error, const QString &text) {
                if (error != QCamera::NoError)
                    report(text);
            });
            // An error raised while the camera was constructed came before the connection above,
            // so it is looked up by hand. The objects stay until stop() deletes them.
            if (m_camera->error() != QCamera::NoError) {
                report(m_camera->errorString());
                return;
            }
            m_camera->start();
        });
    }

    void stop() override
    {
        {
            // Taking the lock waits for a handler call in progress; once the handler is cleared,
            // no further picture is delivered.
            std::lock_guard lock(m_gate->mutex);
            m_gate->handler = nullptr;
        }
        // Null when never started, already stopped, or started without a device.
        if (!m_camera)
            return;
        cameraThread().run([this] {
            m_camera->stop();
            // The session goes first, while the sink and camera it refers to still exist.
            delete m_session;
            delete m_sink;
            delete m_camera;
            m_session = nullptr;
            m_sink = nullptr;
            m_camera = nullptr;
        });
    }

private:
    QCameraDevice m_cameraDevice;
    QCameraFormat m_format;
    double m_minimumInterval;
    std::shared_ptr<FrameGate> m_gate;
    QCamera *m_camera = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QVideoSink *m_sink = nullptr;
};

QString devicePathOf(const QCameraDevice &camera)
{
    return QString::fromUtf8(camera.id());
}

} // namespace

std::vector<CaptureDevicePointer> QtCaptureDevice::discover()
{
    std::vector<CaptureDevicePointer> devices;
    if (!QCoreApplication::instance())
        return devices; // Qt Multimedia needs the application object
    for (const QCameraDevice &camera : QMediaDevices::videoInputs())
        devices.push_back(std::make_shared<QtCaptureDevice>(camera));
    return devices;
}

QtCaptureDevice::QtCaptureDevice(const QCameraDevice &camera)
    : m_camera(camera)
    , m_uniqueID(stableIdentifier(devicePathOf(camera)))
    , m_type(isUsbDevice(devicePathOf(camera)) ? CaptureDeviceType::externalCamera
                                              : CaptureDeviceType::builtInWideAngleCamera)
{
    // Formats at 640×480, 1280×720 (two pixel formats) and 1920×1080 leave the two at 1280×720, in
    // the camera's order. A camera without formats leaves the list empty.
    QList<QSize> sizes;
    for (const QCameraFormat &format : camera.videoFormats())
        sizes.append(format.resolution());
    const QSize size = activeResolution(sizes);
    for (const QCameraFormat &format : camera.videoFormats()) {
        if (format.resolution() == size)
            m_activeFormats.append(format);
    }
}

CaptureDevicePosition QtCaptureDevice::position() const
{
    switch (m_camera.position()) {
    case QCameraDevice::FrontFace:
        return CaptureDevicePosition::front;
    case QCameraDevice::BackFace:
        return CaptureDevicePosition::back;
    default:
        return CaptureDevicePosition::unspecified;
    }
}

std::vector<CaptureFrameRateRange> QtCaptureDevice::activeFormatFrameRateRanges() const
{
    // One range per pixel format, so equal ranges can appear twice.
    std::vector<CaptureFrameRateRange> ranges;
    for (const QCameraFormat &format : m_activeFormats)
        ranges.push_back(makeFrameRateRange(format.minFrameRate(), format.maxFrameRate()));
    return ranges;
}

// Returns a null format when the camera lists none, which leaves the choice to Qt; without a
// requested duration the first active format wins.
QCameraFormat QtCaptureDevice::formatFor(MediaTime minFrameDuration) const
{
    if (m_activeFormats.isEmpty())
        return {};
    if (!minFrameDuration.isValid())
        return m_activeFormats.first();
    const double rate = 1.0 / minFrameDuration.seconds();
    // The tolerance absorbs rounding: 1001/30000 s gives 29.97003, which still fits a format whose
    // maximum is 29.97. A duration of 0 gives an infinite rate, fits nothing and ends at the first
    // format.
    for (const QCameraFormat &format : m_activeFormats) {
        if (format.minFrameRate() - 0.0001 <= rate && rate <= format.maxFrameRate() + 0.0001)
            return format;
    }
    return m_activeFormats.first();
}

std::unique_ptr<CaptureSource> QtCaptureDevice::makeSource(QString *error)
{
    const QString path = devicePathOf(m_camera);
    // Checks permission on an existing device node up front, so a refusal comes back as the
    // system's error text. Identifiers that are not /dev/ paths skip the check.
    if (path.startsWith(QLatin1String("/dev/")) && QFileInfo::exists(path)
        && ::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    const MediaTime duration = activeVideoMinFrameDuration();
    const QCameraFormat format = formatFor(duration);
    // Pictures are let go only when the format runs faster than the rate asked for.
    const bool faster = duration.isValid() && !format.isNull() && format.maxFrameRate() * duration.seconds() > 1.05;
    // A 30 fps format asked for 1/15 s gives 2.0 and is paced; asked for 1/30 s it gives 1.0 and
    // gets interval 0, so jitter costs no pictures.
    return std::make_unique<QtCaptureSource>(m_camera, format, faster ? duration.seconds() : 0.0);
}

QString QtCaptureDevice::stableIdentifier(const QString &devicePath, const QString &byIdFolder,
                                          const QString &byPathFolder)
{
    // Resolves links, so both sides compare as real nodes; empty when the path does not exist.
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    if (!target.isEmpty()) {
        for (const QString &folder : {byIdFolder, byPathFolder}) {
            const QDir dir(folder);
            // QDir::System is needed because device nodes are not regular files. Sorting by name
            // makes the choice repeatable when several links lead to one node.
            const QStringList names = dir.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &name : names) {
                if (QFileInfo(dir.filePath(name)).canonicalFilePath() == target)
                    return name;
            }
        }
    }
    return devicePath;
}

bool QtCaptureDevice::isUsbDevice(const QString &devicePath, const QString &classFolder)
{
    const QString node = QFileInfo(QFileInfo(devicePath).canonicalFilePath()).fileName();
    if (node.isEmpty())
        return false;
    // For video0 this resolves /sys/class/video4linux/video0/device; a USB camera's real path runs
    // through a usb bus folder. A missing entry resolves to an empty path and counts as not USB.
    const QString device = QFileInfo(classFolder + QLatin1Char('/') + node + QStringLiteral("/device")).canonicalFilePath();
    return device.contains(QLatin1String("/usb"));
}

QSize QtCaptureDevice::activeResolution(const QList<QSize> &sizes)
{
    // The limit is on area, so 960×960 (921600) passes as well as 1280×720. Sizes 1920×1080 and
    // 3840×2160 both exceed it, and the smaller is taken. On equal areas the first listed stays.
    constexpr qint64 limit = 1280LL * 720LL;
    QSize best;
    QSize smallest;
    auto area = [](QSize size) { return qint64(size.width()) * size.height(); };
    for (const QSize &size : sizes) {
        if (size.isEmpty())
            continue;
        if (area(size) <= limit && (!best.isValid() || area(size) > area(best)))
            best = size;
        if (!smallest.isValid() || area(size) < area(smallest))
            smallest = size;
    }
    return best.isValid() ? best : smallest;
}
