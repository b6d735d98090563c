#include "gamehost/GameWebPageScripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace GameWebPageScripts {

QString jsonLiteral(const QJsonValue &value)
{
    // QJsonDocument writes arrays and objects only: write a one-element array and take it apart.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString channelScript(const GameWebViewConfiguration &configuration, const QString &qwebChannelSource)
{
    const QJsonArray names{configuration.handlerName(), QString::fromLatin1(callReplyHandlerName)};
    return QStringLiteral(R"JS((function () {
%1
  var names = %2;
  var queue = [];
  var endpoint = null;
  var handlers = {};
  names.forEach(function (name) {
    handlers[name] = Object.freeze({
      postMessage: function (body) {
        var text = JSON.stringify(body === undefined ? null : body);
        if (text === undefined)
          text = "null";
        if (endpoint)
          endpoint.post(name, text);
        else
          queue.push([name, text]);
      }
    });
  });
  Object.defineProperty(window, "webkit", {
    value: Object.freeze({ messageHandlers: Object.freeze(handlers) }),
    writable: false, configurable: false
  });
  var attempts = 0;
  function connect() {
    if (!(window.qt && window.qt.webChannelTransport)) {
      if (++attempts < 400)
        setTimeout(connect, 5);
      return;
    }
    new QWebChannel(window.qt.webChannelTransport, function (channel) {
      endpoint = channel.objects[%3];
      var waiting = queue;
      queue = [];
      waiting.forEach(function (item) { endpoint.post(item[0], item[1]); });
    });
  }
  connect();
})();
)JS")
        .arg(qwebChannelSource, jsonLiteral(names), jsonLiteral(QString::fromLatin1(channelObjectName)));
}

QString consoleRelayScript(const GameWebViewConfiguration &configuration)
{
    return QStringLiteral(R"JS((function () {
  var handlerName = %1;
  var protocolVersion = %2;
  var levels = ["log", "info", "warn", "error"];
  var kept = {};
  levels.forEach(function (level) { kept[level] = console[level].bind(console); });
  function post(message) {
    try {
      window.webkit.messageHandlers[handlerName].postMessage(message);
    } catch (e) {
    }
  }
  function describe(value) {
    try {
      if (typeof value === "object" && value !== null)
        return JSON.stringify(value);
      return String(value);
    } catch (e) {
      return "[unserializable]";
    }
  }
  levels.forEach(function (level) {
    console[level] = function () {
      kept[level].apply(null, arguments);
      var parts = [];
      for (var i = 0; i < arguments.length; ++i)
        parts.push(describe(arguments[i]));
      post({ type: "consoleLog", protocolVersion: protocolVersion, level: level, text: parts.join(" ") });
    };
  });
  window.addEventListener("error", function (event) {
    var target = event.target;
    var resource = target && target !== window ? (target.src || target.href || "") : "";
    var message = {
      type: "error",
      protocolVersion: protocolVersion,
      stage: resource ? "resource-load" : "runtime-bootstrap",
      message: event.message || ("Failed to load " + (resource || "page resource"))
    };
    if (resource)
      message.resource = String(resource);
    if (event.filename)
      message.filename = event.filename;
    if (event.lineno)
      message.line = event.lineno;
    post(message);
  }, true);
  window.addEventListener("unhandledrejection", function (event) {
    var text;
    try {
      text = event.reason instanceof Error ? event.reason.message : String(event.reason);
    } catch (e) {
      text = "[unserializable]";
    }
    post({ type: "error", protocolVersion: protocolVersion, stage: "runtime-bootstrap",
           message: "unhandledrejection: " + text });
  });
  if (navigator.geolocation) {
    var refuse = function (failure) {
      if (typeof failure === "function")
        failure({ code: 1, message: "Permission denied" });
    };
    var refusing = {
      getCurrentPosition: function (success, failure) { refuse(failure); },
      watchPosition: function (success, failure) { refuse(failure); return -1; },
      clearWatch: function () {}
    };
    try {
      Object.defineProperty(navigator, "geolocation", { value: refusing, configurable: true });
    } catch (e) {
    }
  }
})();
)JS")
        .arg(jsonLiteral(configuration.handlerName()), QString::number(configuration.protocolVersion()));
}

QString pageStyleRules()
{
    return QStringLiteral(
        "#loading { font-size: calc(24px * var(--zadadur-ui-size, 1)); }\n"
        "#marathon-minimap { font-size: calc(20px * var(--zadadur-ui-size, 1)) !important; max-width: 300px; bottom: 0 !important; }\n"
        "#loading .detail { font-size: calc(20px * var(--zadadur-ui-size, 1)); }\n"
        ".hud-item { min-width: 100px; padding: 10px 12px; }\n"
        ".hud-item small { font-size: calc(20px * var(--zadadur-ui-size, 1)); opacity: .95; letter-spacing: 0; }\n"
        ".hud-item span { font-size: calc(36px * var(--zadadur-ui-size, 1)); }\n"
        "#hud-level, #hud-status { font-size: calc(20px * var(--zadadur-ui-size, 1)); letter-spacing: 0; }\n"
        "#trail-mark { display: none !important; }\n"
        ".overlay { overflow-y: auto; padding: 28px; }\n"
        ".overlay-panel { width: min(680px, 100%); }\n"
        ".eyebrow, .overlay .hint, .overlay .hint strong,\n"
        ".overlay kbd, #demo-badge { font-size: calc(20px * var(--zadadur-ui-size, 1)); letter-spacing: 0; }\n"
        ".overlay .lede, .overlay .stats { font-size: calc(22px * var(--zadadur-ui-size, 1)); line-height: 1.5; }\n"
        ".overlay .lede { max-width: 100%; }\n"
        ".overlay .stats b { font-size: calc(36px * var(--zadadur-ui-size, 1)); }\n"
        ".overlay .action { font-size: calc(24px * var(--zadadur-ui-size, 1)); min-height: 60px; padding: 16px 24px; }\n"
        "#crash-action { width: calc(144px * var(--zadadur-ui-size, 1)); height: calc(144px * var(--zadadur-ui-size, 1)); padding: 0; font-size: calc(22px * var(--zadadur-ui-size, 1)); }\n"
        "#best-record { font-size: calc(20px * var(--zadadur-ui-size, 1)) !important; }\n"
        "#crash-action::before { font-size: calc(40px * var(--zadadur-ui-size, 1)); }");
}

std::optional<QString> pageStyleScript(const GameWebViewConfiguration &configuration)
{
    const bool isSki = configuration == GameWebViewConfiguration::ski();
    if (configuration != GameWebViewConfiguration::marathon() && configuration != GameWebViewConfiguration::starship()
        && !isSki)
        return std::nullopt;
    return QStringLiteral(R"JS((function () {
  var parent = document.head || document.documentElement;
  var style = document.createElement("style");
  style.textContent = %1;
  parent.appendChild(style);
  // The native ski screen shows its own set-up guidance over the scene.
  if (%2) {
    var hidden = document.createElement("style");
    hidden.textContent = "#overlay-ready { display: none !important; }";
    parent.appendChild(hidden);
  }
})();
)JS")
        .arg(jsonLiteral(pageStyleRules()), isSki ? QStringLiteral("true") : QStringLiteral("false"));
}

QString callScript(qint64 callId, const QString &functionBody, const QJsonValue &argument)
{
    return QStringLiteral(R"JS((function () {
  var callId = %1;
  function errorText(error) {
    try {
      return error instanceof Error ? error.name + ": " + error.message : String(error);
    } catch (e) {
      return "[unserializable]";
    }
  }
  function reply(ok, result) {
    var answer = { callId: callId, ok: ok };
    if (ok)
      answer.value = result === undefined ? null : result;
    else
      answer.error = errorText(result);
    try {
      return JSON.stringify(answer);
    } catch (e) {
      return JSON.stringify({ callId: callId, ok: false, error: "unserializable result: " + errorText(e) });
    }
  }
  function post(text) {
    try {
      window.webkit.messageHandlers[%2].postMessage(JSON.parse(text));
    } catch (e) {
    }
  }
  var result;
  try {
    result = (function (argument) {
%3
    })(%4);
  } catch (error) {
    return reply(false, error);
  }
  var then = null;
  try {
    if (result !== null && (typeof result === "object" || typeof result === "function"))
      then = result.then;
  } catch (error) {
    return reply(false, error);
  }
  if (typeof then !== "function")
    return reply(true, result);
  try {
    then.call(result, function (value) { post(reply(true, value)); },
                      function (error) { post(reply(false, error)); });
  } catch (error) {
    return reply(false, error);
  }
  return JSON.stringify({ callId: callId, pending: true });
})())JS")
        .arg(QString::number(callId), jsonLiteral(QString::fromLatin1(callReplyHandlerName)), functionBody,
             jsonLiteral(argument));
}

} // namespace GameWebPageScripts
