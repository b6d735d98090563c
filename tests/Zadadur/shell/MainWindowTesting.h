#pragma once
// The main window view loaded over a navigation model and a monitoring screen model that outlive it.
#include "QmlTestHarness.h"
#include "fakes/MonitoringScreenFakes.h"
#include "shell/AppNavigationModel.h"

inline QObject *loadMainWindow(QmlTestHarness &harness, AppNavigationModel &navigation, MonitoringScreenRig &rig,
                               QSize size)
{
    return harness.load("shell/MainWindow.qml",
                        {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                         {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
                        size);
}

#include "LayoutDisplaySizes.h"
#include "ScrollBarShown.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/AppDisplayMode.h"
#include "shell/ShellSettings.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <ostream>

// A size the main window's screens are laid out at: one of layoutDisplaySizes, the window given as its size.
struct MainWindowLayoutSize {
    AppDisplayMode mode;
    QSize window;

    QString name() const { return QStringLiteral("%1 %2×%3").arg(mode.rawValue()).arg(window.width()).arg(window.height()); }
};

// Named in a test's parameters rather than shown as bytes.
inline void PrintTo(const MainWindowLayoutSize &size, std::ostream *os)
{
    *os << size.name().toStdString();
}

// The sizes the screens MainWindowScreenHost shows are laid out at (see layoutDisplaySizes).
inline QList<MainWindowLayoutSize> mainWindowLayoutSizes()
{
    QList<MainWindowLayoutSize> sizes;
    for (const LayoutDisplaySize &size : layoutDisplaySizes)
        sizes.append({size.mode, size.window.size});
    return sizes;
}

// Before a layout test of the main window: no stored settings, Chinese chosen.
inline void startMainWindowLayoutTest()
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
}

// After it: the automatic display size and Chinese again, for the program's next test.
inline void endMainWindowLayoutTest()
{
    ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
}

// The display size chosen and the window at its size, laid out.
inline bool showAtLayoutSize(QmlTestHarness &harness, const MainWindowLayoutSize &size)
{
    ShellSettings::shared().setDisplayMode(size.mode);
    harness.window()->resize(size.window);
    return harness.waitFor([&] { return harness.window()->contentItem()->size() == QSizeF(size.window); });
}

// With ZADADUR_LAYOUT_SCREENSHOTS set, a picture of the window as it shows now, for a person to look at,
// in the reviewed languages at every display size: layout-<screen>-<state>-<language>-<mode>-<width>.png
// beside the test program.
inline void saveLayoutPicture(QQuickWindow *window, const QString &screen, const QString &state,
                              const MainWindowLayoutSize &size)
{
    if (!qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS"))
        return;
    const QString language = LocalizationManager::shared().language().id();
    if (!reviewedLanguages().contains(language))
        return;
    QString name = QStringLiteral("layout-%1-%2-%3-%4-%5.png")
                       .arg(screen, state, language, size.mode.rawValue())
                       .arg(size.window.width());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("-"));
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/") + name);
}
