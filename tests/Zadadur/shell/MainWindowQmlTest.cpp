#include "fakes/MonitoringScreenFakes.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/AppNavigationModel.h"

#include <gtest/gtest.h>

namespace {

TEST(MainWindow, ShowsTheLocalizedSectionsAndFollowsALanguageChange)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    // The models outlive the views.
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    QObject *window = harness.load("shell/MainWindow.qml",
                                   {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                                    {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
                                   {1280, 800});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->property("title").toString(), "Zadadur");
    QObject *row = harness.find("sidebarRow_healthMonitoring");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QObject *>("sidebarRowTitle")->property("text").toString(), "健康监测");

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness.settle();
    EXPECT_EQ(row->findChild<QObject *>("sidebarRowTitle")->property("text").toString(), "Health Monitoring");
    EXPECT_FALSE(harness.grab().isNull());
}

} // namespace
