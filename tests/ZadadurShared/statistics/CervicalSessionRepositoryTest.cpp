/*
 * Runs the session repository and its SQLite store against real files and an in-memory database.
 * The first group saves posture totals through the repository, reads them back as summaries and
 * compares them with worked values, once per store type. The second group prepares a store file in
 * some state (healthy, damaged, of a newer schema, locked, unreachable), opens a store on it and
 * checks whether the file is used, moved aside or left alone. The last test makes the files
 * unwritable in a child process and expects a failed save followed by a good one. A store has to
 * be closed before its file is altered or opened afresh, which is why many steps sit in their own
 * scopes.
 */
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
using StoreType = CervicalDataStore::StoreType;

// A fixed moment in UTC, so the expected dates are exact and don't depend on the clock or zone of
// the machine. Tests place their saves as offsets from it.
const QDateTime kT0 = QDateTime::fromMSecsSinceEpoch(1'750'000'000'000, Qt::UTC);

// The arguments are seconds in the order up, straight, down by less than ten percent, down
// slightly, emergency. The repository takes a session's duration from their sum, so totals(30, 60,
// 10, 0, 0) becomes a session of 100 seconds.
CervicalPostureTimeStats totals(double up, double straight, double lessTen, double slightly, double emergency)
{
    CervicalPostureTimeStats stats;
    stats.lookingUp.accumulate(up, false);
    stats.lookingStraight.accumulate(straight, false);
    stats.lookingDownLessTenPercent.accumulate(lessTen, false);
    stats.lookingDownSlightly.accumulate(slightly, false);
    stats.cervicalSpineEmergency.accumulate(emergency, false);
    return stats;
}

// A file that can't be opened gives the same empty array as an empty file. Callers therefore
// compare with content that isn't empty, and a missing file then fails the comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is flushed and closed when the local QFile goes out of scope, so the content is on disk
// once this returns. A failed ASSERT here ends only this helper, while the calling test runs on
// with the failure recorded.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Every behaviour of the repository, on a file and in memory.
class SessionRepository : public ::testing::TestWithParam<StoreType>
{
protected:
    // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use the
    // repository without checking it. The in-memory variant is handed a path as well.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        store = std::make_shared<CervicalDataStore>(GetParam(), folder.filePath("sessions.sqlite"));
        ASSERT_FALSE(store->loadError().has_value());
        repository = std::make_unique<CervicalSessionRepository>(store);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // repository and the store let go of the database before the temporary folder is deleted.
    QTemporaryDir folder;
    std::shared_ptr<CervicalDataStore> store;
    std::unique_ptr<CervicalSessionRepository> repository;
};

TEST_P(SessionRepository, UpsertWritesOneRowAndKeepsTheFirstStart)
{
    // The second save has a later lastUpdated and so replaces the totals; they are not added up.
    // The duration becomes 30 + 60 + 10 = 100 rather than 110, while its start of 99 seconds later
    // is ignored in favour of the first one.
    repository->upsertSession("A", totals(1, 2, 3, 4, 0), kT0, kT0.addSecs(30));
    repository->upsertSession("A", totals(30, 60, 10, 0, 0), kT0.addSecs(99), kT0.addSecs(60));

    const auto rows = repository->fetchRecentSessions(200);
    ASSERT_EQ(rows.size(), 1);
    // Fields not set here keep the summary's defaults. The whole-row comparison thus also shows
    // that the 4 seconds of looking slightly down from the first save are gone.
    CervicalSessionSummary expected;
    expected.sessionID = "A";
    expected.timestamp = kT0;
    expected.duration = 100;
    expected.lastUpdated = kT0.addSecs(60);
    expected.lookingUpTime = 30;
    expected.lookingStraightTime = 60;
    expected.lookingDownLessTenPercentTime = 10;
    expected.lookingUpPercentage = 30;
    expected.lookingStraightPercentage = 60;
    expected.lookingDownLessTenPercentPercentage = 10;
    EXPECT_EQ(rows[0], expected);
}

TEST_P(SessionRepository, PercentagesAreSharesOfTheFiveTotals)
{
    repository->upsertSession("P", totals(1, 1, 1, 0, 0), kT0, kT0);
    // QList::value gives a default summary when the list is empty, so a save that was lost shows
    // up as a wrong duration and not as an access out of range.
    const auto row = repository->fetchRecentSessions(1).value(0);
    EXPECT_DOUBLE_EQ(row.duration, 3);
    // (1 / 3) × 100, divided first; tolerance of the last bit.
    EXPECT_DOUBLE_EQ(row.lookingUpPercentage, 1.0 / 3 * 100);
    EXPECT_DOUBLE_EQ(row.lookingUpPercentage + row.lookingStraightPercentage + row.lookingDownLessTenPercentPercentage,
                     100);
    EXPECT_EQ(row.lookingDownSlightlyPercentage, 0);
    EXPECT_EQ(row.cervicalSpineEmergencyPercentage, 0);
}

TEST_P(SessionRepository, InputThatCannotBeStoredIsRefusedAndWritesNothing)
{
    struct Row {
        const char *name;
        CervicalPostureTimeStats stats;
        QDateTime startedAt, lastUpdated;
        CervicalSessionPersistenceError::Case expected;
    };
    // Each row has one reason for refusal. A NaN total makes the sum NaN, and since NaN compares
    // false with everything, a check written as "sum <= 0" would let it pass. The two date rows
    // have a valid duration of 3 seconds, so only the missing date can be what is refused.
    const Row rows[] = {
        {"allZero", totals(0, 0, 0, 0, 0), kT0, kT0, CervicalSessionPersistenceError::invalidDuration},
        {"negative", totals(0, -5, 0, 0, 0), kT0, kT0, CervicalSessionPersistenceError::invalidDuration},
        {"notANumber", totals(std::nan(""), 3, 0, 0, 0), kT0, kT0, CervicalSessionPersistenceError::invalidDuration},
        {"noStart", totals(0, 3, 0, 0, 0), QDateTime(), kT0, CervicalSessionPersistenceError::invalidDate},
        {"noSaveDate", totals(0, 3, 0, 0, 0), kT0, QDateTime(), CervicalSessionPersistenceError::invalidDate},
    };
    for (const Row &row : rows) {
        try {
            repository->upsertSession(row.name, row.stats, row.startedAt, row.lastUpdated);
            // This failure is not fatal, so the remaining rows are still tried. An exception of
            // another type would leave the loop and fail the test as a whole.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const CervicalSessionPersistenceError &error) {
            EXPECT_EQ(error, CervicalSessionPersistenceError(row.expected)) << row.name;
        }
    }
    // A limit of 0 means no limit, so an empty result proves that none of the refused rows left
    // anything behind.
    EXPECT_TRUE(repository->fetchRecentSessions(0).isEmpty());
}

TEST_P(SessionRepository, AnOlderSaveNeverReplacesANewerOne)
{
    // The second call comes later but carries the earlier lastUpdated, 30 seconds against 50. It
    // is dropped without an exception, and both the 50 seconds and their date stay.
    repository->upsertSession("S", totals(0, 50, 0, 0, 0), kT0, kT0.addSecs(50));
    repository->upsertSession("S", totals(0, 30, 0, 0, 0), kT0, kT0.addSecs(30));
    auto row = repository->fetchRecentSessions(0).value(0);
    EXPECT_EQ(row.lookingStraightTime, 50);
    EXPECT_EQ(row.lastUpdated, kT0.addSecs(50));

    // The same moment again wins: it is the later call.
    repository->upsertSession("S", totals(0, 51, 0, 0, 0), kT0, kT0.addSecs(50));
    row = repository->fetchRecentSessions(0).value(0);
    EXPECT_EQ(row.lookingStraightTime, 51);
}

TEST_P(SessionRepository, FetchGivesTheMostRecentlyStartedFirstUpToTheLimit)
{
    // The save dates run against the start dates: "oldest" was saved last, at 500 seconds.
    // Ordering by lastUpdated would turn the expected list round, so this pins the order to the
    // start of the session.
    repository->upsertSession("middle", totals(0, 1, 0, 0, 0), kT0.addSecs(10), kT0.addSecs(100));
    repository->upsertSession("newest", totals(0, 1, 0, 0, 0), kT0.addSecs(20), kT0.addSecs(21));
    repository->upsertSession("oldest", totals(0, 1, 0, 0, 0), kT0, kT0.addSecs(500));

    const auto ids = [](const QList<CervicalSessionSummary> &rows) {
        QStringList out;
        for (const auto &row : rows)
            out << row.sessionID;
        return out;
    };
    EXPECT_EQ(ids(repository->fetchRecentSessions(200)), QStringList({"newest", "middle", "oldest"}));
    EXPECT_EQ(ids(repository->fetchRecentSessions(0)), QStringList({"newest", "middle", "oldest"}));
    // A negative limit behaves like 0 and returns every row; only a positive one cuts the list,
    // and it cuts from the old end.
    EXPECT_EQ(ids(repository->fetchRecentSessions(-1)), QStringList({"newest", "middle", "oldest"}));
    EXPECT_EQ(ids(repository->fetchRecentSessions(2)), QStringList({"newest", "middle"}));
}

// Five sessions ten seconds apart (s0 newest); the read from a moment keeps at least the newest few.
// The interface's own filtering version must give the same as the query.
TEST_P(SessionRepository, FetchSinceAMomentKeepsAtLeastTheNewest)
{
    // Inserted from the oldest to the newest, so returning the rows in insertion order would fail.
    for (int i = 4; i >= 0; --i)
        repository->upsertSession(QString("s%1").arg(i), totals(0, 1, 0, 0, 0), kT0.addSecs(-10 * i), kT0);
    const auto ids = [](const QList<CervicalSessionSummary> &rows) {
        QStringList out;
        for (const auto &row : rows)
            out << row.sessionID;
        return out;
    };
    struct Case {
        qint64 sinceSeconds;
        int newest;
        QStringList expected;
    };
    // The result is whichever is longer: the sessions from the moment on, or the newest few. Since
    // -15 lies between s1 (-10) and s2 (-20), it gives two sessions, and asking for at least 3
    // adds s2. The moment itself counts, as -20 includes s2. Asking for 9 when five exist gives
    // the five.
    const Case cases[] = {
        {-15, 0, {"s0", "s1"}},
        {-15, 1, {"s0", "s1"}},
        {-15, 3, {"s0", "s1", "s2"}},
        {-20, 2, {"s0", "s1", "s2"}},
        {-100, 2, {"s0", "s1", "s2", "s3", "s4"}},
        {100, 0, {}},
        {100, 9, {"s0", "s1", "s2", "s3", "s4"}},
    };
    for (const Case &c : cases) {
        const QDateTime since = kT0.addSecs(c.sinceSeconds);
        EXPECT_EQ(ids(repository->fetchSessionsSince(since, c.newest)), c.expected) << c.sinceSeconds << " " << c.newest;
        // The qualified name bypasses virtual dispatch and runs the base class's version on the
        // same object, so both versions see the same rows.
        EXPECT_EQ(ids(repository->CervicalSessionPersisting::fetchSessionsSince(since, c.newest)), c.expected)
            << c.sinceSeconds << " " << c.newest;
    }
}

TEST_P(SessionRepository, DeleteOneOrAll)
{
    repository->upsertSession("keep", totals(0, 1, 0, 0, 0), kT0, kT0);
    repository->upsertSession("drop", totals(0, 1, 0, 0, 0), kT0.addSecs(1), kT0);
    // An identifier that looks like SQL is only ever a value.
    EXPECT_NO_THROW(repository->deleteSession("x' OR '1'='1"));
    // Deleting an identifier that isn't stored is no error. Had the one before been pasted into
    // the statement, its condition would have been true for every row and the count below would be
    // 0.
    EXPECT_NO_THROW(repository->deleteSession("missing"));
    EXPECT_EQ(repository->fetchRecentSessions(0).size(), 2);

    repository->deleteSession("drop");
    const auto rows = repository->fetchRecentSessions(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].sessionID, "keep");

    repository->deleteAll();
    EXPECT_TRUE(repository->fetchRecentSessions(0).isEmpty());
    // deleteAll empties the store but leaves it usable, so the same repository can save again
    // straight away.
    repository->upsertSession("again", totals(0, 1, 0, 0, 0), kT0, kT0);
    EXPECT_EQ(repository->fetchRecentSessions(0).size(), 1);
}

// The periodic save and the final save of one new session, from two threads at once: never an error,
// never two rows, and the save with the latest lastUpdated is the one that stays.
TEST_P(SessionRepository, ConcurrentSavesOfOneSessionLeaveTheNewestTotals)
{
    // A race may not show in one try, hence the 50 rounds. Each has a new identifier, so both
    // threads start with no row present and compete to insert the first one.
    for (int round = 0; round < 50; ++round) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        std::atomic<bool> go{false};
        std::atomic<int> failures{0};
        const auto saver = [&](double seconds, qint64 savedAtMs) {
            // Both threads spin here until the flag is set, which brings their saves as close
            // together as possible. Started without it, the first could be done before the second
            // exists.
            while (!go) {
            }
            try {
                repository->upsertSession(id, totals(0, seconds, 0, 0, 0), kT0, kT0.addMSecs(savedAtMs));
            } catch (...) {
                // An exception that leaves a thread's function ends the whole process, so it is
                // counted here and checked after the join.
                ++failures;
            }
        };
        std::thread periodic(saver, 30.0, 30'000);
        std::thread finalSave(saver, 31.5, 31'500);
        go = true;
        // The threads use the round's local variables by reference, so both have to be joined
        // before the round ends.
        periodic.join();
        finalSave.join();
        EXPECT_EQ(failures, 0);
    }
    const auto rows = repository->fetchRecentSessions(0);
    ASSERT_EQ(rows.size(), 50);
    for (const auto &row : rows) {
        // Whichever thread wrote last, the 31.5 seconds saved at 31,500 ms must beat the 30
        // seconds saved at 30,000 ms. The exact comparison is fine because 31.5 has an exact
        // binary form.
        EXPECT_EQ(row.lookingStraightTime, 31.5) << row.sessionID.toStdString();
        EXPECT_EQ(row.lastUpdated, kT0.addMSecs(31'500));
    }
}

// Runs each TEST_P above twice and ends the test names in "file" or "memory", so a failure tells
// which kind of store it came from.
INSTANTIATE_TEST_SUITE_P(CervicalSessionRepository, SessionRepository,
                         ::testing::Values(StoreType::sqlite, StoreType::inMemory),
                         [](const auto &info) { return info.param == StoreType::sqlite ? "file" : "memory"; });

// ---- The store file itself ----

class SessionStoreFile : public ::testing::Test
{
protected:
    // No store is opened here, because each test first has to bring the file into the state it is
    // about.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path() const { return folder.filePath(CervicalDataStore::fileName); }

    // A store file holding one session, closed again.
    void makeStoreWithOneSession()
    {
        // This pointer and the temporary repository are the only owners, so the store is destroyed
        // on return and the file is free to be inspected or damaged.
        auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
        CervicalSessionRepository(store).upsertSession("KEPT", totals(0, 5, 0, 0, 0), kT0, kT0);
    }

    QStringList corruptCopies() const
    {
        // The pattern also matches the companions of a moved file, since "-wal" is appended after
        // the "corrupt-" part. Sorting by name puts the database before its log.
        return QDir(folder.path()).entryList({CervicalDataStore::fileName + ".corrupt-*"}, QDir::Files, QDir::Name);
    }

    QTemporaryDir folder;
};

TEST_F(SessionStoreFile, DefaultFileLiesInTheUserDataFolderAndMemoryTouchesNoFile)
{
    const QString expected = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath("CervicalMonitoring.sqlite");
    EXPECT_EQ(CervicalDataStore::defaultStorePath(), expected);
    // A file left by an earlier run would make the checks for existence below meaningless.
    QFile::remove(expected);

    {
        CervicalDataStore memory(StoreType::inMemory);
        // The repository wants a shared pointer, but the store lives on the stack, so the deleter
        // does nothing. The repository is a temporary that is gone at the end of the statement,
        // well before the store.
        CervicalSessionRepository(std::shared_ptr<CervicalDataStore>(&memory, [](auto *) {}))
            .upsertSession("M", totals(0, 1, 0, 0, 0), kT0, kT0);
        EXPECT_TRUE(memory.storePath().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(expected));

    {
        // Constructing the store is enough to create the file; no session is saved in this scope.
        CervicalDataStore store;
        EXPECT_EQ(store.storePath(), expected);
        EXPECT_FALSE(store.loadError().has_value());
    }
    EXPECT_TRUE(QFile::exists(expected));
}

TEST_F(SessionStoreFile, SchemaHasTheTableUniqueIdentifierIndexWalAndVersion)
{
    makeStoreWithOneSession();
    {
        // The database handle and the query live in an inner scope because Qt wants every copy of
        // a connection gone before removeDatabase is called.
        auto db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("PRAGMA user_version") && query.next());
        EXPECT_EQ(query.value(0).toInt(), CervicalDataStore::schemaVersion);
        ASSERT_TRUE(query.exec("PRAGMA journal_mode") && query.next());
        EXPECT_EQ(query.value(0).toString(), "wal");
        ASSERT_TRUE(query.exec("SELECT sessionID FROM CervicalSessionRecord") && query.next());
        EXPECT_EQ(query.value(0).toString(), "KEPT");
        ASSERT_TRUE(query.exec("EXPLAIN QUERY PLAN SELECT * FROM CervicalSessionRecord ORDER BY timestamp DESC, "
                               "rowid DESC LIMIT 200")
                    && query.next());
        // Column 3 of the query plan is its readable detail. The index's name there shows that the
        // newest sessions are found through the index; changing the ORDER BY or the index may lose
        // that without changing any result.
        EXPECT_TRUE(query.value(3).toString().contains("CervicalSessionRecord_timestamp"))
            << query.value(3).toString().toStdString();
        // Uniqueness holds in the file itself, not only in our upsert.
        EXPECT_FALSE(query.exec("INSERT INTO CervicalSessionRecord SELECT * FROM CervicalSessionRecord"));
        // lastUpdated may be empty, nothing else may.
        EXPECT_TRUE(query.exec("UPDATE CervicalSessionRecord SET lastUpdated = NULL"));
        EXPECT_FALSE(query.exec("UPDATE CervicalSessionRecord SET duration = NULL"));
        db.close();
    }
    QSqlDatabase::removeDatabase("inspect");

    // A row without lastUpdated is read back without one, and any save may update it.
    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
    CervicalSessionRepository repository(store);
    EXPECT_FALSE(repository.fetchRecentSessions(0).value(0).lastUpdated.has_value());
    // This save is dated 100 seconds before the session began and would lose against a stored
    // date. With none stored there is nothing to compare, so it is accepted.
    repository.upsertSession("KEPT", totals(0, 6, 0, 0, 0), kT0, kT0.addSecs(-100));
    EXPECT_EQ(repository.fetchRecentSessions(0).value(0).lookingStraightTime, 6);
}

TEST_F(SessionStoreFile, SessionsSurviveReopening)
{
    makeStoreWithOneSession();
    CervicalSessionRepository repository(std::make_shared<CervicalDataStore>(StoreType::sqlite, path()));
    EXPECT_EQ(repository.fetchRecentSessions(0).value(0).sessionID, "KEPT");
    // A healthy file must not be taken for a damaged one when it is opened again.
    EXPECT_TRUE(corruptCopies().isEmpty());
}

TEST_F(SessionStoreFile, AFileThatIsNoDatabaseIsMovedAsideWithItsCompanionsAndKept)
{
    // 300 lines of 23 bytes make 6900 bytes, so the file is neither empty nor tiny. An empty file
    // would not do, since SQLite accepts one as a new database.
    const QByteArray garbage = QByteArray("this is not a database\n").repeated(300);
    writeFile(path(), garbage);
    writeFile(path() + "-wal", "stale log");

    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
    EXPECT_FALSE(store->loadError().has_value());
    ASSERT_TRUE(store->movedAsidePath().has_value());
    const QString moved = *store->movedAsidePath();
    EXPECT_EQ(readAll(moved), garbage);
    // SQLite finds a log by the database's name, so a stale one left behind would lie beside the
    // new store. Moved under the matching new name, it also stays with the file it belonged to.
    EXPECT_EQ(readAll(moved + "-wal"), "stale log");
    const QString movedName = QFileInfo(moved).fileName();
    EXPECT_EQ(corruptCopies(), QStringList({movedName, movedName + "-wal"}));
    ASSERT_TRUE(store->recoveryNotice().has_value());
    EXPECT_TRUE(store->recoveryNotice()->contains(moved));

    // The new store is empty and works.
    CervicalSessionRepository repository(store);
    EXPECT_TRUE(repository.fetchRecentSessions(0).isEmpty());
    repository.upsertSession("NEW", totals(0, 1, 0, 0, 0), kT0, kT0);
    EXPECT_EQ(repository.fetchRecentSessions(0).size(), 1);
}

TEST_F(SessionStoreFile, ADamagedDatabaseIsMovedAsideAndKept)
{
    makeStoreWithOneSession();
    {
        // Fold the log into the file, then overwrite the second page (a table's or an index's) with noise.
        auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
        // While the log still holds newer copies of pages, SQLite reads those instead of the ones
        // in the main file, and the damage done below could go unseen.
        store->perform([](QSqlDatabase &db) { QSqlQuery(db).exec("PRAGMA wal_checkpoint(TRUNCATE)"); });
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray original = file.readAll();
    // At least three pages of 4096 bytes, so the overwritten bytes 4096 to 8191 lie inside the
    // file. The first page keeps its header, and the file still looks like a database at first
    // sight.
    ASSERT_GE(original.size(), 3 * 4096);
    file.seek(4096);
    file.write(QByteArray(4096, '\xA5'));
    file.close();
    const QByteArray damaged = readAll(path());

    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
    EXPECT_FALSE(store->loadError().has_value());
    ASSERT_TRUE(store->movedAsidePath().has_value());
    // The copy equals the damaged bytes exactly, so nothing was repaired or rewritten in it before
    // it was moved.
    EXPECT_EQ(readAll(*store->movedAsidePath()), damaged);
    EXPECT_TRUE(CervicalSessionRepository(store).fetchRecentSessions(0).isEmpty());
}

TEST_F(SessionStoreFile, ANewerSchemaIsLeftAloneAndReported)
{
    makeStoreWithOneSession();
    {
        auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
        // The version is raised through the store's own connection, and the scope closes it before
        // the file is opened again.
        store->perform([](QSqlDatabase &db) { QSqlQuery(db).exec("PRAGMA user_version = 99"); });
    }
    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
    ASSERT_TRUE(store->loadError().has_value());
    EXPECT_EQ(store->loadError()->kind(), CervicalDataStoreError::persistentStoreLoadFailed);
    // A newer schema is not damage: moving the file aside would make the user's sessions seem
    // lost, so the store only reports the error.
    EXPECT_FALSE(store->movedAsidePath().has_value());
    EXPECT_TRUE(corruptCopies().isEmpty());
    try {
        // The load error isn't just kept for whoever asks: a call through the repository throws it
        // too, so a caller can't take the refusal for an empty list.
        CervicalSessionRepository(store).fetchRecentSessions(0);
        ADD_FAILURE() << "no error";
    } catch (const CervicalDataStoreError &error) {
        EXPECT_EQ(error.kind(), CervicalDataStoreError::persistentStoreLoadFailed);
        EXPECT_FALSE(error.localizedDescription().isEmpty());
    }
}

TEST_F(SessionStoreFile, AnUnreachableFileIsNeverReplacedAndLaterCallsTryAgain)
{
    // The folder of the store is a plain file: nothing can be created there yet.
    const QString blocked = folder.filePath("blocked");
    writeFile(blocked, "in the way");
    const QString storePath = blocked + "/" + CervicalDataStore::fileName;

    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, storePath);
    // The constructor doesn't throw when the file can't be opened. It keeps the error, and the
    // object stays usable for later tries.
    ASSERT_TRUE(store->loadError().has_value());
    CervicalSessionRepository repository(store);
    EXPECT_THROW(repository.upsertSession("X", totals(0, 1, 0, 0, 0), kT0, kT0), CervicalDataStoreError);
    EXPECT_EQ(readAll(blocked), "in the way");

    ASSERT_TRUE(QFile::remove(blocked));
    // The same store object opens its file during this call, creating the missing folder on the
    // way, and clears the earlier error.
    repository.upsertSession("X", totals(0, 1, 0, 0, 0), kT0, kT0);
    EXPECT_FALSE(store->loadError().has_value());
    EXPECT_EQ(repository.fetchRecentSessions(0).size(), 1);
}

TEST_F(SessionStoreFile, AFileLockedByAnotherConnectionIsWaitedFor)
{
    makeStoreWithOneSession();
    std::atomic<bool> locked{false};
    std::thread holder([&] {
        {
            // A Qt database connection may be used only in the thread that created it, so this one
            // is added, used and removed inside the holder thread.
            auto db = QSqlDatabase::addDatabase("QSQLITE", "holder");
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec("BEGIN EXCLUSIVE"));
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            query.exec("COMMIT");
            db.close();
        }
        QSqlDatabase::removeDatabase("holder");
    });
    // The store is opened only after the lock is really held. Otherwise it might finish first and
    // the test would pass without any waiting.
    while (!locked)
        std::this_thread::yield();
    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, path());
    holder.join();
    EXPECT_FALSE(store->loadError().has_value());
    // A busy file must not be mistaken for a damaged one, as moving it aside would pull it from
    // under the other connection.
    EXPECT_FALSE(store->movedAsidePath().has_value());
    EXPECT_EQ(CervicalSessionRepository(store).fetchRecentSessions(0).value(0).sessionID, "KEPT");
}

// The immutable flag (chattr +i) through its ioctl: even root can then neither write nor grow the file,
// nor create one in a folder that has it. Refused without CAP_LINUX_IMMUTABLE or where the file system
// has no such flag.
bool setImmutable(const QString &path, bool immutable)
{
    // Read access is enough to change the flags and is the only access an immutable file still
    // allows, so the same call serves for setting and clearing. O_NONBLOCK keeps the open from
    // hanging on a special file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The call below replaces the whole set of flags, so the current ones are read first and
        // only this bit is changed.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

void setImmutableFolder(const QString &folder, bool immutable)
{
    if (!immutable)
        setImmutable(folder, false);
    // Covers the database and the log files beside it, but no subfolders. Results are ignored, so
    // a file whose flag can't be changed is passed over.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        setImmutable(entry.filePath(), immutable);
    if (immutable)
        setImmutable(folder, true);
}

// Hands the folder to the child process. Being set is also what tells the test that it is running
// as the child.
constexpr const char *kUnwritableFolderVariable = "ZADADUR_TEST_UNWRITABLE_STORE_FOLDER";

// Runs in the child: exit status 0 when the save into unwritable files failed with the store's error and
// the next save, once writable again, was stored.
[[noreturn]] void saveWhileUnwritable(const QString &folder)
{
    auto store = std::make_shared<CervicalDataStore>(StoreType::sqlite, QDir(folder).filePath(CervicalDataStore::fileName));
    CervicalSessionRepository repository(store);
    // This save creates the database files while that is still possible, so the failure below
    // comes from writing and not from opening.
    repository.upsertSession("S", totals(0, 5, 0, 0, 0), kT0, kT0);
    setImmutableFolder(folder, true);
    int status = 0;
    try {
        repository.upsertSession("S", totals(0, 6, 0, 0, 0), kT0, kT0.addSecs(1));
        // Reached only when the save did not throw. Status 2 means that it wrongly succeeded, 3
        // that the later save wasn't read back; any other exception ends the child with a status
        // that isn't 0 either.
        status = 2;
    } catch (const CervicalDataStoreError &) {
    }
    setImmutableFolder(folder, false);
    repository.upsertSession("S", totals(0, 7, 0, 0, 0), kT0, kT0.addSecs(2));
    if (status == 0 && repository.fetchRecentSessions(0).value(0).lookingStraightTime != 7)
        status = 3;
    // Leaves at once without running destructors or exit handlers, so the child doesn't go on into
    // the rest of the test run.
    std::_Exit(status);
}

// Files that can no longer be written in the middle of a session (a disk remounted read-only or full)
// make the save fail as an error, never a crash, and the store takes the next save once they can. The
// store's threads make this a child process of its own (GoogleTest's "threadsafe" death test runs this
// test again from its start, finding the folder in the environment).
TEST(SessionStoreUnwritable, ASaveIntoUnwritableFilesFailsAndALaterOneIsStored)
{
    // The child gets no further than this: the call doesn't return, so it makes no folder of its
    // own and never reaches the death test below.
    const QString childFolder = qEnvironmentVariable(kUnwritableFolderVariable);
    if (!childFolder.isEmpty())
        saveWhileUnwritable(childFolder);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString probe = folder.filePath("probe");
    writeFile(probe, "probe");
    // Whether the flag works depends on rights and file system, so it is tried on a spare file
    // first. It has to be cleared again before the file can be removed.
    if (!setImmutable(probe, true))
        GTEST_SKIP() << "the immutable flag cannot be set here (needs CAP_LINUX_IMMUTABLE on ext4 or alike)";
    ASSERT_TRUE(setImmutable(probe, false));
    ASSERT_TRUE(QFile::remove(probe));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Set before the death test because the child inherits the environment at its start, and unset
    // afterwards so that a repeated run in this process isn't taken for the child.
    qputenv(kUnwritableFolderVariable, QFile::encodeName(folder.path()));
    // The parent doesn't run this statement itself; it only waits for the child's exit status. The
    // empty pattern accepts whatever the child printed.
    EXPECT_EXIT(saveWhileUnwritable(folder.path()), ::testing::ExitedWithCode(0), "");
    qunsetenv(kUnwritableFolderVariable);
    // Whatever became of the child, the folder can be removed.
    setImmutableFolder(folder.path(), false);
}

} // namespace
