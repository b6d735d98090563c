// The five pages and the trust test on a page's URL.
#include "gamehost/GameWebViewConfiguration.h"

#include <gtest/gtest.h>

namespace {

TEST(GameWebViewConfiguration, TheFivePages)
{
    const struct {
        const GameWebViewConfiguration &configuration;
        const char *handlerName;
        const char *pageRelativePath;
        const char *pageUrl;
        int protocolVersion;
        const char *folder;
        const char *logCategory;
    } pages[] = {
        {GameWebViewConfiguration::marathon(), "marathonHost", "MarathonRunner/marathon.html",
         "zadadur-game://bundle/MarathonRunner/marathon.html", 2, "MarathonRunner", "zadadur.marathon.GameWebView"},
        {GameWebViewConfiguration::starship(), "starshipHost", "Starship/starship.html",
         "zadadur-game://bundle/Starship/starship.html", 1, "Starship", "zadadur.starship.GameWebView"},
        {GameWebViewConfiguration::ski(), "skiHost", "SkiGame/ski.html", "zadadur-game://bundle/SkiGame/ski.html", 1,
         "SkiGame", "zadadur.ski.GameWebView"},
        {GameWebViewConfiguration::vision3DDebug(), "vision3DDebugHost", "Vision3DDebug/vision3d-debug.html",
         "zadadur-game://bundle/Vision3DDebug/vision3d-debug.html", 2, "Vision3DDebug", "zadadur.vision3d.GameWebView"},
        {GameWebViewConfiguration::vision2DDebug(), "vision2DDebugHost", "Vision2DDebug/vision2d-debug.html",
         "zadadur-game://bundle/Vision2DDebug/vision2d-debug.html", 1, "Vision2DDebug", "zadadur.vision2d.GameWebView"},
    };
    for (const auto &page : pages) {
        EXPECT_EQ(page.configuration.handlerName(), page.handlerName);
        EXPECT_EQ(page.configuration.pageRelativePath(), page.pageRelativePath);
        EXPECT_EQ(page.configuration.pageUrl(), QUrl(page.pageUrl));
        EXPECT_EQ(page.configuration.pageUrl().toString(), page.pageUrl);
        EXPECT_EQ(page.configuration.protocolVersion(), page.protocolVersion);
        EXPECT_EQ(page.configuration.pageFolder(), page.folder);
        EXPECT_EQ(page.configuration.logCategory(), page.logCategory);
        EXPECT_EQ(page.configuration.trustedUrlPrefix(), QStringLiteral("zadadur-game://bundle/%1/").arg(page.folder));
        EXPECT_TRUE(page.configuration.isValid());
        // Every page lies in a folder of its own, so its own URL is trusted.
        EXPECT_TRUE(page.configuration.isTrustedPageUrl(page.configuration.pageUrl())) << page.pageUrl;
    }
    // All five differ from one another.
    for (const auto &a : pages)
        for (const auto &b : pages)
            EXPECT_EQ(&a.configuration == &b.configuration, a.configuration == b.configuration);
}

TEST(GameWebViewConfiguration, EqualityTakesEveryFieldButTheLogCategory)
{
    EXPECT_EQ(GameWebViewConfiguration::starship(), GameWebViewConfiguration("starshipHost", "Starship/starship.html", 1));
    EXPECT_NE(GameWebViewConfiguration::starship(), GameWebViewConfiguration("starshipHost", "Starship/starship.html", 2));
    EXPECT_NE(GameWebViewConfiguration::starship(), GameWebViewConfiguration("skiHost", "Starship/starship.html", 1));
    EXPECT_NE(GameWebViewConfiguration::starship(), GameWebViewConfiguration("starshipHost", "Starship/other.html", 1));
}

TEST(GameWebViewConfiguration, TrustedPageUrls)
{
    const GameWebViewConfiguration &starship = GameWebViewConfiguration::starship();
    const struct {
        const char *url;
        bool trusted;
    } cases[] = {
        {"zadadur-game://bundle/Starship/starship.html", true},
        {"zadadur-game://bundle/Starship/starship.html?session=2#frame", true},
        {"zadadur-game://bundle/Starship/assets/ship.png", true},
        {"zadadur-game://bundle/SkiGame/ski.html", false},
        {"zadadur-game://bundle/StarshipExtra/page.html", false},
        {"zadadur-game://bundle/starship/starship.html", false},
        {"zadadur-game://other/Starship/starship.html", false},
        {"https://bundle/Starship/starship.html", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(starship.isTrustedPageUrl(QUrl(c.url)), c.trusted) << c.url;
}

TEST(GameWebViewConfiguration, PageFolderOfUnusualPaths)
{
    // A page at the top of the folder: its folder is its file name, so nothing of it is trusted.
    const GameWebViewConfiguration top("topHost", "top.html", 1);
    EXPECT_EQ(top.pageFolder(), "top.html");
    EXPECT_FALSE(top.isTrustedPageUrl(top.pageUrl()));

    const GameWebViewConfiguration empty("emptyHost", "", 1);
    EXPECT_EQ(empty.pageFolder(), "");
    EXPECT_EQ(empty.trustedUrlPrefix(), "zadadur-game://bundle//");

    EXPECT_EQ(GameWebViewConfiguration("h", "//Starship//starship.html", 1).pageFolder(), "Starship");
}

TEST(GameWebViewConfiguration, PathsThatFormNoPageAreNotValid)
{
    for (const char *path : {"../outside.html", "Starship/../../x.html", "/Starship/starship.html", "Starship/%zz.html"})
        EXPECT_FALSE(GameWebViewConfiguration("h", path, 1).isValid()) << path;
}

} // namespace
