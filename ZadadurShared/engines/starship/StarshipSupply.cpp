#include "starship/StarshipSupply.h"

namespace StarshipSupplyPalette {

Colors colors(StarshipSupplyKind kind)
{
    switch (kind) {
    case StarshipSupplyKind::fuel: return {{0.10, 0.78, 0.38}, {0.18, 0.90, 0.70}, {0.10, 0.78, 0.38}};
    case StarshipSupplyKind::lifeSupport: return {{0.20, 0.48, 0.95}, {0.24, 0.72, 1.00}, {0.24, 0.72, 1.00}};
    case StarshipSupplyKind::energy: return {{0.96, 0.84, 0.20}, {0.40, 0.88, 0.92}, {0.96, 0.84, 0.20}};
    }
    return {};
}

bool isWarningRed(const StarshipRGBColor &color)
{
    return color.red >= 0.72 && color.green <= 0.62 && color.blue <= 0.65;
}

} // namespace StarshipSupplyPalette
