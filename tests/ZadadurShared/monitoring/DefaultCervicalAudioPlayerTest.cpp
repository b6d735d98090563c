/*
 * Plays shipped, absent and broken cues through DefaultCervicalAudioPlayer and watches its two
 * slots: loadingPlayer() while a cue is being read, player() once it is the current one. Loading
 * finishes through the Qt event loop, so the tests pump events and wait instead of checking right
 * after playSound(). A request that fails must leave the current cue in place.
 */
#include "monitoring/DefaultCervicalAudioPlayer.h"

#include "system/ResourceLocator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lets the asynchronous loading of a cue finish.
template<typename Done>
bool waitUntil(Done done)
{
    // After 5 s the wait gives up, so a cue that never loads fails its test instead of hanging the
    // run. done() is asked once more at the end, so success in the last turn still counts.
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(DefaultCervicalAudioPlayer, TheShippedCuesAreReadableSounds)
{
    for (const char *name : {"voice1", "voice2"}) {
        const QString path = ResourceLocator::resourcePath(QStringLiteral("sounds/%1.wav").arg(name));
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        DefaultCervicalAudioPlayer player;
        player.playSound(name);
        // Has to be an ASSERT, because the lines below dereference player().
        ASSERT_TRUE(waitUntil([&] { return player.player() != nullptr; })) << name;
        EXPECT_EQ(player.player()->status(), QSoundEffect::Ready);
        EXPECT_EQ(player.player()->source().toLocalFile(), path);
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
        // Copied before the variable is changed below; afterwards resourcePath() would look for
        // voice1.wav in the temporary folder.
        QFile::copy(ResourceLocator::resourcePath("sounds/voice1.wav"), resources.filePath("sounds/good.wav"));
        QFile bad(resources.filePath("sounds/bad.wav"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The length is given because the data contains zero bytes; without it the QByteArray
        // would end at the first one.
        bad.write(QByteArray("RIFF\x10\0\0\0WAVEjunk-junk-junk", 24));
        bad.close();
        m_previous = qgetenv("ZADADUR_RESOURCES_DIR");
        // An unset variable and an empty one both read back as an empty QByteArray, so TearDown()
        // needs this flag to choose between restoring and removing.
        m_wasSet = qEnvironmentVariableIsSet("ZADADUR_RESOURCES_DIR");
        qputenv("ZADADUR_RESOURCES_DIR", resources.path().toLocal8Bit());
    }
    // Puts back what the run was started with: the shipped cues are found through it.
    void TearDown() override
    {
        if (m_wasSet)
            qputenv("ZADADUR_RESOURCES_DIR", m_previous);
        else
            qunsetenv("ZADADUR_RESOURCES_DIR");
    }

    QTemporaryDir resources;

private:
    QByteArray m_previous;
    bool m_wasSet = false;
};

TEST_F(AudioPlayerResources, AMissingSoundIsSilenceAndLeavesTheCurrentCue)
{
    DefaultCervicalAudioPlayer player;
    player.playSound("good");
    ASSERT_TRUE(waitUntil([&] { return player.player() != nullptr; }));
    const QSoundEffect *current = player.player();
    // "../sounds/good" would lead back to the existing good.wav if it were simply pasted into the
    // path, yet it has to be refused. "voice1" is a shipped cue but not in this folder. Each
    // refusal happens inside playSound(), so the slots can be checked without waiting.
    for (const char *name : {"missing", "", "../sounds/good", "voice1"}) {
        player.playSound(name);
        EXPECT_EQ(player.loadingPlayer(), nullptr) << name;
        EXPECT_EQ(player.player(), current) << name;
    }
}

TEST_F(AudioPlayerResources, AnUnreadableSoundPrintsOneLineAndKeepsTheCurrentCue)
{
    DefaultCervicalAudioPlayer player;
    player.playSound("good");
    ASSERT_TRUE(waitUntil([&] { return player.player() != nullptr; }));
    const QSoundEffect *current = player.player();

    ::testing::internal::CaptureStdout();
    player.playSound("bad");
    const bool settled = waitUntil([&] { return player.loadingPlayer() == nullptr; });
    // Taken before the first assertion, since an ASSERT that returned earlier would leave stdout
    // captured.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(settled);
    EXPECT_EQ(player.player(), current);
    EXPECT_EQ(printed.rfind("[CervicalAudioPlayer] play sound failed: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

TEST_F(AudioPlayerResources, StopAlsoCancelsACueStillLoading)
{
    DefaultCervicalAudioPlayer player;
    player.playSound("good");
    player.stop();
    EXPECT_EQ(player.loadingPlayer(), nullptr);
    // Long enough for the cancelled cue to have finished loading.
    QDeadlineTimer settle(500);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Checked after the pause because a load that completes late must not bring the stopped cue
    // back.
    EXPECT_EQ(player.player(), nullptr);
}

} // namespace
