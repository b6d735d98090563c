/*
 * Gives callers a session database through one connection that is opened, used and closed on a
 * writer queue. Callers wait for their work, so tasks run one after another and their exceptions
 * come back to the caller. Opening checks the file's header, integrity and schema version; a
 * damaged file is renamed and replaced by a fresh one, while a newer or unavailable one is not
 * moved. A failed open is not final, because later requests try again before running their work.
 * The load error and the moved file's path are shared with other threads under a mutex.
 */
#include "statistics/CervicalDataStore.h"

#include "localization/Localized.h"
#include "threading/SerialQueue.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

#include <mutex>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {
// Another process (a second instance) may hold the file for a moment.
constexpr const char *kConnectOptions = "QSQLITE_BUSY_TIMEOUT=2000";
constexpr int kLoadAttemptsAtConstruction = 3;
constexpr std::chrono::milliseconds kLoadRetryPause{100};
// SQLite's primary result codes for a damaged file and for a file that is no database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// Decides what ensureLoaded does next: unavailable may pass and is retried, corrupt leads to
// moving the file aside, and newer ends the attempts because waiting cannot help.
enum class Outcome { ok, corrupt, unavailable, newer };
struct Attempt {
    Outcome outcome;
    QString error;
};

// Every SQLite file starts with this; SQLite itself would open another file and only fail later, after
// touching its companions.
constexpr char kSqliteHeader[] = "SQLite format 3";

// A missing, unreadable or empty file gives false and is left for SQLite to create, fill or
// reject. sizeof counts the terminating zero, so 16 bytes are compared, and a shorter non-empty
// file counts as no database.
bool isNotADatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    return file.read(sizeof kSqliteHeader) != QByteArray(kSqliteHeader, sizeof kSqliteHeader);
}

Attempt failureFrom(const QSqlError &error)
{
    // The low byte of an extended SQLite code is its primary code: 267 & 0xff is 11, so that
    // variant counts as damage too. Text that is not a number converts to 0 and ends up as
    // unavailable.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const bool damaged = code == kSqliteCorrupt || code == kSqliteNotADatabase;
    return {damaged ? Outcome::corrupt : Outcome::unavailable, error.text()};
}

// IF NOT EXISTS leaves an existing table as it is, so editing this column list does not alter
// files that already have the table; they need a migration step of their own.
const QString kCreateTable = uR"(CREATE TABLE IF NOT EXISTS CervicalSessionRecord (
    sessionID TEXT NOT NULL UNIQUE,
    timestamp INTEGER NOT NULL,
    duration REAL NOT NULL,
    lastUpdated INTEGER,
    lookingUpTime REAL NOT NULL,
    lookingStraightTime REAL NOT NULL,
    lookingDownLessTenPercentTime REAL NOT NULL,
    lookingDownSlightlyTime REAL NOT NULL,
    cervicalSpineEmergencyTime REAL NOT NULL,
    lookingUpPercentage REAL NOT NULL,
    lookingStraightPercentage REAL NOT NULL,
    lookingDownLessTenPercentPercentage REAL NOT NULL,
    lookingDownSlightlyPercentage REAL NOT NULL,
    cervicalSpineEmergencyPercentage REAL NOT NULL))"_s;
// Serves the most-recent query: index entries are ordered by (timestamp, rowid).
const QString kCreateIndex =
    u"CREATE INDEX IF NOT EXISTS CervicalSessionRecord_timestamp ON CervicalSessionRecord (timestamp)"_s;
} // namespace

CervicalDataStoreError::CervicalDataStoreError(Case kind, QString underlying)
    : m_case(kind), m_underlying(std::move(underlying))
{
    // Uses m_underlying because the parameter has already been moved from.
    m_what = (kind == persistentStoreLoadFailed ? "persistent store load failed: " : "statement failed: ")
             + m_underlying.toUtf8();
}

QString CervicalDataStoreError::localizedDescription() const
{
    if (m_case == persistentStoreLoadFailed)
        return localizedFormat(u"无法打开会话数据库：%@"_s, m_underlying);
    return localizedFormat(u"会话数据库操作失败：%@"_s, m_underlying);
}

// Qt allows a connection to be used only on the thread that created it, so database is touched
// only from tasks on the queue. The random connection name keeps several stores in one process
// apart.
struct CervicalDataStore::Writer {
    // Writer thread only.
    const QString connectionName = u"CervicalDataStore-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase database;
    bool loaded = false;
    // Limits moving aside to once per store: if the fresh file also turns out corrupt, the load
    // fails instead of piling up renamed files.
    bool recoveryTried = false;

    // Read from any thread.
    mutable std::mutex stateMutex;
    // Cleared again by a later successful load, whereas movedAside stays set, so the user can
    // still be told about the move.
    std::optional<CervicalDataStoreError> loadError;
    std::optional<QString> movedAside;

    // Runs all database work, in the order handed in. Last, so that it goes first.
    SerialQueue queue{u"cervical-db"_s};

    // Runs task on the writer thread and waits for it; what it throws is rethrown here.
    void runAndWait(const std::function<void()> &task)
    {
        // A false return becomes an exception, so the caller cannot take work that was refused for
        // work that was done.
        if (!queue.sync(task))
            throw CervicalDataStoreError(CervicalDataStoreError::statementFailed, u"the store is closed"_s);
    }

    void closeConnection()
    {
        // Makes the call harmless when opening failed before a connection was added, or when it is
        // already closed.
        if (!database.isValid())
            return;
        database.close();
        // The handle must be emptied first, because Qt expects no QSqlDatabase object to refer to
        // a connection when it is removed.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }

    void setLoadError(std::optional<CervicalDataStoreError> error)
    {
        std::lock_guard lock(stateMutex);
        loadError = std::move(error);
    }

    // Stops at the first failure and leaves a half-open connection for ensureLoaded to close. The
    // header check has to come before SQLite touches the file. An in-memory store skips the file
    // checks and the locking and journal settings.
    Attempt open(StoreType storeType, const QString &path)
    {
        if (storeType == StoreType::sqlite && !QDir().mkpath(QFileInfo(path).absolutePath()))
            return {Outcome::unavailable, u"cannot create the folder of "_s + path};
        if (storeType == StoreType::sqlite && isNotADatabase(path))
            return {Outcome::corrupt, u"file is not a database"_s};
        database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        database.setDatabaseName(storeType == StoreType::sqlite ? path : u":memory:"_s);
        database.setConnectOptions(QString::fromLatin1(kConnectOptions));
        if (!database.open())
            return failureFrom(database.lastError());

        // Local to this function, so the query is gone before closeConnection removes the
        // connection it uses.
        QSqlQuery query(database);
        const auto run = [&](const QString &sql) { return query.exec(sql); };
        // Exclusive before the first access keeps the log's index in the heap instead of a shared map of
        // the "-shm" file, whose write the kernel answers with SIGBUS once the file cannot grow (a full
        // disk, a file made read-only): such a save then fails with an error. Only one instance runs.
        if (storeType == StoreType::sqlite
            && !(run(u"PRAGMA locking_mode=EXCLUSIVE"_s) && run(u"PRAGMA journal_mode=WAL"_s)
                 && run(u"PRAGMA synchronous=NORMAL"_s)))
            return failureFrom(query.lastError());
        // A damaged page shows here rather than in the middle of the user's next save.
        if (!run(u"PRAGMA quick_check(1)"_s))
            return failureFrom(query.lastError());
        if (query.next() && query.value(0).toString() != u"ok")
            return {Outcome::corrupt, u"integrity check: "_s + query.value(0).toString()};
        if (!run(u"PRAGMA user_version"_s) || !query.next())
            return failureFrom(query.lastError());
        // A newly created SQLite file reports 0 here.
        const int version = query.value(0).toInt();
        // Refused before any record is written into a layout this code does not know.
        if (version > schemaVersion)
            return {Outcome::newer, u"schema version %1 is newer than %2"_s.arg(version).arg(schemaVersion)};
        if (version < schemaVersion) {
            // The version number is stored in the database and rolls back with the table and
            // index, so an interruption cannot leave a version that promises a missing table.
            if (!database.transaction())
                return failureFrom(database.lastError());
            if (!(run(kCreateTable) && run(kCreateIndex)
                  && run(u"PRAGMA user_version = %1"_s.arg(schemaVersion)))) {
                const Attempt failure = failureFrom(query.lastError());
                database.rollback();
                return failure;
            }
            if (!database.commit())
                return failureFrom(database.lastError());
        }
        return {Outcome::ok, {}};
    }

    // Renames the file and its companions; the target keeps SQLite's naming so it can still be opened.
    bool moveAside(const QString &path, QString *movedTo, QString *error)
    {
        const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
        QString target = path + u".corrupt-"_s + stamp;
        // A second move within the same second gets the ending -2, the next -3. A leftover log
        // alone also rules a name out, because SQLite would pair it with the moved file.
        for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + u"-wal"_s); ++n)
            target = path + u".corrupt-"_s + stamp + u"-"_s + QString::number(n);
        QFile file(path);
        // The main file goes first: if this fails, nothing has moved and the companions still lie
        // beside their database.
        if (!file.rename(target)) {
            *error = file.errorString();
            return false;
        }
        // The log can hold committed changes that are not yet in the main file, so it has to keep
        // the matching name. A failure here is only logged.
        for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
            QFile companion(path + suffix);
            if (companion.exists() && !companion.rename(target + suffix))
                qWarning().noquote() << "[CervicalDataStore] could not move" << companion.fileName() << "aside:"
                                     << companion.errorString();
        }
        *movedTo = target;
        return true;
    }

    // Opens the store if it is not open yet and returns whether it can be used. Once loaded is
    // set, later calls return at once. On failure loadError is set before false is returned, which
    // performAndWait relies on.
    bool ensureLoaded(StoreType storeType, const QString &path, int attempts)
    {
        if (loaded)
            return true;
        QString lastError;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            // With three attempts the pauses are 100 ms before the second and 200 ms before the
            // third; the writer thread sleeps, and so the waiting caller is held up too.
            if (attempt > 0)
                std::this_thread::sleep_for(kLoadRetryPause * attempt);
            Attempt result = open(storeType, path);
            if (result.outcome == Outcome::ok) {
                loaded = true;
                setLoadError(std::nullopt);
                return true;
            }
            // The next attempt adds a connection under the same name, and moveAside renames the
            // file, so the failed connection must be gone before either.
            closeConnection();
            lastError = result.error;
            if (result.outcome == Outcome::corrupt && storeType == StoreType::sqlite && !recoveryTried) {
                recoveryTried = true;
                QString movedTo, moveError;
                if (!moveAside(path, &movedTo, &moveError)) {
                    qWarning().noquote() << "Failed to recover persistent store: " + moveError;
                    setLoadError(CervicalDataStoreError(CervicalDataStoreError::persistentStoreLoadFailed,
                                                        result.error + u"; "_s + moveError));
                    return false;
                }
                qWarning().noquote() << "[CervicalDataStore] moved an unreadable store aside to" << movedTo << "("
                                         + result.error + ")";
                {
                    std::lock_guard lock(stateMutex);
                    movedAside = movedTo;
                }
                // The fresh file gets its own attempt.
                --attempt;
                // With attempts at 1, attempt goes from 0 to -1 and back to 0 in the loop header,
                // so the fresh file is still opened, without a pause.
                continue;
            }
            // Reached with corrupt only when recovery was already used or the store is in memory;
            // like newer, it will not improve by waiting.
            if (result.outcome != Outcome::unavailable)
                break;
        }
        qWarning().noquote() << "Failed to load persistent store: " + lastError;
        setLoadError(CervicalDataStoreError(CervicalDataStoreError::persistentStoreLoadFailed, lastError));
        return false;
    }
};

CervicalDataStore::CervicalDataStore(StoreType storeType, std::optional<QString> storePath)
    : m_storeType(storeType),
      m_storePath(storeType == StoreType::sqlite ? storePath.value_or(defaultStorePath()) : QString()),
      m_writer(std::make_unique<Writer>())
{
    // A failed load does not throw from here; it can be read from loadError as soon as the
    // constructor returns.
    m_writer->runAndWait([this] { m_writer->ensureLoaded(m_storeType, m_storePath, kLoadAttemptsAtConstruction); });
}

CervicalDataStore::~CervicalDataStore()
{
    // The connection is closed on the thread that used it, after the work already handed in.
    m_writer->queue.async([writer = m_writer.get()] { writer->closeConnection(); });
    // Running the pending tasks keeps the close queued above, and work accepted before it, from
    // being dropped.
    m_writer->queue.close(SerialQueue::Pending::run);
}

std::shared_ptr<CervicalDataStore> CervicalDataStore::shared()
{
    // The first caller waits until the database has been opened or has failed to open.
    static const std::shared_ptr<CervicalDataStore> store = std::make_shared<CervicalDataStore>();
    return store;
}

QString CervicalDataStore::defaultStorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(fileName);
}

std::optional<CervicalDataStoreError> CervicalDataStore::loadError() const
{
    // The copy is made under the lock, so a retry on the writer thread cannot change the value the
    // caller holds.
    std::lock_guard lock(m_writer->stateMutex);
    return m_writer->loadError;
}

std::optional<QString> CervicalDataStore::movedAsidePath() const
{
    std::lock_guard lock(m_writer->stateMutex);
    return m_writer->movedAside;
}

std::optional<QString> CervicalDataStore::recoveryNotice() const
{
    const auto moved = movedAsidePath();
    if (!moved)
        return std::nullopt;
    return localizedFormat(u"会话记录文件无法读取，已移至 %@；新的会话将记录在新文件中。"_s, *moved);
}

void CervicalDataStore::performAndWait(const std::function<void(QSqlDatabase &)> &work)
{
    // Capturing by reference works because the call waits for the task to end, so work and this
    // outlive it.
    m_writer->runAndWait([&] {
        // A single attempt, so a request made while the file is unavailable does not sit through
        // the retry pauses.
        if (!m_writer->ensureLoaded(m_storeType, m_storePath, 1))
            throw *loadError();
        work(m_writer->database);
    });
}
