#include "trainingball/Game3DGameViewModel.h"

#include "localization/AppLanguage.h"
#include "system/ResourceLocator.h"
#include "system/StandardSettings.h"

#include <QSettings>

Game3DGameViewModel::Game3DGameViewModel(QObject *parent)
    : Game3DGameViewModel(ResourceLocator::resourcesDirectory(), openStandardSettings(), parent)
{
}

Game3DGameViewModel::Game3DGameViewModel(QString resourcesDirectory, std::unique_ptr<QSettings> defaults,
    QObject *parent)
    : QObject(parent)
    , m_resourcesDirectory(std::move(resourcesDirectory))
    , m_defaults(std::move(defaults))
{
}

Game3DGameViewModel::~Game3DGameViewModel() = default;

QLocale Game3DGameViewModel::collationLocale() const
{
    return AppLanguage::stored(*m_defaults).locale();
}

PreRecordedScenarioConfig Game3DGameViewModel::install(PreRecordedCatalogue catalogue)
{
    m_scenarioList = catalogue.config.scenarios;
    m_currentScenarioIndex = catalogue.startIndex;
    m_activeScenarioConfig = catalogue.startingScenario();
    m_prerecordConfig = std::move(catalogue.config);
    return *m_activeScenarioConfig;
}

PreRecordedScenarioConfig Game3DGameViewModel::loadPrerecordConfig()
{
    return install(::loadPrerecordConfig(m_resourcesDirectory, collationLocale()));
}

PreRecordedScenarioConfig Game3DGameViewModel::loadPrerecordConfigOrDefault()
{
    return install(::loadPrerecordConfigOrDefault(m_resourcesDirectory, collationLocale()));
}

VideoPoseData Game3DGameViewModel::readScenarioPoseData(const PreRecordedScenarioConfig &scenario) const
{
    return ::readScenarioPoseData(m_resourcesDirectory, scenario);
}

QSet<QString> Game3DGameViewModel::loadEnabledLandmarks() const
{
    return ::loadEnabledLandmarks(*m_defaults, enabledLandmarksKey(m_activeScenarioConfig), m_allLandmarkNames);
}

void Game3DGameViewModel::saveEnabledLandmarks(const QSet<QString> &names)
{
    ::saveEnabledLandmarks(*m_defaults, enabledLandmarksKey(m_activeScenarioConfig), names);
}

QSet<QString> Game3DGameViewModel::selectEnabledLandmarks(const VideoPoseData &recording)
{
    m_allLandmarkNames = collectLandmarkNames(recording);
    const QSet<QString> available(m_allLandmarkNames.begin(), m_allLandmarkNames.end());
    const QSet<QString> configured = configuredLandmarkNames(m_activeScenarioConfig, available);
    const EnabledLandmarkChoice choice = chooseEnabledLandmarks(available, configured, loadEnabledLandmarks());
    m_enabledLandmarkNames = choice.enabled;
    if (choice.write)
        saveEnabledLandmarks(choice.enabled);
    return configured;
}
