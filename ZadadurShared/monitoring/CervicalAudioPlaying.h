#pragma once
// Plays the reminder cues by resource name ("voice1" moderate, "voice2" severe). Main thread only.
#include <QString>

class CervicalAudioPlaying
{
public:
    virtual ~CervicalAudioPlaying() = default;
    virtual void playSound(const QString &name) = 0;
    virtual void stop() = 0;
};
