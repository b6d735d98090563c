// The Ski screen with the real page in the web engine. As the catalogue makes it, launched with
// "-GameKeyboardDebug" (AppSkiScreenDisplayTest): keyboard debug at once, held arrows and space steer and
// jump the page's skier while the distance grows, a killed render process shows the failure overlay and
// Retry builds a new page that resets to the current session. Pictures of play, the page's crash overlay,
// the chooser over the slope, the full-body prompt on a picture played as the camera and the earbuds
// step on replayed motion.
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "camera/FileCaptureDevice.h"
#include "localization/LocalizationManager.h"
#include "motion/HeadphoneMotionManager.h"
#include "ski/SkiGameViewModel.h"
#include "ski/SkiWebSceneViewCoordinator.h"

#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <signal.h>

namespace {

// Native scan codes. key() puts them in the scan-code field of QKeyEvent and leaves the Qt key as
// Key_unknown, so a receiver can tell the arrows and space apart only by these numbers.
constexpr quint32 leftArrow = 113;
constexpr quint32 rightArrow = 114;
constexpr quint32 space = 65;

// Two ways in: openFromCatalogue() lets the catalogue make the model, which modelOf() then reads
// from the screen, while openPlain() makes a model that the fixture itself owns. In both cases
// pageReady() must succeed before recordReports() or diagnostics(), because these dereference the
// scene bridge.
class SkiGameScreenDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::english);
    }
    void TearDown() override
    {
        // The QML goes first, while the model that openPlain() gave it still exists. Objects
        // released with deleteLater() would otherwise wait for an event loop that no longer runs,
        // so their deletion is forced here.
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The screen as the training grid opens it.
    QObject *openFromCatalogue()
    {
        harness = std::make_unique<QmlTestHarness>();
        // The screen is created in onCompleted and stored in a property of the root item, because
        // loadInline() returns the root and not the screen.
        QObject *host = harness->loadInline(R"(
            import QtQuick
            import Zadadur
            Item {
                id: host
                property var screen: null
                Component.onCompleted: {
                    host.screen = ShellCatalogue.createScreen("skiGame")
                    host.screen.parent = host
                    host.screen.anchors.fill = host
                }
            }
        )", {}, {1280, 800});
        return host ? host->property("screen").value<QObject *>() : nullptr;
    }

    // The screen over a model on the machine's own services, launched without arguments.
    SkiGameViewModel *openPlain()
    {
        SkiGameViewModel::Dependencies d = SkiGameViewModel::Dependencies::standard();
        d.authorizationStatusProvider = [] { return CameraAuthorizationStatus::authorized; };
        d.makeMusicPlayer = [] { return nullptr; };
        // Without this the real command line would count, and a run launched with the keyboard
        // debug argument would skip the chooser that these tests need.
        d.launchArguments = {};
        model = std::make_unique<SkiGameViewModel>(std::move(d));
        harness = std::make_unique<QmlTestHarness>();
        if (!harness->load("ski/SkiGameView.qml", {{"viewModel", QVariant::fromValue(model.get())}}, {1280, 800}))
            return nullptr;
        return model.get();
    }

    static SkiGameViewModel *modelOf(QObject *screen)
    {
        return screen ? screen->property("viewModel").value<SkiGameViewModel *>() : nullptr;
    }

    bool pageReady(SkiGameViewModel *m, int timeout = 40000)
    {
        // The bridge serves as the sign of readiness. A renderer retry sets it back to null, so
        // the same wait also works for the page built after a retry.
        return harness->waitFor([&] { return m->sceneBridge() != nullptr; }, timeout);
    }

    void key(QEvent::Type type, quint32 code)
    {
        // The event goes straight to the window without passing through the window system, and
        // settle() then lets its effects run before the caller looks at them.
        QKeyEvent event(type, Qt::Key_unknown, {}, code, 0, 0, QString());
        QCoreApplication::sendEvent(harness->window(), &event);
        harness->settle();
    }

    // The page's reports, on top of the coordinator's handling.
    void recordReports(SkiGameViewModel *m)
    {
        SkiWebSceneBridge *bridge = m->sceneBridge();
        // The handler already installed is copied and called after recording, because replacing it
        // outright would cut the model off from the page. The wrapping belongs to one bridge: a
        // page built by a retry needs a new call, and a second call on the same bridge would
        // record each report twice.
        auto forward = bridge->onGameState;
        bridge->onGameState = [this, forward](const SkiWebGameState &state) {
            reports << state;
            if (forward)
                forward(state);
        };
    }

    SkiWebSceneBridge::Diagnostics diagnostics(SkiGameViewModel *m)
    {
        // Turns the bridge's asynchronous answer into a return value by running the event loop
        // until the callback has set the flag. With no answer the expectation fails and a default
        // Diagnostics is returned, so callers can read its fields without a check.
        std::optional<SkiWebSceneBridge::Diagnostics> result;
        bool done = false;
        m->sceneBridge()->diagnostics([&](std::optional<SkiWebSceneBridge::Diagnostics> d, auto) {
            result = d;
            done = true;
        });
        EXPECT_TRUE(harness->waitFor([&] { return done; }, 10000));
        return result.value_or(SkiWebSceneBridge::Diagnostics{});
    }

    // Until the page has drawn a few more frames: what it shows now is in the picture.
    bool pageDrawsOn(SkiGameViewModel *m, int frames = 10)
    {
        // The count is relative: with 240 frames drawn so far and the default of 10, the wait ends
        // once the page reports 250. Each poll is a full round trip to the page.
        const qint64 from = diagnostics(m).frameCount;
        return harness->waitFor([&] { return diagnostics(m).frameCount >= from + frames; });
    }

    bool isShown(const char *objectName)
    {
        // An item that was not found counts as not shown. Qt Quick reports an item as invisible
        // when a parent is hidden, so the property covers the whole chain above it.
        QObject *item = harness->find(objectName);
        return item && item->property("visible").toBool();
    }

    void save(const char *name) { harness->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name); }

    // Declared before the harness and therefore destroyed after it, so the view does not outlive
    // the model it is bound to.
    std::unique_ptr<SkiGameViewModel> model;
    std::unique_ptr<QmlTestHarness> harness;
    QList<SkiWebGameState> reports;
};

TEST_F(SkiGameScreenDisplay, KeyboardDebugSkisAndARetryAfterAKilledRendererResetsANewPage)
{
    // The argument belongs to the whole process and can't be added from inside the test, so an
    // ordinary run skips here instead of failing.
    if (!QCoreApplication::arguments().contains(SkiGameViewModel::keyboardDebugArgument))
        GTEST_SKIP() << "runs as AppSkiScreenDisplayTest, launched with -GameKeyboardDebug";
    QObject *screen = openFromCatalogue();
    SkiGameViewModel *m = modelOf(screen);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(screen->property("cameraPreviewWidth").toDouble(), 360);
    ASSERT_TRUE(harness->waitFor([&] { return m->isKeyboardDebugEnabled(); }));
    EXPECT_EQ(m->detectionStatus(), "Keyboard debug · Camera off");
    ASSERT_TRUE(pageReady(m)) << m->webRendererFailureText().toStdString();
    recordReports(m);
    // A keyboard frame that reports lost focus pauses the run, so the window has to be active
    // before the skier is expected to move.
    harness->window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harness->window(), 20000));
    ASSERT_TRUE(harness->waitFor([&] { return !reports.isEmpty() && reports.last().phase == "Running"; }, 20000));
    // Kept for the end of the test, where the session after the retry must differ from this one.
    const QString session = m->sessionId().value_or("");
    EXPECT_EQ(reports.last().sessionId, session);

    key(QEvent::KeyPress, rightArrow);
    ASSERT_TRUE(harness->waitFor([&] { return diagnostics(m).heldActions.contains("steerRight"); }, 10000));
    key(QEvent::KeyRelease, rightArrow);
    key(QEvent::KeyPress, leftArrow);
    // Both halves matter: the left turn has to arrive and the right one has to be gone, which
    // shows that the key release reached the page as well.
    ASSERT_TRUE(harness->waitFor([&] {
        const SkiWebSceneBridge::Diagnostics d = diagnostics(m);
        return d.heldActions.contains("steerLeft") && !d.heldActions.contains("steerRight");
    }, 10000));
    key(QEvent::KeyRelease, leftArrow);
    // A jump is a single trigger and does not stay among the held actions, so its sign is a higher
    // sequence number of the last command sent.
    const qsizetype sequenceBeforeJump = m->sceneBridge()->lastSentSequence();
    key(QEvent::KeyPress, space);
    key(QEvent::KeyRelease, space);
    EXPECT_TRUE(harness->waitFor([&] { return m->sceneBridge()->lastSentSequence() > sequenceBeforeJump; }))
        << "the jump went out";
    // The distance must grow by more than 5 from this reading, for example from 12 to above 17, so
    // a page that merely repeats its last state does not pass.
    const double distance = reports.last().distance;
    ASSERT_TRUE(harness->waitFor([&] { return reports.last().distance > distance + 5; }, 20000));
    save("ski-screen-play.png");

    // The crash overlay of the page, once the course stops the skier.
    key(QEvent::KeyPress, leftArrow);
    // Whether the skier hits something depends on the course, so the overlay is checked and
    // pictured only if a crash comes within a minute; the rest of the test does not need one.
    if (harness->waitFor([&] { return m->isGameOver(); }, 60000)) {
        // Once the page shows its restart button.
        auto found = std::make_shared<bool>(false);
        // The flags are shared with the callback, so an answer that arrives after the wait has
        // ended still writes to living memory.
        auto asking = std::make_shared<bool>(false);
        EXPECT_TRUE(harness->waitFor([&] {
            // One question is in flight at a time. An answer without a target clears the flag, and
            // the next poll asks again until the button has a rectangle.
            if (!*asking) {
                *asking = true;
                m->crashRestartTarget([found, asking](std::optional<QRectF> target) {
                    *found = target.has_value();
                    *asking = false;
                });
            }
            return *found;
        }, 10000));
        EXPECT_TRUE(pageDrawsOn(m, 30));
        save("ski-screen-crash.png");
    }
    key(QEvent::KeyRelease, leftArrow);

    auto *surface = qobject_cast<QQuickItem *>(harness->find("skiPageSurface"));
    ASSERT_NE(surface, nullptr);
    const qint64 pid = surface->property("renderProcessPid").toLongLong();
    // The check guards the kill below: on POSIX a pid of 0 addresses the caller's whole process
    // group, so the signal would end the test itself.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(harness->waitFor([&] { return m->hasWebRendererFailure(); }, 30000));
    // The engine reports the lost process as a termination or, when busy, first as a failed load.
    const QString failure = m->webRendererFailureText();
    EXPECT_TRUE(failure == "Web render process terminated" || failure.startsWith("navigation failed: "))
        << failure.toStdString();
    EXPECT_TRUE(harness->waitFor([&] { return isShown("skiRendererFailure"); }));
    save("ski-screen-renderer-failure.png");
    // Every report of the lost process is in before the retry.
    EXPECT_TRUE(harness->waitFor([&] { return surface->property("renderProcessPid").toLongLong() == 0; }));

    auto *retry = qobject_cast<QQuickItem *>(harness->find("retryButton"));
    ASSERT_NE(retry, nullptr);
    // mouseClick() takes window coordinates, so the button's centre is mapped to the scene: a 120
    // by 40 button at (580, 500) is clicked at (640, 520).
    QTest::mouseClick(harness->window(), Qt::LeftButton, {},
                      retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
    EXPECT_TRUE(harness->waitFor([&] { return !m->hasWebRendererFailure(); }));
    // Reports of the old page are dropped. Otherwise the wait for a first report would end at once
    // and the comparison below would see the old session.
    reports.clear();
    ASSERT_TRUE(pageReady(m)) << m->webRendererFailureText().toStdString();
    recordReports(m);
    const QString retried = m->sessionId().value_or("");
    EXPECT_NE(retried, session);
    ASSERT_TRUE(harness->waitFor([&] { return !reports.isEmpty(); }, 20000));
    EXPECT_EQ(reports.last().sessionId, retried) << "the new page was reset with the current session";
    // Only the addresses are compared; the old surface is not touched again after the retry.
    EXPECT_NE(harness->find("skiPageSurface"), surface);
}

TEST_F(SkiGameScreenDisplay, TheChooserOverTheSlopeAndTheFullBodyPromptOnAPlayedPicture)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    QTemporaryDir dir;
    const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
    ASSERT_FALSE(video.isEmpty());
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    // Every picture analysed, however loaded the machine.
    qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping");

    // The camera variables are set before the model and its services are made, and cleared at the
    // end so that later tests in this process don't play the picture.
    SkiGameViewModel *m = openPlain();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(pageReady(m)) << m->webRendererFailureText().toStdString();
    EXPECT_TRUE(harness->waitFor([&] { return isShown("skiSourceChooser"); }));
    EXPECT_TRUE(pageDrawsOn(m));
    save("ski-screen-chooser.png");

    m->chooseControlSource("camera");
    ASSERT_TRUE(harness->waitFor([&] { return m->body2DFrame().has_value(); }, 60000))
        << m->detectionStatus().toStdString();
    // The picture may already have passed calibration when the first body arrives, so the prompt
    // is required only while the model still waits.
    if (m->isAwaitingCameraCalibration()) {
        EXPECT_TRUE(isShown("skiFullBodyPrompt"));
    }
    save("ski-screen-full-body-prompt.png");
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
    qunsetenv(FileCaptureDevice::environmentVariable);
    qunsetenv(FileCaptureDevice::pacingEnvironmentVariable);
}

// Replayed earbuds, connected and held straight: the calibration step with its button enabled.
TEST_F(SkiGameScreenDisplay, TheEarbudsStepOnReplayedMotion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("straight-head.txt");
    {
        // The enclosing block ends before the path is used: the stream flushes and the file
        // closes, so the replay finds the complete recording.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "connect 0\n";
        // 1501 readings 0.02 s apart cover 0 to 30 s. The quaternion 0 0 0 1 is the identity, so
        // the head does not turn at any point.
        for (int i = 0; i <= 1500; ++i)
            out << QString("motion %1 0 0 0 1 0 0 0\n").arg(i * 0.02);
    }
    qputenv(headphoneMotionFileVariable, path.toLocal8Bit());
    qputenv(headphoneMotionPacingVariable, "stepping");
    SkiGameViewModel *m = openPlain();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(pageReady(m)) << m->webRendererFailureText().toStdString();
    m->chooseControlSource("airPods");
    // The variables have to last until the earbuds were chosen, because the service and its replay
    // are made at that moment. After that they can go.
    qunsetenv(headphoneMotionFileVariable);
    qunsetenv(headphoneMotionPacingVariable);
    ASSERT_TRUE(harness->waitFor([&] { return m->canCalibrateAirPods(); }, 20000))
        << m->detectionStatus().toStdString();
    EXPECT_TRUE(harness->waitFor([&] {
        return isShown("skiAirPodsCalibration") && harness->find("calibrateButton")->property("enabled").toBool();
    }));
    save("ski-screen-earbuds-step.png");
    EXPECT_TRUE(harness->warnings().isEmpty()) << harness->warnings().join('\n').toStdString();
}

} // namespace
