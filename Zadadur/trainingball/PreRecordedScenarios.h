#pragma once
// The training-ball game's scenarios: the catalogue "PreRecordedConfig.json", the pose file of each
// scenario, scenario names, their play order and the stored choice of enabled joints. Plain values and
// functions over a resources folder and a settings store; Game3DGameViewModel is a thin layer over them.
//
// Resources are looked up in the resources folder itself, then in its folder "PreRecordedData". Joint
// names are unified joint keys (canonicalJointName) once read. Any thread, as long as one settings
// store is not shared between threads.
#include "levels/BundledResources.h"
#include "levels/VideoPoseData.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

class QSettings;
class QVariant;

// One scenario of the catalogue; every scenario is one level.
struct PreRecordedScenarioConfig
{
    std::optional<QString> id;
    std::optional<qint64> number;
    std::optional<QString> device;      // kept, not interpreted
    std::optional<QString> orientation; // kept, not interpreted
    QString file;                       // pose file, with or without extension
    QStringList landmarks;              // target joints under any naming; may be empty

    friend bool operator==(const PreRecordedScenarioConfig &, const PreRecordedScenarioConfig &) = default;
};

struct PreRecordedConfig
{
    std::optional<QString> defaultScenario;
    std::vector<PreRecordedScenarioConfig> scenarios;

    // Strict: a missing required key, a value of another type or a fractional "number" throws
    // JsonDecodingError; null counts as absent for the optional keys; other keys are ignored.
    static PreRecordedConfig fromJson(const QByteArray &json);

    friend bool operator==(const PreRecordedConfig &, const PreRecordedConfig &) = default;
};

// What stands in for an unusable catalogue: "Default", number 1, "HandsUp.json", no landmarks.
PreRecordedScenarioConfig fallbackScenario();
PreRecordedConfig fallbackConfig();

// A failure of the training-ball loader (error domain "Game3D"); what() is the localized description.
class Game3DLoadError : public std::runtime_error
{
public:
    enum Code { poseFileNotFound = 1, catalogueNotFound = 2, noScenarios = 3 };

    Game3DLoadError(Code code, const QString &description);

    static QString domain() { return QStringLiteral("Game3D"); }
    Code code() const { return m_code; }

private:
    Code m_code;
};

// An error's text as users see it.
QString localizedDescription(const std::exception &error);

// The trimmed id when not blank; else the file's last component without extension; else file as written.
QString scenarioName(const PreRecordedScenarioConfig &scenario);

// Stable: by number (absent last), then by name under a case-insensitive collation of the locale;
// equal keys keep their catalogue order.
void sortScenarios(std::vector<PreRecordedScenarioConfig> &scenarios, const QLocale &locale);

// Position of the scenario to start with in an ordered list: the first whose id, file or file without
// extension equals the trimmed default in any letter case; 0 when the default is absent, blank or
// matches nothing.
qsizetype startingScenarioIndex(const std::vector<PreRecordedScenarioConfig> &ordered,
    const std::optional<QString> &defaultScenario);

// The catalogue as the game uses it: scenarios in play order and where play starts.
struct PreRecordedCatalogue
{
    PreRecordedConfig config;
    qsizetype startIndex = 0;

    const PreRecordedScenarioConfig &startingScenario() const { return config.scenarios.at(size_t(startIndex)); }
};

// Finds, reads, orders the catalogue and chooses the start. Throws Game3DLoadError (codes 2 and 3),
// RecordFile::Error or JsonDecodingError.
PreRecordedCatalogue loadPrerecordConfig(const QString &resourcesDirectory, const QLocale &locale);
// Never fails: on any error prints one console line and returns the fallback catalogue.
PreRecordedCatalogue loadPrerecordConfigOrDefault(const QString &resourcesDirectory, const QLocale &locale);

// The scenario's recording with unified joint names. A file without extension is looked up as ".json".
// Throws Game3DLoadError (code 1), RecordFile::Error or JsonDecodingError.
VideoPoseData readScenarioPoseData(const QString &resourcesDirectory, const PreRecordedScenarioConfig &scenario);

inline const QString enabledLandmarksDefaultsBaseKey = QStringLiteral("Game3DViewController.EnabledLandmarks");
// The base key, ".", then the scenario name; "Default" stands in for no scenario.
QString enabledLandmarksKey(const std::optional<PreRecordedScenarioConfig> &scenario);

// The distinct joint names of every frame's primary pose, ascending.
QStringList collectLandmarkNames(const VideoPoseData &recording);
// The scenario's landmarks as unified keys, limited to the available names; empty without a scenario.
QSet<QString> configuredLandmarkNames(const std::optional<PreRecordedScenarioConfig> &scenario,
    const QSet<QString> &available);

// A stored selection: a list of names; anything else (absent, another type, an empty list, a list with
// something that is not text) is none.
std::optional<QStringList> storedLandmarkSelection(const QVariant &value);
// The stored selection under key limited to the names given; empty when there is none.
QSet<QString> loadEnabledLandmarks(const QSettings &defaults, const QString &key, const QStringList &names);
// Replaces the stored selection under key (names in ascending order).
void saveEnabledLandmarks(QSettings &defaults, const QString &key, const QSet<QString> &names);

struct EnabledLandmarkChoice
{
    QSet<QString> enabled;
    bool write = false; // whether enabled must be stored as the new selection
};

// The stored names that are available when there are any and they keep at least one configured name
// (nothing written); otherwise the configured names, else every available name, to be written.
EnabledLandmarkChoice chooseEnabledLandmarks(const QSet<QString> &available, const QSet<QString> &configured,
    const QSet<QString> &stored);
