// Camera permission on Linux: the rights on the device nodes.
#include "fakes/CameraTestSupport.h"
#include "camera/CameraAuthorization.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Creates an empty plain file to stand for a device node. The permissions are set after closing,
// so even a node that nobody may open, made with {}, can be created first.
void makeNode(const QString &path, QFileDevice::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(CameraAuthorization, IsAuthorizedWithoutCamerasOrWithOneThatOpens)
{
    QTemporaryDir dev;
    EXPECT_EQ(CameraAuthorization::status(dev.path()), CameraAuthorizationStatus::authorized);
    // A locked node does not matter when its name is not a camera's, so the answer is the same as
    // for the empty directory.
    makeNode(dev.filePath(QStringLiteral("tty0")), {});
    EXPECT_EQ(CameraAuthorization::status(dev.path()), CameraAuthorizationStatus::authorized);
    makeNode(dev.filePath(QStringLiteral("video0")), {});
    // One camera that opens is enough: video0 stays locked, yet the status is authorized.
    makeNode(dev.filePath(QStringLiteral("video1")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(CameraAuthorization::status(dev.path()), CameraAuthorizationStatus::authorized);
}

TEST(CameraAuthorization, IsDeniedWhenNoCameraCanBeOpenedForWantOfRights)
{
    // Permission bits do not hold back root, so both nodes below would open and the denial could
    // not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may open anything";
    QTemporaryDir dev;
    // Being allowed to read is not enough; a camera counts as usable only with both read and write
    // rights.
    makeNode(dev.filePath(QStringLiteral("video0")), QFileDevice::ReadOwner);
    makeNode(dev.filePath(QStringLiteral("video1")), {});
    EXPECT_EQ(CameraAuthorization::status(dev.path()), CameraAuthorizationStatus::denied);
}

TEST(CameraAuthorization, AnswersARequestLaterOnTheMainThread)
{
    bool answered = false;
    bool onMainThread = false;
    CameraAuthorization::requestAccess([&](bool granted) {
        answered = true;
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        // Compared with the current status rather than a fixed value, so the test holds with or
        // without a camera.
        EXPECT_EQ(granted, CameraAuthorization::status() == CameraAuthorizationStatus::authorized);
    });
    EXPECT_FALSE(answered) << "never from within the call";
    ASSERT_TRUE(CameraTest::waitFor([&] { return answered; }));
    EXPECT_TRUE(onMainThread);
}

} // namespace
