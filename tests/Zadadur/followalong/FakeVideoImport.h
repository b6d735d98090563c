/*
 * Supplies the services of a video import as callbacks bound to one object, which must therefore
 * outlive whatever holds them. Staging only queues a job; completeStaging runs the oldest one
 * against the store and hands on the pending import or the exception. Analysis only records a run,
 * whose callbacks the test then calls, while finalizing and cancelling reach the store at once.
 */
#pragma once
// An import whose staging and analysis the test drives: the store is the real one on a temporary root,
// staging completes when the test says so, each analysis run waits for the reports the test sends, and
// finalizing can be made to fail.
#include "followalong/VideoImportAnalysis.h"
#include "localization/LocalizationManager.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class FakeVideoImport
{
public:
    struct Run
    {
        QUrl video;
        OfflineVideoAnalyzer::Progress progress;
        OfflineVideoAnalyzer::Completion completion;
        // Set by the function that analyze returns. The callbacks stay usable afterwards, so a
        // test can still send a late report.
        bool stopped = false;
    };

    // The override is static and is cleared, not restored, at destruction, so only one of these
    // objects may live at a time.
    FakeVideoImport()
    {
        CustomLevelStore::setCustomLevelsRootOverride(root.path());
    }
    ~FakeVideoImport() { CustomLevelStore::setCustomLevelsRootOverride(std::nullopt); }

    // A small file to import, named as the user's video.
    QUrl video(const QString &name = QStringLiteral("My Jumps.mp4"))
    {
        const QString path = sources.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not really a video");
        return QUrl::fromLocalFile(path);
    }

    VideoImportServices services()
    {
        VideoImportServices s;
        s.stage = [this](const QUrl &video, CustomLevelGame game, const std::vector<QString> &landmarks,
                         VideoImportServices::StageCompletion completion) {
            // Everything is captured by value because the references are gone by the time the job
            // runs.
            stagings.push_back([this, video, game, landmarks, completion] {
                CustomLevelStore::StageImportResult result;
                try {
                    result.pendingImport = store.stageImport(video, game, std::nullopt, landmarks);
                } catch (...) {
                    // A failed staging reaches the completion as a result, and does not throw out
                    // of completeStaging.
                    result.error = std::current_exception();
                }
                completion(result);
            });
        };
        s.finalize = [this](const PendingImport &pending, const VideoPoseData &data, const QString &orientation) {
            // Read at each call, so a test can change it after handing out the services. The throw
            // comes before the store is touched, leaving the staged files in place.
            if (finalizeFails)
                throw CustomLevelStoreError(CustomLevelStoreError::Kind::metadataWriteFailed, QStringLiteral("Disk full"));
            return store.finalizeImport(pending, data, orientation);
        };
        s.cancel = [this](const PendingImport &pending) {
            ++cancels;
            store.cancelImport(pending);
        };
        s.analyze = [this](const QUrl &video, QObject *, OfflineVideoAnalyzer::Progress progress,
                           OfflineVideoAnalyzer::Completion completion) -> std::function<void()> {
            runs.push_back(std::make_shared<Run>(Run{video, std::move(progress), std::move(completion)}));
            // The stop function holds the run weakly: once the test drops the run, stopping does
            // nothing.
            std::weak_ptr<Run> run = runs.back();
            return [run] {
                if (auto alive = run.lock())
                    alive->stopped = true;
            };
        };
        return s;
    }

    // Finishes the oldest staging still copying.
    void completeStaging()
    {
        ASSERT_FALSE(stagings.empty());
        auto staging = stagings.front();
        // Copied and removed before it runs, so a completion that stages again finds a consistent
        // queue.
        stagings.erase(stagings.begin());
        staging();
    }

    static OfflineAnalysisResult result()
    {
        // A fixed time keeps the result the same on each call.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        std::vector<LandmarkData> landmarks{{QStringLiteral("left_wrist_1_joint"), 0.3f, 0.5f, 0.9f}};
        std::vector<FrameData> frames{FrameData(0, 0, {PoseDataRecord(landmarks, 0.2f)})};
        return {VideoPoseData(QStringLiteral("video.mp4"), at, 1, 30, 1, std::move(frames), at, QStringLiteral("1.0"), 1),
                QStringLiteral("portrait")};
    }

    // The level folders of a game left on disk, finished or not.
    QStringList folders(CustomLevelGame game) const
    {
        return QDir(root.filePath(rawValue(game))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
    QTemporaryDir sources;
    CustomLevelStore store;
    std::vector<std::function<void()>> stagings;
    std::vector<std::shared_ptr<Run>> runs;
    bool finalizeFails = false;
    int cancels = 0;
};
