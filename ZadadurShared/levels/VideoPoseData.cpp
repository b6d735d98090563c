#include "levels/VideoPoseData.h"

#include "levels/RecordFile.h"
#include "pose/Pose.h"

namespace {
template <typename Record> QByteArray encodeDocument(const Record &record)
{
    JsonRecordWriter writer;
    record.encode(writer);
    return writer.takeDocument();
}

template <typename Record> Record decodeDocument(const QByteArray &json)
{
    return Record::decode(JsonRecordReader::parseDocument(json), {});
}
} // namespace

// MARK: LandmarkData

QPointF LandmarkData::toCGPoint(const QSizeF &size) const
{
    return { double(m_x) * size.width(), (1.0 - double(m_y)) * size.height() };
}

void LandmarkData::encode(JsonRecordWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("confidence")).value(m_confidence);
    writer.key(QStringLiteral("name")).value(m_name);
    writer.key(QStringLiteral("x")).value(m_x);
    writer.key(QStringLiteral("y")).value(m_y);
    writer.endObject();
}

LandmarkData LandmarkData::decode(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    return LandmarkData(reader.string(QStringLiteral("name")), reader.float32(QStringLiteral("x")),
        reader.float32(QStringLiteral("y")), reader.float32(QStringLiteral("confidence")));
}

// MARK: PoseDataRecord

void PoseDataRecord::encode(JsonRecordWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("area")).value(m_area);
    writer.key(QStringLiteral("landmarks")).beginArray();
    for (const LandmarkData &landmark : m_landmarks)
        landmark.encode(writer);
    writer.endArray();
    writer.endObject();
}

PoseDataRecord PoseDataRecord::decode(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    std::vector<LandmarkData> landmarks;
    reader.forEach(QStringLiteral("landmarks"), [&](const QJsonValue &item, const QString &itemPath) {
        landmarks.push_back(LandmarkData::decode(item, itemPath));
    });
    return PoseDataRecord(std::move(landmarks), reader.float32(QStringLiteral("area")));
}

// MARK: FrameData

void FrameData::encode(JsonRecordWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("frameIndex")).value(m_frameIndex);
    writer.key(QStringLiteral("poses")).beginArray();
    for (const PoseDataRecord &pose : m_poses)
        pose.encode(writer);
    writer.endArray();
    writer.key(QStringLiteral("timestamp")).value(m_timestamp);
    writer.endObject();
}

FrameData FrameData::decode(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    const double timestamp = reader.number(QStringLiteral("timestamp"));
    const qint64 frameIndex = reader.count(QStringLiteral("frameIndex"));
    std::vector<PoseDataRecord> poses;
    reader.forEach(QStringLiteral("poses"), [&](const QJsonValue &item, const QString &itemPath) {
        poses.push_back(PoseDataRecord::decode(item, itemPath));
    });
    return FrameData(timestamp, frameIndex, std::move(poses));
}

// MARK: VideoPoseData

VideoPoseData::VideoPoseData(QString videoFilename, QDateTime recordedAt, double duration, qint64 frameRate,
    qint64 totalFrames, std::vector<FrameData> frames, QDateTime analyzedAt, QString appVersion,
    qint64 compressionVersion)
    : m_videoFilename(std::move(videoFilename))
    , m_recordedAt(std::move(recordedAt))
    , m_duration(duration)
    , m_frameRate(frameRate)
    , m_totalFrames(totalFrames)
    , m_frames(std::move(frames))
    , m_analyzedAt(std::move(analyzedAt))
    , m_appVersion(std::move(appVersion))
    , m_compressionVersion(compressionVersion)
{
}

std::optional<FrameData> VideoPoseData::getFrame(qint64 position) const
{
    if (position < 0 || position >= qint64(m_frames.size()))
        return std::nullopt;
    return m_frames[size_t(position)];
}

std::optional<PoseDataRecord> VideoPoseData::getPrimaryPose(const FrameData &frame)
{
    const std::vector<PoseDataRecord> &poses = frame.poses();
    if (poses.empty())
        return std::nullopt;
    const PoseDataRecord *best = &poses.front();
    for (size_t i = 1; i < poses.size(); ++i) {
        // Strictly greater: a tie keeps the earlier pose, and a NaN on either side compares false.
        if (poses[i].area() > best->area())
            best = &poses[i];
    }
    return *best;
}

void VideoPoseData::encode(JsonRecordWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("analyzedAt")).value(m_analyzedAt);
    writer.key(QStringLiteral("appVersion")).value(m_appVersion);
    writer.key(QStringLiteral("compressionVersion")).value(m_compressionVersion);
    writer.key(QStringLiteral("duration")).value(m_duration);
    writer.key(QStringLiteral("frameRate")).value(m_frameRate);
    writer.key(QStringLiteral("frames")).beginArray();
    for (const FrameData &frame : m_frames)
        frame.encode(writer);
    writer.endArray();
    writer.key(QStringLiteral("recordedAt")).value(m_recordedAt);
    writer.key(QStringLiteral("totalFrames")).value(m_totalFrames);
    writer.key(QStringLiteral("videoFilename")).value(m_videoFilename);
    writer.endObject();
}

VideoPoseData VideoPoseData::decode(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    const QString videoFilename = reader.string(QStringLiteral("videoFilename"));
    const QDateTime recordedAt = reader.date(QStringLiteral("recordedAt"), false);
    const double duration = reader.number(QStringLiteral("duration"));
    const qint64 frameRate = reader.positiveInteger(QStringLiteral("frameRate"));
    const qint64 totalFrames = reader.count(QStringLiteral("totalFrames"));
    std::vector<FrameData> frames;
    reader.forEach(QStringLiteral("frames"),
        [&](const QJsonValue &item, const QString &itemPath) { frames.push_back(FrameData::decode(item, itemPath)); });
    const QDateTime analyzedAt = reader.date(QStringLiteral("analyzedAt"), false);
    const QString appVersion = reader.string(QStringLiteral("appVersion"));
    const qint64 compressionVersion = reader.integer(QStringLiteral("compressionVersion"));
    return VideoPoseData(videoFilename, recordedAt, duration, frameRate, totalFrames, std::move(frames), analyzedAt,
        appVersion, compressionVersion);
}

// MARK: documents

QByteArray LandmarkData::toJson() const
{
    return encodeDocument(*this);
}
QByteArray PoseDataRecord::toJson() const
{
    return encodeDocument(*this);
}
QByteArray FrameData::toJson() const
{
    return encodeDocument(*this);
}
QByteArray VideoPoseData::toJson() const
{
    return encodeDocument(*this);
}
LandmarkData LandmarkData::fromJson(const QByteArray &json)
{
    return decodeDocument<LandmarkData>(json);
}
PoseDataRecord PoseDataRecord::fromJson(const QByteArray &json)
{
    return decodeDocument<PoseDataRecord>(json);
}
FrameData FrameData::fromJson(const QByteArray &json)
{
    return decodeDocument<FrameData>(json);
}
VideoPoseData VideoPoseData::fromJson(const QByteArray &json)
{
    return decodeDocument<VideoPoseData>(json);
}
VideoPoseData VideoPoseData::fromFile(const QString &path)
{
    return fromJson(RecordFile::read(AT_FDCWD, path, RecordFile::poseLimit));
}

VideoPoseData remapJointNames(const VideoPoseData &data)
{
    std::vector<FrameData> frames;
    frames.reserve(data.frames().size());
    for (const FrameData &frame : data.frames()) {
        std::vector<PoseDataRecord> poses;
        poses.reserve(frame.poses().size());
        for (const PoseDataRecord &pose : frame.poses()) {
            std::vector<LandmarkData> landmarks;
            landmarks.reserve(pose.landmarks().size());
            for (const LandmarkData &landmark : pose.landmarks())
                landmarks.emplace_back(canonicalJointName(landmark.name()), landmark.x(), landmark.y(), landmark.confidence());
            poses.emplace_back(std::move(landmarks), pose.area());
        }
        frames.emplace_back(frame.timestamp(), frame.frameIndex(), std::move(poses));
    }
    return VideoPoseData(data.videoFilename(), data.recordedAt(), data.duration(), data.frameRate(), data.totalFrames(),
        std::move(frames), data.analyzedAt(), data.appVersion(), data.compressionVersion());
}
