#include "followalong/FollowAlongVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace {

class MediaVideoPlayer final : public FollowAlongVideoPlaying
{
public:
    explicit MediaVideoPlayer(const QUrl &videoURL)
    {
        m_player.setAudioOutput(&m_audio);
        // The model loops the video itself, from the end of the media.
        m_player.setLoops(1);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia && onPlaybackEnded)
                                 onPlaybackEnded();
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error error, const QString &text) {
                             if (error != QMediaPlayer::NoError && onError)
                                 onError(text);
                         });
        m_player.setSource(videoURL);
    }
    ~MediaVideoPlayer() override
    {
        // No callback may reach an owner that is going away with us. No stop() first: it waits for the
        // pipeline to settle in pause, which may wait on the main thread we hold; the player's own end
        // takes it down at once.
        m_player.disconnect();
    }

    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void seekToStart() override { m_player.setPosition(0); }
    void restart() override
    {
        m_player.stop();
        m_player.play();
    }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    double currentTime() const override { return double(m_player.position()) / 1000.0; }
    QObject *mediaObject() const override { return const_cast<QMediaPlayer *>(&m_player); }

private:
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};

} // namespace

std::unique_ptr<FollowAlongVideoPlaying> makeFollowAlongVideoPlayer(const QUrl &videoURL)
{
    return std::make_unique<MediaVideoPlayer>(videoURL);
}
