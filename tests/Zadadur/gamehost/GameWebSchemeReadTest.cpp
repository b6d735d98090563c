// What the game scheme reads from its folder: regular files inside it only, never what a link leads to
// outside it, and a FIFO or a folder without waiting.
#include "gamehost/GameWebSchemeHandler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(GameWebSchemeRead, OnlyRegularFilesInsideTheFolder)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir base(temporary.path());
    ASSERT_TRUE(base.mkpath("GameWeb/Page") && base.mkpath("GameWeb/Page/folder"));
    const QString root = base.filePath("GameWeb");
    const QDir page(base.filePath("GameWeb/Page"));
    writeFile(page.filePath("page.html"), "<p>page</p>");
    writeFile(base.filePath("secret.txt"), "outside");
    ASSERT_TRUE(QFile::link(page.filePath("page.html"), page.filePath("inside-link.html")));
    ASSERT_TRUE(QFile::link(base.filePath("secret.txt"), page.filePath("outside-link.txt")));
    ASSERT_TRUE(QFile::link(base.filePath("GameWeb"), page.filePath("root-link")));
    ASSERT_TRUE(QFile::link(base.filePath("missing.txt"), page.filePath("dangling.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(page.filePath("pipe.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(page.filePath("pipe.txt"), page.filePath("pipe-link.txt")));

    const struct {
        const char *name;
        std::optional<QByteArray> content;
    } cases[] = {
        {"page.html", QByteArray("<p>page</p>")},
        {"inside-link.html", QByteArray("<p>page</p>")},
        {"root-link/Page/page.html", QByteArray("<p>page</p>")},
        {"outside-link.txt", std::nullopt},
        {"dangling.txt", std::nullopt},
        {"pipe.txt", std::nullopt},
        {"pipe-link.txt", std::nullopt},
        {"folder", std::nullopt},
        {"../../secret.txt", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameWebSchemeHandler::readBundleFile(root, page.filePath(c.name)), c.content) << c.name;
    // The folder itself is no file, and a root that does not exist holds nothing.
    EXPECT_EQ(GameWebSchemeHandler::readBundleFile(root, root), std::nullopt);
    EXPECT_EQ(GameWebSchemeHandler::readBundleFile(base.filePath("none"), page.filePath("page.html")), std::nullopt);
}

} // namespace
