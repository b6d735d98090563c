/*
 * Makes the looping music of a game from a sound file's name, or gives nothing when it cannot be
 * played. The factory checks for an output device and then for the file before it builds a player,
 * so callers must be ready for a null result.
 */
#include "gamehost/GameBackgroundMusic.h"

#include "system/SoundFiles.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QtDebug>

namespace {

class LoopingMusic final : public GameMusicPlaying
{
public:
    LoopingMusic(const QString &path, double volume, const QString &failurePrefix)
    {
        m_output.setVolume(float(volume));
        m_player.setAudioOutput(&m_output);
        m_player.setLoops(QMediaPlayer::Infinite);
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [failurePrefix](QMediaPlayer::Error, const QString &message) {
                             qInfo().noquote() << failurePrefix + message;
                         });
        // The source comes last, so the error handler is already connected when loading begins.
        m_player.setSource(QUrl::fromLocalFile(path));
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stopAndRewind() override
    {
        m_player.stop();
        m_player.setPosition(0);
    }

private:
    // Declared before the player, so it is destroyed after the player that uses it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

std::unique_ptr<GameMusicPlaying> makeGameBackgroundMusic(const QString &name, double volume,
                                                          const QString &failurePrefix, const QString &missingLine)
{
    // Without an output device the result is null and no line is logged, not even the one for a
    // missing file.
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    const std::optional<QString> path = SoundFiles::find(name);
    if (!path) {
        if (!missingLine.isEmpty())
            qInfo().noquote() << missingLine;
        return nullptr;
    }
    return std::make_unique<LoopingMusic>(*path, volume, failurePrefix);
}
