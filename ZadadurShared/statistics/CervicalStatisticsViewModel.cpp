#include "statistics/CervicalStatisticsViewModel.h"

#include "localization/Localized.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionPersisting.h"
#include "threading/MainThread.h"
#include "threading/SerialQueue.h"

#include <QDebug>

using namespace Qt::StringLiterals;

struct CervicalStatisticsViewModel::State {
    const std::shared_ptr<CervicalSessionPersisting> repository;
    const CalendarProvider calendar;
    // Main thread only.
    CervicalStatisticsResult results;
    // Last, so that it goes first: a queued load still finds everything above.
    SerialQueue queue{u"CervicalStatistics"_s};

    // On the queue.
    CervicalStatisticsResult compute() const
    {
        const CervicalStatisticsCalendar moment = calendar();
        QList<CervicalSessionSummary> summaries;
        std::optional<QString> loadError;
        try {
            summaries = repository->fetchSessionsSince(moment.now.addDays(-periodReachDays), sessionLimit);
        } catch (const CervicalDataStoreError &error) {
            loadError = error.localizedDescription();
        } catch (const std::exception &error) {
            loadError = QString::fromUtf8(error.what());
        } catch (...) {
            loadError = localized(u"未知错误"_s);
        }
        if (loadError) {
            qWarning().noquote() << "[CervicalStatistics] fetch failed:" << *loadError;
            summaries.clear();
        }
        CervicalStatisticsResult result = aggregateCervicalStatistics(displayModels(std::move(summaries)), moment);
        // The figures count every session read; the list shows the newest.
        if (result.sessions.size() > sessionLimit)
            result.sessions.resize(sessionLimit);
        result.loadError = std::move(loadError);
        return result;
    }
};

CervicalStatisticsViewModel::CervicalStatisticsViewModel(std::shared_ptr<CervicalSessionPersisting> repository,
                                                         CalendarProvider calendar)
    : m_state(new State{std::move(repository), std::move(calendar), {}})
{
}

CervicalStatisticsViewModel::~CervicalStatisticsViewModel() = default;

void CervicalStatisticsViewModel::load(std::function<void(const CervicalStatisticsResult &)> completion)
{
    m_state->queue.async([state = m_state, completion = std::move(completion)]() mutable {
        auto result = std::make_shared<const CervicalStatisticsResult>(state->compute());
        // The step takes the queue's reference along, so that the state (its queue, the repository and
        // its database) ends on the main thread, never on the queue's thread during shutdown.
        postToMainThread([state = std::move(state), result, completion = std::move(completion)] {
            state->results = *result;
            if (completion)
                completion(state->results);
        });
    });
}

const CervicalStatisticsResult &CervicalStatisticsViewModel::results() const
{
    return m_state->results;
}
