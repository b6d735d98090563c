#pragma once
// The cue player of the application: plays resources/sounds/<name>.wav once through Qt Multimedia.
// A missing sound is silence; a sound that cannot be read prints one console line and leaves the
// current cue alone. Starting a cue ends the previous one. Main thread only.
#include "monitoring/CervicalAudioPlaying.h"

#include <memory>

class QSoundEffect;

class DefaultCervicalAudioPlayer final : public CervicalAudioPlaying
{
public:
    DefaultCervicalAudioPlayer();
    ~DefaultCervicalAudioPlayer() override;

    void playSound(const QString &name) override;
    void stop() override;

    // The cue playing (or last played) and the one still loading; for tests.
    const QSoundEffect *player() const { return m_player.get(); }
    const QSoundEffect *loadingPlayer() const { return m_loading.get(); }

private:
    void adoptLoadedPlayer();
    void discardLoadingPlayer();

    std::unique_ptr<QSoundEffect> m_player;
    // Loading is asynchronous: the new cue replaces the current one only once it can be played.
    std::unique_ptr<QSoundEffect> m_loading;
};
