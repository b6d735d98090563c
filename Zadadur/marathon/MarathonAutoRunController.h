#pragma once
// The Marathon soak harness started by the "-MarathonAutoRun" launch argument: it plays the runner game
// unattended in a window of its own ("Marathon AutoRun", 1280 × 800) with the camera stubbed out, so the
// render pipeline can be soaked and measured. From 4 s after start() it drives the run with automation
// actions read off the track ahead at a fixed running speed, restarting after every game over and
// writing timestamped status lines to "/tmp/marathon_auto_run.log" and to standard output; at 64 s it
// opens the performance recorder's measurement window; after the measurement length ("-MarathonAutoRunSeconds",
// at least 30 s, 600 s by default) it stops, writes the recorder's summary to
// "/tmp/marathon_auto_run_performance_threejs.json" and closes the window. "-MarathonAutoRunOutputDirectory
// <folder>" puts both files, under the same names, into that folder instead of /tmp. The process keeps running:
// whatever started it waits for the "summary written to" line and then ends it.
//
// Neither file is ever written through a symbolic link: the log is opened without following one (if
// that is refused the lines go to standard output only), and the summary is written to a new file that
// is then renamed over the fixed name, replacing a link rather than its target.
//
// Main thread only.
#include "marathon/MarathonRunModel.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class MarathonRunnerGameViewModel;
class QQuickView;

class MarathonAutoRunController : public QObject
{
    Q_OBJECT

public:
    static inline const QString durationArgument = QStringLiteral("-MarathonAutoRunSeconds");
    static inline const QString logPath = QStringLiteral("/tmp/marathon_auto_run.log");
    static inline const QString summaryPath = QStringLiteral("/tmp/marathon_auto_run_performance_threejs.json");
    static inline const QString outputDirectoryArgument = QStringLiteral("-MarathonAutoRunOutputDirectory");
    static constexpr double defaultDurationSeconds = 600;
    static constexpr double minimumDurationSeconds = 30;
    static constexpr int drivingDelayMilliseconds = 4000;
    static constexpr int warmupMilliseconds = 60000;
    static constexpr int driveIntervalMilliseconds = 16; // about 1/60 s
    static constexpr int statusIntervalMilliseconds = 5000;
    static constexpr double runningSpeed = 6.0;
    static constexpr double obstacleReach = 4; // metres in the ground plane

    explicit MarathonAutoRunController(QObject *parent = nullptr);
    ~MarathonAutoRunController() override;

    // Builds the game and the window and schedules the three phases; later calls do nothing.
    void start();
    // The three scheduled phases.
    void startDriving();
    void beginMeasurement();
    void finish();
    // One step of the driver.
    void driveTick();
    // The action the driver wants held now.
    std::optional<MarathonRunnerAction> chooseAction() const;
    void logStatus();
    // One line to the log file (when open) and to standard output.
    void log(const QString &message);

    QQuickView *window() const { return m_window; }
    MarathonRunnerGameViewModel *viewModel() const { return m_viewModel; }
    int restartCount() const { return m_restartCount; }
    double longestRunSeconds() const { return m_longestRunSeconds; }
    std::optional<MarathonRunnerAction> lastAction() const { return m_lastAction; }
    bool hasLogFile() const { return m_logFile >= 0; }

    // The pieces, for tests.
    // The measurement length from the arguments: the number after durationArgument when the whole
    // argument reads as one in strtod syntax, at least 30 (NaN gives 30); 600 otherwise.
    static double durationSeconds(const QStringList &arguments);
    // Where the file of `defaultPath` (logPath, summaryPath) goes: under its name into the folder after
    // outputDirectoryArgument when one follows it, else `defaultPath` itself.
    static QString outputPath(const QString &defaultPath, const QStringList &arguments);
    // From start() to finish(), in timer milliseconds: 64 s plus the length, at most the longest delay
    // a timer takes (so a length of inf or 1e300 never finishes instead of overflowing).
    static int finishDelayMilliseconds(double durationSeconds);
    static std::optional<MarathonRunnerAction> chooseAction(const MarathonRunSnapshot &snapshot);
    static QString gameOverMessage(int restartCount, double runSeconds);
    static QString statusMessage(double elapsedSeconds, MarathonRunPhase phase, double distanceMeters,
                                 double runSeconds, int restartCount, double longestRunSeconds,
                                 std::optional<MarathonRunnerAction> cue);
    static QString finishedMessage(int restartCount, double longestRunSeconds);
    // "[<seconds since 1970, shortest round-trip decimal>] <message>\n".
    static QByteArray logLine(double calendarSeconds, const QString &message);
    // Opens (creating, then emptying) the file for appending without following a symbolic link; -1
    // when refused.
    static int openLogFile(const QString &path);
    // Writes the data to a new file beside the path and renames it over the path; the reason on failure.
    static std::optional<QString> writeSummary(const QString &path, const QByteArray &data);

private:
    void writeSummaryAndLog();

    QQuickView *m_window = nullptr;
    MarathonRunnerGameViewModel *m_viewModel = nullptr;
    QTimer *m_driver = nullptr;
    QTimer *m_statusTimer = nullptr;
    std::optional<MarathonRunnerAction> m_lastAction;
    std::optional<double> m_runStart;
    double m_longestRunSeconds = 0;
    int m_restartCount = 0;
    std::optional<double> m_driveStartedAt;
    int m_logFile = -1;
    bool m_started = false;
};

// The measurement length of this process's arguments.
double marathonAutoRunDurationSeconds();
