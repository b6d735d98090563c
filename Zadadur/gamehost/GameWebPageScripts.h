#pragma once
// The texts of the scripts a game page view injects and evaluates. Pure functions of a page
// configuration, so their rules are tested without a web engine.
//
//   channel       gives the page window.webkit.messageHandlers[name].postMessage(body) for its own
//                 handler and the call replies, over the one channel object; posts wait in a queue
//                 until the channel has started
//   console relay forwards console output, load errors and unhandled rejections to the page's handler;
//                 geolocation fails at once
//   page style    the text-scale rules of the three game pages
//   call          wraps a host call so that a value, a promise and a throw each come back once
#include "gamehost/GameWebViewConfiguration.h"

#include <QJsonValue>
#include <QString>
#include <optional>

namespace GameWebPageScripts {

// The channel object's name and the handler that carries the replies of host calls.
inline constexpr const char *channelObjectName = "zadadurHost";
inline constexpr const char *callReplyHandlerName = "zadadurPageCall";

// qwebChannelSource: the text of Qt's qwebchannel.js, kept private to the injected function.
QString channelScript(const GameWebViewConfiguration &configuration, const QString &qwebChannelSource);
QString consoleRelayScript(const GameWebViewConfiguration &configuration);
// Only the marathon, starship and ski pages get one; the ski page's ready overlay stays hidden.
std::optional<QString> pageStyleScript(const GameWebViewConfiguration &configuration);
// The style rules, one a line, as the page receives them.
QString pageStyleRules();

// functionBody is the body of a function of one parameter, "argument", which receives the given JSON
// value. The script returns a JSON text: {"callId", "ok": true, "value"} or {"callId", "ok": false,
// "error"} when it ended at once, {"callId", "pending": true} when the result is a thenable; a pending
// call posts the same reply object under callReplyHandlerName when it settles.
QString callScript(qint64 callId, const QString &functionBody, const QJsonValue &argument);

// A JSON (and JavaScript) literal of a value, made by QJsonDocument.
QString jsonLiteral(const QJsonValue &value);

} // namespace GameWebPageScripts
