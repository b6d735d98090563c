/*
 * Maps a choice of appearance to and from its stored string and turns it into the palette of the
 * whole application. A constant table holds one row per choice: fromRawValue() searches it, and
 * the text getters read the row at the choice's index. apply() drops the connection held in
 * g_followDesktop, sets a palette and, for system alone, connects again so that later scheme
 * changes run applySystem(). That connection is shared by all instances, so the latest apply()
 * call decides whether the desktop is followed.
 */
#include "shell/AppAppearance.h"

#include "system/DesktopColorScheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSettings>

namespace {
struct AppearanceRow {
    AppAppearance::Value value;
    const char *rawValue;
    const char16_t *title;
    const char *symbolName;
    const char16_t *descriptionText;
};

// The rows must stand in the order of the enum, because appearanceRow() uses the enumerator as the
// index: system is 0, light 1, dark 2. The second column is the text compared with the settings,
// so renaming one makes a choice saved under the old name read as system.
constexpr AppearanceRow kAppearances[] = {
    {AppAppearance::system, "system", u"跟随系统", "circle.lefthalf.filled", u"外观会随桌面环境的颜色设置自动切换。"},
    {AppAppearance::light, "light", u"浅色", "sun.max.fill", u"始终使用浅色外观。"},
    {AppAppearance::dark, "dark", u"深色", "moon.fill", u"始终使用深色外观。"},
};

// There is no range check: the value must be one of the three enumerators, as dark (2) already
// selects the last row.
const AppearanceRow &appearanceRow(AppAppearance::Value value)
{
    return kAppearances[static_cast<int>(value)];
}

// Reapplies "system" when the desktop changes its scheme; dropped when another choice is applied.
QMetaObject::Connection g_followDesktop;

// Reads the scheme anew on each call, which lets the same function serve both the first
// application of system and the change signal, whose handler passes no scheme along.
void applySystem(QGuiApplication &application)
{
    switch (DesktopColorScheme::shared().scheme()) {
    case DesktopColorScheme::Scheme::dark:
        application.setPalette(AppAppearance::darkPalette());
        break;
    case DesktopColorScheme::Scheme::light:
        application.setPalette(AppAppearance::lightPalette());
        break;
    case DesktopColorScheme::Scheme::noPreference:
        // An empty palette gives the application back the desktop theme's palette.
        application.setPalette(QPalette());
        break;
    }
}
} // namespace

const std::array<AppAppearance, 3> &AppAppearance::allCases()
{
    static const std::array<AppAppearance, 3> cases{system, light, dark};
    return cases;
}

// The comparison is exact: "dark" finds the third row, while "Dark" runs through the table and
// gives nullopt.
std::optional<AppAppearance> AppAppearance::fromRawValue(const QString &rawValue)
{
    for (const AppearanceRow &row : kAppearances) {
        if (rawValue == QLatin1String(row.rawValue))
            return AppAppearance(row.value);
    }
    return std::nullopt;
}

AppAppearance AppAppearance::stored(const QSettings &defaults)
{
    // A missing key yields an invalid QVariant, whose toString() is empty and matches no row, so
    // an absent choice and an unknown one reach the same fallback.
    return fromRawValue(defaults.value(storageKey).toString()).value_or(system);
}

QString AppAppearance::rawValue() const
{
    return QLatin1String(appearanceRow(m_value).rawValue);
}

QString AppAppearance::title() const
{
    // The titles are char16_t literals because they hold Chinese text; the raw values and symbol
    // names are plain ASCII, which is why those getters can use QLatin1String.
    return QString::fromUtf16(appearanceRow(m_value).title);
}

QString AppAppearance::titleDisambiguation() const
{
    return m_value == system ? QStringLiteral("appearance") : QString();
}

QString AppAppearance::symbolName() const
{
    return QLatin1String(appearanceRow(m_value).symbolName);
}

QString AppAppearance::descriptionText() const
{
    return QString::fromUtf16(appearanceRow(m_value).descriptionText);
}

void AppAppearance::apply(QGuiApplication &application) const
{
    // Must come before the switch. Without it a scheme change after system and then dark would
    // replace the dark palette, and applying system twice would leave two connections. On the
    // first call the handle is empty and disconnecting it does nothing.
    QObject::disconnect(g_followDesktop);
    switch (m_value) {
    case system:
        applySystem(application);
        // The application is the context object, so the connection ends with it and the lambda's
        // captured reference is not used after that. The handle has to be kept, since a lambda
        // connection cannot be found again by its receiver and slot.
        g_followDesktop = QObject::connect(&DesktopColorScheme::shared(), &DesktopColorScheme::schemeChanged,
                                           &application, [&application] { applySystem(application); });
        break;
    case light:
        application.setPalette(lightPalette());
        break;
    case dark:
        application.setPalette(darkPalette());
        break;
    }
}

// Builds a new palette on each call. Setting a role without a group writes it for the active,
// inactive and disabled groups at once.
QPalette AppAppearance::lightPalette()
{
    QPalette p;
    const QColor window(0xef, 0xf0, 0xf1);
    const QColor text(0x23, 0x26, 0x29);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x70, 0x7d, 0x8a));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xbb, 0xbe));
    p.setColor(QPalette::Dark, QColor(0x88, 0x8e, 0x93));
    p.setColor(QPalette::Shadow, QColor(0x47, 0x4d, 0x54));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    p.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    // The disabled greys have to follow the general calls above, which also write the disabled
    // group: set earlier, they would be overwritten by the normal text colour.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xa0, 0xa4, 0xa8));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa0, 0xa4, 0xa8));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa0, 0xa4, 0xa8));
    return p;
}

// Sets the same roles as lightPalette(). A role added to one of them belongs in the other too, or
// it would be left unset in one appearance.
QPalette AppAppearance::darkPalette()
{
    QPalette p;
    const QColor window(0x20, 0x23, 0x26);
    const QColor text(0xfc, 0xfc, 0xfc);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
    p.setColor(QPalette::AlternateBase, QColor(0x1d, 0x1f, 0x22));
    p.setColor(QPalette::ToolTipBase, QColor(0x29, 0x2c, 0x30));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x29, 0x2c, 0x30));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    // From Light to Shadow the five shades go from brightest to darkest, as in the light palette,
    // with the Button colour here lying between Midlight and Mid.
    p.setColor(QPalette::Light, QColor(0x40, 0x45, 0x4b));
    p.setColor(QPalette::Midlight, QColor(0x33, 0x37, 0x3c));
    p.setColor(QPalette::Mid, QColor(0x24, 0x27, 0x2a));
    p.setColor(QPalette::Dark, QColor(0x18, 0x1a, 0x1c));
    p.setColor(QPalette::Shadow, Qt::black);
    // Highlight, its text and LinkVisited have the same values in both palettes; Link differs,
    // being brighter here.
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    p.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x74, 0x7a));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x74, 0x7a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x74, 0x7a));
    return p;
}
