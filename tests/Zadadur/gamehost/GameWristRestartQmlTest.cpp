// The raise-your-wrist restart's views offscreen, driven by a controller with a fake camera input: the
// overlay's layout and texts, the wrapper's start and stop, and the restart button as its target.
#include "QmlTestHarness.h"
#include "TabularFigures.h"
#include "TestEnvironment.h"
#include "fakes/GameRestartFakes.h"
#include "gamehost/GameWristRestartController.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Runs the restart's QML views against a real controller whose input, camera permission and clock
// come from the test. Each start of the controller makes a new fake input; deliver() sets the
// clock and then hands a frame to the newest one, so dwell time passes just as fast as the test
// says. The views follow the controller through the event loop, hence a settle() or waitFor()
// before geometry or texts are read. Two tests load the overlay alone, two a whole game screen
// that starts and stops the controller by itself. The last tests need no controller: they resize
// the camera preview card by its handle and by the room it has.
class GameWristRestartQml : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare exact Chinese texts, so neither saved settings nor the language of an
        // earlier test may leak in.
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The false leaves the cursors unreversed, so cursorFrame can pass x through as it is. The
    // lambdas use inputs and now, which are declared further down, and so may run only once the
    // fixture is built.
    GameWristRestartController controller{GameWristRestartController::DetectionMode::hands, false,
                                          [this] {
                                              inputs.push_back(std::make_shared<FakeRestartInput>());
                                              return inputs.back();
                                          },
                                          [] { return CameraAuthorizationStatus::authorized; },
                                          [this] { return now; }};
    // One entry for each start, the newest last: its size tells how often the controller has
    // started.
    std::vector<std::shared_ptr<FakeRestartInput>> inputs;
    // In seconds. Deliveries use times from 51 on, so the clock moves forward from the start.
    double now = 50;

    // The clock is set first because the controller may read it while handling the frame. Needs a
    // started controller: before that inputs is empty and has no back().
    void deliver(const std::optional<Vision2DDebugFrame> &frame, double at)
    {
        now = at;
        inputs.back()->onFrame(frame);
    }
    // A frame whose left wrist shows as this cursor.
    static Vision2DDebugFrame cursorFrame(QPointF cursor)
    {
        // The frame's y runs upwards and the cursor's downwards: a cursor at (0.5, 0.25) needs a
        // wrist at (0.5, 0.75).
        return uprightWristFrame(false, QPointF(cursor.x(), 1 - cursor.y()));
    }

    // The overlay on a 1000 × 700 surface with a running controller and the button at (400, 500).
    bool loadRunningOverlay(QmlTestHarness &harness)
    {
        // The session runs and the target is known before the overlay is loaded, so its first
        // layout already has both. A null camera will do, as the fake input stands in for it.
        controller.configure(true, nullptr);
        controller.start([] {});
        controller.updateTarget(QRectF(400, 500, 144, 144), QSizeF(1000, 700));
        return harness.load(u"gamehost/GameWristRestartOverlay.qml"_s,
                            {{u"controller"_s, QVariant::fromValue(&controller)}, {u"surfaceSize"_s, QSizeF(1000, 700)}},
                            QSize(1000, 700));
    }

    // Null when nothing has this name or when the object is not a visual item.
    static QQuickItem *item(QmlTestHarness &harness, const char *name)
    {
        return qobject_cast<QQuickItem *>(harness.find(QString::fromLatin1(name)));
    }
    // A loader lets its item go later; until then it is hidden and out of the tree.
    static bool overlayShown(QmlTestHarness &harness)
    {
        QQuickItem *overlay = item(harness, "gameWristRestartOverlay");
        return overlay && overlay->isVisible() && overlay->parentItem();
    }
    // In scene coordinates, so that items with different parents can be compared with points of
    // the surface.
    static QPointF centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
};

TEST_F(GameWristRestartQml, OverlayLayout)
{
    QmlTestHarness harness;
    ASSERT_TRUE(loadRunningOverlay(harness));
    harness.settle();

    QQuickItem *card = item(harness, "restartCameraCard");
    ASSERT_TRUE(card && card->isVisible());
    EXPECT_EQ(centre(card), QPointF(830, 220));

    QQuickItem *ring = item(harness, "restartProgressRing");
    ASSERT_TRUE(ring && ring->isVisible());
    // The ring reaches 7 points beyond the 144-point button on each side, 144 + 2 × 7 = 158, and
    // shares its centre: 400 + 72 and 500 + 72.
    EXPECT_EQ(ring->width(), 158);
    EXPECT_EQ(centre(ring), QPointF(472, 572));
    QQuickItem *instruction = item(harness, "restartInstruction");
    ASSERT_TRUE(instruction && instruction->isVisible());
    // 32 points below the button's lower edge at 644. Sideways the text is centred on the surface,
    // at 500, and not on the button, at 472.
    EXPECT_DOUBLE_EQ(centre(instruction).y(), 676);
    EXPECT_DOUBLE_EQ(centre(instruction).x(), 500);

    QQuickItem *left = item(harness, "restartCursor_left");
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->isVisible());
    deliver(cursorFrame(QPointF(0.5, 0.25)), 51);
    harness.settle();
    EXPECT_TRUE(left->isVisible());
    // The cursor's point is (500, 0.25 × 700 = 175); the item's centre lies 18 points below it.
    EXPECT_EQ(centre(left), QPointF(500, 193));
    EXPECT_FALSE(item(harness, "restartCursor_right")->isVisible());

    // Without a target neither ring nor instruction; without a session no card.
    controller.updateTarget(QRectF(), QSizeF(1000, 700));
    harness.settle();
    // Read through the pointers found earlier: ring and instruction have to be hidden here, not
    // destroyed.
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(instruction->isVisible());
    controller.stop();
    harness.settle();
    EXPECT_FALSE(card->isVisible());
}

TEST_F(GameWristRestartQml, StatusLinesAndInstructions)
{
    QmlTestHarness harness;
    ASSERT_TRUE(loadRunningOverlay(harness));
    // Settles before each reading, so a text is compared only after the bindings have taken in the
    // last delivery.
    auto status = [&] {
        harness.settle();
        return harness.property(u"restartStatusLine"_s, "text").toString();
    };
    auto instruction = [&] {
        harness.settle();
        return harness.property(u"restartInstructionText"_s, "text").toString();
    };

    EXPECT_EQ(status(), u"正在连接手势摄像头…"_s);
    EXPECT_EQ(instruction(), u"将 👆 移到按钮上，停留 3 秒"_s);
    deliver(uprightWristFrame(false, std::nullopt), 51);
    EXPECT_EQ(status(), u"请抬手，让手掌完整进入画面"_s);
    // The button's centre, (472, 572), in unit coordinates. Two frames 0.1 s apart begin a dwell
    // but stay far below its 3 seconds.
    deliver(cursorFrame(QPointF(0.472, 572.0 / 700)), 51.1);
    deliver(cursorFrame(QPointF(0.472, 572.0 / 700)), 51.2);
    EXPECT_EQ(status(), u"已检测到手部 · 移动手控制光标"_s);
    EXPECT_EQ(instruction(), u"保持手部位置…"_s);
    inputs.back()->onError(u"The hand model could not run"_s);
    EXPECT_EQ(status(), u"摄像头异常，请用鼠标重开"_s);
    // The error also ends the dwell's instruction, although the last cursor was on the button.
    EXPECT_EQ(instruction(), u"将 👆 移到按钮上，停留 3 秒"_s);

    // In English, through the tables.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(status(), u"Camera problem: restart with the mouse"_s);
}

// A game surface with a restart button off-centre, in a window of its own.
const QByteArray restartScreen = R"(
    import QtQuick
    import Zadadur
    GameWristRestart {
        id: restart
        property int clicks: 0
        property int restarts: 0
        anchors.fill: parent
        onRestart: restarts += 1
        Item {
            x: 100
            y: 50
            width: 400
            height: 400
            GameRestartButton {
                objectName: "restartButton"
                x: 200
                y: 300
                title: "重新开始"
                onClicked: restart.clicks += 1
            }
        }
    }
)";

TEST_F(GameWristRestartQml, TheButtonIsTheTargetAndStaysClickable)
{
    controller.configure(true, nullptr);
    QmlTestHarness harness;
    QObject *root = harness.loadInline(restartScreen, {{u"controller"_s, QVariant::fromValue(&controller)}},
                                       QSize(1000, 700));
    ASSERT_TRUE(root);
    // The window's activity is reported later, through the event loop. Waiting for it here shows
    // that an active window alone starts nothing while isPresented is false.
    ASSERT_TRUE(harness.waitFor([&] { return root->property("isWindowActive").toBool(); }));
    // The button's place in the surface and not in its parent: 100 + 200 and 50 + 300.
    EXPECT_EQ(controller.target(), QRectF(300, 350, 144, 144));
    EXPECT_EQ(controller.surface(), QSizeF(1000, 700));
    EXPECT_TRUE(inputs.empty()) << "not presented";
    EXPECT_FALSE(overlayShown(harness));

    root->setProperty("isPresented", true);
    harness.settle();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_TRUE(controller.isRunning());
    QQuickItem *overlay = item(harness, "gameWristRestartOverlay");
    ASSERT_TRUE(overlay && overlay->isVisible());

    // The mouse still reaches the button through the overlay, on its disc only.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, QPoint(372, 422));
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    // Two points inside the square's corner, but about 99 from the centre, where the disc's radius
    // is 72.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, QPoint(302, 352));
    EXPECT_EQ(root->property("clicks").toInt(), 1) << "the square's corner is not the disc";

    // Moving an ancestor moves the target.
    auto *button = item(harness, "restartButton");
    // The button's own x stays 200, so the target can follow only by noticing the parent's move
    // from 100 to 150.
    button->parentItem()->setX(150);
    harness.settle();
    EXPECT_EQ(controller.target(), QRectF(350, 350, 144, 144));

    // A full dwell on the button restarts once and leaves the restart off.
    const QPointF onButton(422.0 / 1000, 422.0 / 700);
    // 31 frames from 60 to 63 s: the last one completes the 3 seconds.
    for (int step = 0; step <= 30; ++step)
        deliver(cursorFrame(onButton), 60 + step * 0.1);
    harness.settle();
    EXPECT_EQ(root->property("restarts").toInt(), 1);
    EXPECT_FALSE(controller.isEnabled());
    EXPECT_FALSE(controller.isRunning());
    EXPECT_TRUE(harness.waitFor([&] { return !overlayShown(harness); }));
}

TEST_F(GameWristRestartQml, AnInactiveWindowStopsAndLeavingStops)
{
    controller.configure(true, nullptr);
    // On the heap, so that the test can destroy the screen while the fixture's controller lives
    // on.
    auto harness = std::make_unique<QmlTestHarness>();
    QObject *root = harness->loadInline(restartScreen, {{u"controller"_s, QVariant::fromValue(&controller)},
                                                         {u"isPresented"_s, true}},
                                        QSize(1000, 700));
    ASSERT_TRUE(root);
    ASSERT_TRUE(harness->waitFor([&] { return controller.isRunning(); }));

    harness->window()->hide();
    ASSERT_TRUE(harness->waitFor([&] { return !root->property("isWindowActive").toBool(); }));
    EXPECT_FALSE(controller.isRunning());
    EXPECT_TRUE(harness->waitFor([&] { return !overlayShown(*harness); }));

    harness->window()->show();
    ASSERT_TRUE(harness->waitFor([&] { return controller.isRunning(); }));
    EXPECT_EQ(inputs.size(), 2u) << "a fresh start";
    // Equal to a new dwell: no cursor or progress is carried over from the stopped session.
    EXPECT_EQ(controller.dwell(), GameWristDwell());

    harness.reset();
    EXPECT_FALSE(controller.isRunning()) << "leaving the screen stops the restart";
    // Unlike a completed dwell, which switches the restart off, leaving keeps it enabled for the
    // next screen.
    EXPECT_TRUE(controller.isEnabled());
}

} // namespace

namespace {

TEST(GameResizableCameraPreviewQml, DraggingTheHandleResizesWithAReadout)
{
    QmlTestHarness harness;
    QObject *card = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            property alias card: card
            GameResizableCameraPreview {
                id: card
                objectName: "card"
                previewWidth: 300.5
                Rectangle { anchors.fill: parent; color: "black" }
            }
        }
    )", {}, QSize(800, 600));
    ASSERT_TRUE(card);
    auto *preview = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("card")));
    ASSERT_TRUE(preview);
    // The card keeps 4:3, here 225.375 points high, without rounding.
    EXPECT_DOUBLE_EQ(preview->height(), 300.5 * 3 / 4);
    auto *readout = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("cameraPreviewSizeReadout")));
    ASSERT_TRUE(readout);
    EXPECT_FALSE(readout->isVisible());

    // Dragging the bottom-left handle to the left by 100 points.
    auto *handle = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("cameraPreviewResizeHandle")));
    ASSERT_TRUE(handle);
    const QPoint start = handle->mapToScene(QPointF(22, 22)).toPoint();
    QTest::mousePress(harness.window(), Qt::LeftButton, {}, start);
    // The handle is on the left, so moving left widens the card: 301.5 × 226.125, shown as 302 ×
    // 226. The height comes from the exact width; from the rounded 302 it would read 227.
    QTest::mouseMove(harness.window(), start + QPoint(-1, 0));
    harness.settle();
    EXPECT_TRUE(readout->isVisible());
    EXPECT_EQ(harness.property(QStringLiteral("cameraPreviewSizeReadoutText"), "text").toString(),
              QStringLiteral("302 × 226"));
    QTest::mouseMove(harness.window(), start + QPoint(-100, 0));
    harness.settle();
    // Measured from the press and not from the previous move: 300.5 + 100, not 301.5 + 100.
    EXPECT_DOUBLE_EQ(preview->property("previewWidth").toDouble(), 400.5);
    EXPECT_EQ(harness.property(QStringLiteral("cameraPreviewSizeReadoutText"), "text").toString(),
              QStringLiteral("401 × 300"));
    // Its digits are of one width: the readout does not jitter as the size counts.
    EXPECT_EQ(expectTabularFigures({readout}), QStringList{QStringLiteral("cameraPreviewSizeReadoutText")});
    QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, start + QPoint(-100, 0));
    harness.settle();
    EXPECT_FALSE(readout->isVisible());

    // A card of 300.5 points reads 301 × 225.
    preview->setProperty("previewWidth", 300.5);
    // A drag by nothing refreshes the readout without changing the width. Half a point rounds up,
    // and 225.375 rounds down.
    QMetaObject::invokeMethod(preview, "drag", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    harness.settle();
    EXPECT_EQ(harness.property(QStringLiteral("cameraPreviewSizeReadoutText"), "text").toString(),
              QStringLiteral("301 × 225"));
}

// A card under a bar that leaves the window too little room is drawn smaller, 20 points off the window's
// edge, its handle in reach; the chosen width comes back with the room. In a scrolling view it keeps its
// size, the view scrolls to it.
TEST(GameResizableCameraPreviewQml, ACardTheWindowCannotHoldShrinksToStayInside)
{
    QmlTestHarness harness;
    ASSERT_TRUE(harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Item {
            Rectangle {
                id: bar
                objectName: "bar"
                width: parent.width
                height: 100
            }
            Column {
                y: bar.height
                GameResizableCameraPreview {
                    objectName: "card"
                    previewWidth: 400
                }
            }
            Flickable {
                x: 500
                y: 500
                width: 200
                height: 100
                contentHeight: 400
                GameResizableCameraPreview {
                    objectName: "scrolledCard"
                    previewWidth: 400
                }
            }
        }
    )", {}, QSize(800, 600)));
    auto *card = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("card")));
    auto *bar = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("bar")));
    ASSERT_TRUE(card && bar);
    // Below the bar there are 600 - 100 - 20 = 480 points, so the 400-point card has its full
    // height.
    EXPECT_DOUBLE_EQ(card->height(), 300);

    bar->setHeight(400);
    harness.settle();
    // Now 180 points are left, and the width follows the height to 240.
    EXPECT_DOUBLE_EQ(card->height(), 600 - 400 - 20);
    EXPECT_DOUBLE_EQ(card->width(), 180 * 4 / 3.0);
    // Shrinking changes the drawn size alone. Were it written back to previewWidth, the card could
    // not return to 400 below.
    EXPECT_DOUBLE_EQ(card->property("previewWidth").toDouble(), 400);
    auto *handle = card->findChild<QQuickItem *>(QStringLiteral("cameraPreviewResizeHandle"));
    ASSERT_TRUE(handle);
    // The handle is checked by its own lower edge, as the card's being inside does not prove that
    // the handle is.
    EXPECT_LE(handle->mapRectToScene(QRectF(0, 0, handle->width(), handle->height())).bottom(), 600);

    bar->setHeight(100);
    harness.settle();
    EXPECT_DOUBLE_EQ(card->width(), 400);

    // By the window's rule this card, at y 500, would get 600 - 500 - 20 = 80 points; inside the
    // Flickable it keeps 400 × 3 / 4.
    EXPECT_DOUBLE_EQ(harness.find(QStringLiteral("scrolledCard"))->property("height").toDouble(), 300);
}

} // namespace
