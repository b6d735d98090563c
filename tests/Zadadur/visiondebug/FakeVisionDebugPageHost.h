#pragma once
// A page host that records what a diagnostics bridge (the 2D one unless told otherwise) asks of it and
// lets the test post page messages and end host calls when it chooses. Trust follows the real host's rule: this host, the main
// frame and a URL under the page's folder. Main thread.
#include "gamehost/GameWebPageHosting.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <vector>

class FakeVisionDebugPageHost : public GameWebPageHosting
{
public:
    struct Call
    {
        QString functionBody;
        QJsonValue argument;
        CallCompletion completion;
        bool finished = false;
    };

    explicit FakeVisionDebugPageHost(const GameWebViewConfiguration &page = GameWebViewConfiguration::vision2DDebug())
        : page(page)
    {
    }

    const GameWebViewConfiguration &configuration() const override { return page; }
    void setMessageHandler(const QString &handlerName, MessageHandler handler) override
    {
        handlers.insert(handlerName, std::move(handler));
    }
    void removeMessageHandler(const QString &handlerName) override { handlers.remove(handlerName); }
    bool isTrustedScriptMessage(const GameWebScriptMessage &message) const override
    {
        return message.host == this && message.isMainFrame && configuration().isTrustedPageUrl(message.frameUrl);
    }
    std::optional<GameWebLoadError> loadPage() override
    {
        ++loads;
        return loadError;
    }
    void callPageFunction(const QString &functionBody, const QJsonValue &argument, CallCompletion completion) override
    {
        calls.push_back({functionBody, argument, std::move(completion)});
    }
    void tearDown() override { ++tearDowns; }

    // A message as the page at `url` (by default the page itself) would post it.
    void post(const QJsonValue &body, const QUrl &pageUrl = {}, bool isMainFrame = true, const void *from = nullptr)
    {
        const QUrl url = pageUrl.isEmpty() ? page.pageUrl() : pageUrl;
        const QString name = configuration().handlerName();
        if (const auto handler = handlers.value(name))
            handler({name, body, url, isMainFrame, from ? from : this});
    }
    static QJsonObject readyMessage()
    {
        return {{"type", "ready"}, {"protocolVersion", 1}, {"page", "vision2d-debug"}, {"renderer", "canvas2d"},
                {"resourceStatus", "ready"}};
    }
    static QJsonObject ready3DMessage()
    {
        return {{"type", "ready"}, {"protocolVersion", 2}, {"page", "vision3d-debug"}, {"renderer", "webgl"},
                {"resourceStatus", "ready"}};
    }

    // Ends call `index` with success, or with the page's error text.
    void finish(size_t index, const QString &error = {})
    {
        Call &call = calls.at(index);
        call.finished = true;
        if (call.completion)
            call.completion({error.isEmpty(), {}, error});
    }
    // The last call that has not ended.
    size_t lastOpenCall() const
    {
        for (size_t i = calls.size(); i-- > 0;) {
            if (!calls[i].finished)
                return i;
        }
        return calls.size();
    }

    // The calls in a short form: "setDisplay labels=false" (with " origin=true" when the option is sent),
    // "updateFrame t=2", "clearFrame", "resetCamera".
    QStringList sent() const
    {
        QStringList lines;
        for (const Call &call : calls) {
            if (call.functionBody.contains(QLatin1String("setDisplay"))) {
                const QJsonObject options = call.argument.toObject();
                QString line = QStringLiteral("setDisplay labels=%1").arg(options.value("showLabels").toBool() ? "true" : "false");
                if (options.contains("showCameraOrigin"))
                    line += QStringLiteral(" origin=%1").arg(options.value("showCameraOrigin").toBool() ? "true" : "false");
                lines << line;
            } else if (call.functionBody.contains(QLatin1String("resetCamera")))
                lines << QStringLiteral("resetCamera");
            else if (call.functionBody.contains(QLatin1String("updateFrame")))
                lines << QStringLiteral("updateFrame t=%1").arg(call.argument.toObject().value("timestamp").toDouble());
            else if (call.functionBody.contains(QLatin1String("clearFrame")))
                lines << QStringLiteral("clearFrame");
            else
                lines << call.functionBody;
        }
        return lines;
    }

    const GameWebViewConfiguration &page;
    QHash<QString, MessageHandler> handlers;
    std::optional<GameWebLoadError> loadError;
    std::vector<Call> calls;
    int loads = 0;
    int tearDowns = 0;
};
