/*
 * Takes a video chosen by the user through staging, analysis and finalizing, and turns each way
 * this can fail into a line for the screen. Staging leaves a pending import, which startAnalysis
 * runs on and handleAnalysisResult hands to the store to become a level. A retry starts again from
 * the same pending import without copying the video a second time. Two things keep late callbacks
 * harmless: a shared staging state for the copy, and a generation number for analysis runs. Both
 * complete() and cancel() go through finish(), which acts once.
 */
#include "followalong/VideoImportAnalysis.h"

#include "localization/Localized.h"
#include "pose/LazyDetector.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <cmath>
#include <utility>

#include <filesystem>

using namespace Qt::StringLiterals;

QStringList videoImportMimeTypes()
{
    QStringList types{u"video/mp4"_s, u"video/quicktime"_s};
    const QList<QMimeType> known = QMimeDatabase().allMimeTypes();
    for (const QMimeType &type : known) {
        // The contains test keeps the two leading types from being listed again when the system's
        // database has them too.
        if (type.name().startsWith(u"video/"_s) && !types.contains(type.name()))
            types << type.name();
    }
    return types;
}

std::optional<QUrl> chooseVideoToImport()
{
    QFileDialog dialog(nullptr, localized(u"选择要导入的视频"_s));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList types = videoImportMimeTypes();
    dialog.setMimeTypeFilters(types);
    // One filter for all of them, chosen at first.
    QStringList patterns;
    for (const QString &name : std::as_const(types))
        patterns << QMimeDatabase().mimeTypeForName(name).globPatterns();
    // Several types can share a pattern, so the joined list would otherwise repeat it.
    patterns.removeDuplicates();
    const QString all = localized(u"视频"_s) + u" ("_s + patterns.join(u' ') + u')';
    QStringList filters = dialog.nameFilters();
    filters.prepend(all);
    // Setting name filters replaces the whole list, so the ones the dialog made from the types are
    // read back and set again behind the combined one.
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(all);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return std::nullopt;
    return dialog.selectedUrls().constFirst();
}

VideoImportServices VideoImportServices::standard(const CustomLevelStore &store)
{
    VideoImportServices services;
    // This and the other functions here hold the store by reference, so the store must outlive the
    // services and whatever copies of them a controller keeps.
    services.stage = [&store](const QUrl &video, CustomLevelGame game, const std::vector<QString> &landmarks,
                              StageCompletion completion) {
        // The application object outlives every screen, so a late copy is still reported and removed.
        store.stageImportAsync(video, game, std::nullopt, landmarks, QCoreApplication::instance(), std::move(completion));
    };
    services.finalize = [&store](const PendingImport &pending, const VideoPoseData &data, const QString &orientation) {
        return store.finalizeImport(pending, data, orientation);
    };
    services.cancel = [&store](const PendingImport &pending) { store.cancelImport(pending); };
    services.analyze = [&store](const QUrl &video, QObject *context, OfflineVideoAnalyzer::Progress progress,
                                OfflineVideoAnalyzer::Completion completion) -> std::function<void()> {
        auto analyzer = OfflineVideoAnalyzer::create(video, LazyBodyDetector::standard(), context, store.poseByteLimit());
        analyzer->start(std::move(progress), std::move(completion));
        // The returned function holds on to the analyser, so the run can still be stopped after
        // this call has returned.
        return [analyzer] { analyzer->cancel(); };
    };
    return services;
}

VideoImportAnalysisController::VideoImportAnalysisController(QUrl sourceVideoURL, CustomLevelGame game,
    std::vector<QString> inheritedLandmarks, VideoImportServices services, QObject *parent)
    : QObject(parent)
    , m_sourceVideoURL(std::move(sourceVideoURL))
    , m_game(game)
    , m_inheritedLandmarks(std::move(inheritedLandmarks))
    , m_services(std::move(services))
{
    // Quitting ends the import; hiding the main window does not.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &VideoImportAnalysisController::cancel);
}

VideoImportAnalysisController::~VideoImportAnalysisController()
{
    // An import still open is cancelled so that its staged copy goes away, but with signals
    // blocked: finished() would otherwise reach listeners while the object is being destroyed.
    if (!m_didFinish) {
        const QSignalBlocker quiet(this);
        cancel();
    }
}

QString VideoImportAnalysisController::phaseName() const
{
    switch (m_phase) {
    case Phase::preparing:
        return u"preparing"_s;
    case Phase::analyzing:
        return u"analyzing"_s;
    case Phase::success:
        return u"success"_s;
    case Phase::failure:
        return u"failure"_s;
    }
    return {};
}

void VideoImportAnalysisController::startStagingIfNeeded()
{
    // After a failed staging nothing is running or pending, so calling this again makes a fresh
    // attempt. After a failed analysis the pending import blocks it, and retryAnalysis() is the
    // way on.
    if (m_didFinish || (m_staging && m_staging->running) || m_pending || m_stopRun)
        return;
    m_phase = Phase::preparing;
    emit phaseChanged();

    // A pipe or a device would keep the copy waiting for good.
    const QFileInfo source(m_sourceVideoURL.toLocalFile());
    if (!m_sourceVideoURL.isLocalFile() || !source.isFile()) {
        setFailure(localized(u"无法准备视频："_s) + localized(u"所选项目不是普通文件。"_s), false);
        return;
    }

    auto staging = std::make_shared<StagingState>();
    staging->running = true;
    m_staging = staging;
    QPointer<VideoImportAnalysisController> self(this);
    // Copied out of the services because the completion may need it when the controller, and its
    // services with it, no longer exists.
    const auto cancelImport = m_services.cancel;
    m_services.stage(m_sourceVideoURL, m_game, m_inheritedLandmarks,
                     [self, staging, cancelImport](CustomLevelStore::StageImportResult result) {
                         staging->running = false;
                         // The null test must come before the member is read. A copy that arrives
                         // after the end is removed here, since finish() ran while m_pending was
                         // still empty and had nothing to cancel.
                         if (!self || staging->abandoned || self->m_didFinish) {
                             if (result.pendingImport)
                                 cancelImport(*result.pendingImport);
                             return;
                         }
                         if (result.pendingImport) {
                             // Stored before the analysis starts, so that finish() and
                             // retryAnalysis() can find the staged copy from then on.
                             self->m_pending = result.pendingImport;
                             self->startAnalysis(*result.pendingImport);
                         } else {
                             self->setFailure(localized(u"无法准备视频："_s) + stagingFailureText(result.error), false);
                         }
                     });
}

void VideoImportAnalysisController::startAnalysis(const PendingImport &pending)
{
    m_startedAt.emplace();
    m_startedAt->start();
    m_phase = Phase::analyzing;
    m_fraction = 0;
    m_processedFrames = 0;
    m_totalFrames = -1;
    m_elapsedText = elapsedText(0);
    m_failureMessage.clear();
    m_retryable = false;
    // Both callbacks below keep this number and compare it when they run. The first run gets 1; a
    // retry raises the member to 2, so a report of the first run that is still queued sees 1
    // against 2 and returns.
    const quint64 generation = ++m_runGeneration;
    emit phaseChanged();

    QPointer<VideoImportAnalysisController> self(this);
    m_stopRun = m_services.analyze(
        pending.videoURL, this,
        [self, generation](double fraction, qint64 frames, qint64 total) {
            if (!self || self->m_runGeneration != generation)
                return;
            self->m_phase = Phase::analyzing;
            self->m_fraction = fraction;
            self->m_processedFrames = frames;
            self->m_totalFrames = total;
            self->m_elapsedText = elapsedText(self->m_startedAt->elapsed());
            emit self->phaseChanged();
        },
        [self, generation, pending](const OfflineAnalysisOutcome &outcome) {
            if (!self || self->m_runGeneration != generation)
                return;
            // The run is over, so its stop function is dropped before the result is handled; a
            // later retry or finish then has no ended run to stop.
            self->m_stopRun = nullptr;
            self->handleAnalysisResult(outcome, pending);
        });
}

void VideoImportAnalysisController::handleAnalysisResult(const OfflineAnalysisOutcome &outcome,
                                                          const PendingImport &pending)
{
    if (const auto *result = std::get_if<OfflineAnalysisResult>(&outcome)) {
        // Finalizing can throw, and m_pending stays set when it does. The failure is therefore
        // marked retryable, though a retry repeats the whole analysis because the pose data is not
        // kept.
        try {
            m_level = m_services.finalize(pending, result->poseData, result->orientation);
            m_phase = Phase::success;
            emit phaseChanged();
        } catch (const CustomLevelStoreError &error) {
            setFailure(localized(u"存储失败："_s) + storeErrorText(error), true);
        } catch (const std::exception &error) {
            setFailure(localized(u"存储失败："_s) + QString::fromLocal8Bit(error.what()), true);
        }
        return;
    }
    const auto &error = std::get<OfflineAnalysisError>(outcome);
    const QString underlying = error.underlyingError();
    // Write errors and unknown errors are offered for another run on the same staged copy; the
    // remaining failures shown here are not.
    switch (error.kind()) {
    case OfflineAnalysisError::Kind::diskWriteFailed:
        setFailure(localized(u"存储失败："_s)
                       + (underlying.isEmpty() ? localized(u"无法写入文件。"_s) : underlying), true);
        break;
    case OfflineAnalysisError::Kind::unknown:
        setFailure(localized(u"分析失败："_s) + (underlying.isEmpty() ? localized(u"未知错误。"_s) : underlying), true);
        break;
    case OfflineAnalysisError::Kind::unreadableVideo:
        setFailure(localized(u"无法读取视频文件。请确认文件未损坏且格式受支持。"_s), false);
        break;
    case OfflineAnalysisError::Kind::visionUnavailable:
        setFailure(localized(u"视觉分析功能不可用。"_s), false);
        break;
    case OfflineAnalysisError::Kind::noPersonDetected:
        setFailure(localized(u"视频中未检测到人物。请使用包含人体动作的视频。"_s), false);
        break;
    case OfflineAnalysisError::Kind::videoTooLong:
        // Rounded down so that the message never promises too much: a limit of 630 seconds is 10.5
        // minutes and is shown as 10.
        setFailure(localizedFormat(u"视频太长：按此视频的帧率，自定义关卡最长可容纳 %lld 分钟的视频。请剪短后再导入。"_s,
                                   qint64(std::floor(error.longestSeconds() / 60))),
                   false);
        break;
    case OfflineAnalysisError::Kind::frameTooLarge:
        setFailure(localized(u"视频画面太大，无法分析。请使用画面不超过 4096×4096 像素的视频。"_s), false);
        break;
    case OfflineAnalysisError::Kind::incompleteVideo:
        setFailure(localized(u"视频文件不完整：只能读取其中的一部分。请使用完整的视频文件。"_s), false);
        break;
    // A stopped run is not a failure to show, so the phase and message stay as they are.
    case OfflineAnalysisError::Kind::cancelled:
        break;
    }
}

void VideoImportAnalysisController::retryAnalysis()
{
    if (m_didFinish || !m_pending)
        return;
    // Must precede the new run, which overwrites m_stopRun and would leave the old one with no way
    // to be stopped.
    stopRun();
    startAnalysis(*m_pending);
}

void VideoImportAnalysisController::complete()
{
    // Success needs both the phase and a written level; called any earlier, this ends the import
    // just as cancelling does.
    finish(m_phase == Phase::success && m_level);
}

void VideoImportAnalysisController::cancel()
{
    finish(m_phase == Phase::success && m_level);
}

void VideoImportAnalysisController::finish(bool succeeded)
{
    if (m_didFinish)
        return;
    // Set before anything else, so a call that comes back in from the stop function or from a
    // finished() handler returns at the test above.
    m_didFinish = true;
    // A copy still under way cannot be cancelled from here; the flag tells its completion to
    // remove the result.
    if (m_staging)
        m_staging->abandoned = true;
    // A completion of the current run already queued must write nothing.
    ++m_runGeneration;
    stopRun();
    // Only an unsuccessful end discards the staged copy. After success the pending import is left
    // alone, so the level just written is not cancelled.
    if (!succeeded && m_pending) {
        m_services.cancel(*m_pending);
        m_pending.reset();
        m_level.reset();
    }
    emit finished();
}

void VideoImportAnalysisController::stopRun()
{
    // The member is emptied before the call, so each stop function is called at most once, even if
    // stopping leads back here.
    if (auto stop = std::exchange(m_stopRun, nullptr))
        stop();
}

void VideoImportAnalysisController::setFailure(const QString &message, bool retryable)
{
    // All three values are set before the one signal, so the screen never reads a new phase with
    // an old message.
    m_phase = Phase::failure;
    m_failureMessage = message;
    m_retryable = retryable;
    emit phaseChanged();
}

QString VideoImportAnalysisController::elapsedText(qint64 milliseconds)
{
    // Part seconds are dropped and negative times count as zero: 125900 ms gives 125 s and
    // "02:05", while an hour reads "60:00".
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
}

QString VideoImportAnalysisController::storeErrorText(const CustomLevelStoreError &error)
{
    QString text;
    switch (error.kind()) {
    case CustomLevelStoreError::Kind::videoCopyFailed:
        text = localized(u"无法复制视频文件。"_s);
        break;
    case CustomLevelStoreError::Kind::metadataWriteFailed:
        text = localized(u"无法写入关卡信息。"_s);
        break;
    case CustomLevelStoreError::Kind::poseWriteFailed:
        text = localized(u"无法写入姿态数据。"_s);
        break;
    case CustomLevelStoreError::Kind::invalidExtension:
        text = localized(u"不支持此视频文件的扩展名。"_s);
        break;
    case CustomLevelStoreError::Kind::levelNotFound:
        text = localized(u"找不到关卡。"_s);
        break;
    }
    // The underlying description, when there is one, follows our own sentence after a space.
    if (!error.underlyingError().isEmpty())
        text += u' ' + error.underlyingError();
    return text;
}

QString VideoImportAnalysisController::stagingFailureText(const std::exception_ptr &error)
{
    try {
        // Rethrowing is how the type behind the pointer is found. The filesystem handler must stay
        // ahead of the std::exception one, its base class, which would otherwise catch it first.
        if (error)
            std::rethrow_exception(error);
    } catch (const CustomLevelStoreError &storeError) {
        return storeErrorText(storeError);
    } catch (const std::filesystem::filesystem_error &fileError) {
        return QString::fromStdString(fileError.code().message());
    } catch (const std::exception &other) {
        return QString::fromLocal8Bit(other.what());
    } catch (...) {
    }
    // Reached with a null pointer, where nothing is thrown, and with a thrown value that none of
    // the typed handlers match.
    return localized(u"未知错误。"_s);
}
