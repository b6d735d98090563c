#include "app/AppDelegate.h"

#include "bluetooth/BluetoothAccess.h"
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "camera/VideoCapture.h"
#include "monitoring/CervicalMonitoringClock.h"
#include "marathon/MarathonAutoRunController.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsHeadPoseClassifier.h"
#include "monitoring/CameraMonitoringServiceFactory.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"
#include "monitoring/DefaultCervicalAudioPlayer.h"
#include "monitoring/MonitoringScreenViewModel.h"
#include "motion/HeadphoneMotionManager.h"
#include "shell/AppAppearance.h"
#include "shell/AppNavigationModel.h"
#include "floatingpanel/DynamicIslandManager.h"
#include "system/MediaClock.h"
#include "system/PrivacySettingsPane.h"
#include "system/SoundEffects.h"
#include "system/StandardSettings.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

QObject *createModuleObject(QQmlEngine &engine, const QString &path, const QVariantMap &properties)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/") + path));
    QObject *object = component.createWithInitialProperties(properties);
    if (!object)
        qWarning().noquote() << "AppDelegate: cannot create" << path << component.errorString();
    return object;
}

} // namespace

AppDelegate::AppDelegate(std::unique_ptr<SingleInstance> singleInstance, QObject *parent)
    : QObject(parent), m_engine(std::make_unique<QQmlApplicationEngine>()), m_singleInstance(std::move(singleInstance))
{
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Closing the last window (the main window hides, an About window closes) never ends the application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt.quit() of the menu and of the close question: nothing else hands it to the application here.
    connect(m_engine.get(), &QQmlEngine::quit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_navigationModel = new AppNavigationModel(AppSection::healthMonitoring, this);

    auto motionManager = createHeadphoneMotionManager();
    // Pitch as measured, yaw turned into the camera's geometry; 8 degrees either side count as straight.
    AirPodsHeadPoseClassifier classifier(AirPodsHeadPoseAxisMapping(1, -1), 8);
    m_airPodsService = std::make_shared<AirPodsCervicalMonitoringService>(
        motionManager, classifier, std::make_shared<SystemBluetoothAccess>(motionManager));

    // Camera services are made when the camera is chosen.
    m_monitoringViewModel = new MonitoringScreenViewModel(m_airPodsService, machineMonitoringDependencies(), this);
    m_islandManager = std::make_unique<DynamicIslandManager>();
}

MonitoringScreenViewModel::Dependencies AppDelegate::machineMonitoringDependencies()
{
    MonitoringScreenViewModel::Dependencies d;
    // Disabled until the camera service starts it at the rate it analyses: choosing a camera before
    // that must not open it.
    d.liveVideoCaptureFactory = [] { return VideoCapture::create(30, false); };
    d.cameraMonitoringServiceFactory = makeHealthMonitoringCameraService;
    d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    d.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    d.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    d.openSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
    d.openMotionSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::motionAnchor); };
    d.openBluetoothSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::bluetoothAnchor); };
    d.uiUpdateTimeProvider = [] { return currentMediaTime(); };
    d.audioPlayer = std::make_shared<DefaultCervicalAudioPlayer>();
    d.sessionRepository = std::make_shared<CervicalSessionRepository>(CervicalDataStore::shared());
    d.sessionClock = CervicalMonitoringClock::system();
    return d;
}

AppDelegate::~AppDelegate()
{
    // The panel's content runs in this delegate's engine.
    m_islandManager->tearDown();
    for (const QPointer<QQuickWindow> &window : std::as_const(m_aboutWindows))
        delete window.data();
    // A game screen still open belongs to the engine's JavaScript: it goes now, while the engine that its
    // web page calls into is still whole, not in the engine's own teardown.
    if (m_mainWindow) {
        if (QObject *stack = m_mainWindow->contentItem()->findChild<QObject *>(QStringLiteral("detailStack")))
            QMetaObject::invokeMethod(stack, "clear");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    delete m_mainWindow.data();
    // What the screens' teardown leaves for a later turn goes now, while the engine and the web engine
    // are whole: the event loop has ended, and what is still queued would otherwise go in the
    // application object's end. A turn's deletions post the next turn's work (a screen's deletion posts
    // its web page's host release, which ends the page's profile), hence a few turns.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool AppDelegate::isMarathonAutoRun(const QStringList &arguments)
{
    return arguments.contains(marathonAutoRunArgument);
}

void AppDelegate::finishLaunching(const QStringList &arguments)
{
    {
        auto defaults = openStandardSettings();
        AppAppearance::stored(*defaults).apply(*qGuiApp);
    }

    if (isMarathonAutoRun(arguments)) {
        m_autoRunController = std::make_unique<MarathonAutoRunController>();
        m_autoRunController->start();
        return;
    }

    m_monitoringViewModel->startAppStatusMonitoring();
    makeMainWindow();
    QPointer<AppDelegate> self(this);
    m_islandManager->setUp(
        m_monitoringViewModel, m_navigationModel,
        [self] {
            if (self)
                self->revealMainWindow();
        },
        m_engine.get());
    listenForReopen();
    showRecoveryNoticeOnce();
}

QRect AppDelegate::initialMainWindowFrame(const std::optional<QRect> &saved, const QList<QRect> &availableAreas)
{
    if (saved && saved->isValid())
        return fitMainWindowFrame(*saved, availableAreas);
    for (const QRect &area : availableAreas) {
        if (area.isValid())
            return area;
    }
    return QRect(QPoint(0, 0), defaultMainWindowSize);
}

QRect AppDelegate::fitMainWindowFrame(const QRect &frame, const QList<QRect> &availableAreas)
{
    // A frame is stored at quit and read back as it was, after its screen may have gone: drawn as it is,
    // it could lie off every screen, or be larger than the graphics driver can draw.
    std::optional<QRect> target;
    qint64 largestOverlap = 0;
    for (const QRect &area : availableAreas) {
        if (!area.isValid())
            continue;
        if (!target)
            target = area;
        const QRect overlap = area.intersected(frame);
        const qint64 overlapSize = qint64(overlap.width()) * overlap.height();
        if (overlapSize > largestOverlap) {
            largestOverlap = overlapSize;
            target = area;
        }
    }
    if (!target)
        return frame;
    const QRect area = *target;
    const QSize size(std::clamp(frame.width(), std::min(minimumMainWindowSize.width(), area.width()), area.width()),
                     std::clamp(frame.height(), std::min(minimumMainWindowSize.height(), area.height()), area.height()));
    const QPoint topLeft(std::clamp(frame.x(), area.left(), area.right() + 1 - size.width()),
                         std::clamp(frame.y(), area.top(), area.bottom() + 1 - size.height()));
    return QRect(topLeft, size);
}

std::optional<QRect> AppDelegate::savedMainWindowFrame(const QSettings &defaults)
{
    const QVariant value = defaults.value(mainWindowAutosaveName);
    if (!value.canConvert<QRect>())
        return std::nullopt;
    const QRect frame = value.toRect();
    if (!frame.isValid())
        return std::nullopt;
    return frame;
}

void AppDelegate::saveMainWindowFrame(QSettings &defaults, const QRect &frame)
{
    if (frame.isValid())
        defaults.setValue(mainWindowAutosaveName, frame);
}

void AppDelegate::makeMainWindow()
{
    QObject *object = createModuleObject(*m_engine, QStringLiteral("shell/MainWindow.qml"),
                                         {{QStringLiteral("navigationModel"), QVariant::fromValue(m_navigationModel)},
                                          {QStringLiteral("monitoringViewModel"),
                                           QVariant::fromValue<QObject *>(m_monitoringViewModel)}});
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        delete object;
        return;
    }
    m_mainWindow = window;
    connect(window, SIGNAL(aboutRequested()), this, SLOT(showAboutWindow()));
    qApp->installEventFilter(this);

    // The primary screen first.
    QList<QRect> availableAreas;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        availableAreas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            availableAreas.append(screen->availableGeometry());
    }
    auto defaults = openStandardSettings();
    const std::optional<QRect> saved = savedMainWindowFrame(*defaults);
    const QRect frame = initialMainWindowFrame(saved, availableAreas);
    window->setGeometry(frame);
    if (!saved)
        saveMainWindowFrame(*defaults, frame);

    // From now on moves and resizes are saved, a moment after they settle.
    m_frameSaveTimer = new QTimer(this);
    m_frameSaveTimer->setSingleShot(true);
    m_frameSaveTimer->setInterval(400);
    connect(m_frameSaveTimer, &QTimer::timeout, this, [this] {
        if (m_mainWindow && m_mainWindow->visibility() == QWindow::Windowed) {
            auto settings = openStandardSettings();
            saveMainWindowFrame(*settings, m_mainWindow->geometry());
        }
    });
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, m_frameSaveTimer, qOverload<>(&QTimer::start));

    window->show();
    window->raise();
    window->requestActivate();

    // On first launch the whole window, title bar included, fills the primary screen's available area,
    // and a saved frame that had to be fitted is fitted again with its title bar; the window manager's
    // frame is known only once it has framed the window.
    if ((!saved || frame != *saved) && !availableAreas.isEmpty()) {
        QPointer<QQuickWindow> guarded = window;
        QTimer::singleShot(300, this, [guarded, availableAreas, firstLaunch = !saved] {
            if (!guarded || guarded->frameMargins().isNull())
                return;
            const QRect framed = firstLaunch ? availableAreas.first()
                                             : fitMainWindowFrame(guarded->frameGeometry(), availableAreas);
            guarded->setGeometry(framed.marginsRemoved(guarded->frameMargins()));
        });
    }
}

void AppDelegate::revealMainWindow()
{
    if (!m_mainWindow)
        return;
    if (m_mainWindow->visibility() == QWindow::Minimized)
        m_mainWindow->showNormal();
    else
        m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
}

void AppDelegate::handleReopen()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const bool anyVisible = std::any_of(windows.begin(), windows.end(), [](QWindow *window) {
        // The floating panel is always there; it does not count as a window the user can return to.
        return window->isVisible() && !(window->flags() & Qt::WindowDoesNotAcceptFocus)
               && window->visibility() != QWindow::Minimized;
    });
    if (!anyVisible && m_mainWindow)
        revealMainWindow();
}

void AppDelegate::showAboutWindow()
{
    QObject *object = createModuleObject(*m_engine, QStringLiteral("shell/AboutWindow.qml"), {});
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        delete object;
        return;
    }
    // Above the other windows, as a floating window is.
    window->setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QScreen *screen = m_mainWindow && m_mainWindow->isVisible() ? m_mainWindow->screen()
                                                                     : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    m_aboutWindows.removeAll(nullptr);
    m_aboutWindows.append(window);
    // Every About window is its own; a closed one goes away.
    connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (!visible)
            window->deleteLater();
    });
    window->show();
    window->raise();
    window->requestActivate();
}

QList<QQuickWindow *> AppDelegate::aboutWindows() const
{
    QList<QQuickWindow *> windows;
    for (const QPointer<QQuickWindow> &window : m_aboutWindows) {
        if (window)
            windows.append(window);
    }
    return windows;
}

void AppDelegate::showRecoveryNoticeOnce()
{
    const std::optional<QString> notice = CervicalDataStore::shared()->recoveryNotice();
    if (!notice || !m_mainWindow)
        return;
    QMetaObject::invokeMethod(m_mainWindow, "showNotice", Q_ARG(QVariant, QVariant(*notice)));
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    if (m_mainWindow && m_mainWindow->visibility() == QWindow::Windowed) {
        auto defaults = openStandardSettings();
        saveMainWindowFrame(*defaults, m_mainWindow->geometry());
    }
    // Stops the availability poll and makes late camera steps stale. A running session keeps running
    // to the end of the process; its latest totals are written now, through the one session writer,
    // rather than losing what was counted since the last periodic save.
    m_monitoringViewModel->prepareForTermination();
    // The short sounds' output closes while the application still runs, not in its teardown.
    SoundEffects::shutdown();
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // A quit closes every window first and stops at one that stays open: the main window's close
    // question must let this close through, whether the quit came from the menu, the question itself
    // or a termination signal.
    if (event->type() == QEvent::Quit && watched == qApp && m_mainWindow)
        m_mainWindow->setProperty("quitting", true);
    return QObject::eventFilter(watched, event);
}

QString AppDelegate::singleInstanceName()
{
    // One name per user and data folder, so separate profiles (and tests) do not meet.
    const QByteArray key = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A full path either way: the lock file beside the socket must not depend on the working folder.
    if (directory.isEmpty())
        directory = QDir::tempPath();
    return directory + QStringLiteral("/zadadur-") + hash;
}

bool AppDelegate::askRunningInstanceToReopen()
{
    return SingleInstance::sendReopen(singleInstanceName());
}

void AppDelegate::listenForReopen()
{
    if (!m_singleInstance)
        m_singleInstance = std::make_unique<SingleInstance>(singleInstanceName());
    if (m_singleInstance->isListening())
        return;
    // Only the lock's holder touches the socket.
    if (m_singleInstance->claim() != SingleInstance::Claim::first) {
        qWarning().noquote() << "AppDelegate: another instance holds" << m_singleInstance->socketPath();
        return;
    }
    if (m_singleInstance->listen())
        connect(m_singleInstance.get(), &SingleInstance::reopenRequested, this, &AppDelegate::handleReopen);
}
