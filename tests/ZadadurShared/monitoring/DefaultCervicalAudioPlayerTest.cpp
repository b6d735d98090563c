#include "monitoring/DefaultCervicalAudioPlayer.h"

#include "system/ResourceLocator.h"
#include "system/SoundEffects.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(DefaultCervicalAudioPlayer, TheShippedCuesAreReadableSounds)
{
    for (const char *name : {"voice1", "voice2"}) {
        const QString path = ResourceLocator::resourcePath(QStringLiteral("sounds/%1.wav").arg(name));
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        DefaultCervicalAudioPlayer player;
        player.playSound(name);
        ASSERT_NE(player.player(), nullptr) << name;
        EXPECT_EQ(player.player()->filePath(), path);
        EXPECT_GT(player.player()->durationSeconds(), 0.5) << name;
        player.stop();
        EXPECT_EQ(player.player(), nullptr);
    }
}

class AudioPlayerResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        QDir(resources.path()).mkpath("sounds");
        QFile::copy(ResourceLocator::resourcePath("sounds/voice1.wav"), resources.filePath("sounds/good.wav"));
        QFile bad(resources.filePath("sounds/bad.wav"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray("RIFF\x10\0\0\0WAVEjunk-junk-junk", 24));
        bad.close();
        if (qEnvironmentVariableIsSet("ZADADUR_RESOURCES_DIR"))
            previous = qgetenv("ZADADUR_RESOURCES_DIR");
        qputenv("ZADADUR_RESOURCES_DIR", resources.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (previous)
            qputenv("ZADADUR_RESOURCES_DIR", *previous);
        else
            qunsetenv("ZADADUR_RESOURCES_DIR");
    }

    QTemporaryDir resources;
    std::optional<QByteArray> previous;
};

TEST_F(AudioPlayerResources, AMissingSoundIsSilenceAndLeavesTheCurrentCue)
{
    DefaultCervicalAudioPlayer player;
    player.playSound("good");
    ASSERT_NE(player.player(), nullptr);
    const SoundEffect *current = player.player();
    for (const char *name : {"missing", "", "../sounds/good", "voice1"}) {
        player.playSound(name);
        EXPECT_EQ(player.player(), current) << name;
    }
}

TEST_F(AudioPlayerResources, AnUnreadableSoundPrintsOneLineAndKeepsTheCurrentCue)
{
    DefaultCervicalAudioPlayer player;
    player.playSound("good");
    ASSERT_NE(player.player(), nullptr);
    const SoundEffect *current = player.player();

    ::testing::internal::CaptureStdout();
    player.playSound("bad");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(player.player(), current);
    EXPECT_EQ(printed.rfind("[CervicalAudioPlayer] play sound failed: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

TEST_F(AudioPlayerResources, StopEndsTheCue)
{
    DefaultCervicalAudioPlayer player;
    player.playSound("good");
    player.stop();
    EXPECT_EQ(player.player(), nullptr);
}

} // namespace
