#pragma once
// The two looks of a training card and every size that depends on the look, in points at multiplier 1,
// with the rule that decides whether a card of a given width lays its icon and text side by side or
// stacks them. A plain value; any thread.
#include <QString>
#include <optional>

struct FeatureCardMetrics
{
    double padding;
    double minimumHeight;
    double cornerRadius;
    double mainSpacing;
    double textSpacing;
    double iconSize;
    double iconPadding;
    double iconCornerRadius;
    // The terms of the side-by-side test besides the icon and the text column.
    double layoutP;
    double layoutS;
    double layoutQ;
    double chipHorizontalPadding;
    double chipVerticalPadding;
};

class FeatureCardStyle
{
public:
    enum Value { standard, prominent };

    constexpr FeatureCardStyle(Value value = standard) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static std::optional<FeatureCardStyle> fromName(const QString &name);
    QString name() const;
    const FeatureCardMetrics &metrics() const;

    // The scaled icon side J: the icon size times the multiplier, rounded to a whole point.
    double scaledIconSize(double multiplier) const;
    // The narrowest card that still lays out side by side: 216 m + P + S + J + 18 m + Q.
    double sideBySideThreshold(double multiplier) const;
    bool isSideBySide(double availableWidth, double multiplier) const;

private:
    Value m_value;
};
