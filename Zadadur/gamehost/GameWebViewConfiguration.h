#pragma once
// One page of the GameWeb folder: the handler name its messages are posted to, where its file lies,
// the URL it is loaded from, the page protocol's version and the log category its view logs under. The five pages of the program are the
// statics; a page host picks one for its view. A plain value; any thread.
#include <QByteArray>
#include <QString>
#include <QUrl>

class GameWebViewConfiguration
{
public:
    // pageUrl is "zadadur-game://bundle/" followed by pageRelativePath. A path that does not form a
    // valid URL there, or that climbs with "..", makes a configuration that is not valid: a view
    // refuses to load it.
    GameWebViewConfiguration(QString handlerName, QString pageRelativePath, int protocolVersion,
                             QByteArray logCategory = QByteArrayLiteral("zadadur.gamehost.GameWebView"));

    static const GameWebViewConfiguration &marathon();
    static const GameWebViewConfiguration &starship();
    static const GameWebViewConfiguration &ski();
    static const GameWebViewConfiguration &vision3DDebug();
    static const GameWebViewConfiguration &vision2DDebug();

    const QString &handlerName() const { return m_handlerName; }
    const QString &pageRelativePath() const { return m_pageRelativePath; }
    const QUrl &pageUrl() const { return m_pageUrl; }
    int protocolVersion() const { return m_protocolVersion; }
    // "zadadur.<page>.GameWebView" for the program's pages.
    const QByteArray &logCategory() const { return m_logCategory; }
    bool isValid() const;

    // The first folder of the page's path ("" when there is none).
    QString pageFolder() const;
    // "zadadur-game://bundle/<pageFolder>/".
    QString trustedUrlPrefix() const;
    // Whether a URL belongs to this page's folder on the game scheme (exact, case-sensitive prefix).
    bool isTrustedPageUrl(const QUrl &url) const;

    // The same page, whatever it logs under.
    bool operator==(const GameWebViewConfiguration &other) const
    {
        return m_handlerName == other.m_handlerName && m_pageRelativePath == other.m_pageRelativePath
            && m_pageUrl == other.m_pageUrl && m_protocolVersion == other.m_protocolVersion;
    }

private:
    QString m_handlerName;
    QString m_pageRelativePath;
    QUrl m_pageUrl;
    int m_protocolVersion = 0;
    QByteArray m_logCategory;
};
