#pragma once
// A scripted stand-in for the runner page's host: it records every page call and lets the test answer
// each one, posts page messages to the registered handler, and can fail the load.
#include "gamehost/GameWebPageHosting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <deque>
#include <map>

class FakeMarathonPage : public GameWebPageHosting
{
public:
    struct Call
    {
        QString body;
        QJsonValue argument;
        CallCompletion completion;
    };

    const GameWebViewConfiguration &configuration() const override { return GameWebViewConfiguration::marathon(); }
    void setMessageHandler(const QString &handlerName, MessageHandler handler) override
    {
        handlers[handlerName] = std::move(handler);
        ++handlerRegistrations;
    }
    void removeMessageHandler(const QString &handlerName) override { handlers.erase(handlerName); }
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
    void tearDown() override { tornDown = true; }

    // A message from the page itself, unless the test changes where it comes from.
    GameWebScriptMessage message(const QJsonObject &body) const
    {
        return {configuration().handlerName(), body, configuration().pageUrl(), true, this};
    }
    void post(const GameWebScriptMessage &message)
    {
        const auto handler = handlers.find(message.handlerName);
        if (handler != handlers.end())
            handler->second(message);
    }
    void post(const QJsonObject &body) { post(message(body)); }
    void postReady() { post({{"type", "ready"}, {"protocolVersion", 2}, {"renderer", "webgl"}, {"resourceStatus", "ready"}}); }

    // The oldest unanswered call whose body contains `function` ("reset(", "sync(", …); answers it.
    bool answer(const QString &function, const GameWebCallResult &result)
    {
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            if (it->body.contains(function)) {
                const CallCompletion completion = std::move(it->completion);
                calls.erase(it);
                completion(result);
                QCoreApplication::processEvents();
                return true;
            }
        }
        return false;
    }
    bool reply(const QString &function, const QJsonValue &value = true) { return answer(function, {true, value, {}}); }
    bool raise(const QString &function, const QString &error) { return answer(function, {false, {}, error}); }
    // The payloads of the sync calls still waiting, oldest first.
    std::vector<QJsonObject> pendingPayloads() const
    {
        std::vector<QJsonObject> payloads;
        for (const Call &call : calls) {
            if (call.body.contains("marathonScene.sync("))
                payloads.push_back(
                    QJsonDocument::fromJson(call.argument.toObject().value("payloadJSON").toString().toUtf8()).object());
        }
        return payloads;
    }

    std::map<QString, MessageHandler> handlers;
    std::deque<Call> calls;
    std::optional<GameWebLoadError> loadError;
    int loads = 0;
    int handlerRegistrations = 0;
    bool tornDown = false;
};
