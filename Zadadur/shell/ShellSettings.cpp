#include "shell/ShellSettings.h"

#include "system/StandardSettings.h"

#include <QDebug>
#include <QGuiApplication>
#include <QJSEngine>

ShellSettings::ShellSettings()
{
    reload();
}

ShellSettings &ShellSettings::shared()
{
    static ShellSettings *instance = new ShellSettings();
    return *instance;
}

ShellSettings *ShellSettings::create(QQmlEngine *, QJSEngine *engine)
{
    // One object for every engine; no engine may delete it.
    ShellSettings *settings = &shared();
    engine->setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

void ShellSettings::reload()
{
    auto defaults = openStandardSettings();
    const AppDisplayMode mode = AppDisplayMode::stored(*defaults);
    const AppAppearance appearance = AppAppearance::stored(*defaults);
    if (mode != m_displayMode) {
        m_displayMode = mode;
        emit displayModeChanged();
    }
    if (appearance != m_appearance) {
        m_appearance = appearance;
        emit appearanceChanged();
    }
}

AppDisplayMode ShellSettings::displayMode() const
{
    return m_displayMode;
}

AppAppearance ShellSettings::appearance() const
{
    return m_appearance;
}

void ShellSettings::setDisplayMode(AppDisplayMode mode)
{
    auto defaults = openStandardSettings();
    defaults->setValue(AppDisplayMode::storageKey, mode.rawValue());
    defaults->sync();
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit displayModeChanged();
}

void ShellSettings::setAppearance(AppAppearance appearance)
{
    auto defaults = openStandardSettings();
    defaults->setValue(AppAppearance::storageKey, appearance.rawValue());
    defaults->sync();
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    emit appearanceChanged();
}

void ShellSettings::setDisplayModeRawValue(const QString &rawValue)
{
    const std::optional<AppDisplayMode> mode = AppDisplayMode::fromRawValue(rawValue);
    if (!mode) {
        qWarning().noquote() << "ShellSettings: no display mode named" << rawValue;
        return;
    }
    setDisplayMode(*mode);
}

void ShellSettings::setAppearanceRawValue(const QString &rawValue)
{
    const std::optional<AppAppearance> appearance = AppAppearance::fromRawValue(rawValue);
    if (!appearance) {
        qWarning().noquote() << "ShellSettings: no appearance named" << rawValue;
        return;
    }
    setAppearance(*appearance);
}

void ShellSettings::applyAppearance() const
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_appearance.apply(*application);
}
