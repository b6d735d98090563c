#pragma once
// What a page bridge needs of the view that hosts its page: the page's configuration, its messages,
// the trust test, the load, host calls and the final tear-down. GameWebView is the real one; bridge
// tests fake it. Main thread only.
#include "gamehost/GameWebResourceLoader.h"
#include "gamehost/GameWebViewConfiguration.h"

#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// One message a page posted with window.webkit.messageHandlers[handlerName].postMessage(body).
struct GameWebScriptMessage
{
    QString handlerName;
    QJsonValue body;
    // The URL of the page that posted it: the view's page, since the transport exists in the main
    // frame only (an iframe cannot post).
    QUrl frameUrl;
    bool isMainFrame = true;
    // The host it arrived through.
    const void *host = nullptr;
};

// The outcome of one host call: a value, or the page's error text.
struct GameWebCallResult
{
    bool ok = false;
    QJsonValue value;
    QString error;
};

class GameWebPageHosting
{
public:
    using MessageHandler = std::function<void(const GameWebScriptMessage &)>;
    using CallCompletion = std::function<void(const GameWebCallResult &)>;

    virtual ~GameWebPageHosting() = default;

    virtual const GameWebViewConfiguration &configuration() const = 0;
    // One handler per name; setting one replaces the last.
    virtual void setMessageHandler(const QString &handlerName, MessageHandler handler) = 0;
    virtual void removeMessageHandler(const QString &handlerName) = 0;
    // Bridges drop every message for which this is false.
    virtual bool isTrustedScriptMessage(const GameWebScriptMessage &message) const = 0;
    // Loads the configuration's page; an error means nothing was loaded.
    virtual std::optional<GameWebLoadError> loadPage() = 0;
    // Calls a function of the page (see GameWebPageScripts::callScript); the completion runs exactly
    // once, unless the host is torn down first. There is no time-out here: bridges keep their watchdogs.
    virtual void callPageFunction(const QString &functionBody, const QJsonValue &argument,
                                  CallCompletion completion) = 0;
    virtual void tearDown() = 0;
    // Seconds in all that the page's renderer, this program's main thread and the web engine's GPU and
    // compositor threads were ready to run but waited for a processor: time the machine's load, not the
    // page, held them back. None where it is not known. Watchdogs do not count it against the page.
    virtual std::optional<double> heldBackSeconds() const { return std::nullopt; }
};
