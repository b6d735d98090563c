#pragma once
// A page host for bridge tests: no web engine, a scripted page. The test posts the page's messages
// (trusted unless it says otherwise) and answers the bridge's calls when it likes; calls wait in the
// order they were made. Loads and tear-downs are counted. Header only: the page bridges of every game
// speak to their pages through GameWebPageHosting alone.
#include "gamehost/GameWebPageHosting.h"

#include <QHash>
#include <algorithm>
#include <QJsonObject>

#include <deque>

class FakeGameWebPageHost : public GameWebPageHosting
{
public:
    struct Call
    {
        QString functionBody;
        QJsonValue argument;
        CallCompletion completion;

        // Whether the call's script names this page function, e.g. "starshipScene.sync(".
        bool calls(const QString &function) const { return functionBody.contains(function); }
    };

    explicit FakeGameWebPageHost(GameWebViewConfiguration configuration) : m_configuration(std::move(configuration)) {}

    const GameWebViewConfiguration &configuration() const override { return m_configuration; }
    void setMessageHandler(const QString &handlerName, MessageHandler handler) override
    {
        handlers.insert(handlerName, std::move(handler));
    }
    void removeMessageHandler(const QString &handlerName) override { handlers.remove(handlerName); }
    bool isTrustedScriptMessage(const GameWebScriptMessage &message) const override
    {
        return message.host == this && message.isMainFrame && m_configuration.isTrustedPageUrl(message.frameUrl);
    }
    std::optional<GameWebLoadError> loadPage() override
    {
        ++loadCount;
        return loadError;
    }
    void callPageFunction(const QString &functionBody, const QJsonValue &argument, CallCompletion completion) override
    {
        if (tornDown)
            return;
        calls.push_back({functionBody, argument, std::move(completion)});
    }
    std::optional<double> heldBackSeconds() const override { return heldBack; }
    void tearDown() override
    {
        tornDown = true;
        ++tearDownCount;
        calls.clear();
    }

    // Posts a message from the page to the configuration's handler; untrusted as if from a subframe.
    void post(const QJsonValue &body, bool trusted = true)
    {
        const GameWebScriptMessage message{m_configuration.handlerName(), body, m_configuration.pageUrl(), trusted, this};
        const auto handler = handlers.constFind(m_configuration.handlerName());
        if (handler != handlers.constEnd() && *handler) {
            const MessageHandler call = *handler;
            call(message);
        }
    }

    bool hasCall(const QString &function) const
    {
        return std::any_of(calls.begin(), calls.end(), [&](const Call &call) { return call.calls(function); });
    }
    // Takes the oldest waiting call of this page function; the test must know there is one.
    Call take(const QString &function)
    {
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const Call &call) { return call.calls(function); });
        Call call = *found;
        calls.erase(found);
        return call;
    }
    // Answers the oldest waiting call of this page function with a value, or with the page's error.
    void answer(const QString &function, const QJsonValue &value) { take(function).completion({true, value, {}}); }
    void throwError(const QString &function, const QString &error) { take(function).completion({false, {}, error}); }

    std::optional<GameWebLoadError> loadError;
    // What the machine's load held the page back, in all; none: not known.
    std::optional<double> heldBack;
    QHash<QString, MessageHandler> handlers;
    std::deque<Call> calls;
    int loadCount = 0;
    int tearDownCount = 0;
    bool tornDown = false;

private:
    GameWebViewConfiguration m_configuration;
};
