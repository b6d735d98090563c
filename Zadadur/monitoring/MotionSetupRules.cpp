#include "monitoring/MotionSetupRules.h"

#include "monitoring/MarathonAirPodsCalibrationCopy.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr double cardMaximumWidth = 420;
constexpr double cardSpacing = 24;
constexpr double sideMargin = 36;

} // namespace

double MotionSetupRules::setupCardWidth(double viewWidth, double m)
{
    const double available = viewWidth - 2 * sideMargin;
    // Written so that a width that is not a number also gives the 1-point card.
    const double atLeastOne = available > 1 ? available : 1;
    return std::min(atLeastOne, cardMaximumWidth * m);
}

bool MotionSetupRules::setupCardsSideBySide(double viewWidth, double m)
{
    return viewWidth >= 2 * cardMaximumWidth * m + cardSpacing + 2 * sideMargin;
}

QString MotionSetupRules::controlSourceLabelKey(CervicalMonitoringSource::Value selected)
{
    return selected == CervicalMonitoringSource::camera ? u"摄像头操控"_s : u"AirPods 操控"_s;
}

CervicalMonitoringSource::Value MotionSetupRules::otherControlSource(CervicalMonitoringSource::Value selected)
{
    return selected == CervicalMonitoringSource::camera ? CervicalMonitoringSource::airPods
                                                        : CervicalMonitoringSource::camera;
}

bool MotionSetupRules::calibrationConnected(std::optional<bool> connectionState, AirPodsMonitoringStatus status)
{
    if (connectionState)
        return *connectionState;
    return status == AirPodsMonitoringStatus::connected || status == AirPodsMonitoringStatus::calibrationRequired
           || status == AirPodsMonitoringStatus::active;
}

bool MotionSetupRules::isCalibrationConnected(const QVariant &connectionState, AirPodsMonitoringStatus::Value status)
{
    // QML's undefined arrives as an invalid variant, null as a variant holding nullptr.
    const bool absent = !connectionState.isValid() || connectionState.isNull();
    return calibrationConnected(absent ? std::nullopt : std::optional(connectionState.toBool()), status);
}

QString MotionSetupRules::calibrationButtonTitleField(bool canCalibrate, bool connected)
{
    if (canCalibrate)
        return u"startCalibration"_s;
    return connected ? u"waitingForSensorData"_s : u"waitingForConnection"_s;
}

QString MotionSetupRules::calibrationButtonTitle(const MarathonAirPodsCalibrationCopy &copy, bool canCalibrate,
                                                 bool connected)
{
    return copy.property(calibrationButtonTitleField(canCalibrate, connected).toLatin1().constData()).toString();
}

QString MotionSetupRules::calibrationStatusLine(bool canCalibrate, const QString &steadyHint, const QString &statusMessage,
                                                AirPodsMonitoringStatus::Value status)
{
    if (canCalibrate)
        return steadyHint;
    if (!statusMessage.isEmpty())
        return statusMessage;
    return AirPodsMonitoringStatus(status).userMessageKey();
}

QList<MotionSetupPoseGuide> MotionSetupRules::poseGuides(const QStringList &titles)
{
    static const std::array<QString, 4> assets{u"MarathonAirPodsPoseLeft"_s, u"MarathonAirPodsPoseRight"_s,
                                               u"MarathonAirPodsPoseDown"_s, u"MarathonAirPodsPoseUp"_s};
    QList<MotionSetupPoseGuide> guides;
    const qsizetype count = std::min(titles.size(), qsizetype(assets.size()));
    for (qsizetype i = 0; i < count; ++i)
        guides.append({assets[size_t(i)], titles[i]});
    return guides;
}

QVariantList MotionSetupRules::calibrationGuides(const QStringList &titles)
{
    QVariantList list;
    for (const MotionSetupPoseGuide &guide : poseGuides(titles))
        list.append(QVariantMap{{u"assetName"_s, guide.assetName}, {u"title"_s, guide.title}});
    return list;
}

bool MotionSetupRules::showsPermissionButton(const QString &title, bool hasAction)
{
    return hasAction && !title.isEmpty();
}
