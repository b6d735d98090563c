#pragma once
// Stand-ins for the zodiac 2048 model's surroundings: a scheduler whose clock the test moves, sound
// players that only write down what they are asked, and a camera-yaw input that counts how often the
// correction lets go of it (each stop of the correction does).
#include "zodiac2048/Zodiac2048Sounds.h"

#include "monitoring/CameraHeadYawSample.h"

#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

class ManualScheduler
{
public:
    void schedule(QObject *context, int milliseconds, std::function<void()> action)
    {
        m_pending.push_back({now + milliseconds, m_sequence++, QPointer<QObject>(context), std::move(action)});
    }
    // Runs what falls due up to that moment, in the order of the deadlines.
    void advanceTo(int milliseconds)
    {
        for (;;) {
            auto next = std::min_element(m_pending.begin(), m_pending.end(), [](const Entry &a, const Entry &b) {
                return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
            });
            if (next == m_pending.end() || next->due > milliseconds)
                break;
            Entry entry = std::move(*next);
            m_pending.erase(next);
            now = entry.due;
            if (entry.context)
                entry.action();
        }
        now = milliseconds;
    }
    std::size_t pendingCount() const { return m_pending.size(); }

    int now = 0;

private:
    struct Entry
    {
        int due;
        int sequence;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::vector<Entry> m_pending;
    int m_sequence = 0;
};

class RecordingAudioPlayer final : public Zodiac2048AudioPlayer
{
public:
    RecordingAudioPlayer(QString name, std::vector<QString> &log) : m_name(std::move(name)), m_log(log) {}
    bool isPlaying() const override { return playing; }
    void play() override
    {
        playing = true;
        m_log.push_back(m_name + QStringLiteral(" play"));
    }
    void pause() override
    {
        playing = false;
        m_log.push_back(m_name + QStringLiteral(" pause"));
    }
    void stop() override
    {
        playing = false;
        m_log.push_back(m_name + QStringLiteral(" stop"));
    }
    void rewind() override { m_log.push_back(m_name + QStringLiteral(" rewind")); }
    void setLoopsForever() override { loopsForever = true; }

    bool playing = false;
    bool loopsForever = false;

private:
    QString m_name;
    std::vector<QString> &m_log;
};

// Makes recording players and keeps a pointer to each by file name (the model owns them), and the path
// of every file asked for, in order.
class RecordingAudioPlayers
{
public:
    Zodiac2048AudioPlayerFactory factory()
    {
        return [this](const QString &path) {
            opened.push_back(path);
            const QString name = QFileInfo(path).fileName();
            auto player = std::make_unique<RecordingAudioPlayer>(name, log);
            made[name] = player.get();
            return player;
        };
    }
    std::vector<QString> log;
    std::map<QString, RecordingAudioPlayer *> made;
    QStringList opened;
};

class CountingYawInput final : public CameraHeadYawProviding
{
public:
    Callback onCameraHeadYaw() const override { return m_callback; }
    void setOnCameraHeadYaw(Callback callback) override
    {
        if (!callback)
            ++detaches;
        m_callback = std::move(callback);
    }
    int detaches = 0;

private:
    Callback m_callback;
};
