// The program's own short sounds: the WAV reader, the mixer behind the one audio output, and the lookup
// rule that turns a sound's name into a file.
#include "system/SoundEffects.h"
#include "system/SoundFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds WAV files byte by byte for decodeWav, drives a SoundMixer by hand, plays a SoundEffect
// from a file and looks names up through SoundFiles. The byte helpers nest: this one writes a
// number lowest byte first, so 0xC000 in two bytes becomes 00 C0; chunk adds an id and a size,
// formatChunk fills the "fmt " body, and wave wraps it all in the RIFF header. The mixer tests
// call mix themselves, so their results depend on neither an audio device nor timing. The lookup
// tests share a fixture that gives each of them a fresh folder.
QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    // bytes may be at most 4, because shifting a 32-bit value by 32 or more is undefined.
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// Exactly four characters of id are read, so a shorter id needs its trailing space, as in "fmt ".
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray out = QByteArray(id, 4) + le(quint32(body.size()), 4) + body;
    // RIFF chunks start at even offsets. The padding byte is not counted in the size: a body of 3
    // bytes states 3 and takes up 4.
    if (body.size() % 2)
        out.append('\0');
    return out;
}

// A negative blockAlign asks for the value that fits the other fields, such as 2 * 24 / 8 = 6 for
// 24-bit stereo. Tests pass their own to build headers that contradict themselves, or where the
// division would round down, as for 12-bit samples.
QByteArray formatChunk(int tag, int channels, int rate, int bits, int blockAlign = -1)
{
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    QByteArray body = le(quint32(tag), 2) + le(quint32(channels), 2) + le(quint32(rate), 4)
                    + le(quint32(rate * blockAlign), 4) + le(quint32(blockAlign), 2) + le(quint32(bits), 2);
    return chunk("fmt ", body);
}

QByteArray wave(const QByteArray &chunks)
{
    // The RIFF size covers the word WAVE and the chunks, but not the eight bytes of id and size
    // before them.
    return "RIFF" + le(quint32(4 + chunks.size()), 4) + "WAVE" + chunks;
}

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray out;
    for (float value : values) {
        quint32 bits;
        // Copies the bit pattern unchanged, and le then puts it in file order whatever the byte
        // order of the machine.
        std::memcpy(&bits, &value, 4);
        out += le(bits, 4);
    }
    return out;
}

struct WavCase
{
    const char *name;
    QByteArray bytes;
    int channels;
    int rate;
    // Channels interleaved, scaled to the range -1 to 1.
    std::vector<float> samples;
};

TEST(SoundEffects, ReadsTheSampleFormatsOfWavFiles)
{
    // 16-bit 0x4000 is 16384 / 32768 = 0.5. 8-bit samples centre on 128, so 0xC0 gives 64 / 128 =
    // 0.5 and 0 gives -1. The float 2.0 is clipped to 1, and the three-byte LIST body checks that
    // padding is skipped. In the extensible header the real format is the first two bytes of the
    // sub-format. The truncated file claims 400 bytes but has 6: one 4-byte stereo frame is kept
    // and the odd 2 bytes are dropped.
    const std::vector<WavCase> cases = {
        {"16-bit mono", wave(formatChunk(1, 1, 22050, 16) + chunk("data", le(0x4000, 2) + le(0xC000, 2))), 1, 22050,
         {0.5f, -0.5f}},
        {"8-bit, unsigned", wave(formatChunk(1, 1, 8000, 8) + chunk("data", QByteArray("\x80\xC0\x00", 3))), 1, 8000,
         {0.0f, 0.5f, -1.0f}},
        {"24-bit stereo", wave(formatChunk(1, 2, 48000, 24) + chunk("data", le(0x400000, 3) + le(0xC00000, 3))), 2,
         48000, {0.5f, -0.5f}},
        {"32-bit float, other chunks around",
         wave(chunk("LIST", "odd") + formatChunk(3, 1, 44100, 32) + chunk("data", floats({0.25f, 2.0f}))), 1, 44100,
         {0.25f, 1.0f}},
        {"extensible with a PCM sub-format",
         wave(chunk("fmt ", le(0xFFFE, 2) + le(1, 2) + le(16000, 4) + le(32000, 4) + le(2, 2) + le(16, 2) + le(22, 2)
                                + le(16, 2) + le(4, 4) + le(1, 2) + QByteArray(14, '\0'))
              + chunk("data", le(0x2000, 2))),
         1, 16000, {0.25f}},
        {"cut short: the whole frames it has",
         wave(formatChunk(1, 2, 22050, 16) + QByteArray("data") + le(400, 4) + le(0x4000, 2) + le(0x4000, 2) + le(1, 2)),
         2, 22050, {0.5f, 0.5f}},
    };
    for (const WavCase &item : cases) {
        SCOPED_TRACE(item.name);
        QString error;
        const std::optional<DecodedSound> sound = decodeWav(item.bytes, &error);
        ASSERT_TRUE(sound) << error.toStdString();
        EXPECT_EQ(sound->channels, item.channels);
        EXPECT_EQ(sound->sampleRate, item.rate);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(sound->samples.size(), item.samples.size());
        for (std::size_t i = 0; i < item.samples.size(); ++i)
            EXPECT_NEAR(sound->samples[i], item.samples[i], 1e-4) << i;
    }
}

TEST(SoundEffects, RefusesWhatIsNotAWavFileItReads)
{
    // Most rows carry enough sample data for at least one frame, so that the header field named is
    // what gets them refused; nine 16-bit channels, for example, need the 18 bytes given. Arrays
    // with zero bytes inside state their length, since they would otherwise end at the first zero.
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"empty", {}},
        {"an MP3 frame", QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(400, '\0')},
        {"no format chunk", QByteArray("RIFF\x10\0\0\0WAVEjunk-junk-junk", 24)},
        {"samples before the format", wave(chunk("data", le(1, 2)) + formatChunk(1, 1, 8000, 16))},
        {"compressed samples (ADPCM)", wave(formatChunk(2, 1, 8000, 4, 256) + chunk("data", QByteArray(256, '\0')))},
        {"twelve-bit samples", wave(formatChunk(1, 1, 8000, 12, 2) + chunk("data", le(1, 2)))},
        {"no channels", wave(formatChunk(1, 0, 8000, 16, 0) + chunk("data", le(1, 2)))},
        {"nine channels", wave(formatChunk(1, 9, 8000, 16) + chunk("data", QByteArray(18, '\0')))},
        {"a block size that does not fit", wave(formatChunk(1, 2, 8000, 16, 3) + chunk("data", QByteArray(6, '\0')))},
        {"no rate", wave(formatChunk(1, 1, 0, 16) + chunk("data", le(1, 2)))},
        {"no samples", wave(formatChunk(1, 1, 8000, 16) + chunk("data", {}))},
    };
    for (const auto &[name, bytes] : cases) {
        QString error;
        EXPECT_FALSE(decodeWav(bytes, &error)) << name;
        // The wording is left open here; a refusal just has to give some reason.
        EXPECT_FALSE(error.isEmpty()) << name;
    }
}

std::shared_ptr<const DecodedSound> sound(int rate, int channels, std::vector<float> samples)
{
    return std::make_shared<const DecodedSound>(DecodedSound {rate, channels, std::move(samples)});
}

TEST(SoundEffects, TheMixerSumsItsVoicesUntilEachEnds)
{
    SoundMixer mixer;
    const SoundMixer::Voice a = mixer.start(sound(10, 1, {0.5f, 0.5f, 0.5f}), 1.0f);
    const SoundMixer::Voice b = mixer.start(sound(10, 2, {0.25f, -0.25f, 0.75f, -0.75f}), 0.5f);
    // Left uninitialised on purpose of the check: the zeros expected in the last frame show that
    // mix overwrites the whole buffer.
    float out[8];
    mixer.mix(out, 4, 10, 2);
    // Mono spreads over both channels; the quieter stereo voice keeps its sides.
    const float expected[8] = {0.625f, 0.375f, 0.875f, 0.125f, 0.5f, 0.5f, 0.0f, 0.0f};
    // In the first frame the left side is 0.5 + 0.25 * 0.5 = 0.625 and the right 0.5 - 0.125 =
    // 0.375. The stereo voice ends after two frames and the mono one after three, which leaves the
    // fourth silent.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_TRUE(mixer.isIdle());

    // Loud voices are clipped, and a stopped voice is silent at once.
    const SoundMixer::Voice loud = mixer.start(sound(10, 1, {0.9f, 0.9f}), 1.0f);
    mixer.start(sound(10, 1, {0.9f, 0.9f}), 1.0f);
    // 0.9 + 0.9 = 1.8 is clipped to 1. Mixing one frame of two leaves both voices unfinished, so
    // the silence after stopAll cannot come from their having ended.
    mixer.mix(out, 1, 10, 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(loud));
    mixer.mix(out, 1, 10, 1);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(SoundEffects, TheMixerResamplesToTheOutputRate)
{
    SoundMixer mixer;
    // 11025 Hz into 22050 Hz: every source frame, then the point halfway to the next.
    mixer.start(sound(11025, 1, {0.0f, 1.0f, 0.0f}), 1.0f);
    std::vector<float> out(8);
    // Each output frame moves half a source frame: positions 0, 0.5, 1, 1.5 and 2 give 0, 0.5, 1,
    // 0.5 and 0, and the rest is silence.
    mixer.mix(out.data(), 8, 22050, 1);
    const std::vector<float> expected = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    EXPECT_TRUE(mixer.isIdle());
}

TEST(SoundEffects, AnEffectLoadsAtOnceAndPlaysOnlyWithAnOutput)
{
    QTemporaryDir folder;
    const QString good = folder.filePath("tick.wav");
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 22050 frames of two bytes each last exactly one second at this rate, which is the duration
    // checked below.
    file.write(wave(formatChunk(1, 1, 22050, 16) + chunk("data", QByteArray(22050 * 2, '\0'))));
    file.close();

    const std::unique_ptr<SoundEffect> effect = SoundEffect::fromFile(good);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->filePath(), good);
    EXPECT_DOUBLE_EQ(effect->durationSeconds(), 1.0);
    effect->play();
    // Playing counts only while an audio output takes the sound.
    EXPECT_EQ(effect->isPlaying(), SoundEffects::isOutputOpen());
    SoundEffects::shutdown();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(SoundEffects::isOutputOpen());

    QString error;
    EXPECT_FALSE(SoundEffect::fromFile(folder.filePath("missing.wav"), &error));
    EXPECT_FALSE(error.isEmpty());
}

class SoundLookup : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    // Creates an empty file, with its parent folders, and returns its path for comparing with what
    // the lookup gives. Empty files are enough because the lookup goes by name and does not need
    // readable sound.
    QString make(const QString &relative)
    {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(relative)).path());
        QFile file(root.filePath(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    std::optional<QString> find(const QString &name) { return SoundFiles::find(name, root.path()); }

    QTemporaryDir root;
};

TEST_F(SoundLookup, ANameFindsTheFirstFormatInTheSoundsFolderThenTheRoot)
{
    const QString soundsMp3 = make("sounds/music.mp3");
    const QString rootWav = make("music.wav");
    const QString soundsWav = make("sounds/eat.wav");
    // Exists just to lose to the WAV file beside it, and to come second in findAll.
    make("sounds/eat.mp3");
    // The lookup must match the extension in any case yet return the name as it is spelt on disk.
    const QString upperCase = make("sounds/note.MP3");
    const QString onlyRoot = make("cue.mp3");
    EXPECT_EQ(find("music"), soundsMp3) << "the sounds folder comes first";
    EXPECT_EQ(find("eat"), soundsWav) << "WAV before MP3";
    EXPECT_EQ(find("eat.mp3"), soundsWav) << "an extension in the name is not part of it";
    EXPECT_EQ(find("note"), upperCase);
    // An extension in the request does not narrow the search: asking for cue.wav finds cue.mp3.
    EXPECT_EQ(find("cue.wav"), onlyRoot);
    // Every file of a name, in the rule's order, for a player that finds the first unreadable.
    EXPECT_EQ(SoundFiles::findAll("music", root.path()), QStringList({soundsMp3, rootWav}));
    EXPECT_EQ(SoundFiles::findAll("eat.wav", root.path()), QStringList({soundsWav, root.filePath("sounds/eat.mp3")}));
    EXPECT_EQ(SoundFiles::baseName("eat.MP3"), "eat");
    // With nothing before the dot there is no extension to strip, so the name stays whole.
    EXPECT_EQ(SoundFiles::baseName(".wav"), ".wav");
    EXPECT_EQ(rootWav, root.filePath("music.wav"));
}

TEST_F(SoundLookup, OnlyPlainNamesNameASound)
{
    make("sounds/eat.wav");
    // A real target for "../secret" seen from the sounds folder, so the refusal shows that the
    // name itself is rejected and not merely that no file was there.
    make("secret.wav");
    for (const char *name : {"", "missing", "../secret", "sounds/eat", "..\\secret", "..", ".wav"}) {
        EXPECT_FALSE(find(name)) << name;
        EXPECT_TRUE(SoundFiles::findAll(name, root.path()).isEmpty()) << name;
    }
}

} // namespace
