/*
 * Keeps the fixed texts of each source in one table, read by the accessors through sourceRow() and
 * searched by fromRawValue() to get from a stored name back to a source.
 */
#include "monitoring/CervicalMonitoringSource.h"

namespace {
struct SourceRow {
    CervicalMonitoringSource::Value value;
    const char *rawValue;
    const char16_t *title;
    const char *systemImageName;
    const char16_t *guideText;
};

// Rows must stand in the order of the enum, because sourceRow() uses the value as the index:
// camera is 0, airPods is 1. A new source needs a row here and an entry in allCases().
constexpr SourceRow kSourceRows[] = {
    {CervicalMonitoringSource::camera, "camera", u"摄像头", "camera.fill",
     u"基于摄像头在本机识别头部姿态，不上传视频。"},
    {CervicalMonitoringSource::airPods, "airPods", u"AirPods", "airpodspro",
     u"使用 AirPods 运动传感器并自动补偿漂移；摄像头辅助纠偏可选。"},
};

const SourceRow &sourceRow(CervicalMonitoringSource::Value value)
{
    return kSourceRows[static_cast<int>(value)];
}
} // namespace

const std::array<CervicalMonitoringSource, 2> &CervicalMonitoringSource::allCases()
{
    static const std::array<CervicalMonitoringSource, 2> cases{camera, airPods};
    return cases;
}

std::optional<CervicalMonitoringSource> CervicalMonitoringSource::fromRawValue(const QString &rawValue)
{
    for (const SourceRow &row : kSourceRows) {
        if (rawValue == QLatin1String(row.rawValue))
            return CervicalMonitoringSource(row.value);
    }
    // Unknown text gives no source rather than the default camera, leaving the choice of a
    // fallback to the caller.
    return std::nullopt;
}

QString CervicalMonitoringSource::rawValue() const
{
    return QString::fromLatin1(sourceRow(m_value).rawValue);
}

QString CervicalMonitoringSource::title() const
{
    return QString::fromUtf16(sourceRow(m_value).title);
}

QString CervicalMonitoringSource::systemImageName() const
{
    return QString::fromLatin1(sourceRow(m_value).systemImageName);
}

QString CervicalMonitoringSource::guideText() const
{
    return QString::fromUtf16(sourceRow(m_value).guideText);
}
