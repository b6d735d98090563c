/*
 * Gives a test a throwaway resources folder and recordings built in memory. Files written through
 * TemporaryResources land under the path its models are built on; the folder is deleted with the
 * object, so keep it alive while a model still reads from it. recordingOf fixes dates, positions
 * and confidence, leaving names, areas and frame count to the caller.
 */
#pragma once
// A resources folder of the test's own, and small pose recordings to put in it.
#include "levels/VideoPoseData.h"
#include "system/StandardSettings.h"
#include "trainingball/Game3DGameViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

class TemporaryResources
{
public:
    QString path() const { return m_dir.path(); }

    // A failed ASSERT leaves only this helper; the calling test carries on with the failure
    // recorded.
    void write(const QString &relativePath, const QByteArray &bytes) const
    {
        const QString file = m_dir.filePath(relativePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    void makeFolder(const QString &relativePath) const { ASSERT_TRUE(QDir().mkpath(m_dir.filePath(relativePath))); }

    std::unique_ptr<Game3DGameViewModel> model() const
    {
        return std::make_unique<Game3DGameViewModel>(path(), openStandardSettings());
    }

private:
    QTemporaryDir m_dir;
};

// One pose per frame unless given more: each pose is (area, joint names); every joint sits at (0.5, 0.5).
using PoseSpec = std::pair<float, std::vector<QString>>;

inline VideoPoseData recordingOf(const std::vector<std::vector<PoseSpec>> &frames)
{
    std::vector<FrameData> built;
    for (size_t i = 0; i < frames.size(); ++i) {
        std::vector<PoseDataRecord> poses;
        for (const auto &[area, names] : frames[i]) {
            std::vector<LandmarkData> landmarks;
            for (const QString &name : names)
                landmarks.emplace_back(name, 0.5f, 0.5f, 0.9f);
            poses.emplace_back(std::move(landmarks), area);
        }
        // Times follow from the index at 30 frames a second: frame 3 is at 0.1 seconds.
        built.emplace_back(double(i) / 30, qint64(i), std::move(poses));
    }
    const QDateTime date(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    const qint64 count = qint64(frames.size());
    return VideoPoseData(QStringLiteral("clip.mp4"), date, double(count) / 30, 30, count, std::move(built), date,
        QStringLiteral("1.0.0"), 1);
}

inline VideoPoseData recordingOf(const std::vector<QString> &names)
{
    // The braces nest as frames, poses, then area and names: one frame holding one pose.
    return recordingOf(std::vector<std::vector<PoseSpec>>{{{0.5f, names}}});
}
