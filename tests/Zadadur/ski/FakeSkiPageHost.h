#pragma once
// A scripted stand-in for the ski page's host: it records the bridge's handler, loads and calls, lets a
// test post page messages and answer each call when it chooses. Unlike the real host it keeps
// completions after tear-down, so a late reply can be delivered on purpose.
#include "gamehost/GameWebPageHosting.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

class FakeSkiPageHost : public GameWebPageHosting
{
public:
    struct Call
    {
        QString functionBody;
        QJsonValue argument;
        CallCompletion completion;
        bool answered = false;
    };

    const GameWebViewConfiguration &configuration() const override { return GameWebViewConfiguration::ski(); }
    void setMessageHandler(const QString &handlerName, MessageHandler handler) override
    {
        handlers.insert(handlerName, std::move(handler));
    }
    void removeMessageHandler(const QString &handlerName) override
    {
        handlers.remove(handlerName);
        ++handlerRemovals;
    }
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
        calls.append({functionBody, argument, std::move(completion)});
    }
    void tearDown() override { ++tearDowns; }

    // Posts a message as the page's main frame would (or from another page or an iframe).
    void post(const QJsonObject &body, const QUrl &frameUrl = QUrl("zadadur-game://bundle/SkiGame/ski.html"),
              bool isMainFrame = true)
    {
        const QString name = configuration().handlerName();
        if (const auto handler = handlers.value(name))
            handler({name, body, frameUrl, isMainFrame, this});
    }

    // Answers call `index` once.
    void answer(int index, const GameWebCallResult &result)
    {
        Call &call = calls[index];
        call.answered = true;
        call.completion(result);
    }
    void answerValue(int index, const QJsonValue &value) { answer(index, {true, value, {}}); }

    // The commands sent so far (the argument of every command call).
    QList<QJsonObject> commands() const
    {
        QList<QJsonObject> sent;
        for (const Call &call : calls)
            if (call.functionBody.contains("skiScene.command"))
                sent << call.argument.toObject();
        return sent;
    }

    // The reply that accepts a command.
    static QJsonObject acceptance(const QJsonObject &command)
    {
        return {{"accepted", true}, {"sessionId", command.value("sessionId")}, {"sequence", command.value("sequence")}};
    }
    // Accepts the last call, which must be a command.
    void acceptLast() { answerValue(int(calls.size()) - 1, acceptance(calls.last().argument.toObject())); }

    QHash<QString, MessageHandler> handlers;
    std::optional<GameWebLoadError> loadError;
    QList<Call> calls;
    int loads = 0;
    int tearDowns = 0;
    int handlerRemovals = 0;
};
