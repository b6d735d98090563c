/*
 * Loads the catalogue of recorded pose scenarios, reads the recording that a scenario names and
 * works out which of its joints are enabled. Loading decodes the JSON, sorts the scenarios and
 * then picks the starting one, in that order, because the start is an index into the sorted list.
 * Failures travel as exceptions until loadPrerecordConfigOrDefault replaces them with a built-in
 * catalogue. For the joints, the recording's own names limit both the configured and the stored
 * selection before chooseEnabledLandmarks weighs one against the other.
 */
#include "trainingball/PreRecordedScenarios.h"

#include "levels/RecordFile.h"
#include "localization/Localized.h"
#include "pose/Pose.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

namespace {
const QString kCatalogueFile = QStringLiteral("PreRecordedConfig.json");

// Null counts as absent for the catalogue's optional keys.
bool isPresent(const QJsonValue &object, const QString &key)
{
    // toObject() gives an empty object for a value of another type, so every key then counts as
    // absent.
    const QJsonValue value = object.toObject().value(key);
    return !value.isUndefined() && !value.isNull();
}

std::optional<QString> optionalString(const JsonRecordReader &reader, const QJsonValue &object, const QString &key)
{
    return isPresent(object, key) ? std::optional(reader.string(key)) : std::nullopt;
}

PreRecordedScenarioConfig decodeScenario(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    PreRecordedScenarioConfig scenario;
    scenario.id = optionalString(reader, value, QStringLiteral("id"));
    if (isPresent(value, QStringLiteral("number")))
        scenario.number = reader.integer(QStringLiteral("number"));
    scenario.device = optionalString(reader, value, QStringLiteral("device"));
    scenario.orientation = optionalString(reader, value, QStringLiteral("orientation"));
    // Read without the presence test, unlike the optional keys above, so a missing file name is
    // left to the reader to deal with.
    scenario.file = reader.string(QStringLiteral("file"));
    for (const QString &landmark : reader.strings(QStringLiteral("landmarks")))
        scenario.landmarks.append(landmark);
    return scenario;
}

// Path extension as a file name carries it: after the last dot of the last component, unless that dot
// starts the component.
qsizetype extensionDot(const QString &file)
{
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // "HandsUp.json" gives 7. ".hidden" gives -1 because its dot starts the name, and "a.b/clip"
    // gives -1 because its dot lies before the slash.
    return dot > slash + 1 ? dot : -1;
}

QString withoutExtension(const QString &file)
{
    const qsizetype dot = extensionDot(file);
    return dot < 0 ? file : file.left(dot);
}

QString extensionOf(const QString &file)
{
    const qsizetype dot = extensionDot(file);
    return dot < 0 ? QString() : file.mid(dot + 1);
}

void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Output to a pipe or file is buffered, so without the flush the line could appear much later.
    std::fflush(stdout);
}
} // namespace

PreRecordedConfig PreRecordedConfig::fromJson(const QByteArray &json)
{
    const QJsonValue document = JsonRecordReader::parseDocument(json);
    const JsonRecordReader reader(document, {});
    PreRecordedConfig config;
    config.defaultScenario = optionalString(reader, document, QStringLiteral("defaultScenario"));
    reader.forEach(QStringLiteral("scenarios"), [&](const QJsonValue &item, const QString &path) {
        config.scenarios.push_back(decodeScenario(item, path));
    });
    return config;
}

PreRecordedScenarioConfig fallbackScenario()
{
    PreRecordedScenarioConfig scenario;
    scenario.id = QStringLiteral("Default");
    scenario.number = 1;
    scenario.file = QStringLiteral("HandsUp.json");
    return scenario;
}

PreRecordedConfig fallbackConfig()
{
    // One entry keeps the rule that a catalogue is never empty, so the starting index 0 used with
    // it is valid.
    return PreRecordedConfig{std::nullopt, {fallbackScenario()}};
}

Game3DLoadError::Game3DLoadError(Code code, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_code(code)
{
}

QString localizedDescription(const std::exception &error)
{
    // toStdString() stores the text as UTF-8 in Game3DLoadError, so decoding it as UTF-8 brings
    // Chinese messages back intact.
    return QString::fromUtf8(error.what());
}

QString scenarioName(const PreRecordedScenarioConfig &scenario)
{
    // A blank id counts as none, and "clips/HandsUp.json" is then named "HandsUp". The name is
    // also part of the key in enabledLandmarksKey, so a change to this rule would cut scenarios
    // off from their saved selections.
    if (scenario.id) {
        const QString trimmed = scenario.id->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    const QString stem = withoutExtension(QFileInfo(scenario.file).fileName());
    return stem.isEmpty() ? scenario.file : stem;
}

void sortScenarios(std::vector<PreRecordedScenarioConfig> &scenarios, const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QString> names;
    names.reserve(scenarios.size());
    for (const PreRecordedScenarioConfig &scenario : scenarios)
        names.push_back(scenarioName(scenario));
    // Indices are sorted instead of the scenarios, so each index still finds its precomputed name
    // while the order changes.
    std::vector<size_t> order(scenarios.size());
    std::iota(order.begin(), order.end(), 0);
    constexpr qint64 unnumbered = std::numeric_limits<qint64>::max();
    // Number comes first, then the name without regard to case. A scenario without a number counts
    // as the largest value: 2, none, 1 becomes 1, 2, none. Full ties keep the catalogue's order
    // because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const qint64 numberA = scenarios[a].number.value_or(unnumbered);
        const qint64 numberB = scenarios[b].number.value_or(unnumbered);
        if (numberA != numberB)
            return numberA < numberB;
        return collator.compare(names[a], names[b]) < 0;
    });
    std::vector<PreRecordedScenarioConfig> ordered;
    ordered.reserve(scenarios.size());
    // Each index occurs once, so no scenario is moved from twice.
    for (size_t index : order)
        ordered.push_back(std::move(scenarios[index]));
    scenarios = std::move(ordered);
}

qsizetype startingScenarioIndex(const std::vector<PreRecordedScenarioConfig> &ordered,
    const std::optional<QString> &defaultScenario)
{
    // The wanted name is trimmed and lower-cased, while the scenario's texts are only lower-cased.
    // It may be an id, a file or a file without extension, but a folder counts:
    // "clips/HandsUp.json" matches "clips/handsup", not "handsup". The first match in sorted order
    // wins.
    const QString wanted = defaultScenario.value_or(QString()).trimmed().toLower();
    if (wanted.isEmpty())
        return 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const PreRecordedScenarioConfig &scenario = ordered[i];
        if ((scenario.id && scenario.id->toLower() == wanted) || scenario.file.toLower() == wanted
            || withoutExtension(scenario.file).toLower() == wanted)
            return qsizetype(i);
    }
    return 0;
}

PreRecordedCatalogue loadPrerecordConfig(const QString &resourcesDirectory, const QLocale &locale)
{
    const std::optional<QString> path = findPreRecordedResource(resourcesDirectory, kCatalogueFile);
    if (!path)
        throw Game3DLoadError(Game3DLoadError::catalogueNotFound, QStringLiteral("未找到 PreRecordedConfig.json"));
    // A catalogue is a few kilobytes; the metadata limit leaves ample room.
    PreRecordedConfig config = PreRecordedConfig::fromJson(RecordFile::read(AT_FDCWD, *path, RecordFile::metaLimit));
    // Checked before the start is chosen, since startingScenarioIndex answers 0 even for an empty
    // list.
    if (config.scenarios.empty())
        throw Game3DLoadError(Game3DLoadError::noScenarios, QStringLiteral("配置文件中的 scenarios 为空"));
    sortScenarios(config.scenarios, locale);
    const qsizetype start = startingScenarioIndex(config.scenarios, config.defaultScenario);
    return PreRecordedCatalogue{std::move(config), start};
}

PreRecordedCatalogue loadPrerecordConfigOrDefault(const QString &resourcesDirectory, const QLocale &locale)
{
    // A missing, unreadable or empty catalogue ends up here alike, so the caller gets a scenario
    // to show and the reason goes to standard output.
    try {
        return loadPrerecordConfig(resourcesDirectory, locale);
    } catch (const std::exception &error) {
        printLine(QStringLiteral("⚠️ 载入预录制配置失败: ") + localizedDescription(error)
            + QStringLiteral("，使用默认 HandsUp.json"));
        return PreRecordedCatalogue{fallbackConfig(), 0};
    }
}

VideoPoseData readScenarioPoseData(const QString &resourcesDirectory, const PreRecordedScenarioConfig &scenario)
{
    // "HandsUp" and "HandsUp." both become "HandsUp.json", while a name with its own extension
    // keeps it.
    QString extension = extensionOf(scenario.file);
    if (extension.isEmpty())
        extension = QStringLiteral("json");
    const QString name = withoutExtension(scenario.file) + QLatin1Char('.') + extension;
    const std::optional<QString> path = findPreRecordedResource(resourcesDirectory, name);
    if (!path) {
        // One formatting pass: a "%1" or "%@" inside the file name stays as written.
        throw Game3DLoadError(Game3DLoadError::poseFileNotFound,
            localizedFormat(QStringLiteral("找不到数据文件: %@"), scenario.file));
    }
    // Remapping at the point of reading means that the joint names collected from the recording
    // later are already the remapped ones.
    return remapJointNames(VideoPoseData::fromFile(*path));
}

QString enabledLandmarksKey(const std::optional<PreRecordedScenarioConfig> &scenario)
{
    // Without a scenario the key ends in ".Default", the same key that the fallback scenario gets
    // through its id.
    return enabledLandmarksDefaultsBaseKey + QLatin1Char('.')
        + (scenario ? scenarioName(*scenario) : QStringLiteral("Default"));
}

QStringList collectLandmarkNames(const VideoPoseData &recording)
{
    // All frames are searched because a joint may be present in only some of them. Frames without
    // a primary pose add nothing.
    QSet<QString> names;
    for (const FrameData &frame : recording.frames()) {
        if (const std::optional<PoseDataRecord> pose = VideoPoseData::getPrimaryPose(frame)) {
            for (const LandmarkData &landmark : pose->landmarks())
                names.insert(landmark.name());
        }
    }
    // A QSet has no fixed order, so sorting gives the same list on each run.
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QSet<QString> configuredLandmarkNames(const std::optional<PreRecordedScenarioConfig> &scenario,
    const QSet<QString> &available)
{
    QSet<QString> names;
    if (!scenario)
        return names;
    // Names are made canonical before the lookup, and those the recording lacks are dropped, so
    // the result is a subset of available. An empty result is treated by chooseEnabledLandmarks as
    // no configuration.
    for (const QString &landmark : scenario->landmarks) {
        const QString key = canonicalJointName(landmark);
        if (available.contains(key))
            names.insert(key);
    }
    return names;
}

std::optional<QStringList> storedLandmarkSelection(const QVariant &value)
{
    QStringList names;
    switch (value.typeId()) {
    case QMetaType::QStringList: names = value.toStringList(); break;
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList()) {
            // One entry that is not text rejects the whole list instead of yielding a partial
            // selection.
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            names.append(item.toString());
        }
        break;
    // The settings file writes a list of one name as that name alone, and reads it back as text.
    case QMetaType::QString: names = QStringList{value.toString()}; break;
    default: return std::nullopt;
    }
    // An empty list counts as nothing stored, so saving an empty selection does not bring back an
    // empty one.
    if (names.isEmpty())
        return std::nullopt;
    return names;
}

QSet<QString> loadEnabledLandmarks(const QSettings &defaults, const QString &key, const QStringList &names)
{
    const std::optional<QStringList> stored = storedLandmarkSelection(defaults.value(key));
    if (!stored)
        return {};
    // Names the recording no longer has are dropped. If none remain, the result is empty, just as
    // when nothing was stored.
    const QSet<QString> known(names.begin(), names.end());
    QSet<QString> result;
    for (const QString &name : *stored) {
        if (known.contains(name))
            result.insert(name);
    }
    return result;
}

void saveEnabledLandmarks(QSettings &defaults, const QString &key, const QSet<QString> &names)
{
    // Sorting makes equal selections write equal values, whatever order the set yields.
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    defaults.setValue(key, sorted);
}

EnabledLandmarkChoice chooseEnabledLandmarks(const QSet<QString> &available, const QSet<QString> &configured,
    const QSet<QString> &stored)
{
    // With available A, B, C and configured C, a stored A, C is kept as it is. A stored A, B would
    // hide C, so the result is C alone.
    QSet<QString> kept = available;
    kept.intersect(stored);
    // A selection that hides every configured joint would leave the level without targets.
    const bool hidesEveryConfigured = !configured.isEmpty() && !kept.intersects(configured);
    if (!kept.isEmpty() && !hidesEveryConfigured)
        return {kept, false};
    // Also reached when nothing usable was stored. The true tells the caller that the stored
    // selection was replaced, by the configured joints or, if there are none, by all available
    // ones.
    return {configured.isEmpty() ? available : configured, true};
}
