// The Ski screen in every language of the picker, where the main window shows it, at every display size
// (at 1920×1080 and at its minimum size): the control choice, the earbuds step, the full-body prompt
// beside the camera preview, play by camera and by earbuds, the camera permission, a crash and the page
// failure, each with its scrolling views paged to their end, and the camera menu opened. Over the model on
// fakes, with a plain item as the page (the check does not walk pages). The model computes its texts
// when its state changes, so each language opens the screen anew, and steps it through the states that
// follow one another. Opened in English, each state at rest right to left is the mirror image of itself
// left to right.
#include "LayoutCheck.h"
#include "LayoutDisplaySizes.h"
#include "MirrorCheck.h"
#include "SkiModelRig.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <algorithm>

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

// A state of the screen, reached from the one before it in its opening.
struct SkiLayoutState
{
    const char *name;
    std::function<void(SkiLayoutRig &)> arrange;
    // False where a busy indicator spins.
    bool rests = true;
    // Where the screen's popups are opened (the same in every state that shows them).
    bool opensPopups = false;
};

// One opening of the screen: the camera access the model finds when it is made, and the states it is
// stepped through in turn.
struct SkiLayoutOpening
{
    CameraAuthorizationStatus authorization;
    std::vector<SkiLayoutState> states;
};

void chooseTheCamera(SkiLayoutRig &rig)
{
    rig.model->chooseControlSource(QStringLiteral("camera"));
}

const auto authorized = CameraAuthorizationStatus::authorized;

const SkiLayoutOpening skiLayoutOpenings[] = {
    {authorized,
     {{"choosing the control", [](SkiLayoutRig &) {}},
      {"earbuds step, waiting", [](SkiLayoutRig &rig) { rig.model->chooseControlSource(QStringLiteral("airPods")); },
       false},
      {"earbuds step, connected", [](SkiLayoutRig &rig) { rig.earbuds->reportStatus(Status::connected); }},
      {"earbuds play with the correction camera",
       [](SkiLayoutRig &rig) {
           CameraDeviceInfo camera;
           camera.id = QStringLiteral("usb-1");
           camera.name = QStringLiteral("USB Camera");
           rig.cameras = {camera};
           rig.model->refreshCameras();
           rig.earbuds->reportStatus(Status::active);
           QCoreApplication::sendPostedEvents();
           rig.model->toggleCameraCorrection();
       },
       true, true}}},
    {authorized,
     {{"camera, waiting for the body", chooseTheCamera},
      {"camera play", standUntilTheSkiRunStarts},
      {"crashed",
       [](SkiLayoutRig &rig) {
           SkiWebGameState crashed;
           crashed.sessionId = rig.model->sessionId().value_or(QString());
           crashed.phase = QStringLiteral("Crashed");
           crashed.crashReason = QStringLiteral("tree");
           rig.model->handlePageState(crashed);
       }}}},
    {authorized,
     {{"page failure over play",
       [](SkiLayoutRig &rig) {
           skiByCamera(rig);
           rig.model->handleRendererFailure(QStringLiteral("Web render process terminated"));
       }}}},
    {CameraAuthorizationStatus::notDetermined, {{"camera permission asked", chooseTheCamera}}},
    {CameraAuthorizationStatus::denied, {{"camera permission denied", chooseTheCamera}}},
};

// How much of an item is in sight as the screen opens a state.
enum class Sight {
    // Across within the part of the screen shown, wherever it is up and down (an overlay taller than a low
    // window goes on above and below).
    across,
    // Across, and starting within it (a long status in a low window may go on below).
    acrossFromTheTop,
    whole,
};

// What the screen shows first is in sight as it opens a state: the whole status card across (its symbol,
// title, status and close button) and the camera caption; while the camera waits for the body, the exit button and the whole
// full-body prompt; an overlay's texts and buttons. The controls have their whole room. A setup panel is the
// monitoring area's: of the control choice, only its two cards' heights.
void expectFirstSightShown(const QmlTestHarness &harness, const QString &where)
{
    const QQuickItem *frame = harness.visibleItems(QStringLiteral("skiFrame")).value(0);
    if (!frame)
        return;
    // The control choice's two cards are equally tall, side by side or one above the other.
    const QQuickItem *cameraCard = harness.visibleItems(QStringLiteral("setupCameraCard")).value(0);
    const QQuickItem *earbudsCard = harness.visibleItems(QStringLiteral("setupAirPodsCard")).value(0);
    if (cameraCard && earbudsCard) {
        EXPECT_EQ(cameraCard->height(), earbudsCard->height()) << where.toStdString() << ": the control choice's cards";
    }
    for (const char *panel : {"skiSourceChooser", "skiAirPodsCalibration"}) {
        if (!harness.visibleItems(QString::fromUtf8(panel)).isEmpty())
            return;
    }
    // The controls stand whole below the right column, the screen scrolling where it is too low for both.
    if (const QQuickItem *controls = harness.visibleItems(QStringLiteral("skiControlColumn")).value(0)) {
        QmlTestHarness::waitFor([&] { return controls->property("contentHeight").toReal() <= controls->height() + 0.5; });
        EXPECT_LE(controls->property("contentHeight").toReal(), controls->height() + 0.5)
            << where.toStdString() << ": the controls squeezed into " << controls->height() << " px";
    }
    const auto shows = [&](const char *name) { return !harness.visibleItems(QString::fromUtf8(name)).isEmpty(); };
    Sight sight = Sight::acrossFromTheTop;
    std::vector<const char *> names;
    if (shows("skiRendererFailure")) {
        sight = Sight::across;
        names = {"failureTitle", "failureReason", "exitButton", "retryButton"};
    } else if (shows("skiCameraPermission")) {
        sight = Sight::across;
        names = {"permissionTitle", "permissionMessage", "useAirPodsButton", "permissionActionButton"};
    } else if (shows("skiFullBodyPrompt")) {
        sight = Sight::whole;
        names = {"skiExitButton", "skiFullBodyPromptCard"};
    } else if (shows("skiStatusCard")) {
        names = {"skiStatusCard", "skiDirectionSymbol", "skiStatusTitle", "skiDetectionStatus", "skiStatusCloseButton"};
        if (shows("skiCameraCaption"))
            names.push_back("skiCameraCaption");
    }
    const auto *view = frame->findChild<QQuickItem *>(QStringLiteral("scrollingFrameView"));
    ASSERT_NE(view, nullptr);
    const auto sceneRect = [](const QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const auto inSight = [&](const char *name) {
        const QQuickItem *item = harness.visibleItems(QString::fromUtf8(name)).value(0);
        const QRectF shown = sceneRect(view);
        const QRectF rect = item ? sceneRect(item) : QRectF();
        return item && rect.left() >= shown.left() - 0.5 && rect.right() <= shown.right() + 0.5
            && (sight == Sight::across || rect.top() >= shown.top() - 0.5)
            && (sight != Sight::acrossFromTheTop || rect.top() < shown.bottom())
            && (sight != Sight::whole || rect.bottom() <= shown.bottom() + 0.5);
    };
    // The frame settles its scroll bars, and with them where it opens, on a later turn.
    QmlTestHarness::waitFor([&] { return std::all_of(names.begin(), names.end(), inSight); });
    for (const char *name : names) {
        const QQuickItem *item = harness.visibleItems(QString::fromUtf8(name)).value(0);
        ASSERT_NE(item, nullptr) << where.toStdString() << ": " << name;
        const QRectF rect = sceneRect(item);
        const QRectF shown = sceneRect(view);
        EXPECT_TRUE(inSight(name)) << where.toStdString() << ": " << name << " at (" << rect.x() << ", " << rect.y()
                                   << ") " << rect.width() << "×" << rect.height() << " beyond the part shown ("
                                   << shown.x() << ", " << shown.y() << ") " << shown.width() << "×" << shown.height();
    }
}

// One display and window size a test: they run as shards of their own.
class SkiLayoutDisplay : public ::testing::TestWithParam<LayoutDisplaySize>
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override
    {
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
};

TEST_P(SkiLayoutDisplay, EveryStateFitsInEveryLanguage)
{
    const LayoutDisplaySize &size = GetParam();
    MainWindowScreenHost host;
    ASSERT_TRUE(host.isLoaded());
    LayoutCheckOptions options;
    // The main window's sidebar is not this screen's.
    options.skip = QSet<QString>{QStringLiteral("sidebar")} + menuBarMenus();
    // The earbuds calibration view is the monitoring area's, checked and mirrored in its own layout test.
    options.skip += QStringLiteral("skiAirPodsCalibration");
    const MirrorCheckOptions mirrorOptions{.skip = options.skip};
    // The window takes its size once; each screen opens at it and steps through its states.
    ASSERT_TRUE(showAtDisplaySize(host, size));
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        for (const SkiLayoutOpening &opening : skiLayoutOpenings) {
            SkiLayoutRig rig;
            rig.authorization = opening.authorization;
            rig.model = std::make_unique<SkiGameViewModel>(rig.dependencies());
            QQuickItem *screen = host.push(QStringLiteral("ski/SkiGameView.qml"),
                                           {{QStringLiteral("viewModel"), QVariant::fromValue(rig.model.get())}},
                                           QStringLiteral("pageLayer"));
            ASSERT_NE(screen, nullptr) << host.harness.warnings().join('\n').toStdString();
            QCoreApplication::sendPostedEvents();
            for (const SkiLayoutState &state : opening.states) {
                state.arrange(rig);
                QCoreApplication::sendPostedEvents();
                EXPECT_EQ(rig.model->needsCameraPermission(), opening.authorization != authorized) << state.name;
                EXPECT_TRUE(showAtDisplaySize(host, size, state.rests)) << state.name;
                expectFirstSightShown(host.harness, QStringLiteral("%1 (%2, %3)").arg(QString::fromUtf8(state.name), size.name(),
                                                                                     language.id()));
                expectStateFits(host, size, QStringLiteral("ski"), QString::fromUtf8(state.name),
                                layoutStateWalk(state.rests, state.opensPopups && size.opensPopups()), options);
                if (language == AppLanguage::english && state.rests && size.mode == AppDisplayMode::automatic)
                    expectMirrorImage(host.harness.window(), QStringLiteral("Ski screen, ") + state.name, mirrorOptions);
            }
            host.pop();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, SkiLayoutDisplay, ::testing::ValuesIn(layoutDisplaySizes),
                         [](const auto &info) { return layoutDisplaySizeTestName(info.param); });

} // namespace
