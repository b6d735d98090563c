#pragma once
// The way into a head game: the player picks camera or earbuds, grants the camera or calibrates the
// earbuds, learns the game's head directions (one second each) and starts with the game's start gesture,
// or with the start button. The model never builds the game on its own: it records the launch (the input
// and the earbuds status the game is handed) and asks (gameStartRequested); each game makes its own
// model from there. tearDown() stops the onboarding inputs, keeping the earbuds running for an earbuds
// launch with the earbuds active.
//
// Main thread only. Tracker and service reports are posted to the main thread again before they are
// handled; status reports arriving on the main thread are handled at once.
//
// Each head game builds its onboarding on this one through the protected constructors: its own tutorial
// directions and hint texts, and overrides for reading camera poses and for the start gesture.
#include "HeadGameAirPodsCameraCorrection.h"
#include "HeadGameControlInterfaces.h"

#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "headtracking/HeadDirection.h"
#include "headtracking/HeadGameTutorialController.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

enum class HeadGameSetupStage { choosingControlSource, calibratingAirPods, onboarding };

struct HeadGameTutorialStep
{
    int id = 0;
    HeadDirection direction = HeadDirection::forward;
    HeadGameTutorialStepState state = HeadGameTutorialStepState::pending;

    bool operator==(const HeadGameTutorialStep &) const = default;
};

class HeadGameOnboardingViewModel : public QObject,
                                    private HeadGamePoseTrackingDelegate,
                                    private CervicalMonitoringServiceDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes the onboarding model.")
    // "choosingControlSource", "calibratingAirPods" or "onboarding".
    Q_PROPERTY(QString setupStage READ setupStageName NOTIFY stateChanged)
    // "notDetermined", "restricted", "denied" or "authorized".
    Q_PROPERTY(QString authorizationStatus READ authorizationStatusName NOTIFY stateChanged)
    Q_PROPERTY(QString detectionStatus READ detectionStatus NOTIFY stateChanged)
    Q_PROPERTY(QString tutorialInstructionText READ tutorialInstructionText NOTIFY stateChanged)
    Q_PROPERTY(QString headControlHintText READ headControlHintText NOTIFY stateChanged)
    // A HeadDirection raw value.
    Q_PROPERTY(QString currentTutorialDirection READ currentTutorialDirectionName NOTIFY stateChanged)
    // Rows of {id, title, state ("pending", "active", "completed")}.
    Q_PROPERTY(QVariantList tutorialSteps READ tutorialStepList NOTIFY stateChanged)
    Q_PROPERTY(bool isTutorialComplete READ isTutorialComplete NOTIFY stateChanged)
    Q_PROPERTY(bool isTutorialDone READ isTutorialDone NOTIFY stateChanged)
    Q_PROPERTY(bool isInputReady READ isInputReady NOTIFY stateChanged)
    Q_PROPERTY(bool needsCameraPermission READ needsCameraPermission NOTIFY stateChanged)
    Q_PROPERTY(bool showsStartButton READ showsStartButton NOTIFY stateChanged)
    Q_PROPERTY(bool canCalibrateAirPods READ canCalibrateAirPods NOTIFY stateChanged)
    Q_PROPERTY(QString cameraPermissionMessage READ cameraPermissionMessage NOTIFY stateChanged)
    // "" when the earbuds need no settings action.
    Q_PROPERTY(QString airPodsPermissionActionTitle READ airPodsPermissionActionText NOTIFY stateChanged)
    // An AirPodsMonitoringStatus, for the calibration step.
    Q_PROPERTY(int airPodsStatus READ airPodsStatusValue NOTIFY stateChanged)
    Q_PROPERTY(HeadGameAirPodsCameraCorrection *airPodsCameraCorrection READ airPodsCameraCorrection CONSTANT)

public:
    static constexpr double forwardHoldDuration = 1.0;
    static constexpr double tutorialHoldDuration = 1.0;

    struct Environment
    {
        // The onboarding's camera head tracker (smoothing 0.25).
        std::function<std::unique_ptr<HeadGamePoseTracking>()> makeTracker;
        // The tick of a completed step; restarts when it is still playing.
        std::function<void()> playTick;
        // A fresh earbuds service for a launch that does not pass this one on.
        std::function<std::unique_ptr<HeadGameAirPodsMonitoring>()> makeAirPodsService;
        // The camera tracker of a launched game.
        std::function<std::unique_ptr<HeadGamePoseTracking>()> gameTrackerFactory;

        // The real tracker, sound and earbuds service.
        static Environment standard();
    };

    ~HeadGameOnboardingViewModel() override;

    // The earbuds service the screen's models use: pitch as measured, yaw in the camera's geometry,
    // 25 degrees either side count as straight.
    static std::unique_ptr<HeadGameAirPodsMonitoring> makeStandardAirPodsService();

    Q_INVOKABLE void selectControlSourceValue(int source);
    void selectControlSource(CervicalMonitoringSource::Value source);
    Q_INVOKABLE void resetForAppear();
    // Stops the onboarding inputs; afterStopped runs on the main thread once the camera is free.
    void tearDown(std::function<void()> afterStopped = {});
    Q_INVOKABLE void tearDownInputs() { tearDown(); }
    Q_INVOKABLE void startCameraTrackingIfNeeded();
    Q_INVOKABLE void requestCameraPermission();
    Q_INVOKABLE void calibrateAirPods();
    Q_INVOKABLE void openAirPodsPermissionSettings();
    Q_INVOKABLE static void openCameraPrivacySettings();
    Q_INVOKABLE void recheckAirPodsPermissions();
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void restartTutorial();
    void launchGame();

    // Display values.
    bool isInputReady() const;
    bool needsCameraPermission() const;
    bool isTutorialDone() const;
    bool showsStartButton() const { return isInputReady() && isTutorialDone(); }
    bool canCalibrateAirPods() const;
    std::optional<QString> airPodsPermissionActionTitle() const;
    QString cameraPermissionMessage() const;
    HeadDirection currentTutorialDirection() const;
    static QString tutorialTitle(HeadDirection direction);
    // The file of a resource, looked up in the subfolder (when given), then at the resources' root; an
    // empty URL when neither has it.
    Q_INVOKABLE static QUrl loadBundleImage(const QString &resourceName, const QString &fileExtension,
                                            const QString &subdirectory = QString());

    // State.
    HeadGameSetupStage setupStage() const { return m_setupStage; }
    CameraAuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    const QString &detectionStatus() const { return m_detectionStatus; }
    const QString &tutorialInstructionText() const { return m_tutorialInstructionText; }
    const std::vector<HeadGameTutorialStep> &tutorialSteps() const { return m_tutorialSteps; }
    const QString &headControlHintText() const { return m_headControlHintText; }
    HeadDirection currentDirection() const { return m_currentDirection; }
    bool isTutorialComplete() const { return m_isTutorialComplete; }
    CervicalMonitoringSource::Value selectedControlSource() const { return m_selectedControlSource; }
    AirPodsMonitoringStatus airPodsStatus() const { return m_airPodsStatus; }
    HeadGameAirPodsCameraCorrection *airPodsCameraCorrection() const { return m_airPodsCameraCorrection; }
    HeadGameAirPodsMonitoring &airPodsService() const { return m_airPodsService; }
    HeadGamePoseTracking *tracker() const { return m_tracker.get(); }
    bool isLaunchingGame() const { return m_isLaunchingGame; }
    // What launchGame() recorded: the input and the earbuds status the game is handed.
    CervicalMonitoringSource::Value launchSource() const { return m_launchSource; }
    AirPodsMonitoringStatus launchAirPodsStatus() const { return m_launchAirPodsStatus; }

    // Set by the screen; called once when the game is to start (besides gameStartRequested).
    std::function<void()> onStartGame;

    // The screen's side.
    QString setupStageName() const;
    QString authorizationStatusName() const;
    QString currentTutorialDirectionName() const { return currentTutorialDirection().rawValue(); }
    QVariantList tutorialStepList() const;
    QString airPodsPermissionActionText() const { return airPodsPermissionActionTitle().value_or(QString()); }
    int airPodsStatusValue() const { return int(AirPodsMonitoringStatus::Value(m_airPodsStatus)); }

signals:
    void stateChanged();
    void gameStartRequested();

protected:
    // What one head game's onboarding has of its own; the texts are lookup keys.
    struct Flavor
    {
        std::vector<HeadDirection> tutorialDirections;
        // The animation once the tutorial is done.
        HeadDirection guideWhenDone = HeadDirection::forward;
        QString tutorialHint;
        QString completedHint;
        QString launchingHint;
        QString calibratedStatus;
    };

    HeadGameOnboardingViewModel(HeadGameAirPodsMonitoring &airPodsService,
                                HeadGameAirPodsCameraCorrection *airPodsCameraCorrection, Environment environment,
                                Flavor flavor, QObject *parent);
    // Takes the service along: it lives as long as the model.
    HeadGameOnboardingViewModel(std::unique_ptr<HeadGameAirPodsMonitoring> airPodsService, Environment environment,
                                Flavor flavor, QObject *parent);

    // A camera reading as a head direction.
    virtual HeadDirection cameraDirection(const HeadPoseTrackerPose &pose) const;
    // A reading once the tutorial is done; launches when the gesture is complete.
    virtual void handleStartGesture(HeadDirection direction, double timestamp);
    // Forgets a gesture in progress (the tutorial starts again).
    virtual void resetStartGesture();
    // Points a running onboarding tracker at the game's chosen camera; none by default.
    virtual void applySelectedCameraToTracker() {}
    // A launch that is not the onboarding's (a keyboard launch): tearDown() then stops everything.
    void forgetLaunch() { m_isLaunchingGame = false; }
    void setHeadControlHintText(const QString &text);
    const Environment &environment() const { return m_environment; }
    const Flavor &flavor() const { return m_flavor; }

private:

    void headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose) override;
    void headGamePoseTrackerDidLoseFace() override;
    void headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status) override;
    void headGamePoseTrackerDidConfigure(const std::shared_ptr<CaptureSession> &) override {}
    void headGamePoseTrackerDidFail(const QString &message) override;
    void headGamePoseTrackerDidCalibrate() override;
    void headGamePoseTrackerDidUpdateBodyFrame(const std::optional<Vision2DDebugFrame> &) override {}
    void cervicalMonitoringService(CervicalMonitoringServicing &service,
                                   const CervicalMonitoringObservation &observation) override;
    void cervicalMonitoringService(CervicalMonitoringServicing &service, const CervicalMonitoringError &error) override;

    void installAirPodsStatusHandler();
    HeadGamePoseTracking &makeTrackerIfNeeded();
    void stopTracker(std::function<void()> afterStopped = {});
    void handleHeadPose(const HeadPoseTrackerPose &pose);
    void handleAirPodsStatus(AirPodsMonitoringStatus status);
    void handleAirPodsObservation(const CervicalMonitoringObservation &observation);
    void handleDirection(HeadDirection direction, const QString &statusText, double timestamp);
    void refreshTutorialSteps();
    void updateTutorialTexts();
    void setDetectionStatus(const QString &text);

    // Declared first so that they go last: the correction and a launched game hold the service.
    std::unique_ptr<HeadGameAirPodsMonitoring> m_ownedAirPodsService;
    std::unique_ptr<HeadGameAirPodsCameraCorrection> m_ownedCameraCorrection;

    CameraAuthorizationStatus m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    QString m_detectionStatus;
    QString m_tutorialInstructionText;
    std::vector<HeadGameTutorialStep> m_tutorialSteps;
    QString m_headControlHintText;
    HeadDirection m_currentDirection = HeadDirection::forward;
    bool m_isTutorialComplete = false;
    CervicalMonitoringSource::Value m_selectedControlSource = CervicalMonitoringSource::camera;
    HeadGameSetupStage m_setupStage = HeadGameSetupStage::choosingControlSource;
    AirPodsMonitoringStatus m_airPodsStatus = AirPodsMonitoringStatus::idle;
    HeadGameAirPodsCameraCorrection *m_airPodsCameraCorrection = nullptr;
    std::unique_ptr<HeadGamePoseTracking> m_tracker;
    HeadGameAirPodsMonitoring &m_airPodsService;
    HeadGameTutorialController m_tutorialController;
    std::optional<double> m_forwardHoldStart;
    bool m_isLaunchingGame = false;
    CervicalMonitoringSource::Value m_launchSource = CervicalMonitoringSource::camera;
    AirPodsMonitoringStatus m_launchAirPodsStatus = AirPodsMonitoringStatus::idle;
    Flavor m_flavor;
    Environment m_environment;
};
