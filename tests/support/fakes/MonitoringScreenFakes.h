#pragma once
// Stand-ins for what the monitoring screen model runs on: a capture source that holds its "pending
// session work" until the test drains it, a camera service and an earbuds service the test drives, a
// camera list, a camera permission and an uptime clock the test sets. Main thread only.
#include "monitoring/MonitoringScreenViewModel.h"

#include "fakes/MonitoringFakes.h"
#include "camera/VideoCapture.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"
#include "monitoring/CameraHeadYawSample.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

class FakeVideoCapture final : public VideoCapture
{
public:
    void setPreferredCameraDevice(const CaptureDevicePointer &device) override { preferredDevices.push_back(device); }
    void performAfterPendingSessionOperations(std::function<void()> action) override { pending.push_back(std::move(action)); }

    // Runs the steps waiting for the session queue, as the capture does once its work is done.
    void drain()
    {
        std::deque<std::function<void()>> steps;
        steps.swap(pending);
        for (auto &step : steps)
            step();
    }

    std::vector<CaptureDevicePointer> preferredDevices;
    std::deque<std::function<void()>> pending;
};

class FakeCameraService final : public CervicalMonitoringServicing, public CameraHeadYawProviding
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override { ++starts; running = true; }
    void stop() override { ++stops; running = false; }
    Callback onCameraHeadYaw() const override { return m_onYaw; }
    void setOnCameraHeadYaw(Callback callback) override { m_onYaw = std::move(callback); }

    void report(const CervicalPostureState &state)
    {
        if (auto *receiver = delegate())
            receiver->cervicalMonitoringService(*this, CervicalMonitoringObservation(state, QDateTime::currentDateTimeUtc()));
    }
    void fail(const QString &text)
    {
        if (auto *receiver = delegate())
            receiver->cervicalMonitoringService(*this, CervicalMonitoringError(text));
    }
    void sendYaw(std::optional<CameraHeadYawSample> sample)
    {
        if (m_onYaw)
            m_onYaw(sample);
    }

    int starts = 0;
    int stops = 0;
    bool running = false;

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
    Callback m_onYaw;
};

// An earbuds service offering every capability; availability questions wait for the test's answer.
class FakeAirPodsService final : public HeadGameAirPodsMonitoring,
                                 public AirPodsYawCorrectionControlling,
                                 public AirPodsMonitoringStartAvailabilityProviding
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void calibrateNeutralPose() override { ++calibrations; }
    void setCameraYawCorrectionEnabled(bool enabled) override { correctionSwitches.push_back(enabled); }
    void updateCameraYaw(std::optional<double> yawRadians) override { yaws.push_back(yawRadians); }
    void requestAirPodsMonitoringStartAvailability(std::function<void(AirPodsBluetoothConnectionState)> completion) override
    {
        ++availabilityRequests;
        pendingAnswers.push_back(std::move(completion));
    }

    // Answers every question asked so far.
    void answer(AirPodsBluetoothConnectionState state)
    {
        std::deque<std::function<void(AirPodsBluetoothConnectionState)>> answers;
        answers.swap(pendingAnswers);
        for (auto &completion : answers)
            completion(state);
    }
    void report(const CervicalPostureState &state)
    {
        if (auto *receiver = delegate())
            receiver->cervicalMonitoringService(*this, CervicalMonitoringObservation(state, QDateTime::currentDateTimeUtc()));
    }
    // A status report as the service makes it; the model takes it on the next turn of the event loop.
    void reportStatus(AirPodsMonitoringStatus status)
    {
        if (onStatusChange)
            onStatusChange(status);
        QCoreApplication::processEvents();
    }

    int starts = 0;
    int stops = 0;
    int calibrations = 0;
    int availabilityRequests = 0;
    std::vector<bool> correctionSwitches;
    std::vector<std::optional<double>> yaws;
    std::deque<std::function<void(AirPodsBluetoothConnectionState)>> pendingAnswers;

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
};

// An earbuds service with nothing but start and stop.
class BareAirPodsService final : public CervicalMonitoringServicing
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    int starts = 0;
    int stops = 0;

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
};

// The name a Q_ENUM value has for QML and in logs ("authorized", "connected" …).
template <typename Enum>
std::string enumName(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value));
}
inline std::string enumName(AirPodsMonitoringStatus status) { return enumName(AirPodsMonitoringStatus::Value(status)); }

inline CameraDeviceInfo fakeCamera(const QString &id, const QString &name, bool isExternal = false,
                                   CaptureDevicePosition position = CaptureDevicePosition::unspecified)
{
    CameraDeviceInfo camera;
    camera.id = id;
    camera.name = name;
    camera.isExternal = isExternal;
    camera.position = position;
    return camera;
}

// Everything the model runs on, with the model built over it.
struct MonitoringScreenRig
{
    std::shared_ptr<CervicalMonitoringServicing> airPods;
    std::shared_ptr<FakeVideoCapture> capture;
    std::shared_ptr<FakeCameraService> cameraService;
    std::shared_ptr<FakeSessionRepository> repository = std::make_shared<FakeSessionRepository>();
    std::shared_ptr<FakeAudioPlayer> audio = std::make_shared<FakeAudioPlayer>();
    std::shared_ptr<FakeClock> sessionClock = std::make_shared<FakeClock>();
    QList<CameraDeviceInfo> cameras;
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::vector<std::function<void(bool)>> accessRequests;
    int capturesMade = 0;
    int cameraServicesMade = 0;
    int cameraSettingsOpened = 0;
    int motionSettingsOpened = 0;
    int bluetoothSettingsOpened = 0;
    double uptime = 100;
    std::unique_ptr<MonitoringScreenViewModel> model;

    // A session repository given here (a real one) takes the place of `repository`.
    explicit MonitoringScreenRig(std::shared_ptr<CervicalMonitoringServicing> airPodsService = std::make_shared<FakeAirPodsService>(),
                                 std::shared_ptr<CervicalSessionPersisting> sessionRepository = nullptr)
        : airPods(std::move(airPodsService))
    {
        cameras = {fakeCamera(QStringLiteral("cam-1"), QStringLiteral("内置摄像头"), false, CaptureDevicePosition::front)};
        MonitoringScreenViewModel::Dependencies d;
        d.liveVideoCaptureFactory = [this] {
            ++capturesMade;
            capture = std::make_shared<FakeVideoCapture>();
            return capture;
        };
        d.cameraMonitoringServiceFactory = [this](const std::shared_ptr<VideoCapture> &) {
            ++cameraServicesMade;
            cameraService = std::make_shared<FakeCameraService>();
            return cameraService;
        };
        d.availableCamerasProvider = [this] { return cameras; };
        d.authorizationStatusProvider = [this] { return authorization; };
        d.requestAccessHandler = [this](std::function<void(bool)> completion) { accessRequests.push_back(std::move(completion)); };
        d.openSettingsHandler = [this] { ++cameraSettingsOpened; };
        d.openMotionSettingsHandler = [this] { ++motionSettingsOpened; };
        d.openBluetoothSettingsHandler = [this] { ++bluetoothSettingsOpened; };
        d.uiUpdateTimeProvider = [this] { return uptime; };
        d.audioPlayer = audio;
        d.sessionRepository = sessionRepository ? std::move(sessionRepository) : repository;
        d.sessionClock = sessionClock;
        model = std::make_unique<MonitoringScreenViewModel>(airPods, std::move(d));
    }

    FakeAirPodsService &fakeAirPods() { return static_cast<FakeAirPodsService &>(*airPods); }

    // Answers the oldest camera access question (from any thread in the real system; here at once),
    // then lets the model take the answer.
    void answerAccess(bool granted)
    {
        ASSERT_FALSE(accessRequests.empty());
        auto completion = std::move(accessRequests.front());
        accessRequests.erase(accessRequests.begin());
        completion(granted);
        QCoreApplication::processEvents();
    }

    // A running camera session, as after the start button.
    void startCameraMonitoring()
    {
        model->prepareCameraSource();
        model->startMonitoring();
    }
    // A running earbuds session with the earbuds connected.
    void startAirPodsMonitoring()
    {
        model->switchSource(CervicalMonitoringSource::airPods);
        fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
        model->startMonitoring();
        fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    }
};
