// The crash texts by crash reason (exact matches only) and their two tables.
#include "localization/Localized.h"
#include "ski/SkiOverlayTexts.h"

#include <gtest/gtest.h>

namespace {

// Runs the reason-to-text mapping over known, absent and near-miss reasons.
TEST(SkiOverlayTexts, CrashMessageByReason)
{
    // Each pair holds the reason given and the text key expected. The two arch parts share one
    // text. "Tree" and "rock " show that the comparison neither folds case nor trims, and a
    // missing reason, a null string and an unknown word all fall back to "Run over".
    const QList<std::pair<std::optional<QString>, QString>> cases{
        {QString("tree"), "Hit a tree"},
        {QString("rock"), "Hit a rock"},
        {QString("archBeam"), "Hit the gate"},
        {QString("archPost"), "Hit the gate"},
        {QString("trunk"), "Hit a fallen log"},
        {QString("fence"), "Left the course"},
        {std::nullopt, "Run over"},
        {QString(), "Run over"},
        {QString("Tree"), "Run over"},
        {QString("rock "), "Run over"},
        {QString("avalanche"), "Run over"},
    };
    for (const auto &[reason, key] : cases)
        EXPECT_EQ(skiCrashMessageKey(reason), key) << reason.value_or("<none>").toStdString();
}

TEST(SkiOverlayTexts, EveryFixedTextHasAnEnglishAndAChineseEntry)
{
    const LanguageBundle english = LanguageBundle::forLanguage(AppLanguage::english);
    const LanguageBundle chinese = LanguageBundle::forLanguage(AppLanguage::simplifiedChinese);
    const QStringList keys{"Hit a tree", "Hit a rock", "Hit the gate", "Hit a fallen log", "Left the course", "Run over",
                           "Ski Scene Failed to Load", "Exit", "Retry and Start New Run", "Camera Access Required",
                           "Use AirPods", "Allow Camera", "Open Settings"};
    // The English entry must equal its key, so an absent one fails as well. The Chinese entry must
    // exist and differ from the key, which catches a text left untranslated.
    for (const QString &key : keys) {
        EXPECT_EQ(english.translation(key), key);
        const std::optional<QString> zh = chinese.translation(key);
        // Asserted, because the next check dereferences the optional.
        ASSERT_TRUE(zh.has_value()) << key.toStdString();
        EXPECT_NE(*zh, key);
    }
    EXPECT_EQ(chinese.translation("Hit a tree"), QString::fromUtf8("撞到了树"));
}

} // namespace
