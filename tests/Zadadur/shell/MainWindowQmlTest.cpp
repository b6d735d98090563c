#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "capture/LocalizationManager.h"

#include <gtest/gtest.h>

namespace {

TEST(MainWindow, ShowsTheLocalizedWelcomeAndFollowsALanguageChange)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QmlTestHarness harness;
    QObject *window = harness.load("shell/Main.qml");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->property("title").toString(), "Zadadur");
    EXPECT_EQ(harness.property("welcomeLine", "text").toString(), "颈椎健康监测");

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness.settle();
    EXPECT_EQ(harness.property("welcomeLine", "text").toString(), "Neck Health Monitoring");
    EXPECT_FALSE(harness.grab().isNull());
}

} // namespace
