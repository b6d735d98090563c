// The camera correction's views offscreen over a correction with fake permission and services: the
// switch asks the correction and shows its answer, the preview button shows only while it runs, and
// the alert shows the error's text and clears it when dismissed, and stays inside a screen of any size.
#include "HeadGameQmlTestSupport.h"
#include "HeadGameTestFakes.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QFont>
#include <QQuickItem>
#include <QRectF>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Each test gets cleared settings, a fixed language, so that shown texts can be compared
// literally, and a new correction. The correction has no capture, so it can run with an empty
// camera list.
class HeadGameCorrectionQml : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        HeadGameAirPodsCameraCorrection::Environment environment;
        environment.authorizationStatus = [this] { return authorization; };
        environment.requestAccess = [](std::function<void(bool)>) {};
        environment.cameraFactory = [this] {
            return HeadGameAirPodsCameraCorrection::CameraInput{nullptr, service, service};
        };
        environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
        correction = std::make_unique<HeadGameAirPodsCameraCorrection>(&airPods, environment);
    }


    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::shared_ptr<FakeCameraService> service = std::make_shared<FakeCameraService>();
    FakeAirPodsService airPods;
    // Declared last and therefore destroyed first, while the earbuds service it points to and the
    // members its callbacks read still exist.
    std::unique_ptr<HeadGameAirPodsCameraCorrection> correction;
};

// The switch shows the correction's state and not its own: a click that the correction ignores
// must leave it off. The preview button depends on running, the switch on being enabled, and the
// pause at the end is where the two differ.
TEST_F(HeadGameCorrectionQml, TheSwitchAndThePreviewButtonFollowTheCorrection)
{
    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"headgame/HeadGameAirPodsCameraCorrectionControls.qml"_s,
                             {{u"correction"_s, QVariant::fromValue(correction.get())}}, QSize(500, 300)));
    harness.settle();
    // Outside a session the switch stays off.
    clickItem(harness, u"cameraCorrectionSwitch"_s);
    EXPECT_FALSE(harness.property(u"cameraCorrectionSwitch"_s, "checked").toBool());
    EXPECT_FALSE(isItemShown(harness, u"cameraCorrectionPreviewButton"_s));
    EXPECT_EQ(harness.property(u"cameraCorrectionCaption"_s, "text").toString(), u"当前使用纯 AirPods 漂移补偿"_s);

    // The session has to exist before the click, otherwise the correction ignores it as it did
    // above.
    correction->activate();
    clickItem(harness, u"cameraCorrectionSwitch"_s);
    EXPECT_TRUE(correction->isRunning());
    EXPECT_TRUE(harness.property(u"cameraCorrectionSwitch"_s, "checked").toBool());
    EXPECT_EQ(harness.property(u"cameraCorrectionCaption"_s, "text").toString(), u"使用摄像头校正 AirPods 左右偏移"_s);
    ASSERT_TRUE(isItemShown(harness, u"cameraCorrectionPreviewButton"_s));
    // Switching on has turned the preview on as well, so the button's first click hides it.
    EXPECT_TRUE(correction->showPreview());
    clickItem(harness, u"cameraCorrectionPreviewButton"_s);
    EXPECT_FALSE(correction->showPreview());

    // Paused: enabled but not running, so no preview button.
    correction->stop();
    harness.settle();
    EXPECT_FALSE(isItemShown(harness, u"cameraCorrectionPreviewButton"_s));
    EXPECT_TRUE(harness.property(u"cameraCorrectionSwitch"_s, "checked").toBool());
}

TEST_F(HeadGameCorrectionQml, TheAlertShowsTheErrorAndClearsItWhenDismissed)
{
    authorization = CameraAuthorizationStatus::denied;
    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"headgame/HeadGameAirPodsCalibrationSetupView.qml"_s,
                             {{u"correction"_s, QVariant::fromValue(correction.get())}}, QSize(1000, 800)));
    harness.settle();
    EXPECT_FALSE(harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool());
    // Outside a session toggle does nothing and sets no error, so activate comes first. Toggle
    // then fails on the denied permission, and that error opens the alert.
    correction->activate();
    correction->toggle();
    ASSERT_TRUE(harness.waitFor([&] { return harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));
    EXPECT_EQ(harness.property(u"cameraCorrectionAlertMessage"_s, "text").toString(),
              HeadGameAirPodsCameraCorrection::accessDeniedMessage);
    EXPECT_TRUE(isItemShown(harness, u"openCameraSettingsButton"_s));
    clickItem(harness, u"dismissCameraCorrectionAlertButton"_s);
    // Dismissing clears the error in the correction itself. If it only closed the dialog, the old
    // error would remain behind it.
    EXPECT_FALSE(correction->errorMessage());
    EXPECT_TRUE(harness.waitFor([&] { return !harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));

    // The next error opens it again.
    correction->setErrorMessageText(HeadGameAirPodsCameraCorrection::noCameraMessage);
    EXPECT_TRUE(harness.waitFor([&] { return harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));
    EXPECT_EQ(harness.property(u"cameraCorrectionAlertMessage"_s, "text").toString(), u"未检测到可用摄像头"_s);
}

// The alert grows with the display size from its 420 points at "Large · 1×", as wide as its screen
// leaves; where the screen is too low for the whole message, the message scrolls, its bar shown, between
// the title and the buttons, which stay inside the dialog and the dialog inside its screen.
TEST_F(HeadGameCorrectionQml, TheAlertStaysInsideItsScreenAndALongMessageScrollsBetweenTitleAndButtons)
{
    LocalizationManager::shared().setLanguage(AppLanguage::russian);
    authorization = CameraAuthorizationStatus::denied;
    // The session is opened once for all cases. Each case then only toggles to get the access
    // error, whose text is the long message.
    correction->activate();
    struct Case
    {
        const char *mode;
        QSize screen;
        // The dialog's expected width. 420 doubled is 840, which fits into 1398 but not into 598;
        // there the dialog gets 566, which is 32 less than the screen.
        qreal width;
        bool scrolls;
    };
    // The screens the main window's minimum and default sizes leave beside the sidebar at "Largest · 2×".
    for (const Case &c : {Case{"automatic", {598, 460}, 420, false}, Case{"television", {598, 460}, 566, true},
                          Case{"television", {1398, 900}, 840, false}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.screen.height()));
        // A new window for each case, while the correction is shared, so each case has to leave it
        // without an error.
        QmlTestHarness harness;
        // The alert sits in an item named "screen" that fills the layout, and its rectangle is the
        // limit the dialog is checked against. The mode is put into the source text, so it applies
        // from the first layout on.
        ASSERT_TRUE(harness.loadInline(QByteArray(R"(
import QtQuick
import QtQuick.Controls
import Zadadur
ApplicationWindow {
    id: window
    required property HeadGameAirPodsCameraCorrection correction
    font.pixelSize: Math.round(17 * layout.pointMultiplier)
    AppDisplayLayout {
        id: layout
        anchors.fill: parent
        mode: ")") + c.mode + R"("
        Item {
            objectName: "screen"
            width: parent.width
            height: parent.height
            HeadGameCameraCorrectionAlert { correction: window.correction }
        }
    }
}
)",
                                       {{u"correction"_s, QVariant::fromValue(correction.get())}}, c.screen));
        // With permission denied the switch does not stay on, so every case's toggle is again an
        // attempt to switch on, and each one brings up the error.
        correction->toggle();
        ASSERT_TRUE(harness.waitFor([&] { return harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));
        // Sizes and positions are read below, so the window must have been laid out and drawn with
        // the alert open.
        ASSERT_TRUE(harness.waitForRendered());
        // Rectangles are in scene coordinates, so items with different parents can be compared. A
        // missing item gives an empty rectangle, which no other contains, so the containment check
        // fails for it.
        const auto rect = [&](const QString &name) {
            auto *item = qobject_cast<QQuickItem *>(harness.find(name));
            return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        };
        QObject *alert = harness.find(u"headGameCameraCorrectionAlert"_s);
        QObject *scroll = harness.find(u"cameraCorrectionAlertScroll"_s);
        ASSERT_TRUE(alert && scroll);
        // The parent of a popup's content item is the item of the whole popup. Its rectangle
        // includes the padding around the content, as the check against the screen needs.
        auto *dialog = alert->property("contentItem").value<QQuickItem *>()->parentItem();
        const QRectF shown = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height()));
        EXPECT_DOUBLE_EQ(shown.width(), c.width);
        EXPECT_TRUE(rect(u"screen"_s).contains(shown));
        const QRectF message = rect(u"cameraCorrectionAlertScroll"_s);
        for (const QString &name : {u"cameraCorrectionAlertTitle"_s, u"openCameraSettingsButton"_s,
                                    u"dismissCameraCorrectionAlertButton"_s}) {
            EXPECT_TRUE(shown.contains(rect(name))) << name.toStdString();
            // Being inside the dialog is not enough: a long message could still run under the
            // title or the buttons.
            EXPECT_FALSE(message.intersects(rect(name))) << name.toStdString();
        }
        EXPECT_EQ(scroll->property("scrolls").toBool(), c.scrolls);
        // 70 % of the window's 26 px at "Large · 1×" at the least.
        EXPECT_GE(harness.property(u"cameraCorrectionAlertMessage"_s, "font").value<QFont>().pixelSize(), 18);
        // The bar is looked up by its class name among all items below the scroll area, so it
        // needs neither an object name nor a private Qt header.
        const QList<QQuickItem *> bars = qobject_cast<QQuickItem *>(scroll)->findChildren<QQuickItem *>();
        const bool barShown = std::any_of(bars.begin(), bars.end(), [](const QQuickItem *item) {
            // Only a vertical bar counts. The opacity is checked as well, because a bar that has
            // faded out can still be marked visible.
            return item->inherits("QQuickScrollBar") && item->property("orientation").toInt() == Qt::Vertical
                   && item->isVisible() && item->opacity() > 0;
        });
        EXPECT_EQ(barShown, c.scrolls);
        // Clearing the error closes the alert. Waiting for that ensures the next case does not
        // start with the old error still showing.
        correction->setErrorMessageText({});
        ASSERT_TRUE(harness.waitFor([&] { return !harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));
    }
}

} // namespace
