#pragma once
// Making a custom level of a follow-along game from a video of the user's own: the file chooser, and the
// import screen's controller, which copies the video into the custom-level store, analyses the copy
// into a pose recording with live progress, writes the level and reports its outcome exactly once.
//
// The controller lives on the main thread. Staging runs on a worker thread and reports on the main
// thread even after the controller is gone, so that a copy finished too late is removed at once. Each
// analysis run has its own analyser and detector; reports of an earlier run, or of any run once the
// import is finished, change nothing.
#include "levels/CustomLevelStore.h"
#include "levels/OfflineVideoAnalyzer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The file chooser (the desktop portal's where there is one): one existing video file, or none when
// the user cancels. Modal; main thread.
std::optional<QUrl> chooseVideoToImport();
// The file types it offers: MPEG-4 and QuickTime movies first, then every other video type the system knows.
QStringList videoImportMimeTypes();

// What an import runs on; standard() is the store's and the real analyser, tests pass fakes.
struct VideoImportServices
{
    using StageCompletion = std::function<void(CustomLevelStore::StageImportResult)>;
    // Copies the video into a new level folder; the completion runs once, on the main thread, always.
    std::function<void(const QUrl &video, CustomLevelGame game, const std::vector<QString> &landmarks,
                       StageCompletion completion)> stage;
    // Throws what CustomLevelStore::finalizeImport throws.
    std::function<CustomLevel(const PendingImport &, const VideoPoseData &, const QString &orientation)> finalize;
    std::function<void(const PendingImport &)> cancel;
    // Starts one analysis run of the video, reporting on the main thread while context lives; gives
    // what stops the run.
    std::function<std::function<void()>(const QUrl &video, QObject *context, OfflineVideoAnalyzer::Progress,
                                        OfflineVideoAnalyzer::Completion)> analyze;

    static VideoImportServices standard(const CustomLevelStore &store);
};

class VideoImportAnalysisController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The level picker makes the import")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // "preparing", "analyzing", "success" or "failure", as QML tests it.
    Q_PROPERTY(QString phaseName READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY phaseChanged)
    Q_PROPERTY(qint64 processedFrames READ processedFrames NOTIFY phaseChanged)
    // Below 1 while unknown.
    Q_PROPERTY(qint64 totalFrames READ totalFrames NOTIFY phaseChanged)
    // "mm:ss" since the current run began, taken at each report; empty before the first run.
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY phaseChanged)
    // Shown verbatim.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)
    Q_PROPERTY(bool retryable READ retryable NOTIFY phaseChanged)
    Q_PROPERTY(QString levelTitle READ levelTitle NOTIFY phaseChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finished)

public:
    enum class Phase { preparing, analyzing, success, failure };
    Q_ENUM(Phase)

    VideoImportAnalysisController(QUrl sourceVideoURL, CustomLevelGame game, std::vector<QString> inheritedLandmarks,
                                  VideoImportServices services, QObject *parent = nullptr);
    // An import still open ends like "取消" (or with its level, after success), removing its staged copy.
    ~VideoImportAnalysisController() override;

    const QUrl &sourceVideoURL() const { return m_sourceVideoURL; }
    CustomLevelGame game() const { return m_game; }
    Phase phase() const { return m_phase; }
    QString phaseName() const;
    double fraction() const { return m_fraction; }
    qint64 processedFrames() const { return m_processedFrames; }
    qint64 totalFrames() const { return m_totalFrames; }
    const QString &elapsedText() const { return m_elapsedText; }
    const QString &failureMessage() const { return m_failureMessage; }
    bool retryable() const { return m_retryable; }
    QString levelTitle() const { return m_level ? m_level->title : QString(); }
    const std::optional<CustomLevel> &level() const { return m_level; }
    const std::optional<PendingImport> &pendingImport() const { return m_pending; }
    quint64 runGeneration() const { return m_runGeneration; }
    bool isFinished() const { return m_didFinish; }

    // The screen's appear action: stages the video unless staging, staged or analysing already.
    Q_INVOKABLE void startStagingIfNeeded();
    Q_INVOKABLE void retryAnalysis();
    // "完成": ends with the written level.
    Q_INVOKABLE void complete();
    // "取消", the application quitting, the screen going away: ends with the level after success,
    // otherwise as failed or cancelled.
    Q_INVOKABLE void cancel();

    // Whole seconds as "%02d:%02d", minutes without an upper limit.
    static QString elapsedText(qint64 milliseconds);
    // The failure lines, words of our own where the platform has no description.
    static QString stagingFailureText(const std::exception_ptr &error);
    static QString storeErrorText(const CustomLevelStoreError &error);

signals:
    void phaseChanged();
    // Once: the level on success, none when the import failed or was cancelled.
    void finished();

private:
    void startAnalysis(const PendingImport &pending);
    void handleAnalysisResult(const OfflineAnalysisOutcome &outcome, const PendingImport &pending);
    void finish(bool succeeded);
    void setFailure(const QString &message, bool retryable);
    void stopRun();

    const QUrl m_sourceVideoURL;
    const CustomLevelGame m_game;
    const std::vector<QString> m_inheritedLandmarks;
    VideoImportServices m_services;

    Phase m_phase = Phase::preparing;
    double m_fraction = 0;
    qint64 m_processedFrames = 0;
    qint64 m_totalFrames = -1;
    QString m_elapsedText;
    QString m_failureMessage;
    bool m_retryable = false;
    std::optional<CustomLevel> m_level;

    std::optional<PendingImport> m_pending;
    std::function<void()> m_stopRun; // the running analyser's
    std::optional<QElapsedTimer> m_startedAt;
    quint64 m_runGeneration = 0;
    bool m_didFinish = false;
    // Shared with the staging completion, which may come after the controller is gone.
    struct StagingState
    {
        bool running = false;
        bool abandoned = false;
    };
    std::shared_ptr<StagingState> m_staging;
};
