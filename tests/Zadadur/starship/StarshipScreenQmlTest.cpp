// The Starship screen and its overlays offscreen, over a game model on fakes and a plain item in place
// of the page (the web engine does not run offscreen): overlays by state, the wide and compact status
// bar, the control column by control source and keyboard, and the camera preview's conditions.
#include "../headgame/HeadGameQmlTestSupport.h"
#include "PostedEvents.h"
#include "QmlTestHarness.h"
#include "StarshipTestRigs.h"
#include "TabularFigures.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QByteArray screenWithPlainScene = R"(
import QtQuick
import Zadadur
HeadControlledGameView {
    sceneComponent: Component { Rectangle { objectName: "plainScene"; color: "black" } }
}
)";

// What the failure overlay says instead of the technical reason, which goes to the log.
const QString pageFailureLine = u"游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。"_s;

// Every text the item and its visible descendants show.
QStringList shownTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible())
        return texts;
    if (const QVariant text = item->property("text"); text.isValid() && !text.toString().isEmpty())
        texts << text.toString();
    for (QQuickItem *child : item->childItems())
        texts << shownTexts(child);
    return texts;
}

class StarshipScreenQml : public testing::Test, public HeadGameModelRig
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    QObject *loadScreen(QmlTestHarness &harness, HeadControlledGameViewModel &model, QSize size = {1600, 900})
    {
        QObject *root = harness.loadInline(screenWithPlainScene, {{u"viewModel"_s, QVariant::fromValue(&model)}}, size);
        harness.settle();
        return root;
    }
};

TEST_F(StarshipScreenQml, TheGameOverOverlayTellsTheOutcomeAndItsButtonsFollowTheRestartKind)
{
    struct Case
    {
        const char *name;
        QString reason;
        int total;
        bool circular;
        QString title;
        QString subtitle;
    };
    const Case cases[] = {
        {"completed", u"训练完成"_s, 14, true, u"补给航线完成"_s, u"训练完成"_s},
        {"crashed", u"燃料耗尽"_s, 14, true, u"任务失败"_s, u"燃料耗尽"_s},
        {"no reason, no supplies", QString(), 0, false, u"任务失败"_s, u"请重新开始，再次尝试。"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmlTestHarness harness;
        ASSERT_TRUE(harness.load(u"starship/GameOverOverlay.qml"_s,
                                 {{u"distance"_s, 12345.0}, {u"reason"_s, c.reason}, {u"collectedSupplies"_s, 9},
                                  {u"missedSupplies"_s, 5}, {u"totalSupplies"_s, c.total}, {u"fuel"_s, 40},
                                  {u"stability"_s, 88}, {u"circularRestart"_s, c.circular}},
                                 QSize(1200, 900)));
        harness.settle();
        EXPECT_EQ(harness.property(u"gameOverTitle"_s, "text").toString(), c.title);
        EXPECT_EQ(harness.property(u"gameOverSubtitle"_s, "text").toString(), c.subtitle);
        EXPECT_EQ(harness.property(u"gameOverDistance"_s, "text").toString(), u"里程：12.3 公里"_s);
        EXPECT_EQ(isItemShown(harness, u"gameOverResults"_s), c.total >= 1);
        EXPECT_EQ(isItemShown(harness, u"gameOverRestartButton"_s), c.circular) << "the round button leads";
        EXPECT_EQ(isItemShown(harness, u"gameOverRestartAction"_s), !c.circular);
        EXPECT_TRUE(isItemShown(harness, u"gameOverExitAction"_s));
        // Outside a display layout the multiplier is 1, which the circular restart never raises.
        EXPECT_DOUBLE_EQ(harness.root()->property("m").toDouble(), 1.0);
    }
}

// A window shorter than the end's content (the largest display size in the smallest window): it scrolls
// from its top, where the round button the raised wrist aims at leads, down to the exit button; where it
// fits, it is centred and does not scroll.
TEST_F(StarshipScreenQml, AnEndTallerThanItsWindowScrollsFromItsTop)
{
    for (const auto &[height, scrolls] : {std::pair{400, true}, std::pair{900, false}}) {
        SCOPED_TRACE(height);
        QmlTestHarness harness;
        ASSERT_TRUE(harness.load(u"starship/GameOverOverlay.qml"_s,
                                 {{u"reason"_s, u"燃料耗尽"_s}, {u"totalSupplies"_s, 14}, {u"circularRestart"_s, true}},
                                 QSize(600, height)));
        ASSERT_TRUE(harness.waitForRendered());
        auto *scroll = qobject_cast<QQuickItem *>(harness.find(u"gameOverScroll"_s));
        auto *restart = qobject_cast<QQuickItem *>(harness.find(u"gameOverRestartButton"_s));
        auto *exit = qobject_cast<QQuickItem *>(harness.find(u"gameOverExitAction"_s));
        ASSERT_TRUE(scroll && restart && exit);
        EXPECT_EQ(scroll->property("interactive").toBool(), scrolls);
        EXPECT_EQ(scroll->property("contentY").toReal(), 0);
        const qreal contentHeight = scroll->property("contentHeight").toReal();
        const QRectF restartPlace = restart->mapRectToItem(scroll, QRectF(0, 0, restart->width(), restart->height()));
        const QRectF exitPlace = exit->mapRectToItem(scroll, QRectF(0, 0, exit->width(), exit->height()));
        EXPECT_GE(restartPlace.top(), 0);
        EXPECT_LE(restartPlace.bottom(), scroll->height()) << "the restart button shows without scrolling";
        EXPECT_LE(exitPlace.bottom(), contentHeight) << "the exit button is reached by scrolling";
        if (!scrolls)
            EXPECT_NEAR(restartPlace.top(), contentHeight - exitPlace.bottom(), 1) << "centred";
    }
}

TEST_F(StarshipScreenQml, ThePermissionOverlayOffersTheButtonItsStatusAllows)
{
    const std::pair<QString, QString> cases[] = {
        {u"notDetermined"_s, u"授权使用相机"_s}, {u"denied"_s, u"前往设置"_s}, {u"restricted"_s, u"前往设置"_s},
        {u"authorized"_s, QString()}};
    for (const auto &[status, button] : cases) {
        SCOPED_TRACE(status.toStdString());
        QmlTestHarness harness;
        ASSERT_TRUE(harness.load(u"gamehost/GamePermissionOverlay.qml"_s,
                                 {{u"status"_s, status}, {u"message"_s, u"m"_s}}, QSize(800, 600)));
        harness.settle();
        EXPECT_EQ(isItemShown(harness, u"permissionAction"_s), !button.isEmpty());
        if (!button.isEmpty()) {
            EXPECT_EQ(harness.property(u"permissionAction"_s, "text").toString(), button);
        }
    }
}

TEST_F(StarshipScreenQml, TheStatusBarIsWideWhenItFitsAndShowsTheConstantSpeed)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    struct Case
    {
        int width;
        QString layout;
    };
    for (const Case &c : {Case{1900, u"wideStatusLayout"_s}, Case{900, u"compactStatusLayout"_s}}) {
        SCOPED_TRACE(c.width);
        QmlTestHarness harness;
        ASSERT_TRUE(loadScreen(harness, *model, QSize(c.width, 900)));
        EXPECT_TRUE(harness.find(c.layout)) << c.layout.toStdString();
        EXPECT_EQ(harness.property(u"metricValue_speed"_s, "text").toString(), u"72000"_s);
        EXPECT_EQ(harness.property(u"metricValue_mileage"_s, "text").toString(), u"0.0"_s);
        EXPECT_FALSE(isItemShown(harness, u"cameraViewLine"_s)) << "the camera line shows only in the free view";
        EXPECT_TRUE(isItemShown(harness, u"plainScene"_s));
    }
}

// The flight figures and the end's supply results count while the user watches: their digits are of one
// width, so that they do not jitter on a desktop whose face has digits of unequal width.
TEST_F(StarshipScreenQml, TheFiguresKeepTheirWidthAsTheyChange)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    {
        QmlTestHarness harness;
        ASSERT_TRUE(loadScreen(harness, *model));
        EXPECT_EQ(expectTabularFigures({qobject_cast<QQuickItem *>(harness.find(u"statusMetrics"_s))}).size(), 6);
    }
    QmlTestHarness harness;
    ASSERT_TRUE(harness.load(u"starship/GameOverOverlay.qml"_s,
                             {{u"reason"_s, u"燃料耗尽"_s}, {u"collectedSupplies"_s, 9}, {u"missedSupplies"_s, 5},
                              {u"totalSupplies"_s, 14}, {u"fuel"_s, 40}, {u"stability"_s, 88}},
                             QSize(1200, 900)));
    harness.settle();
    EXPECT_EQ(expectTabularFigures({qobject_cast<QQuickItem *>(harness.find(u"gameOverResults"_s))}).size(), 4);
}

// The word under the direction symbol keeps inside the indicator's frame (86 wide in the status bar,
// 110 on its plate in zodiac 2048) in English, wrapping rather than spilling over the sidebar or the HUD.
TEST_F(StarshipScreenQml, TheDirectionWordStaysInsideItsIndicator)
{
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            DirectionIndicatorView { objectName: "indicator"; x: 200; y: 20 }
        }
    )", {}, {400, 300});
    ASSERT_NE(root, nullptr);
    auto *indicator = qobject_cast<QQuickItem *>(harness.find(u"indicator"_s));
    auto *word = qobject_cast<QQuickItem *>(harness.find(u"directionWord"_s));
    ASSERT_TRUE(indicator && word);
    for (const auto &[frame, plate] : {std::pair{86.0, false}, std::pair{110.0, true}}) {
        indicator->setWidth(frame);
        indicator->setProperty("showBackground", plate);
        for (const QString direction : {u"Forward"_s, u"Left"_s, u"Right"_s, u"Up"_s, u"Down"_s, u"Unknown"_s}) {
            SCOPED_TRACE(direction.toStdString() + (plate ? " on its plate" : ""));
            indicator->setProperty("direction", direction);
            harness.settle();
            const qreal inked = word->property("contentWidth").toReal();
            const QRectF drawn = word->mapRectToItem(indicator, QRectF((word->width() - inked) / 2, 0, inked, word->height()));
            EXPECT_GE(drawn.left(), -0.5);
            EXPECT_LE(drawn.right(), indicator->width() + 0.5);
            EXPECT_FALSE(word->property("truncated").toBool()) << word->property("text").toString().toStdString();
        }
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST_F(StarshipScreenQml, TheControlColumnFollowsTheSourceAndTheKeyboard)
{
    struct Case
    {
        const char *name;
        CervicalMonitoringSource::Value source;
        bool keyboard;
        QStringList shownButtons;
        QStringList hiddenButtons;
    };
    const Case cases[] = {
        {"camera", CervicalMonitoringSource::camera, false,
         {u"cameraModeButton"_s, u"cameraPreviewButton"_s, u"controlSourcePicker"_s},
         {u"correctionToggleButton"_s, u"calibrateAirPodsButton"_s}},
        {"earbuds", CervicalMonitoringSource::airPods, false,
         {u"cameraModeButton"_s, u"correctionToggleButton"_s, u"calibrateAirPodsButton"_s, u"controlSourcePicker"_s},
         {u"cameraPreviewButton"_s, u"correctionPreviewButton"_s}},
        {"keyboard", CervicalMonitoringSource::camera, true, {u"cameraModeButton"_s},
         {u"cameraPreviewButton"_s, u"correctionToggleButton"_s, u"calibrateAirPodsButton"_s, u"controlSourcePicker"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = makeModel(c.source, c.keyboard ? QStringList{u"-GameKeyboardDebug"_s} : QStringList{});
        if (c.keyboard)
            model->startSession(); // takes up the launch argument
        ASSERT_EQ(model->isKeyboardDebugEnabled(), c.keyboard);
        QmlTestHarness harness;
        ASSERT_TRUE(loadScreen(harness, *model));
        for (const QString &name : c.shownButtons)
            EXPECT_TRUE(isItemShown(harness, name)) << name.toStdString();
        for (const QString &name : c.hiddenButtons)
            EXPECT_FALSE(isItemShown(harness, name)) << name.toStdString();
        if (c.source == CervicalMonitoringSource::airPods && !c.keyboard) {
            EXPECT_FALSE(harness.property(u"calibrateAirPodsButton"_s, "enabled").toBool())
                << "no calibration while the earbuds are idle";
        }
    }

    // The camera-mode button cycles the view; the preview button switches the model's preview.
    const auto model = makeModel(CervicalMonitoringSource::camera);
    QmlTestHarness harness;
    ASSERT_TRUE(loadScreen(harness, *model));
    // Without a window manager the application stays inactive until its window is activated; the
    // session it started meanwhile already knows the platform's camera status (authorized): no cover.
    ASSERT_TRUE(tracker);
    EXPECT_FALSE(isItemShown(harness, u"permissionOverlay"_s)) << "an inactive application's camera status";
    harness.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harness.window()));
    harness.settle();
    EXPECT_FALSE(isItemShown(harness, u"permissionOverlay"_s));
    EXPECT_GT(tracker->starts, 0) << "the camera starts once the application is active";
    clickItem(harness, u"cameraModeButton"_s);
    EXPECT_EQ(model->cameraModeName(), u"cockpit"_s);
    const bool preview = model->showCameraPreview();
    clickItem(harness, u"cameraPreviewButton"_s);
    EXPECT_EQ(model->showCameraPreview(), !preview);
}

// A page that stops answering: the German screen says so in German; the watchdog's words are the log's.
TEST_F(StarshipScreenQml, AFailedPageIsExplainedInTheLanguageOfTheScreen)
{
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    const auto model = makeModel(CervicalMonitoringSource::camera);
    QmlTestHarness harness;
    ASSERT_TRUE(loadScreen(harness, *model));
    model->setWebRendererFailureReason(u"sync watchdog: no response after 3s"_s);
    harness.settle();
    ASSERT_TRUE(isItemShown(harness, u"starshipFailureOverlay"_s));
    EXPECT_EQ(harness.property(u"failureTitle"_s, "text").toString(), u"Die Raumschiffszene konnte nicht geladen werden"_s);
    EXPECT_EQ(harness.property(u"failureReason"_s, "text").toString(),
              u"Die Spielseite reagiert nicht mehr oder hatte einen Fehler. Versuchen Sie es erneut; die Einzelheiten "
              u"stehen im Protokoll."_s);
    const QStringList texts = shownTexts(qobject_cast<QQuickItem *>(harness.find(u"starshipFailureOverlay"_s)));
    EXPECT_FALSE(texts.join(u'\n').contains(u"watchdog"_s)) << texts.join(u'\n').toStdString();
}

TEST_F(StarshipScreenQml, TheCameraPreviewWaitsForTheMeasuredStatusBarAndGivesWayToOverlays)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    model->startSession();
    drainPosted();
    ASSERT_TRUE(tracker);
    static_cast<HeadGamePoseTrackingDelegate *>(tracker->delegate)->headGamePoseTrackerDidConfigure(tracker->captureSession);
    drainPosted();
    ASSERT_TRUE(model->hasTrackerSession());
    model->setShowCameraPreview(true);

    QmlTestHarness harness;
    QObject *screen = loadScreen(harness, *model);
    ASSERT_TRUE(screen);
    EXPECT_GT(screen->property("topStatusHeight").toDouble(), 0);
    EXPECT_TRUE(screen->property("showsCameraPreview").toBool());

    screen->setProperty("topStatusHeight", 0);
    harness.settle();
    EXPECT_FALSE(screen->property("showsCameraPreview").toBool()) << "no preview before the status bar is measured";
    EXPECT_FALSE(harness.property(u"starshipCameraPreview"_s, "active").toBool());

    screen->setProperty("topStatusHeight", 120);
    model->setWebRendererFailureReason(u"WebGL context lost"_s);
    harness.settle();
    EXPECT_FALSE(screen->property("showsCameraPreview").toBool()) << "the failure overlay covers it";
    EXPECT_TRUE(isItemShown(harness, u"starshipFailureOverlay"_s));
    EXPECT_EQ(harness.property(u"failureReason"_s, "text").toString(), pageFailureLine);

    // Retry: the failure goes and a new page view is built.
    QObject *firstScene = harness.find(u"plainScene"_s);
    const int token = model->webRendererInstanceToken();
    clickItem(harness, u"failureRetryButton"_s);
    harness.settle();
    EXPECT_FALSE(model->hasWebRendererFailure());
    EXPECT_EQ(model->webRendererInstanceToken(), token + 1);
    EXPECT_FALSE(isItemShown(harness, u"starshipFailureOverlay"_s));
    QObject *secondScene = harness.find(u"plainScene"_s);
    EXPECT_TRUE(secondScene);
    EXPECT_NE(secondScene, firstScene);
}

// The toolbar's camera menu lists the cameras as soon as the screen shows, whatever controls the game:
// under earbuds it is the only way to choose the correction's camera.
TEST_F(StarshipScreenQml, TheToolbarCameraMenuListsTheCamerasWhenTheScreenShows)
{
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "earbuds");
        CameraDeviceInfo camera;
        camera.id = u"usb-1"_s;
        camera.name = u"USB Camera"_s;
        cameraList = {camera};
        const auto model = makeModel(CervicalMonitoringSource::airPods,
                                     keyboard ? QStringList{u"-GameKeyboardDebug"_s} : QStringList{});
        if (keyboard)
            model->startSession(); // takes up the launch argument
        model->stopSession();
        ASSERT_TRUE(model->availableCameras().isEmpty()) << "nothing has listed the cameras yet";
        QmlTestHarness harness;
        // The window's toolbar slot makes the screen's toolbar content while the screen is shown.
        ASSERT_TRUE(harness.loadInline(R"(
            import QtQuick
            import Zadadur
            Item {
                id: window
                required property HeadControlledGameViewModel viewModel
                HeadControlledGameView {
                    id: game
                    anchors.fill: parent
                    viewModel: window.viewModel
                    sceneComponent: Component { Item {} }
                }
                Loader { sourceComponent: game.toolbarContent }
            }
        )", {{u"viewModel"_s, QVariant::fromValue(model.get())}}, {1600, 900}));
        harness.settle();
        EXPECT_EQ(model->availableCameras().size(), 1);
        EXPECT_EQ(harness.property(u"starshipCameraMenu"_s, "availableCameras").toList().size(), 1);
    }
}

} // namespace

// A change of display size changes the status bar's multiplier and its width together, in a screen that
// may be at rest (the end screen): the bar is laid out as one opened at the new size, its flight figures
// side by side, never left as they were nor drawn over each other.
TEST_F(StarshipScreenQml, TheStatusBarIsLaidOutAnewWhenTheDisplaySizeChanges)
{
    const auto model = makeModel(CervicalMonitoringSource::camera);
    const QByteArray bar = R"(
        import QtQuick
        import Zadadur
        Item {
            property alias bar: bar
            required property QtObject viewModel
            StarshipStatusBar { id: bar; objectName: "bar"; model: parent.viewModel }
        }
    )";
    const auto open = [&](QmlTestHarness &harness, qreal width, qreal m) {
        QObject *root = harness.loadInline(bar, {{u"viewModel"_s, QVariant::fromValue(model.get())}}, {1600, 1000});
        auto *item = root ? root->property("bar").value<QQuickItem *>() : nullptr;
        if (item) {
            item->setWidth(width);
            item->setProperty("m", m);
        }
        return item;
    };
    // The tiles' places in the bar.
    const auto tiles = [](QQuickItem *bar) {
        QList<QRectF> places;
        for (QQuickItem *tile : bar->findChild<QQuickItem *>(u"statusMetrics"_s)->childItems()) {
            if (tile->width() > 0)
                places << tile->mapRectToItem(bar, QRectF(0, 0, tile->width(), tile->height()));
        }
        return places;
    };
    QmlTestHarness harness;
    QQuickItem *changing = open(harness, 1540, 1.5);
    ASSERT_NE(changing, nullptr);
    // The bar's widths and multipliers at 1×, 1.5× and 2× at the default window and 2× at the smallest,
    // and back, in Chinese, whose short titles leave the tiles their ideal widths.
    for (const auto &[width, m] : {std::pair{1540.0, 1.5}, {1375.0, 2.25}, {1350.0, 2.41}, {550.0, 1.05}, {1540.0, 1.5}}) {
        SCOPED_TRACE(m);
        changing->setWidth(width);
        changing->setProperty("m", m);
        ASSERT_TRUE(harness.waitForRendered());
        QmlTestHarness freshHarness;
        QQuickItem *fresh = open(freshHarness, width, m);
        ASSERT_NE(fresh, nullptr);
        ASSERT_TRUE(freshHarness.waitForRendered());
        const QList<QRectF> shown = tiles(changing);
        const QList<QRectF> opened = tiles(fresh);
        ASSERT_EQ(shown.size(), 6);
        ASSERT_EQ(opened.size(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(shown[i].x(), opened[i].x(), 1) << "tile " << i;
            EXPECT_NEAR(shown[i].y(), opened[i].y(), 1) << "tile " << i;
            EXPECT_NEAR(shown[i].width(), opened[i].width(), 1) << "tile " << i;
            EXPECT_NEAR(shown[i].height(), opened[i].height(), 1) << "tile " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(shown[i].intersects(shown[j])) << "tiles " << j << " and " << i;
        }
        EXPECT_NEAR(changing->height(), fresh->height(), 1);
    }
}
