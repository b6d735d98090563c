#include "statistics/StatisticsFonts.h"

#include <QGuiApplication>

#include <array>

namespace {
enum FontRole { titleRole, headingRole, bodyRole, detailRole, smallRole, captionRole };

QFont fixedFont(int size, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

const QFont &font(FontRole role)
{
    static const std::array<QFont, 6> fonts{fixedFont(24, QFont::DemiBold), fixedFont(18, QFont::DemiBold),
                                            fixedFont(17, QFont::Normal),   fixedFont(15, QFont::Normal),
                                            fixedFont(14, QFont::Normal),   fixedFont(13, QFont::Normal)};
    return fonts[role];
}
} // namespace

QFont StatisticsFonts::title() { return font(titleRole); }
QFont StatisticsFonts::heading() { return font(headingRole); }
QFont StatisticsFonts::body() { return font(bodyRole); }
QFont StatisticsFonts::detail() { return font(detailRole); }
QFont StatisticsFonts::small() { return font(smallRole); }
QFont StatisticsFonts::caption() { return font(captionRole); }

QFont StatisticsFonts::withWeight(const QFont &font, int weight)
{
    QFont result = font;
    result.setWeight(QFont::Weight(weight));
    return result;
}
