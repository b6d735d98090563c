#pragma once
// The display sizes and window sizes a pushed screen is laid out at, for the layout checks of the screens
// that MainWindowScreenHost shows.
#include "LayoutCheck.h"
#include "MainWindowScreenHost.h"
#include "localization/LocalizationManager.h"
#include "shell/AppDisplayMode.h"
#include "shell/ShellSettings.h"

#include <QTest>

#include <string>

struct LayoutDisplaySize {
    AppDisplayMode mode;
    LayoutWindowSize window;
    // "1x-1920x1080": for faults and picture names.
    QString name() const
    {
        static const char *const scales[] = {"1x", "1.5x", "2x"};
        return QStringLiteral("%1-%2").arg(QLatin1String(scales[AppDisplayMode::Value(mode)]),
                                           QString::fromUtf8(window.name).replace(QStringLiteral("×"), QStringLiteral("x")));
    }
    // The sizes a person looks at the pictures of: "Large · 1×" and "Largest · 2×".
    bool reviewed() const { return mode != AppDisplayMode::large; }
    // Whether a screen's popups are opened at this size: not at "Largest · 2×" at the smallest window,
    // where they are the same popups as at 2× at the default window, where they are opened.
    bool opensPopups() const
    {
        return !(mode == AppDisplayMode::television && window.size == layoutWindowSizes[1].size);
    }
};

// Every display size at the default window and at the smallest, but "Larger · 1.5×" at the default window
// alone: the smallest window at "Largest · 2×" leaves less room than it would.
inline const LayoutDisplaySize layoutDisplaySizes[] = {
    {AppDisplayMode::automatic, layoutWindowSizes[0]},  {AppDisplayMode::automatic, layoutWindowSizes[1]},
    {AppDisplayMode::large, layoutWindowSizes[0]},      {AppDisplayMode::television, layoutWindowSizes[0]},
    {AppDisplayMode::television, layoutWindowSizes[1]}};

// "1x_1920x1080": a parameterized test's name for the size.
inline std::string layoutDisplaySizeTestName(const LayoutDisplaySize &size)
{
    QString name = size.name();
    return name.replace(u'.', u'_').replace(u'-', u'_').toStdString();
}

// The display size chosen and the window shown at its size (see MainWindowScreenHost::show).
inline bool showAtDisplaySize(MainWindowScreenHost &host, const LayoutDisplaySize &size, bool rests = true)
{
    if (ShellSettings::shared().displayMode() != size.mode)
        ShellSettings::shared().setDisplayMode(size.mode);
    return host.show(size.window.size, rests);
}

// The menu bar's menus are the same over every screen: the shell's layout test opens them.
inline const QSet<QString> &menuBarMenus()
{
    static const QSet<QString> menus{QStringLiteral("applicationMenu"), QStringLiteral("fileMenu"), QStringLiteral("editMenu"),
                                     QStringLiteral("viewMenu"), QStringLiteral("windowMenu")};
    return menus;
}

// How much of a state expectStateFits walks.
enum class LayoutStateWalk {
    // As shown: a screen that never rests (a busy indicator spins), whose walks would each wait for it.
    shown,
    // Its scrolling views paged through to their end.
    pages,
    // Pages and every popup opened in turn: one state of a screen whose popups are the same in every state.
    everything,
};

inline LayoutStateWalk layoutStateWalk(bool rests, bool opensPopups)
{
    if (!rests)
        return LayoutStateWalk::shown;
    return opensPopups ? LayoutStateWalk::everything : LayoutStateWalk::pages;
}

// The pointer just outside the window's top left corner, where it hovers nothing: the menu bar has no
// empty end where the titles fill it (the largest display size in the smallest window), and right to left
// its first title stands at the right.
inline void parkPointer(QQuickWindow *window)
{
    QTest::mouseMove(window, QPoint(-1, -1));
}

// Checks a screen's state as the window shows it at the size, as far as `walk` says.
// "<screen> <state> <shown>" pictures at the reviewed sizes.
inline void expectStateFits(MainWindowScreenHost &host, const LayoutDisplaySize &size, const QString &screen,
                            const QString &state, LayoutStateWalk walk, const LayoutCheckOptions &options)
{
    QQuickWindow *window = host.harness.window();
    const QString where = QStringLiteral("%1, %2 (%3)").arg(screen, state, size.name());
    const auto save = [&](const QString &shown) {
        if (size.reviewed())
            host.saveForReview(QStringLiteral("%1 %2 %3").arg(screen, state, shown),
                               LocalizationManager::shared().language().id(), size.name().toUtf8().constData());
    };
    if (walk == LayoutStateWalk::everything) {
        // The pointer off the screen's controls: a popup opening under it would take its hover.
        parkPointer(window);
        expectEveryStateFits(window, where, options, save);
        return;
    }
    expectLayoutFits(window, where, options);
    save(QStringLiteral("as shown"));
    if (walk == LayoutStateWalk::pages)
        expectScrolledPagesFit(window, where, options, save);
}
