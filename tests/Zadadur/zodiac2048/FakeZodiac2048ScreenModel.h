/*
 * Lets a test drive a screen with no game behind it. The test writes state into public members,
 * the screen reads them as properties, and the invokable methods only append a line to one shared
 * call log. None of those methods changes the state, so after a logged restart the board and score
 * stay as they were until the test sets them. Assigning a member in C++ sends no signal: the test
 * has to emit stateChanged afterwards for bindings to read again, while a write through the
 * property system emits it by itself.
 */
#pragma once
// A stand-in for the zodiac 2048 game model as its screen sees it: every member the screen reads is a
// plain settable property, every call it makes is written down by name. The earbuds correction is a
// real one on a camera that is never made.
#include "headgame/HeadGameAirPodsCameraCorrection.h"
#include "monitoring/CameraPreviewSource.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The properties that can change share one notify signal, so a single emission makes a screen read
// them all again. The two object pointers are declared CONSTANT, so a binding would not hear of a
// replacement; they have to keep the values the constructor gives them.
class FakeZodiac2048ScreenModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList tiles MEMBER tiles NOTIFY stateChanged)
    Q_PROPERTY(int currentScore MEMBER currentScore NOTIFY stateChanged)
    Q_PROPERTY(int bestScore MEMBER bestScore NOTIFY stateChanged)
    Q_PROPERTY(QString currentDirection MEMBER currentDirection NOTIFY stateChanged)
    Q_PROPERTY(bool isGameOver MEMBER isGameOver NOTIFY stateChanged)
    Q_PROPERTY(bool isVictory MEMBER isVictory NOTIFY stateChanged)
    Q_PROPERTY(QString statusMessage MEMBER statusMessage NOTIFY stateChanged)
    Q_PROPERTY(QString headTrackingMessage MEMBER headTrackingMessage NOTIFY stateChanged)
    Q_PROPERTY(bool showCameraPreview MEMBER showCameraPreview NOTIFY stateChanged)
    Q_PROPERTY(bool isSoundEnabled MEMBER isSoundEnabled NOTIFY stateChanged)
    Q_PROPERTY(int selectedControlSource MEMBER selectedControlSource NOTIFY stateChanged)
    Q_PROPERTY(bool isSessionActive MEMBER isSessionActive NOTIFY stateChanged)
    Q_PROPERTY(QVariantList availableCameras MEMBER availableCameras NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedCamera MEMBER selectedCamera NOTIFY stateChanged)
    Q_PROPERTY(QString authorizationStatus MEMBER authorizationStatus NOTIFY stateChanged)
    Q_PROPERTY(QVariant bodyPreviewFrame MEMBER bodyPreviewFrame NOTIFY stateChanged)
    Q_PROPERTY(bool shouldShowCameraPermission MEMBER shouldShowCameraPermission NOTIFY stateChanged)
    Q_PROPERTY(QString cameraPermissionMessage MEMBER cameraPermissionMessage NOTIFY stateChanged)
    Q_PROPERTY(bool shouldShowAirPodsCalibration MEMBER shouldShowAirPodsCalibration NOTIFY stateChanged)
    Q_PROPERTY(bool canCalibrateAirPods MEMBER canCalibrateAirPods NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsPermissionActionTitle MEMBER airPodsPermissionActionTitle NOTIFY stateChanged)
    Q_PROPERTY(QString airPodsStatusMessage MEMBER airPodsStatusMessage NOTIFY stateChanged)
    Q_PROPERTY(bool hasHeadTrackerSession MEMBER hasHeadTrackerSession NOTIFY stateChanged)
    Q_PROPERTY(CameraPreviewSource *trackerPreviewSource MEMBER trackerPreviewSource CONSTANT)
    Q_PROPERTY(HeadGameAirPodsCameraCorrection *airPodsCameraCorrection MEMBER airPodsCameraCorrection CONSTANT)

public:
    FakeZodiac2048ScreenModel()
    {
        HeadGameAirPodsCameraCorrection::Environment environment;
        environment.authorizationStatus = [] { return CameraAuthorizationStatus::authorized; };
        // Drops the completion callback, so a request for access would stay unanswered. The status
        // above is already authorized, which leaves nothing to ask for.
        environment.requestAccess = [](std::function<void(bool)>) {};
        environment.cameraFactory = [] { return HeadGameAirPodsCameraCorrection::CameraInput{}; };
        environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
        // The null first argument is the earbuds service, which this model does without. This
        // object and the preview source are handed the model as their last argument, their parent,
        // so nothing here deletes them.
        airPodsCameraCorrection = new HeadGameAirPodsCameraCorrection(nullptr, environment, this);
        trackerPreviewSource = new CameraPreviewSource(this);
        // Each row is wrapped in a QVariant because appending a bare QVariantList joins its
        // elements to the outer list: the screen would get sixteen numbers instead of four rows of
        // four.
        for (int row = 0; row < 4; ++row)
            tiles.append(QVariant(QVariantList{0, 0, 0, 0}));
    }

    Q_INVOKABLE void start() { calls << "start"; }
    Q_INVOKABLE void stop() { calls << "stop"; }
    Q_INVOKABLE void restartGame() { calls << "restartGame"; }
    // Logs the number after one space, so source 1 gives "selectControlSource 1"; the Value at the
    // end of the method's name is left out. selectedControlSource keeps its old value.
    Q_INVOKABLE void selectControlSourceValue(int source) { calls << QStringLiteral("selectControlSource %1").arg(source); }
    Q_INVOKABLE void selectCameraByID(const QString &id) { calls << "selectCamera " + id; }
    Q_INVOKABLE void refreshAvailableCameras() { calls << "refreshAvailableCameras"; }
    Q_INVOKABLE void requestCameraAccess() { calls << "requestCameraAccess"; }
    Q_INVOKABLE void openCameraPrivacySettings() { calls << "openCameraPrivacySettings"; }
    Q_INVOKABLE void openAirPodsPermissionSettings() { calls << "openAirPodsPermissionSettings"; }
    Q_INVOKABLE void calibrateAirPods() { calls << "calibrateAirPods"; }
    Q_INVOKABLE void presentAirPodsCalibration() { calls << "presentAirPodsCalibration"; }
    Q_INVOKABLE void recheckAirPodsPermissions() { calls << "recheckAirPodsPermissions"; }

    QVariantList tiles;
    int currentScore = 0;
    int bestScore = 0;
    // The initial values describe a camera session that is running with access granted and nothing
    // to calibrate, so a test sets only what differs from that.
    QString currentDirection = "Unknown";
    bool isGameOver = false;
    bool isVictory = false;
    QString statusMessage;
    QString headTrackingMessage;
    bool showCameraPreview = true;
    bool isSoundEnabled = true;
    int selectedControlSource = 0;
    bool isSessionActive = true;
    QVariantList availableCameras;
    QVariantMap selectedCamera;
    QString authorizationStatus = "authorized";
    QVariant bodyPreviewFrame;
    bool shouldShowCameraPermission = false;
    QString cameraPermissionMessage;
    bool shouldShowAirPodsCalibration = false;
    bool canCalibrateAirPods = false;
    QString airPodsPermissionActionTitle;
    QString airPodsStatusMessage;
    bool hasHeadTrackerSession = false;
    CameraPreviewSource *trackerPreviewSource = nullptr;
    HeadGameAirPodsCameraCorrection *airPodsCameraCorrection = nullptr;
    // Holds the calls in order, repeats included. It is no property, so only C++ code can read it.
    QStringList calls;

signals:
    void stateChanged();
};
