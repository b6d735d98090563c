#pragma once
// The zodiac 2048 game's sounds and tile pictures by name: a short guitar note for each move direction,
// the looping music, the loader that makes a player from a sound of the resources (found as the program's
// sound lookup, SoundFiles, finds it) with its console lines, and the zodiac picture of each tile value.
//
// Players are made through a factory so that tests hand in their own. The real player decodes in the
// background: a file it cannot decode is reported later, once, through onFailure (on the main thread,
// never inside a call of the player), and from then on it counts as absent. Main thread only.
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Zodiac2048AudioPlayer
{
public:
    virtual ~Zodiac2048AudioPlayer() = default;
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;
    // Keeps the position: play() resumes there.
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void rewind() = 0;
    virtual void setLoopsForever() = 0;

    // The printed form of a decode error that came after the player was made.
    std::function<void(const QString &error)> onFailure;
};

using Zodiac2048AudioPlayerFactory = std::function<std::unique_ptr<Zodiac2048AudioPlayer>(const QString &filePath)>;

// A WAV file (a direction note) as a short sound of the program's sound output; any other file (the
// music) through QMediaPlayer on the default audio output. Without an audio device it plays nothing and
// says nothing.
std::unique_ptr<Zodiac2048AudioPlayer> makeMediaAudioPlayer(const QString &filePath);

// The sound `name` of `resourcesDirectory` as a player, from its `alternative`th file in the sound
// lookup's order (SoundFiles::findAll; 0 is the file the lookup finds). A sound without a file is reported
// at once ("<name> not found in bundle") and gives none, as does an alternative past the last file; a
// decode failure is reported when it arrives ("Failed to load <file name>: …"), after which onUnusable
// runs. The reports are console lines beginning "[HeadControlled2048] ".
std::unique_ptr<Zodiac2048AudioPlayer> loadBundleAudioPlayer(const QString &resourcesDirectory, const QString &name,
                                                             int alternative,
                                                             const Zodiac2048AudioPlayerFactory &factory,
                                                             std::function<void()> onUnusable);

// The picture name of a tile value, "Rat" for 2 up to "Dog" for 2048; none for any other value.
std::optional<QString> zodiacImageName(int tileValue);
