#pragma once
// One page of the GameWeb folder: the handler name its messages are posted to, where its file lies,
// the URL it is loaded from and the page protocol's version. The five pages of the program are the
// statics; a page host picks one for its view. A plain value; any thread.
#include <QString>
#include <QUrl>

class GameWebViewConfiguration
{
public:
    // pageUrl is "zadadur-game://bundle/" followed by pageRelativePath. A path that does not form a
    // valid URL there, or that climbs with "..", makes a configuration that is not valid: a view
    // refuses to load it.
    GameWebViewConfiguration(QString handlerName, QString pageRelativePath, int protocolVersion);

    static const GameWebViewConfiguration &marathon();
    static const GameWebViewConfiguration &starship();
    static const GameWebViewConfiguration &ski();
    static const GameWebViewConfiguration &vision3DDebug();
    static const GameWebViewConfiguration &vision2DDebug();

    const QString &handlerName() const { return m_handlerName; }
    const QString &pageRelativePath() const { return m_pageRelativePath; }
    const QUrl &pageUrl() const { return m_pageUrl; }
    int protocolVersion() const { return m_protocolVersion; }
    bool isValid() const;

    // The first folder of the page's path ("" when there is none).
    QString pageFolder() const;
    // "zadadur-game://bundle/<pageFolder>/".
    QString trustedUrlPrefix() const;
    // Whether a URL belongs to this page's folder on the game scheme (exact, case-sensitive prefix).
    bool isTrustedPageUrl(const QUrl &url) const;

    bool operator==(const GameWebViewConfiguration &) const = default;

private:
    QString m_handlerName;
    QString m_pageRelativePath;
    QUrl m_pageUrl;
    int m_protocolVersion = 0;
};
