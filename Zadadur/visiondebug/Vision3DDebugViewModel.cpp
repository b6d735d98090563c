/*
 * Runs the 3D diagnostics screen on top of the shared model, which supplies the capture, the run
 * generation and the status text. A chain report arrives in a delegate method, is posted to a
 * later main-thread turn, and reaches handleFrame or handleFailure, which drop it when its chain
 * or generation is no longer current. An accepted frame goes to m_frame, then to the page, the
 * frame rate and the status. The text getters derive from m_frame, while m_jointRows is a table
 * rebuilt by publishFrame.
 */
#include "visiondebug/Vision3DDebugViewModel.h"

#include "camera/VideoCapture.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"
#include "threading/MainThread.h"
#include "visiondebug/Vision3DDebugReadouts.h"

Vision3DDebugViewModel::Dependencies Vision3DDebugViewModel::Dependencies::standard()
{
    Dependencies dependencies;
    useStandard(dependencies);
    dependencies.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return SkiVision3DProcessingChain::create(capture);
    };
    return dependencies;
}

Vision3DDebugViewModel::Vision3DDebugViewModel(QObject *parent)
    : Vision3DDebugViewModel(Dependencies::standard(), parent)
{
}

Vision3DDebugViewModel::Vision3DDebugViewModel(Dependencies dependencies, QObject *parent)
    : VisionDebugViewModel(dependencies,
                           {QStringLiteral("等待 3D 人体姿态"), QStringLiteral("3D Vision 错误：%@")}, parent)
{
    // The chain is built on the base's capture, so this can only follow the base constructor. The
    // factory and the page host are this class's own additions to the services.
    m_processingChain = dependencies.makeProcessingChain(videoCapture());
    // A supplied host is moved into the bridge; otherwise the bridge makes its own. The model is
    // the bridge's QObject parent and so deletes it.
    m_webBridge = dependencies.pageHost ? new Vision3DDebugWebBridge(std::move(dependencies.pageHost), this)
                                        : new Vision3DDebugWebBridge(this);
    m_processingChain->setDelegate(this);
    setUp(m_webBridge);
    // The frame stays the same, but its texts do not: publishing again rebuilds the rows and makes
    // QML read the getters in the new language.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &Vision3DDebugViewModel::publishFrame);
}

Vision3DDebugViewModel::~Vision3DDebugViewModel()
{
    // The chain is shared, so the delegate is cleared only if it is still this model. Clearing it
    // before the stop keeps reports made while stopping away from a model under destruction.
    if (m_processingChain->delegate() == this)
        m_processingChain->setDelegate(nullptr);
    m_processingChain->stopProcessing();
}

QString Vision3DDebugViewModel::keypointText() const
{
    return m_frame ? vision3DKeypointText(*m_frame) : QString();
}

QString Vision3DDebugViewModel::confidenceText() const
{
    return m_frame ? vision3DConfidenceText(*m_frame) : QString();
}

QString Vision3DDebugViewModel::framingStatusName() const
{
    // Name, text and colour each work out the status from the same frame, so they agree without a
    // stored copy.
    return m_frame ? vision3DFramingStatusName(vision3DFramingStatus(*m_frame)) : QString();
}

QString Vision3DDebugViewModel::framingText() const
{
    return m_frame ? vision3DFramingBadge(vision3DFramingStatus(*m_frame)).text : QString();
}

QColor Vision3DDebugViewModel::framingColor() const
{
    return m_frame ? vision3DFramingBadge(vision3DFramingStatus(*m_frame)).color : QColor();
}

QString Vision3DDebugViewModel::pelvisDistanceText() const
{
    return m_frame ? vision3DPelvisDistanceText(*m_frame).value_or(QString()) : QString();
}

void Vision3DDebugViewModel::publishFrame()
{
    // The rows are ready before the signal, so a handler that reads jointRows gets those of the
    // current frame; without a frame the table stays empty.
    m_jointRows.clear();
    if (m_frame) {
        for (const Vision3DJointRow &row : vision3DJointRows(*m_frame))
            m_jointRows.append(toVariantMap(row));
    }
    emit frameChanged();
}

void Vision3DDebugViewModel::startChain(int64_t generation)
{
    m_processingChain->startProcessing(generation);
}

void Vision3DDebugViewModel::stopChain()
{
    m_processingChain->stopProcessing();
}

void Vision3DDebugViewModel::dropResults()
{
    // This signals only if there was a frame, whereas the page is cleared in either case.
    setFrame(std::nullopt);
    m_webBridge->clearFrame();
}

void Vision3DDebugViewModel::skiVision3DProcessingChain(SkiVision3DProcessingChain &chain,
                                                        const std::optional<SkiVision3DFrame> &didProduce,
                                                        const std::optional<SkiBalanceMetrics> &, int64_t generation,
                                                        double presentationTime)
{
    // The chain may be in the middle of a start or stop of ours: handle the report on a later turn.
    postToMainThread(this, [this, chain = &chain, frame = didProduce, generation, presentationTime] {
        handleFrame(chain, frame, generation, presentationTime);
    });
}

void Vision3DDebugViewModel::skiVision3DProcessingChain(SkiVision3DProcessingChain &chain,
                                                        const VisionRequestError &didFailWithError, int64_t generation)
{
    // The error's text is copied now, because the error object need not outlive this call. The
    // chain's address is kept only for comparison.
    postToMainThread(this, [this, chain = &chain, description = QString::fromUtf8(didFailWithError.what()),
                            generation] { handleFailure(chain, description, generation); });
}

void Vision3DDebugViewModel::handleFrame(const SkiVision3DProcessingChain *chain,
                                         const std::optional<SkiVision3DFrame> &frame, int64_t generation,
                                         double timestamp)
{
    // The run may have changed while the report waited: one from generation 4 is dropped once a
    // camera change has raised the generation to 5.
    if (chain != m_processingChain.get() || generation != activeGeneration() || !isRunning())
        return;
    // No frame is a result too: it clears the table and the skeleton, still counts towards the
    // frame rate and sets the status for no body.
    setFrame(frame);
    m_webBridge->updateFrame(frame);
    updateEstimatedFPS(timestamp);
    // Comes after the page update because the status text also depends on the bridge's state.
    setStatusText(frameStatusText(frame));
}

void Vision3DDebugViewModel::handleFailure(const SkiVision3DProcessingChain *chain, const QString &description,
                                           int64_t generation)
{
    // Unlike handleFrame, this does not ask for a running state, so a failure of the current
    // generation is passed on regardless.
    if (chain != m_processingChain.get() || generation != activeGeneration())
        return;
    failRun(description);
}

QString Vision3DDebugViewModel::frameStatusText(const std::optional<SkiVision3DFrame> &frame) const
{
    // A failed page outranks what the frame would say, so later frames do not overwrite its
    // message.
    if (m_webBridge->state().kind == VisionDebugWebBridge::State::Kind::failed)
        return m_webBridge->state().failure;
    if (!frame)
        return localized(QStringLiteral("未识别到完整人体"));
    switch (vision3DFramingStatus(*frame)) {
    case Vision3DFramingStatus::edgeRisk:
        return localized(QStringLiteral("请后退，确保头、手腕和脚踝完整入镜"));
    case Vision3DFramingStatus::unavailable:
        return localized(QStringLiteral("3D 骨架可用 · 入镜状态未知"));
    case Vision3DFramingStatus::fullBody:
        break;
    }
    // Full framing needs only five projected joints, so 3D joints can still be missing: 17 of 17
    // reads as complete, 16 as partial.
    return frame->joints3D.size() == SkiVision3DJoint::allCases().size()
               ? localized(QStringLiteral("3D 骨架完整 · 全身入镜"))
               : localized(QStringLiteral("3D 骨架部分可用"));
}

void Vision3DDebugViewModel::setFrame(std::optional<SkiVision3DFrame> frame)
{
    // Repeated empty results publish nothing, while a new frame is published even if it equals the
    // last.
    if (!m_frame && !frame)
        return;
    m_frame = std::move(frame);
    publishFrame();
}
