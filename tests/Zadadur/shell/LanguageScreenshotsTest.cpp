// The main window on a real display (Xvfb) in German, Japanese, Hindi and Arabic, on the monitoring and
// the statistics sections: the texts of each language drawn with glyphs of a real font, and Arabic laid
// out from the right. The pictures are kept next to the test binary (window-<language>-<section>.png)
// for a look.
#include "GlyphInk.h"
#include "MainWindowTesting.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

using namespace GlyphInk;

// The first visible text item below `root` whose text holds a character of `script`.
QQuickItem *visibleTextIn(QQuickItem *root, QChar::Script script)
{
    if (!root->isVisible() || root->opacity() == 0)
        return nullptr;
    const QString text = root->property("text").toString();
    for (const QChar c : text) {
        if (c.script() == script && root->width() > 0 && root->height() > 0)
            return root;
    }
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = visibleTextIn(child, script))
            return found;
    }
    return nullptr;
}

TEST(LanguageScreenshots, MainWindowSectionsInFourScripts)
{
    struct Case {
        AppLanguage language;
        QChar::Script script;
        bool mirrored;
    };
    const Case cases[] = {{AppLanguage::german, QChar::Script_Latin, false},
                          {AppLanguage::japanese, QChar::Script_Katakana, false},
                          {AppLanguage::hindi, QChar::Script_Devanagari, false},
                          {AppLanguage::arabic, QChar::Script_Arabic, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.id().toStdString());
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        LocalizationManager::shared().setLanguage(c.language);
        // The models outlive the views.
        AppNavigationModel navigation;
        MonitoringScreenRig rig;
        QmlTestHarness harness;
        ASSERT_NE(loadMainWindow(harness, navigation, rig, {1400, 900}), nullptr);
        auto *sidebar = qobject_cast<QQuickItem *>(harness.find("sidebar"));
        auto *detail = qobject_cast<QQuickItem *>(harness.find("detail"));
        ASSERT_TRUE(sidebar && detail);

        for (const QString section : {QStringLiteral("healthMonitoring"), QStringLiteral("statistics")}) {
            SCOPED_TRACE(section.toStdString());
            navigation.setSelectedSectionRawValue(section);
            ASSERT_TRUE(harness.waitForRendered());
            EXPECT_EQ(sidebar->mapToScene({0, 0}).x() > detail->mapToScene({0, 0}).x(), c.mirrored);
            ASSERT_TRUE(screenshotOf(harness).save(
                QStringLiteral(SCREENSHOT_DIR "/window-%1-%2.png").arg(c.language.id(), section)));

            QObject *row = harness.find("sidebarRow_" + section);
            ASSERT_NE(row, nullptr);
            expectGlyphsDrawn(harness, row->findChild<QQuickItem *>("sidebarRowTitle"));
            // A text of the section itself, in the language's own script.
            QQuickItem *shown = visibleTextIn(detail, c.script);
            if (!shown && c.script == QChar::Script_Katakana)
                shown = visibleTextIn(detail, QChar::Script_Han);
            ASSERT_NE(shown, nullptr) << "no text in the language's script";
            expectGlyphsDrawn(harness, shown);
        }
    }
}

} // namespace
