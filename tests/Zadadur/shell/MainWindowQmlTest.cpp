#include "MainWindowTesting.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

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

// The main window loaded and active, for keys to reach it; returns the sidebar's list.
QQuickItem *loadActiveMainWindow(QmlTestHarness &harness, AppNavigationModel &navigation, MonitoringScreenRig &rig,
                                 QSize size)
{
    EXPECT_NE(loadMainWindow(harness, navigation, rig, size), nullptr);
    if (!harness.window())
        return nullptr;
    harness.window()->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(harness.window(), 20000));
    return qobject_cast<QQuickItem *>(harness.find("sidebarList"));
}

// The sections are chosen by keyboard too: the sidebar's rows are one stop of the Tab cycle (either
// way round), where Up and Down choose the section before or after, as in a desktop list; each row is a
// named list item that says whether it is the chosen one.
TEST(MainWindow, TheKeyboardReachesTheSidebarAndChoosesSectionsWithTheArrows)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    AppNavigationModel navigation(AppSection::statistics);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(list = loadActiveMainWindow(harness, navigation, rig, {1280, 800}));
    auto *picker = qobject_cast<QQuickItem *>(harness.find("displayModePicker"));
    ASSERT_TRUE(list && picker);

    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        picker->forceActiveFocus(Qt::TabFocusReason);
        QStringList cycle;
        for (int press = 0; press < 30 && !list->hasActiveFocus(); ++press) {
            QTest::keyClick(harness.window(), Qt::Key_Tab, modifier);
            QQuickItem *focused = harness.window()->activeFocusItem();
            cycle << (focused ? focused->objectName() + u'/' + focused->metaObject()->className() : u"none"_s);
            if (focused == picker)
                break;
        }
        ASSERT_TRUE(list->hasActiveFocus()) << "modifier " << modifier << ": " << cycle.join(u", ").toStdString();
    }

    const auto row = [&](const char *section) {
        return qobject_cast<QQuickItem *>(harness.find(u"sidebarRow_"_s + QLatin1String(section)));
    };
    const std::vector<std::pair<Qt::Key, const char *>> presses{
        {Qt::Key_Down, "settings"}, {Qt::Key_Down, "settings"}, {Qt::Key_Up, "statistics"},
        {Qt::Key_Up, "training"},   {Qt::Key_Up, "healthMonitoring"}, {Qt::Key_Up, "healthMonitoring"},
        {Qt::Key_Down, "training"},
    };
    for (const auto &[key, section] : presses) {
        QTest::keyClick(harness.window(), key);
        EXPECT_EQ(navigation.selectedSectionRawValue(), QLatin1String(section));
        EXPECT_TRUE(list->hasActiveFocus()) << section;
        for (const char *other : {"healthMonitoring", "training", "statistics", "settings"}) {
            QQuickItem *item = row(other);
            ASSERT_NE(item, nullptr) << other;
            const bool chosen = qstrcmp(other, section) == 0;
            EXPECT_EQ(item->findChild<QQuickItem *>("sidebarRowFocusFrame")->isVisible(), chosen) << other;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->role(), QAccessible::ListItem) << other;
            EXPECT_EQ(accessible->text(QAccessible::Name),
                      item->findChild<QObject *>("sidebarRowTitle")->property("text").toString()) << other;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << other;
            EXPECT_EQ(accessible->state().selected, chosen) << other;
        }
    }
    // The rows are one stop: Tab leaves them for the picker below.
    QTest::keyClick(harness.window(), Qt::Key_Tab);
    EXPECT_TRUE(picker->hasActiveFocus());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

// At the largest display size in the lowest window the sidebar scrolls; the row the arrows choose is
// scrolled into sight, down to the last and back up to the first.
TEST(MainWindow, TheRowChosenByKeyboardStaysInSightWhereTheSidebarScrolls)
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    ShellSettings::shared().setDisplayMode(AppDisplayMode::television);
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    AppNavigationModel navigation(AppSection::healthMonitoring);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(list = loadActiveMainWindow(harness, navigation, rig, {1120, 700}));
    auto *scroller = qobject_cast<QQuickItem *>(harness.find("sidebarScroller"));
    ASSERT_TRUE(list && scroller);
    list->forceActiveFocus(Qt::TabFocusReason);
    harness.settle();
    ASSERT_GT(scroller->property("contentHeight").toReal(), scroller->height());

    const auto expectInSight = [&](const char *section) {
        auto *row = qobject_cast<QQuickItem *>(harness.find(u"sidebarRow_"_s + QLatin1String(section)));
        ASSERT_NE(row, nullptr) << section;
        const QRectF shown = row->mapRectToItem(scroller, QRectF(0, 0, row->width(), row->height()));
        EXPECT_GE(shown.top(), -0.5) << section;
        EXPECT_LE(shown.bottom(), scroller->height() + 0.5) << section;
    };
    expectInSight("healthMonitoring");
    for (const auto &[key, section] : std::vector<std::pair<Qt::Key, const char *>>{
             {Qt::Key_Down, "training"}, {Qt::Key_Down, "statistics"}, {Qt::Key_Down, "settings"},
             {Qt::Key_Up, "statistics"}, {Qt::Key_Up, "training"}, {Qt::Key_Up, "healthMonitoring"}}) {
        QTest::keyClick(harness.window(), key);
        harness.settle();
        EXPECT_EQ(navigation.selectedSectionRawValue(), QLatin1String(section));
        expectInSight(section);
    }
    ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

} // namespace
