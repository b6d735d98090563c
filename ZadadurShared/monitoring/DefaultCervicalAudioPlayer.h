#pragma once
// The cue player of the application: plays the sound of the resources named by the cue (the program's
// sound lookup, SoundFiles) once, through the program's short-sound output. A missing sound is silence;
// a sound that cannot be read prints one console line and leaves the current cue alone. Starting a cue
// ends the previous one. Main thread only.
#include "monitoring/CervicalAudioPlaying.h"

#include <memory>

class SoundEffect;

class DefaultCervicalAudioPlayer final : public CervicalAudioPlaying
{
public:
    DefaultCervicalAudioPlayer();
    ~DefaultCervicalAudioPlayer() override;

    void playSound(const QString &name) override;
    void stop() override;

    // The cue playing (or last played); for tests.
    const SoundEffect *player() const { return m_player.get(); }

private:
    std::unique_ptr<SoundEffect> m_player;
};
