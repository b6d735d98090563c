#pragma once
// A page host that records what the 2D diagnostics bridge asks of it and lets the test post page
// messages and end host calls when it chooses. Trust follows the real host's rule: this host, the main
// frame and a URL under the page's folder. Main thread.
#include "gamehost/GameWebPageHosting.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <vector>

class FakeVision2DPageHost : public GameWebPageHosting
{
public:
    struct Call
    {
        QString functionBody;
        QJsonValue argument;
        CallCompletion completion;
        bool finished = false;
    };

    const GameWebViewConfiguration &configuration() const override { return GameWebViewConfiguration::vision2DDebug(); }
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
    void post(const QJsonValue &body, const QUrl &url = GameWebViewConfiguration::vision2DDebug().pageUrl(),
              bool isMainFrame = true, const void *from = nullptr)
    {
        const QString name = configuration().handlerName();
        if (const auto handler = handlers.value(name))
            handler({name, body, url, isMainFrame, from ? from : this});
    }
    static QJsonObject readyMessage()
    {
        return {{"type", "ready"}, {"protocolVersion", 1}, {"page", "vision2d-debug"}, {"renderer", "canvas2d"},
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

    // The calls in a short form: "setDisplay labels=false", "updateFrame t=2", "clearFrame".
    QStringList sent() const
    {
        QStringList lines;
        for (const Call &call : calls) {
            if (call.functionBody.contains(QLatin1String("setDisplay")))
                lines << QStringLiteral("setDisplay labels=%1")
                             .arg(call.argument.toObject().value("showLabels").toBool() ? "true" : "false");
            else if (call.functionBody.contains(QLatin1String("updateFrame")))
                lines << QStringLiteral("updateFrame t=%1").arg(call.argument.toObject().value("timestamp").toDouble());
            else if (call.functionBody.contains(QLatin1String("clearFrame")))
                lines << QStringLiteral("clearFrame");
            else
                lines << call.functionBody;
        }
        return lines;
    }

    QHash<QString, MessageHandler> handlers;
    std::optional<GameWebLoadError> loadError;
    std::vector<Call> calls;
    int loads = 0;
    int tearDowns = 0;
};
