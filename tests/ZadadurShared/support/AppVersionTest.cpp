// The version line: the short version and the build number of the information dictionary, "-" for a
// value that is missing or not text, in the chosen language.
#include "TestEnvironment.h"
#include "support/AppVersion.h"
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

namespace {

TEST(AppVersionText, FillsTheFormatWithADashForWhatIsMissing)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const QString shortKey = "CFBundleShortVersionString";
    const QString buildKey = "CFBundleVersion";

    EXPECT_EQ(appVersionText({{shortKey, "1.2.0"}, {buildKey, "42"}}), "版本 1.2.0 (Build 42)");
    EXPECT_EQ(appVersionText({{shortKey, "1.2.0"}}), "版本 1.2.0 (Build -)");
    EXPECT_EQ(appVersionText({}), "版本 - (Build -)");
    EXPECT_EQ(appVersionText({{shortKey, 3}, {buildKey, QStringList{"7"}}}), "版本 - (Build -)");

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(appVersionText({{shortKey, "1.2.0"}, {buildKey, "42"}}), "Version 1.2.0 (Build 42)");
}

TEST(AppVersionText, ReadsTheBuildsOwnVersion)
{
    const QVariantMap info = mainBundleInfo();
    EXPECT_EQ(info.value("CFBundleShortVersionString").toString(), ZADADUR_PROJECT_VERSION);
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    EXPECT_TRUE(appVersionText().startsWith(QStringLiteral("版本 " ZADADUR_PROJECT_VERSION " (Build ")));
}

} // namespace
