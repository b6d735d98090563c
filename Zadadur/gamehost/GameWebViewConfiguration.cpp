/*
 * Describes the bundled pages and decides which URLs belong to each. The page URL and the trusted
 * prefix are both built from the same scheme and host, so a page loaded from its own URL falls
 * under its own prefix. A malformed path is not rejected on construction; isValid() has to be
 * asked before loading.
 */
#include "gamehost/GameWebViewConfiguration.h"

#include "gamehost/GameWebSchemeHandler.h"

namespace {
// Ends in a slash, so a relative path can be appended directly; a path with a leading slash would
// double it, and isValid() refuses those.
QString bundlePrefix()
{
    return QStringLiteral("%1://%2/").arg(QLatin1String(GameWebSchemeHandler::scheme),
                                          QLatin1String(GameWebSchemeHandler::host));
}
} // namespace

// The URL is built from the member, because the parameter of nearly the same name has been moved
// from by then; this relies on m_pageRelativePath being declared before m_pageUrl. Strict mode
// leaves a malformed URL invalid instead of repairing it, which isValid() then sees.
GameWebViewConfiguration::GameWebViewConfiguration(QString handlerName, QString pageRelativePath, int protocolVersion,
                                                   QByteArray logCategory)
    : m_handlerName(std::move(handlerName))
    , m_pageRelativePath(std::move(pageRelativePath))
    , m_pageUrl(bundlePrefix() + m_pageRelativePath, QUrl::StrictMode)
    , m_protocolVersion(protocolVersion)
    , m_logCategory(std::move(logCategory))
{
}

// Built on first use and then shared; C++ makes that first construction thread-safe. The same
// holds for the four pages below.
const GameWebViewConfiguration &GameWebViewConfiguration::marathon()
{
    static const GameWebViewConfiguration configuration(QStringLiteral("marathonHost"),
                                                        QStringLiteral("MarathonRunner/marathon.html"), 2,
                                                        "zadadur.marathon.GameWebView");
    return configuration;
}

const GameWebViewConfiguration &GameWebViewConfiguration::starship()
{
    static const GameWebViewConfiguration configuration(QStringLiteral("starshipHost"),
                                                        QStringLiteral("Starship/starship.html"), 1,
                                                        "zadadur.starship.GameWebView");
    return configuration;
}

const GameWebViewConfiguration &GameWebViewConfiguration::ski()
{
    static const GameWebViewConfiguration configuration(QStringLiteral("skiHost"), QStringLiteral("SkiGame/ski.html"), 1,
                                                        "zadadur.ski.GameWebView");
    return configuration;
}

const GameWebViewConfiguration &GameWebViewConfiguration::vision3DDebug()
{
    static const GameWebViewConfiguration configuration(QStringLiteral("vision3DDebugHost"),
                                                        QStringLiteral("Vision3DDebug/vision3d-debug.html"), 2,
                                                        "zadadur.vision3d.GameWebView");
    return configuration;
}

const GameWebViewConfiguration &GameWebViewConfiguration::vision2DDebug()
{
    static const GameWebViewConfiguration configuration(QStringLiteral("vision2DDebugHost"),
                                                        QStringLiteral("Vision2DDebug/vision2d-debug.html"), 1,
                                                        "zadadur.vision2d.GameWebView");
    return configuration;
}

bool GameWebViewConfiguration::isValid() const
{
    if (!m_pageUrl.isValid() || m_pageRelativePath.startsWith(QLatin1Char('/')))
        return false;
    // Whole path pieces are compared: "SkiGame/../ski.html" is refused, while a file named
    // "a..b.html" passes.
    const QStringList pieces = m_pageRelativePath.split(QLatin1Char('/'));
    return !pieces.contains(QStringLiteral("..")) && !pieces.contains(QStringLiteral("."));
}

// For "MarathonRunner/marathon.html" this gives "MarathonRunner". Deeper folders do not count, so
// pages anywhere below one top folder share its trust.
QString GameWebViewConfiguration::pageFolder() const
{
    const QStringList pieces = m_pageRelativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first();
}

// The closing slash matters: without it, "SkiGame" would also match a folder named "SkiGame2".
QString GameWebViewConfiguration::trustedUrlPrefix() const
{
    return bundlePrefix() + pageFolder() + QLatin1Char('/');
}

bool GameWebViewConfiguration::isTrustedPageUrl(const QUrl &url) const
{
    return url.scheme() == QLatin1String(GameWebSchemeHandler::scheme)
        && url.host() == QLatin1String(GameWebSchemeHandler::host)
        && url.toString(QUrl::FullyEncoded).startsWith(trustedUrlPrefix());
}
