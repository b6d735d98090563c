// The zodiac 2048 screen over a stand-in model: what shows for each model state, what each control
// calls, the camera menu's entries, and the board's pictures.
#include "FakeZodiac2048ScreenModel.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace {

// Each test owns one model and one harness, and open() replaces both, so a test can walk through
// several states in a loop. The view gets the model as a plain QObject pointer, which is why the
// harness has to be destroyed before the model at every point where either goes.
class Zodiac2048ScreenTest : public ::testing::Test
{
protected:
    // The expected texts are Chinese literals, so the language is set here for each test. It lives
    // in a shared object: the tests that switch to English or Russian leave it switched, and the
    // next SetUp puts it back.
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void TearDown() override
    {
        // The screen still calls stop on its model while it is being destroyed, so the model must
        // outlive the harness.
        harness.reset();
        model.reset();
    }

    // Builds a fresh screen whose model already holds the given state when the QML loads, so the
    // first bindings see it. A failed ASSERT in here ends open() only; the calling test runs on.
    void open(const QVariantMap &state = {}, QSize size = {1600, 1000})
    {
        // On a second call in the same test the old screen has to go first, because the assignment
        // below deletes the model it points to.
        harness.reset();
        model = std::make_unique<FakeZodiac2048ScreenModel>();
        // setProperty returns false for a name the model does not declare, so a misspelt key fails
        // here instead of quietly testing the default state.
        for (auto it = state.cbegin(); it != state.cend(); ++it)
            ASSERT_TRUE(model->setProperty(it.key().toUtf8(), it.value())) << it.key().toStdString();
        harness = std::make_unique<QmlTestHarness>();
        ASSERT_NE(harness->load("zodiac2048/HeadControlled2048GameView.qml",
                                {{"viewModel", QVariant::fromValue(static_cast<QObject *>(model.get()))}},
                                size),
                  nullptr);
        harness->settle();
    }

    // isVisible() takes hidden parents into account, but opacity() is the item's own: a parent
    // that has faded out does not count. An item that cannot be found counts as not shown.
    bool shown(const QString &name) const
    {
        auto *item = qobject_cast<QQuickItem *>(harness->find(name));
        return item && item->isVisible() && item->opacity() > 0;
    }
    QString text(const QString &name) const { return harness->property(name, "text").toString(); }

    // Sends a real mouse click to the window at the item's centre, so the press goes through Qt
    // Quick's own delivery: an item lying on top can take it, and a disabled control does not
    // react.
    void click(const QString &name)
    {
        auto *item = qobject_cast<QQuickItem *>(harness->find(name));
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
        harness->settle();
    }

    // Declared before the harness, so that the implicit destruction, which runs in reverse order,
    // also takes the screen down first.
    std::unique_ptr<FakeZodiac2048ScreenModel> model;
    std::unique_ptr<QmlTestHarness> harness;
};

// One row of the table below: the properties to set over the model's defaults, and the object
// names to look for. Items in neither list are not checked.
struct StateCase
{
    const char *name;
    QVariantMap state;
    QStringList shownItems;
    QStringList hiddenItems;
};

TEST_F(Zodiac2048ScreenTest, ShowsWhatTheModelStateAsksFor)
{
    // The rows name only what differs from the defaults. A selectedControlSource of 1 means the
    // earbuds; rows without it get the camera controls, such as zodiacPreviewSwitch in the first
    // one.
    const StateCase cases[] = {
        {"ready text: no status card, the hint without a pill",
         {{"statusMessage", "准备就绪，开始合成吧！"}},
         {"zodiacHeadHint", "zodiacPreviewSwitch", "zodiacCameraMenu"},
         {"zodiacStatusCard", "zodiacHeadTrackingPill", "zodiacEndOfGame", "permissionOverlay",
          "airPodsCalibrationOverlay", "zodiacCameraPreview", "zodiacCalibrateButton"}},
        {"no status at all", {}, {"zodiacHeadHint"}, {"zodiacStatusCard"}},
        {"another status and a head message: the card and the pill",
         {{"statusMessage", "AirPods 已校准，可以开始操控"}, {"headTrackingMessage", "未检测到人脸"}},
         {"zodiacStatusCard", "zodiacHeadTrackingPill"},
         {"zodiacHeadHint"}},
        {"camera not authorized", {{"shouldShowCameraPermission", true}, {"authorizationStatus", "notDetermined"}},
         {"permissionOverlay"}, {"zodiacEndOfGame", "airPodsCalibrationOverlay"}},
        {"camera picture", {{"hasHeadTrackerSession", true}}, {"zodiacCameraPreview"}, {}},
        {"camera picture switched off", {{"hasHeadTrackerSession", true}, {"showCameraPreview", false}}, {},
         {"zodiacCameraPreview"}},
        {"earbuds: correction controls and calibrate instead of the preview switch",
         {{"selectedControlSource", 1}, {"hasHeadTrackerSession", true}},
         {"zodiacCalibrateButton", "zodiacCorrectionControls"},
         {"zodiacPreviewSwitch", "zodiacCameraMenu", "zodiacCameraPreview", "airPodsCalibrationOverlay"}},
        {"earbuds calibration wanted", {{"selectedControlSource", 1}, {"shouldShowAirPodsCalibration", true}},
         {"airPodsCalibrationOverlay"}, {"permissionOverlay", "zodiacEndOfGame"}},
        {"game over", {{"isGameOver", true}}, {"zodiacEndOfGame", "zodiacBanner"}, {}},
    };
    for (const StateCase &c : cases) {
        // The rows share the same assertion lines, so the trace is what tells which state failed.
        SCOPED_TRACE(c.name);
        open(c.state);
        for (const QString &name : c.shownItems)
            EXPECT_TRUE(shown(name)) << name.toStdString();
        for (const QString &name : c.hiddenItems)
            EXPECT_FALSE(shown(name)) << name.toStdString();
    }
}

TEST_F(Zodiac2048ScreenTest, TheBannerTellsVictoryBeforeGameOver)
{
    struct Case
    {
        bool victory, gameOver;
        const char *title, *message;
    };
    // The middle row decides the precedence: with both flags set, the victory texts are expected,
    // not the game over ones.
    const Case cases[] = {{true, false, "恭喜", "你唤醒了十二生肖的极致力量！"},
                          {true, true, "恭喜", "你唤醒了十二生肖的极致力量！"},
                          {false, true, "游戏结束", "棋盘已满，练习再来一次吧。"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        open({{"isVictory", c.victory}, {"isGameOver", c.gameOver}});
        EXPECT_TRUE(shown("zodiacBanner"));
        EXPECT_EQ(text("bannerTitle"), c.title);
        EXPECT_EQ(text("bannerMessage"), c.message);
    }
}

TEST_F(Zodiac2048ScreenTest, ControlsCallTheModel)
{
    // Victory brings up the banner whose two buttons are clicked first. Loading the screen has
    // already logged start, and model->calls keeps growing through the test, so later expectations
    // include the earlier entries.
    open({{"isVictory", true}});
    EXPECT_EQ(model->calls, QStringList{"start"});
    // dismissRequested belongs to the QML root, so there is no C++ member pointer for it and the
    // spy uses the string form.
    QSignalSpy dismissed(harness->root(), SIGNAL(dismissRequested()));
    click("bannerRestartButton");
    click("bannerExitButton");
    EXPECT_EQ(dismissed.count(), 1);

    // Restarting from the banner leaves the fake's flag as it was, so the test clears it by hand
    // before it uses the controls of the running game.
    model->setProperty("isVictory", false);
    // The end-of-game cover has faded out.
    ASSERT_TRUE(harness->waitFor([&] { return !shown("zodiacEndOfGame"); }));
    click("zodiacRestartButton");
    click("zodiacBackButton");
    EXPECT_EQ(dismissed.count(), 2);
    // The two switches write the model's properties rather than call a method, which is why the
    // call list below holds nothing for them.
    click("zodiacPreviewSwitch");
    EXPECT_FALSE(model->showCameraPreview);
    click("zodiacSoundSwitch");
    EXPECT_FALSE(model->isSoundEnabled);
    // One restartGame comes from the banner and one from zodiacRestartButton; the exit and back
    // buttons only emit the signal.
    EXPECT_EQ(model->calls, (QStringList{"start", "restartGame", "restartGame"}));

    // Only the screen is destroyed here; the fixture still holds the model, so its last call can
    // be read.
    harness.reset();
    EXPECT_EQ(model->calls.last(), "stop");
}

// The source picker asks for the source that was clicked: clicking the one in use asks for it again
// (the model keeps it) instead of switching a camera player over to the earbuds.
TEST_F(Zodiac2048ScreenTest, TheSourcePickerAsksForTheClickedSource)
{
    for (const int selected : {0, 1}) {
        SCOPED_TRACE(selected == 0 ? "camera in use" : "earbuds in use");
        open({{"selectedControlSource", selected}});
        // Drops what opening the screen logged, leaving just the two clicks to compare.
        model->calls.clear();
        click("cameraSourceButton");
        click("airPodsSourceButton");
        EXPECT_EQ(model->calls, (QStringList{"selectControlSource 0", "selectControlSource 1"}));
        // The mark follows the model's property, not the last click. With 0 selected, the earbuds
        // button is clicked last, yet the camera button stays marked because the fake only logs
        // the request.
        const QString marked = selected == 0 ? "cameraSourceButton" : "airPodsSourceButton";
        const QString other = selected == 0 ? "airPodsSourceButton" : "cameraSourceButton";
        EXPECT_TRUE(harness->property(marked, "selected").toBool());
        EXPECT_FALSE(harness->property(other, "selected").toBool());
        EXPECT_EQ(harness->property("cameraSourceButton", "help").toString(), "摄像头操控");
        EXPECT_EQ(harness->property("airPodsSourceButton", "help").toString(), "AirPods操控");
    }
    // Switches the language under the screen left from the last pass, so the help texts must
    // change without a reload.
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    harness->settle();
    EXPECT_EQ(harness->property("airPodsSourceButton", "help").toString(), "AirPods Control");
    EXPECT_EQ(harness->property("cameraSourceButton", "help").toString(), "Camera Control");
}

TEST_F(Zodiac2048ScreenTest, TheEarbudsPermissionButtonOpensTheSettingsAndComingBackRechecks)
{
    open({{"selectedControlSource", 1}, {"shouldShowAirPodsCalibration", true}});
    model->calls.clear(); // the window's first activation may already have asked for a recheck
    EXPECT_FALSE(shown("calibrationPermissionButton"));
    // Assigning the plain member notifies nobody, so stateChanged is emitted by hand to make the
    // screen read the title. The button appears only once there is one.
    model->airPodsPermissionActionTitle = "打开蓝牙设置";
    emit model->stateChanged();
    harness->settle();
    ASSERT_TRUE(shown("calibrationPermissionButton"));
    EXPECT_EQ(text("calibrationPermissionButton"), "打开蓝牙设置");
    click("calibrationPermissionButton");
    EXPECT_EQ(model->calls, QStringList{"openAirPodsPermissionSettings"});

    // Leaving the application asks nothing; coming back asks the model to read the permissions again.
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    harness->settle();
    EXPECT_EQ(model->calls.count("recheckAirPodsPermissions"), 0);
    // These calls inject the state change a platform plugin would report, so no window manager has
    // to switch applications.
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    harness->settle();
    EXPECT_EQ(model->calls, (QStringList{"openAirPodsPermissionSettings", "recheckAirPodsPermissions"}));
}

TEST_F(Zodiac2048ScreenTest, TheCalibrateButtonWaitsUntilCalibratingIsPossible)
{
    open({{"selectedControlSource", 1}});
    auto *button = qobject_cast<QQuickItem *>(harness->find("zodiacCalibrateButton"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    // The click lands on a disabled button and must not reach the model. The list is searched
    // rather than compared whole, since it also holds calls from opening the screen.
    click("zodiacCalibrateButton");
    EXPECT_FALSE(model->calls.contains("presentAirPodsCalibration"));

    // The button found earlier is kept and checked again: it must become enabled in place.
    model->setProperty("canCalibrateAirPods", true);
    harness->settle();
    EXPECT_TRUE(button->isEnabled());
    click("zodiacCalibrateButton");
    EXPECT_TRUE(model->calls.contains("presentAirPodsCalibration"));
}

TEST_F(Zodiac2048ScreenTest, TheCameraMenuListsTheCamerasThenRefresh)
{
    open();
    QObject *menu = harness->find("zodiacCameraMenu")->property("menu").value<QObject *>();
    ASSERT_TRUE(menu);
    // No cameras: only the divider and the refresh entry.
    EXPECT_EQ(menu->property("count").toInt(), 2);
    QQuickItem *first = nullptr;
    // The call runs directly in this thread, so the returned item is set as soon as invokeMethod
    // comes back.
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "cameraMenuDivider");

    model->setProperty("availableCameras", QVariantList{QVariantMap{{"id", "a"}, {"name", "内置摄像头"}, {"isExternal", false}},
                                                        QVariantMap{{"id", "b"}, {"name", "USB Cam"}, {"isExternal", true}}});
    model->setProperty("selectedCamera", QVariantMap{{"id", "b"}, {"name", "USB Cam"}, {"isExternal", true}});
    harness->settle();
    // Two cameras at 0 and 1, the divider at 2 and refresh at 3. That is why the entry read next
    // is camera b and the last one triggered is refresh.
    EXPECT_EQ(menu->property("count").toInt(), 4);
    QQuickItem *entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 1));
    ASSERT_TRUE(entry);
    // The camera's own name, as it comes, and the check mark on the selected one.
    EXPECT_EQ(entry->property("text").toString(), "USB Cam");
    EXPECT_TRUE(entry->property("isChecked").toBool());
    // Emits the entry's signal as choosing it would, without having to open the popup.
    QMetaObject::invokeMethod(entry, "triggered");
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 3));
    ASSERT_TRUE(entry);
    QMetaObject::invokeMethod(entry, "triggered");
    // mid(1) skips the start logged when the screen opened.
    EXPECT_EQ(model->calls.mid(1), (QStringList{"selectCamera b", "refreshAvailableCameras"}));
}

// A drag stores the width as dragged; the picture and its column grow only as far as the window allows,
// and the board gives up the width.
TEST_F(Zodiac2048ScreenTest, DraggingThePictureWidensTheRightColumnUpToItsCap)
{
    // A window tall enough for the whole picture below the settings.
    open({{"hasHeadTrackerSession", true}}, {1600, 1200});
    QObject *screen = harness->root();
    QObject *preview = harness->find("zodiacCameraPreview");
    ASSERT_TRUE(preview);
    const double areaWidth = harness->property("zodiacPlayArea", "width").toDouble();
    // The column may take 28 % of the play area less 48, but never less than 320: an area 1600
    // wide gives 0.28 × 1552 = 434.56, while one 1000 wide gives 266.56 and so 320.
    const double cap = std::max(0.28 * (areaWidth - 48), 320.0);
    // The undragged width is 360, so a cap at or below that would leave no growth to observe.
    ASSERT_GT(cap, 360);
    EXPECT_DOUBLE_EQ(preview->property("previewWidth").toDouble(), 360);
    EXPECT_DOUBLE_EQ(harness->property("zodiacRightColumn", "width").toDouble(), 360);
    const double boardBefore = harness->property("zodiacBoard", "width").toDouble();

    // What a drag step does to the picture.
    preview->setProperty("previewWidth", cap + 200);
    harness->settle();
    EXPECT_DOUBLE_EQ(screen->property("cameraPreviewWidth").toDouble(), cap + 200);
    EXPECT_DOUBLE_EQ(preview->property("previewWidth").toDouble(), cap);
    EXPECT_DOUBLE_EQ(harness->property("zodiacRightColumn", "width").toDouble(), cap);
    // The board must not grow; an unchanged width is accepted too.
    EXPECT_LE(harness->property("zodiacBoard", "width").toDouble(), boardBefore);

    // Without the picture the column is back to 320; the stored width waits for the picture's return.
    model->setProperty("showCameraPreview", false);
    harness->settle();
    EXPECT_DOUBLE_EQ(harness->property("zodiacRightColumn", "width").toDouble(), 320);
    EXPECT_DOUBLE_EQ(screen->property("cameraPreviewWidth").toDouble(), cap + 200);
}

// Where the window is low, the picture is as wide as the room below the settings lets it be seen whole,
// until the player drags it to a size of their own.
TEST_F(Zodiac2048ScreenTest, ThePictureFitsBelowTheSettingsUntilDragged)
{
    open({{"hasHeadTrackerSession", true}}, {1600, 1000});
    auto *preview = qobject_cast<QQuickItem *>(harness->find("zodiacCameraPreview"));
    auto *column = qobject_cast<QQuickItem *>(harness->find("zodiacRightColumn"));
    ASSERT_TRUE(preview && column);
    const double fitted = preview->property("previewWidth").toDouble();
    // In the 1200 high window of the test above the same picture is 360 wide, so a smaller value
    // shows that the height limits it here.
    EXPECT_LT(fitted, 360);
    EXPECT_GE(fitted, 244);
    // The picture's rectangle is mapped into the column's coordinates to compare bottom edges;
    // half a pixel is allowed for rounding.
    EXPECT_LE(preview->mapRectToItem(column, QRectF(0, 0, preview->width(), preview->height())).bottom(),
              column->height() + 0.5);

    // Once a width has been set, it is used as given and the fitting no longer replaces it.
    preview->setProperty("previewWidth", 350);
    harness->settle();
    EXPECT_DOUBLE_EQ(preview->property("previewWidth").toDouble(), 350);
    EXPECT_DOUBLE_EQ(harness->root()->property("cameraPreviewWidth").toDouble(), 350);
}

// Where the right column has no room for the whole picture, it goes under the help card, as wide as the
// help column, and the right column keeps its width without it.
TEST_F(Zodiac2048ScreenTest, ThePictureGoesUnderTheHelpCardWhereOnlyThatColumnHasRoom)
{
    open({{"hasHeadTrackerSession", true}}, {1600, 860});
    auto *preview = qobject_cast<QQuickItem *>(harness->find("zodiacCameraPreview"));
    auto *help = qobject_cast<QQuickItem *>(harness->find("zodiacHelpColumn"));
    ASSERT_TRUE(preview && help);
    // The picture must really sit inside the help column's item tree, not just be drawn over it.
    EXPECT_TRUE(help->isAncestorOf(preview));
    const QRectF inHelp = preview->mapRectToItem(help, QRectF(0, 0, preview->width(), preview->height()));
    EXPECT_GE(inHelp.left(), 0);
    EXPECT_LE(inHelp.right(), help->width() + 0.5);
    EXPECT_LE(inHelp.bottom(), help->height() + 0.5);
    EXPECT_GE(preview->width(), 244);
    // 320 is the column's width without a picture, the same as when the preview is switched off.
    EXPECT_DOUBLE_EQ(harness->property("zodiacRightColumn", "width").toDouble(), 320);
}

// A header text too long for its room shrinks to 70 % of its size at "Large · 1×" and no further, at
// every display size, then wraps: at "Largest · 2×" in the screen the smallest window leaves, the subtitle
// used to shrink to about a quarter of its size there instead. The sizes are the screen's in that window.
TEST_F(Zodiac2048ScreenTest, AHeaderTextShrinksToSeventyPercentOfItsSizeAtOneTimesThenWraps)
{
    // Set before the screen loads; SetUp had chosen Chinese.
    LocalizationManager::shared().setLanguage(AppLanguage::russian);
    model = std::make_unique<FakeZodiac2048ScreenModel>();
    struct Case
    {
        const char *mode;
        double growth;
        QSize size;
    };
    // Growth 1 and growth 2 must both end at the same 21 px, so the limit does not scale with the
    // display size.
    for (const Case &c : {Case{"automatic", 1, {460, 560}}, Case{"television", 2, {598, 560}}}) {
        SCOPED_TRACE(c.mode);
        // The model is shared by both passes, but the old screen goes before the new one loads.
        harness.reset();
        harness = std::make_unique<QmlTestHarness>();
        // open() loads the view alone, while this test needs it inside an AppDisplayLayout. The
        // mode is pasted between the quotes of the QML source, and the model passes through the
        // layout's required property to the view.
        ASSERT_TRUE(harness->loadInline(QByteArray(R"(
import QtQuick
import Zadadur
AppDisplayLayout {
    id: layout
    required property QtObject model
    mode: ")") + c.mode + R"("
    HeadControlled2048GameView {
        anchors.fill: parent
        viewModel: layout.model
    }
}
)",
                                        {{"model", QVariant::fromValue(static_cast<QObject *>(model.get()))}}, c.size));
        harness->settle();
        // Makes sure the mode took effect before any size is measured.
        ASSERT_DOUBLE_EQ(harness->root()->property("growth").toDouble(), c.growth);
        auto *subtitle = qobject_cast<QQuickItem *>(harness->find("zodiacSubtitle"));
        ASSERT_TRUE(subtitle);
        // 20 points at the multiplier 1.5 of "Large · 1×": 30 px, and 70 % of that.
        EXPECT_EQ(subtitle->property("font").value<QFont>().pixelSize(), 21);
        EXPECT_GE(subtitle->property("lineCount").toInt(), 2) << subtitle->property("text").toString().toStdString();
        // Wrapped lines must also fit the width, so the text neither shrinks further nor runs
        // over.
        EXPECT_LE(subtitle->property("contentWidth").toReal(), subtitle->width() + 0.5);
    }
}

TEST_F(Zodiac2048ScreenTest, TheBoardShowsAnimalsAQuestionMarkOrAnEmptyWell)
{
    // The names are tile_row_column, and only the first row is looked at: 2 and 2048 have
    // pictures, 0 is an empty well and 4096 gets the question mark.
    open({{"tiles", QVariantList{QVariantList{2, 0, 4096, 2048}, QVariantList{0, 0, 0, 0}, QVariantList{0, 0, 0, 0},
                                 QVariantList{0, 0, 0, 0}}}});
    struct Case
    {
        const char *tile;
        bool picture, questionMark;
    };
    for (const Case &c : {Case{"tile_0_0", true, false}, Case{"tile_0_1", false, false},
                          Case{"tile_0_2", false, true}, Case{"tile_0_3", true, false}}) {
        SCOPED_TRACE(c.tile);
        auto *tile = qobject_cast<QQuickItem *>(harness->find(c.tile));
        ASSERT_TRUE(tile);
        const QString source = tile->property("imageSource").toString();
        EXPECT_EQ(!source.isEmpty(), c.picture) << source.toStdString();
        // Stays false when the tile has no such child, so a missing symbol and a hidden one count
        // the same.
        bool questionMarkShown = false;
        for (QQuickItem *child : tile->childItems())
            if (child->objectName() == "tileUnknownSymbol")
                questionMarkShown = child->isVisible();
        EXPECT_EQ(questionMarkShown, c.questionMark);
    }
    EXPECT_TRUE(harness->property("tile_0_0", "imageSource").toString().endsWith("/Rat.svg"));
}

} // namespace
