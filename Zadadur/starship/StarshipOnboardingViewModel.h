#pragma once
// The way into Starship: the head-game onboarding with Starship's tutorial (left, right, up, one second
// each) and start (looking straight ahead for a second, or the start button), its camera menu and its
// launch. The model never builds the game on its own: it asks (gameStartRequested), and the screen then
// calls launch(), which tears the onboarding input down and, once the onboarding camera has really
// stopped, makes the game model (launchedGame).
//
// An earbuds launch with the earbuds active hands this model's service and camera correction to the
// game; every other launch gives the game a new service and lets it make its own correction.
#include "HeadControlledGameViewModel.h"

#include "headgame/HeadGameOnboardingViewModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class StarshipOnboardingViewModel : public HeadGameOnboardingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes the onboarding model.")
    Q_PROPERTY(QVariantList availableCameras READ availableCameraList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera READ selectedCameraMap NOTIFY stateChanged)
    // The game once launch() has handed over; null before.
    Q_PROPERTY(HeadControlledGameViewModel *launchedGame READ launchedGame NOTIFY launchedGameChanged)

public:
    struct Environment : HeadGameOnboardingViewModel::Environment
    {
        // The cameras of the onboarding's camera menu.
        std::function<QList<CameraDeviceInfo>()> cameras;
        // What a launched game runs on, besides the tracker factory.
        std::function<HeadControlledGameViewModel::Environment()> gameEnvironment;
        std::function<StarshipPerformanceRecorder &()> performanceRecorder;

        // The real tracker, cameras, sound, earbuds service and game environment.
        static Environment standard();
    };

    // The earbuds service (and a given correction) must outlive the model. Without a correction the
    // model makes one over the service, which must then take camera yaw.
    StarshipOnboardingViewModel(HeadGameAirPodsMonitoring &airPodsService,
                                HeadGameAirPodsCameraCorrection *airPodsCameraCorrection, Environment environment,
                                QObject *parent = nullptr);
    // The screen's model: its own earbuds service (threshold 25 degrees) and correction.
    explicit StarshipOnboardingViewModel(QObject *parent = nullptr);
    ~StarshipOnboardingViewModel() override;

    Q_INVOKABLE void refreshCameras();
    void selectCamera(const CameraDeviceInfo &camera);
    Q_INVOKABLE void selectCameraByID(const QString &cameraID);
    // The screen's launch: the onboarding goes away (tearDown), then the game is made with the launch
    // arguments of makeGame() and published as launchedGame. A keyboard launch stops the onboarding
    // first and starts the game in keyboard control with the camera source.
    Q_INVOKABLE void launch(bool keyboardDebug);
    // The game for a launch: this model's earbuds service and correction for an earbuds launch with
    // the earbuds active, else a new service and the game's own correction.
    std::unique_ptr<HeadControlledGameViewModel> makeGame(CervicalMonitoringSource::Value source,
                                                          AirPodsMonitoringStatus status, bool keyboardDebug);
    // The introduction of the tutorial page, looked up in the language of the moment.
    Q_INVOKABLE static QString introductionText();

    const QList<CameraDeviceInfo> &availableCameras() const { return m_availableCameras; }
    const std::optional<CameraDeviceInfo> &selectedCamera() const { return m_selectedCamera; }
    HeadControlledGameViewModel *launchedGame() const { return m_launchedGame.get(); }

    // The screen's side.
    QVariantList availableCameraList() const;
    QVariantMap selectedCameraMap() const;

signals:
    void launchedGameChanged();

protected:
    void applySelectedCameraToTracker() override;

private:
    StarshipOnboardingViewModel(std::unique_ptr<HeadGameAirPodsMonitoring> airPodsService, Environment environment,
                                QObject *parent);
    static Flavor starshipFlavor();

    Environment m_starshipEnvironment;
    // Declared before the game, which holds it.
    std::unique_ptr<HeadGameAirPodsMonitoring> m_launchAirPodsService;
    QList<CameraDeviceInfo> m_availableCameras;
    std::optional<CameraDeviceInfo> m_selectedCamera;
    bool m_isHandingOver = false;
    std::unique_ptr<HeadControlledGameViewModel> m_launchedGame;
};
