/*
 * Writes pose recordings as JSON and reads them back. Each record encodes itself into a shared
 * writer and decodes itself from a JSON value, nested from recording to frame to pose to landmark.
 * A recording is first tried with a one-pass reader over the raw bytes; when that gives up, the
 * strict decoder reads the same bytes from the start and decides. Both readers have to accept the
 * same keys and ranges, so a change to a record's fields touches encode(), decode() and the fast
 * reader together. remapJointNames() builds a copy of a recording with unified joint names.
 */
#include "levels/VideoPoseData.h"

#include "levels/RecordFile.h"
#include "pose/Pose.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace {
// Shared by the four toJson() methods; Record needs only an encode() that writes exactly one JSON
// value.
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
// A recording of ten minutes is some 60 MB of JSON, which the generic path (a QJsonDocument, then the
// strict reader) takes seconds to decode. This reads the usual document in one pass over its bytes. It
// accepts only what it is sure the strict reader would read the same way: every key known, present
// once and of its exact type, strings without escapes, integers written as such. Anything else (an
// error, an unknown key, an escape) gives up, and the strict reader decodes the document again and
// reports what is wrong in its own words.
class FastPoseDocumentReader
{
public:
    // Keeps pointers into json and copies nothing, so the byte array has to outlive the reader.
    // One reader reads one document, since the cursor is never set back.
    explicit FastPoseDocumentReader(const QByteArray &json)
        : m_at(json.constData())
        , m_end(json.constData() + json.size())
    {
    }

    std::optional<VideoPoseData> read()
    {
        std::optional<VideoPoseData> data = document();
        skipSpace();
        // Only whitespace may follow the closing brace; further bytes make the whole document go
        // to the strict reader.
        if (!data || m_at != m_end)
            return std::nullopt;
        return data;
    }

private:
    // Calls member(key) for each key of an object; false when the object is malformed or member fails.
    template <typename Member> bool object(Member &&member)
    {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        // member has to consume exactly the value of its key, since the loop then expects a comma
        // or the closing brace. After a comma another key is required, so a trailing comma fails
        // in rawString(). key points into the input and is compared as bytes, which makes the
        // ascii flag irrelevant here.
        do {
            std::string_view key;
            bool ascii = false;
            if (!rawString(key, ascii) || !take(':') || !member(key))
                return false;
        } while (take(','));
        return take('}');
    }

    // The same pattern as object(): element reads one item and stores it itself. An empty array
    // succeeds without a call.
    template <typename Element> bool array(Element &&element)
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            if (!element())
                return false;
        } while (take(','));
        return take(']');
    }

    // Marks a key as seen; false for a key seen before.
    static bool once(unsigned &seen, unsigned bit)
    {
        if (seen & bit)
            return false;
        seen |= bit;
        return true;
    }

    std::optional<VideoPoseData> document()
    {
        QString videoFilename, appVersion;
        QDateTime recordedAt, analyzedAt;
        double duration = 0;
        qint64 frameRate = 0, totalFrames = 0, compressionVersion = 0;
        std::vector<FrameData> frames;
        // About 3.3 KB of indented text per frame of one body.
        frames.reserve(size_t((m_end - m_at) / 3000));
        // One bit per key, 1 to 256, so all nine add up to 511. The keys may come in any order.
        unsigned seen = 0;
        const bool ok = object([&](std::string_view key) {
            if (key == "videoFilename")
                return once(seen, 1) && string(videoFilename);
            if (key == "recordedAt")
                return once(seen, 2) && date(recordedAt);
            if (key == "duration")
                return once(seen, 4) && number(duration);
            // These range checks stand in for the strict decoder's positiveInteger and count;
            // loosening one side alone would make the two readers disagree about a document.
            if (key == "frameRate")
                return once(seen, 8) && integer(frameRate) && frameRate >= 1;
            if (key == "totalFrames")
                return once(seen, 16) && integer(totalFrames) && totalFrames >= 0;
            if (key == "frames")
                return once(seen, 32) && array([&] { return frame(frames); });
            if (key == "analyzedAt")
                return once(seen, 64) && date(analyzedAt);
            if (key == "appVersion")
                return once(seen, 128) && string(appVersion);
            if (key == "compressionVersion")
                return once(seen, 256) && integer(compressionVersion);
            // An unknown key ends the fast path, as its value is not skipped here.
            return false;
        });
        // A missing key leaves its bit unset: without duration, seen is 507 and the document is
        // refused.
        if (!ok || seen != 511)
            return std::nullopt;
        return VideoPoseData(videoFilename, recordedAt, duration, frameRate, totalFrames, std::move(frames), analyzedAt,
            appVersion, compressionVersion);
    }

    // Reads one frame and appends it only once all three keys were found (1 + 2 + 4 = 7). On
    // failure the list may hold earlier frames, but document() then discards it as a whole.
    bool frame(std::vector<FrameData> &frames)
    {
        double timestamp = 0;
        qint64 frameIndex = 0;
        std::vector<PoseDataRecord> poses;
        unsigned seen = 0;
        const bool ok = object([&](std::string_view key) {
            if (key == "timestamp")
                return once(seen, 1) && number(timestamp);
            if (key == "frameIndex")
                return once(seen, 2) && integer(frameIndex) && frameIndex >= 0;
            if (key == "poses")
                return once(seen, 4) && array([&] { return pose(poses); });
            return false;
        });
        if (!ok || seen != 7)
            return false;
        frames.emplace_back(timestamp, frameIndex, std::move(poses));
        return true;
    }

    bool pose(std::vector<PoseDataRecord> &poses)
    {
        float area = 0;
        std::vector<LandmarkData> landmarks;
        // Reserves as many landmarks as the largest pose so far had. The first pose reserves
        // nothing; later ones of the same size are filled without reallocating.
        landmarks.reserve(m_landmarksPerPose);
        unsigned seen = 0;
        const bool ok = object([&](std::string_view key) {
            if (key == "area")
                return once(seen, 1) && float32(area);
            if (key == "landmarks")
                return once(seen, 2) && array([&] { return landmark(landmarks); });
            return false;
        });
        if (!ok || seen != 3)
            return false;
        m_landmarksPerPose = std::max(m_landmarksPerPose, landmarks.size());
        poses.emplace_back(std::move(landmarks), area);
        return true;
    }

    // All four keys are required, 1 + 2 + 4 + 8 = 15. The name goes through jointName() and not
    // string(), so that repeated names share their text.
    bool landmark(std::vector<LandmarkData> &landmarks)
    {
        QString name;
        float x = 0, y = 0, confidence = 0;
        unsigned seen = 0;
        const bool ok = object([&](std::string_view key) {
            if (key == "name")
                return once(seen, 1) && jointName(name);
            if (key == "x")
                return once(seen, 2) && float32(x);
            if (key == "y")
                return once(seen, 4) && float32(y);
            if (key == "confidence")
                return once(seen, 8) && float32(confidence);
            return false;
        });
        if (!ok || seen != 15)
            return false;
        landmarks.emplace_back(std::move(name), x, y, confidence);
        return true;
    }

    void skipSpace()
    {
        // Most of an indented document is runs of spaces: eight at a time first.
        constexpr quint64 spaces = 0x2020202020202020ULL;
        for (;;) {
            // Copied with memcpy because the cursor may stand at an address not aligned for a
            // 64-bit read; byte order does not matter with eight equal bytes. The length test
            // keeps the copy inside the buffer. Nineteen spaces take two steps of eight and three
            // single ones.
            while (m_end - m_at >= 8) {
                quint64 word;
                std::memcpy(&word, m_at, sizeof word);
                if (word != spaces)
                    break;
                m_at += 8;
            }
            // The four characters JSON allows between tokens. A line break is stepped over alone,
            // after which the loop tries runs of eight again for the indentation that follows.
            if (m_at == m_end || (*m_at != ' ' && *m_at != '\n' && *m_at != '\r' && *m_at != '\t'))
                return;
            ++m_at;
        }
    }

    // Consumes c only when it is the next token. On a mismatch the cursor stays in front of that
    // token, which is what lets object() and array() try the closing bracket first and go on with
    // an element otherwise.
    bool take(char c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // The bytes of a string without escapes or control characters.
    bool rawString(std::string_view &text, bool &ascii)
    {
        // Whitespace is skipped only in front of the opening quote; from there on, spaces belong
        // to the text.
        if (!take('"'))
            return false;
        const char *start = m_at;
        ascii = true;
        for (; m_at != m_end && *m_at != '"'; ++m_at) {
            // Where char is signed, bytes from 0x80 up are negative and would count as control
            // characters below 0x20; the cast prevents that.
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '\\' || c < 0x20)
                return false;
            ascii = ascii && c < 0x80;
        }
        // The input ended before a closing quote.
        if (m_at == m_end)
            return false;
        // A view into the input without a copy, valid as long as the document's bytes are.
        text = std::string_view(start, size_t(m_at - start));
        ++m_at;
        return true;
    }

    bool string(QString &text)
    {
        std::string_view bytes;
        bool ascii = false;
        if (!rawString(bytes, ascii))
            return false;
        // For plain ASCII, Latin-1 and UTF-8 are the same bytes, so the decoder can be left out.
        if (ascii) {
            text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
            return true;
        }
        // Stateless makes a sequence cut off at the end of the string an error instead of
        // something kept for a next call. The assignment does the decoding, so hasError() has to
        // be asked after it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        return !decoder.hasError();
    }

    // Joint names repeat in every frame: each distinct one is made once and shared.
    bool jointName(QString &name)
    {
        std::string_view bytes;
        bool ascii = false;
        // A name with other characters ends the fast path, although such a name may be valid for
        // the strict reader.
        if (!rawString(bytes, ascii) || !ascii)
            return false;
        // A linear search, cheap because a recording uses few distinct names. Assigning a QString
        // shares its data, so a known name costs no allocation.
        for (const auto &[known, text] : m_names) {
            if (known == bytes) {
                name = text;
                return true;
            }
        }
        name = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
        // The cap keeps the search short in a document with many different names. Names beyond 64
        // are still read, each with a text of its own.
        if (m_names.size() < 64)
            m_names.emplace_back(std::string(bytes), name);
        return true;
    }

    bool date(QDateTime &date)
    {
        QString text;
        if (!string(text))
            return false;
        // Called with the same false flag that the strict decoder passes for both dates, so the
        // two have to be changed together.
        date = Iso8601::parse(text, false);
        return date.isValid();
    }

    // A JSON number; the text is checked against the grammar before it is converted.
    bool numberText(const char *&start, bool &integral)
    {
        skipSpace();
        start = m_at;
        const auto digits = [this] {
            const char *first = m_at;
            while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
                ++m_at;
            return m_at != first;
        };
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        // A leading zero ends the integer part, as JSON demands: of "012" only "0" is taken, and
        // the "1" left over then fails the caller's search for a comma or bracket.
        if (m_at != m_end && *m_at == '0')
            ++m_at;
        else if (!digits())
            return false;
        // Stays true only without a fraction and an exponent. "30.0" is therefore no integer here
        // and sends the document to the strict reader.
        integral = true;
        if (m_at != m_end && *m_at == '.') {
            integral = false;
            ++m_at;
            if (!digits())
                return false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            integral = false;
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!digits())
                return false;
        }
        return true;
    }

    bool number(double &value)
    {
        const char *start = nullptr;
        bool integral = false;
        if (!numberText(start, integral))
            return false;
        // from_chars does not depend on the locale, but on its own it would also take "inf" and
        // "nan"; the grammar check rules those out beforehand. A value outside the range of double
        // comes back as an error code, and the pointer test makes sure the whole text was used.
        const auto result = std::from_chars(start, m_at, value);
        return result.ec == std::errc() && result.ptr == m_at && std::isfinite(value);
    }

    bool integer(qint64 &value)
    {
        const char *start = nullptr;
        bool integral = false;
        if (!numberText(start, integral) || !integral)
            return false;
        long long parsed = 0;
        // 9223372036854775808, one past the largest 64-bit value, gives an error code here and not
        // a wrapped number.
        const auto result = std::from_chars(start, m_at, parsed);
        value = parsed;
        return result.ec == std::errc() && result.ptr == m_at;
    }

    bool float32(float &value)
    {
        double number = 0;
        // Checked before the cast, because converting a double outside float's range is undefined;
        // 1e39 is refused. The local variable hides the method of the same name, hence this->.
        if (!this->number(number) || std::abs(number) > double(std::numeric_limits<float>::max()))
            return false;
        value = static_cast<float>(number);
        return true;
    }

    // The cursor, shared by all the reading methods: it moves only forward, never past m_end, and
    // every dereference is preceded by a comparison with m_end.
    const char *m_at;
    const char *m_end;
    // The distinct joint names met so far, as raw bytes for the comparison and as the QString
    // handed out.
    std::vector<std::pair<std::string, QString>> m_names;
    size_t m_landmarksPerPose = 0;
};
} // namespace

// ---- LandmarkData ----

QPointF LandmarkData::toCGPoint(const QSizeF &size) const
{
    // Landmarks have their origin at the lower left, the target at the upper left, so y is
    // flipped: (0.25, 0.75) in a 400 × 800 area becomes (100, 200).
    return { double(m_x) * size.width(), (1.0 - double(m_y)) * size.height() };
}

void LandmarkData::encode(JsonRecordWriter &writer) const
{
    // Keys are written in alphabetical order, here and in the other encode() methods. The decoders
    // look them up by name, so the order shapes the text but not its meaning.
    writer.beginObject();
    writer.key(QStringLiteral("confidence")).value(m_confidence);
    writer.key(QStringLiteral("name")).value(m_name);
    writer.key(QStringLiteral("x")).value(m_x);
    writer.key(QStringLiteral("y")).value(m_y);
    writer.endObject();
}

// The strict counterpart of the fast reader's landmark(); a key added to encode() belongs in both.
LandmarkData LandmarkData::decode(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    return LandmarkData(reader.string(QStringLiteral("name")), reader.float32(QStringLiteral("x")),
        reader.float32(QStringLiteral("y")), reader.float32(QStringLiteral("confidence")));
}

// ---- PoseDataRecord ----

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
    // Items are appended in document order, which keeps the landmarks in the order they were
    // recorded.
    reader.forEach(QStringLiteral("landmarks"), [&](const QJsonValue &item, const QString &itemPath) {
        landmarks.push_back(LandmarkData::decode(item, itemPath));
    });
    // The area is taken as stored and not worked out again from the landmarks.
    return PoseDataRecord(std::move(landmarks), reader.float32(QStringLiteral("area")));
}

// ---- FrameData ----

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
    // Read with count, which the fast reader mirrors by refusing a negative frameIndex.
    const qint64 frameIndex = reader.count(QStringLiteral("frameIndex"));
    std::vector<PoseDataRecord> poses;
    reader.forEach(QStringLiteral("poses"), [&](const QJsonValue &item, const QString &itemPath) {
        poses.push_back(PoseDataRecord::decode(item, itemPath));
    });
    return FrameData(timestamp, frameIndex, std::move(poses));
}

// ---- VideoPoseData ----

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

// position is an index into the stored list, not a frameIndex or a time. The caller gets a copy of
// the frame, so changes to it do not reach the recording.
std::optional<FrameData> VideoPoseData::getFrame(qint64 position) const
{
    if (position < 0 || position >= qint64(m_frames.size()))
        return std::nullopt;
    return m_frames[size_t(position)];
}

// Walks the poses with a pointer and copies just the winner. Areas 0.1, 0.3, 0.3 give the second
// pose, the same tie rule that OfflineVideoAnalyzer::largestPose() follows.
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

// OfflineVideoAnalyzer::maximumFrames() encodes sample recordings through this method, so a longer
// layout lowers the number of frames it allows. A key added here that FastPoseDocumentReader does
// not know would push every new recording onto the slow path.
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

// Decides whenever the fast reader gave up, so its rules are the ones that count. totalFrames is
// read as its own field and is not compared with the number of frames in the list.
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

// ---- Documents ----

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
// Giving up in the fast reader is not an error: its partial data is dropped and decoding starts
// again from the first byte. A damaged document therefore costs both passes before its error is
// raised.
VideoPoseData VideoPoseData::fromJson(const QByteArray &json)
{
    if (std::optional<VideoPoseData> data = FastPoseDocumentReader(json).read())
        return std::move(*data);
    return decodeDocument<VideoPoseData>(json);
}
VideoPoseData VideoPoseData::fromFile(const QString &path)
{
    // The limit is the one OfflineVideoAnalyzer::create() uses by default for its frame cap, so
    // writer and reader agree on the largest recording. Errors from reading the file pass through
    // to the caller.
    return fromJson(RecordFile::read(AT_FDCWD, path, RecordFile::poseLimit));
}

// Rebuilds the recording, leaving data untouched and carrying over everything but the names.
// Landmarks keep their number and order: two names that unify to the same one both stay in the
// pose.
VideoPoseData remapJointNames(const VideoPoseData &data)
{
    // A recording repeats the same few names in every frame: each is unified once.
    QHash<QString, QString> unified;
    // Returns the text by value, since a later insert may rehash the table and invalidate
    // references into it; copying a QString only shares its data.
    const auto unify = [&unified](const QString &name) {
        auto found = unified.constFind(name);
        if (found == unified.cend())
            found = unified.insert(name, canonicalJointName(name));
        return *found;
    };
    std::vector<FrameData> frames;
    frames.reserve(data.frames().size());
    for (const FrameData &frame : data.frames()) {
        std::vector<PoseDataRecord> poses;
        poses.reserve(frame.poses().size());
        for (const PoseDataRecord &pose : frame.poses()) {
            std::vector<LandmarkData> landmarks;
            landmarks.reserve(pose.landmarks().size());
            for (const LandmarkData &landmark : pose.landmarks())
                landmarks.emplace_back(unify(landmark.name()), landmark.x(), landmark.y(), landmark.confidence());
            poses.emplace_back(std::move(landmarks), pose.area());
        }
        frames.emplace_back(frame.timestamp(), frame.frameIndex(), std::move(poses));
    }
    return VideoPoseData(data.videoFilename(), data.recordedAt(), data.duration(), data.frameRate(), data.totalFrames(),
        std::move(frames), data.analyzedAt(), data.appVersion(), data.compressionVersion());
}
