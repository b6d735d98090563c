#pragma once
// The session database: one SQLite file, "CervicalMonitoring.sqlite" in the user's data folder, or a
// transient in-memory database. It has one table, "CervicalSessionRecord" (unique sessionID, an index
// for the most-recent query, dates as UTC milliseconds since 1970), WAL journal in exclusive locking
// mode (the store's one connection holds the file while it is open; no "-shm" file), schema version in
// PRAGMA user_version.
//
// All database work runs on the store's own writer thread (a SerialQueue) with its one connection, in the order it was
// handed in; callers on any thread wait for their work there (the writer never waits on anyone, so this
// cannot deadlock). Loading happens in the constructor and never throws:
//  - a file that is corrupt or not a database is moved aside, with its -wal/-shm companions, to
//    "<file>.corrupt-<UTC time>", and the store starts empty (once per store; see movedAsidePath());
//  - a busy, locked, unreadable or newer-version file is never touched: the load is retried a few times
//    and, when it still fails, reported by loadError(); every later operation tries the load again first.
#include <QSqlDatabase>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class CervicalDataStoreError : public std::exception
{
public:
    enum Case {
        // The store could not be opened; carries the database's own error text.
        persistentStoreLoadFailed,
        // A statement on an opened store failed.
        statementFailed,
    };

    CervicalDataStoreError(Case kind, QString underlying);

    Case kind() const { return m_case; }
    const QString &underlying() const { return m_underlying; }
    QString localizedDescription() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Case m_case;
    QString m_underlying;
    QByteArray m_what;
};

class CervicalDataStore
{
public:
    enum class StoreType { sqlite, inMemory };

    static inline const QString fileName = QStringLiteral("CervicalMonitoring.sqlite");
    static inline const QString tableName = QStringLiteral("CervicalSessionRecord");
    static constexpr int schemaVersion = 1;

    // sqlite without a path: the default file. inMemory ignores the path and never touches the disk.
    explicit CervicalDataStore(StoreType storeType = StoreType::sqlite, std::optional<QString> storePath = {});
    // Finishes the work already handed in, then closes the connection.
    ~CervicalDataStore();
    CervicalDataStore(const CervicalDataStore &) = delete;
    CervicalDataStore &operator=(const CervicalDataStore &) = delete;

    // The process-wide store on the default file, made on first use from any thread.
    static std::shared_ptr<CervicalDataStore> shared();
    // <user data folder>/CervicalMonitoring.sqlite
    static QString defaultStorePath();

    StoreType storeType() const { return m_storeType; }
    // Empty for an in-memory store.
    QString storePath() const { return m_storePath; }

    // Why the store is not usable right now; nullopt once it is loaded.
    std::optional<CervicalDataStoreError> loadError() const;
    // Where an unreadable file was moved when this store started empty.
    std::optional<QString> movedAsidePath() const;
    // A text for the user about that move; nullopt when nothing was moved.
    std::optional<QString> recoveryNotice() const;

    // Runs `work` with the connection on the writer thread and waits for it; what it throws is thrown
    // here. Throws CervicalDataStoreError(persistentStoreLoadFailed) when the store cannot be loaded.
    template<typename Work>
    std::invoke_result_t<Work, QSqlDatabase &> perform(Work &&work)
    {
        using Result = std::invoke_result_t<Work, QSqlDatabase &>;
        if constexpr (std::is_void_v<Result>) {
            performAndWait(std::forward<Work>(work));
        } else {
            std::optional<Result> result;
            performAndWait([&](QSqlDatabase &database) { result.emplace(work(database)); });
            return std::move(*result);
        }
    }

private:
    void performAndWait(const std::function<void(QSqlDatabase &)> &work);

    struct Writer;
    const StoreType m_storeType;
    const QString m_storePath;
    std::unique_ptr<Writer> m_writer;
};
