// The 2D diagnostics screen offscreen over a model on fakes, with a plain item in place of the page
// (offscreen has no web engine): the header read-outs and the status dot, the joint table, the options,
// what the controls call, the permission card, and going away through the stack.
#include "QmlTestHarness.h"
#include "TabularFigures.h"
#include "TestEnvironment.h"
#include "Vision2DDebugModelRig.h"
#include "VisionDebugHeaderTesting.h"
#include "localization/LocalizationManager.h"
#include "shell/AppPalette.h"
#include "visiondebug/Vision2DDebugViewModel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Joint = Vision2DDebugJoint;

// Each test runs the same path: make() builds the model on the rig's fakes, a load puts the screen
// over it, and deliver(), click() or a posted page message drives it. Results are read from QML
// items by objectName and from the model and the fake page host. The rig is a base class, so its
// members are used directly in the tests and outlive the harness, which is a member of the derived
// class.
class Vision2DDebugViewQmlTest : public ::testing::Test, protected Vision2DDebugModelRig
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        // The expected texts in the tests are Chinese literals, so the language is fixed before a
        // model or screen exists.
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The page's stand-in, made by the harness's engine.
    QQmlComponent *pageStandIn()
    {
        // The engine is the parent as well as the compiling engine, so the component is freed with
        // it and callers hold a plain pointer.
        auto *component = new QQmlComponent(&harness->engine(), &harness->engine());
        // The source is inline and gets an empty URL. The objectName is what the tests search for
        // to prove that the screen created the component it was given.
        component->setData("import QtQuick\nRectangle { objectName: \"pageStandIn\"; color: \"#101418\" }", QUrl());
        return component;
    }

    // The screen over the model made so far (make() first).
    QObject *show()
    {
        // The model is passed as a raw pointer and stays owned by the rig. Both values are handed
        // over with the load, so the screen has its model from the start. Callers check the result
        // for null.
        QObject *screen = harness->load(u"visiondebug/Vision2DDebugView.qml"_s,
                                       {{u"model"_s, QVariant::fromValue(model.get())},
                                        {u"pageComponent"_s, QVariant::fromValue(pageStandIn())}},
                                       {1280, 800});
        harness->settle();
        return screen;
    }

    // The cast gives null both for a name that isn't found and for an object that isn't a visual
    // item, so callers test one pointer.
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(harness->find(name)); }
    QString text(const QString &name) const { return harness->property(name, "text").toString(); }
    // An absent item counts as not visible. For an item that exists, isVisible() also takes its
    // ancestors into account, so a hidden parent gives false too.
    bool isVisible(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    // A failed ASSERT returns only from this helper. The calling test goes on after it, with the
    // failure recorded.
    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        // mouseClick() wants window coordinates, so the middle of the item is mapped to the scene.
        // An unscaled item of 80 by 30 at (100, 20) is clicked at (140, 35).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
        harness->settle();
    }
    // Counts by text, since the host logs its calls as strings such as "setDisplay labels=true".
    int setDisplayCalls() const { return int(host->sent().filter(u"setDisplay"_s).size()); }

    // Declared after the rig's model, so the screen goes first.
    std::unique_ptr<QmlTestHarness> harness = std::make_unique<QmlTestHarness>();
};

// Twelve joints at 0.2 or more (one exactly), the rest below.
Vision2DDebugFrame twelveOfNineteen(double timestamp)
{
    Vision2DDebugFrame frame;
    frame.timestamp = timestamp;
    frame.observationConfidence = 0.64f;
    frame.imageSize = {640, 480};
    // Indexes 0 to 10 get 0.9, index 11 gets exactly 0.2 and indexes 12 to 18 get 0.1: 11 + 1 + 7
    // = 19 joints. A change in the number of joints changes the expected "12/19" texts.
    for (size_t i = 0; i < Joint::allCases().size(); ++i)
        frame.points[Joint::allCases()[i]] = {{0.5, 0.5}, i < 11 ? 0.9f : i == 11 ? 0.2f : 0.1f};
    return frame;
}

// One screen is taken through its states in sequence: no frame, two frames, a frame without
// joints, the table switched off and on, then pause and resume. Later checks build on the state
// left by earlier ones, so the blocks can't be reordered freely.
TEST_F(Vision2DDebugViewQmlTest, ReadoutsStatusDotAndJointTableFollowTheFrame)
{
    make();
    ASSERT_NE(show(), nullptr);
    ASSERT_TRUE(model->isRunning());
    EXPECT_EQ(host->loads, 1);
    EXPECT_EQ(text(u"screenTitle"_s), "MediaPipe 2D 骨架调试");
    EXPECT_EQ(text(u"cameraName"_s), cameras[0].name);
    EXPECT_NE(item(u"pageStandIn"_s), nullptr);
    // The page has to report ready before calls go out to it, and the opening calls are answered
    // here so that none is still open when the first frame comes.
    host->post(FakeVisionDebugPageHost::readyMessage());
    answerCalls();

    // No frame yet: no read-outs, a yellow dot with the status, no table although "坐标" is on.
    const AppPalette palette;
    EXPECT_FALSE(isVisible(u"keypointText"_s));
    EXPECT_FALSE(isVisible(u"confidenceText"_s));
    EXPECT_FALSE(isVisible(u"frameRateText"_s));
    EXPECT_EQ(harness->property(u"trackingDot"_s, "color").value<QColor>(), palette.yellow());
    EXPECT_EQ(text(u"trackingTitle"_s), "等待 2D 人体姿态");
    EXPECT_TRUE(harness->property(u"coordinatesToggle"_s, "checked").toBool());
    EXPECT_FALSE(isVisible(u"jointTableSlot"_s));

    deliver(twelveOfNineteen(1), 1);
    // The frame rate needs two frames: 1.04 - 1 = 0.04 seconds between them, and 1 / 0.04 gives
    // the 25.0 FPS checked below.
    deliver(twelveOfNineteen(1.04), 1.04);
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_TRUE(isVisible(u"keypointText"_s));
    // The joint at exactly 0.2 is counted and those at 0.1 are not, so the limit is inclusive. An
    // exclusive one would show 11/19.
    EXPECT_EQ(text(u"keypointText"_s), "2D 关键点 12/19");
    EXPECT_EQ(text(u"confidenceText"_s), "置信度 64%");
    EXPECT_EQ(text(u"frameRateText"_s), "25.0 FPS");
    EXPECT_EQ(harness->property(u"trackingDot"_s, "color").value<QColor>(), palette.green());
    EXPECT_TRUE(isVisible(u"jointTableSlot"_s));
    EXPECT_DOUBLE_EQ(harness->property(u"jointInspector"_s, "opacity").toDouble(), 1);
    // The row shows a joint from the 0.9 group: 0.5 is written with three decimals and the
    // confidence 0.9 as 90%.
    EXPECT_EQ(text(u"jointValues"_s), "0.500  0.500   90%");
    EXPECT_EQ(text(u"jointName"_s), "骨盆");
    // The read-outs change with every frame: digits of one width keep them still; the table is monospaced.
    const QStringList figures = expectTabularFigures(
        {item(u"keypointText"_s), item(u"confidenceText"_s), item(u"frameRateText"_s), item(u"jointInspector"_s)},
        {u"jointValues"_s});
    // The three header texts come back under their own names in the order they were passed. The
    // inspector is passed as a container, so the text inside it is looked up by name on the next
    // line.
    EXPECT_EQ(figures.mid(0, 3), QStringList({u"keypointText"_s, u"confidenceText"_s, u"frameRateText"_s}));
    EXPECT_TRUE(figures.contains(u"jointValues"_s));

    // A frame without joints: the dot turns yellow and the count reads 0 of 19.
    Vision2DDebugFrame empty;
    empty.timestamp = 1.08;
    deliver(empty, 1.08);
    EXPECT_EQ(text(u"keypointText"_s), "2D 关键点 0/19");
    EXPECT_EQ(harness->property(u"trackingDot"_s, "color").value<QColor>(), palette.yellow());
    // A frame without joints has a different status from no frame at all, which showed "等待 2D
    // 人体姿态" above, although the dot is yellow in both.
    EXPECT_EQ(text(u"trackingTitle"_s), "未识别到人体");
    EXPECT_EQ(text(u"jointValues"_s), "--     --     --");

    // "坐标" off hides the table, on brings it back.
    click(u"coordinatesToggle"_s);
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_FALSE(isVisible(u"jointTableSlot"_s));
    click(u"coordinatesToggle"_s);
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_TRUE(isVisible(u"jointTableSlot"_s));

    // Pause: the read-outs and the table go, the page is cleared.
    const size_t before = host->calls.size();
    click(u"runButton"_s);
    handleReports();
    ASSERT_TRUE(harness->waitForRendered());
    EXPECT_FALSE(model->isRunning());
    EXPECT_FALSE(isVisible(u"keypointText"_s));
    EXPECT_FALSE(isVisible(u"jointTableSlot"_s));
    EXPECT_EQ(text(u"trackingTitle"_s), "已停止");
    // Only calls made after the click are searched, so a clearFrame from an earlier step can't
    // satisfy this check.
    EXPECT_TRUE(sentSince(before).contains(u"clearFrame"_s));
    // The same button resumes, so a second click brings the model back to running.
    click(u"runButton"_s);
    EXPECT_TRUE(model->isRunning());
}

// Down to the screen's minimum width of 760 the options, the camera menu and the pause button stay on
// screen beside the whole read-outs; the joint table's rows are 11 points with 9-point dots.
TEST_F(Vision2DDebugViewQmlTest, TheHeaderFitsDownToTheMinimumWidth)
{
    make();
    ASSERT_NE(show(), nullptr);
    host->post(FakeVisionDebugPageHost::readyMessage());
    answerCalls();
    deliver(twelveOfNineteen(1), 1);
    // A second frame gives the frame rate a value, so all three read-outs take up their width when
    // the header is measured.
    deliver(twelveOfNineteen(1.04), 1.04);
    ASSERT_TRUE(harness->waitForRendered());
    expectTheHeaderFits(*harness, {{u"labelsToggle"_s, u"coordinatesToggle"_s, u"mirrorToggle"_s, u"cameraSelector"_s,
                                    u"runButton"_s},
                                   11, 9});
}

TEST_F(Vision2DDebugViewQmlTest, TheLabelsOptionReachesThePageOnAppearanceAndOnEveryChangeOnly)
{
    // A page that is ready before the screen appears gets the option once, at appearance.
    make();
    // The bridge is attached by hand while no screen exists. The page thus becomes ready and has
    // its first option call answered before the count is taken.
    model->webBridge()->attach();
    host->post(FakeVisionDebugPageHost::readyMessage());
    answerCalls();
    const int atStart = setDisplayCalls();
    ASSERT_NE(show(), nullptr);
    answerCalls();
    // Exactly one more: the screen sends the option when it appears, even though the page already
    // got it on becoming ready.
    EXPECT_EQ(setDisplayCalls(), atStart + 1);
    // The page isn't loaded a second time when the screen appears, because attaching to a ready
    // page does nothing.
    EXPECT_EQ(host->loads, 1);

    const size_t before = host->calls.size();
    click(u"labelsToggle"_s);
    answerCalls();
    click(u"labelsToggle"_s);
    answerCalls();
    // The whole list is compared, so a repeated call would fail as well as a missing one. Two
    // clicks end on labels=true, the value at the start.
    EXPECT_EQ(sentSince(before).filter(u"setDisplay"_s), (QStringList{"setDisplay labels=false", "setDisplay labels=true"}));

    // The other options only change the screen.
    const size_t afterLabels = host->calls.size();
    click(u"mirrorToggle"_s);
    click(u"coordinatesToggle"_s);
    // The total number of calls is compared, not just setDisplay, so these two options may not
    // cause a page call of any kind.
    EXPECT_EQ(host->calls.size(), afterLabels);
}

TEST_F(Vision2DDebugViewQmlTest, MirrorReferenceFlipsOnlyTheCameraPicture)
{
    make();
    ASSERT_NE(show(), nullptr);
    deliver(twelveOfNineteen(1), 1);
    ASSERT_TRUE(harness->waitForRendered());
    QQuickItem *preview = item(u"referencePreview"_s);
    QQuickItem *reference = item(u"cameraReference"_s);
    QQuickItem *page = item(u"pageStandIn"_s);
    // All three items are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(preview && reference && page);
    // The places of the camera area and the page are taken in scene coordinates before the click,
    // to compare with afterwards.
    const QRectF referenceRect = reference->mapRectToScene(QRectF(0, 0, reference->width(), reference->height()));
    const QRectF pageRect = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    const QString rowValues = text(u"jointValues"_s);
    const QString decision = text(u"skiDecisionLine"_s);
    // The preview's own origin shows the flip. Unflipped, it lies on the left edge of the camera
    // area; flipped about the middle, the same point lands on the right edge. In an area from x =
    // 20 to x = 340 it moves from 20 to 340.
    EXPECT_NEAR(preview->mapToScene(QPointF(0, 0)).x(), referenceRect.left(), 0.5);

    click(u"mirrorToggle"_s);
    EXPECT_NEAR(preview->mapToScene(QPointF(0, 0)).x(), referenceRect.right(), 0.5);
    EXPECT_EQ(reference->mapRectToScene(QRectF(0, 0, reference->width(), reference->height())), referenceRect);
    EXPECT_EQ(page->mapRectToScene(QRectF(0, 0, page->width(), page->height())), pageRect);
    EXPECT_EQ(text(u"jointValues"_s), rowValues);
    EXPECT_EQ(text(u"skiDecisionLine"_s), decision);
    // Mirroring the picture is separate from mirroring the controls, which has its own button in
    // the ski panel.
    EXPECT_FALSE(model->mirrorsControls());
}

TEST_F(Vision2DDebugViewQmlTest, SkiPanelCameraMenuAndButtonsCallTheModel)
{
    make();
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(text(u"skiDecisionLine"_s), "等待姿态输入");
    // With no frame delivered, each joint the condition needs is named as unavailable, and the
    // offsets show a dash in place of a number.
    EXPECT_EQ(text(u"skiEvidence_leftTurnCondition"_s), "左转条件：右肘不可用 · 右腕不可用");
    EXPECT_EQ(text(u"skiEvidence_rightTurnOffsets"_s), "左肘 ΔX — · 左腕 ΔX —");
    EXPECT_TRUE(text(u"skiMidlineNote"_s).startsWith("中线：等待定位 · "));
    EXPECT_EQ(text(u"skiMirrorButton"_s), "左右镜像：关");

    click(u"skiMirrorButton"_s);
    EXPECT_TRUE(model->mirrorsControls());
    EXPECT_EQ(text(u"skiMirrorButton"_s), "左右镜像：开");

    deliver(bodyFrame(1), 1);
    EXPECT_TRUE(model->controlFrame());
    // One delivered body frame counts as one of the 20 calibration steps. The step after it,
    // recalibrating, drops the control frame, so the line returns to the text shown before any
    // input.
    EXPECT_EQ(text(u"skiDecisionLine"_s), "自然站立，校准中 1/20");
    click(u"skiRecalibrateButton"_s);
    EXPECT_FALSE(model->controlFrame());
    EXPECT_EQ(text(u"skiDecisionLine"_s), "等待姿态输入");

    // The camera picker lists the model's cameras and a pick goes to the model.
    QObject *selector = harness->find(u"cameraSelector"_s);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->property("availableCameras").toList().size(), 2);
    // The pick is made by calling the selector's own method with a camera id, so no popup has to
    // be opened or clicked.
    ASSERT_TRUE(QMetaObject::invokeMethod(selector, "select", Q_ARG(QString, cameras[1].id)));
    harness->settle();
    EXPECT_EQ(model->selectedCamera(), cameras[1]);
    EXPECT_EQ(text(u"cameraName"_s), cameras[1].name);
    // Read after the pick, so that it holds the generation of the second camera. Refreshing the
    // list must keep that camera and must not begin another generation.
    const int generation = int(model->activeGeneration());
    ASSERT_TRUE(QMetaObject::invokeMethod(selector, "refresh"));
    EXPECT_EQ(model->selectedCamera(), cameras[1]);
    EXPECT_EQ(model->activeGeneration(), generation);
}

TEST_F(Vision2DDebugViewQmlTest, ThePermissionCardOffersTheButtonOfTheStatus)
{
    struct Case
    {
        CameraAuthorizationStatus status;
        bool isShown;
        QString button;
    };
    // Denied and restricted share one button. Authorized is the only status without a card, and
    // its empty button text is never compared because the loop moves on first.
    for (const Case &c : {Case{CameraAuthorizationStatus::notDetermined, true, "允许使用摄像头"},
                          Case{CameraAuthorizationStatus::denied, true, "打开系统设置"},
                          Case{CameraAuthorizationStatus::restricted, true, "打开系统设置"},
                          Case{CameraAuthorizationStatus::authorized, false, ""}}) {
        SCOPED_TRACE(int(c.status));
        // One harness at a time; the screen goes before its model.
        harness.reset();
        // The status is set before make(), so the new model and its screen start under it. The
        // completion and the counter live in the rig and survive a turn of the loop, so they are
        // reset or the previous case would show through.
        authorization = c.status;
        accessCompletion = nullptr;
        settingsOpened = 0;
        make();
        harness = std::make_unique<QmlTestHarness>();
        // The page component is an empty value here, since this test looks only at the card and
        // the model.
        ASSERT_NE(harness->load(u"visiondebug/Vision2DDebugView.qml"_s,
                                {{u"model"_s, QVariant::fromValue(model.get())}, {u"pageComponent"_s, QVariant()}},
                                {1280, 800}),
                  nullptr);
        // The card exists in all four cases and is merely hidden when access is granted, so a null
        // pointer is a failure even there.
        QQuickItem *card = item(u"permissionCard"_s);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isVisible(), c.isShown);
        EXPECT_EQ(model->isRunning(), !c.isShown);
        if (!c.isShown)
            continue;
        EXPECT_EQ(text(u"permissionCardButton"_s), c.button);
        click(u"permissionCardButton"_s);
        // An undecided status asks the system, which leaves a completion waiting in the rig. The
        // two refused ones open the settings once and ask nothing.
        const bool asks = c.status == CameraAuthorizationStatus::notDetermined;
        EXPECT_EQ(bool(accessCompletion), asks);
        EXPECT_EQ(settingsOpened, asks ? 0 : 1);
        if (asks) {
            // Granted: the card goes and the chain starts.
            accessCompletion(true);
            handleReports();
            harness->settle();
            EXPECT_FALSE(card->isVisible());
            EXPECT_TRUE(model->isRunning());
        }
    }
}

TEST_F(Vision2DDebugViewQmlTest, BackPopsTheStackAndTheScreenStopsTearsDownAndGoes)
{
    make();
    // A real StackView is used because the back button has to pop the screen it stands on. The
    // root item stays below it, so the depth after the pop is 1.
    QObject *stack = harness->loadInline(R"(
        import QtQuick
        import QtQuick.Controls
        StackView {
            initialItem: Item { objectName: "stackRoot" }
            function open(screenModel, page) {
                const component = Qt.createComponent("qrc:/qt/qml/Zadadur/visiondebug/Vision2DDebugView.qml")
                push(component.createObject(null, {model: screenModel, pageComponent: page}))
            }
        })",
                                        {}, {1280, 800});
    ASSERT_NE(stack, nullptr);
    // The parameters of the QML function have no types, so the call has to pass each one as a
    // QVariant.
    ASSERT_TRUE(QMetaObject::invokeMethod(stack, "open", Q_ARG(QVariant, QVariant::fromValue(model.get())),
                                          Q_ARG(QVariant, QVariant::fromValue(pageStandIn()))));
    // The push may be animated. While the stack is busy the screen may still be moving, and a
    // click on a computed position could miss.
    ASSERT_TRUE(harness->waitFor([&] { return !stack->property("busy").toBool(); }));
    // A QPointer turns null when its object is deleted, which lets the wait below see the deletion
    // without touching freed memory.
    QPointer<QQuickItem> screen = qobject_cast<QQuickItem *>(stack->property("currentItem").value<QObject *>());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(model->isRunning());
    EXPECT_EQ(screen->property("navigationTitle").toString(), "2D Vision 调试");

    click(u"backButton"_s);
    EXPECT_TRUE(harness->waitFor([&] {
        // Objects given to deleteLater() wait for a deferred delete event. It is sent explicitly,
        // since handling events outside a running event loop doesn't by itself carry out such
        // deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !screen && !stack->property("busy").toBool();
    }));
    EXPECT_EQ(stack->property("depth").toInt(), 1);
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(model->statusText(), "已停止");
    // Exactly one tear-down, although the screen goes through both stopping and deletion. The
    // model is still there to be asked because the rig owns it, not the screen.
    EXPECT_EQ(host->tearDowns, 1);
    EXPECT_TRUE(model->webBridge()->isTornDown());
}

} // namespace
