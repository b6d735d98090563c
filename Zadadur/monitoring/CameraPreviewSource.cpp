#include "monitoring/CameraPreviewSource.h"

#include "camera/VideoCapture.h"

CameraPreviewSource::CameraPreviewSource(QObject *parent) : QObject(parent)
{
}

CameraPreviewSource::~CameraPreviewSource() = default;

void CameraPreviewSource::setCapture(std::shared_ptr<VideoCapture> capture)
{
    if (capture == m_capture)
        return;
    m_capture = std::move(capture);
    // The old layer goes first: from here on only the new session's pictures reach the sink.
    m_layer.reset();
    if (m_sink)
        m_sink->setVideoFrame(QVideoFrame());
    if (m_capture) {
        m_layer = m_capture->makePreviewLayer(VideoGravity::resizeAspectFill);
        m_layer->setVideoSink(m_sink);
    }
    emit captureChanged();
}

void CameraPreviewSource::setVideoSink(QVideoSink *sink)
{
    if (sink == m_sink)
        return;
    m_sink = sink;
    if (m_layer)
        m_layer->setVideoSink(sink);
    emit videoSinkChanged();
}
