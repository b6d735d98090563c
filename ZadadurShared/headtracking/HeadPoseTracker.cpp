/*
 * Puts camera permission in front of the analyser and passes its results to the delegate. Starting
 * reads the permission first: undecided leads to a request whose answer may begin tracking,
 * authorized begins at once, and a refusal is only reported. Starting, stopping and switching the
 * preview each raise a generation number, by which body frames still on their way are recognised
 * as outdated. The flags are unlocked and also read in the analyser's callbacks, so these methods
 * belong on the main thread.
 */
#include "headtracking/HeadPoseTracker.h"

#include <QPointer>

HeadPoseTracker::Authorization HeadPoseTracker::Authorization::standard()
{
    return {[] { return CameraAuthorization::status(); },
            [](std::function<void(bool)> completion) { CameraAuthorization::requestAccess(std::move(completion)); }};
}

HeadPoseTracker::HeadPoseTracker(float smoothingFactor)
    : HeadPoseTracker(smoothingFactor, HeadPoseAnalyzer::Environment::standard(), Authorization::standard())
{
}

HeadPoseTracker::HeadPoseTracker(float smoothingFactor, HeadPoseAnalyzer::Environment environment,
                                 Authorization authorization)
    : m_analyzer(HeadPoseAnalyzer::create(smoothingFactor, std::move(environment)))
    , m_authorization(std::move(authorization))
{
    // Connected before anything can be queued on the analyser, so no result is reported into an
    // empty callback.
    connectAnalyzer();
}

HeadPoseTracker::~HeadPoseTracker() = default;

void HeadPoseTracker::connectAnalyzer()
{
    // The analyser calls on the main thread; a tracker that is gone by then hears nothing.
    const QPointer<HeadPoseTracker> tracker(this);
    // Poses are passed on whether or not tracking is on; only body frames are tested against that
    // flag. The delegate is looked up for each result, so a change of delegate counts from the
    // next one.
    m_analyzer->onDidUpdatePose = [tracker](const Pose &pose) {
        if (tracker && tracker->delegate())
            tracker->delegate()->headPoseTracker(*tracker, pose);
    };
    m_analyzer->onDidLoseFace = [tracker] {
        if (tracker && tracker->delegate())
            tracker->delegate()->headPoseTrackerDidLoseFace(*tracker);
    };
    m_analyzer->onDidCalibrate = [tracker] {
        if (tracker && tracker->delegate())
            tracker->delegate()->headPoseTrackerDidCalibrate(*tracker);
    };
    m_analyzer->onDidFailWithError = [tracker](const QString &message) {
        if (tracker && tracker->delegate())
            tracker->delegate()->headPoseTracker(*tracker, message);
    };
    m_analyzer->onDidConfigure = [tracker](const std::shared_ptr<CaptureSession> &session) {
        if (tracker && tracker->delegate())
            tracker->delegate()->headPoseTracker(*tracker, session);
    };
    m_analyzer->onDidUpdateBodyFrame = [tracker](const std::optional<Vision2DDebugFrame> &frame, int generation) {
        // Frames made under an older body-preview setting never reach the delegate.
        if (!tracker || !tracker->m_isTracking || !tracker->m_isBodyPreviewEnabled
            || generation != tracker->m_bodyPreviewGeneration)
            return;
        if (tracker->delegate())
            tracker->delegate()->headPoseTracker(*tracker, frame);
    };
}

CameraAuthorizationStatus HeadPoseTracker::authorizationStatus() const
{
    return m_authorization.status();
}

std::shared_ptr<CaptureSession> HeadPoseTracker::session() const
{
    return m_analyzer->session();
}

void HeadPoseTracker::reportAuthorization(CameraAuthorizationStatus status)
{
    // Repeated calls under an unchanged permission stay silent; the delegate hears only of
    // changes.
    if (m_lastAuthorizationStatus == status)
        return;
    m_lastAuthorizationStatus = status;
    if (delegate())
        delegate()->headPoseTracker(*this, status);
}

void HeadPoseTracker::startTracking()
{
    const CameraAuthorizationStatus status = m_authorization.status();
    reportAuthorization(status);
    switch (status) {
    case CameraAuthorizationStatus::notDetermined:
        // Tracking does not begin here but in the answer to the request, if access is granted.
        requestAccess();
        break;
    case CameraAuthorizationStatus::authorized:
        beginTracking();
        break;
    case CameraAuthorizationStatus::denied:
    case CameraAuthorizationStatus::restricted:
        break;
    }
}

void HeadPoseTracker::requestAuthorization()
{
    requestAccess();
}

void HeadPoseTracker::requestAccess()
{
    // One open request serves all callers, since its answer starts tracking regardless of who
    // asked.
    if (m_authorizationRequestInFlight)
        return;
    // Set before the request, so an answer that arrives immediately clears the flag for good
    // instead of having it set again afterwards.
    m_authorizationRequestInFlight = true;
    const QPointer<HeadPoseTracker> tracker(this);
    m_authorization.requestAccess([tracker](bool) {
        if (!tracker)
            return;
        tracker->m_authorizationRequestInFlight = false;
        // The status is read again instead of using the answer's Boolean, so the delegate gets the
        // exact state, such as denied or restricted.
        const CameraAuthorizationStatus status = tracker->m_authorization.status();
        tracker->reportAuthorization(status);
        // A granted request starts tracking, whoever asked.
        if (status == CameraAuthorizationStatus::authorized)
            tracker->beginTracking();
    });
}

void HeadPoseTracker::beginTracking()
{
    // The flag comes first because refreshBodyPreview() reads it. The preview setting is queued
    // before the start, so the first frame of a newly started session is already analysed under
    // it.
    m_isTracking = true;
    refreshBodyPreview();
    m_analyzer->start();
}

void HeadPoseTracker::stopTracking(std::function<void()> onStopped)
{
    // Cleared before the session has stopped, so body frames already queued for the main thread
    // are dropped on arrival.
    m_isTracking = false;
    refreshBodyPreview();
    m_analyzer->stop(std::move(onStopped));
}

void HeadPoseTracker::resetCalibration()
{
    m_analyzer->resetCalibration();
}

void HeadPoseTracker::setPreferredCameraDevice(const CaptureDevicePointer &device)
{
    m_analyzer->setPreferredCameraDevice(device);
}

void HeadPoseTracker::setBodyPreviewEnabled(bool enabled)
{
    // Setting the same value again must not raise the generation, which would discard valid frames
    // and blank the preview.
    if (m_isBodyPreviewEnabled == enabled)
        return;
    m_isBodyPreviewEnabled = enabled;
    refreshBodyPreview();
}

void HeadPoseTracker::refreshBodyPreview()
{
    // If the number goes from 3 to 4, a body frame made under 3 that arrives later no longer
    // matches and is dropped.
    ++m_bodyPreviewGeneration;
    // The empty frame takes back the last skeleton at once, without waiting for the analyser to
    // answer.
    if (delegate())
        delegate()->headPoseTracker(*this, std::optional<Vision2DDebugFrame>());
    // Both conditions are needed, so no body detection runs while tracking is off, even if the
    // preview is enabled and a camera change has started the session.
    m_analyzer->setBodyPreview(m_isTracking && m_isBodyPreviewEnabled, m_bodyPreviewGeneration);
}
