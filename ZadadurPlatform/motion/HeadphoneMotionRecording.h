#pragma once
// A recorded head-tracking session that ReplayHeadphoneMotionManager plays back: a line-based UTF-8
// text file.
//
//   # comment                      blank lines and lines starting with '#' are ignored
//   name <text>                    optional, at most once, before the first event: the earbuds'
//                                  Bluetooth name (default "AirPods (replay)"); the earbuds monitoring
//                                  counts connect events only of names holding "AirPods"
//   connect <t>                    the earbuds connect
//   disconnect <t>                 the earbuds disconnect
//   motion <t> <qx> <qy> <qz> <qw> <rx> <ry> <rz>
//                                  one device-motion update: attitude quaternion (x, y, z, w; it is
//                                  normalised, so its length, computed in double precision, must be
//                                  finite and above zero) and rotation rate (rad/s)
//   error <t> <text>               the source reports a device-motion error with that message
//
// Motion and error lines play only while the earbuds are connected (after a connect line and before the
// next disconnect line).
// <t> is the time in seconds since playback began; it is also the update's motion timestamp. Times
// never decrease from one event line to the next, and stay below what the playback clock can count
// (HeadphoneMotionPlaybackClock: about 292 years in nanoseconds). Fields are separated by spaces or tabs; numbers are
// finite decimals with '.' as separator ("1e-3" is allowed). Keywords are lower case. A line that breaks
// any of these rules is refused with its line number and the reason.
//
// Only regular files of at most maximumFileSize bytes are read: a FIFO or device would block or never end.
#include "motion/HeadphoneMotionManager.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// The clock replay times are counted on.
using HeadphoneMotionPlaybackClock = std::chrono::steady_clock;

struct HeadphoneMotionEvent
{
    enum class Kind { connect, disconnect, motion, error };
    Kind kind = Kind::motion;
    double time = 0;
    HeadphoneDeviceMotion motion; // kind motion
    QString errorMessage;         // kind error
};

struct HeadphoneMotionRecording
{
    static inline const QString defaultName = QStringLiteral("AirPods (replay)");
    // About a million motion lines (hours of updates at the earbuds' rate); parsed, such a file takes a
    // few hundred MiB, which is as much as a demo file should cost.
    static constexpr qint64 maximumFileSize = qint64(64) << 20;

    QString name = defaultName;
    QList<HeadphoneMotionEvent> events;

    // nullopt with "line N: reason" in *error for the first line that is not valid.
    static std::optional<HeadphoneMotionRecording> parse(const QString &text, QString *error = nullptr);
    // As parse(), with the path in front of the reason; unreadable files, files that are not regular
    // files and files larger than maximumFileSize are refused too. Never blocks on a FIFO.
    static std::optional<HeadphoneMotionRecording> readFile(const QString &path, QString *error = nullptr);
};
