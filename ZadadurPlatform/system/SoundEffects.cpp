/*
 * Decodes short WAV files to float samples, mixes the playing ones and feeds the result to one
 * shared audio output. SoundEffect::play() opens the output if needed and starts a voice in the
 * shared mixer; the sink then pulls bytes from MixDevice, which calls SoundMixer::mix() and
 * converts to the device's format. The mixer's mutex guards the voices between players and the
 * pulling side. A timer closes the output once the mixer is idle, and the next play() opens it
 * again.
 */
#include "system/SoundEffects.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

// ---- WAV files ----

namespace {

// Goes from the last byte to the first, so the bytes 34 12 (hex) give 0x1234 whatever the host's
// byte order. At most four bytes fit the result.
quint32 readLittleEndian(const char *data, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(data[i]);
    return value;
}

std::optional<DecodedSound> refuse(QString *error, const char *reason)
{
    if (error)
        *error = QString::fromLatin1(reason);
    return std::nullopt;
}

// Scales a sample to the range -1 to 1. 8-bit WAV samples are unsigned with silence at 128, so 0
// gives -1 and 192 gives 0.5; the wider integers are signed.
float sampleAt(const char *data, int bits, bool isFloat)
{
    if (isFloat) {
        float value;
        // Copied rather than cast, because the sample may lie at an unaligned address.
        std::memcpy(&value, data, sizeof value);
        // NaN or infinity becomes silence; added in the mixer, it would spoil the other voices
        // too.
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
    case 8: return (float(quint8(data[0])) - 128.0f) / 128.0f;
    case 16: return float(qint16(readLittleEndian(data, 2))) / 32768.0f;
    // Shifting up by 8 puts the 24-bit sign into bit 31, and shifting back down spreads it: FF FF
    // FF becomes -1, not 16777215.
    case 24: return float(qint32(readLittleEndian(data, 3) << 8) >> 8) / 8388608.0f;
    default: return float(double(qint32(readLittleEndian(data, 4))) / 2147483648.0);
    }
}

} // namespace

std::optional<DecodedSound> decodeWav(const QByteArray &bytes, QString *error)
{
    // The length stored in bytes 4 to 7 is not consulted; the walk below goes by the bytes really
    // present.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return refuse(error, "not a RIFF/WAVE file");
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype at = 12;
    int channels = 0, bits = 0, rate = 0, blockAlign = 0;
    bool isFloat = false, hasFormat = false;
    while (at + 8 <= size) {
        const QByteArray id(data + at, 4);
        const qsizetype chunkSize = readLittleEndian(data + at + 4, 4);
        const qsizetype body = at + 8;
        // A chunk may claim more than the file holds, so reads are bounded by this and not by
        // chunkSize.
        const qsizetype available = std::min<qsizetype>(chunkSize, size - body);
        if (id == "fmt ") {
            if (available < 16)
                return refuse(error, "format chunk too short");
            int tag = int(readLittleEndian(data + body, 2));
            channels = int(readLittleEndian(data + body + 2, 2));
            // Capped at 2^30 so that the cast to int cannot turn negative; the range check below
            // then refuses so high a rate.
            rate = int(std::min<quint32>(readLittleEndian(data + body + 4, 4), 1u << 30));
            blockAlign = int(readLittleEndian(data + body + 12, 2));
            bits = int(readLittleEndian(data + body + 14, 2));
            // The sub-format sits at bytes 24 and 25 of the chunk, hence at least 26 bytes. A
            // shorter chunk keeps the tag 0xFFFE and is refused.
            if (tag == 0xFFFE && available >= 26)
                tag = int(readLittleEndian(data + body + 24, 2)); // the sub-format of an extensible file
            isFloat = tag == 3;
            if (tag != 1 && tag != 3)
                return refuse(error, "not PCM or float samples");
            if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return refuse(error, "unsupported sample size");
            // For 16-bit stereo blockAlign must be 4. With at least one channel this also rules
            // out 0, by which the frame count below is divided.
            if (channels < 1 || channels > 8 || rate < 1 || rate > 384000 || blockAlign != channels * bits / 8)
                return refuse(error, "unsupported channel layout or rate");
            hasFormat = true;
        } else if (id == "data") {
            if (!hasFormat)
                return refuse(error, "no format before the samples");
            // A file cut short keeps the whole frames it has.
            const qsizetype frames = available / blockAlign;
            // With blockAlign 4, 10 bytes give 2 frames and 3 bytes give none. A decoded sound
            // therefore has at least one frame.
            if (frames == 0)
                return refuse(error, "no samples");
            DecodedSound sound;
            sound.sampleRate = rate;
            sound.channels = channels;
            sound.samples.resize(std::size_t(frames * channels));
            const int sampleBytes = bits / 8;
            for (qsizetype i = 0; i < frames * channels; ++i)
                sound.samples[std::size_t(i)] = sampleAt(data + body + i * sampleBytes, bits, isFloat);
            return sound;
        }
        // Chunks are padded to an even length: a 5-byte chunk moves on by 6. The claimed size is
        // used, so a chunk that runs past the end of the file also ends the loop.
        at = body + chunkSize + (chunkSize & 1);
    }
    return refuse(error, hasFormat ? "no samples" : "no format chunk");
}

// ---- Mixing ----

SoundMixer::Voice SoundMixer::start(std::shared_ptr<const DecodedSound> sound, float volume)
{
    std::lock_guard lock(m_mutex);
    const Voice id = m_nextVoice++;
    // Empty sounds are never queued, since mix() takes frameCount() - 1 as the last index. The
    // caller still gets an id, for which isPlaying() is false.
    if (sound && sound->frameCount() > 0)
        m_voices.push_back({id, std::move(sound), 0.0, std::clamp(volume, 0.0f, 1.0f)});
    return id;
}

// An id that has already finished matches nothing, so stopping it again is harmless.
void SoundMixer::stop(Voice voice)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [voice](const Playing &playing) { return playing.id == voice; });
}

void SoundMixer::stopAll()
{
    std::lock_guard lock(m_mutex);
    m_voices.clear();
}

bool SoundMixer::isPlaying(Voice voice) const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_voices.begin(), m_voices.end(), [voice](const Playing &playing) { return playing.id == voice; });
}

// Finished voices are removed in mix(), so a sound that runs to its end counts as idle only once
// the output has pulled past it.
bool SoundMixer::isIdle() const
{
    std::lock_guard lock(m_mutex);
    return m_voices.empty();
}

void SoundMixer::mix(float *out, int frames, int sampleRate, int channels)
{
    // Cleared before anything else, because voices are added on top and no voices must mean
    // silence.
    std::fill(out, out + std::max(0, frames) * std::max(0, channels), 0.0f);
    if (frames <= 0 || channels <= 0 || sampleRate <= 0)
        return;
    std::lock_guard lock(m_mutex);
    for (Playing &voice : m_voices) {
        const DecodedSound &sound = *voice.sound;
        // Source frames per output frame: a 22050 Hz sound on a 44100 Hz output moves by 0.5. The
        // position is kept in the voice, so the next call goes on where this one stopped.
        const double step = double(sound.sampleRate) / sampleRate;
        const std::size_t last = sound.frameCount() - 1;
        for (int frame = 0; frame < frames && voice.position <= double(last); ++frame) {
            const auto index = std::size_t(voice.position);
            const float fraction = float(voice.position - double(index));
            // The last frame has no successor and is blended with itself.
            const std::size_t next = std::min(index + 1, last);
            for (int channel = 0; channel < channels; ++channel) {
                // Mono fills every output channel, as x % 1 is 0; a stereo sound on a mono output
                // gives only its first channel.
                const std::size_t source = std::size_t(channel % sound.channels);
                const float a = sound.samples[index * std::size_t(sound.channels) + source];
                const float b = sound.samples[next * std::size_t(sound.channels) + source];
                // Linear interpolation: at position 2.25 the result is three quarters of frame 2
                // and one quarter of frame 3.
                out[frame * channels + channel] += voice.volume * (a + (b - a) * fraction);
            }
            voice.position += step;
        }
    }
    std::erase_if(m_voices, [](const Playing &voice) { return voice.position > double(voice.sound->frameCount() - 1); });
    // Limited only after all voices are summed: two at 0.8 make 1.6, which becomes 1. The integer
    // conversions in MixDevice rely on this range.
    for (int i = 0; i < frames * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// ---- The audio output ----

namespace {

SoundMixer &sharedMixer()
{
    static SoundMixer mixer;
    return mixer;
}

// What the audio output pulls: the mix, in the output's sample format, never running dry.
class MixDevice final : public QIODevice
{
public:
    explicit MixDevice(const QAudioFormat &format)
        : m_format(format)
    {
    }
    bool isSequential() const override { return true; }
    // Reports at least 65536 bytes at any time, so the sink finds data to pull even while no voice
    // plays.
    qint64 bytesAvailable() const override { return (1 << 16) + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const int frameBytes = m_format.bytesPerFrame();
        const int channels = m_format.channelCount();
        if (frameBytes <= 0 || channels <= 0)
            return -1;
        // Whole frames only, at most 65536 per read. The return value counts just the bytes
        // written, so a remainder smaller than one frame is left out.
        const int frames = int(std::min<qint64>(maxSize / frameBytes, 1 << 16));
        m_buffer.resize(std::size_t(frames * channels));
        sharedMixer().mix(m_buffer.data(), frames, m_format.sampleRate(), channels);
        for (int i = 0; i < frames * channels; ++i) {
            const float value = m_buffer[std::size_t(i)];
            switch (m_format.sampleFormat()) {
            // Maps -1 to 1, 0 to 128 and 1 to 255.
            case QAudioFormat::UInt8: data[i] = char(quint8(std::lround(value * 127.0f + 128.0f))); break;
            case QAudioFormat::Int16: {
                const qint16 sample = qint16(std::lround(value * 32767.0f));
                std::memcpy(data + 2 * i, &sample, 2);
                break;
            }
            case QAudioFormat::Int32: {
                // Computed in double because float cannot hold 2147483647; it would round up to
                // 2147483648, which no longer fits.
                const qint32 sample = qint32(std::lround(double(value) * 2147483647.0));
                std::memcpy(data + 4 * i, &sample, 4);
                break;
            }
            default: std::memcpy(data + 4 * i, &value, 4); break;
            }
        }
        return qint64(frames) * frameBytes;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QAudioFormat m_format;
    std::vector<float> m_buffer;
};

// The one open output: the sink, the device it pulls and the check that closes it once all is quiet.
struct OpenOutput
{
    // Declared before the sink so that it is destroyed after it: the sink pulls from this device.
    std::unique_ptr<MixDevice> device;
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QTimer> idleCheck;
};

// Null while the output is closed. Nothing locks this pointer, so opening is confined to the
// application's thread.
std::unique_ptr<OpenOutput> &openOutput()
{
    static std::unique_ptr<OpenOutput> output;
    return output;
}

QAudioFormat outputFormat(const QAudioDevice &device)
{
    QAudioFormat format = device.preferredFormat();
    if (format.sampleRate() <= 0)
        format.setSampleRate(44100);
    if (format.channelCount() <= 0)
        format.setChannelCount(2);
    // Float comes first because the mix is float already. If neither is supported, the device's
    // own format is used and readData() converts.
    for (QAudioFormat::SampleFormat sampleFormat : {QAudioFormat::Float, QAudioFormat::Int16}) {
        QAudioFormat candidate = format;
        candidate.setSampleFormat(sampleFormat);
        if (device.isFormatSupported(candidate))
            return candidate;
    }
    return format;
}

// Opens the output when there is an application on this thread and an audio device; false otherwise.
bool ensureOutputOpen()
{
    if (openOutput())
        return true;
    // The idle timer needs the event loop of the application's thread, so a call from another
    // thread opens nothing.
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    static bool closesWithTheApplication = false;
    // The output may open and close many times, but the cleanup is registered once; Qt runs it
    // while the application object is being destroyed.
    if (!std::exchange(closesWithTheApplication, true))
        qAddPostRoutine(&SoundEffects::shutdown);
    const QAudioFormat format = outputFormat(device);
    auto output = std::make_unique<OpenOutput>();
    output->device = std::make_unique<MixDevice>(format);
    output->device->open(QIODevice::ReadOnly);
    output->sink = std::make_unique<QAudioSink>(device, format);
    output->sink->start(output->device.get());
    output->idleCheck = std::make_unique<QTimer>();
    // Checked every two seconds, so sounds in quick succession mostly share one open output.
    output->idleCheck->setInterval(2000);
    QObject::connect(output->idleCheck.get(), &QTimer::timeout, [] {
        if (sharedMixer().isIdle())
            SoundEffects::shutdown();
    });
    output->idleCheck->start();
    openOutput() = std::move(output);
    return true;
}

} // namespace

namespace SoundEffects {

void shutdown()
{
    // Voices go first, so isPlaying() turns false at once for effects that were still sounding.
    sharedMixer().stopAll();
    // Taken out of the shared slot before the teardown, so the output already counts as closed and
    // a second call returns below.
    std::unique_ptr<OpenOutput> output = std::move(openOutput());
    if (!output)
        return;
    output->idleCheck->stop();
    output->sink->stop();
    // The sink is destroyed before its device is closed, as it must not pull from a closed one.
    output->sink.reset();
    output->device->close();
    // The idle check may be the caller: it goes once its signal has returned.
    output->idleCheck.release()->deleteLater();
}

bool isOutputOpen()
{
    return openOutput() != nullptr;
}

} // namespace SoundEffects

// ---- One sound ----

std::unique_ptr<SoundEffect> SoundEffect::fromFile(const QString &path, QString *error)
{
    QFile file(path);
    // Short sounds only: a larger file is not one.
    constexpr qint64 largest = 16 << 20;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return nullptr;
    }
    if (file.size() > largest) {
        if (error)
            *error = QStringLiteral("too large for a short sound");
        return nullptr;
    }
    // On failure decodeWav() has already filled in the reason.
    std::optional<DecodedSound> sound = decodeWav(file.readAll(), error);
    if (!sound)
        return nullptr;
    // The samples are shared and constant, so a voice in the mixer keeps them alive on its own and
    // replays need no copy.
    return std::unique_ptr<SoundEffect>(
        new SoundEffect(path, std::make_shared<const DecodedSound>(std::move(*sound))));
}

SoundEffect::SoundEffect(QString path, std::shared_ptr<const DecodedSound> sound)
    : m_path(std::move(path))
    , m_sound(std::move(sound))
{
}

SoundEffect::~SoundEffect()
{
    stop();
}

// Takes effect at the next play(); a voice already started keeps the volume it was given.
void SoundEffect::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

// An effect has at most one voice, so playing again restarts the sound instead of layering it. If
// the output cannot open, the sound is skipped and m_voice stays 0.
void SoundEffect::play()
{
    stop();
    if (ensureOutputOpen())
        m_voice = sharedMixer().start(m_sound, m_volume);
}

void SoundEffect::stop()
{
    // 0 stands for no voice; resetting it here keeps a later call from using the old id.
    if (m_voice)
        sharedMixer().stop(std::exchange(m_voice, 0));
}

bool SoundEffect::isPlaying() const
{
    // m_voice keeps its id after the sound has run out, so the mixer has to be asked as well.
    return m_voice && sharedMixer().isPlaying(m_voice);
}
