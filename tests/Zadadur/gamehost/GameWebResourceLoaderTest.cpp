// The pages' folder and the request resolver: which URL names which file, and what is refused.
#include "gamehost/GameWebResourceLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = GameWebLoadError::Kind;

class GameWebResourceLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A sibling whose name merely begins with the folder's, and a file beside the folder.
        for (const char *path : {"GameWeb/Starship/starship.html", "GameWeb/Starship/models/ship.OBJ",
                                 "GameWeb/Starship/a b.txt", "GameWeb/Starship/π.json", "GameWebExtra/secret.txt",
                                 "outside.txt"})
            write(path);
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("GameWeb/Starship/folder"));
    }

    void write(const QString &relative)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QString root() const { return m_dir.filePath("GameWeb"); }
    GameWebResourceLoader loader() const { return GameWebResourceLoader(root()); }

    QTemporaryDir m_dir;
};

TEST_F(GameWebResourceLoaderTest, RequestUrlsThatNameAFileOfTheFolderResolveToIt)
{
    const struct {
        const char *url;
        const char *file;
    } cases[] = {
        {"zadadur-game://bundle/Starship/starship.html", "Starship/starship.html"},
        {"zadadur-game://bundle/Starship/starship.html?session=1#top", "Starship/starship.html"},
        {"zadadur-game://bundle/Starship%2Fstarship.html", "Starship/starship.html"},
        {"zadadur-game://bundle//Starship/starship.html", "Starship/starship.html"},
        {"zadadur-game://bundle/Starship/models/ship.OBJ", "Starship/models/ship.OBJ"},
        {"zadadur-game://bundle/Starship/a%20b.txt", "Starship/a b.txt"},
        {"zadadur-game://bundle/Starship/%CF%80.json", "Starship/π.json"},
        {"zadadur-game://bundle/Starship/./models/../starship.html", "Starship/starship.html"},
    };
    for (const auto &c : cases) {
        const GameWebResolvedFile resolved = loader().filePath(QUrl::fromEncoded(c.url));
        ASSERT_TRUE(resolved.ok()) << c.url << " " << resolved.error->description().toStdString();
        EXPECT_EQ(resolved.filePath, root() + "/" + QString::fromUtf8(c.file)) << c.url;
    }
}

TEST_F(GameWebResourceLoaderTest, RefusedRequestsSayWhy)
{
    const auto invalid = GameWebLoadError::invalidResourcePath();
    const auto missing = [](const char *path) { return GameWebLoadError::missingRequiredFile(QString::fromUtf8(path)); };
    const struct {
        QUrl url;
        GameWebLoadError error;
    } cases[] = {
        {QUrl("https://bundle/Starship/starship.html"), invalid},
        {QUrl("zadadur-game://other/Starship/starship.html"), invalid},
        {QUrl("zadadur-game://bundle/"), invalid},
        {QUrl("zadadur-game://bundle"), invalid},
        {QUrl::fromEncoded("zadadur-game://bundle///"), invalid},
        // A NUL would end the path early at the file system.
        {QUrl::fromEncoded("zadadur-game://bundle/Starship/starship.html%00.png"), invalid},
        // Undecodable: a bad escape, bytes that are not UTF-8.
        {QUrl::fromEncoded("zadadur-game://bundle/Starship/%zz.html", QUrl::StrictMode), invalid},
        {QUrl::fromEncoded("zadadur-game://bundle/Starship/%C3%28.html"), invalid},
        {QUrl::fromEncoded("zadadur-game://bundle/Starship/%FF.html"), invalid},
        // Climbing out is a missing file with the decoded path, never a look-up outside.
        {QUrl::fromEncoded("zadadur-game://bundle/Starship/..%2F..%2Foutside.txt"), missing("Starship/../../outside.txt")},
        {QUrl::fromEncoded("zadadur-game://bundle/..%2FGameWebExtra/secret.txt"), missing("../GameWebExtra/secret.txt")},
        {QUrl("zadadur-game://bundle/Starship/missing.html"), missing("Starship/missing.html")},
    };
    for (const auto &c : cases) {
        const GameWebResolvedFile resolved = loader().filePath(c.url);
        ASSERT_FALSE(resolved.ok()) << c.url.toString().toStdString();
        EXPECT_EQ(*resolved.error, c.error) << c.url.toString().toStdString() << " gave "
                                            << resolved.error->description().toStdString();
    }
}

TEST_F(GameWebResourceLoaderTest, WithoutAFolderNothingResolves)
{
    const GameWebResourceLoader rootless(std::nullopt);
    EXPECT_EQ(rootless.requiredFilePath("Starship/starship.html").error, GameWebLoadError::rootNotFound());
    EXPECT_EQ(rootless.starshipPageFilePath().error, GameWebLoadError::rootNotFound());
    EXPECT_EQ(rootless.filePath(QUrl("zadadur-game://bundle/Starship/starship.html")).error,
              GameWebLoadError::invalidResourcePath());
    EXPECT_FALSE(rootless.contains(root()));
}

TEST_F(GameWebResourceLoaderTest, RequiredPageFilesMustExist)
{
    EXPECT_EQ(loader().requiredFilePath("Starship/starship.html").filePath, root() + "/Starship/starship.html");
    EXPECT_TRUE(loader().starshipPageFilePath().ok());
    EXPECT_EQ(loader().skiPageFilePath().error, GameWebLoadError::missingRequiredFile("SkiGame/ski.html"));
    EXPECT_EQ(loader().requiredFilePath("Missing/page.html").error,
              GameWebLoadError::missingRequiredFile("Missing/page.html"));
}

TEST_F(GameWebResourceLoaderTest, ContainmentIsTheFolderAndWhatLiesBelowIt)
{
    EXPECT_TRUE(loader().contains(root()));
    EXPECT_TRUE(loader().contains(root() + "/"));
    EXPECT_TRUE(loader().contains(root() + "/Starship/starship.html"));
    EXPECT_TRUE(loader().contains(root() + "/Starship/../Other/x.html"));
    EXPECT_FALSE(loader().contains(m_dir.filePath("GameWebExtra/secret.txt")));
    EXPECT_FALSE(loader().contains(root() + "/../outside.txt"));
    EXPECT_FALSE(loader().contains(m_dir.path()));
}

TEST(GameWebPercentDecoding, IsStrict)
{
    EXPECT_EQ(GameWebResourceLoader::decodePercentEncoded("/a%2Fb%20c"), QString("/a/b c"));
    EXPECT_EQ(GameWebResourceLoader::decodePercentEncoded("%cf%80"), QString("π"));
    EXPECT_EQ(GameWebResourceLoader::decodePercentEncoded(""), QString(""));
    for (const char *bad : {"%zz", "%4", "a%", "%4g", "%C3%28", "%80", "%ED%A0%80"})
        EXPECT_EQ(GameWebResourceLoader::decodePercentEncoded(bad), std::nullopt) << bad;
}

} // namespace
