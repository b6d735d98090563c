// The pose-recording document: round trips, the strict reader, the lookups.
#include "levels/VideoPoseData.h"
#include "TestTime.h"

#include "levels/RecordFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include <sys/stat.h>

namespace {
// This sample is shaped for the tests below. It has an escaped quote in the file name, a frame
// without poses and a timestamp with no exact decimal. Frame 0 needs two landmarks in its first
// pose because inLandmark edits index 1, and the malformed table replaces frames[1]. Changing the
// shape breaks the paths and positions expected there.
VideoPoseData sampleRecording()
{
    std::vector<FrameData> frames;
    frames.emplace_back(0.0, 0,
        std::vector<PoseDataRecord> {
            PoseDataRecord({ LandmarkData(QStringLiteral("left_shoulder_1"), 0.25f, 0.75f, 0.9f),
                               LandmarkData(QStringLiteral("nose"), 0.1f, 0.3f, 0.2f) },
                0.0675f) });
    frames.emplace_back(0.04, 1, std::vector<PoseDataRecord> {});
    frames.emplace_back(1.0 / 3.0, 2,
        std::vector<PoseDataRecord> {
            PoseDataRecord({ LandmarkData(QStringLiteral("root"), 1.0f, 0.0f, 1.0f) }, 0.0f) });
    return VideoPoseData(QStringLiteral("Clip \"one\".mp4"), utc("2024-05-01T08:00:00Z"), 12.5, 25, 3,
        std::move(frames), utc("2024-05-01T08:00:01Z"), QStringLiteral("1.0.0"), 1);
}

// A valid document to break one key at a time.
QJsonObject validDocument()
{
    // The document comes from the writer itself, so a test that alters one key knows the rest of
    // the document is what the writer produces.
    return QJsonDocument::fromJson(sampleRecording().toJson()).object();
}

// QJsonArray and QJsonObject are values, so this hands out copies. The returned reference is the
// caller's own frame, and an edit to it reaches the document after the caller stores frame in
// frames[0] and frames under "frames". Both out parameters must outlive the returned reference.
QJsonObject &firstFrame(QJsonObject &document, QJsonArray &frames, QJsonObject &frame)
{
    frames = document[QStringLiteral("frames")].toArray();
    frame = frames[0].toObject();
    return frame;
}
} // namespace

TEST(PoseRecording, RoundTripIsLosslessAndByteStable)
{
    const VideoPoseData recording = sampleRecording();
    const QByteArray json = recording.toJson();
    const VideoPoseData decoded = VideoPoseData::fromJson(json);
    // Equality covers the recording as a whole, and the next line adds that encoding the decoded
    // recording gives the same bytes. The last two checks look at the fields most easily damaged
    // by text: the quoted name and the one-third timestamp, which is compared exactly, without a
    // tolerance.
    EXPECT_EQ(decoded, recording);
    EXPECT_EQ(decoded.toJson(), json);
    EXPECT_EQ(decoded.videoFilename(), QStringLiteral("Clip \"one\".mp4"));
    EXPECT_EQ(decoded.frames().at(2).timestamp(), 1.0 / 3.0);
}

TEST(PoseRecording, WritesSortedIndentedKeysWholeSecondUtcDatesAndShortFloats)
{
    // The recorded date is 10:00:00.999 at an offset of 7200 seconds, so the expected 08:00:00Z
    // shows both the move to UTC and the dropped milliseconds. The landmark values are float32:
    // 0.1f widened to double would print as 0.10000000149011612, while the text must say 0.1.
    const VideoPoseData recording(QStringLiteral("a.mov"),
        QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 999), QTimeZone(7200)), 2, 30, 1,
        { FrameData(0.5, 0, { PoseDataRecord({ LandmarkData("nose", 0.1f, 0.2f, 0.3f) }, 0) }) },
        QDateTime(QDate(2024, 5, 1), QTime(8, 0, 1), QTimeZone::utc()), QStringLiteral("1.0"), 1);
    const QString json = QString::fromUtf8(recording.toJson());
    // The comparison is exact, down to the four-space steps, the key order and the newline after
    // the last brace. Whole numbers such as the duration of 2 and the area of 0 carry no decimal
    // point.
    const QString expected = QStringLiteral(R"({
  "analyzedAt": "2024-05-01T08:00:01Z",
  "appVersion": "1.0",
  "compressionVersion": 1,
  "duration": 2,
  "frameRate": 30,
  "frames": [
    {
      "frameIndex": 0,
      "poses": [
        {
          "area": 0,
          "landmarks": [
            {
              "confidence": 0.3,
              "name": "nose",
              "x": 0.1,
              "y": 0.2
            }
          ]
        }
      ],
      "timestamp": 0.5
    }
  ],
  "recordedAt": "2024-05-01T08:00:00Z",
  "totalFrames": 1,
  "videoFilename": "a.mov"
}
)");
    EXPECT_EQ(json, expected);
}

TEST(PoseRecording, TheQuickReaderAndTheStrictReaderAgree)
{
    // fromJson reads the usual document in one pass and leaves anything unusual to the strict reader;
    // both must give the same recording.
    std::vector<FrameData> frames;
    // The coordinates step with i so that many different decimals pass through both readers, and
    // one landmark name contains a space.
    for (int i = 0; i < 40; ++i) {
        std::vector<LandmarkData> landmarks;
        for (const char *name : {"root", "left_wrist_1_joint", "Right Hand", "nose"})
            landmarks.emplace_back(QString::fromLatin1(name), 0.01f * i, 1.0f - 0.013f * i, 0.2f + 0.01f * i);
        std::vector<PoseDataRecord> poses;
        // Frames 3, 10, 17, 24, 31 and 38 get no pose, which puts empty arrays between filled
        // ones.
        if (i % 7 != 3)
            poses.emplace_back(std::move(landmarks), 0.001f * float(i));
        frames.emplace_back(i / 30.0, i, std::move(poses));
    }
    const VideoPoseData recording(QStringLiteral("练习 1.mp4"), utc("2024-05-01T08:00:00Z"), 40 / 30.0, 30, 40,
        std::move(frames), utc("2024-05-01T08:00:01Z"), QStringLiteral("1.0.0"), 1);
    // The inputs differ in form: indented, compact, with an escape, then one with unsorted keys,
    // exponents, negative zeros, a zone offset and a trailing space. The last writes an integer as
    // 1.0 and has no frames. A new shortcut in fromJson deserves a row here for the input it might
    // misread.
    const QByteArray documents[] = {
        recording.toJson(),
        QJsonDocument::fromJson(recording.toJson()).toJson(QJsonDocument::Compact),
        sampleRecording().toJson(), // an escaped quote in the file name
        R"({"videoFilename":"v.mp4","totalFrames":1,"recordedAt":"2024-05-01T10:00:00+02:00","duration":1e0,
            "frameRate":24,"analyzedAt":"2024-05-01T08:00:00Z","appVersion":"2","compressionVersion":-0,
            "frames":[{"poses":[{"area":5E-1,"landmarks":[{"y":-0.0,"x":0.25,"name":"neck_1","confidence":1}]}],
            "timestamp":0,"frameIndex":0}]} )",
        R"({"videoFilename":"v.mp4","totalFrames":1.0,"recordedAt":"2024-05-01T10:00:00Z","duration":1,
            "frameRate":24,"analyzedAt":"2024-05-01T08:00:00Z","appVersion":"2","compressionVersion":1,
            "frames":[]})",
    };
    for (const QByteArray &json : documents) {
        // Calling parseDocument and decode directly goes round the one-pass reader, which gives an
        // independent result to compare with fromJson.
        const VideoPoseData strict = VideoPoseData::decode(JsonRecordReader::parseDocument(json));
        EXPECT_EQ(VideoPoseData::fromJson(json), strict) << json.left(200).toStdString();
    }
    // Two readers could agree and both be wrong, so the first document is also checked against the
    // recording it was written from.
    EXPECT_EQ(VideoPoseData::fromJson(recording.toJson()), recording);
}

TEST(PoseRecording, EveryFloat32SurvivesTheTextForm)
{
    // The seed is fixed, so a failure comes back on the next run with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    // The counter moves only for finite values, so 20000 real checks are made however many
    // patterns are skipped. About 1 pattern in 256 has all exponent bits set and stands for an
    // infinity or a NaN, which JSON cannot hold.
    while (checked < 20000) {
        const uint32_t pattern = bits(random);
        float value;
        // Drawing bit patterns instead of numbers spreads the samples over every exponent,
        // including subnormal and very large values. memcpy moves the bits into the float without
        // breaking the aliasing rules.
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value))
            continue;
        const LandmarkData landmark(QStringLiteral("x"), value, 0.5f, 1);
        const LandmarkData decoded = LandmarkData::fromJson(landmark.toJson());
        // Comparing the bytes is stricter than ==, which treats 0.0 and -0.0 as equal; a lost sign
        // on zero fails here. ASSERT stops at the first bad value instead of reporting thousands.
        ASSERT_EQ(std::memcmp(&value, &(const float &)decoded.x(), sizeof value), 0) << value;
        ++checked;
    }
}

TEST(PoseRecording, EmptyRecordingIsValid)
{
    // Zero duration, zero total frames and an empty frame list are accepted together, whereas the
    // frame rate must still be above 0.
    const VideoPoseData empty(QStringLiteral("v.mp4"), utc("2024-01-01T00:00:00Z"), 0, 30, 0, {},
        utc("2024-01-01T00:00:00Z"), QStringLiteral("unknown"), 1);
    const VideoPoseData decoded = VideoPoseData::fromJson(empty.toJson());
    EXPECT_EQ(decoded, empty);
    EXPECT_TRUE(decoded.frames().empty());
    // With no frames even position 0 is outside the list, and the lookup answers with an empty
    // result instead of failing.
    EXPECT_FALSE(decoded.getFrame(0));
}

TEST(PoseRecording, UnknownKeysAnywhereAreIgnoredAndKeyOrderIsFree)
{
    // There is one unknown key at each level: "extra" in the document, "note" in the frame,
    // "score" in the pose and "z" in the landmark. "extra" holds nested values, so the reader has
    // to skip a whole subtree and not just a scalar.
    const QByteArray json = R"({"videoFilename":"v.mp4","extra":{"deep":[1,2]},"totalFrames":1,
        "recordedAt":"2024-05-01T10:00:00+02:00","duration":1.5,"frameRate":24,"analyzedAt":"2024-05-01T08:00:00Z",
        "appVersion":"2","compressionVersion":7,
        "frames":[{"poses":[{"area":0.5,"landmarks":[{"y":0.5,"x":0.25,"name":"neck_1","confidence":1,"z":3}],
        "score":9}],"timestamp":0,"frameIndex":0,"note":"x"}]})";
    const VideoPoseData decoded = VideoPoseData::fromJson(json);
    // 10:00 at +02:00 is 08:00 UTC.
    EXPECT_EQ(decoded.recordedAt(), utc("2024-05-01T08:00:00Z"));
    EXPECT_EQ(decoded.compressionVersion(), 7);
    ASSERT_EQ(decoded.frames().size(), 1u);
    // The text gives y before x, while the constructor takes x first. A reader that went by
    // position would swap 0.25 and 0.5.
    EXPECT_EQ(decoded.frames()[0].poses()[0].landmarks()[0], LandmarkData("neck_1", 0.25f, 0.5f, 1));
}

// One row of the table below: how to damage a valid document and which error must come out.
struct MalformedCase
{
    // This becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char *name;
    std::function<void(QJsonObject &)> breakIt;
    // The kinds separate four causes: a missing key is keyNotFound, a null is valueNotFound, a
    // wrong JSON type is typeMismatch, and the right type with an unacceptable value is
    // dataCorrupted. So 29.97 as a frame rate is corrupted data, but "12.5" as a duration is a
    // type mismatch.
    JsonDecodingError::Kind kind;
    // Empty when the bad value is an array element and so has no key of its own.
    const char *key;
    // The path leads to the object that holds the key and leaves the key out; it is empty at the
    // top level. For a bad array element it names the element itself, as in frames[1].
    const char *path;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MalformedCase &c, std::ostream *os)
{
    *os << c.name;
}

class PoseRecordingMalformed : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(PoseRecordingMalformed, FailsNamingTheKey)
{
    QJsonObject document = validDocument();
    GetParam().breakIt(document);
    try {
        // The damaged object is turned back into text so that the error has to survive the whole
        // route through fromJson, parsing included.
        VideoPoseData::fromJson(QJsonDocument(document).toJson());
        // FAIL records the failure and returns; it throws nothing, so the handler below does not
        // see it. An exception of another type leaves the test body and fails it as well.
        FAIL() << "decoded a malformed document";
    } catch (const JsonDecodingError &error) {
        EXPECT_EQ(error.kind(), GetParam().kind) << error.what();
        EXPECT_EQ(error.key(), QLatin1String(GetParam().key)) << error.what();
        EXPECT_EQ(error.path(), QLatin1String(GetParam().path)) << error.what();
        // The message a person reads must mention the key too. For an empty key the search
        // succeeds at position 0, so this line adds nothing in that row.
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QLatin1String(GetParam().key)), -1) << error.what();
    }
}

namespace {
// Applies fn to frames[0] (and through it to the first pose and landmark).
std::function<void(QJsonObject &)> inFrame(std::function<void(QJsonObject &)> fn)
{
    // fn is captured by value because the returned function is stored in the test table and runs
    // long after inFrame has returned.
    return [fn](QJsonObject &document) {
        QJsonArray frames;
        QJsonObject frame;
        fn(firstFrame(document, frames, frame));
        // The edit was made on a copy, so the frame goes back into the array and the array into
        // the document. Leaving out either step would test an undamaged document.
        frames[0] = frame;
        document[QStringLiteral("frames")] = frames;
    };
}

// Works like inFrame one level further down, on the second landmark of the first pose. Index 1
// instead of 0 shows that the reported path carries the real index, as in
// frames[0].poses[0].landmarks[1].
std::function<void(QJsonObject &)> inLandmark(std::function<void(QJsonObject &)> fn)
{
    return inFrame([fn](QJsonObject &frame) {
        QJsonArray poses = frame[QStringLiteral("poses")].toArray();
        QJsonObject pose = poses[0].toObject();
        QJsonArray landmarks = pose[QStringLiteral("landmarks")].toArray();
        QJsonObject landmark = landmarks[1].toObject();
        fn(landmark);
        // Each container taken out above is a copy, so they are put back from the inside out:
        // landmark, landmarks, pose, poses. inFrame then stores the frame itself.
        landmarks[1] = landmark;
        pose[QStringLiteral("landmarks")] = landmarks;
        poses[0] = pose;
        frame[QStringLiteral("poses")] = poses;
    });
}

using K = JsonDecodingError::Kind;
} // namespace

// Several rows sit just past a limit. 0001-01-01T00:00:00+00:01 is a minute before year 1 once
// moved to UTC, and 9999-12-31T23:59:59-00:01 falls into year 10000. 3.4028236e38 is slightly too
// large for a float, unlike 1e300, which is far beyond it. The function at the end names the
// tests, for example Cases/PoseRecordingMalformed.FailsNamingTheKey/NullDuration.
INSTANTIATE_TEST_SUITE_P(Cases, PoseRecordingMalformed,
    ::testing::Values(MalformedCase { "MissingVideoFilename", [](QJsonObject &d) { d.remove("videoFilename"); },
                          K::keyNotFound, "videoFilename", "" },
        MalformedCase { "NullDuration", [](QJsonObject &d) { d["duration"] = QJsonValue::Null; }, K::valueNotFound,
            "duration", "" },
        MalformedCase {
            "DurationAsText", [](QJsonObject &d) { d["duration"] = "12.5"; }, K::typeMismatch, "duration", "" },
        MalformedCase {
            "FractionalFrameRate", [](QJsonObject &d) { d["frameRate"] = 29.97; }, K::dataCorrupted, "frameRate", "" },
        MalformedCase {
            "FramesNotAnArray", [](QJsonObject &d) { d["frames"] = QJsonObject(); }, K::typeMismatch, "frames", "" },
        MalformedCase { "FractionalSecondsInDate", [](QJsonObject &d) { d["analyzedAt"] = "2024-05-01T08:00:01.500Z"; },
            K::dataCorrupted, "analyzedAt", "" },
        MalformedCase { "DateWithoutZone", [](QJsonObject &d) { d["recordedAt"] = "2024-05-01T08:00:00"; },
            K::dataCorrupted, "recordedAt", "" },
        MalformedCase {
            "MissingAppVersion", [](QJsonObject &d) { d.remove("appVersion"); }, K::keyNotFound, "appVersion", "" },
        MalformedCase { "MissingCompressionVersion", [](QJsonObject &d) { d.remove("compressionVersion"); },
            K::keyNotFound, "compressionVersion", "" },
        MalformedCase { "FrameWithoutPoses", inFrame([](QJsonObject &f) { f.remove("poses"); }), K::keyNotFound,
            "poses", "frames[0]" },
        MalformedCase { "FrameIndexAsText", inFrame([](QJsonObject &f) { f["frameIndex"] = "0"; }), K::typeMismatch,
            "frameIndex", "frames[0]" },
        MalformedCase { "FrameNotAnObject",
            [](QJsonObject &d) {
                QJsonArray frames = d["frames"].toArray();
                // A number takes the place of a whole frame. Since no key is involved, the row
                // expects an empty key and the element's own path.
                frames[1] = 5;
                d["frames"] = frames;
            },
            K::typeMismatch, "", "frames[1]" },
        MalformedCase { "LandmarkWithoutConfidence", inLandmark([](QJsonObject &l) { l.remove("confidence"); }),
            K::keyNotFound, "confidence", "frames[0].poses[0].landmarks[1]" },
        MalformedCase { "LandmarkNameAsNumber", inLandmark([](QJsonObject &l) { l["name"] = 3; }), K::typeMismatch,
            "name", "frames[0].poses[0].landmarks[1]" },
        MalformedCase { "LandmarkBeyondFloat", inLandmark([](QJsonObject &l) { l["x"] = 1e300; }), K::dataCorrupted,
            "x", "frames[0].poses[0].landmarks[1]" },
        MalformedCase { "ZeroFrameRate", [](QJsonObject &d) { d["frameRate"] = 0; }, K::dataCorrupted, "frameRate",
            "" },
        MalformedCase { "NegativeFrameRate", [](QJsonObject &d) { d["frameRate"] = -30; }, K::dataCorrupted,
            "frameRate", "" },
        MalformedCase { "NegativeTotalFrames", [](QJsonObject &d) { d["totalFrames"] = -1; }, K::dataCorrupted,
            "totalFrames", "" },
        MalformedCase { "NegativeFrameIndex", inFrame([](QJsonObject &f) { f["frameIndex"] = -1; }),
            K::dataCorrupted, "frameIndex", "frames[0]" },
        MalformedCase { "DateBeforeYearOne", [](QJsonObject &d) { d["recordedAt"] = "0001-01-01T00:00:00+00:01"; },
            K::dataCorrupted, "recordedAt", "" },
        MalformedCase { "DateAfterYear9999", [](QJsonObject &d) { d["analyzedAt"] = "9999-12-31T23:59:59-00:01"; },
            K::dataCorrupted, "analyzedAt", "" },
        MalformedCase { "LandmarkBeyondTheLargestFloat", inLandmark([](QJsonObject &l) { l["x"] = 3.4028236e38; }),
            K::dataCorrupted, "x", "frames[0].poses[0].landmarks[1]" },
        MalformedCase { "LandmarkNameWithALoneSurrogate",
            inLandmark([](QJsonObject &l) { l["name"] = QString(QChar(0xd800)) + QStringLiteral("x"); }),
            K::dataCorrupted, "name", "frames[0].poses[0].landmarks[1]" },
        MalformedCase { "PoseWithoutArea", inFrame([](QJsonObject &f) {
                           QJsonArray poses = f["poses"].toArray();
                           QJsonObject pose = poses[0].toObject();
                           pose.remove("area");
                           // The pose without its area goes back into the array, and the array
                           // into the frame, because both are copies.
                           poses[0] = pose;
                           f["poses"] = poses;
                       }),
            K::keyNotFound, "area", "frames[0].poses[0]" }),
    [](const ::testing::TestParamInfo<MalformedCase> &info) { return std::string(info.param.name); });

TEST(PoseRecording, OutOfRangeValuesNameTheKeyWhereItSits)
{
    struct Case
    {
        std::function<void(QJsonObject &)> breakIt;
        // The complete message: path and key joined by a dot, a colon, then the rule and the
        // offending value. At the top level there is no path, so the text starts with the key.
        const char *what;
    };
    const std::vector<Case> cases {
        { [](QJsonObject &d) { d["frameRate"] = -30; }, "frameRate: must be greater than 0, not -30" },
        { [](QJsonObject &d) { d["totalFrames"] = -2; }, "totalFrames: must not be negative, not -2" },
        { inFrame([](QJsonObject &f) { f["frameIndex"] = -5; }), "frames[0].frameIndex: must not be negative, not -5" },
    };
    for (const Case &c : cases) {
        QJsonObject document = validDocument();
        c.breakIt(document);
        try {
            VideoPoseData::fromJson(QJsonDocument(document).toJson());
            // ADD_FAILURE lets the remaining rows run, where FAIL would leave the test.
            ADD_FAILURE() << "decoded: " << c.what;
        } catch (const JsonDecodingError &error) {
            EXPECT_STREQ(error.what(), c.what);
        }
    }
    // The edges still decode.
    QJsonObject edges = validDocument();
    // These are the smallest values the rules allow. The document still holds three frames while
    // totalFrames says 0, so decoding does not require the two to match.
    edges["frameRate"] = 1;
    edges["totalFrames"] = 0;
    // The first and last whole seconds of the accepted years, already in UTC, so that no offset
    // moves them over the edge.
    edges["recordedAt"] = "0001-01-01T00:00:00Z";
    edges["analyzedAt"] = "9999-12-31T23:59:59Z";
    const VideoPoseData decoded = VideoPoseData::fromJson(QJsonDocument(edges).toJson());
    EXPECT_EQ(decoded.frameRate(), 1);
    EXPECT_EQ(VideoPoseData::fromJson(decoded.toJson()), decoded);
}

TEST(PoseRecording, FromFileReadsOnlyARegularFileOfBoundedSize)
{
    // The folder and everything in it is removed when this object goes out of scope.
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.json"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sampleRecording().toJson());
    // Closing flushes the buffered bytes; fromFile opens the path separately and could otherwise
    // find an incomplete file.
    file.close();
    EXPECT_EQ(VideoPoseData::fromFile(good), sampleRecording());

    const QString fifo = folder.filePath(QStringLiteral("fifo.json"));
    // Opening a pipe for reading normally waits for a writer, and none exists here. If the reader
    // stopped refusing pipes, this test could hang instead of fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToGood = folder.filePath(QStringLiteral("link.json"));
    // The target is a valid recording, so an error for this path can come from nothing but the
    // link.
    ASSERT_TRUE(QFile::link(good, linkToGood));
    const QString zero = folder.filePath(QStringLiteral("zero.json"));
    // /dev/zero delivers bytes without end and reports no useful size, so a reader that followed
    // this link could not rely on the file size as its bound.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    QFile huge(folder.filePath(QStringLiteral("huge.json")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte over is the smallest size that must be refused.
    ASSERT_TRUE(huge.resize(RecordFile::poseLimit + 1)); // sparse: nothing is written
    huge.close();
    // A folder and a missing file join the list: callers get the same RecordFile::Error whatever
    // keeps the path from being read.
    for (const QString &path : { fifo, linkToGood, zero, huge.fileName(), folder.path(),
             folder.filePath(QStringLiteral("missing.json")) }) {
        EXPECT_THROW(VideoPoseData::fromFile(path), RecordFile::Error) << path.toStdString();
    }
}

TEST(PoseRecording, NotJsonOrNotAnObjectFails)
{
    // "{" and the empty text are not JSON, while "[]" and "null" are valid JSON without an object
    // at the top.
    for (const QByteArray &text : { QByteArray("{"), QByteArray("[]"), QByteArray(""), QByteArray("null") }) {
        try {
            VideoPoseData::fromJson(text);
            ADD_FAILURE() << text.constData();
        } catch (const JsonDecodingError &error) {
            // Either kind is accepted, so the test fixes the exception type but not which of the
            // two kinds a given text produces.
            EXPECT_TRUE(error.kind() == K::dataCorrupted || error.kind() == K::typeMismatch);
        }
    }
}

TEST(PoseRecording, NonFiniteNumbersAreNotWritten)
{
    // The constructor accepts a NaN; the refusal comes when the recording is written, because JSON
    // has no number for NaN or infinity.
    const VideoPoseData nanDuration(QStringLiteral("v"), utc("2024-01-01T00:00:00Z"),
        std::numeric_limits<double>::quiet_NaN(), 30, 0, {}, utc("2024-01-01T00:00:00Z"), QStringLiteral("1"), 1);
    EXPECT_THROW(nanDuration.toJson(), JsonEncodingError);
    // A landmark encoded on its own applies the same rule, without a recording around it.
    const LandmarkData infinite(QStringLiteral("nose"), std::numeric_limits<float>::infinity(), 0, 1);
    EXPECT_THROW(infinite.toJson(), JsonEncodingError);
}

TEST(PoseRecording, GetFrameIsByPosition)
{
    const VideoPoseData recording = sampleRecording();
    // The sample has three frames, so -1 and 3 are the nearest positions outside 0 to 2.
    EXPECT_FALSE(recording.getFrame(-1));
    EXPECT_FALSE(recording.getFrame(3));
    // The result is dereferenced on the next line, so the test has to stop here if it is empty.
    ASSERT_TRUE(recording.getFrame(2));
    EXPECT_EQ(recording.getFrame(2)->frameIndex(), 2);
    EXPECT_EQ(recording.getFrame(0)->poses().size(), 1u);
}

TEST(PoseRecording, PrimaryPoseIsTheFirstLargest)
{
    // Each pose carries a single landmark whose name acts as a label, which lets the test tell
    // poses of equal area apart.
    const auto pose
        = [](float area, const char *name) { return PoseDataRecord({ LandmarkData(name, 0, 0, 1) }, area); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        std::vector<PoseDataRecord> poses;
        const char *expected; // landmark name of the primary pose, nullptr for none
    };
    // The results match a scan that starts with the first pose and moves on only for a strictly
    // larger area. Of two poses at 0.5 the earlier one stays. Comparisons with NaN are false, so a
    // NaN area neither replaces "a" at 0.2 nor gives way to 0.9 when it comes first.
    const std::vector<Case> cases {
        { {}, nullptr },
        { { pose(0, "only") }, "only" },
        { { pose(0.2f, "a"), pose(0.5f, "b"), pose(0.5f, "c") }, "b" },
        { { pose(0.2f, "a"), pose(nan, "b"), pose(0.1f, "c") }, "a" },
        { { pose(nan, "a"), pose(0.9f, "b") }, "a" },
    };
    for (const Case &c : cases) {
        const std::optional<PoseDataRecord> primary = VideoPoseData::getPrimaryPose(FrameData(0, 0, c.poses));
        // A null expectation means that a frame without poses has no primary pose, so there is no
        // landmark to look at.
        if (!c.expected) {
            EXPECT_FALSE(primary);
            continue;
        }
        ASSERT_TRUE(primary);
        EXPECT_EQ(primary->landmarks()[0].name(), QLatin1String(c.expected));
    }
}

TEST(PoseRecording, RemapJointNamesChangesNamesOnly)
{
    // The same document twice, once with recorded names and once with the keys they map to: the remapped
    // first must equal the second in every field and order.
    const auto document = [](const std::array<const char *, 5> &names) {
        // The frame indexes 7, 3, 9, the timestamps 0, 0.5, 0.25 and a total of 11 for three
        // frames are out of step on purpose. A remap that sorted, renumbered or recounted the
        // frames would no longer equal the expected document.
        std::vector<FrameData> frames;
        frames.emplace_back(0.0, 7,
            std::vector<PoseDataRecord> {
                PoseDataRecord({ LandmarkData(names[0], 0.1f, 0.9f, 0.3f), LandmarkData(names[1], 0.2f, 0.8f, 0.4f),
                                   LandmarkData(names[2], 0.3f, 0.7f, 0.5f) },
                    0.25f),
                PoseDataRecord({ LandmarkData(names[3], 0.6f, 0.4f, 0.6f) }, 0.5f) });
        frames.emplace_back(0.5, 3, std::vector<PoseDataRecord> {});
        frames.emplace_back(0.25, 9,
            std::vector<PoseDataRecord> { PoseDataRecord({ LandmarkData(names[4], 0.0f, 1.0f, 1.0f) }, 0.0f) });
        return VideoPoseData(QStringLiteral("squat.mov"), utc("2023-02-03T04:05:06Z"), 9.75, 24, 11,
            std::move(frames), utc("2023-02-04T00:00:00Z"), QStringLiteral("2.3.4"), 5);
    };
    // The recorded names mix spaces, hyphens, capitals and a "_joint" suffix. "Right Hand" must
    // become right_wrist_1, and "root" is a key already and stays.
    const VideoPoseData recorded = document({ "Right Hand", "left-forearm", "right_upLeg_joint", "neck_1_joint", "root" });
    const VideoPoseData unified = document({ "right_wrist_1", "left_elbow_1", "right_hip_1", "neck_1", "root" });

    EXPECT_EQ(remapJointNames(recorded), unified);
    EXPECT_EQ(remapJointNames(recorded).toJson(), unified.toJson());
    // Names that are already keys map to themselves, so remapping a second time changes nothing.
    EXPECT_EQ(remapJointNames(unified), unified);
}

TEST(PoseRecording, ToCGPointFlipsYIntoTopLeftPixels)
{
    // x scales with the width, 0.25 * 200 = 50. y counts from the bottom, so it becomes (1 - 0.25)
    // * 100 = 75.
    EXPECT_EQ(LandmarkData("nose", 0.25f, 0.25f, 1).toCGPoint(QSizeF(200, 100)), QPointF(50, 75));
    // The top left corner is x 0 and y 1, which lands on pixel 0, 0.
    EXPECT_EQ(LandmarkData("nose", 0, 1, 1).toCGPoint(QSizeF(640, 480)), QPointF(0, 0));
}

// The writer's shortest text of the largest float reads back a hair above it; it still is that float.
TEST(PoseRecording, TheLargestFloatSurvivesTheTextForm)
{
    // The largest float is about 3.40282347e38 and its short text is 3.4028235e38. As a double
    // that text is already above the maximum, so comparing it with the maximum before rounding to
    // float would refuse a value the writer produced. The malformed table has the other side,
    // 3.4028236e38, which rounds to infinity.
    for (const float value : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}) {
        const LandmarkData landmark(QStringLiteral("x"), value, 0.5f, 1);
        EXPECT_EQ(LandmarkData::fromJson(landmark.toJson()).x(), value);
    }
}

TEST(Iso8601, ParsesInternetDateTimeOnly)
{
    EXPECT_EQ(Iso8601::parse("2024-05-01T08:00:00Z", false), utc("2024-05-01T08:00:00Z"));
    // An offset of -01:30 is behind UTC, so 08:00 there is 09:30 UTC.
    EXPECT_EQ(Iso8601::parse("2024-05-01T08:00:00-01:30", false), utc("2024-05-01T09:30:00Z"));
    EXPECT_EQ(Iso8601::parse("2024-05-01T08:00:00.250Z", true), utc("2024-05-01T08:00:00.250Z"));
    // The first text is the one accepted above with true: the second argument decides whether
    // fractional seconds are allowed. The others lack a zone or a time, or name a month, day, hour
    // or offset that does not exist. The last three leave the years 1 to 9999, two of them only
    // after their offset is applied.
    for (const char *bad : { "2024-05-01T08:00:00.250Z", "2024-05-01 08:00:00", "2024-05-01", "2024-13-01T08:00:00Z",
             "2024-02-30T08:00:00Z", "2024-05-01T24:00:00Z", "2024-05-01T08:00:00+25:00", "",
             "0000-12-31T23:59:59Z", "0001-01-01T00:00:00+00:01", "9999-12-31T23:59:59-00:01" }) {
        EXPECT_FALSE(Iso8601::parse(QString::fromLatin1(bad), false).isValid()) << bad;
    }
    // Whatever parses, format writes back as text that parses to the same moment.
    for (const char *edge : { "0001-01-01T00:00:00Z", "0001-01-01T00:01:00+00:01", "9999-12-31T23:59:59Z",
             "9999-12-31T23:58:59-00:01" }) {
        // The two edges with an offset lie exactly on the limits in UTC: 00:01:00+00:01 is the
        // first second of year 1, and 23:58:59-00:01 is the last of year 9999.
        const QDateTime parsed = Iso8601::parse(QString::fromLatin1(edge), false);
        ASSERT_TRUE(parsed.isValid()) << edge;
        EXPECT_EQ(Iso8601::parse(Iso8601::format(parsed), false), parsed) << edge;
    }
    // Milliseconds are dropped, before 1970 as after it.
    for (const auto &[moment, text] : std::vector<std::pair<QDateTime, const char *>> {
             {QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0, 999), QTimeZone::utc()), "2024-05-01T08:00:00Z"},
             {QDateTime(QDate(1960, 1, 1), QTime(0, 0, 0, 500), QTimeZone::utc()), "1960-01-01T00:00:00Z"},
             {QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 1), QTimeZone::utc()), "1969-12-31T23:59:59Z"} }) {
        // Moments before 1970 have negative millisecond counts. 23:59:59.001 on the last day of
        // 1969 is -999 ms, and dividing that by 1000 towards zero would give 1970-01-01 instead of
        // the second it belongs to.
        EXPECT_EQ(Iso8601::format(moment), QString::fromLatin1(text));
    }
}
