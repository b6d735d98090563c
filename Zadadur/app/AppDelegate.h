#pragma once
// The application's composition root and the keeper of its windows: it builds the whole monitoring graph
// once (earbuds motion source and classifier, the earbuds service, the one session model with its audio
// player and repository, and the monitoring screen model over them), then, when launching finishes,
// applies the stored appearance and opens either the Marathon soak harness alone or the normal user
// interface: availability polling, the main window with its menu and the floating panel. It keeps the
// main window from closing (the window asks, then hides), brings it back when the application is
// started again, opens About windows, and on quitting winds the monitoring model down and saves a
// running session. Main thread only.
#include "app/SingleInstance.h"
#include "monitoring/MonitoringScreenViewModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QStringList>

#include <memory>
#include <optional>

class AirPodsCervicalMonitoringService;
class AppNavigationModel;
class DynamicIslandManager;
class MarathonAutoRunController;
class QQmlApplicationEngine;

class QSettings;
class QTimer;

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    static inline const QString mainWindowAutosaveName = QStringLiteral("ZadadurMainWindowV3");
    static inline const QString marathonAutoRunArgument = QStringLiteral("-MarathonAutoRun");
    // The main window's first size when no screen is known, and its smallest size.
    static constexpr QSize defaultMainWindowSize{1920, 1080};
    static constexpr QSize minimumMainWindowSize{1120, 700};

    // `singleInstance`: the lock this process took as the first start; without it the delegate takes its
    // own when it starts listening for later starts.
    explicit AppDelegate(std::unique_ptr<SingleInstance> singleInstance = nullptr, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Appearance, then the soak harness alone (with "-MarathonAutoRun" among the arguments) or the
    // normal user interface.
    void finishLaunching(const QStringList &arguments);
    // Run once when the application is about to quit.
    void applicationWillTerminate();
    // The application was started again: shows the main window when no window is visible.
    void handleReopen();

    Q_INVOKABLE void revealMainWindow();
    Q_INVOKABLE void showAboutWindow();

    // Whether the arguments ask for the soak harness (an element equal to "-MarathonAutoRun").
    static bool isMarathonAutoRun(const QStringList &arguments);
    // The main window's frame, given each screen's available area with the primary screen's first: the
    // saved one fitted onto the screens when there is one, else the primary screen's available area,
    // else the default size at the origin.
    static QRect initialMainWindowFrame(const std::optional<QRect> &saved, const QList<QRect> &availableAreas);
    // `frame` moved and sized onto the screen it overlaps most (the primary one, first, when it overlaps
    // none): at most that screen's available area, at least the minimum size where the screen allows.
    static QRect fitMainWindowFrame(const QRect &frame, const QList<QRect> &availableAreas);
    static std::optional<QRect> savedMainWindowFrame(const QSettings &defaults);
    static void saveMainWindowFrame(QSettings &defaults, const QRect &frame);

    // Asks the instance running for this user and data folder to show its main window; false when none
    // answers.
    static bool askRunningInstanceToReopen();
    // The single-instance socket's path for this user and data folder (its lock file is beside it).
    static QString singleInstanceName();

    // What the monitoring screen model runs on in the application: the machine's own capture source at
    // 30 frames/s, camera service at 5 frames/s, camera list and permission, the desktop's privacy and
    // Bluetooth settings, the uptime clock, the default audio player, the repository on the shared
    // session database and the system clocks.
    static MonitoringScreenViewModel::Dependencies machineMonitoringDependencies();

    QQmlApplicationEngine &engine() const { return *m_engine; }
    AppNavigationModel *navigationModel() const { return m_navigationModel; }
    MonitoringScreenViewModel *monitoringViewModel() const { return m_monitoringViewModel; }
    QQuickWindow *mainWindow() const { return m_mainWindow; }
    DynamicIslandManager &islandManager() const { return *m_islandManager; }
    MarathonAutoRunController *autoRunController() const { return m_autoRunController.get(); }
    QList<QQuickWindow *> aboutWindows() const;

protected:
    // Marks the main window as quitting when the application is asked to quit, so that its close
    // question does not hold the quit up.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeMainWindow();
    void showRecoveryNoticeOnce();
    void listenForReopen();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    AppNavigationModel *m_navigationModel = nullptr;
    std::shared_ptr<AirPodsCervicalMonitoringService> m_airPodsService;
    MonitoringScreenViewModel *m_monitoringViewModel = nullptr;
    // The floating panel's manager; its panel is torn down before the engine goes.
    std::unique_ptr<DynamicIslandManager> m_islandManager;
    QPointer<QQuickWindow> m_mainWindow;
    std::unique_ptr<MarathonAutoRunController> m_autoRunController;
    QList<QPointer<QQuickWindow>> m_aboutWindows;
    QTimer *m_frameSaveTimer = nullptr;
    std::unique_ptr<SingleInstance> m_singleInstance;
    bool m_terminated = false;
};
