#pragma once
// What the About window and the settings page show of the application, and the About window's sharing:
// Linux has no sharing picker, so sharing copies the share text (and the store link, when there is one)
// to the clipboard. Main thread only.
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The localized version line; follows a language change.
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)

public:
    // No store page exists for this build, so the share items are the text alone.
    static inline const QString storeLink = QString();

    explicit AppInfo(QObject *parent = nullptr);

    QString versionText() const;

    // The share text (looked up), then the store link when it parses as an absolute web address.
    static QStringList shareItems(const QString &link = storeLink);
    // Puts the share items on the clipboard, one per line; false when there is no clipboard.
    Q_INVOKABLE bool copyShareText() const;

signals:
    void versionTextChanged();
};
