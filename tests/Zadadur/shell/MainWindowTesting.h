#pragma once
// The main window view loaded over a navigation model and a monitoring screen model that outlive it.
#include "QmlTestHarness.h"
#include "fakes/MonitoringScreenFakes.h"
#include "shell/AppNavigationModel.h"

inline QObject *loadMainWindow(QmlTestHarness &harness, AppNavigationModel &navigation, MonitoringScreenRig &rig,
                               QSize size)
{
    return harness.load("shell/MainWindow.qml",
                        {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                         {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
                        size);
}
