#pragma once
// What the games' page coordinators do alike with the host of their page: watching a real view's
// failures, taking their model, naming page sessions and letting the poller, bridge and host go.
// Main thread only.
#include "gamehost/GameWebPageHosting.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class GameWebView;

namespace GameWebPageViews {

// The real view behind a host, or null for a test's host. A real one stays the program's once QML
// gets it (an invokable's result would otherwise become the script engine's to delete), and while the
// owner lives its render process's end reports terminatedText and a failed load "navigation failed: "
// with the error.
GameWebView *watch(GameWebPageHosting *page, QObject *owner, const QString &terminatedText,
                   std::function<void(const QString &failure)> report);

// The page's surface, a sibling in the same view, still shows this host until it is destroyed itself:
// the host goes on a later turn.
void releaseLater(std::shared_ptr<GameWebPageHosting> &page);

// A coordinator takes another model only before it has made its page's bridge: whether the model
// changed.
template <typename Model>
bool takeModelBeforeBridge(QPointer<Model> &current, Model *model, bool hasBridge)
{
    if (current == model || hasBridge)
        return false;
    current = model;
    return true;
}

// At tear-down: the diagnostics poller stops first, so it polls no bridge that is going; then the
// bridge ends. Both are gone after.
template <typename Poller, typename Bridge>
void endPollerAndBridge(std::unique_ptr<Poller> &poller, std::unique_ptr<Bridge> &bridge)
{
    if (poller) {
        poller->stop();
        poller.reset();
    }
    if (bridge) {
        bridge->tearDown();
        bridge.reset();
    }
}

// "<prefix>-<token>-<UUID>", made once for a token and then the same.
QString newSessionId(const QString &prefix, qint64 token);
template <typename Token>
QString sessionId(QHash<Token, QString> &ids, Token token, const QString &prefix)
{
    auto id = ids.constFind(token);
    if (id == ids.constEnd())
        id = ids.insert(token, newSessionId(prefix, token));
    return *id;
}

} // namespace GameWebPageViews
