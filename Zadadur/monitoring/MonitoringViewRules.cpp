#include "monitoring/MonitoringViewRules.h"

#include "monitoring/MonitoringScreenViewModel.h"

#include <QMetaEnum>

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// The largest double below 2^63: a value under it converts to a 64-bit integer without overflow
// (converting NaN or an out-of-range value is undefined).
constexpr double int64Limit = 9223372036854774784.0;

bool fitsInt64(double value)
{
    return std::isfinite(value) && value > -int64Limit && value < int64Limit;
}

} // namespace

QString MonitoringViewRules::formatDuration(double seconds)
{
    if (!fitsInt64(seconds) || seconds < 0)
        return u"0:00"_s;
    const auto whole = static_cast<std::int64_t>(seconds);
    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QChar(u'0'));
}

double MonitoringViewRules::share(double duration, double total)
{
    if (!(total > 0))
        return 0;
    const double value = duration / total;
    if (!(value > 0))
        return 0;
    return value > 1 ? 1 : value;
}

int MonitoringViewRules::percentage(double progress)
{
    const double percent = std::round(progress * 100); // halves away from zero
    if (!fitsInt64(percent) || percent > INT32_MAX || percent < INT32_MIN)
        return 0;
    return static_cast<int>(percent);
}

double MonitoringViewRules::barFillWidth(double barWidth, double progress)
{
    if (!(progress > 0))
        return 0;
    return std::max(barWidth * progress, 4.0);
}

double MonitoringViewRules::fittedTextFloor(double multiplier)
{
    constexpr double defaultMultiplier = 1.5;
    if (!(multiplier > defaultMultiplier))
        return 0.7;
    return 0.7 * defaultMultiplier / multiplier;
}

PostureBadgeStyle MonitoringViewRules::badgeStyle(const CervicalPostureState &state)
{
    switch (state.value()) {
    case CervicalPostureState::Value::lookingStraightLeft:
        return {u"checkmark.circle.fill"_s, u"green"_s, u"平视 · 左"_s};
    case CervicalPostureState::Value::lookingStraightCenter:
        return {u"checkmark.circle.fill"_s, u"green"_s, u"平视 · 中"_s};
    case CervicalPostureState::Value::lookingStraightRight:
        return {u"checkmark.circle.fill"_s, u"green"_s, u"平视 · 右"_s};
    case CervicalPostureState::Value::noHeadDetected:
        return {u"questionmark.circle.fill"_s, u"gray"_s, u"检测不到头部"_s};
    case CervicalPostureState::Value::lookingUpLeft:
        return {u"arrow.up.circle.fill"_s, u"green"_s, u"抬头 · 左"_s};
    case CervicalPostureState::Value::lookingUpRight:
        return {u"arrow.up.circle.fill"_s, u"green"_s, u"抬头 · 右"_s};
    case CervicalPostureState::Value::lookingDownLessTenPercent:
        return {u"arrow.down.circle.fill"_s, u"orange"_s, u"轻微低头"_s};
    case CervicalPostureState::Value::lookingDownSlightly:
        return {u"exclamationmark.circle.fill"_s, u"orange"_s, u"中度低头"_s};
    case CervicalPostureState::Value::cervicalSpineEmergency:
        return {u"xmark.circle.fill"_s, u"red"_s, u"严重低头"_s};
    }
    return {u"questionmark.circle.fill"_s, u"gray"_s, u"检测不到头部"_s};
}

QVariantMap MonitoringViewRules::badge(CervicalPostureState::Value state)
{
    const auto posture = CervicalPostureState::fromOrdinal(int(state)).value_or(CervicalPostureState::noHeadDetected);
    const PostureBadgeStyle style = badgeStyle(posture);
    return {{u"symbolName"_s, style.symbolName}, {u"colorRole"_s, style.colorRole}, {u"labelKey"_s, style.labelKey}};
}

QVariantMap MonitoringViewRules::monitoringSource(CervicalMonitoringSource::Value source)
{
    const CervicalMonitoringSource value(source);
    return {{u"source"_s, int(source)},
            {u"name"_s, value.rawValue()},
            {u"titleKey"_s, value.title()},
            {u"symbolName"_s, value.systemImageName()},
            {u"descriptionKey"_s, value.guideText()}};
}

QVariantList MonitoringViewRules::monitoringSourceOptions()
{
    QVariantList options;
    for (const CervicalMonitoringSource source : CervicalMonitoringSource::allCases())
        options.append(monitoringSource(source));
    return options;
}

QString MonitoringViewRules::cameraAuthorizationStatusName(CameraAuthorization::CameraAuthorizationStatus status)
{
    return CameraAuthorization::name(status);
}

CameraPermissionPresentation MonitoringViewRules::cameraPermission(const QString &statusName)
{
    bool known = false;
    const int value = QMetaEnum::fromType<CameraAuthorization::CameraAuthorizationStatus>().keyToValue(
        statusName.toLatin1().constData(), &known);
    if (!known || statusName.isEmpty())
        return {u"相机权限状态未知"_s, u"打开设置"_s, u"none"_s};
    const auto status = CameraAuthorization::CameraAuthorizationStatus(value);
    const QString message = MonitoringScreenViewModel::cameraPermissionMessage(status);
    switch (status) {
    case CameraAuthorization::CameraAuthorizationStatus::notDetermined:
        return {message, u"授权使用相机"_s, u"prominent"_s};
    case CameraAuthorization::CameraAuthorizationStatus::restricted:
        return {message, u"查看设置"_s, u"bordered"_s};
    case CameraAuthorization::CameraAuthorizationStatus::denied:
        return {message, u"前往设置"_s, u"bordered"_s};
    case CameraAuthorization::CameraAuthorizationStatus::authorized:
        return {message, u"打开设置"_s, u"none"_s};
    }
    return {u"相机权限状态未知"_s, u"打开设置"_s, u"none"_s};
}

QVariantMap MonitoringViewRules::cameraPermissionTexts(const QString &statusName)
{
    const CameraPermissionPresentation texts = cameraPermission(statusName);
    return {{u"messageKey"_s, texts.messageKey}, {u"actionTitleKey"_s, texts.actionTitleKey},
            {u"buttonKind"_s, texts.buttonKind}};
}

QString MonitoringViewRules::sensorTextKey(bool isStartAvailable, AirPodsMonitoringStatus::Value status)
{
    if (!isStartAvailable)
        return u"未连接运动传感器"_s;
    if (status == AirPodsMonitoringStatus::active)
        return u"运动传感器监测中"_s;
    if (status == AirPodsMonitoringStatus::connected)
        return u"等待运动传感器数据"_s;
    return u"运动传感器可用"_s;
}

QString MonitoringViewRules::calibrateButtonTitleKey(AirPodsMonitoringStatus::Value status)
{
    return status == AirPodsMonitoringStatus::active ? u"重新校准"_s : u"校准 AirPods"_s;
}

QString MonitoringViewRules::hintLine(bool isMonitoring, const QString &postureHint)
{
    if (!isMonitoring)
        return u"选择监测方式后即可开始实时监测颈椎姿态"_s;
    if (!postureHint.isEmpty())
        return postureHint;
    return u"正在根据你的姿态实时更新长颈鹿示意图"_s;
}

const QStringList &MonitoringViewRules::usageNoteKeys()
{
    static const QStringList notes{
        u"摄像头模式在本机识别头部姿态；AirPods 模式基于耳机运动传感器。"_s,
        u"开始 AirPods 监测后，请保持自然平视并完成校准。"_s,
        u"AirPods 会自动吸收缓慢漂移；可开启摄像头辅助纠偏来提高回正精度。"_s,
        u"所有识别均在本机完成，不会上传视频或运动数据。"_s,
    };
    return notes;
}

const QList<MonitoringReference> &MonitoringViewRules::references()
{
    static const QList<MonitoringReference> list{
        {1, u"1. National Health Service (NHS) | Neck pain - How you can prevent neck pain"_s,
         u"不要让颈部长时间保持同一个姿势，例如久坐在办公桌前时。"_s,
         QUrl(u"https://www.nhs.uk/conditions/neck-pain/"_s)},
        {2,
         u"2. Journal of Physical Therapy Science | Effect of duration of smartphone use on muscle fatigue and pain "
         "caused by forward head posture in adults"_s,
         u"使用智能手机的时间越长，疼痛和疲劳越明显。这项研究为合适的使用时长提供了数据。建议保持正确姿势，并安排至少 20 分钟的休息。"_s,
         QUrl(u"https://pmc.ncbi.nlm.nih.gov/articles/PMC4932032/"_s)},
        {3,
         u"3. International Journal of Environmental Research and Public Health | Differences in Posture, Neck Angle, "
         "and Body Discomfort During Various Electronic Device Usage with Virtual Classroom"_s,
         u"在虚拟课堂活动中长时间保持同一姿势会加大颈部角度偏差和身体不适，所用设备的类型会影响其程度。"_s,
         QUrl(u"https://doi.org/10.3390/ijerph22091418"_s)},
        {4, u"4. Oregon OSHA | Evaluating Your Computer Workspace: How to Make It Work for You"_s,
         u"工作站应让人以平衡的姿势坐着，并合理安排视觉任务，使头部与身体保持竖直对齐。"_s,
         QUrl(u"https://osha.oregon.gov/OSHAPubs/1846.pdf"_s)},
    };
    return list;
}

QVariantList MonitoringViewRules::referenceList()
{
    QVariantList list;
    for (const MonitoringReference &reference : references()) {
        list.append(QVariantMap{{u"id"_s, reference.id}, {u"title"_s, reference.title},
                                {u"summary"_s, reference.summary}, {u"url"_s, reference.url}});
    }
    return list;
}
