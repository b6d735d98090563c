/*
 * Picks a joint's colour by the case-sensitive prefix of its raw name, midline otherwise.
 */
#include "visiondebug/VisionSkeletonPalette.h"

QColor VisionSkeletonPalette::jointColor(const QString &rawJointName)
{
    if (rawJointName.startsWith(QLatin1String("left")))
        return left();
    if (rawJointName.startsWith(QLatin1String("right")))
        return right();
    return midline();
}
