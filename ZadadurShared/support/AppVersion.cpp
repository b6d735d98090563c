#include "support/AppVersion.h"

#include "localization/Localized.h"

#ifndef ZADADUR_VERSION
#define ZADADUR_VERSION ""
#endif
#ifndef ZADADUR_BUILD_NUMBER
#define ZADADUR_BUILD_NUMBER ""
#endif

namespace {
QString textOrDash(const QVariantMap &dictionary, const QString &key)
{
    const QVariant value = dictionary.value(key);
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return QStringLiteral("-");
    return value.toString();
}
} // namespace

QVariantMap mainBundleInfo()
{
    QVariantMap info;
    const QString version = QStringLiteral(ZADADUR_VERSION);
    const QString build = QStringLiteral(ZADADUR_BUILD_NUMBER);
    if (!version.isEmpty())
        info.insert(QStringLiteral("CFBundleShortVersionString"), version);
    if (!build.isEmpty())
        info.insert(QStringLiteral("CFBundleVersion"), build);
    return info;
}

QString appVersionText(const QVariantMap &infoDictionary)
{
    return localizedFormat(QStringLiteral("版本 %@ (Build %@)"),
                           textOrDash(infoDictionary, QStringLiteral("CFBundleShortVersionString")),
                           textOrDash(infoDictionary, QStringLiteral("CFBundleVersion")));
}

QString appVersionText()
{
    return appVersionText(mainBundleInfo());
}
