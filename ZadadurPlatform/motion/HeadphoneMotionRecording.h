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
//                                  one device-motion update: attitude quaternion (x, y, z, w; any
//                                  non-zero length, it is normalised) and rotation rate (rad/s)
//   error <t> <text>               the source reports a device-motion error with that message
//
// Motion and error lines play only while the earbuds are connected (after a connect line and before the
// next disconnect line).
// <t> is the time in seconds since playback began; it is also the update's motion timestamp. Times
// never decrease from one event line to the next. Fields are separated by spaces or tabs; numbers are
// finite decimals with '.' as separator ("1e-3" is allowed). Keywords are lower case. A line that breaks
// any of these rules is refused with its line number and the reason.
#include "motion/HeadphoneMotionManager.h"

#include <QList>
#include <QString>

#include <optional>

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

    QString name = defaultName;
    QList<HeadphoneMotionEvent> events;

    // nullopt with "line N: reason" in *error for the first line that is not valid.
    static std::optional<HeadphoneMotionRecording> parse(const QString &text, QString *error = nullptr);
    // As parse(), with the path in front of the reason; unreadable files are refused too.
    static std::optional<HeadphoneMotionRecording> readFile(const QString &path, QString *error = nullptr);
};
