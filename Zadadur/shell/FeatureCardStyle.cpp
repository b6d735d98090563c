#include "shell/FeatureCardStyle.h"

#include "shell/AppDisplayMode.h"

namespace {
constexpr FeatureCardMetrics kStandard{16, 0, 18, 16, 6, 56, 8, 16, 32, 16, 32, 10, 4};
constexpr FeatureCardMetrics kProminent{24, 192, 22, 20, 10, 72, 12, 20, 48, 24, 40, 12, 6};
// The text column's narrowest width and the chevron's allowance, in points at multiplier 1.
constexpr double kTextColumnMinimum = 216;
constexpr double kChevronAllowance = 18;
} // namespace

std::optional<FeatureCardStyle> FeatureCardStyle::fromName(const QString &name)
{
    if (name == u"standard")
        return FeatureCardStyle(standard);
    if (name == u"prominent")
        return FeatureCardStyle(prominent);
    return std::nullopt;
}

QString FeatureCardStyle::name() const
{
    return m_value == prominent ? QStringLiteral("prominent") : QStringLiteral("standard");
}

const FeatureCardMetrics &FeatureCardStyle::metrics() const
{
    return m_value == prominent ? kProminent : kStandard;
}

double FeatureCardStyle::scaledIconSize(double multiplier) const
{
    return displayScaled(metrics().iconSize, multiplier);
}

double FeatureCardStyle::sideBySideThreshold(double multiplier) const
{
    const FeatureCardMetrics &m = metrics();
    return kTextColumnMinimum * multiplier + m.layoutP + m.layoutS + scaledIconSize(multiplier)
           + kChevronAllowance * multiplier + m.layoutQ;
}

bool FeatureCardStyle::isSideBySide(double availableWidth, double multiplier) const
{
    return availableWidth >= sideBySideThreshold(multiplier);
}
