#include "shell/AppSection.h"

namespace {
struct SectionRow {
    AppSection::Value value;
    const char *rawValue;
    const char16_t *title;
    const char *systemImageName;
    const char16_t *subtitle;
};

constexpr SectionRow kSections[] = {
    {AppSection::healthMonitoring, "healthMonitoring", u"健康监测", "heart.text.square",
     u"使用摄像头或 AirPods 实时评估颈椎姿态并保留统计记录。"},
    {AppSection::training, "training", u"训练", "figure.run", u"让康复训练更有趣，让坚持变得更容易"},
    {AppSection::statistics, "statistics", u"统计分析", "chart.bar", u"查看姿态监测的单次、当天、周和月统计。"},
    {AppSection::settings, "settings", u"设置", "gearshape", u"调整系统主题并查看应用信息。"},
};

const SectionRow &sectionRow(AppSection::Value value)
{
    return kSections[static_cast<int>(value)];
}
} // namespace

const std::array<AppSection, 4> &AppSection::allCases()
{
    static const std::array<AppSection, 4> cases{healthMonitoring, training, statistics, settings};
    return cases;
}

std::optional<AppSection> AppSection::fromRawValue(const QString &rawValue)
{
    for (const SectionRow &row : kSections) {
        if (rawValue == QLatin1String(row.rawValue))
            return AppSection(row.value);
    }
    return std::nullopt;
}

QString AppSection::rawValue() const
{
    return QLatin1String(sectionRow(m_value).rawValue);
}

QString AppSection::title() const
{
    return QString::fromUtf16(sectionRow(m_value).title);
}

QString AppSection::systemImageName() const
{
    return QLatin1String(sectionRow(m_value).systemImageName);
}

QString AppSection::subtitle() const
{
    return QString::fromUtf16(sectionRow(m_value).subtitle);
}
