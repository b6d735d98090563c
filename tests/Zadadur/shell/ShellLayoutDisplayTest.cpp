// The main window's own screens in every language of the picker, at every display size at the default
// and at the smallest window: the training grid and the settings, each scrolled through to its end, the
// menu bar's menus and the settings' pickers opened, and the sidebar beside them with every earbuds line;
// and the About window. No text leaves its card or the window, is cut, broken inside a word or laid over
// another; right to left, each is the mirror image of itself left to right.
#include "LayoutCheck.h"
#include "MainWindowTesting.h"
#include "MirrorCheck.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ShellLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void TearDown() override
    {
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
};

// The earbuds' lines of every Bluetooth state; connected twice, before and after their data comes.
const struct {
    AirPodsBluetoothConnectionState state;
    AirPodsMonitoringStatus status;
} earbudsLines[] = {{AirPodsBluetoothConnectionState::authorizationNotDetermined, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::authorizationDenied, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::authorizationRestricted, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::disconnected, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::connected, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::connected, AirPodsMonitoringStatus::calibrationRequired}};

// One size a test, so that the sizes spread over the program's shards.
class ShellLayoutAtSize : public ShellLayout, public testing::WithParamInterface<MainWindowLayoutSize>
{
};

TEST_P(ShellLayoutAtSize, TheShellsScreensFitInEveryState)
{
    const MainWindowLayoutSize &size = GetParam();
    // The pointer where no control lies at any size (the menu bar's empty end, or off the window): one
    // left over a control with a tool tip would open it on a page that is leaving the window.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topRight());
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, size.window), nullptr);
    QQuickWindow *window = harness.window();
    // The menu bar is the same over every screen: its menus are opened over the settings alone.
    LayoutCheckOptions menusOpenedElsewhere;
    menusOpenedElsewhere.skip = {QStringLiteral("applicationMenu"), QStringLiteral("fileMenu"), QStringLiteral("editMenu"),
                                 QStringLiteral("viewMenu"), QStringLiteral("windowMenu")};
    ASSERT_TRUE(showAtLayoutSize(harness, size));
    // Right to left, each screen is the mirror image of itself left to right (once a size: the check
    // lays the English texts out both ways itself).
    for (const QString &section : {QStringLiteral("settings"), QStringLiteral("training")}) {
        navigation.setSelectedSectionRawValue(section);
        expectMirrorImage(window, QStringLiteral("%1 (%2)").arg(section, size.name()), {.skip = {QStringLiteral("sidebar")}});
    }
    navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
    expectMirrorImage(window, QStringLiteral("sidebar (%1)").arg(size.name()), {.skip = {QStringLiteral("detail")}});
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        SCOPED_TRACE(size.name().toStdString() + ' ' + language.id().toStdString());

        navigation.setSelectedSectionRawValue(QStringLiteral("settings"));
        ASSERT_TRUE(harness.waitForRendered());
        expectEveryStateFits(window, QStringLiteral("settings (%1)").arg(size.name()), {},
                             [&](const QString &state) { saveLayoutPicture(window, QStringLiteral("settings"), state, size); });
        // A card's heading wraps rather than shrink below the cards' body text.
        auto *subtitle = harness.find(QStringLiteral("settingsSubtitle"));
        ASSERT_NE(subtitle, nullptr);
        const int bodySize = subtitle->property("font").value<QFont>().pixelSize();
        for (QQuickItem *heading : harness.visibleItems(QStringLiteral("settingsCardHeading")))
            EXPECT_GE(heading->property("font").value<QFont>().pixelSize(), bodySize) << heading->property("text").toString().toStdString();

        // The pointer off the pickers, whose hover would otherwise show their tool tip after the
        // settings page has left the window.
        QTest::mouseMove(window, QPoint(window->width() - 1, 0));
        navigation.setSelectedSectionRawValue(QStringLiteral("training"));
        ASSERT_TRUE(harness.waitForRendered());
        expectScrolledPagesFit(window, QStringLiteral("training (%1)").arg(size.name()), menusOpenedElsewhere,
                               [&](const QString &state) { saveLayoutPicture(window, QStringLiteral("training"), state, size); });

        // The sidebar with the longest title selected, under every earbuds line.
        navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
        for (const auto &line : earbudsLines) {
            rig.fakeAirPods().reportStatus(line.status);
            rig.model->requestAirPodsStartAvailability();
            rig.fakeAirPods().answer(line.state);
            ASSERT_TRUE(harness.waitForRendered());
            expectLayoutFits(window, QStringLiteral("sidebar (%1)").arg(size.name()), menusOpenedElsewhere);
        }
        saveLayoutPicture(window, QStringLiteral("sidebar"), QStringLiteral("earbuds"), size);
        // The list is as tall as its rows: where the window is low the whole sidebar scrolls rather
        // than the list cutting rows off.
        auto *list = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("sidebarList")));
        ASSERT_NE(list, nullptr);
        for (const QString &section : {QStringLiteral("healthMonitoring"), QStringLiteral("training"),
                                       QStringLiteral("statistics"), QStringLiteral("settings")}) {
            auto *row = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("sidebarRow_") + section));
            ASSERT_NE(row, nullptr);
            const QRectF inList = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
            EXPECT_GE(inList.top(), 0) << section.toStdString();
            EXPECT_LE(inList.bottom(), list->height() + 0.5) << section.toStdString();
        }
        // The sections' titles are one role: drawn at one size.
        const QList<QQuickItem *> titles = harness.visibleItems(QStringLiteral("sidebarRowTitle"));
        ASSERT_EQ(titles.size(), 4);
        for (QQuickItem *title : titles) {
            EXPECT_EQ(title->property("font").value<QFont>().pixelSize(),
                      titles.first()->property("font").value<QFont>().pixelSize())
                << title->property("text").toString().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, ShellLayoutAtSize, testing::ValuesIn(mainWindowLayoutSizes()),
                         [](const testing::TestParamInfo<MainWindowLayoutSize> &info) {
                             return QStringLiteral("%1_%2").arg(info.param.mode.rawValue()).arg(info.param.window.width()).toStdString();
                         });

TEST_F(ShellLayout, TheAboutWindowFits)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load(QStringLiteral("shell/AboutWindow.qml"), {}, {400, 400}), nullptr);
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        ASSERT_TRUE(harness.waitForRendered());
        expectEveryStateFits(harness.window(), QStringLiteral("About"));
        // With the note that sharing copied the text, as it shows for a moment after a click.
        QObject *confirmation = harness.find(QStringLiteral("shareConfirmation"));
        ASSERT_NE(confirmation, nullptr);
        confirmation->setProperty("visible", true);
        ASSERT_TRUE(harness.waitForRendered());
        expectLayoutFits(harness.window(), QStringLiteral("About, share text copied"));
        saveLayoutPicture(harness.window(), QStringLiteral("about"), QStringLiteral("shared"), {AppDisplayMode::automatic, {400, 400}});
        confirmation->setProperty("visible", false);
    }
    expectMirrorImage(harness.window(), QStringLiteral("About"));
}

} // namespace
