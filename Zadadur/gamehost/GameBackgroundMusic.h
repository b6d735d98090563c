#pragma once
// A game's looping background music: a sound file of the resources played through QMediaPlayer at a
// given volume, repeating until stopped. A machine without an audio output, or without the file, gets
// no player; a missing file is said in the console only when the game gives a line for it, and a file
// the player cannot load gets one console line.
// Main thread only.
#include <QString>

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
std::unique_ptr<GameMusicPlaying> makeGameBackgroundMusic(const QString &name, double volume,
                                                          const QString &failurePrefix,
                                                          const QString &missingLine = QString());
