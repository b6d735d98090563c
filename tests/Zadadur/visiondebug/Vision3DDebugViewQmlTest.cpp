// The 3D diagnostics screen offscreen over a model on fakes, with a plain item in place of the page
// (offscreen has no web engine): the header read-outs, the framing badge, the joint table at the page's
// trailing edge, the two page options and the view reset, the permission card, and going away.
#include "QmlTestHarness.h"
#include "TabularFigures.h"
#include "TestEnvironment.h"
#include "Vision3DDebugModelRig.h"
#include "VisionDebugHeaderTesting.h"
#include "localization/LocalizationManager.h"
#include "shell/AppPalette.h"
#include "visiondebug/Vision3DDebugViewModel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using J = SkiVision3DJoint;

// Loads the real screen into an offscreen window over the rig's model, clicks its controls and
// reads items back by objectName. The chain, cameras and page host remain the rig's fakes, so a
// test can follow a click through to the model and to the calls that would reach the page.
class Vision3DDebugViewQmlTest : public ::testing::Test, protected Vision3DDebugModelRig
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // Builds the component the screen shows in place of the web page. The engine is its parent and
    // therefore owns it, so it goes with the harness and callers must not delete it.
    QQmlComponent *pageStandIn()
    {
        auto *component = new QQmlComponent(&harness->engine(), &harness->engine());
        component->setData("import QtQuick\nRectangle { objectName: \"pageStandIn\"; color: \"#101418\" }", QUrl());
        return component;
    }

    // Loads the screen at 1280 by 800 and lets it settle. Without withPage an invalid QVariant is
    // passed as pageComponent. Callers check the returned object for null before using any item.
    QObject *show(bool withPage = true)
    {
        QObject *screen = harness->load(
            u"visiondebug/Vision3DDebugView.qml"_s,
            {{u"model"_s, QVariant::fromValue(model.get())},
             {u"pageComponent"_s, withPage ? QVariant::fromValue(pageStandIn()) : QVariant()}},
            {1280, 800});
        harness->settle();
        return screen;
    }

    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(harness->find(name)); }
    QString text(const QString &name) const { return harness->property(name, "text").toString(); }
    // An item that does not exist counts as not visible, so a false result does not tell a hidden
    // item from a misspelt name. QQuickItem::isVisible() also takes hidden parents into account.
    bool isVisible(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    // Sends a real mouse press and release to the item's centre in window coordinates, so an item
    // that is covered or off screen does not get the click. The assertion leaves only this helper;
    // the calling test goes on.
    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
        harness->settle();
    }

    // Held by pointer so that a test can destroy the screen and build a new one. As a member of
    // the derived class it is destroyed before the rig base, so the screen goes before the model
    // it is bound to.
    std::unique_ptr<QmlTestHarness> harness = std::make_unique<QmlTestHarness>();
};

TEST_F(Vision3DDebugViewQmlTest, ReadoutsBadgeAndJointTableFollowTheFrame)
{
    make();
    ASSERT_NE(show(), nullptr);
    // The test never calls prepare(): showing the screen is what loads the page and starts the
    // chain.
    ASSERT_TRUE(model->isRunning());
    EXPECT_EQ(host->loads, 1);
    EXPECT_EQ(text(u"screenTitle"_s), "3D Vision 骨架调试");
    EXPECT_EQ(text(u"cameraName"_s), cameras[0].name);
    // The page has to report ready before frames are delivered, otherwise the bridge holds them
    // back.
    host->post(FakeVisionDebugPageHost::ready3DMessage());
    answerCalls();

    // No frame yet: no read-outs, a yellow dot, no badge, no table although "坐标" is on.
    const AppPalette palette;
    EXPECT_FALSE(isVisible(u"keypointText"_s));
    EXPECT_FALSE(isVisible(u"frameRateText"_s));
    EXPECT_FALSE(isVisible(u"framingBadge"_s));
    EXPECT_EQ(harness->property(u"trackingDot"_s, "color").value<QColor>(), palette.yellow());
    EXPECT_EQ(text(u"trackingTitle"_s), "等待 3D 人体姿态");
    EXPECT_FALSE(isVisible(u"jointInspector"_s));

    // A null change leaves the standing body as it is, and an empty distance means that the
    // distance row must be hidden.
    struct Case
    {
        const char *name;
        std::function<void(SkiVision3DFrame &)> change;
        QString keypoints;
        QString badge;
        QColor badgeColour;
        QString distance;
    };
    const std::vector<Case> cases = {
        {"all seventeen, inside", nullptr, "3D 关键点 17/17", "全身已进入安全区域",
         QColor(0x34, 0xc7, 0x59), "1.50 m"},
        {"twelve, a wrist at 0.97",
         [](SkiVision3DFrame &f) {
             for (const J joint : {J::spine, J::leftKnee, J::leftElbow, J::rightElbow, J::centerHead})
                 f.joints3D.erase(joint);
             // 0.97 is just past the limit of 0.96, so this one projected point turns the badge
             // orange without touching the keypoint count.
             f.projectedJoints[J::rightWrist] = {0.97, 0.5};
         },
         "3D 关键点 12/17", "四肢接近或超出画面边缘", QColor(0xff, 0x95, 0x00), "1.50 m"},
        {"no projected ankle, no camera-relative pelvis",
         [](SkiVision3DFrame &f) {
             // Only the projected ankle goes, not the 3D joint: the count stays at 17 while the
             // framing can no longer be judged.
             f.projectedJoints.erase(J::leftAnkle);
             f.cameraRelativeJoints3D.clear();
         },
         "3D 关键点 17/17", "无法检查全身入镜状态", QColor(0x8e, 0x8e, 0x93), ""},
    };
    double time = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkiVision3DFrame frame = standingSkeleton(time);
        frame.observationConfidence = 0.876f;
        if (c.change)
            c.change(frame);
        deliver(frame, time);
        // Two deliveries 0.04 s apart give the first case exactly 1 / 0.04 = 25.0 FPS. The later
        // cases begin 0.96 s after the previous delivery on the same model, so only the ending of
        // their rate text is checked.
        deliver(frame, time + 0.04);
        time += 1;
        ASSERT_TRUE(harness->waitForRendered());
        EXPECT_EQ(text(u"keypointText"_s), c.keypoints);
        EXPECT_EQ(text(u"confidenceText"_s), "置信度 88%");
        EXPECT_TRUE(text(u"frameRateText"_s).endsWith(" FPS"));
        if (c.change == nullptr) {
            EXPECT_EQ(text(u"frameRateText"_s), "25.0 FPS");
        }
        EXPECT_EQ(harness->property(u"trackingDot"_s, "color").value<QColor>(), palette.green());
        EXPECT_TRUE(isVisible(u"framingBadge"_s));
        EXPECT_EQ(text(u"framingText"_s), c.badge);
        const QColor fill = harness->property(u"framingBadge"_s, "color").value<QColor>();
        // QColor::rgb() reports full opacity whatever the alpha is, so the hue is compared here
        // and the badge's translucency separately below.
        EXPECT_EQ(fill.rgb(), c.badgeColour.rgb());
        EXPECT_NEAR(fill.alphaF(), 0.84, 0.01);
        EXPECT_TRUE(isVisible(u"jointInspector"_s));
        EXPECT_EQ(isVisible(u"distanceRow"_s), !c.distance.isEmpty());
        if (!c.distance.isEmpty()) {
            EXPECT_EQ(text(u"distanceValue"_s), c.distance);
        }
        // The read-outs and the distance change with every frame: digits of one width keep them still; the
        // joint table is monospaced.
        const QStringList figures = expectTabularFigures(
            {item(u"keypointText"_s), item(u"confidenceText"_s), item(u"frameRateText"_s), item(u"jointInspector"_s)},
            {u"jointValues"_s});
        // The first three names come back in the order the items were passed; what is found inside
        // the joint table follows them.
        EXPECT_EQ(figures.mid(0, 3), QStringList({u"keypointText"_s, u"confidenceText"_s, u"frameRateText"_s}));
        // The distance figure is reported only in the cases that have a distance, as its row is
        // hidden otherwise.
        EXPECT_EQ(figures.contains(u"distanceValue"_s), !c.distance.isEmpty());
        EXPECT_TRUE(figures.contains(u"jointValues"_s));
    }
    // The table repeats these names for its rows, and the lookup yields the pelvis row. The pelvis
    // is the origin of the 3D joints, hence three zeros.
    EXPECT_EQ(text(u"jointName"_s), "骨盆");
    EXPECT_EQ(text(u"jointValues"_s), " 0.00   0.00   0.00");

    // The table floats at the page's trailing edge over the page, which keeps its size; "坐标" slides it out.
    QQuickItem *table = item(u"jointInspector"_s);
    QQuickItem *page = item(u"pageStandIn"_s);
    ASSERT_TRUE(table && page);
    const QRectF pageRect = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    const QRectF tableRect = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()));
    // The gap to the page's right edge is 14. Both rectangles are in scene coordinates, since the
    // two items need not share a parent.
    EXPECT_NEAR(tableRect.right(), pageRect.right() - 14, 0.5);
    EXPECT_EQ(table->width(), 304);
    click(u"coordinatesToggle"_s);
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_FALSE(isVisible(u"jointInspector"_s));
    // Hiding the table must not resize or move the page beneath it, so the rectangle is compared
    // with the one taken while the table was shown.
    EXPECT_EQ(page->mapRectToScene(QRectF(0, 0, page->width(), page->height())), pageRect);
    click(u"coordinatesToggle"_s);
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_TRUE(isVisible(u"jointInspector"_s));

    // The mirror flips only the camera picture; the badge stays.
    QQuickItem *preview = item(u"referencePreview"_s);
    QQuickItem *reference = item(u"cameraReference"_s);
    const QRectF referenceRect = reference->mapRectToScene(QRectF(0, 0, reference->width(), reference->height()));
    const QString badge = text(u"framingText"_s);
    click(u"mirrorToggle"_s);
    // Once flipped, the preview's own left edge is drawn at the right edge of the reference, so
    // its local (0, 0) maps there.
    EXPECT_NEAR(preview->mapToScene(QPointF(0, 0)).x(), referenceRect.right(), 0.5);
    EXPECT_EQ(text(u"framingText"_s), badge);

    // Pause: read-outs, badge and table go, the page is cleared.
    const size_t before = host->calls.size();
    // The chain is running at this point, so the button pauses it.
    click(u"runButton"_s);
    handleReports();
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_FALSE(model->isRunning());
    EXPECT_FALSE(isVisible(u"keypointText"_s));
    EXPECT_FALSE(isVisible(u"framingBadge"_s));
    EXPECT_FALSE(isVisible(u"jointInspector"_s));
    EXPECT_TRUE(sentSince(before).contains(u"clearFrame"_s));
}

// Down to the screen's minimum width of 760 the options, the view reset, the camera menu and the pause
// button stay on screen beside the whole read-outs; the joint table's rows are 10 points with 7-point dots.
TEST_F(Vision3DDebugViewQmlTest, TheHeaderFitsDownToTheMinimumWidth)
{
    make();
    ASSERT_NE(show(), nullptr);
    host->post(FakeVisionDebugPageHost::ready3DMessage());
    answerCalls();
    deliver(standingSkeleton(1), 1);
    // One frame alone yields no rate. The second fills the frame rate text, so the header is
    // measured with all its read-outs.
    deliver(standingSkeleton(1.04), 1.04);
    ASSERT_TRUE(harness->waitForRendered());
    expectTheHeaderFits(*harness, {{u"labelsToggle"_s, u"coordinatesToggle"_s, u"cameraOriginToggle"_s,
                                    u"mirrorToggle"_s, u"resetViewButton"_s, u"cameraSelector"_s, u"runButton"_s},
                                   10, 7});
}

TEST_F(Vision3DDebugViewQmlTest, ThePageOptionsAndTheResetReachTheBridge)
{
    make();
    ASSERT_NE(show(), nullptr);
    // Toggled while the page loads: nothing is sent, and a reset is not remembered.
    click(u"labelsToggle"_s);
    click(u"resetViewButton"_s);
    // Neither click has reached the host. The label choice is kept by the bridge and sent at
    // ready; the reset is lost.
    EXPECT_TRUE(host->calls.empty());
    host->post(FakeVisionDebugPageHost::ready3DMessage());
    answerCalls();
    EXPECT_EQ(host->sent(), (QStringList{"setDisplay labels=false origin=true"}));

    click(u"cameraOriginToggle"_s);
    click(u"resetViewButton"_s);
    click(u"mirrorToggle"_s);
    click(u"coordinatesToggle"_s);
    answerCalls();
    // Four clicks make two calls, because mirroring and the joint table are matters of the screen
    // alone. Index 1 skips the setDisplay sent at ready, and labels stay false from the earlier
    // click.
    EXPECT_EQ(sentSince(1), (QStringList{"setDisplay labels=false origin=false", "resetCamera"}));

    QObject *selector = harness->find(u"cameraSelector"_s);
    ASSERT_NE(selector, nullptr);
    // The selector's own function is called with the camera's id, which spares the test from
    // opening and clicking a menu.
    ASSERT_TRUE(QMetaObject::invokeMethod(selector, "select", Q_ARG(QString, cameras[1].id)));
    harness->settle();
    EXPECT_EQ(model->selectedCamera(), cameras[1]);
    EXPECT_EQ(text(u"cameraName"_s), cameras[1].name);
}

TEST_F(Vision3DDebugViewQmlTest, ThePermissionCardOffersTheButtonOfTheStatus)
{
    for (const CameraAuthorizationStatus status : {CameraAuthorizationStatus::notDetermined, CameraAuthorizationStatus::denied}) {
        SCOPED_TRACE(int(status));
        // The old screen is bound to the model by a plain pointer, so it must go before make()
        // sets up the next model.
        harness.reset();
        authorization = status;
        // The recorded request and the settings count live in the rig and would otherwise carry
        // over from the first status to the second.
        accessCompletion = nullptr;
        settingsOpened = 0;
        make();
        harness = std::make_unique<QmlTestHarness>();
        // The permission card does not need a page, so the screen is loaded without one.
        ASSERT_NE(show(false), nullptr);
        EXPECT_TRUE(isVisible(u"permissionCard"_s));
        EXPECT_FALSE(model->isRunning());
        const bool asks = status == CameraAuthorizationStatus::notDetermined;
        EXPECT_EQ(text(u"permissionCardButton"_s), asks ? "允许使用摄像头" : "打开系统设置");
        EXPECT_EQ(text(u"permissionCardDescription"_s), "3D Vision 调试仅在本机分析摄像头画面，用于显示人体关键点和骨架。");
        click(u"permissionCardButton"_s);
        // An undecided status hands a completion to the rig and opens no settings; a denied one
        // does the reverse. Checking both also catches a button that does the two at once.
        EXPECT_EQ(bool(accessCompletion), asks);
        EXPECT_EQ(settingsOpened, asks ? 0 : 1);
    }
}

TEST_F(Vision3DDebugViewQmlTest, BackPopsTheStackAndTheScreenStopsTearsDownAndGoes)
{
    make();
    // Unlike the other tests, this one needs a real StackView around the screen, because the back
    // button acts on the stack that holds it. The screen is created without a parent and handed to
    // push().
    QObject *stack = harness->loadInline(R"(
        import QtQuick
        import QtQuick.Controls
        StackView {
            initialItem: Item { objectName: "stackRoot" }
            function open(screenModel, page) {
                const component = Qt.createComponent("qrc:/qt/qml/Zadadur/visiondebug/Vision3DDebugView.qml")
                push(component.createObject(null, {model: screenModel, pageComponent: page}))
            }
        })",
                                         {}, {1280, 800});
    ASSERT_NE(stack, nullptr);
    // The function's parameters are untyped in QML and appear to the meta-object system as
    // QVariant, so both arguments have to be wrapped.
    ASSERT_TRUE(QMetaObject::invokeMethod(stack, "open", Q_ARG(QVariant, QVariant::fromValue(model.get())),
                                          Q_ARG(QVariant, QVariant::fromValue(pageStandIn()))));
    // A stack takes no clicks while its push transition runs, which a loaded machine draws slowly.
    ASSERT_TRUE(harness->waitFor([&] { return !stack->property("busy").toBool(); }));
    // A QPointer turns null when the object is destroyed, which is how the wait below learns that
    // the screen has gone.
    QPointer<QQuickItem> screen = qobject_cast<QQuickItem *>(stack->property("currentItem").value<QObject *>());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(screen->property("navigationTitle").toString(), "3D Vision 调试");
    EXPECT_EQ(text(u"legendNote"_s), "右侧骨架直接使用 3D 关节位置：骨盆为原点、单位为米；黄色相机单独使用 cameraOriginMatrix");

    click(u"backButton"_s);
    // The depth drops as soon as the pop begins, while the screen itself lives on through the
    // transition.
    EXPECT_EQ(stack->property("depth").toInt(), 1);
    // The screen goes once the pop transition has ended.
    EXPECT_TRUE(harness->waitFor([&] { return !screen; }));
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(model->statusText(), "已停止");
    // Leaving the screen must tear the host down exactly once.
    EXPECT_EQ(host->tearDowns, 1);
    EXPECT_TRUE(model->webBridge()->isTornDown());
}

} // namespace
