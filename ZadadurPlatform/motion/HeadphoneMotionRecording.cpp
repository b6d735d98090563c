/*
 * Reads a recording from disk and turns its text into a list of timed events, refusing the whole
 * file at the first invalid line. readFile() checks type and size on the open descriptor, loads
 * the bytes within the limit and passes them to parse(), adding the path to whatever reason comes
 * back. parse() guarantees what playback relies on: times that never decrease and fit the clock,
 * finite numbers, and quaternions that can be normalised.
 */
#include "motion/HeadphoneMotionRecording.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ticks of the playback clock are 64-bit integers: a time beyond them wraps round and plays at once.
bool fitsPlaybackClock(double seconds)
{
    using Clock = HeadphoneMotionPlaybackClock;
    // With nanosecond ticks, 9e9 seconds make 9e18 ticks, below 2^63 (about 9.22e18), and pass;
    // 1e10 seconds make 1e19 and do not.
    const double ticks = std::chrono::duration<double, Clock::period>(std::chrono::duration<double>(seconds)).count();
    // -min is a power of two, exact as a double, unlike max.
    return ticks < -double(std::numeric_limits<Clock::rep>::min());
}

bool parseNumber(const QString &field, double *value)
{
    bool ok = false;
    // QString::toDouble reads the C locale: '.' as separator only.
    const double parsed = field.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

} // namespace

std::optional<HeadphoneMotionRecording> HeadphoneMotionRecording::parse(const QString &text, QString *error)
{
    HeadphoneMotionRecording recording;
    bool nameSeen = false;
    double previousTime = 0;
    const QStringList lines = text.split(u'\n');
    static const QRegularExpression separators(QStringLiteral("[ \\t]+"));

    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Counted from 1 and including blank and comment lines, so the number matches what a text
        // editor shows.
        const int lineNumber = int(index) + 1;
        auto fail = [&](const QString &reason) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(reason);
            return std::nullopt;
        };
        QString line = lines[index];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;

        // The line is already trimmed and not empty, so there is at least one field and the first
        // one is the keyword.
        const QStringList fields = trimmed.split(separators);
        const QString &keyword = fields.first();

        if (keyword == u"name") {
            if (nameSeen)
                return fail(QStringLiteral("\"name\" is given twice"));
            if (!recording.events.isEmpty())
                return fail(QStringLiteral("\"name\" must come before the first event"));
            // Cut from the line rather than joined from the fields, so spacing inside the name
            // survives: two spaces between words stay two.
            const QString name = trimmed.mid(keyword.size()).trimmed();
            if (name.isEmpty())
                return fail(QStringLiteral("\"name\" needs a text"));
            recording.name = name;
            nameSeen = true;
            continue;
        }

        HeadphoneMotionEvent event;
        // Field counts include the keyword: 2 is keyword and time, 9 adds four quaternion and
        // three rate numbers, and -1 leaves the count open for free text.
        qsizetype expectedFields = 2;
        if (keyword == u"connect") {
            event.kind = HeadphoneMotionEvent::Kind::connect;
        } else if (keyword == u"disconnect") {
            event.kind = HeadphoneMotionEvent::Kind::disconnect;
        } else if (keyword == u"motion") {
            event.kind = HeadphoneMotionEvent::Kind::motion;
            expectedFields = 9;
        } else if (keyword == u"error") {
            event.kind = HeadphoneMotionEvent::Kind::error;
            expectedFields = -1;
        } else {
            return fail(QStringLiteral("unknown keyword \"%1\"").arg(keyword));
        }

        if (fields.size() < 2)
            return fail(QStringLiteral("\"%1\" needs a time").arg(keyword));
        // The message leaves the keyword out of its counts: "connect 1 2" has three fields and is
        // reported as taking 1 number, found 2.
        if (expectedFields > 0 && fields.size() != expectedFields) {
            return fail(QStringLiteral("\"%1\" takes %2 numbers, found %3")
                            .arg(keyword)
                            .arg(expectedFields - 1)
                            .arg(fields.size() - 1));
        }
        if (!parseNumber(fields[1], &event.time) || event.time < 0)
            return fail(QStringLiteral("time \"%1\" is not a finite number of seconds ≥ 0").arg(fields[1]));
        if (!fitsPlaybackClock(event.time))
            return fail(QStringLiteral("time \"%1\" is beyond what the playback clock can count").arg(fields[1]));
        // Equal times are allowed; such events keep the order of their lines.
        if (event.time < previousTime) {
            return fail(QStringLiteral("time %1 is earlier than the previous event's %2")
                            .arg(fields[1])
                            .arg(previousTime));
        }

        if (event.kind == HeadphoneMotionEvent::Kind::motion) {
            double values[7];
            // The offset of 2 skips keyword and time. Values 0 to 3 become the quaternion, 4 to 6
            // the rotation rate.
            for (int i = 0; i < 7; ++i) {
                if (!parseNumber(fields[i + 2], &values[i]))
                    return fail(QStringLiteral("\"%1\" is not a finite number").arg(fields[i + 2]));
            }
            const HeadphoneQuaternion q {values[0], values[1], values[2], values[3]};
            if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0)
                return fail(QStringLiteral("the quaternion has length zero"));
            // Computed as the attitude normalises it: it must be finite and above zero to divide by.
            const double squaredLength = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
            // A component of 1e200 is finite, but its square overflows to infinity.
            if (!std::isfinite(squaredLength))
                return fail(QStringLiteral("the quaternion is too long to normalise"));
            // The opposite case: components of 1e-200 are not zero, yet their squares underflow to
            // zero.
            if (!(squaredLength > 0))
                return fail(QStringLiteral("the quaternion is too short to normalise"));
            event.motion.attitude.quaternion = q;
            event.motion.rotationRate = {values[4], values[5], values[6]};
            event.motion.timestamp = event.time;
        } else if (event.kind == HeadphoneMotionEvent::Kind::error) {
            // The message is the rest of the line after the time, spacing kept.
            const qsizetype timeAt = trimmed.indexOf(fields[1], keyword.size());
            event.errorMessage = trimmed.mid(timeAt + fields[1].size()).trimmed();
            if (event.errorMessage.isEmpty())
                return fail(QStringLiteral("\"error\" needs a message"));
        }

        previousTime = event.time;
        recording.events.append(event);
    }
    // A text without events is valid and gives an empty recording.
    return recording;
}

std::optional<HeadphoneMotionRecording> HeadphoneMotionRecording::readFile(const QString &path, QString *error)
{
    auto refuse = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reason);
        return std::nullopt;
    };
    // Opened without blocking, so that a FIFO with no writer cannot hold the reader; the type is then
    // taken from what was opened, not from the name, which may change in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(qt_error_string(errno));
    // Closes the descriptor on every way out. The QFile below is told not to close it, so it is
    // closed exactly once.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return refuse(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return refuse(QStringLiteral("not a regular file"));
    const QString tooLarge = QStringLiteral("larger than %1 MiB").arg(maximumFileSize >> 20);
    if (info.st_size > maximumFileSize)
        return refuse(tooLarge);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return refuse(file.errorString());
    // The limit holds while reading too: the file may grow, or not say its size (as /proc files).
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char chunk[1 << 16];
    qint64 count = 0;
    while ((count = file.read(chunk, sizeof chunk)) > 0) {
        // Tested before appending, so the buffer never holds more than the limit; a file of
        // exactly that size is accepted.
        if (bytes.size() + count > maximumFileSize)
            return refuse(tooLarge);
        bytes.append(chunk, qsizetype(count));
    }
    // read() returns 0 at the end of the file and a negative count on failure, so a partly read
    // file is not parsed.
    if (count < 0)
        return refuse(file.errorString());
    QString reason;
    auto recording = parse(QString::fromUtf8(bytes), &reason);
    if (!recording)
        return refuse(reason);
    return recording;
}
