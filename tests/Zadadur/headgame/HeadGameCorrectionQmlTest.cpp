// The camera correction's views offscreen over a correction with fake permission and services: the
// switch asks the correction and shows its answer, the preview button shows only while it runs, and
// the alert shows the error's text and clears it when dismissed.
#include "HeadGameQmlTestSupport.h"
#include "HeadGameTestFakes.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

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
    std::unique_ptr<HeadGameAirPodsCameraCorrection> correction;
};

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

    correction->activate();
    clickItem(harness, u"cameraCorrectionSwitch"_s);
    EXPECT_TRUE(correction->isRunning());
    EXPECT_TRUE(harness.property(u"cameraCorrectionSwitch"_s, "checked").toBool());
    EXPECT_EQ(harness.property(u"cameraCorrectionCaption"_s, "text").toString(), u"使用摄像头校正 AirPods 左右偏移"_s);
    ASSERT_TRUE(isItemShown(harness, u"cameraCorrectionPreviewButton"_s));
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
    correction->activate();
    correction->toggle();
    ASSERT_TRUE(harness.waitFor([&] { return harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));
    EXPECT_EQ(harness.property(u"cameraCorrectionAlertMessage"_s, "text").toString(),
              HeadGameAirPodsCameraCorrection::accessDeniedMessage);
    EXPECT_TRUE(isItemShown(harness, u"openCameraSettingsButton"_s));
    clickItem(harness, u"dismissCameraCorrectionAlertButton"_s);
    EXPECT_FALSE(correction->errorMessage());
    EXPECT_TRUE(harness.waitFor([&] { return !harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));

    // The next error opens it again.
    correction->setErrorMessageText(HeadGameAirPodsCameraCorrection::noCameraMessage);
    EXPECT_TRUE(harness.waitFor([&] { return harness.property(u"headGameCameraCorrectionAlert"_s, "visible").toBool(); }));
    EXPECT_EQ(harness.property(u"cameraCorrectionAlertMessage"_s, "text").toString(), u"未检测到可用摄像头"_s);
}

} // namespace
