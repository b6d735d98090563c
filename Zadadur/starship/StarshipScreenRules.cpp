#include "StarshipScreenRules.h"

#include "HeadControlledGameViewModel.h"
#include "localization/Localized.h"

#include <algorithm>
#include <cmath>

std::vector<StarshipHUDMetric> starshipHudMetrics(double distanceTraveled, int resolvedSupplies, int fuel, int combo,
                                                  int stability)
{
    // Written as the end screen writes its distance.
    const auto number = localizedNumber;
    return {
        {QStringLiteral("mileage"), number(distanceTraveled / 1000, 1), QStringLiteral("公里"), QStringLiteral("里程"),
         QStringLiteral("road.lanes")},
        {QStringLiteral("speed"), number(HeadControlledGameViewModel::simulatedSpeedMPS * 3.6, 0),
         QStringLiteral("公里/小时"), QStringLiteral("速度"), QStringLiteral("speedometer")},
        {QStringLiteral("supplies"), number(resolvedSupplies, 0), QString(), QStringLiteral("补给"),
         QStringLiteral("shippingbox.fill")},
        {QStringLiteral("fuel"), number(fuel, 0), QStringLiteral("%"), QStringLiteral("燃料"),
         QStringLiteral("fuelpump.fill")},
        {QStringLiteral("combo"), number(combo, 0), QString(), QStringLiteral("连击"), QStringLiteral("bolt.fill")},
        {QStringLiteral("stability"), number(stability, 0), QStringLiteral("%"), QStringLiteral("稳定"),
         QStringLiteral("waveform.path.ecg")},
    };
}

double starshipGameOverMultiplier(double environmentMultiplier, double offeredHeight, bool circularRestart)
{
    if (!circularRestart)
        return environmentMultiplier;
    return std::min(environmentMultiplier, std::max((offeredHeight - 200) / 460, 1.0));
}

double starshipStatusBarMultiplier(double environmentMultiplier, double offeredWidth, double offeredHeight)
{
    const double room = std::min((offeredWidth - 120) / 410, offeredHeight / 390);
    if (!std::isfinite(room))
        return environmentMultiplier;
    return std::min(environmentMultiplier, std::max(room, 1.0));
}

QString starshipCameraPermissionMessageKey(const QString &statusName)
{
    if (statusName == QLatin1String("denied") || statusName == QLatin1String("restricted"))
        return QStringLiteral("相机权限被拒绝，无法开始教学。请前往设置授予权限。");
    if (statusName == QLatin1String("notDetermined"))
        return QStringLiteral("请授权前置摄像头以继续。");
    return QStringLiteral("相机权限状态未知");
}

QVariantList StarshipScreenRules::hudMetrics(double distanceTraveled, int resolvedSupplies, int fuel, int combo,
                                             int stability)
{
    QVariantList list;
    for (const StarshipHUDMetric &metric : starshipHudMetrics(distanceTraveled, resolvedSupplies, fuel, combo, stability))
        list.append(QVariantMap{{QStringLiteral("id"), metric.id},
                                {QStringLiteral("value"), metric.value},
                                {QStringLiteral("unitKey"), metric.unitKey},
                                {QStringLiteral("titleKey"), metric.titleKey},
                                {QStringLiteral("icon"), metric.icon}});
    return list;
}

double StarshipScreenRules::gameOverMultiplier(double environmentMultiplier, double offeredHeight, bool circularRestart)
{
    return starshipGameOverMultiplier(environmentMultiplier, offeredHeight, circularRestart);
}

double StarshipScreenRules::statusBarMultiplier(double environmentMultiplier, double offeredWidth, double offeredHeight)
{
    return starshipStatusBarMultiplier(environmentMultiplier, offeredWidth, offeredHeight);
}

QString StarshipScreenRules::cameraPermissionMessageKey(const QString &statusName)
{
    return starshipCameraPermissionMessageKey(statusName);
}

QVariantMap StarshipScreenRules::directionLook(const QString &direction)
{
    struct Look
    {
        const char *raw;
        const char *icon;
        const char *color;
        QString wordKey;
    };
    static const Look looks[] = {
        {"Forward", "arrow.up", "green", QStringLiteral("平视")},
        {"Left", "arrow.left", "blue", QStringLiteral("左转")},
        {"Right", "arrow.right", "blue", QStringLiteral("右转")},
        {"Up", "arrow.up.circle", "yellow", QStringLiteral("抬头")},
        {"Down", "arrow.down", "red", QStringLiteral("低头")},
        {"Unknown", "questionmark", "gray", QStringLiteral("检测中...")},
    };
    const Look *look = std::find_if(std::begin(looks), std::end(looks) - 1,
                                    [&](const Look &l) { return direction == QLatin1String(l.raw); });
    return {{QStringLiteral("icon"), QString::fromLatin1(look->icon)},
            {QStringLiteral("color"), QString::fromLatin1(look->color)},
            {QStringLiteral("wordKey"), look->wordKey}};
}

QString StarshipScreenRules::cameraModeIcon(const QString &cameraMode)
{
    if (cameraMode == QLatin1String("cockpit"))
        return QStringLiteral("airplane");
    if (cameraMode == QLatin1String("free"))
        return QStringLiteral("cube.fill");
    return QStringLiteral("person.fill");
}
