/*
 * Runs the marathon game with nobody at the controls and measures it. start() builds the model and
 * its window and arms three one-shot timers, and the event loop then calls startDriving,
 * beginMeasurement and finish in that order. While driving, driveTick turns the engine's snapshot
 * into actions to hold or release and restarts ended runs, and logStatus reports on a slower timer
 * of its own. The static helpers work from their arguments alone, so paths, delays, choices and
 * message texts can be checked without a window. finish() must end the recorder window before it
 * stops the session, and it closes the log last, after the summary's outcome is written.
 */
#include "marathon/MarathonAutoRunController.h"

#include "marathon/MarathonPerformanceRecorder.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "system/MediaClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTemporaryFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

namespace {

// The harness's camera side: processing never starts, so no frames and no poses arrive.
class AutoRunVideoProcessing final : public MarathonVideoProcessing
{
public:
    void startProcessing() override {}
    void stopProcessing() override {}
};

// Always authorized; a request is granted at once, on the calling thread.
class AutoRunCameraAuthorization final : public MarathonCameraAuthorizationProviding
{
public:
    CameraAuthorizationStatus authorizationStatus() const override { return CameraAuthorizationStatus::authorized; }
    void requestAccess(std::function<void(bool granted)> completion) override { completion(true); }
};

// Wall clock time, used only to stamp log lines. It can jump when the system time is set, so run
// lengths are taken from currentMediaTime() instead.
double calendarSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const char *phaseName(MarathonRunPhase phase)
{
    // There is no default label, so compiler warnings can point out a newly added phase; the
    // return below only catches a value outside the enumerators.
    switch (phase) {
    case MarathonRunPhase::running:
        return "running";
    case MarathonRunPhase::pausedForTrackingLoss:
        return "pausedForTrackingLoss";
    case MarathonRunPhase::offTrackFalling:
        return "offTrackFalling";
    case MarathonRunPhase::gameOver:
        return "gameOver";
    }
    return "running";
}

// The action's name, or "none".
std::string optionalActionDescription(std::optional<MarathonRunnerAction> action)
{
    if (!action)
        return "none";
    return std::string(rawValue(*action));
}

// The arguments go to snprintf unchanged, so their types must match the format exactly.
// uselocale() switches the calling thread only, and the previous locale is put back before
// returning; under a locale with a decimal comma, 12.3 would otherwise come out as "12,3".
template <typename... Args>
QString formatted(const char *format, Args... args)
{
    // snprintf in the C locale's terms whatever the process's locale: the lines are read by tools.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = uselocale(cLocale);
    // Holds 511 bytes and the terminator; snprintf cuts a longer line rather than overrunning.
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    uselocale(previous);
    return QString::fromUtf8(text);
}

// write() may take only part of the bytes, so the loop goes on from where the last call stopped
// and retries when a signal interrupted it. On failure the part already written stays in the file.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

MarathonAutoRunController::MarathonAutoRunController(QObject *parent) : QObject(parent)
{
}

// The window has no parent and is deleted by hand; the model is a child of this object and goes
// later, in QObject's destructor. After finish() the window pointer is null and the descriptor -1,
// so both steps do nothing.
MarathonAutoRunController::~MarathonAutoRunController()
{
    // The screen reads the model: it goes first.
    delete m_window;
    if (m_logFile >= 0)
        ::close(m_logFile);
}

// Only the file name of the default survives: "/tmp/marathon_auto_run.log" with the folder
// "/data/run" gives "/data/run/marathon_auto_run.log". The first occurrence of the argument
// counts, and a missing or empty folder leaves the default path.
QString MarathonAutoRunController::outputPath(const QString &defaultPath, const QStringList &arguments)
{
    const qsizetype index = arguments.indexOf(outputDirectoryArgument);
    if (index < 0 || index + 1 >= arguments.size() || arguments.at(index + 1).isEmpty())
        return defaultPath;
    return QDir(arguments.at(index + 1)).filePath(QFileInfo(defaultPath).fileName());
}

double MarathonAutoRunController::durationSeconds(const QStringList &arguments)
{
    const qsizetype index = arguments.indexOf(durationArgument);
    if (index < 0 || index + 1 >= arguments.size())
        return defaultDurationSeconds;
    const QByteArray text = arguments.at(index + 1).toUtf8();
    // strtod skips leading white space, so " 45" would pass the whole-argument test below; it is
    // turned away here.
    if (text.isEmpty() || std::isspace(static_cast<unsigned char>(text.front())))
        return defaultDurationSeconds;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    char *end = nullptr;
    const double value = strtod_l(text.constData(), &end, cLocale);
    // Parsing must have used up every byte: "45" gives 45, while "45s" stops at the s and falls
    // back to 600. A readable but short "10" is raised to 30 below.
    if (end != text.constData() + text.size())
        return defaultDurationSeconds;
    // Written so that NaN gives the minimum.
    return value > minimumDurationSeconds ? value : minimumDurationSeconds;
}

// With the default 600 s this is 4000 + 60000 + 600000 = 664000 ms.
int MarathonAutoRunController::finishDelayMilliseconds(double durationSeconds)
{
    const double milliseconds = double(drivingDelayMilliseconds + warmupMilliseconds) + durationSeconds * 1000;
    constexpr int longest = std::numeric_limits<int>::max();
    // The negated comparison also catches NaN, so neither it nor infinity reaches lround(), which
    // has no defined result for them.
    if (!(milliseconds < double(longest)))
        return longest;
    return int(std::lround(milliseconds));
}

std::optional<MarathonRunnerAction> MarathonAutoRunController::chooseAction(const MarathonRunSnapshot &snapshot)
{
    // Like the model's track cue, but nearer and by squared distance: the two differ at the boundary
    // (3.9 m ahead jumps here; a cue at exactly its reach by hypot is none there).
    if (snapshot.queuedTurn)
        return snapshot.queuedTurn;
    const MarathonTrackSegment *segment = marathonCurrentSegment(snapshot);
    if (!segment)
        return std::nullopt;
    // A turn segment decides the action by itself; obstacles are looked at only on segments that
    // give no turn.
    if (const auto turn = marathonTurnAction(segment->type))
        return turn;
    const MarathonVector3 &player = snapshot.player.position;
    const MarathonObstacle *nearest = nullptr;
    double nearestSquared = 0;
    for (const MarathonObstacle &obstacle : snapshot.visibleObstacles) {
        if (!obstacle.isActive)
            continue;
        const double dx = obstacle.position.x - player.x;
        const double dz = obstacle.position.z - player.z;
        const double squared = dx * dx + dz * dz;
        // The strict comparison keeps the first of two equally near obstacles.
        if (!nearest || squared < nearestSquared) {
            nearest = &obstacle;
            nearestSquared = squared;
        }
    }
    // Height plays no part. An obstacle 1 m aside and 3.8 m along gives 1 + 14.44 = 15.44, under
    // 16, and is acted on; at 3.9 m along it gives 16.21 and is left for a later tick.
    if (!nearest || !(nearestSquared < obstacleReach * obstacleReach))
        return std::nullopt;
    // Every type other than lowHurdle is answered by crouching, so a new obstacle type needs a
    // decision here.
    return nearest->type == MarathonObstacleType::lowHurdle ? MarathonRunnerAction::jump : MarathonRunnerAction::crouch;
}

QString MarathonAutoRunController::gameOverMessage(int restartCount, double runSeconds)
{
    return formatted("game over -> restart #%d (last run %.1fs)", restartCount, runSeconds);
}

QString MarathonAutoRunController::statusMessage(double elapsedSeconds, MarathonRunPhase phase, double distanceMeters,
                                                 double runSeconds, int restartCount, double longestRunSeconds,
                                                 std::optional<MarathonRunnerAction> cue)
{
    // The temporary string behind c_str() lives until the end of this full expression, which is
    // long enough for formatted() to copy it. The order of the arguments must follow the format
    // string.
    return formatted("t=%.0fs phase=%s distance=%.0fm run=%.1fs restarts=%d longest=%.1fs action=%s", elapsedSeconds,
                     phaseName(phase), distanceMeters, runSeconds, restartCount, longestRunSeconds,
                     optionalActionDescription(cue).c_str());
}

QString MarathonAutoRunController::finishedMessage(int restartCount, double longestRunSeconds)
{
    return formatted("finished: restarts=%d longestRun=%.1fs", restartCount, longestRunSeconds);
}

QByteArray MarathonAutoRunController::logLine(double calendarSeconds, const QString &message)
{
    char time[64];
    const auto result = std::to_chars(time, time + sizeof time, calendarSeconds, std::chars_format::fixed);
    QByteArray line = "[";
    // to_chars() writes no terminator, so the length comes from the end pointer it returns.
    line.append(time, result.ptr - time);
    line.append("] ");
    line.append(message.toUtf8());
    line.append('\n');
    return line;
}

int MarathonAutoRunController::openLogFile(const QString &path)
{
    // O_NOFOLLOW makes the open fail when the path's last component is a symbolic link. Without
    // O_TRUNC the old contents stay until ftruncate() below, and O_CLOEXEC keeps the descriptor
    // out of programs this process starts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<QString> MarathonAutoRunController::writeSummary(const QString &path, const QByteArray &data)
{
    // What QSaveFile does, except that QSaveFile follows a link at the path and replaces its target:
    // a new file of our own in the same folder, renamed over the name itself.
    const QFileInfo info(path);
    // The temporary file must lie in the target's folder, since rename() cannot move a file across
    // file systems.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return file.errorString();
    // QTemporaryFile creates its file for the owner alone; this lets other users read the summary
    // too.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (file.write(data) != data.size() || !file.flush())
        return file.errorString();
    // flush() only hands Qt's buffer to the system. Syncing before the rename keeps the final name
    // from pointing at data that has not reached the disk.
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // Until here auto-removal cleans up after each early return. After the rename the temporary
    // name no longer belongs to this file, so the destructor must not remove it.
    file.setAutoRemove(false);
    return std::nullopt;
}

void MarathonAutoRunController::start()
{
    if (m_started)
        return;
    m_started = true;
    const double duration = marathonAutoRunDurationSeconds();

    // Only the camera processing and its authorization are replaced by the stubs above; the clock,
    // the music player and the recorder are the standard ones.
    MarathonRunnerGameViewModel::Dependencies dependencies;
    dependencies.videoProcessing = std::make_shared<AutoRunVideoProcessing>();
    dependencies.airPodsServiceFactory = MarathonRunnerGameViewModel::defaultAirPodsServiceFactory;
    dependencies.cameraAuthorization = std::make_shared<AutoRunCameraAuthorization>();
    const MarathonRunnerGameViewModel::Dependencies standard = MarathonRunnerGameViewModel::Dependencies::standard();
    dependencies.launchArguments = QCoreApplication::arguments();
    dependencies.openPrivacySettings = standard.openPrivacySettings;
    dependencies.mediaClock = standard.mediaClock;
    dependencies.makeMusicPlayer = standard.makeMusicPlayer;
    dependencies.recorder = standard.recorder;
    m_viewModel = new MarathonRunnerGameViewModel(std::move(dependencies), this);

    m_window = new QQuickView;
    m_window->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::WindowMaximizeButtonHint);
    m_window->setTitle(QStringLiteral("Marathon AutoRun"));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->resize(1280, 800);
    QQmlEngine *engine = m_window->engine();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QUrl url(QStringLiteral("qrc:/qt/qml/Zadadur/marathon/MarathonRunnerGameView.qml"));
    auto *component = new QQmlComponent(engine, url, m_window);
    // Creation is split in two so that viewModel is set before the bindings are first evaluated;
    // with a one-step create they would run once without a model.
    QObject *root = component->beginCreate(m_window->rootContext());
    if (root) {
        // The runner screen shows the model it is given.
        if (root->metaObject()->indexOfProperty("viewModel") >= 0)
            component->setInitialProperties(root, {{QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel)}});
        component->completeCreate();
        m_window->setContent(url, component, root);
    } else {
        // A failed load does not stop the harness: the window is still shown, the timers are still
        // armed and the model is driven without a screen.
        qWarning("[MarathonRunner] AutoRun screen failed to load: %s", qUtf8Printable(component->errorString()));
    }
    // Half of 1280 × 800 is taken off the centre of the area left free by panels.
    if (QScreen *screen = m_window->screen())
        m_window->setPosition(screen->availableGeometry().center() - QPoint(640, 400));
    m_window->show();
    m_window->raise();
    m_window->requestActivate();

    // Precise: a coarse timer may fire a long delay up to 5 % late, and the window's length is measured.
    QTimer::singleShot(drivingDelayMilliseconds, Qt::PreciseTimer, this, &MarathonAutoRunController::startDriving);
    // All three delays count from start(), not from one another: 4 s, 64 s and, by default, 664 s.
    // With this object as context, pending calls are dropped when it is destroyed.
    QTimer::singleShot(drivingDelayMilliseconds + warmupMilliseconds, Qt::PreciseTimer, this,
                       &MarathonAutoRunController::beginMeasurement);
    QTimer::singleShot(finishDelayMilliseconds(duration), Qt::PreciseTimer, this, &MarathonAutoRunController::finish);
}

void MarathonAutoRunController::startDriving()
{
    if (!m_viewModel)
        return;
    const double now = currentMediaTime();
    m_driveStartedAt = now;
    m_runStart = now;
    // The log has to be open before the first log() call below, or that line would reach standard
    // output only.
    m_logFile = openLogFile(outputPath(logPath, QCoreApplication::arguments()));
    m_viewModel->startRun();

    m_driver = new QTimer(this);
    m_driver->setTimerType(Qt::PreciseTimer);
    m_driver->setInterval(driveIntervalMilliseconds);
    connect(m_driver, &QTimer::timeout, this, &MarathonAutoRunController::driveTick);
    m_driver->start();
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(statusIntervalMilliseconds);
    connect(m_statusTimer, &QTimer::timeout, this, &MarathonAutoRunController::logStatus);
    m_statusTimer->start();
    log(QStringLiteral("driving session started"));
}

void MarathonAutoRunController::beginMeasurement()
{
    // m_driver is set by startDriving() and cleared by finish(), so it tells whether the session
    // is being driven.
    if (!m_driver)
        return;
    MarathonPerformanceRecorder::shared().beginWindow(currentMediaTime());
    // The figure in this text is fixed and does not follow warmupMilliseconds; change both
    // together.
    log(QStringLiteral("60 second warmup complete; measurement window started"));
}

void MarathonAutoRunController::driveTick()
{
    if (!m_viewModel)
        return;
    MarathonRunnerGameViewModel &game = *m_viewModel;
    const double now = currentMediaTime();
    // Game over is handled before the readiness test below, which would otherwise return and leave
    // the run ended for good.
    if (game.isSessionActive() && game.isGameOver()) {
        // exchange() empties m_lastAction as it reads it, so a held action is released once and
        // does not carry over into the next run.
        if (const auto held = std::exchange(m_lastAction, std::nullopt))
            game.releaseAutomationAction(*held);
        // The longest run is updated only at a game over. A run still going when finish() comes is
        // not counted, so a session without a game over reports 0.0 s.
        const double runLength = now - m_runStart.value_or(now);
        if (runLength >= m_longestRunSeconds)
            m_longestRunSeconds = runLength;
        ++m_restartCount;
        log(gameOverMessage(m_restartCount, runLength));
        // The clock is read again so that the time spent writing the log line is not added to the
        // new run.
        m_runStart = currentMediaTime();
        game.restartRun();
        return;
    }
    // While the game is paused or not ready the tick changes nothing: an action already held stays
    // held.
    if (!game.isSessionActive() || game.isUserPaused() || game.controlReadiness() != GameControlReadiness::ready
        || game.isGameOver())
        return;
    game.setAutomationRunningSpeed(runningSpeed);
    const std::optional<MarathonRunnerAction> next = chooseAction();
    if (!next) {
        if (const auto held = std::exchange(m_lastAction, std::nullopt))
            game.releaseAutomationAction(*held);
        return;
    }
    // Actions are sent on change only. The choices jump, jump, none, jump over four ticks become
    // perform, nothing, release, perform.
    if (next == m_lastAction)
        return;
    // The old action is released before the new one starts, so the driver holds at most one at a
    // time.
    if (m_lastAction)
        game.releaseAutomationAction(*m_lastAction);
    m_lastAction = next;
    game.performAutomationAction(*next);
}

std::optional<MarathonRunnerAction> MarathonAutoRunController::chooseAction() const
{
    if (!m_viewModel)
        return std::nullopt;
    const MarathonRunSnapshot snapshot = m_viewModel->engine().snapshot();
    return chooseAction(snapshot);
}

// The action printed here is the model's own track cue, not the driver's m_lastAction, and the two
// can differ. The run time goes back to zero at each restart, while the elapsed time counts from
// the start of driving.
void MarathonAutoRunController::logStatus()
{
    if (!m_viewModel || !m_driveStartedAt)
        return;
    const double now = currentMediaTime();
    const MarathonRunSnapshot &snapshot = m_viewModel->engine().snapshot();
    log(statusMessage(now - *m_driveStartedAt, snapshot.phase, snapshot.distanceMeters,
                      now - m_runStart.value_or(*m_driveStartedAt), m_restartCount, m_longestRunSeconds,
                      m_viewModel->upcomingTrackCue()));
}

void MarathonAutoRunController::log(const QString &message)
{
    const QByteArray line = logLine(calendarSeconds(), message);
    // The file is not opened in append mode, so each line first seeks to the current end.
    if (m_logFile >= 0 && ::lseek(m_logFile, 0, SEEK_END) >= 0)
        writeAll(m_logFile, line);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Standard output to a pipe is buffered in blocks; without the flush a waiting wrapper would
    // see the lines late.
    std::fflush(stdout);
}

void MarathonAutoRunController::finish()
{
    // The timers go first, so no tick can restart a run or send an action while the session is
    // being shut down.
    delete std::exchange(m_driver, nullptr);
    delete std::exchange(m_statusTimer, nullptr);
    MarathonPerformanceRecorder &recorder = MarathonPerformanceRecorder::shared();
    // The window is ended before stopSession(), which keeps the shutdown out of the measurement.
    recorder.endWindow(currentMediaTime());
    if (m_viewModel)
        m_viewModel->stopSession();
    log(finishedMessage(m_restartCount, m_longestRunSeconds));
    // When the recorder has no summary, neither the success nor the failure line appears.
    if (const std::optional<QByteArray> data = recorder.summaryJSONData()) {
        // Only a summary that is really there is reported as written: a wrapper waits for that line.
        const QString summary = outputPath(summaryPath, QCoreApplication::arguments());
        if (const std::optional<QString> failure = writeSummary(summary, *data))
            log(QStringLiteral("summary write failed: ") + *failure);
        else
            log(QStringLiteral("summary written to ") + summary);
    }
    if (m_logFile >= 0)
        ::close(std::exchange(m_logFile, -1));
    if (m_window) {
        m_window->close();
        // The pointer is cleared at once, so the destructor does not delete the window a second
        // time while the deferred deletion is pending.
        std::exchange(m_window, nullptr)->deleteLater();
    }
}

double marathonAutoRunDurationSeconds()
{
    return MarathonAutoRunController::durationSeconds(QCoreApplication::arguments());
}
