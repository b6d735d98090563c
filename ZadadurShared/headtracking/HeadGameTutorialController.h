#pragma once
// The onboarding of a head-controlled game: a fixed list of directions (left, right, up, down only),
// each step done once its direction has been held for the hold time. Feed it the direction classified
// from every head reading; draw the step list from state(). Reads no clock, reports nothing by itself;
// used on the main thread.
#include "headtracking/DirectionHoldController.h"

#include <optional>
#include <set>
#include <vector>

class QSettings;

enum class HeadGameTutorialStepState { pending, active, completed };

class HeadGameTutorialController
{
public:
    // Stored Boolean: the tutorial was finished in an earlier run.
    static inline const QString completedSettingKey = QStringLiteral("headGameTutorialCompleted");
    static bool isStoredCompleted(const QSettings &settings);
    static void storeCompleted(QSettings &settings, bool completed);

    HeadGameTutorialController(std::vector<HeadDirection> orderedDirections, double holdDuration);

    const std::vector<HeadDirection> &orderedDirections() const { return m_orderedDirections; }
    int stepsCount() const { return int(m_orderedDirections.size()); }
    bool isCompleted() const { return int(m_completedIndices.size()) == stepsCount(); }
    // The lowest step not yet completed; none when all are.
    std::optional<int> currentStepIndex() const;
    // index must lie in 0 to stepsCount() - 1 (checked; an index outside throws std::out_of_range).
    HeadDirection direction(int index) const;
    HeadGameTutorialStepState state(int index) const;

    void reset();
    void markAllCompleted();
    // True exactly when this reading completes the current step. timestamp in seconds.
    bool handle(HeadDirection candidate, double timestamp);

private:
    std::vector<HeadDirection> m_orderedDirections;
    std::set<int> m_completedIndices;
    DirectionHoldController m_holdController;
};
