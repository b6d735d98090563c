/*
 * Serves the onboarding screen's QML by passing each request to a replaceable function held in
 * m_dependencies; the constructor without dependencies fills these with the real system calls. An
 * empty function gives a neutral answer or does nothing, except openSettings, which is called
 * unchecked and must be set, though it may return null. Settings are opened afresh for each read
 * or write, so no copy of the flag is kept here.
 */
#include "trainingball/Game3DOnboardingServices.h"

#include "trainingball/Game3DGameViewModel.h"
#include "trainingball/Game3DTutorialViewModel.h"

#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"
#include "system/ResourceLocator.h"
#include "system/StandardSettings.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlEngine>

bool Game3DOnboardingSettings::tutorialCompleted(const QSettings &settings)
{
    // A missing key gives an invalid QVariant, which matches neither type below and so reads as
    // false. The number 1 and the text "TRUE" read as false too.
    const QVariant value = settings.value(tutorialCompletedKey);
    // Only a real Boolean (or its text form, as an ini file keeps it) counts.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("true");
}

void Game3DOnboardingSettings::setTutorialCompleted(QSettings &settings, bool completed)
{
    settings.setValue(tutorialCompletedKey, completed);
    // Writes the flag to permanent storage at once instead of leaving it to the event loop or the
    // destructor.
    settings.sync();
}

Game3DOnboardingServices::Dependencies Game3DOnboardingServices::Dependencies::standard()
{
    Dependencies d;
    d.openSettings = [] { return openStandardSettings(); };
    d.authorizationStatus = [] { return CameraAuthorization::status(); };
    d.requestAccess = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    d.openPrivacySettings = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
    d.howToPlayImage = [] {
        const QString path = ResourceLocator::resourcePath(QStringLiteral("howToPlay.jpg"));
        // A missing picture becomes an empty URL, which QML can test, rather than a path that
        // leads nowhere.
        return QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : QUrl();
    };
    d.makeTutorialModel = [] { return new Game3DTutorialViewModel; };
    d.makeGameModel = [] { return new Game3DGameViewModel; };
    return d;
}

Game3DOnboardingServices::Game3DOnboardingServices(QObject *parent)
    : Game3DOnboardingServices(Dependencies::standard(), parent)
{
}

Game3DOnboardingServices::Game3DOnboardingServices(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
}

Game3DOnboardingServices::~Game3DOnboardingServices() = default;

bool Game3DOnboardingServices::storedTutorialCompleted() const
{
    const std::unique_ptr<QSettings> settings = m_dependencies.openSettings();
    return settings && Game3DOnboardingSettings::tutorialCompleted(*settings);
}

void Game3DOnboardingServices::storeTutorialCompleted(bool completed)
{
    if (const std::unique_ptr<QSettings> settings = m_dependencies.openSettings())
        Game3DOnboardingSettings::setTutorialCompleted(*settings, completed);
}

QString Game3DOnboardingServices::cameraAuthorizationStatus() const
{
    // With no status function the answer is the same as for a user who has not been asked yet.
    const CameraAuthorizationStatus status =
        m_dependencies.authorizationStatus ? m_dependencies.authorizationStatus() : CameraAuthorizationStatus::notDetermined;
    return CameraAuthorization::name(status);
}

void Game3DOnboardingServices::requestCameraAccess()
{
    if (!m_dependencies.requestAccess)
        return;
    // The answer may come after the screen and this object are gone, and on another thread. So the
    // guarded pointer is tested only inside the posted task, on the main thread where the object
    // lives.
    QPointer<Game3DOnboardingServices> self(this);
    m_dependencies.requestAccess([self](bool granted) {
        postToMainThread([self, granted] {
            if (self)
                emit self->cameraAccessAnswered(granted);
        });
    });
}

void Game3DOnboardingServices::openCameraSettings()
{
    if (m_dependencies.openPrivacySettings)
        m_dependencies.openPrivacySettings();
}

QUrl Game3DOnboardingServices::howToPlayImage() const
{
    return m_dependencies.howToPlayImage ? m_dependencies.howToPlayImage() : QUrl();
}

Game3DTutorialViewModel *Game3DOnboardingServices::makeTutorialModel(QObject *owner)
{
    // The factory's model gets its parent here. QML takes ownership of a parentless QObject
    // returned by an invokable and may collect it; with an owner set, the model lives as long as
    // that owner.
    Game3DTutorialViewModel *model = m_dependencies.makeTutorialModel ? m_dependencies.makeTutorialModel() : nullptr;
    if (model)
        model->setParent(owner);
    return model;
}

Game3DGameViewModel *Game3DOnboardingServices::makeGameModel(QObject *owner)
{
    Game3DGameViewModel *model = m_dependencies.makeGameModel ? m_dependencies.makeGameModel() : nullptr;
    if (model)
        model->setParent(owner);
    return model;
}

void Game3DOnboardingServices::deleteScreenLater(QObject *screen)
{
    if (!screen)
        return;
    // Must precede deleteLater, so the JavaScript collector has no claim on the screen while the
    // deletion is waiting.
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    screen->deleteLater();
}
