// The Ski screen in every language of the picker, where the main window shows it (at 1920×1080 and at its
// minimum size): the control choice, the earbuds step, the full-body prompt beside the camera preview,
// play by camera and by earbuds, the camera permission, a crash and the page failure. Over the model on
// fakes, with a plain item as the page (the check does not walk pages). The model computes its texts
// when its state changes, so each language opens the screen anew. Opened in English, each state at rest
// right to left is the mirror image of itself left to right.
#include "LayoutCheck.h"
#include "MainWindowScreenHost.h"
#include "MirrorCheck.h"
#include "SkiModelRig.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

namespace {

using Status = AirPodsMonitoringStatus;

struct SkiLayoutRig : SkiModelRig
{
    std::unique_ptr<SkiGameViewModel> model;
};

// Stands still in front of the camera until the model starts the run.
void standUntilTheSkiRunStarts(SkiLayoutRig &rig)
{
    double t = 0;
    for (int i = 0; i < 120 && !rig.model->wantsStarted(); ++i) {
        t += 1.0 / 30;
        rig.now = 1000 + t;
        rig.model->vision2DDebugProcessingChain(*rig.model->processingChain(), standingFrame(t),
                                                rig.model->activeVisionGeneration(), t);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_TRUE(rig.model->wantsStarted());
}

void skiByCamera(SkiLayoutRig &rig)
{
    rig.model->chooseControlSource(QStringLiteral("camera"));
    standUntilTheSkiRunStarts(rig);
}

struct SkiLayoutState
{
    const char *name;
    std::function<void(SkiLayoutRig &)> arrange;
    // False where a busy indicator spins.
    bool rests = true;
    // The camera access the model finds when it is made.
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
};

const SkiLayoutState skiLayoutStates[] = {
    {"choosing the control", [](SkiLayoutRig &) {}},
    {"earbuds step, waiting", [](SkiLayoutRig &rig) { rig.model->chooseControlSource(QStringLiteral("airPods")); },
     false},
    {"earbuds step, connected",
     [](SkiLayoutRig &rig) {
         rig.model->chooseControlSource(QStringLiteral("airPods"));
         rig.earbuds->reportStatus(Status::connected);
     }},
    {"camera, waiting for the body", [](SkiLayoutRig &rig) { rig.model->chooseControlSource(QStringLiteral("camera")); }},
    {"camera play", skiByCamera},
    {"earbuds play with the correction camera",
     [](SkiLayoutRig &rig) {
         CameraDeviceInfo camera;
         camera.id = QStringLiteral("usb-1");
         camera.name = QStringLiteral("USB Camera");
         rig.cameras = {camera};
         rig.model->refreshCameras();
         rig.model->chooseControlSource(QStringLiteral("airPods"));
         rig.earbuds->reportStatus(Status::active);
         QCoreApplication::sendPostedEvents();
         rig.model->toggleCameraCorrection();
     }},
    {"camera permission asked", [](SkiLayoutRig &rig) { rig.model->chooseControlSource(QStringLiteral("camera")); },
     true, CameraAuthorizationStatus::notDetermined},
    {"camera permission denied", [](SkiLayoutRig &rig) { rig.model->chooseControlSource(QStringLiteral("camera")); },
     true, CameraAuthorizationStatus::denied},
    {"crashed",
     [](SkiLayoutRig &rig) {
         skiByCamera(rig);
         SkiWebGameState crashed;
         crashed.sessionId = rig.model->sessionId().value_or(QString());
         crashed.phase = QStringLiteral("Crashed");
         crashed.crashReason = QStringLiteral("tree");
         rig.model->handlePageState(crashed);
     }},
    {"page failure over play",
     [](SkiLayoutRig &rig) {
         skiByCamera(rig);
         rig.model->handleRendererFailure(QStringLiteral("Web render process terminated"));
     }},
};

class SkiLayoutDisplay : public ::testing::Test
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
};

TEST_F(SkiLayoutDisplay, EveryStateFitsInEveryLanguageAndSize)
{
    MainWindowScreenHost host;
    ASSERT_TRUE(host.isLoaded());
    LayoutCheckOptions options;
    // The main window's sidebar is not this screen's.
    options.skip = {QStringLiteral("sidebar")};
    // The earbuds calibration view is the monitoring area's, mirrored in its own layout test.
    const MirrorCheckOptions mirrorOptions{.skip = options.skip + QSet<QString>{QStringLiteral("skiAirPodsCalibration")}};
    for (const SkiLayoutState &state : skiLayoutStates) {
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            SkiLayoutRig rig;
            rig.authorization = state.authorization;
            rig.model = std::make_unique<SkiGameViewModel>(rig.dependencies());
            QQuickItem *screen = host.push(QStringLiteral("ski/SkiGameView.qml"),
                                           {{QStringLiteral("viewModel"), QVariant::fromValue(rig.model.get())}},
                                           QStringLiteral("pageLayer"));
            ASSERT_NE(screen, nullptr) << host.harness.warnings().join('\n').toStdString();
            QCoreApplication::sendPostedEvents();
            state.arrange(rig);
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(rig.model->needsCameraPermission(), state.authorization != CameraAuthorizationStatus::authorized)
                << state.name;
            for (const LayoutWindowSize &size : layoutWindowSizes) {
                EXPECT_TRUE(host.show(size.size, state.rests)) << state.name;
                expectLayoutFits(host.harness.window(), QStringLiteral("Ski screen, ") + state.name, options);
                if (language == AppLanguage::english && state.rests)
                    expectMirrorImage(host.harness.window(), QStringLiteral("Ski screen, ") + state.name, mirrorOptions);
                host.saveForReview(QStringLiteral("ski ") + state.name, language.id(), size.name);
            }
            host.pop();
        }
    }
}

} // namespace
