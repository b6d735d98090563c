#include "MainWindowTesting.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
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
    QObject *window = loadMainWindow(harness, navigation, rig, {1280, 800});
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

// Arabic reads from the right: the sidebar moves to the right of the detail area and the toolbar's
// title to the right end, and back again when the language changes to one written left to right.
TEST(MainWindow, MirrorsItsLayoutForRightToLeftLanguages)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1280, 800}), nullptr);
    auto *sidebar = qobject_cast<QQuickItem *>(harness.find("sidebar"));
    auto *detail = qobject_cast<QQuickItem *>(harness.find("detail"));
    ASSERT_TRUE(sidebar && detail);

    for (const auto &[language, sidebarOnTheRight] :
         {std::pair{AppLanguage::arabic, true}, std::pair{AppLanguage::english, false},
          std::pair{AppLanguage::arabic, true}, std::pair{AppLanguage::hindi, false}}) {
        LocalizationManager::shared().setLanguage(language);
        harness.settle();
        const qreal sidebarX = sidebar->mapToScene(QPointF(0, 0)).x();
        const qreal detailX = detail->mapToScene(QPointF(0, 0)).x();
        EXPECT_EQ(sidebarX > detailX, sidebarOnTheRight) << AppLanguage(language).id().toStdString();
        // The toolbar's title stands at the same side as the sidebar.
        auto *title = qobject_cast<QQuickItem *>(harness.find("toolbarTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->mapToScene({0, 0}).x() > 640, sidebarOnTheRight) << AppLanguage(language).id().toStdString();
    }
}

} // namespace
