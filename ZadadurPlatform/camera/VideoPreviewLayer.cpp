/*
 * Brings the newest camera picture from the capture thread to the interface thread and copies it
 * into a Qt frame for the sink. Feed, registered with the session as observer, keeps a single slot
 * for the latest sample and a flag telling that a call is already queued. That call empties the
 * slot on the layer's thread and passes the sample to show(). Destroying the layer detaches the
 * Feed first, and a queued call holds its own reference to the Feed.
 */
#include "camera/VideoPreviewLayer.h"

#include "threading/MainThread.h"

#include <cstring>

class VideoPreviewLayer::Feed : public CaptureSampleObserver
{
public:
    explicit Feed(VideoPreviewLayer *layer)
        : m_layer(layer)
    {
    }

    void detach()
    {
        std::lock_guard lock(m_mutex);
        m_layer = nullptr;
    }

    void sessionDidCapture(const std::shared_ptr<CapturedSample> &sample) override
    {
        std::lock_guard lock(m_mutex);
        // Overwrites a sample still waiting: if samples 1, 2 and 3 arrive before the queued call
        // runs, that one call shows 3.
        m_latest = sample;
        if (m_posted || !m_layer)
            return;
        m_posted = true;
        // Posting under the lock: the layer cannot be destroyed meanwhile (detach() waits for it), and
        // a posted call whose layer has gone is dropped.
        postToMainThread(m_layer, [this, self = m_self.lock()] { showLatest(); });
    }

    void setSelf(const std::shared_ptr<Feed> &self) { m_self = self; }

private:
    void showLatest()
    {
        std::shared_ptr<CapturedSample> sample;
        VideoPreviewLayer *layer = nullptr;
        {
            // Slot and flag change under one lock, so a sample arriving just afterwards queues a
            // new call instead of being stranded.
            std::lock_guard lock(m_mutex);
            sample = std::move(m_latest);
            m_posted = false;
            layer = m_layer;
        }
        if (layer && sample)
            layer->show(sample);
    }

    std::mutex m_mutex;
    VideoPreviewLayer *m_layer;
    // Weak, because a shared pointer to itself would keep the Feed alive for ever.
    std::weak_ptr<Feed> m_self;
    std::shared_ptr<CapturedSample> m_latest;
    bool m_posted = false;
};

VideoPreviewLayer::VideoPreviewLayer(std::shared_ptr<CaptureSession> session, VideoGravity gravity, QObject *parent)
    : QObject(parent)
    , m_session(std::move(session))
    , m_gravity(gravity)
    , m_feed(std::make_shared<Feed>(this))
{
    // Must come before addSampleObserver(), since a sample may arrive as soon as the Feed is
    // registered.
    m_feed->setSelf(m_feed);
    if (m_session) {
        const CaptureDevicePointer device = m_session->currentDevice();
        m_mirrored = device && device->position() == CaptureDevicePosition::front;
        m_session->addSampleObserver(m_feed);
    }
}

VideoPreviewLayer::~VideoPreviewLayer()
{
    m_feed->detach();
}

Qt::AspectRatioMode VideoPreviewLayer::aspectRatioMode() const
{
    switch (m_gravity) {
    case VideoGravity::resize:
        return Qt::IgnoreAspectRatio;
    case VideoGravity::resizeAspectFill:
        return Qt::KeepAspectRatioByExpanding;
    case VideoGravity::resizeAspect:
        break;
    }
    return Qt::KeepAspectRatio;
}

void VideoPreviewLayer::setVideoSink(QVideoSink *sink)
{
    if (m_sink == sink)
        return;
    m_sink = sink;
    emit videoSinkChanged();
}

void VideoPreviewLayer::setMirrored(bool mirrored)
{
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
}

void VideoPreviewLayer::show(const std::shared_ptr<CapturedSample> &sample)
{
    const VideoFrame picture = sample->frame();
    if (!picture.isValid())
        return;
    QVideoFrame frame(QVideoFrameFormat(QSize(picture.width(), picture.height()), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return;
    // Copied row by row because Qt may pad its lines: a row 1366 pixels wide holds 5464 bytes of
    // picture, whatever bytesPerLine() is.
    const size_t rowBytes = static_cast<size_t>(picture.width()) * 4;
    for (int row = 0; row < picture.height(); ++row)
        std::memcpy(frame.bits(0) + static_cast<qsizetype>(row) * frame.bytesPerLine(0), picture.bgra.ptr(row), rowBytes);
    frame.unmap();
    frame.setMirrored(m_mirrored);
    // Qt counts start times in microseconds, so 1.5 becomes 1500000.
    frame.setStartTime(static_cast<qint64>(picture.presentationTime * 1e6));
    m_lastShown = frame;
    if (m_sink)
        m_sink->setVideoFrame(frame);
    emit frameShown();
}
