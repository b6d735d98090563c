// The game scheme's answer tables: the MIME type and charset by extension, and the header set.
#include "gamehost/GameWebSchemeHandler.h"

#include <gtest/gtest.h>

namespace {

TEST(GameWebSchemeTables, ContentTypeByLowerCasedExtension)
{
    const struct {
        const char *extension;
        const char *mimeType;
        bool text;
    } cases[] = {
        {"html", "text/html", true},
        {"HTML", "text/html", true},
        {"js", "text/javascript", true},
        {"mjs", "text/javascript", true},
        {"css", "text/css", true},
        {"json", "application/json", true},
        {"obj", "text/plain", true},
        {"OBJ", "text/plain", true},
        {"mtl", "text/plain", true},
        {"txt", "text/plain", true},
        {"png", "image/png", false},
        {"jpg", "image/jpeg", false},
        {"JPEG", "image/jpeg", false},
        {"webp", "image/webp", false},
        {"mp3", "audio/mpeg", false},
        // Not in the table: served as bytes, without a charset.
        {"htm", "application/octet-stream", false},
        {"ogg", "application/octet-stream", false},
        {"svg", "application/octet-stream", false},
        {"", "application/octet-stream", false},
    };
    for (const auto &c : cases) {
        const QString extension = QString::fromLatin1(c.extension);
        EXPECT_EQ(GameWebSchemeHandler::mimeType(extension), QByteArray(c.mimeType)) << c.extension;
        EXPECT_EQ(GameWebSchemeHandler::charset(extension).has_value(), c.text) << c.extension;
        const QByteArray expected = c.text ? QByteArray(c.mimeType) + "; charset=utf-8" : QByteArray(c.mimeType);
        EXPECT_EQ(GameWebSchemeHandler::contentType(extension), expected) << c.extension;
    }
    EXPECT_EQ(GameWebSchemeHandler::charset("css"), QByteArray("utf-8"));
}

// Qt 6.4 answers cannot carry headers: this is the table they are meant to carry once they can.
TEST(GameWebSchemeTables, TheHeaderTableMeantForAnswersHoldsFourHeaders)
{
    const QList<QPair<QByteArray, QByteArray>> expected = {
        {"Access-Control-Allow-Origin", "*"},
        {"Cache-Control", "no-store"},
        {"Content-Length", "1234"},
        {"Content-Type", "text/html; charset=utf-8"},
    };
    EXPECT_EQ(GameWebSchemeHandler::responseHeaders("html", 1234), expected);
    const auto sound = GameWebSchemeHandler::responseHeaders("ogg", 0);
    EXPECT_EQ(sound.at(2).second, QByteArray("0"));
    EXPECT_EQ(sound.at(3).second, QByteArray("application/octet-stream"));
}

TEST(GameWebSchemeTables, SchemeAndHost)
{
    EXPECT_STREQ(GameWebSchemeHandler::scheme, "zadadur-game");
    EXPECT_STREQ(GameWebSchemeHandler::host, "bundle");
}

} // namespace
