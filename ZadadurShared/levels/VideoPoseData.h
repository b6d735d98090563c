#pragma once
// A pose recording: the body pose of a performer, frame by frame, over one video ("pose.json" beside a
// level's video). Immutable values; safe to hand between threads.
//
// Units and frame: times in seconds from the start of the video; landmark x, y normalized 0 to 1 with
// the origin at the LOWER LEFT and y upwards; areas in normalized units. A landmark name is a unified
// joint key ("left_shoulder_1", "nose", "root", ...) or a detector's own joint text; readers normalise it.
//
// JSON: every key is required when reading (a missing, null or mistyped value throws JsonDecodingError
// naming the key), and so is a frameRate below 1 or a negative totalFrames or frameIndex; unknown keys are
// ignored; dates are whole-second ISO 8601 in UTC, years 1 to 9999. Writing
// pretty-prints with sorted keys and throws JsonEncodingError for a number that is not finite.
#include "levels/JsonRecordCoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class LandmarkData
{
public:
    LandmarkData(QString name, float x, float y, float confidence)
        : m_name(std::move(name))
        , m_x(x)
        , m_y(y)
        , m_confidence(confidence)
    {
    }

    const QString &name() const { return m_name; }
    float x() const { return m_x; }
    float y() const { return m_y; }
    float confidence() const { return m_confidence; }

    // The position in a picture of the given size with the origin at the top left.
    QPointF toCGPoint(const QSizeF &size) const;

    void encode(JsonRecordWriter &writer) const;
    static LandmarkData decode(const QJsonValue &value, const QString &path = {});
    QByteArray toJson() const;
    static LandmarkData fromJson(const QByteArray &json);

    friend bool operator==(const LandmarkData &, const LandmarkData &) = default;

private:
    QString m_name;
    float m_x;
    float m_y;
    float m_confidence;
};

class PoseDataRecord
{
public:
    PoseDataRecord(std::vector<LandmarkData> landmarks, float area)
        : m_landmarks(std::move(landmarks))
        , m_area(area)
    {
    }

    const std::vector<LandmarkData> &landmarks() const { return m_landmarks; }
    float area() const { return m_area; }

    void encode(JsonRecordWriter &writer) const;
    static PoseDataRecord decode(const QJsonValue &value, const QString &path = {});
    QByteArray toJson() const;
    static PoseDataRecord fromJson(const QByteArray &json);

    friend bool operator==(const PoseDataRecord &, const PoseDataRecord &) = default;

private:
    std::vector<LandmarkData> m_landmarks;
    float m_area;
};

class FrameData
{
public:
    FrameData(double timestamp, qint64 frameIndex, std::vector<PoseDataRecord> poses)
        : m_timestamp(timestamp)
        , m_frameIndex(frameIndex)
        , m_poses(std::move(poses))
    {
    }

    double timestamp() const { return m_timestamp; }
    qint64 frameIndex() const { return m_frameIndex; }
    const std::vector<PoseDataRecord> &poses() const { return m_poses; }

    void encode(JsonRecordWriter &writer) const;
    static FrameData decode(const QJsonValue &value, const QString &path = {});
    QByteArray toJson() const;
    static FrameData fromJson(const QByteArray &json);

    friend bool operator==(const FrameData &, const FrameData &) = default;

private:
    double m_timestamp;
    qint64 m_frameIndex;
    std::vector<PoseDataRecord> m_poses;
};

class VideoPoseData
{
public:
    VideoPoseData(QString videoFilename, QDateTime recordedAt, double duration, qint64 frameRate, qint64 totalFrames,
        std::vector<FrameData> frames, QDateTime analyzedAt, QString appVersion, qint64 compressionVersion);

    const QString &videoFilename() const { return m_videoFilename; }
    const QDateTime &recordedAt() const { return m_recordedAt; }
    double duration() const { return m_duration; }
    qint64 frameRate() const { return m_frameRate; }
    qint64 totalFrames() const { return m_totalFrames; }
    const std::vector<FrameData> &frames() const { return m_frames; }
    const QDateTime &analyzedAt() const { return m_analyzedAt; }
    const QString &appVersion() const { return m_appVersion; }
    qint64 compressionVersion() const { return m_compressionVersion; }

    // The frame at a position of frames (not a time); none outside 0 ..< frames().size().
    std::optional<FrameData> getFrame(qint64 position) const;
    // The pose with the largest area; the earliest wins a tie and a NaN area never replaces the best.
    static std::optional<PoseDataRecord> getPrimaryPose(const FrameData &frame);

    void encode(JsonRecordWriter &writer) const;
    static VideoPoseData decode(const QJsonValue &value, const QString &path = {});
    // The whole document, pretty-printed with sorted keys.
    QByteArray toJson() const;
    static VideoPoseData fromJson(const QByteArray &json);
    // The document in the file at path: a regular file, not a link, of at most RecordFile::poseLimit
    // bytes. Throws RecordFile::Error or JsonDecodingError.
    static VideoPoseData fromFile(const QString &path);

    friend bool operator==(const VideoPoseData &, const VideoPoseData &) = default;

private:
    QString m_videoFilename;
    QDateTime m_recordedAt;
    double m_duration;
    qint64 m_frameRate;
    qint64 m_totalFrames;
    std::vector<FrameData> m_frames;
    QDateTime m_analyzedAt;
    QString m_appVersion;
    qint64 m_compressionVersion;
};

// A copy of the recording with every landmark name of every pose of every frame replaced by its unified
// joint key (canonicalJointName); everything else, orders included, is copied unchanged. Every reader
// of a level's pose file passes it through here, so the games see one naming whatever tool made it.
VideoPoseData remapJointNames(const VideoPoseData &data);
