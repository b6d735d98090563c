#pragma once
// The light or dark preference that the desktop reports through the XDG desktop portal
// ("org.freedesktop.appearance" "color-scheme"), followed as it changes. Qt 6.4 has no colour-scheme
// API of its own. Asks asynchronously, so a desktop without a portal costs nothing and reports
// noPreference. Main thread only.
#include <QDBusVariant>
#include <QObject>

class DesktopColorScheme : public QObject
{
    Q_OBJECT

public:
    enum class Scheme { noPreference, dark, light };

    static DesktopColorScheme &shared();

    Scheme scheme() const { return m_scheme; }
    // Takes a portal value (0 none, 1 prefer dark, 2 prefer light; anything else none). Also the
    // entry point for the portal's replies and change signals.
    void report(uint portalValue);
    static Scheme schemeFromPortalValue(uint portalValue);

signals:
    void schemeChanged();

private:
    DesktopColorScheme();
    void startWatching();
    Q_SLOT void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

    Scheme m_scheme = Scheme::noPreference;
};
