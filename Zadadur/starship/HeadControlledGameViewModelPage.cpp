// HeadControlledGameViewModel, page publication: the values the game page shows and the calls it makes.
#include "HeadControlledGameViewModel.h"

#include "starship/HeadControlledGameViewModelParts.h"

#include "gamehost/GameCameraList.h"
#include "localization/Localized.h"

#include <QMetaEnum>

using namespace HeadControlledGameParts;

namespace {

// The unknown direction leaves the switch by break, so it shares the "detecting" text at the end
// with a value outside the enumerators.
QString directionName(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::forward: return localized(QStringLiteral("平视"));
    case HeadDirection::left: return localized(QStringLiteral("左转"));
    case HeadDirection::right: return localized(QStringLiteral("右转"));
    case HeadDirection::up: return localized(QStringLiteral("抬头"));
    case HeadDirection::down: return localized(QStringLiteral("低头"));
    case HeadDirection::unknown: break;
    }
    return localized(QStringLiteral("检测中..."));
}

} // namespace

bool HeadControlledGameViewModel::needsCameraPermission() const
{
    // Every status other than authorized asks for permission. Keyboard debugging switches the
    // request off, because the game is then steered without the camera.
    return !m_isKeyboardDebugEnabled && m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::camera
           && m_authorizationStatus != CameraAuthorizationStatus::authorized && !m_isGameOver;
}

bool HeadControlledGameViewModel::showsAirPodsCalibration() const
{
    return m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::airPods
           && m_isAirPodsCalibrationPresented && !m_isGameOver;
}

bool HeadControlledGameViewModel::canCalibrateAirPods() const
{
    // Unlike showsAirPodsCalibration(), this does not depend on the calibration being presented,
    // so calibrating can be possible while its view is closed. The service status has the last
    // word.
    return m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::airPods && !m_isGameOver
           && HeadGameAirPodsStatusActions::allowsCalibration(m_airPodsStatus);
}

std::optional<QString> HeadControlledGameViewModel::airPodsPermissionActionTitle() const
{
    return HeadGameAirPodsStatusActions::permissionActionTitle(m_airPodsStatus);
}

QString HeadControlledGameViewModel::supplyStatusText() const
{
    // The end reason is compared as localized text, so whoever ends the game must store the
    // localized form of this same key. The test for a missing supply also guards the dereferences
    // below.
    if ((m_isGameOver && m_gameOverReason == localized(QStringLiteral("训练完成"))) || !m_currentSupply)
        return localized(QStringLiteral("全部补给已完成"));
    // The sector is widened to qint64 for the %d. In the source language, a fuel supply in sector
    // 3 to the left reads "补给 3：左转 燃料舱".
    return localizedFormat(QStringLiteral("补给 %d：%@ %@"), qint64(m_currentSupply->sector),
                           directionName(fromEngine(m_currentSupply->direction)), kindName(m_currentSupply->kind));
}

QString HeadControlledGameViewModel::cameraViewText() const
{
    // Only the free camera with a reported pose shows a position. The other modes, and a free
    // camera before its first pose, get the angle text with fixed zeros.
    if (m_cameraMode == HeadControlledCameraMode::free && m_webCameraPose)
        return localizedFormat(QStringLiteral("视角 横向 %.0f 纵向 %.0f 深度 %.0f"), m_webCameraPose->x,
                               m_webCameraPose->y, m_webCameraPose->z);
    return localizedFormat(QStringLiteral("视角 偏航 %.0f° 俯仰 %.0f° 横滚 %.0f°"), 0.0, 0.0, 0.0);
}

QString HeadControlledGameViewModel::cameraModeName() const
{
    // These names skip localized(), so they stay the same in every language.
    switch (m_cameraMode) {
    case HeadControlledCameraMode::thirdPerson: return QStringLiteral("thirdPerson");
    case HeadControlledCameraMode::cockpit: return QStringLiteral("cockpit");
    case HeadControlledCameraMode::free: return QStringLiteral("free");
    }
    return {};
}

QString HeadControlledGameViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

QVariantList HeadControlledGameViewModel::availableCameraList() const
{
    return gameCameraList(m_availableCameras);
}

QVariantMap HeadControlledGameViewModel::selectedCameraMap() const
{
    return gameCameraMap(m_selectedCamera);
}

QVariant HeadControlledGameViewModel::bodyPreviewFrameValue() const
{
    // No frame becomes an invalid QVariant, which the page can tell from a real frame.
    return m_bodyPreviewFrame ? QVariant::fromValue(*m_bodyPreviewFrame) : QVariant();
}

void HeadControlledGameViewModel::retryWebRenderer()
{
    // The old failure is cleared and the token moved on before the session starts, so
    // startSession() runs with the new token and without the previous failure.
    setWebRendererFailureReason(std::nullopt);
    incrementWebRendererInstanceToken();
    startSession();
}

void HeadControlledGameViewModel::selectCameraByID(const QString &cameraID)
{
    // An ID that is no longer in the list is ignored and the selection stays as it was.
    if (const std::optional<CameraDeviceInfo> camera = gameCameraWithId(m_availableCameras, cameraID))
        selectCamera(*camera);
}

void HeadControlledGameViewModel::selectControlSourceValue(int source)
{
    // The page hands over a plain int, so it is checked against the two known sources before the
    // cast.
    if (source == CervicalMonitoringSource::camera || source == CervicalMonitoringSource::airPods)
        selectControlSource(CervicalMonitoringSource::Value(source));
}

void HeadControlledGameViewModel::calibrateAirPodsIfPossible()
{
    // Checked again at the call, since the state may have changed after the page last read it.
    if (canCalibrateAirPods())
        m_airPodsService.calibrateNeutralPose();
}
