#pragma once
// The session database behind CervicalSessionPersisting. Only the totals of the five accounts are
// stored, with their shares of the session; time without a detected head is not part of them. Every
// call runs on the data store's single writer and waits for it, so concurrent saves of one session are
// applied in order and the newest save (by lastUpdated) always stays. Callable from any thread.
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionPersisting.h"

#include <memory>

class CervicalSessionRepository final : public CervicalSessionPersisting
{
public:
    explicit CervicalSessionRepository(std::shared_ptr<CervicalDataStore> store);

    const std::shared_ptr<CervicalDataStore> &store() const { return m_store; }

    void upsertSession(const QString &sessionID, const CervicalPostureTimeStats &stats, const QDateTime &startedAt,
                       const QDateTime &lastUpdated) override;
    QList<CervicalSessionSummary> fetchRecentSessions(int limit) override;
    QList<CervicalSessionSummary> fetchSessionsSince(const QDateTime &since, int newest) override;
    void deleteSession(const QString &sessionID) override;
    void deleteAll() override;
    // The store's load error.
    std::optional<QString> knownStorageIssue() const override;

private:
    const std::shared_ptr<CervicalDataStore> m_store;
};
