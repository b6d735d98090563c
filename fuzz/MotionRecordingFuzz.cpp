// A headphone motion recording on arbitrary text: refused with a reason, or read into events that keep
// the format's promises (finite times from 0 on that never decrease, a finite non-zero attitude whose
// angles exist once it is normalised, a finite rotation rate, an error message).
#include "FuzzSupport.h"
#include "motion/HeadphoneMotionRecording.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceDiagnostics();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<HeadphoneMotionRecording> recording = HeadphoneMotionRecording::parse(text, &error);
    if (!recording) {
        fuzz::check(error.startsWith(QStringLiteral("line ")), "a refusal names no line");
        return 0;
    }
    fuzz::check(!recording->name.trimmed().isEmpty(), "the recording has no name");

    double previous = 0;
    for (const HeadphoneMotionEvent &event : recording->events) {
        fuzz::check(std::isfinite(event.time) && event.time >= previous, "event times are not finite and ordered");
        previous = event.time;
        if (event.kind == HeadphoneMotionEvent::Kind::error)
            fuzz::check(!event.errorMessage.isEmpty(), "an error event has no message");
        if (event.kind != HeadphoneMotionEvent::Kind::motion)
            continue;
        const HeadphoneDeviceMotion &motion = event.motion;
        const HeadphoneQuaternion &q = motion.attitude.quaternion;
        fuzz::check(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w),
            "a quaternion is not finite");
        fuzz::check(q.x != 0 || q.y != 0 || q.z != 0 || q.w != 0, "a quaternion has length zero");
        fuzz::check(std::isfinite(motion.rotationRate.x) && std::isfinite(motion.rotationRate.y)
                && std::isfinite(motion.rotationRate.z),
            "a rotation rate is not finite");
        fuzz::check(motion.timestamp == event.time, "the motion timestamp is not the event's time");
        fuzz::check(std::isfinite(motion.attitude.pitch()) && std::isfinite(motion.attitude.roll())
                && std::isfinite(motion.attitude.yaw()),
            "the angles of a non-zero attitude are not finite");
    }
    return 0;
}
