#include "visiondebug/Vision2DDebugWebBridge.h"

#include "localization/Localized.h"

#include <QPointer>

#include <cmath>
#include <utility>

namespace {

void insertFinite(QJsonObject &object, const QString &key, const std::optional<double> &value)
{
    if (value && std::isfinite(*value))
        object.insert(key, *value);
}

} // namespace

QJsonObject makeVision2DFramePayload(const Vision2DDebugFrame &frame,
                                     const std::optional<SkiBody2DControlDiagnostics> &diagnostics)
{
    QJsonObject joints;
    for (const auto &[joint, point] : frame.points) {
        const double x = point.location.x();
        const double y = point.location.y();
        const double confidence = point.confidence;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(confidence))
            continue;
        joints.insert(joint.rawValue(), QJsonObject{{QStringLiteral("x"), x},
                                                    {QStringLiteral("y"), y},
                                                    {QStringLiteral("confidence"), confidence}});
    }
    QJsonObject payload{
        {QStringLiteral("timestamp"), frame.timestamp},
        {QStringLiteral("confidence"), double(frame.observationConfidence)},
        {QStringLiteral("coordinateSpace"), QStringLiteral("visionNormalizedImage")},
        {QStringLiteral("imageWidth"), frame.imageSize.width()},
        {QStringLiteral("imageHeight"), frame.imageSize.height()},
        {QStringLiteral("isMirrored"), frame.isMirrored},
        {QStringLiteral("joints"), joints},
    };
    if (!diagnostics)
        return payload;
    QJsonObject skiControls;
    insertFinite(skiControls, QStringLiteral("hipCenterX"), diagnostics->hipCenterX);
    insertFinite(skiControls, QStringLiteral("leftTurnBoundaryX"), diagnostics->leftTurnBoundaryX);
    insertFinite(skiControls, QStringLiteral("rightTurnBoundaryX"), diagnostics->rightTurnBoundaryX);
    insertFinite(skiControls, QStringLiteral("standingHipY"), diagnostics->standingHipY);
    insertFinite(skiControls, QStringLiteral("crouchThresholdY"), diagnostics->crouchThresholdY);
    payload.insert(QStringLiteral("skiControls"), skiControls);
    return payload;
}

Vision2DDebugWebBridge::Vision2DDebugWebBridge(QObject *parent)
    : Vision2DDebugWebBridge(
          std::make_unique<GameWebView>(std::make_shared<GameWebResourceLoader>(GameWebResourceLoader::fromResources()),
                                        GameWebViewConfiguration::vision2DDebug()),
          parent)
{
}

Vision2DDebugWebBridge::Vision2DDebugWebBridge(std::unique_ptr<GameWebPageHosting> host, QObject *parent)
    : QObject(parent)
    , m_host(std::move(host))
{
}

Vision2DDebugWebBridge::~Vision2DDebugWebBridge()
{
    // The host may outlive nothing of ours: no handler or callback may reach a destroyed bridge.
    tearDown();
}

GameWebView *Vision2DDebugWebBridge::hostView() const
{
    return dynamic_cast<GameWebView *>(m_host.get());
}

void Vision2DDebugWebBridge::attach()
{
    if (m_state.kind == State::Kind::loading || m_state.kind == State::Kind::ready)
        return;
    m_isTornDown = false;
    m_state = State::loading();
    ++m_epoch;
    m_isFrameInFlight = false;

    const QString handlerName = m_host->configuration().handlerName();
    m_host->removeMessageHandler(handlerName);
    const QPointer<Vision2DDebugWebBridge> weakSelf(this);
    m_host->setMessageHandler(handlerName, [weakSelf](const GameWebScriptMessage &message) {
        if (weakSelf)
            weakSelf->handlePageMessage(message);
    });
    if (auto *view = hostView()) {
        view->onNavigationFailure = [weakSelf](const QString &error) {
            if (weakSelf)
                weakSelf->handleNavigationFailure(error);
        };
        view->onWebContentTerminated = [weakSelf] {
            if (weakSelf)
                weakSelf->handleWebContentTerminated();
        };
    }
    if (const std::optional<GameWebLoadError> error = m_host->loadPage())
        fail(localizedFormat(QStringLiteral("缺少 2D 调试资源：%@"), error->description()));
}

void Vision2DDebugWebBridge::setDisplay(bool showLabels)
{
    m_showLabels = showLabels;
    if (m_state.kind != State::Kind::ready || m_isTornDown)
        return;
    const QPointer<Vision2DDebugWebBridge> weakSelf(this);
    m_host->callPageFunction(setDisplayScript, QJsonObject{{QStringLiteral("showLabels"), showLabels}},
                             [weakSelf, epoch = m_epoch](const GameWebCallResult &result) {
                                 if (!weakSelf || weakSelf->m_isTornDown || weakSelf->m_epoch != epoch || result.ok)
                                     return;
                                 weakSelf->report(localizedFormat(QStringLiteral("更新 2D 画布显示设置失败：%@"),
                                                                  result.error));
                             });
}

void Vision2DDebugWebBridge::updateFrame(const std::optional<QJsonObject> &payload)
{
    if (payload)
        m_pendingFrame = PendingFrame(*payload);
    else
        m_pendingFrame = PendingFrame(Clear{});
    flushPendingFrame();
}

void Vision2DDebugWebBridge::flushPendingFrame()
{
    if (m_state.kind != State::Kind::ready || m_isTornDown || m_isFrameInFlight || !m_pendingFrame)
        return;
    const PendingFrame update = *std::exchange(m_pendingFrame, std::nullopt);
    m_isFrameInFlight = true;

    const QPointer<Vision2DDebugWebBridge> weakSelf(this);
    auto completion = [weakSelf, epoch = m_epoch](const GameWebCallResult &result) {
        // A call of an earlier epoch may have been cut off; its flag was cleared by attach().
        if (!weakSelf || weakSelf->m_epoch != epoch)
            return;
        if (!result.ok)
            weakSelf->report(localizedFormat(QStringLiteral("更新 2D 关键点画布失败：%@"), result.error));
        weakSelf->m_isFrameInFlight = false;
        weakSelf->flushPendingFrame();
    };
    if (const auto *payload = std::get_if<QJsonObject>(&update))
        m_host->callPageFunction(updateFrameScript, *payload, std::move(completion));
    else
        m_host->callPageFunction(clearFrameScript, QJsonValue(), std::move(completion));
}

void Vision2DDebugWebBridge::tearDown()
{
    if (m_isTornDown)
        return;
    m_isTornDown = true;
    m_pendingFrame.reset();
    m_isFrameInFlight = false;
    m_host->removeMessageHandler(m_host->configuration().handlerName());
    m_host->tearDown();
    m_state = State::idle();
}

void Vision2DDebugWebBridge::handlePageMessage(const GameWebScriptMessage &message)
{
    if (!m_host->isTrustedScriptMessage(message) || !message.body.isObject())
        return;
    const QJsonObject body = message.body.toObject();
    // A number only: a Boolean or a text that looks like one is not a version.
    const QJsonValue version = body.value(QStringLiteral("protocolVersion"));
    if (!version.isDouble() || !std::isfinite(version.toDouble())
        || std::trunc(version.toDouble()) != double(m_host->configuration().protocolVersion()))
        return;
    const QJsonValue type = body.value(QStringLiteral("type"));
    if (!type.isString())
        return;
    if (type.toString() == QLatin1String("ready")) {
        handleReady(body);
    } else if (type.toString() == QLatin1String("error")) {
        const QJsonValue stage = body.value(QStringLiteral("stage"));
        const QJsonValue text = body.value(QStringLiteral("message"));
        fail(localizedFormat(QStringLiteral("2D 页面错误 [%@]：%@"),
                             stage.isString() ? stage.toString() : QStringLiteral("unknown"),
                             text.isString() ? text.toString() : localized(QStringLiteral("未知错误"))));
    }
}

void Vision2DDebugWebBridge::handleReady(const QJsonObject &body)
{
    const auto is = [&body](const char *key, const char *expected) {
        const QJsonValue value = body.value(QLatin1String(key));
        return value.isString() && value.toString() == QLatin1String(expected);
    };
    if (m_state.kind != State::Kind::loading || !is("page", "vision2d-debug") || !is("renderer", "canvas2d")
        || !is("resourceStatus", "ready")) {
        fail(localized(QStringLiteral("2D 页面未能确认二维画布")));
        return;
    }
    m_state = State::ready();
    setDisplay(m_showLabels);
    flushPendingFrame();
}

void Vision2DDebugWebBridge::handleNavigationFailure(const QString &error)
{
    fail(localizedFormat(QStringLiteral("2D 页面加载失败：%@"), error));
}

void Vision2DDebugWebBridge::handleWebContentTerminated()
{
    fail(localized(QStringLiteral("2D 画布进程已终止")));
}

void Vision2DDebugWebBridge::fail(const QString &text)
{
    m_state = State::failed(text);
    report(text);
}

void Vision2DDebugWebBridge::report(const QString &text)
{
    if (onError)
        onError(text);
}
