// The training grid and the settings in the main window at its default and at its minimum size, and the
// About window, in every language of the picker: no text leaves its card or the window, is cut, broken
// inside a word or laid over another.
#include "LayoutCheck.h"
#include "MainWindowTesting.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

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
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    static void expectFitsInEveryLanguage(QmlTestHarness &harness, const QString &screen,
                                          const LayoutCheckOptions &options = {})
    {
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            ASSERT_TRUE(harness.waitForRendered());
            expectLayoutFits(harness.window(), screen, options);
        }
    }
};

TEST_F(ShellLayout, TheTrainingGridAndTheSettingsFitAtTheDefaultAndTheMinimumSize)
{
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
    // The sections' own screens; the sidebar beside them is not theirs.
    LayoutCheckOptions sectionOnly;
    sectionOnly.skip = {QStringLiteral("sidebar")};
    for (const QSize size : {QSize(1920, 1080), QSize(1120, 700)}) {
        harness.window()->resize(size);
        ASSERT_TRUE(harness.waitFor([&] { return harness.window()->size() == size; }));
        for (const QString &section : {QStringLiteral("training"), QStringLiteral("settings")}) {
            navigation.setSelectedSectionRawValue(section);
            expectFitsInEveryLanguage(harness, section, sectionOnly);
            // Pictures for a look, kept next to the test binary (layout-<section>-<language>-<width>.png).
            for (const AppLanguage language : {AppLanguage::french, AppLanguage::german, AppLanguage::russian}) {
                chooseLanguage(language);
                ASSERT_TRUE(harness.waitForRendered());
                harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/layout-%1-%2-%3.png")
                                        .arg(section, language.id())
                                        .arg(size.width()));
            }
        }
    }
}

TEST_F(ShellLayout, TheAboutWindowFits)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load(QStringLiteral("shell/AboutWindow.qml"), {}, {400, 400}), nullptr);
    expectFitsInEveryLanguage(harness, QStringLiteral("About"));
}

} // namespace
