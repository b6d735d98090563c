/*
 * Turns a sound name into a player and a tile value into a picture name. loadBundleAudioPlayer
 * looks up the sound's files, picks one by index, passes its path to the factory and hooks up the
 * failure report. makeMediaAudioPlayer has the shape of that factory and chooses by file extension
 * between two private players. Both report a failed load through onFailure from the event loop, so
 * a handler assigned after construction is in place by then.
 */
#include "Zodiac2048Sounds.h"

#include "system/DiagnosticLine.h"
#include "system/SoundEffects.h"
#include "system/SoundFiles.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <array>
#include <utility>

namespace {

const QString consoleTag = QStringLiteral("[HeadControlled2048] ");

class MediaAudioPlayer final : public QObject, public Zodiac2048AudioPlayer
{
public:
    explicit MediaAudioPlayer(const QString &filePath)
    {
        // In Qt 6 a media player is silent until it has an audio output.
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::InvalidMedia || m_hasFailed)
                return;
            // Set before the report is queued, so a second InvalidMedia status adds no second
            // report.
            m_hasFailed = true;
            // Queued, so that the owner may drop the player from its handler.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The handler is looked up at delivery, not when the failure occurs. If the
                    // player is destroyed first, Qt drops the queued call, because this is its
                    // context object.
                    if (onFailure)
                        onFailure(m_player.errorString().isEmpty() ? QStringLiteral("invalid media")
                                                                   : m_player.errorString());
                },
                Qt::QueuedConnection);
        });
        // Comes after the connection, so that a status change raised while the source is being set
        // is not missed.
        m_player.setSource(QUrl::fromLocalFile(filePath));
    }

    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void rewind() override { m_player.setPosition(0); }
    void setLoopsForever() override { m_player.setLoops(QMediaPlayer::Infinite); }

private:
    // Declared before the player so that it is destroyed after it: the player keeps a pointer to
    // this output.
    QAudioOutput m_output;
    QMediaPlayer m_player;
    bool m_hasFailed = false;
};

// A short WAV note through the program's short-sound output; it plays from its start every time.
class EffectAudioPlayer final : public QObject, public Zodiac2048AudioPlayer
{
public:
    explicit EffectAudioPlayer(const QString &filePath)
    {
        QString error;
        // On failure the effect stays null and the error text is copied into the queued call,
        // since the local string is gone when that runs.
        m_effect = SoundEffect::fromFile(filePath, &error);
        if (m_effect)
            return;
        // Queued, like the media player's report, so that the owner may drop the player from its handler.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                if (onFailure)
                    onFailure(error);
            },
            Qt::QueuedConnection);
    }

    bool isPlaying() const override { return m_effect && m_effect->isPlaying(); }
    void play() override
    {
        if (m_effect)
            m_effect->play();
    }
    // Ends the note instead of holding its place, as a note has no point to resume from.
    void pause() override { stop(); }
    void stop() override
    {
        if (m_effect)
            m_effect->stop();
    }
    void rewind() override {}
    void setLoopsForever() override {}

private:
    // Null when the file could not be loaded; play() and stop() then do nothing and isPlaying() is
    // false.
    std::unique_ptr<SoundEffect> m_effect;
};

} // namespace

std::unique_ptr<Zodiac2048AudioPlayer> makeMediaAudioPlayer(const QString &filePath)
{
    if (filePath.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive))
        return std::make_unique<EffectAudioPlayer>(filePath);
    return std::make_unique<MediaAudioPlayer>(filePath);
}

std::unique_ptr<Zodiac2048AudioPlayer> loadBundleAudioPlayer(const QString &resourcesDirectory, const QString &name,
                                                             int alternative,
                                                             const Zodiac2048AudioPlayerFactory &factory,
                                                             std::function<void()> onUnusable)
{
    const QStringList files = SoundFiles::findAll(name, resourcesDirectory);
    if (files.isEmpty()) {
        printDiagnosticLine(consoleTag + name + QStringLiteral(" not found in bundle"));
        return nullptr;
    }
    // Silent, unlike the missing sound above, so a caller can step through the alternatives until
    // none is left. With two files, 0 and 1 give a player and 2 gives null. The index must not be
    // negative.
    if (alternative >= files.size())
        return nullptr;
    const QString &path = files.at(alternative);
    const QString fileName = QFileInfo(path).fileName();
    std::unique_ptr<Zodiac2048AudioPlayer> player = factory(path);
    if (!player) {
        printDiagnosticLine(consoleTag + QStringLiteral("Failed to load ") + fileName + QStringLiteral(": no player"));
        return nullptr;
    }
    // Holds its own copy of the file name, because the list that path refers to ends with this
    // function.
    player->onFailure = [fileName, onUnusable = std::move(onUnusable)](const QString &error) {
        printDiagnosticLine(consoleTag + QStringLiteral("Failed to load ") + fileName + QStringLiteral(": ") + error);
        if (onUnusable)
            onUnusable();
    };
    return player;
}

std::optional<QString> zodiacImageName(int tileValue)
{
    static const std::array<const char *, 11> names = {"Rat",   "Ox",    "Tiger",  "Rabbit",  "Dragon", "Snake",
                                                       "Horse", "Goat",  "Monkey", "Rooster", "Dog"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index is the power of two less one: 2 << 0 is 2 (Rat), 2 << 3 is 16 (Rabbit) and 2
        // << 10 is 2048 (Dog). Values such as 0, 3 or 4096 match no entry.
        if (tileValue == 2 << i)
            return QString::fromLatin1(names[i]);
    }
    return std::nullopt;
}
