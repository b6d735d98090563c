#include "monitoring/DefaultCervicalAudioPlayer.h"

#include "system/SoundEffects.h"
#include "system/SoundFiles.h"

#include <cstdio>

DefaultCervicalAudioPlayer::DefaultCervicalAudioPlayer() = default;
DefaultCervicalAudioPlayer::~DefaultCervicalAudioPlayer() = default;

void DefaultCervicalAudioPlayer::playSound(const QString &name)
{
    const std::optional<QString> path = SoundFiles::find(name);
    if (!path)
        return;
    std::unique_ptr<SoundEffect> loaded = SoundEffect::fromFile(*path);
    if (!loaded) {
        std::printf("[CervicalAudioPlayer] play sound failed: cannot decode %s\n", qPrintable(*path));
        std::fflush(stdout);
        return;
    }
    if (m_player)
        m_player->stop();
    m_player = std::move(loaded);
    m_player->play();
}

void DefaultCervicalAudioPlayer::stop()
{
    if (m_player) {
        m_player->stop();
        m_player.reset();
    }
}
