/*
 * Walks a fixed list of directions in order, accepting a reading only for the lowest step whose
 * index is not yet in the completed set. Matching readings go to one hold controller shared by the
 * steps; when it confirms the direction, the step is marked and the hold is put back to forward.
 * Apart from a hold in progress, the set of indices is the whole record, from which the current
 * step and the state of each step are derived.
 */
#include "headtracking/HeadGameTutorialController.h"

#include <QSettings>

bool HeadGameTutorialController::isStoredCompleted(const QSettings &settings)
{
    return settings.value(completedSettingKey, false).toBool();
}

void HeadGameTutorialController::storeCompleted(QSettings &settings, bool completed)
{
    settings.setValue(completedSettingKey, completed);
}

HeadGameTutorialController::HeadGameTutorialController(std::vector<HeadDirection> orderedDirections,
                                                       double holdDuration)
    : m_orderedDirections(std::move(orderedDirections))
    , m_holdController(holdDuration)
{
}

std::optional<int> HeadGameTutorialController::currentStepIndex() const
{
    for (int i = 0; i < stepsCount(); ++i) {
        if (!m_completedIndices.contains(i))
            return i;
    }
    return std::nullopt;
}

HeadDirection HeadGameTutorialController::direction(int index) const
{
    return m_orderedDirections.at(size_t(index));
}

HeadGameTutorialStepState HeadGameTutorialController::state(int index) const
{
    if (m_completedIndices.contains(index))
        return HeadGameTutorialStepState::completed;
    // An empty optional equals no index, so nothing is active once the list is done. With only
    // step 0 of four completed, 1 is active while 2 and 3 are pending.
    if (currentStepIndex() == index)
        return HeadGameTutorialStepState::active;
    return HeadGameTutorialStepState::pending;
}

void HeadGameTutorialController::reset()
{
    m_completedIndices.clear();
    m_holdController.reset(HeadDirection::forward);
}

void HeadGameTutorialController::markAllCompleted()
{
    for (int i = 0; i < stepsCount(); ++i)
        m_completedIndices.insert(i);
    m_holdController.reset(HeadDirection::forward);
}

bool HeadGameTutorialController::handle(HeadDirection candidate, double timestamp)
{
    const std::optional<int> index = currentStepIndex();
    if (!index)
        return false;
    const HeadDirection expected = direction(*index);
    if (candidate == expected) {
        const std::optional<HeadDirection> confirmed = m_holdController.update(candidate, timestamp);
        // An unfinished hold ends here. The confirmed direction is compared as well, so only a
        // confirmation of this very step can complete it.
        if (!confirmed || *confirmed != candidate)
            return false;
        m_completedIndices.insert(*index);
        m_holdController.reset(HeadDirection::forward);
        return true;
    }
    // Looking ahead between steps cancels a partial hold; a wrong direction leaves it alone.
    if (candidate == HeadDirection::forward)
        m_holdController.reset(HeadDirection::forward);
    return false;
}
