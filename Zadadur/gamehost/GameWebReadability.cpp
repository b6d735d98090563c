#include "gamehost/GameWebReadability.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

double GameWebReadability::clamped(double multiplier)
{
    if (!std::isfinite(multiplier))
        return 1.0;
    return std::clamp(multiplier, 1.0, 4.0);
}

QString GameWebReadability::decimalText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

std::optional<QString> GameWebReadability::set(double multiplier)
{
    const double value = clamped(multiplier);
    if (value == m_multiplier)
        return std::nullopt;
    m_multiplier = value;
    return sizeScript();
}

std::optional<QString> GameWebReadability::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft)
        return std::nullopt;
    m_rightToLeft = rightToLeft;
    return directionScript();
}

// A load report can reach a document the next navigation has just emptied; its own report follows.
QString GameWebReadability::sizeScript() const
{
    return QStringLiteral("document.documentElement && "
                          "document.documentElement.style.setProperty('--zadadur-ui-size', '%1')")
        .arg(decimalText(m_multiplier));
}

QString GameWebReadability::directionScript() const
{
    return QStringLiteral("document.documentElement && (document.documentElement.dir = '%1')")
        .arg(m_rightToLeft ? QLatin1String("rtl") : QLatin1String("ltr"));
}

QString GameWebReadability::applyScript() const
{
    return sizeScript() + QStringLiteral(";\n") + directionScript();
}
