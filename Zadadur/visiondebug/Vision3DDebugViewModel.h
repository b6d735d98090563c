#pragma once
// The model of the 3D skeleton diagnostics screen. It owns the camera source, the 3D body-pose chain on
// it and the page bridge. Every frame the chain delivers for the current run is published and handed to
// the page (none clears the page's skeleton); a one-line status, a smoothed frame rate of the delivered
// camera frames, the camera permission, the camera list and the chosen camera (remembered through
// CameraPreferences) are published too. The chain's balance estimate is not used here.
//
// Runs (the shared diagnostics model): start(), stop() and a camera change each raise the run
// generation, so that reports of an earlier run are dropped. Chain reports are handled on a later turn
// of the main thread (the chain may report from within a start or stop), checking the delivering chain
// and the generation again.
//
// Frames are upright and in the chain's units (metres, body space with the pelvis at the origin).
// Status texts are looked up when set. Main thread only.
#include "pose/SkiVision3DProcessingChain.h"
#include "visiondebug/Vision3DDebugWebBridge.h"
#include "visiondebug/VisionDebugViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class Vision3DDebugViewModel : public VisionDebugViewModel, public SkiVision3DProcessingChainDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The 3D diagnostics screen makes its model")
    Q_PROPERTY(Vision3DDebugWebBridge *webBridge READ webBridge CONSTANT)
    // What the screen shows, built once per change of the frame or the language.
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameChanged)
    // The header read-outs; empty without a frame.
    Q_PROPERTY(QString keypointText READ keypointText NOTIFY frameChanged)
    Q_PROPERTY(QString confidenceText READ confidenceText NOTIFY frameChanged)
    // The framing badge ("fullBody", "edgeRisk", "unavailable"), its text and colour; empty without a frame.
    Q_PROPERTY(QString framingStatus READ framingStatusName NOTIFY frameChanged)
    Q_PROPERTY(QString framingText READ framingText NOTIFY frameChanged)
    Q_PROPERTY(QColor framingColor READ framingColor NOTIFY frameChanged)
    // The joint table: the pelvis distance ("" without a camera-relative pelvis) and the rows
    // (toVariantMap of Vision3DJointRow); empty without a frame.
    Q_PROPERTY(QString pelvisDistanceText READ pelvisDistanceText NOTIFY frameChanged)
    Q_PROPERTY(QVariantList jointRows READ jointRows NOTIFY frameChanged)

public:
    using ChainFactory =
        std::function<std::shared_ptr<SkiVision3DProcessingChain>(const std::shared_ptr<VideoCapture> &)>;

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies : Services
    {
        ChainFactory makeProcessingChain;             // on the capture
        std::unique_ptr<GameWebPageHosting> pageHost; // none: the program's GameWebView

        static Dependencies standard();
    };

    explicit Vision3DDebugViewModel(QObject *parent = nullptr);
    explicit Vision3DDebugViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~Vision3DDebugViewModel() override;

    const std::optional<SkiVision3DFrame> &frame() const { return m_frame; }

    bool hasFrame() const { return m_frame.has_value(); }
    QString keypointText() const;
    QString confidenceText() const;
    QString framingStatusName() const;
    QString framingText() const;
    QColor framingColor() const;
    QString pelvisDistanceText() const;
    QVariantList jointRows() const { return m_jointRows; }

    Vision3DDebugWebBridge *webBridge() const { return m_webBridge; }
    const std::shared_ptr<SkiVision3DProcessingChain> &processingChain() const { return m_processingChain; }

    // Chain reports (main thread); each is handled on a later turn.
    void skiVision3DProcessingChain(SkiVision3DProcessingChain &chain, const std::optional<SkiVision3DFrame> &didProduce,
                                    const std::optional<SkiBalanceMetrics> &balance, int64_t generation,
                                    double presentationTime) override;
    void skiVision3DProcessingChain(SkiVision3DProcessingChain &chain, const VisionRequestError &didFailWithError,
                                    int64_t generation) override;

signals:
    void frameChanged();

protected:
    void startChain(int64_t generation) override;
    void stopChain() override;
    void dropResults() override;

private:
    void handleFrame(const SkiVision3DProcessingChain *chain, const std::optional<SkiVision3DFrame> &frame,
                     int64_t generation, double timestamp);
    void handleFailure(const SkiVision3DProcessingChain *chain, const QString &description, int64_t generation);
    QString frameStatusText(const std::optional<SkiVision3DFrame> &frame) const;

    void setFrame(std::optional<SkiVision3DFrame> frame);
    void publishFrame();

    std::optional<SkiVision3DFrame> m_frame;
    QVariantList m_jointRows;
    Vision3DDebugWebBridge *m_webBridge = nullptr;
    std::shared_ptr<SkiVision3DProcessingChain> m_processingChain;
};
