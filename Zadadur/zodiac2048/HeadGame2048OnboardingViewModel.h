#pragma once
// The way into zodiac 2048: the head-game onboarding (camera or earbuds, permission or calibration) with
// a tutorial of four directions (left, right, up, down, one second each) and a start gesture of its own:
// look straight ahead, then hold the head down for one second. The start button does the same.
//
// When the game launches, the model stops its own inputs and at once makes the game's model from what
// the launch recorded (game): an earbuds launch hands over this model's running service, its status and
// the camera correction; a camera launch gives the game a new earbuds service with status idle and lets
// it make its own correction. The game's camera tracking waits until the onboarding's camera has
// stopped: a webcam serves one session at a time.
//
// Main thread only, like the onboarding it builds on.
#include "HeadControlled2048GameViewModel.h"

#include "headgame/HeadGameOnboardingViewModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class HeadGame2048OnboardingViewModel : public HeadGameOnboardingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue makes the onboarding model.")
    // The HeadDirection raw value of the guide animation: the current step's, "Down" once done.
    Q_PROPERTY(QString guideDirection READ guideDirectionName NOTIFY stateChanged)
    // The game once launched; null before.
    Q_PROPERTY(HeadControlled2048GameViewModel *game READ game NOTIFY gameChanged)

public:
    static constexpr double downHoldDuration = 1.0;

    using GameEnvironmentFactory = std::function<HeadControlled2048GameViewModel::Environment()>;

    // The earbuds service (and a given correction) must outlive the model. The onboarding environment's
    // makeAirPodsService and gameTrackerFactory serve the game.
    HeadGame2048OnboardingViewModel(HeadGameAirPodsMonitoring &airPodsService,
                                    HeadGameAirPodsCameraCorrection *airPodsCameraCorrection, Environment environment,
                                    GameEnvironmentFactory gameEnvironment, QObject *parent = nullptr);
    // The screen's model: its own earbuds service (threshold 25 degrees), correction and real inputs.
    explicit HeadGame2048OnboardingViewModel(QObject *parent = nullptr);
    ~HeadGame2048OnboardingViewModel() override;

    HeadDirection guideDirection() const { return currentTutorialDirection(); }
    QString guideDirectionName() const { return guideDirection().rawValue(); }
    HeadControlled2048GameViewModel *game() const { return m_game.get(); }
    bool hasSeenForwardSinceTutorialCompleted() const { return m_hasSeenForwardSinceTutorialCompleted; }

    // The description of the game on the tutorial page, looked up in the language of the moment.
    Q_INVOKABLE static QString descriptionText();

signals:
    void gameChanged();

protected:
    HeadDirection cameraDirection(const HeadPoseTrackerPose &pose) const override;
    void handleStartGesture(HeadDirection direction, double timestamp) override;
    void resetStartGesture() override;

private:
    static Flavor zodiacFlavor();
    void handOver();

    GameEnvironmentFactory m_gameEnvironment;
    std::optional<double> m_downHoldStart;
    bool m_hasSeenForwardSinceTutorialCompleted = false;
    // The service of a camera launch goes after the game that holds it.
    std::unique_ptr<HeadGameAirPodsMonitoring> m_gameAirPodsService;
    std::unique_ptr<HeadControlled2048GameViewModel> m_game;
};
