#pragma once
// Every sound a screen asks for, by the name the program's sound lookup (SoundFiles) finds. The screens
// take their names from here, so that one test can check that the built resources hold each of them.
#include <QString>

#include <vector>

namespace ProgramSounds {

// Short sounds play through SoundEffects (WAV files); music loops through the media player.
enum class Kind { shortSound, music };

struct Sound
{
    QString name;
    Kind kind;
};

inline const QString reminderModerate = QStringLiteral("voice1");
inline const QString reminderSevere = QStringLiteral("voice2");
inline const QString headGameDirectionTick = QStringLiteral("BombTick");
inline const QString headGameCollision = QStringLiteral("eat");
inline const QString zodiacDown = QStringLiteral("GuitarDown");
inline const QString zodiacLeft = QStringLiteral("GuitarLeft");
inline const QString zodiacRight = QStringLiteral("GuitarRight");
inline const QString zodiacUp = QStringLiteral("GuitarUp");
inline const QString zodiacMusic = QStringLiteral("near_a_brook");
inline const QString runnerMusic = QStringLiteral("Run");
inline const QString skiMusic = QStringLiteral("ski");
inline const QString trainingBallHit = QStringLiteral("eat");
inline const QString trainingBallMusic = QStringLiteral("BackgroundMusic");
inline const QString trainingBallMusicFallback = QStringLiteral("near_a_brook");

inline std::vector<Sound> all()
{
    const Kind cue = Kind::shortSound;
    const Kind music = Kind::music;
    return {{reminderModerate, cue}, {reminderSevere, cue}, {headGameDirectionTick, cue},
            {headGameCollision, cue}, {zodiacDown, cue},    {zodiacLeft, cue},
            {zodiacRight, cue},       {zodiacUp, cue},      {zodiacMusic, music},
            {runnerMusic, music},     {skiMusic, music},    {trainingBallHit, cue},
            {trainingBallMusic, music}, {trainingBallMusicFallback, music}};
}

} // namespace ProgramSounds
