// The training-ball onboarding offscreen, its tutorial and game screens replaced by stand-ins with the
// same signals: the phase each start leads to by stored flag and permission, the start label, learning
// again, the flag stored before the game shows, the permission card by status, and a closed screen
// deleted whole.
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/AppPalette.h"
#include "trainingball/Game3DOnboardingServices.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Onboarding
{
    // Read through a callback at every query, so a test can change the permission while the view
    // is open.
    CameraAuthorizationStatus status = CameraAuthorizationStatus::authorized;
    QString settingsFile = TestEnvironment::root() + u"/onboarding.ini"_s;
    // Empty until the view asks for camera access; a test then calls it to play the user's answer.
    std::function<void(bool)> pendingAnswer;
    int settingsOpened = 0;
    std::unique_ptr<Game3DOnboardingServices> services;
    std::unique_ptr<QQmlComponent> tutorialStandIn;
    std::unique_ptr<QQmlComponent> gameStandIn;
    QmlTestHarness harness;

    // Without storedFlag the key stays absent, which storedFlag() reports as nullopt; passing
    // false writes the key, a different starting state.
    explicit Onboarding(CameraAuthorizationStatus initial, std::optional<bool> storedFlag = std::nullopt)
        : status(initial)
    {
        // The expected texts in the tests are Chinese literals, so the language is fixed before
        // any view loads.
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        // The path is the same for every fixture, so a flag left by an earlier case has to go
        // before this case's own is written.
        QFile::remove(settingsFile);
        if (storedFlag)
            settings()->setValue(Game3DOnboardingSettings::tutorialCompletedKey, *storedFlag);

        Game3DOnboardingServices::Dependencies d;
        d.openSettings = [this] { return settings(); };
        d.authorizationStatus = [this] { return status; };
        d.requestAccess = [this](std::function<void(bool)> completion) { pendingAnswer = std::move(completion); };
        d.openPrivacySettings = [this] { ++settingsOpened; };
        d.howToPlayImage = [] { return QUrl(); };
        services = std::make_unique<Game3DOnboardingServices>(d);

        // Made here rather than as an initialiser: the harness is the last member, so its engine
        // exists only once the constructor body runs.
        tutorialStandIn = std::make_unique<QQmlComponent>(&harness.engine());
        tutorialStandIn->setData("import QtQuick\nItem { objectName: \"tutorialStandIn\"; signal complete(); "
                                 "signal reset() }",
                                 QUrl());
        gameStandIn = std::make_unique<QQmlComponent>(&harness.engine());
        // What the flag says as the game screen is made.
        gameStandIn->setData("import QtQuick\nItem { objectName: \"gameStandIn\"; signal dismissRequested(); "
                             "property var flagWhenShown: null; "
                             "Component.onCompleted: flagWhenShown = parent.parent.services.storedTutorialCompleted() }",
                             QUrl());
    }

    // Opens the file anew for each caller, who owns the result; destroying a QSettings writes out
    // its pending changes, so a temporary is enough to store a value.
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    }

    std::optional<bool> storedFlag() const
    {
        const auto s = settings();
        // Tells a key never written from one stored as false, which the value alone would not
        // show.
        if (!s->contains(Game3DOnboardingSettings::tutorialCompletedKey))
            return std::nullopt;
        return Game3DOnboardingSettings::tutorialCompleted(*s);
    }

    QObject *open()
    {
        // The catalogue passes the stored flag in.
        const auto s = settings();
        QObject *root = harness.load(u"trainingball/Game3DOnboardingView.qml"_s,
                                     {{u"services"_s, QVariant::fromValue(services.get())},
                                      {u"tutorialCompleted"_s, Game3DOnboardingSettings::tutorialCompleted(*s)},
                                      {u"tutorialScreen"_s, QVariant::fromValue(tutorialStandIn.get())},
                                      {u"gameScreen"_s, QVariant::fromValue(gameStandIn.get())}},
                                     QSize(900, 1500));
        // Lets the view come to rest before a test reads its phase or clicks in it.
        harness.settle();
        return root;
    }

    QString phase() const { return harness.root()->property("phase").toString(); }
    // False for a missing item as well as a hidden one. isVisible() also takes hidden ancestors
    // into account, so an item inside a hidden card counts as not shown.
    bool shown(const QString &name) const
    {
        auto *item = qobject_cast<QQuickItem *>(harness.find(name));
        return item && item->isVisible();
    }
    QString text(const QString &name) const { return harness.property(name, "text").toString(); }

    // Requires a visible item but not an enabled one, so tests can click a disabled button and
    // check that nothing follows. A failed ASSERT here leaves only this helper; the calling test
    // goes on.
    void click(const QString &name)
    {
        auto *item = qobject_cast<QQuickItem *>(harness.find(name));
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        // The mouse event needs a point in the window, not in the item: a 200 by 50 button at
        // scene position (100, 300) is clicked at (200, 325).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }

    // A signal of the screen the current phase shows.
    void emitFromScreen(const QString &objectName, const char *signal)
    {
        QObject *screen = harness.root()->property("currentScreen").value<QObject *>();
        // The name check ties the signal to the expected phase: emitting for the tutorial while
        // the game is current fails instead of reaching the wrong screen.
        ASSERT_TRUE(screen && screen->objectName() == objectName) << objectName.toStdString();
        QMetaObject::invokeMethod(screen, signal);
        harness.settle();
    }
};

} // namespace

TEST(Game3DOnboardingQml, StartLeadsByStoredFlagAndPermission)
{
    struct Case
    {
        const char *name;
        std::optional<bool> flag;
        CameraAuthorizationStatus status;
        const char *label;
        bool resetShown;
        const char *phaseAfterStart;
    };
    using S = CameraAuthorizationStatus;
    // An absent flag and a stored false give the same label and no reset button. Permission
    // decides separately whether start works: with the flag true, authorized leads to the game and
    // denied stays at the intro.
    const Case cases[] = {
        {"first launch", std::nullopt, S::authorized, "开始新手引导", false, "tutorial"},
        {"tutorial done", true, S::authorized, "开始练习", true, "game"},
        {"tutorial done, no camera", true, S::denied, "开始练习", true, "intro"},
        {"stored false, camera undecided", false, S::notDetermined, "开始新手引导", false, "intro"},
    };
    for (const Case &c : cases) {
        Onboarding o(c.status, c.flag);
        ASSERT_NE(o.open(), nullptr) << c.name;
        EXPECT_EQ(o.phase(), "intro") << c.name << ": every opening starts at the intro";
        EXPECT_EQ(o.text("startButton"), c.label) << c.name;
        EXPECT_EQ(o.shown("resetButton"), c.resetShown) << c.name;
        EXPECT_EQ(o.harness.property("startButton", "enabled").toBool(), c.status == S::authorized) << c.name;
        // In the two cases without permission the button is visible but disabled, so this click
        // must leave the phase at the intro.
        o.click("startButton");
        EXPECT_EQ(o.phase(), c.phaseAfterStart) << c.name;
        if (QString(c.phaseAfterStart) == "tutorial") {
            EXPECT_TRUE(o.shown("tutorialStandIn")) << c.name;
        } else if (QString(c.phaseAfterStart) == "game") {
            EXPECT_TRUE(o.shown("gameStandIn")) << c.name;
        }
    }
}

TEST(Game3DOnboardingQml, LearningAgainClearsTheFlagAndLeadsToTheTutorial)
{
    Onboarding o(CameraAuthorizationStatus::authorized, true);
    ASSERT_NE(o.open(), nullptr);
    o.click("resetButton");
    // An empty optional does not equal false, so this passes only if the key is still stored, with
    // the value false; removing it would fail.
    EXPECT_EQ(o.storedFlag(), false);
    EXPECT_EQ(o.phase(), "intro");
    EXPECT_EQ(o.text("startButton"), "开始新手引导");
    EXPECT_FALSE(o.shown("resetButton"));
    o.click("startButton");
    EXPECT_EQ(o.phase(), "tutorial");
}

TEST(Game3DOnboardingQml, TutorialEndsStoreTheFlagBeforeTheNextPhaseShows)
{
    Onboarding o(CameraAuthorizationStatus::authorized);
    QObject *root = o.open();
    ASSERT_NE(root, nullptr);
    o.click("startButton");
    ASSERT_EQ(o.phase(), "tutorial");

    // The tutorial's reset: stored false, back at the intro.
    o.emitFromScreen("tutorialStandIn", "reset");
    // No flag was stored at the start, so false here shows that the reset itself wrote the key.
    EXPECT_EQ(o.storedFlag(), false);
    EXPECT_EQ(o.phase(), "intro");

    // Completion: the game stand-in reads the stored flag as it is made.
    o.click("startButton");
    ASSERT_EQ(o.phase(), "tutorial");
    o.emitFromScreen("tutorialStandIn", "complete");
    EXPECT_EQ(o.phase(), "game");
    // The property starts as null, so true requires both that the handler ran and that the flag
    // was already in the settings by then. Storing it after the switch to the game would leave
    // false here.
    EXPECT_EQ(root->property("currentScreen").value<QObject *>()->property("flagWhenShown"), QVariant(true));
    // The view's own property is checked apart from the settings file, since open() passed it in
    // as a plain value at load.
    EXPECT_TRUE(root->property("tutorialCompleted").toBool());
    EXPECT_FALSE(o.shown("backButton")) << "the game has its own close button";

    // Stored for later openings, which then offer practice.
    EXPECT_EQ(o.storedFlag(), true);
}

TEST(Game3DOnboardingQml, PermissionCardByStatus)
{
    struct Case
    {
        const char *name;
        CameraAuthorizationStatus status;
        const char *message;
        const char *colour; // an AppPalette property
        const char *button;
    };
    using S = CameraAuthorizationStatus;
    const Case cases[] = {
        {"not determined", S::notDetermined, "该功能需要使用相机识别姿态，请授权使用相机的权限。", "primary", "授权使用相机"},
        {"denied", S::denied, "相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。",
         "red", "前往设置"},
        {"restricted", S::restricted,
         "相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。", "red", "前往设置"},
    };
    for (const Case &c : cases) {
        Onboarding o(c.status);
        ASSERT_NE(o.open(), nullptr) << c.name;
        EXPECT_TRUE(o.shown("permissionCard")) << c.name;
        EXPECT_EQ(o.text("permissionTitle"), "相机权限") << c.name;
        EXPECT_EQ(o.text("permissionMessage"), c.message) << c.name;
        // Colours are looked up by the property name in the table, so the test follows the palette
        // instead of repeating colour values.
        AppPalette appPalette;
        QObject *palette = &appPalette;
        EXPECT_EQ(o.harness.property("permissionMessage", "color").value<QColor>(),
                  palette->property(c.colour).value<QColor>())
            << c.name;
        EXPECT_EQ(o.text("permissionButton"), c.button) << c.name;
        EXPECT_EQ(o.harness.property("startButtonBackground", "color").value<QColor>(),
                  palette->property("gray").value<QColor>())
            << c.name;

        o.click("permissionButton");
        // Only an undecided permission can still be requested. Denied and restricted must open the
        // settings once and leave pendingAnswer empty.
        if (c.status == S::notDetermined) {
            EXPECT_EQ(o.settingsOpened, 0) << c.name;
            ASSERT_TRUE(o.pendingAnswer) << c.name;
            // Granted: the card gives way and start turns to the accent colour.
            o.status = S::authorized;
            // The status was changed first, so a query made while the answer is handled already
            // agrees with it.
            o.pendingAnswer(true);
            // Waits for the card to go rather than expecting it hidden as soon as the callback
            // returns.
            EXPECT_TRUE(o.harness.waitFor([&] { return !o.shown("permissionCard"); })) << c.name;
            EXPECT_TRUE(o.harness.property("startButton", "enabled").toBool()) << c.name;
            EXPECT_EQ(o.harness.property("startButtonBackground", "color").value<QColor>(),
                      palette->property("accent").value<QColor>())
                << c.name;
        } else {
            EXPECT_EQ(o.settingsOpened, 1) << c.name;
            EXPECT_FALSE(o.pendingAnswer) << c.name;
            o.click("startButton");
            EXPECT_EQ(o.phase(), "intro") << c.name;
        }
    }
}

// Closed, a screen made for the stack and owned by the engine's JavaScript is deleted whole, even when a
// collection falls in its teardown: here the game screen's Component.onDestruction runs one, as any
// allocation of the handlers there may. Made without a parent, it is one the collector may take.
TEST(Game3DOnboardingQml, AClosedScreenGoesWholeWhenACollectionFallsInItsTeardown)
{
    Onboarding o(CameraAuthorizationStatus::authorized, true);
    // Declared after the fixture, so it is destroyed before the engine it was made with.
    QQmlComponent collectingGame(&o.harness.engine());
    collectingGame.setData("import QtQuick\nItem { signal dismissRequested(); Component.onDestruction: gc() }", QUrl());
    QObject *stack = o.harness.loadInline(R"(
        import QtQuick
        import QtQuick.Controls
        StackView {
            initialItem: Item {}
            function open(properties) {
                const component = Qt.createComponent("qrc:/qt/qml/Zadadur/trainingball/Game3DOnboardingView.qml")
                const screen = component.createObject(null, properties)
                push(screen, {}, StackView.Immediate)
                return screen
            }
            function close() { pop(null, StackView.Immediate) }
        })",
                                          {}, {900, 1500});
    ASSERT_NE(stack, nullptr);
    // Passing the phase in opens the view directly on the game screen, with no click on start.
    const QVariantMap properties{{u"services"_s, QVariant::fromValue(o.services.get())},
                                 {u"tutorialCompleted"_s, true},
                                 {u"phase"_s, u"game"_s},
                                 {u"gameScreen"_s, QVariant::fromValue(&collectingGame)}};
    QVariant made;
    QMetaObject::invokeMethod(stack, "open", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, properties));
    // A QPointer turns null when its object is deleted and does not keep it alive, so it can
    // witness the deletion.
    const QPointer<QObject> screen = made.value<QObject *>();
    // Drops the returned value, so that the test holds nothing but the QPointer.
    made.clear();
    ASSERT_TRUE(screen);
    o.harness.settle();

    // pop(null) unwinds the stack to its initial item, which takes the onboarding screen off.
    QMetaObject::invokeMethod(stack, "close");
    o.harness.settle();
    // Deletions requested with deleteLater() wait for an event loop to carry them out; the test
    // runs inside none, so they are delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
}
