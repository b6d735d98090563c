/*
 * Keeps one preview layer for either a capture or a bare session; each setter drops the other kind
 * of source. Both end in replaceLayer, which joins the new layer to the stored sink, so source and
 * sink may arrive in either order.
 */
#include "monitoring/CameraPreviewSource.h"

#include "camera/VideoCapture.h"

CameraPreviewSource::CameraPreviewSource(QObject *parent) : QObject(parent)
{
}

CameraPreviewSource::~CameraPreviewSource() = default;

void CameraPreviewSource::setCapture(std::shared_ptr<VideoCapture> capture)
{
    // After setSession the capture is null, so setCapture(nullptr) matches m_capture; the session
    // test lets it go on and clear the session.
    if (capture == m_capture && !m_session)
        return;
    m_capture = std::move(capture);
    m_session.reset();
    replaceLayer(m_capture ? m_capture->makePreviewLayer(VideoGravity::resizeAspectFill) : nullptr);
}

void CameraPreviewSource::setSession(std::shared_ptr<CaptureSession> session)
{
    if (session == m_session && !m_capture)
        return;
    m_session = std::move(session);
    m_capture.reset();
    replaceLayer(m_session ? std::make_unique<VideoPreviewLayer>(m_session, VideoGravity::resizeAspectFill)
                           : nullptr);
}

void CameraPreviewSource::replaceLayer(std::unique_ptr<VideoPreviewLayer> layer)
{
    // The old layer goes first: from here on only the new session's pictures reach the sink.
    m_layer.reset();
    if (m_sink)
        m_sink->setVideoFrame(QVideoFrame());
    m_layer = std::move(layer);
    if (m_layer)
        m_layer->setVideoSink(m_sink);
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
