#include "shell/FeatureGridStyle.h"

#include <algorithm>
#include <cmath>

namespace {
// Padding set aside on both sides of the grid, the training grid's spacing and minimum card width.
constexpr double kHorizontalPadding = 32;
constexpr double kTrainingSpacing = 24;
constexpr double kTrainingCardMinimum = 360;

double usableWidth(double width)
{
    // Also turns a NaN width into the 1-point minimum.
    return std::isnan(width) ? 1.0 : std::max(width - kHorizontalPadding, 1.0);
}

double trainingCardMinimum(double width, double scale)
{
    return std::min(usableWidth(width), kTrainingCardMinimum * scale);
}
} // namespace

FeatureGridStyle FeatureGridStyle::makeAdaptive(double minimum, double spacing)
{
    return FeatureGridStyle(adaptive, 1, spacing, minimum);
}

FeatureGridStyle FeatureGridStyle::makeFixed(int columns, double spacing, double minimum)
{
    return FeatureGridStyle(fixed, columns, spacing, minimum);
}

FeatureGridStyle FeatureGridStyle::forSection(AppSection section, double width, double multiplier)
{
    if (section == AppSection::training)
        return makeFixed(columnCount(width, multiplier), kTrainingSpacing, trainingCardMinimum(width, multiplier));
    return makeAdaptive(320, 16);
}

int FeatureGridStyle::columnCount(double width, double scale)
{
    const double w = usableWidth(width);
    const double c = trainingCardMinimum(width, scale);
    // w ≥ 1 and c > 0 for a positive scale, so the divisor is at least 24; an infinite width is capped below.
    const double n = std::trunc((w + kTrainingSpacing) / (kTrainingSpacing + c));
    if (!(n >= 2))
        return 1;
    return n >= 3 ? 3 : 2;
}

double FeatureGridStyle::cardWidth(double width) const
{
    const int k = itemCount();
    return std::max((width - kHorizontalPadding - m_spacing * (k - 1)) / k, 1.0);
}
