// The two full-screen overlays of the Ski screen: their texts by status, which signal each button
// sends, and a message with markup shown as the plain text it is.
#include "QmlTestHarness.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture for the overlay tests. The language lives in a manager shared by the whole process, so
// it is set to English before a test and to simplified Chinese after it; otherwise the texts
// compared here would depend on which test ran before.
class SkiOverlays : public ::testing::Test
{
protected:
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::english); }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    static QQuickItem *item(QmlTestHarness &harness, const QString &name)
    {
        // The cast gives null for an object that is not a visual item, so callers check the result
        // before using it.
        return qobject_cast<QQuickItem *>(harness.find(name));
    }

    // Clicks the middle of an item as a user would. A failed assertion here leaves only this
    // helper, not the test; the signal count checked after the call then fails too.
    static void click(QmlTestHarness &harness, QQuickItem *target)
    {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible());
        // The mouse event takes window coordinates, while the item knows only its own, hence the
        // mapping to the scene.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        // Callers read the signal counts right after this returns, so the window is settled first.
        harness.settle();
    }
};

// The page's own reason goes to the log: the overlay says, in the screen's language, what to do.
TEST_F(SkiOverlays, TheFailureOverlaySaysWhatToDoAndOffersExitAndRetry)
{
    QmlTestHarness harness;
    QObject *root = harness.load("ski/SkiRendererFailureOverlay.qml", {}, {900, 600});
    ASSERT_NE(root, nullptr);
    // The signals are declared in QML and have no C++ member to point to, so the spies find them
    // by their text signature. They must be attached before the first click.
    QSignalSpy retry(root, SIGNAL(retry()));
    QSignalSpy exit(root, SIGNAL(exit()));

    EXPECT_EQ(harness.property("failureTitle", "text").toString(), "Ski Scene Failed to Load");
    QQuickItem *text = item(harness, "failureReason");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(),
              "The game's page stopped responding or ran into an error. Try again; the details are in the log.");
    // The line wraps within 520 points, centred in the window.
    EXPECT_LE(text->width(), 520);
    // A height above one and a half font sizes stands for at least two lines: with a 14 pixel font
    // the text must be taller than 21.
    EXPECT_GT(text->height(), 1.5 * text->property("font").value<QFont>().pixelSize());
    const QRectF onScreen = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    // 450 is half of the 900 the overlay was loaded with.
    EXPECT_NEAR(onScreen.center().x(), 450, 1);
    EXPECT_EQ(harness.property("exitButton", "text").toString(), "Exit");
    EXPECT_EQ(harness.property("retryButton", "text").toString(), "Retry and Start New Run");

    // Both counts are read after each click, so a button that sends the other's signal, or both
    // signals, is caught.
    click(harness, item(harness, "retryButton"));
    EXPECT_EQ(retry.count(), 1);
    EXPECT_EQ(exit.count(), 0);
    click(harness, item(harness, "exitButton"));
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(retry.count(), 1);
}

TEST_F(SkiOverlays, ThePermissionOverlayAsksOnlyWhileUndeterminedAndOtherwiseOpensSettings)
{
    struct Case
    {
        const char *status;
        const char *actionTitle;
        bool requests;
    };
    // Only "notDetermined" leads to a request. The other three statuses, "authorized" among them,
    // get the settings button.
    for (const Case &c : {Case{"notDetermined", "Allow Camera", true}, Case{"denied", "Open Settings", false},
                          Case{"restricted", "Open Settings", false}, Case{"authorized", "Open Settings", false}}) {
        SCOPED_TRACE(c.status);
        // A new harness for each status gives new spies, so their counts start at zero.
        QmlTestHarness harness;
        const QString message = "Use the <i>camera</i> to steer";
        QObject *root = harness.load("ski/SkiCameraPermissionOverlay.qml",
                                     {{"statusName", QString(c.status)}, {"message", message}}, {900, 600});
        ASSERT_NE(root, nullptr);
        QSignalSpy request(root, SIGNAL(request()));
        QSignalSpy settings(root, SIGNAL(openSettings()));
        QSignalSpy airPods(root, SIGNAL(useAirPods()));
        EXPECT_EQ(harness.property("permissionTitle", "text").toString(), "Camera Access Required");
        EXPECT_EQ(harness.property("permissionMessage", "text").toString(), message);
        // Comparing the text alone would not do: the property returns the same string whether or
        // not its markup is rendered. The format shows that the tags stay visible as typed.
        EXPECT_EQ(harness.property("permissionMessage", "textFormat").toInt(), int(Qt::PlainText));
        EXPECT_EQ(harness.property("useAirPodsButton", "text").toString(), "Use AirPods");
        EXPECT_EQ(harness.property("permissionActionButton", "text").toString(), c.actionTitle);

        click(harness, item(harness, "permissionActionButton"));
        // Exactly one of the two signals may come from the action button: for "denied" that is
        // request 0 and settings 1.
        EXPECT_EQ(request.count(), c.requests ? 1 : 0);
        EXPECT_EQ(settings.count(), c.requests ? 0 : 1);
        click(harness, item(harness, "useAirPodsButton"));
        EXPECT_EQ(airPods.count(), 1);
    }
}

TEST_F(SkiOverlays, TheFixedTextsFollowTheLanguage)
{
    // Replaces the English chosen by SetUp before the overlay is loaded, so the overlay is built
    // with the Chinese texts.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QmlTestHarness harness;
    ASSERT_NE(harness.load("ski/SkiCameraPermissionOverlay.qml", {{"statusName", QString("denied")}, {"message", QString("m")}}), nullptr);
    EXPECT_EQ(harness.property("permissionTitle", "text").toString(), QString::fromUtf8("需要相机权限"));
    EXPECT_EQ(harness.property("permissionActionButton", "text").toString(), QString::fromUtf8("打开设置"));
}

} // namespace
