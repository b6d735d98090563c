#pragma once
// One state report of the ski page: its session, the last command it had processed, the phase
// ("Ready", "Running", "Recovering", "Rescuing", "Crashed"), the pause, and distance (metres), score and
// speed (metres per second) as the page counts them. A plain value; any thread.
#include <QString>
#include <QtGlobal>
#include <optional>

struct SkiWebGameState
{
    QString sessionId;
    qint64 sequence = 0;
    QString phase;
    bool isPaused = false;
    std::optional<QString> pauseReason;
    double distance = 0;
    qint64 score = 0;
    double speed = 0;
    std::optional<QString> crashReason;

    bool operator==(const SkiWebGameState &) const = default;
};
