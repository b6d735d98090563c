#pragma once
// The training-ball game's model. So far it holds the scenario side: the catalogue in play order, the
// active scenario, the joint names of the loaded recording and the enabled joints with their stored
// selection. Each operation is a thin layer over the functions of PreRecordedScenarios.h, fed with the
// model's resources folder and settings store.
//
// Main thread, except readScenarioPoseData, which reads only the resources folder and may run anywhere.
#include "trainingball/PreRecordedScenarios.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QSettings;

class Game3DGameViewModel : public QObject
{
    Q_OBJECT

public:
    // The program's resources and the standard settings store.
    explicit Game3DGameViewModel(QObject *parent = nullptr);
    Game3DGameViewModel(QString resourcesDirectory, std::unique_ptr<QSettings> defaults, QObject *parent = nullptr);
    ~Game3DGameViewModel() override;

    static VideoPoseData remapJointNames(const VideoPoseData &recording) { return ::remapJointNames(recording); }
    static QStringList collectLandmarkNames(const VideoPoseData &recording) { return ::collectLandmarkNames(recording); }
    static QSet<QString> configuredLandmarkNames(const std::optional<PreRecordedScenarioConfig> &scenario,
        const QSet<QString> &available)
    {
        return ::configuredLandmarkNames(scenario, available);
    }

    // Reads, orders and stores the catalogue and returns the starting scenario, which becomes active.
    // Throws like ::loadPrerecordConfig; nothing is stored then.
    PreRecordedScenarioConfig loadPrerecordConfig();
    // As above, with the fallback catalogue installed on any error.
    PreRecordedScenarioConfig loadPrerecordConfigOrDefault();

    // The scenario's recording with unified joint names; throws like ::readScenarioPoseData.
    VideoPoseData readScenarioPoseData(const PreRecordedScenarioConfig &scenario) const;

    // The active scenario's stored selection, limited to allLandmarkNames.
    QSet<QString> loadEnabledLandmarks() const;
    // Writes the active scenario's stored selection.
    void saveEnabledLandmarks(const QSet<QString> &names);
    // For a newly loaded recording: sets allLandmarkNames and enabledLandmarkNames, writing the stored
    // selection when the stored one shares no joint with the recording. Returns the configured names.
    QSet<QString> selectEnabledLandmarks(const VideoPoseData &recording);

    const std::optional<PreRecordedConfig> &prerecordConfig() const { return m_prerecordConfig; }
    const std::vector<PreRecordedScenarioConfig> &scenarioList() const { return m_scenarioList; }
    qsizetype currentScenarioIndex() const { return m_currentScenarioIndex; }
    const std::optional<PreRecordedScenarioConfig> &activeScenarioConfig() const { return m_activeScenarioConfig; }
    const QStringList &allLandmarkNames() const { return m_allLandmarkNames; }
    const QSet<QString> &enabledLandmarkNames() const { return m_enabledLandmarkNames; }

private:
    PreRecordedScenarioConfig install(PreRecordedCatalogue catalogue);
    QLocale collationLocale() const;

    QString m_resourcesDirectory;
    std::unique_ptr<QSettings> m_defaults;

    std::optional<PreRecordedConfig> m_prerecordConfig;
    std::vector<PreRecordedScenarioConfig> m_scenarioList;
    qsizetype m_currentScenarioIndex = 0;
    std::optional<PreRecordedScenarioConfig> m_activeScenarioConfig;
    QStringList m_allLandmarkNames;
    QSet<QString> m_enabledLandmarkNames;
};
