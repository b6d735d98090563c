/*
 * Carries pose reports from the processing chain to the screen and the web page. A report is
 * posted to a later main-thread turn, checked against the current chain and run, stored,
 * classified for the ski controls, then sent to the page. The QML-facing rows and ski map are
 * caches: publishFrame() and publishControls() rebuild them and emit the change signals, so code
 * that changes the frame or control state has to go through these.
 */
#include "visiondebug/Vision2DDebugViewModel.h"

#include "camera/VideoCapture.h"
#include "engineadapters/EngineAdapters.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "threading/MainThread.h"
#include "visiondebug/Vision2DDebugReadouts.h"
#include "visiondebug/Vision2DSkiControlsTexts.h"


#include <array>

Vision2DDebugViewModel::Dependencies Vision2DDebugViewModel::Dependencies::standard()
{
    Dependencies dependencies;
    useStandard(dependencies);
    dependencies.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return Vision2DDebugProcessingChain::create(capture, Vision2DDebugProcessingChain::DetectionMode::body);
    };
    return dependencies;
}

Vision2DDebugViewModel::Vision2DDebugViewModel(QObject *parent)
    : Vision2DDebugViewModel(Dependencies::standard(), parent)
{
}

// The base receives the parameter as an lvalue, so makeProcessingChain and pageHost are still
// there for the body to use.
Vision2DDebugViewModel::Vision2DDebugViewModel(Dependencies dependencies, QObject *parent)
    : VisionDebugViewModel(dependencies,
                           {QStringLiteral("等待 2D 人体姿态"), QStringLiteral("2D Vision 错误：%@")}, parent)
{
    m_controlDiagnostics = m_skiControls.diagnostics();
    m_processingChain = dependencies.makeProcessingChain(videoCapture());
    // The bridge is a QObject child of this model, which deletes it. It has to exist before
    // setUp(), which takes it.
    m_webBridge = dependencies.pageHost ? new Vision2DDebugWebBridge(std::move(dependencies.pageHost), this)
                                        : new Vision2DDebugWebBridge(this);
    m_processingChain->setDelegate(this);
    setUp(m_webBridge);
    publishControls();
    // Both caches hold translated text, so a language switch rebuilds them even though frame and
    // controls are unchanged.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        publishFrame();
        publishControls();
    });
}

Vision2DDebugViewModel::~Vision2DDebugViewModel()
{
    // The chain is shared and can outlive this model. The delegate is cleared before stopping, so
    // a report made during the stop can't reach a half-destroyed object, and only if it is still
    // this model, so a successor's registration survives.
    if (m_processingChain->delegate() == this)
        m_processingChain->setDelegate(nullptr);
    m_processingChain->stopProcessing();
}

bool Vision2DDebugViewModel::isTracking() const
{
    return vision2DIsTracking(m_frame);
}

QString Vision2DDebugViewModel::keypointText() const
{
    return m_frame ? vision2DKeypointText(*m_frame) : QString();
}

QString Vision2DDebugViewModel::confidenceText() const
{
    return m_frame ? vision2DConfidenceText(*m_frame) : QString();
}

void Vision2DDebugViewModel::publishFrame()
{
    // Clearing first means that no frame leaves an empty list, and the signal still goes out.
    m_jointRows.clear();
    if (m_frame) {
        for (const Vision2DJointRow &row : vision2DJointRows(*m_frame))
            m_jointRows.append(toVariantMap(row));
    }
    emit frameChanged();
}

void Vision2DDebugViewModel::publishControls()
{
    m_skiControlsMap = toVariantMap(skiControlsReadout(m_controlFrame, m_controlDiagnostics));
    emit controlChanged();
}

void Vision2DDebugViewModel::startChain(int64_t generation)
{
    m_processingChain->startProcessing(generation);
}

void Vision2DDebugViewModel::stopChain()
{
    m_processingChain->stopProcessing();
}

void Vision2DDebugViewModel::dropResults()
{
    // The frame goes first: resetSkiControls() sends the page whatever m_frame holds, so this
    // order makes it send a clear instead of the old skeleton.
    setFrame(std::nullopt);
    resetSkiControls();
}

void Vision2DDebugViewModel::toggleMirrorControls()
{
    m_mirrorsControls = !m_mirrorsControls;
    emit mirrorsControlsChanged();
    // What the classifier has gathered belongs to the previous mirroring, so it starts afresh.
    resetSkiControls();
}

void Vision2DDebugViewModel::resetSkiControls()
{
    // A new classifier replaces the old one, and the diagnostics are read again from it so that
    // the panel doesn't show earlier values. The page then gets the frame without diagnostics.
    m_skiControls = SkiBody2DActionClassifier();
    m_controlFrame.reset();
    m_controlDiagnostics = m_skiControls.diagnostics();
    publishControls();
    m_webBridge->updateFrame(m_frame ? std::optional(makeVision2DFramePayload(*m_frame)) : std::nullopt);
}

void Vision2DDebugViewModel::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                          const std::optional<Vision2DDebugFrame> &didProduce,
                                                          int64_t generation, double presentationTime)
{
    // The chain may be in the middle of a start or stop of ours: handle the report on a later turn.
    postToMainThread(this, [this, chain = &chain, frame = didProduce, generation, presentationTime] {
        // The frame was copied into the lambda because the reference may not outlive the callback.
        // The chain pointer is only compared later, not dereferenced.
        handleFrame(chain, frame, generation, presentationTime);
    });
}

void Vision2DDebugViewModel::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                          const VisionRequestError &didFailWithError,
                                                          int64_t generation)
{
    // The message is converted to a QString now, since the error object may be gone by the time
    // the lambda runs.
    postToMainThread(this, [this, chain = &chain, description = QString::fromUtf8(didFailWithError.what()),
                            generation] { handleFailure(chain, description, generation); });
}

void Vision2DDebugViewModel::handleFrame(const Vision2DDebugProcessingChain *chain,
                                         const std::optional<Vision2DDebugFrame> &frame, int64_t generation,
                                         double timestamp)
{
    // A report queued under generation 3 is dropped once the active generation is 4, so a stopped
    // run can't bring its skeleton back.
    if (chain != m_processingChain.get() || generation != activeGeneration() || !isRunning())
        return;
    setFrame(frame);
    // A missing body is passed on as nullopt, so the classifier also sees the gaps. The
    // diagnostics are read after this call because the payload below must describe the same frame.
    m_controlFrame = m_skiControls.classify(frame ? std::optional(toEngineVision2DFrame(*frame)) : std::nullopt,
                                            timestamp, m_mirrorsControls);
    m_controlDiagnostics = m_skiControls.diagnostics();
    publishControls();
    m_webBridge->updateFrame(frame ? std::optional(makeVision2DFramePayload(*frame, m_controlDiagnostics))
                                   : std::nullopt);
    updateEstimatedFPS(timestamp);
    setStatusText(framingStatus(frame));
}

void Vision2DDebugViewModel::handleFailure(const Vision2DDebugProcessingChain *chain, const QString &description,
                                           int64_t generation)
{
    // Unlike handleFrame(), this doesn't ask for isRunning(): a failure of the current generation
    // is handled either way.
    if (chain != m_processingChain.get() || generation != activeGeneration())
        return;
    failRun(description);
}

QString Vision2DDebugViewModel::framingStatus(const std::optional<Vision2DDebugFrame> &frame) const
{
    // A page failure comes before framing advice; otherwise the next frame would overwrite it in
    // the one-line status.
    if (m_webBridge->state().kind == Vision2DDebugWebBridge::State::Kind::failed)
        return m_webBridge->state().failure;
    if (!frame || frame->points.empty())
        return localized(QStringLiteral("未识别到人体"));
    // With a margin of 0.04, values from 0.04 to 0.96 are inside, 0.03 is not, and NaN fails both
    // comparisons.
    const auto inside = [](double value) { return value >= framingMargin && value <= 1 - framingMargin; };
    for (const Vision2DDebugJoint joint : std::array<Vision2DDebugJoint, 4>{
             Vision2DDebugJoint::leftWrist, Vision2DDebugJoint::rightWrist, Vision2DDebugJoint::leftAnkle,
             Vision2DDebugJoint::rightAnkle}) {
        const auto point = frame->points.find(joint);
        // Written as a negated >= so that a NaN confidence counts as too low; a plain < would let
        // it through.
        if (point == frame->points.end() || !(point->second.confidence >= framingConfidence)
            || !inside(point->second.location.x()) || !inside(point->second.location.y()))
            return localized(QStringLiteral("请确保手腕和脚踝完整入镜"));
    }
    return localized(QStringLiteral("2D 骨架可用 · 全身关键点可见"));
}

void Vision2DDebugViewModel::setFrame(std::optional<Vision2DDebugFrame> frame)
{
    // An equal frame, or none after none, causes no row rebuild and no signal.
    if (m_frame == frame)
        return;
    m_frame = std::move(frame);
    publishFrame();
}
