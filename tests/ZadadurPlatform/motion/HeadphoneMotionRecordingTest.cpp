// The replay file format: what reads, and that every malformed line is refused with its number; only
// regular files of bounded size are read.
#include "motion/HeadphoneMotionRecording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hands text to HeadphoneMotionRecording::parse and real files to readFile, then compares the
// events, or the exact error, that come back. Malformed lines are rows of a table run through one
// parameterised test, so a further rule of the format needs just another row. Errors from parse
// begin with the line number, and readFile puts the path in front of that. Pipes, devices and
// folders are tried in a child process, because a reader that opened them could block or read
// without end.
TEST(HeadphoneMotionRecording, ReadsEveryKindOfLine)
{
    // Eight lines give five events: the comment, the name and the empty line produce none. Between
    // them they mix CRLF and LF endings, tabs and runs of spaces, and a time in exponent form,
    // where 1e1 reads as 10.
    const QString text = QStringLiteral("# recorded at the desk\r\n"
                                        "name  My AirPods Pro\n"
                                        "\n"
                                        "connect 0\n"
                                        "motion 0.1 0 0 0 1 0.01 -0.02 0.03\n"
                                        "\tmotion\t0.2\t0.1 0 0 0.995 0 0 0\n"
                                        "error 0.2 motion sensor   stalled\n"
                                        "disconnect 1e1\n");
    QString error;
    const auto recording = HeadphoneMotionRecording::parse(text, &error);
    // The optional is dereferenced from here on, so a refused text has to end the test at this
    // point.
    ASSERT_TRUE(recording) << error.toStdString();
    EXPECT_EQ(recording->name, "My AirPods Pro");
    ASSERT_EQ(recording->events.size(), 5);
    using Kind = HeadphoneMotionEvent::Kind;
    EXPECT_EQ(recording->events[0].kind, Kind::connect);
    EXPECT_EQ(recording->events[1].kind, Kind::motion);
    EXPECT_DOUBLE_EQ(recording->events[1].motion.timestamp, 0.1);
    // A motion line holds the time, the quaternion as x y z w, then the rotation rate as x y z, so
    // w is the fifth number and the rate's y the seventh.
    EXPECT_DOUBLE_EQ(recording->events[1].motion.attitude.quaternion.w, 1);
    EXPECT_DOUBLE_EQ(recording->events[1].motion.rotationRate.y, -0.02);
    // The quaternion is kept as written: scaled to unit length, 0.1 beside 0.995 would come to
    // about 0.0999988 and fail this comparison.
    EXPECT_DOUBLE_EQ(recording->events[2].motion.attitude.quaternion.x, 0.1);
    EXPECT_EQ(recording->events[3].kind, Kind::error);
    // The three inner spaces survive, so the message has to be taken as the rest of the line, not
    // joined again from split words.
    EXPECT_EQ(recording->events[3].errorMessage, "motion sensor   stalled");
    EXPECT_EQ(recording->events[4].kind, Kind::disconnect);
    EXPECT_DOUBLE_EQ(recording->events[4].time, 10);
}

TEST(HeadphoneMotionRecording, DefaultsToTheReplayName)
{
    const auto recording = HeadphoneMotionRecording::parse(QStringLiteral("connect 0\n"));
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->name, "AirPods (replay)");
}

// One row of the table: a text that must be refused and the whole message it must give.
struct MalformedCase
{
    const char *text;
    const char *expectedError;
};

class MalformedRecording : public testing::TestWithParam<MalformedCase>
{ };

TEST_P(MalformedRecording, IsRefusedNamingTheLine)
{
    QString error;
    EXPECT_FALSE(HeadphoneMotionRecording::parse(QString::fromUtf8(GetParam().text), &error));
    EXPECT_EQ(error.toStdString(), GetParam().expectedError);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedRecording,
    testing::Values(
        MalformedCase {"connect 0\nwiggle 1\n", "line 2: unknown keyword \"wiggle\""},
        MalformedCase {"Connect 0\n", "line 1: unknown keyword \"Connect\""},
        MalformedCase {"connect\n", "line 1: \"connect\" needs a time"},
        MalformedCase {"connect 0 1\n", "line 1: \"connect\" takes 1 numbers, found 2"},
        MalformedCase {"motion 0 0 0 0 1 0 0\n", "line 1: \"motion\" takes 8 numbers, found 7"},
        MalformedCase {"motion 0 0 0 0 1 0 0 0 0\n", "line 1: \"motion\" takes 8 numbers, found 9"},
        MalformedCase {"motion 0 0 0 0 1 0 zero 0\n", "line 1: \"zero\" is not a finite number"},
        MalformedCase {"motion 0 0 0 0 nan 0 0 0\n", "line 1: \"nan\" is not a finite number"},
        MalformedCase {"motion 0 0 0 0 1 0 inf 0\n", "line 1: \"inf\" is not a finite number"},
        MalformedCase {"motion 0 0,5 0 0 1 0 0 0\n", "line 1: \"0,5\" is not a finite number"},
        MalformedCase {"motion 0 0 0 0 0 0 0 0\n", "line 1: the quaternion has length zero"},
        MalformedCase {"motion 0 nan 0 0 1 0 0 0\n", "line 1: \"nan\" is not a finite number"},
        MalformedCase {"motion 0 0 -inf 0 1 0 0 0\n", "line 1: \"-inf\" is not a finite number"},
        MalformedCase {"motion 0 0 0 1e400 1 0 0 0\n", "line 1: \"1e400\" is not a finite number"},
        // Finite components whose squared length overflows or comes to zero cannot be normalised.
        MalformedCase {"motion 0 1e200 0 0 1 0 0 0\n", "line 1: the quaternion is too long to normalise"},
        MalformedCase {"motion 0 -1e155 1e155 1e155 1e155 0 0 0\n", "line 1: the quaternion is too long to normalise"},
        MalformedCase {"motion 0 0 1e-200 0 0 0 0 0\n", "line 1: the quaternion is too short to normalise"},
        MalformedCase {"motion 0 1e-170 -1e-170 0 1e-170 0 0 0\n", "line 1: the quaternion is too short to normalise"},
        // Beyond 2^63 ns the playback clock would wrap round and play the event at once.
        MalformedCase {"connect 1e19\n", "line 1: time \"1e19\" is beyond what the playback clock can count"},
        MalformedCase {"connect 0\nmotion 9223372037 0 0 0 1 0 0 0\n",
                       "line 2: time \"9223372037\" is beyond what the playback clock can count"},
        MalformedCase {"connect -1\n", "line 1: time \"-1\" is not a finite number of seconds ≥ 0"},
        MalformedCase {"connect soon\n", "line 1: time \"soon\" is not a finite number of seconds ≥ 0"},
        MalformedCase {"connect 2\n# note\ndisconnect 1\n", "line 3: time 1 is earlier than the previous event's 2"},
        MalformedCase {"error 1\n", "line 1: \"error\" needs a message"},
        MalformedCase {"name A\nname B\n", "line 2: \"name\" is given twice"},
        MalformedCase {"connect 0\nname A\n", "line 2: \"name\" must come before the first event"},
        MalformedCase {"name\n", "line 1: \"name\" needs a text"}));

// The accepting side of the limits in the table: 9223372036.8 s is still under 2^63 ns, and 1e150
// and 1e-150 square to 1e300 and 1e-300, which a double can hold. The two motion lines also share
// one time, so equal times are allowed and just a step backwards is refused.
TEST(HeadphoneMotionRecording, ExtremeButUsableValuesRead)
{
    QString error;
    const auto recording = HeadphoneMotionRecording::parse(
        QStringLiteral("connect 9223372036\nmotion 9223372036.8 0 0 1e150 1e150 0 0 0\n"
                       "motion 9223372036.8 0 1e-150 0 0 0 0 0\n"),
        &error);
    ASSERT_TRUE(recording) << error.toStdString();
    EXPECT_DOUBLE_EQ(recording->events[0].time, 9223372036);
    // Equal z and w make half the angle 45 degrees, hence a quarter turn about z.
    EXPECT_NEAR(recording->events[1].motion.attitude.yaw(), M_PI / 2, 1e-12);
    // With y as the sole component that is not zero, the rotation is half a turn about y.
    EXPECT_DOUBLE_EQ(recording->events[2].motion.attitude.roll(), M_PI);
}

TEST(HeadphoneMotionRecording, TheSampleRecordingReads)
{
    QString error;
    // HEADPHONE_MOTION_DATA_DIR has to be defined as a string literal, since the compiler joins it
    // to the file name.
    const auto recording =
        HeadphoneMotionRecording::readFile(QStringLiteral(HEADPHONE_MOTION_DATA_DIR "/nod-and-turn.motion"), &error);
    ASSERT_TRUE(recording) << error.toStdString();
    EXPECT_EQ(recording->events.first().kind, HeadphoneMotionEvent::Kind::connect);
    EXPECT_EQ(recording->events.last().kind, HeadphoneMotionEvent::Kind::disconnect);
    // Pins the length of the sample, so adding or removing an event there means changing this
    // number too.
    EXPECT_EQ(recording->events.size(), 92);
}

TEST(HeadphoneMotionRecording, FileErrorsNameThePath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("head.motion"));
    QString error;
    // Nothing has been written at this path yet, so this is the case of a missing file.
    EXPECT_FALSE(HeadphoneMotionRecording::readFile(path, &error));
    EXPECT_TRUE(error.startsWith(path + QStringLiteral(": "))) << error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("connect 0\nmotion 1 0 0 0\n");
    // Closing flushes the buffered text to disk; without it the reader might find an empty file.
    file.close();
    EXPECT_FALSE(HeadphoneMotionRecording::readFile(path, &error));
    EXPECT_EQ(error, path + QStringLiteral(": line 2: \"motion\" takes 8 numbers, found 4"));
}

// In a death-test child with a deadline and a memory bound, so that a reader that blocks or never ends
// fails the test instead of hanging it or filling the machine's memory. Exits 0 when the file is
// refused, with the reason on stderr.
[[noreturn]] void readBounded(const QString &path)
{
    // SIGALRM kills the child after 20 seconds, which is not an exit with code 0, so the death
    // test fails.
    alarm(20);
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        // The first field of statm is the size of the process's address space, in pages.
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    // RLIMIT_AS counts what is already mapped, so the bound is the present size plus 1 GiB. If
    // statm could not be read, pages is 0 and the bound is 1 GiB in all.
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
    const rlimit bound {limit, limit};
    setrlimit(RLIMIT_AS, &bound);
    QString error;
    const bool read = bool(HeadphoneMotionRecording::readFile(path, &error));
    std::fprintf(stderr, "%s\n", qPrintable(error));
    // Leaves without running static destructors or exit handlers, which belong to the parent test
    // program.
    std::_Exit(read ? 1 : 0);
}

TEST(HeadphoneMotionRecording, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("head.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.motion"));
    // A symbolic link to a device that never reports an end, so the check must look at the link's
    // target and not at the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = dir.filePath(QStringLiteral("folder.motion"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString &path : {fifo, zero, folder}) {
        SCOPED_TRACE(path.toStdString());
        // The pattern is searched for within the child's stderr, so the file name is enough and
        // the temporary folder's path can be left out.
        EXPECT_EXIT(readBounded(path), testing::ExitedWithCode(0),
                    QFileInfo(path).fileName().toStdString() + ": not a regular file");
    }
}

TEST(HeadphoneMotionRecording, FilesAboveTheLimitAreRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.motion"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("connect 0\n");
    // One byte over the limit. Had the content been parsed, the error would name a line instead of
    // the size.
    ASSERT_TRUE(file.resize(HeadphoneMotionRecording::maximumFileSize + 1)); // sparse: takes no disk space
    file.close();
    QString error;
    EXPECT_FALSE(HeadphoneMotionRecording::readFile(path, &error));
    // The 64 is written out here and does not follow a change of maximumFileSize.
    EXPECT_EQ(error, path + QStringLiteral(": larger than 64 MiB"));
}

} // namespace
