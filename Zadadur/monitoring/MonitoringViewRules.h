#pragma once
// The rules the health-monitoring views show, kept out of QML so they can be tested as a table: the
// posture badge, the camera permission panel by status name, the duration and share formats of the
// metrics card, the earbuds card's texts, the live column's hint line, and the fixed usage notes and
// references. Texts are untranslated keys unless said otherwise; colours are role names of AppPalette.
// Stateless; any thread.
#include "camera/CameraAuthorization.h"
#include "monitoring/CervicalMonitoringSource.h"
#include "monitoring/CervicalPostureState.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One outside reference of the notes. The title stays in its own (English) wording in every language;
// the summary is a lookup key.
struct MonitoringReference
{
    int id = 0;
    QString title;
    QString summary;
    QUrl url;
};

struct PostureBadgeStyle
{
    QString symbolName;
    QString colorRole; // "green", "gray", "orange" or "red"
    QString labelKey;
};

// What the camera permission view shows for a status. buttonKind is "prominent" (asks for access),
// "bordered" (opens the privacy settings) or "none".
struct CameraPermissionPresentation
{
    QString messageKey;
    QString actionTitleKey;
    QString buttonKind;
};

class MonitoringViewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "m:ss" from seconds truncated toward zero; minutes keep counting past 59. A value that is not a
    // finite number of seconds in the 64-bit range, or is negative, shows "0:00".
    Q_INVOKABLE static QString formatDuration(double seconds);
    // A posture's part of the session, 0 to 1; 0 when the total is not above 0 (or not a number).
    Q_INVOKABLE static double share(double duration, double total);
    // The share as a whole percentage, halves away from zero; 0 for a value that is not a number in
    // the 64-bit range.
    Q_INVOKABLE static int percentage(double progress);
    // The bar's filled width: at least a 4-point stub for any share above 0.
    Q_INVOKABLE static double barFillWidth(double barWidth, double progress);
    // How far a caption of the earbuds calibration step may shrink for a longer translation, as a share of
    // its scaled size: to 70 % of what it is at the default display size. The step keeps its four columns
    // of pose captions at the larger display sizes, so there the share is smaller.
    Q_INVOKABLE static double fittedTextFloor(double multiplier);

    static PostureBadgeStyle badgeStyle(const CervicalPostureState &state);
    // For QML: {symbolName, colorRole, labelKey}.
    Q_INVOKABLE static QVariantMap badge(CervicalPostureState::Value state);

    // A monitoring source as the side panel's picker shows it: {source (the value, as a number, that the model
    // publishes and switchSource() takes), name ("camera" or "airPods"), titleKey, symbolName, descriptionKey}.
    Q_INVOKABLE static QVariantMap monitoringSource(CervicalMonitoringSource::Value source);
    // Every source, in the order of CervicalMonitoringSource::allCases().
    Q_INVOKABLE static QVariantList monitoringSourceOptions();

    // The status's name as QML and logs see it ("notDetermined" … "authorized").
    Q_INVOKABLE static QString cameraAuthorizationStatusName(CameraAuthorization::CameraAuthorizationStatus status);
    // By status name; an unknown name gives "相机权限状态未知" and no button. The messages are the monitoring
    // screen model's, worded for this desktop.
    static CameraPermissionPresentation cameraPermission(const QString &statusName);
    // For QML: {messageKey, actionTitleKey, buttonKind}.
    Q_INVOKABLE static QVariantMap cameraPermissionTexts(const QString &statusName);

    // The earbuds card's motion-sensor line.
    Q_INVOKABLE static QString sensorTextKey(bool isStartAvailable, AirPodsMonitoringStatus::Value status);
    Q_INVOKABLE static QString calibrateButtonTitleKey(AirPodsMonitoringStatus::Value status);
    // The live column's hint: the default text while idle, else the posture hint (already looked up, or a
    // key) or, without one, the text that the picture follows the posture.
    Q_INVOKABLE static QString hintLine(bool isMonitoring, const QString &postureHint);

    static const QStringList &usageNoteKeys();
    Q_INVOKABLE static QStringList usageNotes() { return usageNoteKeys(); }
    static const QList<MonitoringReference> &references();
    // For QML: [{id, title, summary, url}], in order.
    Q_INVOKABLE static QVariantList referenceList();
};
