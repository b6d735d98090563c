#include "gamehost/GameWebPageViews.h"

#include "gamehost/GameWebView.h"
#include "threading/MainThread.h"

#include <QPointer>
#include <QQmlEngine>
#include <QUuid>

namespace GameWebPageViews {

GameWebView *watch(GameWebPageHosting *page, QObject *owner, const QString &terminatedText,
                   std::function<void(const QString &failure)> report)
{
    auto *view = dynamic_cast<GameWebView *>(page);
    if (!view)
        return nullptr;
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    const QPointer<QObject> guard(owner);
    view->onWebContentTerminated = [guard, terminatedText, report] {
        if (guard)
            report(terminatedText);
    };
    view->onNavigationFailure = [guard, report](const QString &error) {
        if (guard)
            report(QStringLiteral("navigation failed: ") + error);
    };
    return view;
}

void releaseLater(std::shared_ptr<GameWebPageHosting> &page)
{
    if (std::shared_ptr<GameWebPageHosting> released = std::exchange(page, nullptr))
        postToMainThread([released] {});
}

QString newSessionId(const QString &prefix, qint64 token)
{
    return QStringLiteral("%1-%2-%3").arg(prefix).arg(token).arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

} // namespace GameWebPageViews
