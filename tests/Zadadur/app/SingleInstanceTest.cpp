// The single running instance: which start is the first, who owns the socket, and how connections to it
// end, with helper objects standing for separate starts (the lock is per open file, so two objects in
// one process exclude each other as two processes do).
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each test gets a temporary folder of its own, so its socket and lock cannot meet those of
// another test or of a running application.
class SingleInstanceTest : public testing::Test
{
protected:
    QTemporaryDir runtime{QDir::tempPath() + QStringLiteral("/zadadur-single-XXXXXX")};
    // Must stay below the folder: members are initialised in the order of their declaration, and
    // this path is built from it.
    const QString socketPath = runtime.filePath(QStringLiteral("zadadur-test"));
};

// Whether a command sent to the socket reaches `instance`.
bool reachesWithACommand(SingleInstance &instance)
{
    // The spy exists before the command is sent, so no signal is missed. A failed send returns
    // false at once; otherwise wait runs the event loop in which the instance takes the command.
    QSignalSpy reopens(&instance, &SingleInstance::reopenRequested);
    return SingleInstance::sendReopen(instance.socketPath()) && reopens.wait(3000);
}

qsizetype openDescriptorCount()
{
    // Lists Linux's folder of this process's open descriptors. QDir::System is needed because
    // sockets and pipes are not ordinary files. The listing may count its own descriptor, so only
    // a comparison of two calls means something.
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

TEST_F(SingleInstanceTest, OfTwoStartsAtTheSameMomentExactlyOneIsFirstAndKeepsItsSocket)
{
    // The worst interleaving: both ask before either listens.
    auto early = std::make_unique<SingleInstance>(socketPath);
    SingleInstance late(socketPath);
    const SingleInstance::Claim earlyClaim = early->claim();
    const SingleInstance::Claim lateClaim = late.claim();
    EXPECT_EQ(earlyClaim, SingleInstance::Claim::first);
    EXPECT_EQ(lateClaim, SingleInstance::Claim::taken);
    EXPECT_EQ(early->claim(), SingleInstance::Claim::first) << "the holder stays first";
    EXPECT_EQ(late.claim(), SingleInstance::Claim::taken);
    EXPECT_TRUE(early->isFirst());
    EXPECT_FALSE(late.isFirst());

    ASSERT_TRUE(early->listen());
    EXPECT_FALSE(late.listen()) << "a start that is not first never touches the socket";
    EXPECT_FALSE(late.isListening());
    EXPECT_TRUE(QFile::exists(socketPath));

    // The later start reaches the first, and the first still answers after it.
    EXPECT_TRUE(reachesWithACommand(*early));
    EXPECT_TRUE(reachesWithACommand(*early));

    // Once the first ends, its socket goes with it and the next start is first.
    early.reset();
    // Destroying the holder both removes the socket file and frees the lock, as the next claim
    // shows.
    EXPECT_FALSE(QFile::exists(socketPath));
    EXPECT_FALSE(SingleInstance::sendReopen(socketPath));
    // The same object was refused twice above, so a refusal is not remembered: each claim tries
    // again.
    EXPECT_EQ(late.claim(), SingleInstance::Claim::first);
    ASSERT_TRUE(late.listen());
    EXPECT_TRUE(reachesWithACommand(late));
}

TEST_F(SingleInstanceTest, TheFirstReplacesASocketLeftByAnInstanceThatEnded)
{
    {
        // An ordinary file is enough to occupy the path where the socket has to be made.
        QFile leftOver(socketPath);
        ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    }
    SingleInstance instance(socketPath);
    ASSERT_EQ(instance.claim(), SingleInstance::Claim::first);
    ASSERT_TRUE(instance.listen());
    EXPECT_TRUE(reachesWithACommand(instance));
}

TEST_F(SingleInstanceTest, WithoutAFolderForTheLockNothingIsClaimedOrListened)
{
    SingleInstance instance(runtime.filePath(QStringLiteral("missing/zadadur-test")));
    // Unavailable is kept apart from taken: no other instance holds the lock, it just cannot be
    // made in a folder that does not exist.
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::unavailable);
    EXPECT_FALSE(instance.listen());
}

// One client's behaviour: what it sends, whether it then ends the connection itself, and whether
// exactly one reopen request must follow.
struct ClientCase
{
    const char *name;
    QByteArray sent;
    bool endsAfterSending;
    bool reopens;
};

TEST_F(SingleInstanceTest, EachConnectionIsClosedAfterItsOneCommandOrItsTime)
{
    // A line end completes a command, and so does the client's end: "reopen" alone counts only
    // because that client disconnects. Two commands in one connection still give one request, and
    // "reo" from a client that stays gives none.
    const QList<ClientCase> cases{
        {"silent", "", false, false},
        {"partialCommand", "reo", false, false},
        {"unknownCommand", "hello\n", false, false},
        {"reopen", "reopen\n", false, true},
        {"reopenThenMore", "reopen\nreopen\n", false, true},
        {"reopenWithoutLineEndThenEnds", "reopen", true, true},
        {"reopenThenEnds", "reopen\n", true, true},
        {"nothingThenEnds", "", true, false},
    };
    SingleInstance instance(socketPath);
    ASSERT_EQ(instance.claim(), SingleInstance::Claim::first);
    ASSERT_TRUE(instance.listen());
    for (const ClientCase &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy reopens(&instance, &SingleInstance::reopenRequested);
        QLocalSocket client;
        client.connectToServer(socketPath);
        ASSERT_TRUE(client.waitForConnected(3000));
        if (!c.sent.isEmpty()) {
            client.write(c.sent);
            client.flush();
        }
        // QLocalSocket sends what is still waiting to be written before it disconnects, so the
        // command is not cut off.
        if (c.endsAfterSending)
            client.disconnectFromServer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 5000))
            << "the connection is closed by the instance";
        EXPECT_TRUE(QTest::qWaitFor([&] { return instance.openConnectionCount() == 0; }, 5000));
        // A little more time lets a surplus signal arrive, so that two requests instead of one
        // would be noticed.
        QTest::qWait(20);
        EXPECT_EQ(reopens.size(), c.reopens ? 1 : 0);
    }
}

TEST_F(SingleInstanceTest, HundredsOfIdleConnectionsDoNotStayOpenAndCommandsStillArrive)
{
    SingleInstance instance(socketPath);
    ASSERT_EQ(instance.claim(), SingleInstance::Claim::first);
    ASSERT_TRUE(instance.listen());
    // Taken after listening has begun, so the descriptors of the instance itself belong to the
    // starting count.
    const qsizetype descriptorsBefore = openDescriptorCount();

    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < 300; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(socketPath);
    }
    qsizetype mostOpen = 0;
    // The condition also records the largest number of open connections seen at any poll, which is
    // compared with the limit afterwards.
    const auto allClosed = [&] {
        mostOpen = std::max(mostOpen, instance.openConnectionCount());
        return std::all_of(clients.begin(), clients.end(),
                           [](const auto &client) { return client->state() == QLocalSocket::UnconnectedState; });
    };
    EXPECT_TRUE(QTest::qWaitFor(allClosed, 15000)) << "idle connections are closed by the instance";
    EXPECT_LE(mostOpen, SingleInstance::maximumConnections);
    EXPECT_EQ(instance.openConnectionCount(), 0);
    clients.clear();
    // The clients live in this process too, so their own descriptors must be gone before counting.
    // The short wait lets remaining clean-up in the event loop run.
    QTest::qWait(50);
    EXPECT_LE(openDescriptorCount(), descriptorsBefore) << "no descriptor stays open for an idle client";

    EXPECT_TRUE(reachesWithACommand(instance)) << "a command still arrives";
}

} // namespace
