#include "monitoring/DefaultCervicalAudioPlayer.h"

#include "system/ResourceLocator.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

DefaultCervicalAudioPlayer::DefaultCervicalAudioPlayer() = default;
DefaultCervicalAudioPlayer::~DefaultCervicalAudioPlayer() = default;

void DefaultCervicalAudioPlayer::playSound(const QString &name)
{
    const QString path = ResourceLocator::resourcePath(QStringLiteral("sounds/%1.wav").arg(name));
    // Only plain names below the sounds folder.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || !QFileInfo(path).isFile())
        return;
    discardLoadingPlayer();
    m_loading = std::make_unique<QSoundEffect>();
    QSoundEffect *loading = m_loading.get();
    QObject::connect(loading, &QSoundEffect::statusChanged, loading, [this, loading] {
        if (loading == m_loading.get())
            adoptLoadedPlayer();
    });
    loading->setSource(QUrl::fromLocalFile(path));
    adoptLoadedPlayer();
}

void DefaultCervicalAudioPlayer::adoptLoadedPlayer()
{
    if (!m_loading)
        return;
    switch (m_loading->status()) {
    case QSoundEffect::Ready:
        if (m_player)
            m_player->stop();
        m_player = std::move(m_loading);
        m_player->play();
        break;
    case QSoundEffect::Error: {
        const QString file = m_loading->source().toLocalFile();
        std::printf("[CervicalAudioPlayer] play sound failed: cannot decode %s\n", qPrintable(file));
        std::fflush(stdout);
        discardLoadingPlayer();
        break;
    }
    case QSoundEffect::Null:
    case QSoundEffect::Loading: break;
    }
}

void DefaultCervicalAudioPlayer::discardLoadingPlayer()
{
    if (!m_loading)
        return;
    QObject::disconnect(m_loading.get(), nullptr, nullptr, nullptr);
    // Later: it may be the sender of the signal being handled.
    m_loading.release()->deleteLater();
}

void DefaultCervicalAudioPlayer::stop()
{
    discardLoadingPlayer();
    if (m_player) {
        m_player->stop();
        m_player.reset();
    }
}
