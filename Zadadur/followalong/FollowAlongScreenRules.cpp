/*
 * Computes the camera panel's centre and the combo chip's visibility from the arguments and fixed
 * sizes, keeping no state.
 */
#include "followalong/FollowAlongScreenRules.h"

#include <algorithm>

QPointF FollowAlongScreenRules::defaultPanelCenter(QSizeF area, bool rightToLeft)
{
    const double fromEdge = panelMargin + panelHalfWidth;
    return {rightToLeft ? area.width() - fromEdge : fromEdge, area.height() - panelMargin - panelHalfHeight};
}

QPointF FollowAlongScreenRules::clampPanelCenter(QPointF center, QSizeF area)
{
    // std::clamp requires its upper bound not to be below the lower: at width 200, 80 is raised to
    // 120, which pins x there.
    const double maxX = std::max(area.width() - panelHalfWidth, panelHalfWidth);
    const double maxY = std::max(area.height() - panelHalfHeight, panelHalfHeight);
    return {std::clamp(center.x(), panelHalfWidth, maxX), std::clamp(center.y(), panelHalfHeight, maxY)};
}

bool FollowAlongScreenRules::showsComboChip(int comboCount, double comboLastHit, double now)
{
    return comboCount >= comboChipMinimum && now - comboLastHit < comboChipSeconds;
}
