// Sessions on a session database that cannot be used: the screen model says so until a save succeeds,
// and a session whose saves failed is stored once the cause is gone.
#include "fakes/MonitoringScreenFakes.h"

#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using State = CervicalPostureState;

// Runs one scenario against each of several ways to make a session database unusable. Each cause
// pairs a function that sets it up in a temporary folder with one that takes it away, and the test
// opens an SQLite store on the returned path. The saves of a first session fail and must show the
// store's own error; after the cause is removed, one save of a second session must store both. The
// cause has to exist before the store is constructed, and the same store object is kept to the
// end, so it must recover without being replaced.
struct StorageCause
{
    // Printed with a failed check, so the report tells which cause it belongs to.
    const char *name;
    // Makes the cause in the folder; returns the database path.
    std::function<QString(const QDir &)> make;
    // Undoes make() in the same folder while the store still exists.
    std::function<void(const QDir &)> remove;
};

QString databaseIn(const QDir &folder)
{
    return folder.filePath(CervicalDataStore::fileName);
}

// Gives the file a user_version one above what the store supports, so a supported version of 3
// would give 4. A failed ASSERT returns from this function alone; the caller goes on with the
// path.
void writeNewerSchemaDatabase(const QString &path)
{
    // A fresh name keeps this connection apart from others in the process, since adding a
    // connection under a used name replaces the old one.
    const QString connection = QUuid::createUuid().toString();
    {
        // The database and query objects must be gone before removeDatabase(), which otherwise
        // finds the connection still in use; hence the inner block.
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(u"CREATE TABLE Later (x INTEGER)"_s));
        ASSERT_TRUE(query.exec(u"PRAGMA user_version = %1"_s.arg(CervicalDataStore::schemaVersion + 1)));
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

QList<StorageCause> storageCauses()
{
    QList<StorageCause> causes{
        {"the database path is a folder",
         [](const QDir &dir) {
             // SQLite cannot open a folder as a database file.
             dir.mkdir(CervicalDataStore::fileName);
             return databaseIn(dir);
         },
         [](const QDir &dir) { QDir(databaseIn(dir)).removeRecursively(); }},
        // What a read-only folder is for every user, root included.
        {"the database folder is a file",
         [](const QDir &dir) {
             // The file takes the name the folder would need, so nothing can be created below it.
             QFile blocker(dir.filePath(u"data"_s));
             blocker.open(QIODevice::WriteOnly);
             return databaseIn(QDir(dir.filePath(u"data"_s)));
         },
         [](const QDir &dir) { QFile::remove(dir.filePath(u"data"_s)); }},
        {"the database has a newer schema",
         [](const QDir &dir) {
             writeNewerSchemaDatabase(databaseIn(dir));
             return databaseIn(dir);
         },
         [](const QDir &dir) {
             // SQLite may keep -wal and -shm files beside the database; they belong to the deleted
             // file and go with it. Removing one that does not exist just returns false.
             for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
                 QFile::remove(databaseIn(dir) + suffix);
         }},
    };
    // Root ignores permissions.
    if (geteuid() != 0) {
        causes.append({"the database folder is read-only",
                       [](const QDir &dir) {
                           dir.mkdir(u"data"_s);
                           // The owner can enter and list the folder but create nothing in it.
                           QFile::setPermissions(dir.filePath(u"data"_s), QFile::ReadOwner | QFile::ExeOwner);
                           return databaseIn(QDir(dir.filePath(u"data"_s)));
                       },
                       [](const QDir &dir) {
                           QFile::setPermissions(dir.filePath(u"data"_s),
                                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                       }});
    }
    return causes;
}

} // namespace

TEST(MonitoringSessionStorage, AnUnusableDatabaseIsShownUntilASaveSucceedsAndTheSessionIsStoredLater)
{
    for (const StorageCause &cause : storageCauses()) {
        SCOPED_TRACE(cause.name);
        QTemporaryDir temporary;
        const QDir dir(temporary.path());
        const QString path = cause.make(dir);
        auto store = std::make_shared<CervicalDataStore>(CervicalDataStore::StoreType::sqlite, path);
        // Without a load error the cause has no effect and the later checks would mean nothing.
        ASSERT_TRUE(store->loadError());
        const QString underlying = store->loadError()->underlying();
        auto repository = std::make_shared<CervicalSessionRepository>(store);
        MonitoringScreenRig rig(std::make_shared<FakeAirPodsService>(), repository);
        MonitoringScreenViewModel &model = *rig.model;
        CervicalMonitoringViewModel &session = model.sharedViewModel();
        const auto issue = [&] { return model.property("sessionStorageIssueText").toString(); };
        // Advances both clocks by one second before each report, so observe(state, 10) gives ten
        // reports one second apart.
        const auto observe = [&](const State &state, int seconds) {
            for (int i = 0; i < seconds; ++i) {
                rig.sessionClock->advance(1);
                rig.uptime += 1;
                rig.cameraService->report(state);
            }
        };
        // Waits for the save to finish, then delivers posted events, so that the result has
        // reached the model before issue() is read.
        const auto savePeriodically = [&] {
            session.savePeriodically();
            session.waitForPendingSaves();
            QCoreApplication::sendPostedEvents();
        };
        // The store has already failed to load, but nothing is shown until a save is tried.
        EXPECT_EQ(issue(), u""_s);

        // The first session: every save fails.
        rig.startCameraMonitoring();
        ASSERT_TRUE(model.isMonitoring());
        observe(State::lookingStraight(State::StraightDirection::center), 10);
        savePeriodically();
        const QString shown = issue();
        EXPECT_TRUE(shown.contains(underlying)) << shown.toStdString();
        EXPECT_EQ(shown, model.sessionStorageIssueText());
        // Later frames replace the hint, not this.
        observe(State::lookingDownSlightly, 5);
        observe(State::noHeadDetected, 2);
        EXPECT_EQ(issue(), shown);
        // Taken before the stop, while the session is current, to find its row later and compare
        // the duration.
        const QString firstSession = *session.sessionID();
        const double firstSeconds = session.currentStats().totalDuration();
        model.stopMonitoring();
        rig.capture->drain();
        EXPECT_EQ(issue(), shown) << "the stop's save failed too";

        // The cause is removed; the next session's first save stores both.
        cause.remove(dir);
        rig.startCameraMonitoring();
        observe(State::lookingUpLeft, 4);
        EXPECT_EQ(issue(), shown) << "nothing saved yet";
        // This save belongs to the second session but must carry the first one along.
        savePeriodically();
        EXPECT_EQ(issue(), u""_s);
        model.stopMonitoring();
        rig.capture->drain();

        const QList<CervicalSessionSummary> rows = repository->fetchRecentSessions(0);
        // The second session is saved again by its stop, and that must not add a third row.
        ASSERT_EQ(rows.size(), 2);
        const auto first = std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return row.sessionID == firstSession; });
        ASSERT_NE(first, rows.end()) << "the session whose saves failed was lost";
        EXPECT_DOUBLE_EQ(first->duration, firstSeconds);
        EXPECT_EQ(issue(), u""_s);
    }
}
