#pragma once
// The pages reach nothing but the bundle: every request of a page view's profile other than one of the
// game scheme's "zadadur-game://bundle/…" is refused before the engine sends it (addresses on the
// network, other schemes, data and blob URLs alike). Installed on each page view's own profile; the
// engine calls it on the main thread.
#include <QLoggingCategory>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

class GameWebRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    // logCategory: the page view's category name; the interceptor may outlive the page view.
    explicit GameWebRequestInterceptor(QByteArray logCategory, QObject *parent = nullptr);

    static bool isAllowed(const QUrl &url);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    const QByteArray m_logCategory;
    // Names itself by m_logCategory's text.
    QLoggingCategory m_log;
};
