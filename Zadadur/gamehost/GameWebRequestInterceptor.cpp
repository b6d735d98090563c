#include "gamehost/GameWebRequestInterceptor.h"

#include "gamehost/GameWebSchemeHandler.h"

GameWebRequestInterceptor::GameWebRequestInterceptor(QByteArray logCategory, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_logCategory(std::move(logCategory))
    , m_log(m_logCategory.constData())
{
}

bool GameWebRequestInterceptor::isAllowed(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String(GameWebSchemeHandler::scheme)
        && url.host() == QLatin1String(GameWebSchemeHandler::host) && url.userInfo().isEmpty() && url.port() == -1;
}

void GameWebRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (isAllowed(info.requestUrl()))
        return;
    info.block(true);
    qCCritical(m_log, "Blocked a request outside the bundle: %s",
               qUtf8Printable(info.requestUrl().toString(QUrl::FullyEncoded)));
}
