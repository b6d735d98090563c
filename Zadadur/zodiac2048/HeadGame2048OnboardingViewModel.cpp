/*
 * Turns a launched onboarding into a running game. Camera poses become directions, and
 * handleStartGesture times a head-down hold on them until it calls launchGame. The
 * gameStartRequested signal then leads to handOver, which tears the onboarding down and builds the
 * game's model. One CameraRelease is shared by the teardown callback and by each tracker the game
 * makes, so a tracker's start waits for the onboarding's camera to stop, whichever of the two
 * comes first.
 */
#include "HeadGame2048OnboardingViewModel.h"

#include "headtracking/HeadPoseAnalysis.h"
#include "localization/Localized.h"

#include <vector>

namespace {

// Opens once the onboarding's camera has stopped; what waits for it runs then (or at once after).
class CameraRelease
{
public:
    void release()
    {
        // Set before the actions run, so an action that calls whenReleased again is served at once
        // and does not land in a list that nobody reads any more.
        m_released = true;
        // Moving the list out leaves the member empty: a second release runs nothing twice, and
        // the loop does not walk a member that an action could reach.
        std::vector<std::function<void()>> waiting = std::move(m_waiting);
        for (const std::function<void()> &action : waiting)
            action();
    }
    void whenReleased(std::function<void()> action)
    {
        if (m_released)
            action();
        else
            m_waiting.push_back(std::move(action));
    }

private:
    bool m_released = false;
    std::vector<std::function<void()>> m_waiting;
};

// The game's tracker: opens the camera (tracking or asking for access, which starts tracking when
// granted) only after the release. A stop cancels a start still waiting.
class TrackerAfterRelease final : public HeadGamePoseTracking
{
public:
    TrackerAfterRelease(std::unique_ptr<HeadGamePoseTracking> tracker, std::shared_ptr<CameraRelease> release)
        : m_tracker(std::move(tracker)), m_release(std::move(release))
    {
    }

    void setDelegate(HeadGamePoseTrackingDelegate *delegate) override { m_tracker->setDelegate(delegate); }
    void setBodyPreviewEnabled(bool enabled) override { m_tracker->setBodyPreviewEnabled(enabled); }
    CameraAuthorizationStatus authorizationStatus() const override { return m_tracker->authorizationStatus(); }
    std::shared_ptr<CaptureSession> session() const override { return m_tracker->session(); }
    void startTracking() override { afterRelease(&HeadGamePoseTracking::startTracking); }
    void stopTracking(std::function<void()> onStopped = {}) override
    {
        // Makes the number held by a waiting start out of date. For example, a start takes 1 and
        // this stop makes it 2, so the release later finds 2 instead of 1 and leaves the camera
        // alone.
        ++*m_requests;
        m_tracker->stopTracking(std::move(onStopped));
    }
    void requestAuthorization() override { afterRelease(&HeadGamePoseTracking::requestAuthorization); }
    void setPreferredCameraDevice(const CaptureDevicePointer &device) override
    {
        m_tracker->setPreferredCameraDevice(device);
    }

private:
    void afterRelease(void (HeadGamePoseTracking::*operation)())
    {
        // Each start takes a fresh number, so of several starts waiting for the release only the
        // latest runs. After the release whenReleased runs the operation within this call.
        const int request = ++*m_requests;
        // The raw tracker pointer is used only after the weak pointer has locked. m_requests is
        // declared last and so destroyed first, which means the lock fails before m_tracker is
        // gone.
        m_release->whenReleased([requests = std::weak_ptr<int>(m_requests), request, tracker = m_tracker.get(),
                                 operation] {
            const std::shared_ptr<int> current = requests.lock();
            if (current && *current == request)
                (tracker->*operation)();
        });
    }

    std::unique_ptr<HeadGamePoseTracking> m_tracker;
    std::shared_ptr<CameraRelease> m_release;
    // Gone with the tracker, so that a late release touches nothing.
    std::shared_ptr<int> m_requests = std::make_shared<int>(0);
};

} // namespace

HeadGameOnboardingViewModel::Flavor HeadGame2048OnboardingViewModel::zodiacFlavor()
{
    const QString hint = QStringLiteral("轻轻低头并保持 1 秒也可开始");
    // Filled by position, so the order must follow the fields of Flavor. The same hint serves two
    // of them.
    return {{HeadDirection::left, HeadDirection::right, HeadDirection::up, HeadDirection::down},
            HeadDirection::down,
            hint,
            hint,
            QStringLiteral("检测到低头，正在启动..."),
            QStringLiteral("校准完成，准备开始练习")};
}

HeadGame2048OnboardingViewModel::HeadGame2048OnboardingViewModel(
    HeadGameAirPodsMonitoring &airPodsService, HeadGameAirPodsCameraCorrection *airPodsCameraCorrection,
    Environment environment, GameEnvironmentFactory gameEnvironment, QObject *parent)
    : HeadGameOnboardingViewModel(airPodsService, airPodsCameraCorrection, std::move(environment), zodiacFlavor(),
                                  parent),
      m_gameEnvironment(std::move(gameEnvironment))
{
    // Both constructors need this connection, as neither delegates to the other; without it a
    // launch would make no game.
    connect(this, &HeadGameOnboardingViewModel::gameStartRequested, this, &HeadGame2048OnboardingViewModel::handOver);
}

HeadGame2048OnboardingViewModel::HeadGame2048OnboardingViewModel(QObject *parent)
    : HeadGameOnboardingViewModel(makeStandardAirPodsService(), Environment::standard(), zodiacFlavor(), parent),
      m_gameEnvironment(&HeadControlled2048GameViewModel::Environment::standard)
{
    connect(this, &HeadGameOnboardingViewModel::gameStartRequested, this, &HeadGame2048OnboardingViewModel::handOver);
}

// Reverse declaration order would also destroy m_game before m_gameAirPodsService; the explicit
// reset keeps that true if the members are ever reordered.
HeadGame2048OnboardingViewModel::~HeadGame2048OnboardingViewModel()
{
    // The game holds the services; it goes first.
    m_game.reset();
}

QString HeadGame2048OnboardingViewModel::descriptionText()
{
    return localized(QStringLiteral(
        "这是一款基于运动理念设计的头控 3D 训练模块，帮助你更好地进行颈部运动：\n\n"
        "• 原理：通过头部转动触发棋盘的上、下、左、右滑动，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。\n"
        "• 可能获益：有助于减轻长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。\n"
        "• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。\n\n"
        "本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。"));
}

HeadDirection HeadGame2048OnboardingViewModel::cameraDirection(const HeadPoseTrackerPose &pose) const
{
    return classifyHeadDirection(pose.smoothedYaw, pose.smoothedPitch);
}

void HeadGame2048OnboardingViewModel::resetStartGesture()
{
    // Clearing both means the next start needs a look ahead and a full second again.
    m_downHoldStart.reset();
    m_hasSeenForwardSinceTutorialCompleted = false;
}

void HeadGame2048OnboardingViewModel::handleStartGesture(HeadDirection direction, double timestamp)
{
    // Samples that come before the tutorial is done are dropped here, so a look ahead during the
    // tutorial does not count as the one the gesture needs.
    if (!isInputReady() || !isTutorialDone() || isLaunchingGame())
        return;
    if (direction == HeadDirection::forward) {
        // Looking ahead first keeps the tutorial's own last step, head down, from starting the game.
        m_hasSeenForwardSinceTutorialCompleted = true;
        m_downHoldStart.reset();
        setHeadControlHintText(localized(flavor().completedHint));
        return;
    }
    // Held time does not add up across breaks: 0.6 seconds down, a glance left and down again
    // starts from zero. The look ahead still counts, so it need not be repeated.
    if (direction != HeadDirection::down) {
        m_downHoldStart.reset();
        return;
    }
    if (!m_hasSeenForwardSinceTutorialCompleted)
        return;
    // Only the first head-down sample sets the start; later ones measure against it.
    if (!m_downHoldStart)
        m_downHoldStart = timestamp;
    // With a hold begun at 10.0, a sample at 10.5 shows 50% and one at 11.0 launches, as exactly
    // one second is no longer below the limit.
    const double elapsed = timestamp - *m_downHoldStart;
    if (elapsed < downHoldDuration) {
        setHeadControlHintText(localizedFormat(QStringLiteral("保持低头 1 秒开始 (%d%%)"), int(elapsed * 100)));
        return;
    }
    // Cleared before launching, so further head-down samples cannot count towards a second launch
    // without a new look ahead.
    m_downHoldStart.reset();
    m_hasSeenForwardSinceTutorialCompleted = false;
    setHeadControlHintText(localized(flavor().launchingHint));
    launchGame();
}

void HeadGame2048OnboardingViewModel::handOver()
{
    // A repeated start request keeps the existing game; m_game is reset only in the destructor, so
    // one model makes one game.
    if (m_game)
        return;
    // Source and status are copied before tearDown, so the game gets the launch's values whatever
    // the stopping does.
    const CervicalMonitoringSource::Value source = launchSource();
    const AirPodsMonitoringStatus status = launchAirPodsStatus();
    auto release = std::make_shared<CameraRelease>();
    // The callback owns a share of the release, so it can fire late, even after the game and its
    // trackers are gone.
    tearDown([release] { release->release(); });
    // Captures a copy of the factory, so making a tracker does not reach back into this model.
    HeadControlled2048GameViewModel::HeadTrackerFactory trackerFactory = [release,
                                                                         make = environment().gameTrackerFactory] {
        return std::make_unique<TrackerAfterRelease>(make(), release);
    };
    if (source == CervicalMonitoringSource::airPods) {
        m_game = std::make_unique<HeadControlled2048GameViewModel>(CervicalMonitoringSource::airPods, airPodsService(),
                                                                   status, airPodsCameraCorrection(),
                                                                   std::move(trackerFactory), m_gameEnvironment());
    } else {
        // Stored in the member first, because the game takes the service by reference and needs it
        // for its whole life.
        m_gameAirPodsService = environment().makeAirPodsService();
        m_game = std::make_unique<HeadControlled2048GameViewModel>(
            CervicalMonitoringSource::camera, *m_gameAirPodsService, AirPodsMonitoringStatus::idle, nullptr,
            std::move(trackerFactory), m_gameEnvironment());
    }
    // Emitted last, so a handler that reads game finds the new model.
    emit gameChanged();
}
