#pragma once
// The one gateway to the session database that the monitoring session and the statistics use. Every
// operation may throw: CervicalSessionPersistenceError for input that cannot be stored, and the
// database's own error (CervicalDataStoreError) when the store fails. Callable from any thread.
#include "monitoring/CervicalPostureTimeStats.h"
#include "statistics/CervicalSessionSummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <exception>
#include <optional>

class CervicalSessionPersistenceError : public std::exception
{
public:
    enum Case {
        // The five totals add up to zero, less, or not a number.
        invalidDuration,
        // A start or save date that is not a valid moment.
        invalidDate,
    };

    explicit CervicalSessionPersistenceError(Case kind) : m_case(kind) {}
    Case kind() const { return m_case; }
    bool operator==(const CervicalSessionPersistenceError &other) const { return m_case == other.m_case; }
    const char *what() const noexcept override
    {
        return m_case == invalidDuration ? "invalid duration" : "invalid date";
    }

private:
    Case m_case;
};

class CervicalSessionPersisting
{
public:
    virtual ~CervicalSessionPersisting() = default;

    // Writes the session's totals into its one row. The start date is kept from the first write; a
    // write never replaces a row saved with a later lastUpdated.
    virtual void upsertSession(const QString &sessionID, const CervicalPostureTimeStats &stats,
                               const QDateTime &startedAt, const QDateTime &lastUpdated) = 0;
    // The most recently started sessions first; a limit of 0 or less means all of them.
    virtual QList<CervicalSessionSummary> fetchRecentSessions(int limit) = 0;
    // Every session started at `since` or later, and the `newest` most recently started ones even when
    // older; most recently started first. This base version filters the whole list.
    virtual QList<CervicalSessionSummary> fetchSessionsSince(const QDateTime &since, int newest)
    {
        QList<CervicalSessionSummary> sessions = fetchRecentSessions(0);
        std::stable_sort(sessions.begin(), sessions.end(), [](const auto &a, const auto &b) {
            return a.timestamp.isValid() != b.timestamp.isValid() ? a.timestamp.isValid() : a.timestamp > b.timestamp;
        });
        qsizetype index = 0;
        sessions.removeIf([&](const CervicalSessionSummary &session) {
            return index++ >= newest && !(session.timestamp.isValid() && session.timestamp >= since);
        });
        return sessions;
    }
    // No row for the identifier is no error.
    virtual void deleteSession(const QString &sessionID) = 0;
    virtual void deleteAll() = 0;
    // Why nothing can be stored now, as far as is known without trying (a database that could not be
    // loaded), worded for the user; nullopt when no such reason is known.
    virtual std::optional<QString> knownStorageIssue() const { return std::nullopt; }
};
