#include "trainingball/Game3DGameViewModel.h"

#include "trainingball/TrainingBallCamera.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameCameraList.h"
#include "localization/AppLanguage.h"
#include "localization/Localized.h"
#include "system/MediaClock.h"
#include "system/PrivacySettingsPane.h"
#include "system/ResourceLocator.h"
#include "system/SoundEffects.h"
#include "system/SoundFiles.h"
#include "system/StandardSettings.h"
#include "support/ProgramSounds.h"

#include <QAudioOutput>
#include <QDebug>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QMetaEnum>
#include <QSettings>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <variant>

Q_LOGGING_CATEGORY(lcGame3D, "zadadur.trainingball.Game3DGameViewModel", QtInfoMsg)

namespace {

// The hit through the program's short-sound output; nothing to play when the file does not decode.
std::function<void()> loadEffect(const QString &file)
{
    QString error;
    std::shared_ptr<SoundEffect> effect = SoundEffect::fromFile(file, &error);
    if (!effect) {
        qInfo().noquote() << QStringLiteral("[Game3D] Failed to load collision sound: ") + error;
        return {};
    }
    return [effect] { effect->play(); };
}

} // namespace

Game3DGameViewModel::Dependencies Game3DGameViewModel::Dependencies::standard()
{
    Dependencies d;
    d.mediaClock = [] { return currentMediaTime(); };
    d.makeVideoCapture = [] { return makeTrainingBallCapture(); };
    d.makeProcessingChain = makeTrainingBallChain;
    d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    d.resolveCamera = [](const QList<CameraDeviceInfo> &cameras) { return resolvePreferredOrBestCamera(cameras); };
    d.storePreferredCamera = [](const QString &id) { CameraPreferences::setPreferredUniqueID(id); };
    d.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    d.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    d.openPrivacySettings = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
    return d;
}

Game3DGameViewModel::Game3DGameViewModel(QObject *parent)
    : Game3DGameViewModel(ResourceLocator::resourcesDirectory(), openStandardSettings(), Dependencies::standard(),
          parent)
{
}

Game3DGameViewModel::Game3DGameViewModel(QString resourcesDirectory, std::unique_ptr<QSettings> defaults,
    QObject *parent)
    : Game3DGameViewModel(std::move(resourcesDirectory), std::move(defaults), Dependencies::standard(), parent)
{
}

Game3DGameViewModel::Game3DGameViewModel(QString resourcesDirectory, std::unique_ptr<QSettings> defaults,
    Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_resourcesDirectory(std::move(resourcesDirectory))
    , m_defaults(std::move(defaults))
    , m_dependencies(std::move(dependencies))
    , m_levelTitle(localized(QStringLiteral("关卡")))
    , m_levelProgress(localized(QStringLiteral("等待加载...")))
{
    if (!m_dependencies.mediaClock)
        m_dependencies.mediaClock = [] { return currentMediaTime(); };
    if (!m_dependencies.loadShortSound)
        m_dependencies.loadShortSound = &loadEffect;
    if (m_dependencies.authorizationStatusProvider)
        m_authorizationStatus = m_dependencies.authorizationStatusProvider();
    m_animationTimer.setInterval(int(1000 / playbackTimerFPS));
    m_animationTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_animationTimer, &QTimer::timeout, this, &Game3DGameViewModel::tick);
}

Game3DGameViewModel::~Game3DGameViewModel()
{
    m_animationTimer.stop();
    if (m_videoProcessingChain) {
        m_videoProcessingChain->setDelegate(nullptr);
        m_videoProcessingChain->stopProcessing();
    }
}

double Game3DGameViewModel::now() const
{
    return m_dependencies.mediaClock();
}

void Game3DGameViewModel::after(double seconds, std::function<void()> action)
{
    if (m_dependencies.scheduleAfter) {
        m_dependencies.scheduleAfter(seconds, std::move(action));
        return;
    }
    QTimer::singleShot(int(seconds * 1000), this, std::move(action));
}

QString Game3DGameViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

void Game3DGameViewModel::setShowCameraPreview(bool shown)
{
    publish(m_showCameraPreview, shown);
}

// ---- Scenarios ----

QLocale Game3DGameViewModel::collationLocale() const
{
    const quint64 revision = standardSettingsRevision();
    if (!m_collationLocale || m_collationLocaleRevision != revision) {
        m_collationLocale = AppLanguage::stored(*m_defaults).locale();
        m_collationLocaleRevision = revision;
    }
    return *m_collationLocale;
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

// ---- Set-up ----

void Game3DGameViewModel::setupScene()
{
    if (m_sceneSetUp)
        return;
    m_sceneSetUp = true;
    SceneCamera &camera = m_scene.camera;
    camera.fieldOfView = float(cameraFOV);
    camera.nearPlane = 0.01f;
    camera.farPlane = 100;
    updateCameraFollow(0);
    // The axes at the origin.
    const std::pair<QVector3D, QVector3D> axes[] = {
        {{-1.5f, 0, 0}, {1.5f, 0, 0}}, {{0, -1.5f, 0}, {0, 1.5f, 0}}, {{0, 0, 0}, {0, 0, 3}}};
    const QColor axisColors[] = {QColor::fromRgbF(0.7f, 0.2f, 0.2f, 0.6f), QColor::fromRgbF(0.2f, 0.7f, 0.2f, 0.6f),
        QColor::fromRgbF(0.2f, 0.2f, 0.7f, 0.6f)};
    for (int i = 0; i < 3; ++i)
        m_scene.add(TrainingBallScene::makeLineSegmentNode(axes[i].first, axes[i].second, axisColors[i]));

    if (m_dependencies.makeVideoCapture) {
        m_videoCapture = m_dependencies.makeVideoCapture();
        refreshCameras();
        if (m_dependencies.makeProcessingChain) {
            m_videoProcessingChain = m_dependencies.makeProcessingChain(m_videoCapture);
            if (m_videoProcessingChain)
                m_videoProcessingChain->setDelegate(this);
        }
    } else {
        refreshCameras();
    }
    loadSounds();
    // The screen starts the model as it appears, before the scene is set up a turn later: what that
    // start found missing (chain, music) starts now.
    if (m_wasStarted && m_authorizationStatus == CameraAuthorizationStatus::authorized)
        start();
    loadScenario(loadPrerecordConfigOrDefault());
}

void Game3DGameViewModel::refreshCameras()
{
    const QList<CameraDeviceInfo> cameras
        = m_dependencies.availableCamerasProvider ? m_dependencies.availableCamerasProvider() : QList<CameraDeviceInfo>{};
    const bool listChanged = cameras.size() != m_availableCameras.size()
        || !std::equal(cameras.begin(), cameras.end(), m_availableCameras.begin(),
            [](const CameraDeviceInfo &a, const CameraDeviceInfo &b) { return a.id == b.id && a.name == b.name; });
    m_availableCameras = cameras;
    if (m_selectedCamera && cameras.contains(*m_selectedCamera)) {
        if (listChanged)
            emit stateChanged();
        return;
    }
    m_selectedCamera = m_dependencies.resolveCamera ? m_dependencies.resolveCamera(cameras) : std::nullopt;
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : CaptureDevicePointer{});
    emit stateChanged();
}

void Game3DGameViewModel::selectCamera(const QString &cameraID)
{
    if (!chooseGameCamera(m_availableCameras, cameraID, m_selectedCamera, m_videoCapture))
        return;
    if (m_dependencies.storePreferredCamera)
        m_dependencies.storePreferredCamera(m_selectedCamera->id);
    emit stateChanged();
}

QVariantList Game3DGameViewModel::availableCamerasList() const
{
    QVariantList list;
    for (const CameraDeviceInfo &camera : m_availableCameras)
        list.append(QVariantMap{{"id", camera.id}, {"name", camera.name}, {"isExternal", camera.isExternal}});
    return list;
}

QVariantMap Game3DGameViewModel::selectedCameraMap() const
{
    if (!m_selectedCamera)
        return {};
    return {{"id", m_selectedCamera->id}, {"name", m_selectedCamera->name}, {"isExternal", m_selectedCamera->isExternal}};
}

void Game3DGameViewModel::start()
{
    m_wasStarted = true;
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized) {
        if (m_videoProcessingChain)
            m_videoProcessingChain->startProcessing();
        if (m_backgroundMusicPlayer)
            m_backgroundMusicPlayer->play();
        return;
    }
    requestCameraAccess();
}

void Game3DGameViewModel::requestCameraAccess()
{
    if (!m_dependencies.requestAccessHandler)
        return;
    CameraAuthorization::requestAccessFor(this, m_dependencies.requestAccessHandler,
                                          [this](bool granted) { handleCameraAccessAnswer(granted); });
}

void Game3DGameViewModel::handleCameraAccessAnswer(bool granted)
{
    publish(m_authorizationStatus, granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    if (granted)
        start();
}

void Game3DGameViewModel::openCameraSettings()
{
    if (m_dependencies.openPrivacySettings)
        m_dependencies.openPrivacySettings();
}

void Game3DGameViewModel::leave()
{
    m_wasStarted = false;
    stopPlayback();
    if (m_videoProcessingChain)
        m_videoProcessingChain->stopProcessing();
    if (m_backgroundMusicPlayer)
        m_backgroundMusicPlayer->pause();
}

void Game3DGameViewModel::togglePlayback()
{
    if (m_isLevelIntroActive)
        return;
    if (m_isAnimating)
        stopPlayback();
    else
        startPlayback();
}

// ---- Sounds ----

namespace {

QMediaPlayer *makePlayer(QObject *parent, const QString &file, float volume, const char *failureLine)
{
    auto *player = new QMediaPlayer(parent);
    auto *output = new QAudioOutput(player);
    output->setVolume(volume);
    player->setAudioOutput(output);
    QObject::connect(player, &QMediaPlayer::errorOccurred, player,
        [failureLine](QMediaPlayer::Error, const QString &message) {
            qInfo().noquote() << QString::fromUtf8(failureLine) + message;
        });
    player->setSource(QUrl::fromLocalFile(file));
    return player;
}

} // namespace

void Game3DGameViewModel::loadSounds()
{
    if (!m_dependencies.playsSounds)
        return;
    if (const auto eat = SoundFiles::find(ProgramSounds::trainingBallHit, m_resourcesDirectory))
        m_playCollisionSound = m_dependencies.loadShortSound(*eat);
    auto music = SoundFiles::find(ProgramSounds::trainingBallMusic, m_resourcesDirectory);
    if (!music)
        music = SoundFiles::find(ProgramSounds::trainingBallMusicFallback, m_resourcesDirectory);
    if (music) {
        m_backgroundMusicPlayer = makePlayer(this, *music, 0.2f, "[Game3D] Failed to load background music: ");
        m_backgroundMusicPlayer->setLoops(QMediaPlayer::Infinite);
    }
}

void Game3DGameViewModel::playCollisionSound()
{
    if (m_playCollisionSound)
        m_playCollisionSound();
}

// ---- Loading ----

void Game3DGameViewModel::loadScenario(const PreRecordedScenarioConfig &scenario)
{
    if (m_isScenarioLoading)
        return;
    m_isScenarioLoading = true;
    publish(m_isLevelIntroActive, true);
    publish(m_isLoading, true);
    using Outcome = std::variant<VideoPoseData, QString>;
    const QString resources = m_resourcesDirectory;
    auto future = QtConcurrent::run([resources, scenario]() -> Outcome {
        try {
            return ::readScenarioPoseData(resources, scenario);
        } catch (const Game3DLoadError &error) {
            return localizedDescription(error);
        } catch (const std::exception &error) {
            // The reader's words are for the log; the screen says it in the user's language.
            qCWarning(lcGame3D, "scenario %s unreadable: %s", qUtf8Printable(scenario.file), error.what());
            return localized(QStringLiteral("动作数据无法读取。"));
        }
    });
    QPointer<Game3DGameViewModel> self(this);
    future.then(this, [self, scenario](Outcome outcome) {
        if (!self)
            return;
        if (auto *recording = std::get_if<VideoPoseData>(&outcome))
            self->applyLoadedScenario(scenario, std::move(*recording));
        else
            self->handleScenarioLoadFailure(std::get<QString>(outcome));
    });
}

void Game3DGameViewModel::handleScenarioLoadFailure(const QString &description)
{
    m_isScenarioLoading = false;
    m_isLoading = false;
    m_errorMessage = description;
    emit stateChanged();
}

void Game3DGameViewModel::applyLoadedScenario(const PreRecordedScenarioConfig &scenario, VideoPoseData poseData)
{
    m_activeScenarioConfig = scenario;
    m_poseData = std::move(poseData);
    m_currentAnimationFrame = 0;
    m_playbackDistance = 0;
    m_lastTickTime.reset();

    clearPrerecordedNodes();
    buildTrajectoryNodes(*m_poseData);
    buildFrameNodes(*m_poseData);
    updateSceneExtent();

    const QSet<QString> configured = selectEnabledLandmarks(*m_poseData);
    applyLandmarkVisibility();
    if (m_shouldResetScoreOnNextLoad)
        m_collisionScore = 0;
    m_shouldResetScoreOnNextLoad = false;
    m_score = m_collisionScore;
    syncLiveNodesToPlayback();

    m_isScenarioLoading = false;
    m_isLoading = false;
    emit stateChanged();
    startLevel(m_enabledLandmarkNames, configured, scenario, true);
}

// ---- Live poses ----

void Game3DGameViewModel::videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect,
    const VideoFrame &)
{
    std::vector<LivePose> poses;
    poses.reserve(didDetect.size());
    for (const Pose &pose : didDetect)
        poses.push_back({pose.area(), pose.getUnifiedLandmarks()});
    QPointer<Game3DGameViewModel> self(this);
    QMetaObject::invokeMethod(
        this, [self, poses = std::move(poses)] {
            if (self)
                self->handleDetectedPoses(poses);
        },
        Qt::QueuedConnection);
}

void Game3DGameViewModel::videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError)
{
    const QString description = QString::fromStdString(didFailWithError.what());
    QMetaObject::invokeMethod(
        this, [description] { qInfo().noquote() << QStringLiteral("[Game3D] Video processing error: ") + description; },
        Qt::QueuedConnection);
}
