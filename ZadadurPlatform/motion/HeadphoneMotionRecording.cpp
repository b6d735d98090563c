#include "motion/HeadphoneMotionRecording.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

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

        const QStringList fields = trimmed.split(separators);
        const QString &keyword = fields.first();

        if (keyword == u"name") {
            if (nameSeen)
                return fail(QStringLiteral("\"name\" is given twice"));
            if (!recording.events.isEmpty())
                return fail(QStringLiteral("\"name\" must come before the first event"));
            const QString name = trimmed.mid(keyword.size()).trimmed();
            if (name.isEmpty())
                return fail(QStringLiteral("\"name\" needs a text"));
            recording.name = name;
            nameSeen = true;
            continue;
        }

        HeadphoneMotionEvent event;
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
        if (expectedFields > 0 && fields.size() != expectedFields) {
            return fail(QStringLiteral("\"%1\" takes %2 numbers, found %3")
                            .arg(keyword)
                            .arg(expectedFields - 1)
                            .arg(fields.size() - 1));
        }
        if (!parseNumber(fields[1], &event.time) || event.time < 0)
            return fail(QStringLiteral("time \"%1\" is not a finite number of seconds ≥ 0").arg(fields[1]));
        if (event.time < previousTime) {
            return fail(QStringLiteral("time %1 is earlier than the previous event's %2")
                            .arg(fields[1])
                            .arg(previousTime));
        }

        if (event.kind == HeadphoneMotionEvent::Kind::motion) {
            double values[7];
            for (int i = 0; i < 7; ++i) {
                if (!parseNumber(fields[i + 2], &values[i]))
                    return fail(QStringLiteral("\"%1\" is not a finite number").arg(fields[i + 2]));
            }
            const HeadphoneQuaternion q {values[0], values[1], values[2], values[3]};
            if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0)
                return fail(QStringLiteral("the quaternion has length zero"));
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
    return recording;
}

std::optional<HeadphoneMotionRecording> HeadphoneMotionRecording::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString reason;
    auto recording = parse(QString::fromUtf8(file.readAll()), &reason);
    if (!recording && error)
        *error = QStringLiteral("%1: %2").arg(path, reason);
    return recording;
}
