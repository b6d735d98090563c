#include "shell/AppInfo.h"

#include "support/AppVersion.h"
#include "localization/LocalizationManager.h"
#include "localization/Localized.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

AppInfo::AppInfo(QObject *parent) : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, &AppInfo::versionTextChanged);
}

QString AppInfo::versionText() const
{
    return appVersionText();
}

QStringList AppInfo::shareItems(const QString &link)
{
    QStringList items{localized(QStringLiteral("我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！"))};
    const QUrl url(link, QUrl::StrictMode);
    if (url.isValid() && !url.isRelative() && !url.host().isEmpty())
        items.append(url.toString());
    return items;
}

bool AppInfo::copyShareText() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(shareItems().join(u'\n'));
    return true;
}
