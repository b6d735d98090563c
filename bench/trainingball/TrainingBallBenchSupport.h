/*
 * Generates a pose recording in memory, writes it as JSON into a temporary folder with a matching
 * catalogue, and creates view models pointed at that folder. The same joint tables feed the
 * recording and the live pose, so the live figure stands where the recorded one is at zero sway.
 * The folder is deleted with its BenchResources, which therefore has to outlive the models it
 * made.
 */
#pragma once
// Generated recordings for the training-ball benchmarks: a full figure (14 joints) swaying sideways.
#include "levels/VideoPoseData.h"
#include "trainingball/Game3DGameViewModel.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace bench {

// The three tables run in parallel: index j gives one joint's name, x and y. The loops below take
// their length from the names, so a new name needs an entry in both coordinate tables or they read
// past the end.
inline const char *const figureJoints[] = {"nose", "neck_1", "left_shoulder_1", "right_shoulder_1", "left_elbow_1",
    "right_elbow_1", "left_wrist_1", "right_wrist_1", "left_hip_1", "right_hip_1", "left_knee_1", "right_knee_1",
    "left_ankle_1", "right_ankle_1"};
inline const float figureX[] = {0.5f, 0.5f, 0.4f, 0.6f, 0.33f, 0.67f, 0.28f, 0.72f, 0.45f, 0.55f, 0.45f, 0.55f, 0.45f, 0.55f};
inline const float figureY[] = {0.85f, 0.75f, 0.72f, 0.72f, 0.62f, 0.62f, 0.52f, 0.52f, 0.48f, 0.48f, 0.3f, 0.3f, 0.12f, 0.12f};

inline VideoPoseData swayingRecording(int frames)
{
    std::vector<FrameData> built;
    built.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        // A full swing takes 2π × 8, about 50 frames or 1.7 s at 30 frames per second. The shift
        // is at most 0.1, so the wrists at 0.28 and 0.72 keep x within 0.18 to 0.82.
        const float sway = 0.1f * std::sin(float(i) / 8);
        std::vector<LandmarkData> marks;
        for (size_t j = 0; j < std::size(figureJoints); ++j)
            marks.emplace_back(QString::fromLatin1(figureJoints[j]), figureX[j] + sway, figureY[j], 0.9f);
        std::vector<PoseDataRecord> poses;
        poses.emplace_back(std::move(marks), 0.5f);
        built.emplace_back(double(i) / 30, qint64(i), std::move(poses));
    }
    const QDateTime date(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    return VideoPoseData(QStringLiteral("clip.mp4"), date, double(frames) / 30, 30, frames, std::move(built), date,
        QStringLiteral("1.0.0"), 1);
}

inline std::vector<Game3DGameViewModel::LivePose> figurePose()
{
    Game3DGameViewModel::LivePose pose;
    pose.area = 0.4;
    for (size_t j = 0; j < std::size(figureJoints); ++j)
        pose.landmarks.push_back({QString::fromLatin1(figureJoints[j]), figureX[j], figureY[j]});
    return {pose};
}

// A resources folder whose catalogue holds one scenario of the given recording, and settings of its own.
class BenchResources
{
public:
    explicit BenchResources(const VideoPoseData &recording)
    {
        // Both files are closed, and so flushed, when the constructor returns, before model() can
        // be called.
        QFile pose(m_dir.filePath(QStringLiteral("bench.json")));
        pose.open(QIODevice::WriteOnly);
        pose.write(recording.toJson());
        QFile catalogue(m_dir.filePath(QStringLiteral("PreRecordedConfig.json")));
        catalogue.open(QIODevice::WriteOnly);
        catalogue.write(R"({"scenarios": [{"id": "bench", "number": 1, "file": "bench.json", "landmarks": []}]})");
    }

    std::unique_ptr<Game3DGameViewModel> model(Game3DGameViewModel::Dependencies dependencies) const
    {
        // Kept in the temporary folder, so a run leaves the user's settings alone; models made
        // from the same BenchResources share this file.
        auto settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        return std::make_unique<Game3DGameViewModel>(m_dir.path(), std::move(settings), std::move(dependencies));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace bench
