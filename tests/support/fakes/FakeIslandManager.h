#pragma once
// The floating panel's real manager with a presentation set by the test instead of a monitoring model;
// records the buttons' requests instead of acting on them.
#include "floatingpanel/DynamicIslandManager.h"

#include <QStringList>

class FakeIslandManager : public DynamicIslandManager
{
public:
    QStringList requests;

    void set(const DynamicIslandPresentation &value) { showPresentation(value); }

    void toggleMonitoring() override { requests << "toggle"; }
    void showStatistics() override { requests << "statistics"; }
    void revealMainWindow() override { requests << "reveal"; }
};
