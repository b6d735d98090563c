/*
 * Computes the display multiplier in two steps, a base from the container's size and a factor from
 * the mode's table row, and converts modes to and from their stored strings. The free functions
 * then turn a multiplier into whole sizes or a growth ratio. Nothing here changes after
 * initialisation.
 */
#include "shell/AppDisplayMode.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {
struct ModeRow {
    AppDisplayMode::Value value;
    const char *rawValue;
    const char16_t *pickerTitle;
    double factor;
};

// Rows follow the enum's order, since displayModeRow() indexes by enumerator.
constexpr ModeRow kModes[] = {
    {AppDisplayMode::automatic, "automatic", u"大号 · 1×", 1.0},
    {AppDisplayMode::large, "large", u"特大 · 1.5×", 1.5},
    {AppDisplayMode::television, "television", u"最大 · 2×", 2.0},
};

const ModeRow &displayModeRow(AppDisplayMode::Value value)
{
    return kModes[static_cast<int>(value)];
}

// The automatic value: 1.5 up to a 1920 × 1200 container (s ≤ 1.2 keeps 1.25 s below the floor), then
// growing with the smaller of the two ratios to a reference of 1600 × 1000, capped at 2.0.
double automaticMultiplier(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    // A container not yet laid out has size zero and gets the floor value.
    if (!std::isfinite(w) || !(w > 0) || !std::isfinite(h) || !(h > 0))
        return 1.5;
    // The tighter dimension decides: 2400 × 1400 gives min(1.4, 1.5) = 1.4 and so 1.75. At s = 1.6
    // the slope reaches 1.25 × 1.6 = 2.0, so the value meets the cap without a jump.
    const double s = std::min(h / 1000.0, w / 1600.0);
    double a;
    if (!(s >= 1.0))
        a = 1.5;
    else if (s < 1.6)
        a = std::max(1.25 * s, 1.5);
    else
        a = 2.0;
    return std::min(a, 2.0);
}
} // namespace

const std::array<AppDisplayMode, 3> &AppDisplayMode::allCases()
{
    static const std::array<AppDisplayMode, 3> cases{automatic, large, television};
    return cases;
}

std::optional<AppDisplayMode> AppDisplayMode::fromRawValue(const QString &rawValue)
{
    for (const ModeRow &row : kModes) {
        if (rawValue == QLatin1String(row.rawValue))
            return AppDisplayMode(row.value);
    }
    return std::nullopt;
}

AppDisplayMode AppDisplayMode::stored(const QSettings &defaults)
{
    return fromRawValue(defaults.value(storageKey).toString()).value_or(automatic);
}

QString AppDisplayMode::rawValue() const
{
    return QLatin1String(displayModeRow(m_value).rawValue);
}

QString AppDisplayMode::pickerTitle() const
{
    return QString::fromUtf16(displayModeRow(m_value).pickerTitle);
}

double AppDisplayMode::factor() const
{
    return displayModeRow(m_value).factor;
}

double AppDisplayMode::pointMultiplier(QSizeF containerSize) const
{
    // The cap of 2.0 applies before the factor, so television in a 2560 × 1600 container gives 2.0
    // × 2.0 = 4.0.
    return automaticMultiplier(containerSize) * factor();
}

double displayScaled(double points, double multiplier)
{
    return std::round(points * multiplier);
}

double displayGrowth(double multiplier)
{
    // Must equal the floor in automaticMultiplier(), or growth would not be 1 at the smallest
    // size. A multiplier of 2.25 gives 1.5.
    constexpr double smallestMultiplier = 1.5;
    return std::isfinite(multiplier) ? std::max(1.0, multiplier / smallestMultiplier) : 1.0;
}
