#pragma once
// The choices the motion set-up views make (the control-source step, the source picker and the earbuds
// calibration step), kept out of QML so they can be tested as tables. The views only show what these
// say. Sizes are points; `m` is the display point multiplier. Texts are lookup keys. Sources are
// CervicalMonitoringSource values and statuses AirPodsMonitoringStatus values (QML passes them as
// numbers). Stateless; any thread.
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class MarathonAirPodsCalibrationCopy;

// One pose guide of the calibration step: its picture and its caption (a key).
struct MotionSetupPoseGuide
{
    QString assetName;
    QString title;

    bool operator==(const MotionSetupPoseGuide &) const = default;
};

class MotionSetupRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The choice cards' width: the view's width less 36 points on each side, at least 1 point (a very
    // narrow window still shows its cards), at most 420 points scaled.
    Q_INVOKABLE static double setupCardWidth(double viewWidth, double m);
    // Whether the two cards stand side by side: exactly when two full cards, the 24 points between
    // them and 36 points on each side fit (below that they stand one above the other).
    Q_INVOKABLE static bool setupCardsSideBySide(double viewWidth, double m);

    // The picker's visible label (and accessibility value) for the source in use.
    Q_INVOKABLE static QString controlSourceLabelKey(CervicalMonitoringSource::Value selected);
    // The source a click on the picker asks for: always the other one.
    Q_INVOKABLE static CervicalMonitoringSource::Value otherControlSource(CervicalMonitoringSource::Value selected);

    // Whether the earbuds count as connected: the caller's connection state when it reports one, else
    // whether the status is one of connected, calibration required or active.
    static bool calibrationConnected(std::optional<bool> connectionState, AirPodsMonitoringStatus status);
    // For QML: undefined or null means the caller does not report a connection state.
    Q_INVOKABLE static bool isCalibrationConnected(const QVariant &connectionState, AirPodsMonitoringStatus::Value status);
    // Which text of the copy titles the calibrate button: "startCalibration" while calibration can start,
    // else "waitingForSensorData" while connected, else "waitingForConnection" (the copy's property
    // names, so a QML binding reads the copy's field itself and follows it).
    Q_INVOKABLE static QString calibrationButtonTitleField(bool canCalibrate, bool connected);
    static QString calibrationButtonTitle(const MarathonAirPodsCalibrationCopy &copy, bool canCalibrate, bool connected);
    // The busy indicator turns while calibration cannot start yet.
    Q_INVOKABLE static bool calibrationShowsProgress(bool canCalibrate) { return !canCalibrate; }
    // The status line: the steady hint while calibration can start, else the caller's message when it
    // has one (an empty message counts as none), else the status's own message.
    Q_INVOKABLE static QString calibrationStatusLine(bool canCalibrate, const QString &steadyHint,
                                                     const QString &statusMessage, AirPodsMonitoringStatus::Value status);
    // The four guide pictures, left, right, down, up, paired in order with the titles: as many guides as
    // the shorter of the two lists.
    static QList<MotionSetupPoseGuide> poseGuides(const QStringList &titles);
    // For QML: [{assetName, title}].
    Q_INVOKABLE static QVariantList calibrationGuides(const QStringList &titles);
    // The permission button needs both a title and an action to call.
    Q_INVOKABLE static bool showsPermissionButton(const QString &title, bool hasAction);
};
