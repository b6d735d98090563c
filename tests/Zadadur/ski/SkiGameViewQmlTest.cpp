// The Ski screen over a Ski model on fakes, with a plain item as its page: per model state the layers,
// panel, control buttons (title, symbol, highlight, enabled), caption and texts; the earbuds step's
// permission button by status; the preview width across hiding and a source change; a new page per
// renderer instance; leaving.
#include "QmlTestHarness.h"
#include "SkiModelRig.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Status = AirPodsMonitoringStatus;

// The page layer is swapped for a bare Item, so the screen loads without the game's page; its
// objectName lets the retry test recognise what the layer made.
const QByteArray screenWithPlainPage = R"(
    import QtQuick
    import Zadadur
    SkiGameView {
        pageLayer: Component { Item { objectName: "plainPage" } }
    }
)";

// Deriving from the rig makes the fakes a base of the fixture, so they outlive the model and the
// harness, which are members. The model keeps callbacks into the rig and a pointer to its watchdog
// timer, so that order must hold.
class SkiGameViewTest : public ::testing::Test, public SkiModelRig
{
public: // the cases' steps reach in
    void SetUp() override
    {
        // Settings left by an earlier test could change what the model starts with, and the
        // expected texts below are the English ones.
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::english);
    }
    void TearDown() override
    {
        // The loaded screen holds a plain pointer to the model, so the harness has to go first.
        // The language is process-wide and is put back for the tests that follow.
        harness.reset();
        model.reset();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // Starts over with a new model and screen, and may be called again within a test. A case that
    // needs other launch arguments or another camera access sets them and reopens, which drops the
    // model made before.
    void open(QStringList arguments = {})
    {
        harness.reset();
        model.reset();
        model = std::make_unique<SkiGameViewModel>(dependencies(arguments));
        harness = std::make_unique<QmlTestHarness>();
        // Only the raw pointer goes into the QML property; the fixture keeps ownership of the
        // model.
        const QVariantMap properties{{"viewModel", QVariant::fromValue(model.get())}};
        ASSERT_NE(harness->loadInline(screenWithPlainPage, properties, {1400, 1000}), nullptr);
        harness->settle();
    }

    void settle() { harness->settle(); }

    // Stand still in front of the camera until the model starts the run.
    void standUntilTheRunStarts()
    {
        // At most 120 frames, 1/30 s apart, so four seconds of standing. The first frame has t =
        // 0.033 and the clock at 1000.033; the loop ends early once the model wants the run
        // started.
        double t = 0;
        for (int i = 0; i < 120 && !model->wantsStarted(); ++i) {
            t += 1.0 / 30;
            // The rig's clock moves along with the frame time. Frames fed while the clock stood
            // still would leave the model no passing time to measure.
            now = 1000 + t;
            // The frame is handed to the model directly, as if its processing chain had reported
            // it, with the chain and generation read anew for each call.
            model->vision2DDebugProcessingChain(*model->processingChain(), standingFrame(t),
                                                model->activeVisionGeneration(), t);
            // Delivers what the frame queued before the loop asks for wantsStarted again.
            QCoreApplication::sendPostedEvents();
        }
        settle();
        // A failed ASSERT in a helper returns from the helper only: the test is marked failed, but
        // the calling case runs on.
        ASSERT_TRUE(model->wantsStarted());
    }

    // Gives null both for a name that is not found and for an object that is no visual item;
    // shown() and snapshot() rely on that.
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(harness->find(name)); }
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        // isVisible() takes the ancestors into account, so an item inside a hidden layer counts as
        // not shown.
        return found && found->isVisible();
    }

    // What the screen shows, one line per thing.
    QStringList snapshot() const
    {
        // Lines are added in a fixed order and hidden things add none, apart from the layers and
        // card lines, which are there in every snapshot. An expected list has to follow the same
        // order.
        QStringList lines;
        QStringList layers;
        for (const char *layer : {"skiSourceChooser", "skiAirPodsCalibration", "skiFullBodyPrompt",
                                  "skiCameraPermission", "skiRendererFailure"}) {
            // Dropping the first three letters turns skiSourceChooser into SourceChooser. With no
            // layer shown the line is still "layers: " with its trailing space, which the expected
            // lists repeat.
            if (shown(layer))
                layers << QString(layer).mid(3);
        }
        lines << "layers: " + layers.join(' ');
        // The exit button is looked at first, so a status card shown together with it would not be
        // reported.
        lines << (shown("skiExitButton") ? "exit button" : shown("skiStatusCard") ? "status card" : "no card");
        if (shown("skiCameraCaption"))
            lines << "caption: " + harness->property("skiCameraCaption", "text").toString();
        // The named item is a holder whose "item" property is null while nothing is loaded. The
        // loaded object's name tells the body preview from the mirrored one.
        if (QQuickItem *preview = item("skiCameraPreview"); preview && preview->property("item").value<QObject *>())
            lines << "preview: " + preview->property("item").value<QObject *>()->objectName();
        for (const char *name : {"skiSwapDirectionButton", "skiCameraPreviewButton", "skiCameraCorrectionButton",
                                 "skiCalibrateAirPodsButton"}) {
            if (!shown(name))
                continue;
            QQuickItem *button = item(name);
            // The four-argument arg() fills all places in one pass, so a percent sign in a
            // button's text is not taken for a placeholder. A highlighted, enabled button reads
            // "button: Swap Directions | arrow.left.and.right | highlighted".
            lines << QString("button: %1 | %2%3%4")
                         .arg(button->property("text").toString(), button->property("symbol").toString(),
                              button->property("selected").toBool() ? " | highlighted" : "",
                              button->isEnabled() ? "" : " | disabled");
        }
        if (shown("skiCorrectionCameraRow"))
            lines << "correction camera row";
        if (shown("skiSourcePicker"))
            lines << "source switch: " + harness->property("controlSourceLabel", "text").toString();
        return lines;
    }

    // The text is read even where the card is hidden: the control choice expects "no card" and a
    // status text at once.
    QString status() const { return harness->property("skiDetectionStatus", "text").toString(); }

    // Declared before the harness, so that at destruction too the screen goes before the model it
    // points to.
    std::unique_ptr<SkiGameViewModel> model;
    std::unique_ptr<QmlTestHarness> harness;
};

TEST_F(SkiGameViewTest, EachModelStateShowsItsLayersPanelAndControls)
{
    const QString swapOn = "button: Swap Directions | arrow.left.and.right | highlighted";
    const QString showPreview = "button: Show Camera Preview | video.fill";
    const QString hidePreview = "button: Hide Camera Preview | video.slash.fill";
    const QString cameraSwitch = "source switch: Camera Control";
    const QString earbudsSwitch = "source switch: AirPods Control";
    struct Case
    {
        const char *name;
        // Runs on a freshly opened screen. The fixture comes in as an argument because the lambdas
        // capture nothing.
        std::function<void(SkiGameViewTest &)> arrange;
        QStringList expected;
        QString status = {}; // empty: not checked
    };
    const QList<Case> cases{
        {"choosing the control",
         [](SkiGameViewTest &) {},
         {"layers: SourceChooser", "no card"},
         "Choose Camera or AirPods"},
        {"camera, waiting for the body",
         [](SkiGameViewTest &t) { t.model->chooseControlSource("camera"); },
         {"layers: FullBodyPrompt", "exit button", "preview: skiBodyPreview", swapOn, hidePreview, cameraSwitch}},
        {"camera, access denied",
         [](SkiGameViewTest &t) {
             // The loop has already opened the screen with access granted, so the denial is set
             // first and the screen opened again for a model that starts with it.
             t.authorization = CameraAuthorizationStatus::denied;
             t.open();
             t.model->chooseControlSource("camera");
         },
         {"layers: CameraPermission", "exit button", swapOn, showPreview, cameraSwitch}},
        {"camera, running",
         [](SkiGameViewTest &t) {
             t.model->chooseControlSource("camera");
             t.standUntilTheRunStarts();
         },
         {"layers: ", "status card", "caption: 2D Body Pose · Turn to Steer · Full Squat", "preview: skiBodyPreview",
          swapOn, hidePreview, cameraSwitch}},
        {"camera, running, preview off, directions swapped",
         [](SkiGameViewTest &t) {
             t.model->chooseControlSource("camera");
             t.standUntilTheRunStarts();
             t.model->toggleCameraPreview();
             // Swapping starts out on, as the highlighted button in the other camera cases shows;
             // one toggle takes the highlight away.
             t.model->toggleBodyControlMirroring();
         },
         {"layers: ", "status card", "caption: 2D Body Pose · Turn to Steer · Full Squat",
          "button: Swap Directions | arrow.left.and.right", showPreview, cameraSwitch},
         "Face the camera and stand naturally with arms uncrossed to calibrate…"},
        {"earbuds, waiting",
         [](SkiGameViewTest &t) { t.model->chooseControlSource("airPods"); },
         {"layers: AirPodsCalibration", "no card"}},
        {"earbuds, connected",
         [](SkiGameViewTest &t) {
             t.model->chooseControlSource("airPods");
             t.earbuds->reportStatus(Status::connected);
         },
         {"layers: AirPodsCalibration", "no card"}},
        {"earbuds, playing with the camera correction",
         [](SkiGameViewTest &t) {
             t.cameras = {CameraDeviceInfo()};
             t.cameras[0].id = "usb-1";
             t.cameras[0].name = "USB Camera";
             // The camera has to be in the model's list before the correction is turned on, since
             // the correction needs one to show.
             t.model->refreshCameras();
             t.model->chooseControlSource("airPods");
             t.earbuds->reportStatus(Status::active);
             // Lets the active report take effect first, so that the correction is toggled during
             // play and not during the calibration step.
             t.settle();
             t.model->toggleCameraCorrection();
         },
         {"layers: ", "status card", "preview: skiMirroredPreview",
          "button: Turn off camera-assisted correction | video.fill | highlighted",
          "button: Calibrate AirPods | scope", "correction camera row", earbudsSwitch}},
        {"earbuds, recalibrating",
         [](SkiGameViewTest &t) {
             t.model->chooseControlSource("airPods");
             t.earbuds->reportStatus(Status::active);
             t.settle();
             t.model->recalibrateAirPods();
         },
         {"layers: AirPodsCalibration", "no card"}},
        {"game over",
         [](SkiGameViewTest &t) {
             t.model->chooseControlSource("camera");
             t.standUntilTheRunStarts();
             SkiWebGameState crashed;
             // The page's report carries the id of the session under way, so the crash belongs to
             // this run; without a session it would be empty.
             crashed.sessionId = t.model->sessionId().value_or("");
             crashed.phase = "Crashed";
             crashed.crashReason = "tree";
             t.model->handlePageState(crashed);
         },
         {"layers: ", "status card", swapOn, "button: Hide Camera Preview | video.slash.fill", cameraSwitch}},
        {"keyboard debug",
         [](SkiGameViewTest &t) { t.open({"-GameKeyboardDebug"}); },
         {"layers: ", "status card"},
         "Keyboard debug · Camera off"},
        {"renderer failure",
         [](SkiGameViewTest &t) {
             t.model->chooseControlSource("camera");
             t.standUntilTheRunStarts();
             // The failure lies over the running screen: the card, caption, preview and controls
             // below it are expected unchanged.
             t.model->handleRendererFailure("Web render process terminated");
         },
         {"layers: RendererFailure", "status card", "caption: 2D Body Pose · Turn to Steer · Full Squat",
          "preview: skiBodyPreview", swapOn, hidePreview, cameraSwitch}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the denied case's setting before the next model is made. The camera list is not
        // put back: a camera added by one case is there for the later ones.
        authorization = CameraAuthorizationStatus::authorized;
        open();
        c.arrange(*this);
        settle();
        // Compared as one text, so a failure prints the whole state and a wrong order counts as a
        // difference.
        EXPECT_EQ(snapshot().join("\n").toStdString(), c.expected.join("\n").toStdString());
        if (!c.status.isEmpty()) {
            EXPECT_EQ(status(), c.status);
        }
        // Checked in both directions for each case: the restart layer is up after the crash and
        // down in the other states.
        EXPECT_EQ(harness->property("skiWristRestart", "isPresented").toBool(), model->isGameOver());
        // Nothing in the right column holds room without showing anything: a preview unloaded as the run ended
        // kept the controls below it out of sight.
        QQuickItem *preview = item("skiCameraPreview");
        ASSERT_NE(preview, nullptr);
        if (!preview->property("item").value<QObject *>()) {
            EXPECT_TRUE(!preview->isVisible() || preview->height() == 0) << preview->height();
        }
        // Each opening has a harness of its own, so the warnings are those of this case's last
        // opening.
        EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
    }
}

TEST_F(SkiGameViewTest, TheEarbudsStepOffersThePermissionPaneOfItsStatus)
{
    open();
    model->chooseControlSource("airPods");
    struct Case
    {
        Status status;
        QString title; // empty: no button
    };
    // One model goes through the rows in turn, so the last two also check that a button offered
    // before goes away again.
    for (const Case &c : {Case{Status::authorizationDenied, "Open Privacy Settings"},
                          Case{Status::authorizationRestricted, "Open Privacy Settings"},
                          Case{Status::bluetoothAuthorizationDenied, "Open Bluetooth Settings"},
                          Case{Status::bluetoothAuthorizationRestricted, "Open Bluetooth Settings"},
                          Case{Status::connected, ""}, Case{Status::disconnected, ""}}) {
        // Titles repeat or are empty, so the status number is added to tell the rows apart.
        SCOPED_TRACE(c.title.toStdString() + " " + std::to_string(int(Status::Value(c.status))));
        earbuds->reportStatus(c.status);
        settle();
        // Without this, a step that had disappeared would pass the rows that expect no button.
        ASSERT_TRUE(shown("skiAirPodsCalibration"));
        EXPECT_EQ(shown("permissionButton"), !c.title.isEmpty());
        if (!c.title.isEmpty()) {
            EXPECT_EQ(harness->property("permissionButton", "text").toString(), c.title);
        }
    }
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
}

TEST_F(SkiGameViewTest, ThePreviewWidthStaysAcrossHidingAndASourceChange)
{
    open();
    QObject *screen = harness->root();
    EXPECT_EQ(screen->property("cameraPreviewWidth").toDouble(), 360);
    model->chooseControlSource("camera");
    standUntilTheRunStarts();
    settle();
    // Looked up at each use, because hiding unloads the preview and showing it makes another
    // object; a kept pointer would dangle.
    const auto preview = [this] { return item("skiCameraPreview")->property("item").value<QObject *>(); };
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->property("previewWidth").toDouble(), 360);
    // Written on the preview and read back from the screen. The screen has to hold the width, as
    // the preview object does not survive hiding.
    preview()->setProperty("previewWidth", 512); // what a drag leaves
    EXPECT_EQ(screen->property("cameraPreviewWidth").toDouble(), 512);

    model->toggleCameraPreview();
    settle();
    EXPECT_EQ(preview(), nullptr);
    model->toggleCameraPreview();
    settle();
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->property("previewWidth").toDouble(), 512);

    // The earbuds' correction camera shows in the other preview, at the same width.
    cameras = {CameraDeviceInfo()};
    cameras[0].id = "usb-1";
    model->refreshCameras();
    model->switchControlSource("airPods");
    earbuds->reportStatus(Status::active);
    settle();
    model->toggleCameraCorrection();
    settle();
    ASSERT_TRUE(model->isAirPodsCameraCorrectionEnabled())
        << model->setupStageName().toStdString() << " " << model->detectionStatus().toStdString();
    ASSERT_NE(preview(), nullptr) << model->showCameraPreview();
    EXPECT_EQ(preview()->objectName(), "skiMirroredPreview");
    EXPECT_EQ(preview()->property("previewWidth").toDouble(), 512);
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
}

TEST_F(SkiGameViewTest, ARendererRetryMakesANewPageAndTheFullBodyPromptTakesNoInput)
{
    open();
    model->chooseControlSource("camera");
    settle();
    // A disabled item gets no mouse or touch input, so the prompt cannot block what lies below it.
    EXPECT_FALSE(item("skiFullBodyPrompt")->isEnabled());
    // A QPointer turns null when its object is destroyed, which is how the old page's end is seen
    // below.
    QPointer<QObject> first = harness->root()->property("pageItem").value<QObject *>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), "plainPage");
    model->handleRendererFailure("Web render process terminated");
    settle();
    // The reason handed to the model is not what the player reads; the screen shows a general text
    // instead.
    EXPECT_EQ(harness->property("failureReason", "text").toString(),
              "The game's page stopped responding or ran into an error. Try again; the details are in the log.");
    model->retryRenderer();
    settle();
    // Objects given to deleteLater() go only when their deferred delete events are handled, so
    // these are sent explicitly, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QObject *second = harness->root()->property("pageItem").value<QObject *>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(first.isNull()) << "the old page is gone";
    EXPECT_FALSE(shown("skiRendererFailure"));

    // Outside a stack, Exit and the close buttons ask the owner to take the screen away.
    QSignalSpy dismissed(harness->root(), SIGNAL(dismissRequested()));
    model->handleRendererFailure("again");
    settle();
    QMetaObject::invokeMethod(harness->find("skiRendererFailure"), "exit");
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
}

TEST_F(SkiGameViewTest, TheSetupStepsHaveAWayBackOfTheirOwn)
{
    // The choice and the earbuds step cover the status card and its close button.
    open();
    QSignalSpy dismissed(harness->root(), SIGNAL(dismissRequested()));
    for (const char *step : {"skiSourceChooser", "skiAirPodsCalibration"}) {
        SCOPED_TRACE(step);
        // The chooser needs no arranging, as a new model opens on it.
        if (QString(step) == "skiAirPodsCalibration") {
            model->chooseControlSource("airPods");
            settle();
        }
        ASSERT_TRUE(shown(step));
        // Both steps name their button alike, so only the visible ones are taken, and there must
        // be exactly one.
        const QList<QQuickItem *> backs = harness->visibleItems("setupBackButton");
        ASSERT_EQ(backs.size(), 1);
        EXPECT_EQ(backs[0]->property("text").toString(), "Back");
        // The spy keeps counting across the steps: 0 to 1 at the chooser, then 1 to 2 at the
        // earbuds step. The request alone does not close the screen, so the second step goes on in
        // the same one.
        const int before = dismissed.count();
        QMetaObject::invokeMethod(backs[0], "clicked");
        EXPECT_EQ(dismissed.count(), before + 1);
    }
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
}

} // namespace
