/*
 * Chooses a font family whose digits all have the same width, so that changing numbers do not
 * shift the text beside them. The constructor tries the application's own font first, then a fixed
 * list, and keeps the result.
 */
#include "shell/AppFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

// Measures 0 to 9 in normal and bold, since a family can have even digits in one weight only. A
// single differing digit rejects the family.
bool AppFonts::hasTabularDigits(const QString &family)
{
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        QFont font(family);
        font.setPixelSize(40);
        font.setWeight(weight);
        const QFontMetricsF metrics(font);
        const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(digit)), zero))
                return false;
        }
    }
    return true;
}

QString AppFonts::tabularDigitsFamily(const QString &preferredFamily)
{
    const QStringList candidates{preferredFamily, QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Liberation Sans")};
    for (const QString &family : candidates) {
        // A family that is not installed measures as whichever face stands in for it.
        if (!family.isEmpty() && QFontDatabase::hasFamily(family) && hasTabularDigits(family))
            return family;
    }
    // The last resort is not measured: a fixed-width font gives its digits equal advances by
    // design.
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// QFontInfo reports the family actually in use, which can differ from the one requested. The
// QGuiApplication must exist before this runs.
AppFonts::AppFonts(QObject *parent)
    : QObject(parent), m_tabularDigitsFamily(tabularDigitsFamily(QFontInfo(QGuiApplication::font()).family()))
{
}
