#include "shell/ShellLayout.h"

#include "shell/FeatureGridStyle.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QVariantMap ShellLayout::gridLayout(const QString &sectionId, qreal width, qreal multiplier) const
{
    const AppSection section = AppSection::fromRawValue(sectionId).value_or(AppSection::training);
    const FeatureGridStyle style = FeatureGridStyle::forSection(section, width, multiplier);
    // An adaptive grid has one grid item but shows as many columns of at least `minimum` as fit.
    int columns = style.itemCount();
    if (style.kind() == FeatureGridStyle::adaptive)
        columns = std::max(1, int((width - 32 + style.spacing()) / (style.minimum() + style.spacing())));
    // The cells of an adaptive grid share the row; a card still decides its layout on cardWidth.
    const double cellWidth = style.kind() == FeatureGridStyle::adaptive
                                 ? std::max((width - 32 - style.spacing() * (columns - 1)) / columns, 1.0)
                                 : style.cardWidth(width);
    return {{u"columns"_s, columns},
            {u"cellWidth"_s, cellWidth},
            {u"spacing"_s, style.spacing()},
            {u"minimum"_s, style.minimum()},
            {u"cardWidth"_s, style.cardWidth(width)},
            {u"cardStyle"_s, style.cardStyle().name()},
            {u"fixed"_s, style.kind() == FeatureGridStyle::fixed}};
}

bool ShellLayout::cardIsSideBySide(const QString &style, qreal availableWidth, qreal multiplier) const
{
    return FeatureCardStyle::fromName(style).value_or(FeatureCardStyle::standard).isSideBySide(availableWidth, multiplier);
}

QVariantMap ShellLayout::cardMetrics(const QString &style) const
{
    const FeatureCardMetrics &m = FeatureCardStyle::fromName(style).value_or(FeatureCardStyle::standard).metrics();
    return {{u"padding"_s, m.padding},
            {u"minimumHeight"_s, m.minimumHeight},
            {u"cornerRadius"_s, m.cornerRadius},
            {u"mainSpacing"_s, m.mainSpacing},
            {u"textSpacing"_s, m.textSpacing},
            {u"iconSize"_s, m.iconSize},
            {u"iconPadding"_s, m.iconPadding},
            {u"iconCornerRadius"_s, m.iconCornerRadius},
            {u"chipHorizontalPadding"_s, m.chipHorizontalPadding},
            {u"chipVerticalPadding"_s, m.chipVerticalPadding}};
}
