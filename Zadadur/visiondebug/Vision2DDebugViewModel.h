#pragma once
// The model of the 2D skeleton diagnostics screen. It owns the camera source, the 2D body-pose chain on
// it, the ski body-control classifier and the page bridge. Every frame the chain delivers for the
// current run is classified (so the screen shows the Ski game's body-control read-out), published and
// handed to the page with the classifier's diagnostics; a one-line status, a smoothed frame rate, the
// control mirroring, the camera permission, the camera list and the chosen camera (remembered through
// CameraPreferences) are published too.
//
// Runs (the shared diagnostics model): start(), stop() and a camera change each raise the run
// generation, so that reports of an earlier run are dropped. Chain reports are handled on a later turn
// of the main thread (the chain may report from within a start or stop), checking the delivering chain
// and the generation again.
//
// Coordinates: frames arrive upright and unmirrored; the ski classifier is fed through its engine
// adapter, so its diagnostics are screen values (x right, mirrored with the frame, y down), the frame
// the page draws in.
//
// Status texts are looked up when set. Main thread only.
#include "bodycontrol/MarathonBodyPoseModel.h"
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "pose/Vision2DDebugProcessingChain.h"
#include "visiondebug/Vision2DDebugWebBridge.h"
#include "visiondebug/VisionDebugViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class Vision2DDebugViewModel : public VisionDebugViewModel, public Vision2DDebugProcessingChainDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The 2D diagnostics screen makes its model")
    Q_PROPERTY(bool mirrorsControls READ mirrorsControls NOTIFY mirrorsControlsChanged)
    Q_PROPERTY(Vision2DDebugWebBridge *webBridge READ webBridge CONSTANT)
    // What the screen shows. The joint rows and the ski read-out are built once per change of the
    // frame, the controls or the language: the screen reads them item by item, and each such read of a
    // list reads the property again.
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameChanged)
    Q_PROPERTY(bool isTracking READ isTracking NOTIFY frameChanged)
    // The header read-outs; empty without a frame.
    Q_PROPERTY(QString keypointText READ keypointText NOTIFY frameChanged)
    Q_PROPERTY(QString confidenceText READ confidenceText NOTIFY frameChanged)
    // The joint table's rows (toVariantMap of Vision2DJointRow); empty without a frame.
    Q_PROPERTY(QVariantList jointRows READ jointRows NOTIFY frameChanged)
    // The ski panel's texts and chips (toVariantMap of SkiControlsReadout).
    Q_PROPERTY(QVariantMap skiControls READ skiControls NOTIFY controlChanged)

public:
    // Both wrists and ankles must reach this confidence inside the margin for the "full body" status.
    static constexpr float framingConfidence = 0.2f;
    static constexpr double framingMargin = 0.04;

    using ChainFactory =
        std::function<std::shared_ptr<Vision2DDebugProcessingChain>(const std::shared_ptr<VideoCapture> &)>;

    // What the model runs on; standard() gives the machine's own, tests pass fakes.
    struct Dependencies : Services
    {
        ChainFactory makeProcessingChain;             // body mode on the capture
        std::unique_ptr<GameWebPageHosting> pageHost; // none: the program's GameWebView

        static Dependencies standard();
    };

    explicit Vision2DDebugViewModel(QObject *parent = nullptr);
    explicit Vision2DDebugViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~Vision2DDebugViewModel() override;

    const std::optional<Vision2DDebugFrame> &frame() const { return m_frame; }
    const std::optional<MarathonBodyPoseActionFrame> &controlFrame() const { return m_controlFrame; }
    const SkiBody2DControlDiagnostics &controlDiagnostics() const { return m_controlDiagnostics; }
    bool mirrorsControls() const { return m_mirrorsControls; }

    bool hasFrame() const { return m_frame.has_value(); }
    bool isTracking() const;
    QString keypointText() const;
    QString confidenceText() const;
    QVariantList jointRows() const { return m_jointRows; }
    QVariantMap skiControls() const { return m_skiControlsMap; }

    Vision2DDebugWebBridge *webBridge() const { return m_webBridge; }
    const std::shared_ptr<Vision2DDebugProcessingChain> &processingChain() const { return m_processingChain; }

    Q_INVOKABLE void toggleMirrorControls();
    // The recalibration of the ski read-out; also re-sends the current frame without ski controls.
    Q_INVOKABLE void resetSkiControls();

    // Chain reports (main thread); each is handled on a later turn.
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                      const std::optional<Vision2DDebugFrame> &didProduce, int64_t generation,
                                      double presentationTime) override;
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain, const VisionRequestError &didFailWithError,
                                      int64_t generation) override;

signals:
    void frameChanged();
    void controlChanged();
    void mirrorsControlsChanged();

protected:
    void startChain(int64_t generation) override;
    void stopChain() override;
    void runStarting() override { resetSkiControls(); }
    void dropResults() override;

private:
    void handleFrame(const Vision2DDebugProcessingChain *chain, const std::optional<Vision2DDebugFrame> &frame,
                     int64_t generation, double timestamp);
    void handleFailure(const Vision2DDebugProcessingChain *chain, const QString &description, int64_t generation);
    QString framingStatus(const std::optional<Vision2DDebugFrame> &frame) const;

    void setFrame(std::optional<Vision2DDebugFrame> frame);
    void publishFrame();
    void publishControls();

    std::optional<Vision2DDebugFrame> m_frame;
    std::optional<MarathonBodyPoseActionFrame> m_controlFrame;
    SkiBody2DControlDiagnostics m_controlDiagnostics;
    bool m_mirrorsControls = false;
    SkiBody2DActionClassifier m_skiControls;
    QVariantList m_jointRows;
    QVariantMap m_skiControlsMap;
    Vision2DDebugWebBridge *m_webBridge = nullptr;
    std::shared_ptr<Vision2DDebugProcessingChain> m_processingChain;
};
