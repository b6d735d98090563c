#pragma once
// The reference video of a follow-along game: a player the game model drives (play, pause, back to the
// start) and reads (the playback position, in seconds of the video). The standard player is a
// QMediaPlayer with its own audio output, so an imported video keeps its sound; the game screen hands
// mediaObject() a VideoOutput. Main thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class FollowAlongVideoPlaying
{
public:
    virtual ~FollowAlongVideoPlaying() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seekToStart() = 0;
    // Stops, clearing an error, and plays again from the start.
    virtual void restart() = 0;
    virtual bool isPlaying() const = 0;
    // Seconds from the start of the video.
    virtual double currentTime() const = 0;
    // What a QML VideoOutput shows (the QMediaPlayer); none for players that show nothing.
    virtual QObject *mediaObject() const { return nullptr; }

    // Set by the owner before play(); called on the main thread.
    std::function<void()> onPlaybackEnded;
    std::function<void(const QString &errorText)> onError;
};

// The standard player on the file, not yet playing.
std::unique_ptr<FollowAlongVideoPlaying> makeFollowAlongVideoPlayer(const QUrl &videoURL);
