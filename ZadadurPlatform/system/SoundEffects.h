#pragma once
// The short sounds of every screen (reminder cues, ticks, hits, notes): WAV files read and decoded at
// once, on the calling thread, and mixed into the one audio output of the process. Nothing loads in
// the background, so no decode is ever left running when the application ends; the output itself
// stops in SoundEffects::shutdown(), which the application delegate runs as the application quits and
// which runs again (a no-op by then) while the application object goes away.
//
// Without an audio output, or before the application object exists, sounds still load (so a broken
// file is still reported) but play() is silent and nothing counts as playing.
//
// Long looping music is not a short sound: it plays through the media player (GameBackgroundMusic).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Decoded samples: interleaved frames of `channels` values in -1…1 at `sampleRate`.
struct DecodedSound
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    double durationSeconds() const { return sampleRate > 0 ? double(frameCount()) / sampleRate : 0; }
};

// A RIFF/WAVE file of integer PCM (8, 16, 24 or 32 bits) or 32-bit float samples, 1 to 8 channels, 1 Hz
// to 384 kHz. None with a short reason for anything else.
std::optional<DecodedSound> decodeWav(const QByteArray &bytes, QString *error = nullptr);

// The voices playing and their sum. Thread-safe: voices change on the main thread while the audio output
// may pull the mix on its own.
class SoundMixer
{
public:
    using Voice = std::uint64_t;

    Voice start(std::shared_ptr<const DecodedSound> sound, float volume);
    void stop(Voice voice);
    void stopAll();
    bool isPlaying(Voice voice) const;
    bool isIdle() const;

    // Adds nothing but the voices: `out` gets `frames` interleaved frames of `channels` at `sampleRate`,
    // each voice resampled (linearly) and its channels spread over the output's; voices that reach their
    // end are gone afterwards. Values are clipped to -1…1.
    void mix(float *out, int frames, int sampleRate, int channels);

private:
    struct Playing
    {
        Voice id;
        std::shared_ptr<const DecodedSound> sound;
        double position; // in frames of the sound
        float volume;
    };

    mutable std::mutex m_mutex;
    std::vector<Playing> m_voices;
    Voice m_nextVoice = 1;
};

// One short sound. Main thread only.
class SoundEffect
{
public:
    // Reads and decodes the file; none, with the reason, when it cannot be read or is not a WAV file
    // decodeWav() reads.
    static std::unique_ptr<SoundEffect> fromFile(const QString &path, QString *error = nullptr);
    ~SoundEffect();

    SoundEffect(const SoundEffect &) = delete;
    SoundEffect &operator=(const SoundEffect &) = delete;

    QString filePath() const { return m_path; }
    double durationSeconds() const { return m_sound->durationSeconds(); }
    // 0…1, for the next play().
    void setVolume(float volume);

    // From the start; one still playing starts over.
    void play();
    void stop();
    bool isPlaying() const;

private:
    SoundEffect(QString path, std::shared_ptr<const DecodedSound> sound);

    QString m_path;
    std::shared_ptr<const DecodedSound> m_sound;
    float m_volume = 1;
    SoundMixer::Voice m_voice = 0;
};

namespace SoundEffects {
// Stops every sound and closes the audio output; a later play() opens it again. Main thread.
void shutdown();
// Whether the audio output is open (for tests).
bool isOutputOpen();
} // namespace SoundEffects
