#pragma once
// Every text of the earbuds calibration step, given by the screen that shows the step (the health
// monitoring set-up and the games each word it their own way). Each field holds a lookup key; the view
// looks it up when it shows it. In QML it is written out where the step is used:
//
//     copy: MarathonAirPodsCalibrationCopy { title: "校准 AirPods"; guideTitles: ["不要向左转头", …] … }
//
// A plain record: no rules, every field starts empty. Main thread only (a QObject for QML).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class MarathonAirPodsCalibrationCopy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Captions of the pose guides in the order left, right, down, up.
    Q_PROPERTY(QStringList guideTitles MEMBER guideTitles NOTIFY changed)
    // Under the pose picture.
    Q_PROPERTY(QString instruction MEMBER instruction NOTIFY changed)
    // The correction switch: its first line, and its second line while correction is on / off.
    Q_PROPERTY(QString cameraCorrectionTitle MEMBER cameraCorrectionTitle NOTIFY changed)
    Q_PROPERTY(QString cameraCorrectionEnabled MEMBER cameraCorrectionEnabled NOTIFY changed)
    Q_PROPERTY(QString cameraCorrectionDisabled MEMBER cameraCorrectionDisabled NOTIFY changed)
    // The status line while calibration can start.
    Q_PROPERTY(QString steadyHint MEMBER steadyHint NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    // The connection indicator.
    Q_PROPERTY(QString connected MEMBER connected NOTIFY changed)
    Q_PROPERTY(QString disconnected MEMBER disconnected NOTIFY changed)
    // The calibrate button: ready, connected but without sensor data yet, not connected.
    Q_PROPERTY(QString startCalibration MEMBER startCalibration NOTIFY changed)
    Q_PROPERTY(QString waitingForSensorData MEMBER waitingForSensorData NOTIFY changed)
    Q_PROPERTY(QString waitingForConnection MEMBER waitingForConnection NOTIFY changed)

public:
    using QObject::QObject;

    QStringList guideTitles;
    QString instruction;
    QString cameraCorrectionTitle;
    QString cameraCorrectionEnabled;
    QString cameraCorrectionDisabled;
    QString steadyHint;
    QString title;
    QString connected;
    QString disconnected;
    QString startCalibration;
    QString waitingForSensorData;
    QString waitingForConnection;

signals:
    void changed();
};
