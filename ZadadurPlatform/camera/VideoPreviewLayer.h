#pragma once
// A live picture of a capture session for QML: give it the `videoSink` of a VideoOutput item and it
// shows the session's newest picture there. Pictures are shown in the order they come and only the
// newest waiting one is shown, so a busy interface thread skips pictures instead of lagging behind.
//
// `mirrored` (initially true when the session's camera faces the user, as a selfie view is expected to
// look) only mirrors what is shown; the pictures the session delivers elsewhere stay unmirrored.
// `aspectRatioMode` is the video gravity, for the VideoOutput's fillMode (IgnoreAspectRatio = stretch,
// KeepAspectRatio = fit, KeepAspectRatioByExpanding = fill).
//
// Lives on the thread that created it (the interface thread); pictures arrive from the session's device
// thread and are handed over to this thread.
#include "camera/CaptureSession.h"

#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

enum class VideoGravity { resize, resizeAspect, resizeAspectFill };

class VideoPreviewLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(Qt::AspectRatioMode aspectRatioMode READ aspectRatioMode CONSTANT)

public:
    VideoPreviewLayer(std::shared_ptr<CaptureSession> session, VideoGravity gravity, QObject *parent = nullptr);
    ~VideoPreviewLayer() override;

    std::shared_ptr<CaptureSession> session() const { return m_session; }
    VideoGravity videoGravity() const { return m_gravity; }
    Qt::AspectRatioMode aspectRatioMode() const;

    QVideoSink *videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink *sink);

    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    // The last picture handed to the sink (invalid before the first).
    QVideoFrame lastShownFrame() const { return m_lastShown; }

signals:
    void videoSinkChanged();
    void mirroredChanged();
    void frameShown();

private:
    class Feed;
    void show(const std::shared_ptr<CapturedSample> &sample);

    std::shared_ptr<CaptureSession> m_session;
    VideoGravity m_gravity;
    QPointer<QVideoSink> m_sink;
    bool m_mirrored = false;
    QVideoFrame m_lastShown;
    std::shared_ptr<Feed> m_feed;
};
