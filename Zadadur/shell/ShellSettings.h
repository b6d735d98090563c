#pragma once
// The shell's stored settings, "Zadadur.displayMode" and "Zadadur.appearance", as one observable object
// shared by every view, so a change made in one place is seen at once everywhere. Values are the raw
// values; unknown stored strings read as the defaults ("automatic", "system") and are left stored until
// the user chooses. Main thread only.
#include "shell/AppAppearance.h"
#include "shell/AppDisplayMode.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class ShellSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString displayMode READ displayModeRawValue WRITE setDisplayModeRawValue NOTIFY displayModeChanged)
    Q_PROPERTY(QString appearance READ appearanceRawValue WRITE setAppearanceRawValue NOTIFY appearanceChanged)

public:
    static ShellSettings &shared();
    static ShellSettings *create(QQmlEngine *, QJSEngine *engine);

    AppDisplayMode displayMode() const;
    void setDisplayMode(AppDisplayMode mode);
    AppAppearance appearance() const;
    void setAppearance(AppAppearance appearance);

    QString displayModeRawValue() const { return displayMode().rawValue(); }
    void setDisplayModeRawValue(const QString &rawValue);
    QString appearanceRawValue() const { return appearance().rawValue(); }
    void setAppearanceRawValue(const QString &rawValue);

    // Reads the store again (after it was changed behind this object's back, as tests do).
    Q_INVOKABLE void reload();
    // Applies the stored appearance to the application (the main window does so when it appears and
    // whenever the choice changes).
    Q_INVOKABLE void applyAppearance() const;

signals:
    void displayModeChanged();
    void appearanceChanged();

private:
    ShellSettings();

    AppDisplayMode m_displayMode;
    AppAppearance m_appearance;
};
