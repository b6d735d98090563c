#pragma once
// A game's looping background music: a sound file of the resources played through QMediaPlayer at a
// given volume, repeating until stopped. A machine without an audio output, or without the file, gets
// no player; a missing file is said in the console only when the game gives a line for it, and a file
// the player cannot load gets one console line.
// Main thread only.
#include <QString>

#include <functional>
#include <memory>

class GameMusicPlaying
{
public:
    virtual ~GameMusicPlaying() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stopAndRewind() = 0;
};

// `name`: the sound of the resources ("Run", found as SoundFiles says); `failurePrefix` opens the console line of a
// load failure, which ends with the player's message; `missingLine`, when given, is printed for a missing file.
// The music a game holds: made on first need by the game's factory (none without a factory or when the
// factory gives none); playing, pausing and stopping do nothing without a player.
class GameMusicSlot
{
public:
    void prepare(const std::function<std::unique_ptr<GameMusicPlaying>()> &make)
    {
        if (!m_player && make)
            m_player = make();
    }
    bool hasPlayer() const { return bool(m_player); }
    void play() { if (m_player) m_player->play(); }
    void pause() { if (m_player) m_player->pause(); }
    void stopAndRewind() { if (m_player) m_player->stopAndRewind(); }

private:
    std::unique_ptr<GameMusicPlaying> m_player;
};

std::unique_ptr<GameMusicPlaying> makeGameBackgroundMusic(const QString &name, double volume,
                                                          const QString &failurePrefix,
                                                          const QString &missingLine = QString());
