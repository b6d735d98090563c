#pragma once
// A stand-in for the floating panel's manager with a presentation set by the test; records the buttons'
// requests.
#include "floatingpanel/DynamicIslandPresentation.h"

#include <QObject>

class FakeIslandManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY presentationChanged)
    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY presentationChanged)
    Q_PROPERTY(bool animatesExpansion READ animatesExpansion NOTIFY presentationChanged)
    Q_PROPERTY(QString poseAssetName READ poseAssetName NOTIFY presentationChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY presentationChanged)
    Q_PROPERTY(QString headlineKey READ headlineKey NOTIFY presentationChanged)
    Q_PROPERTY(bool headlineIsProductName READ headlineIsProductName NOTIFY presentationChanged)
    Q_PROPERTY(QString statusTextKey READ statusTextKey NOTIFY presentationChanged)

public:
    DynamicIslandPresentation presentation;
    QStringList requests;

    void set(const DynamicIslandPresentation &value)
    {
        presentation = value;
        emit presentationChanged();
    }

    bool isExpanded() const { return presentation.isExpanded(); }
    bool isMonitoring() const { return presentation.isMonitoring; }
    bool animatesExpansion() const { return false; }
    QString poseAssetName() const { return presentation.displayedPosture().assetName(); }
    QString titleKey() const { return presentation.titleKey(); }
    QString headlineKey() const { return presentation.headlineKey(); }
    bool headlineIsProductName() const { return presentation.headlineIsProductName(); }
    QString statusTextKey() const { return presentation.statusTextKey(); }

    Q_INVOKABLE void toggleMonitoring() { requests << "toggle"; }
    Q_INVOKABLE void showStatistics() { requests << "statistics"; }
    Q_INVOKABLE void revealMainWindow() { requests << "reveal"; }

signals:
    void presentationChanged();
};
