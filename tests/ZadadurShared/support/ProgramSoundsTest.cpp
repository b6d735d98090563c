// Every sound a screen asks for is in the built resources, in a form the program plays: short sounds
// decode as WAV, music is an MP3 stream.
#include "support/ProgramSounds.h"
#include "system/ResourceLocator.h"
#include "system/SoundEffects.h"
#include "system/SoundFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool looksLikeMp3(const QByteArray &head)
{
    // An MPEG frame starts with eleven set bits: 0xFF, then the top three of the next byte, as in
    // 0xFB & 0xE0 = 0xE0. The casts are needed where char is signed, since 0xFF would read as -1.
    // The size test comes first, so an empty file gives false.
    const bool frameSync = head.size() >= 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0;
    return head.startsWith("ID3") || frameSync;
}

TEST(ProgramSounds, EverySoundAScreenAsksForIsInTheBuiltResources)
{
    ASSERT_FALSE(qEnvironmentVariableIsSet("ZADADUR_RESOURCES_DIR"));
    for (const ProgramSounds::Sound &sound : ProgramSounds::all()) {
        SCOPED_TRACE(sound.name.toStdString());
        const std::optional<QString> path = SoundFiles::find(sound.name);
        ASSERT_TRUE(path) << "not among " << ResourceLocator::resourcesDirectory().toStdString();
        if (sound.kind == ProgramSounds::Kind::shortSound) {
            QString error;
            const std::unique_ptr<SoundEffect> effect = SoundEffect::fromFile(*path, &error);
            // Ends the test at the first sound that does not decode, before the null effect is
            // used.
            ASSERT_TRUE(effect) << path->toStdString() << ": " << error.toStdString();
            EXPECT_GT(effect->durationSeconds(), 0.05);
            EXPECT_LT(effect->durationSeconds(), 5.0) << "a short sound";
        } else {
            QFile file(*path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(looksLikeMp3(file.read(4))) << path->toStdString();
            // At 128 kbit/s, 50,000 bytes are about three seconds.
            EXPECT_GT(file.size(), 50000) << "a loop of some length";
        }
    }
}

} // namespace
