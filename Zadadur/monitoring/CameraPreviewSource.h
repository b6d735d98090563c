#pragma once
// What a camera preview shows: the live picture of one capture, for CameraPreviewView. The screen's C++
// side owns it, hands it the capture it runs (setCapture) or that capture's session (setSession) and
// gives it to its QML view; the view hands over the sink of its VideoOutput. The picture fills the view, cropped, keeping its proportions; a
// camera facing the user is mirrored by the preview layer itself, nothing here mirrors.
//
// Another capture (or session) replaces the old one at once: a preview layer on the new capture's session is made
// and the old layer dropped, and the sink is cleared so no picture of the old camera stays. The same
// capture again changes nothing. Main thread only.
#include "camera/VideoPreviewLayer.h"

#include <QObject>
#include <QPointer>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <memory>

class VideoCapture;

class CameraPreviewSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's C++ side makes the preview source of the capture it runs.")
    // The sink that shows the pictures (a VideoOutput's); none shows nothing.
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool hasCapture READ hasCapture NOTIFY captureChanged)

public:
    explicit CameraPreviewSource(QObject *parent = nullptr);
    ~CameraPreviewSource() override;

    std::shared_ptr<VideoCapture> capture() const { return m_capture; }
    void setCapture(std::shared_ptr<VideoCapture> capture);
    // The same for a bare session (a head tracker's, a restart input's); replaces any capture.
    void setSession(std::shared_ptr<CaptureSession> session);
    bool hasCapture() const { return bool(m_capture) || bool(m_session); }

    QVideoSink *videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink *sink);

    // The layer of the current capture; null without one.
    VideoPreviewLayer *layer() const { return m_layer.get(); }

signals:
    void captureChanged();
    void videoSinkChanged();

private:
    void replaceLayer(std::unique_ptr<VideoPreviewLayer> layer);

    std::shared_ptr<VideoCapture> m_capture;
    std::shared_ptr<CaptureSession> m_session;
    std::unique_ptr<VideoPreviewLayer> m_layer;
    QPointer<QVideoSink> m_sink;
};
