// The runner's performance gate over one soak measurement: reads the measurement as a JSON object on
// standard input (the gate's field names; visionStages as a list of {name, webP95, baselineP95,
// baselineSpread, fixedNoiseFloor}; a figure that is missing or null counts as not measured and fails)
// and prints {"measurement": …, "verdict": {"passed": …, "failingCriteria": […]}} as one line.
// With --thermal it prints the machine's thermal state instead (nominal, fair, serious or critical).
// bench/marathon-soak assembles the measurement from a harness run.
#include "marathon/MarathonPerformanceGate.h"
#include "system/ThermalState.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
using namespace MarathonPerformanceGate;
constexpr double notMeasured = std::numeric_limits<double>::quiet_NaN();

double number(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : notMeasured;
}

// Counts that were not measured cannot pass an "at most" check: they read as the largest count, and
// their criterion (by its key) reports null as measured.
std::int64_t count(const QJsonObject &object, const char *key, const char *criterionKey, QStringList &notMeasured)
{
    const double value = number(object, key);
    if (std::isfinite(value))
        return std::int64_t(value);
    notMeasured << QLatin1String(criterionKey);
    return std::numeric_limits<std::int64_t>::max();
}

QJsonValue json(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--thermal") {
        static const char *const names[] = {"nominal", "fair", "serious", "critical"};
        std::printf("%s\n", names[int(KernelThermalState().thermalState())]);
        return 0;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read standard input\n");
        return 2;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (!document.isObject()) {
        std::fprintf(stderr, "the measurement is not a JSON object: %s\n", qPrintable(error.errorString()));
        return 2;
    }
    const QJsonObject in = document.object();
    Measurement m;
    m.steadyFPS = number(in, "steadyFPS");
    m.lowFPS = number(in, "lowFPS");
    m.presentedFrameP95Millis = number(in, "presentedFrameP95Millis");
    m.longFrameRatio = number(in, "longFrameRatio");
    m.syncHz = number(in, "syncHz");
    m.ackP95Millis = number(in, "ackP95Millis");
    m.memoryGrowthLast5MinMB = number(in, "memoryGrowthLast5MinMB");
    m.extraMemoryMB = number(in, "extraMemoryMB");
    m.cpuFactor = number(in, "cpuFactor");
    for (const QJsonValue &value : in.value("visionStages").toArray()) {
        const QJsonObject stage = value.toObject();
        m.visionStages.push_back({stage.value("name").toString(), number(stage, "webP95"),
                                  number(stage, "baselineP95"), number(stage, "baselineSpread"),
                                  number(stage, "fixedNoiseFloor")});
    }
    QStringList notMeasured;
    m.webGLContextLost = count(in, "webGLContextLost", "webGLContextLost", notMeasured);
    m.restarts = count(in, "restarts", "restarts", notMeasured);
    m.stableSeconds = number(in, "stableSeconds");
    m.visionOutputRatio = number(in, "visionOutputRatio");
    m.resourceLoadFailures = count(in, "resourceLoadFailures", "resourceLoadFailures", notMeasured);
    m.blackFrames = count(in, "blackFrames", "blackFrames", notMeasured);
    m.maxBridgeQueueDepth = count(in, "maxBridgeQueueDepth", "bridgeQueueDepth", notMeasured);
    // Yes/no outcomes that were not established count against the run.
    m.enteredSeriousOrCriticalThermalState = in.value("enteredSeriousOrCriticalThermalState").toBool(true);
    m.deterministicReplayPassed = in.value("deterministicReplayPassed").toBool(false);
    m.lifecycleValidationPassed = in.value("lifecycleValidationPassed").toBool(false);

    const Verdict verdict = evaluate(m);
    QJsonArray failing;
    for (const FailedCriterion &criterion : verdict.failingCriteria)
        failing.append(QJsonObject{{"key", criterion.key},
                                   {"name", criterion.name},
                                   {"measured", notMeasured.contains(criterion.key) ? QJsonValue(QJsonValue::Null)
                                                                                    : json(criterion.measured)},
                                   {"required", json(criterion.required)},
                                   {"comparator", QString::fromLatin1(rawValue(criterion.comparator))}});
    const QJsonObject report{{"measurement", in},
                             {"verdict", QJsonObject{{"passed", verdict.passed}, {"failingCriteria", failing}}}};
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}
