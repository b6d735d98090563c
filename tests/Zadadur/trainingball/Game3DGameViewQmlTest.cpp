// The training-ball screen offscreen, its 3D layer replaced by a plain item, over a model on a fake
// clock: the heads-up display and the play button, the overlays by the model's state, the camera menu,
// and closing.
#include "Game3DGameTestSupport.h"
#include "QmlTestHarness.h"
#include "localization/LocalizationManager.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Loads the real screen over a model the test owns, with a plain item in place of the 3D layer, so
// the overlays, texts and buttons can be checked without drawing a scene. Each test builds a
// ScreenFixture, loads the view with open(), changes the model or clicks, and then reads items
// back by name. The fixture must be declared before the harness: locals are destroyed in reverse,
// so the view goes before the model it shows.
class Game3DGameViewQml : public testing::Test
{
protected:
    // The language belongs to a shared manager and the expected texts are Chinese, so it is set
    // before each test.
    void SetUp() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    // The screen over a model with the given camera status and cameras.
    QObject *open(QmlTestHarness &harness, Game3DFixture &f)
    {
        // Held in a member because the view receives only a raw pointer to the component, which
        // has to stay valid after open() returns.
        plainLayer = std::make_unique<QQmlComponent>(&harness.engine());
        plainLayer->setData("import QtQuick\nItem {}", QUrl());
        QObject *root = harness.load(u"trainingball/Game3DGameView.qml"_s,
            {{u"model"_s, QVariant::fromValue(f.model.get())},
                {u"sceneLayer"_s, QVariant::fromValue(plainLayer.get())}},
            QSize(900, 600));
        harness.settle();
        return root;
    }

    // Sends a real mouse press through the window at the item's centre instead of calling a
    // handler, so whatever lies on top there gets the click. The ASSERT leaves only this helper;
    // the calling test carries on.
    static void click(QmlTestHarness &harness, const QString &name)
    {
        auto *item = qobject_cast<QQuickItem *>(harness.find(name));
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }

    // isVisible() also takes the parents into account, so an item inside a hidden overlay is not
    // shown. An item that isn't found counts as not shown too.
    static bool shown(QmlTestHarness &harness, const QString &name)
    {
        auto *item = qobject_cast<QQuickItem *>(harness.find(name));
        return item && item->isVisible();
    }

    static QString text(QmlTestHarness &harness, const QString &name)
    {
        return harness.property(name, "text").toString();
    }

    std::unique_ptr<QQmlComponent> plainLayer;
};

// The base constructor has already built a model; this one replaces it with a model that has
// cameras and a permission status, on the same fake time, so finishIntro() still drives it.
struct ScreenFixture : Game3DFixture
{
    CameraAuthorizationStatus status = CameraAuthorizationStatus::authorized;
    int accessRequests = 0;
    QStringList storedCameras;

    explicit ScreenFixture(CameraAuthorizationStatus initial = CameraAuthorizationStatus::authorized)
        : status(initial)
    {
        Game3DGameViewModel::Dependencies d = fakeDependencies(time);
        d.authorizationStatusProvider = [this] { return status; };
        // Counts the request and never calls back, so the permission question stays unanswered and
        // the status stays as the test set it.
        d.requestAccessHandler = [this](std::function<void(bool)>) { ++accessRequests; };
        d.availableCamerasProvider = [] {
            QList<CameraDeviceInfo> cameras;
            for (const char *id : {"cam-a", "cam-b"}) {
                CameraDeviceInfo camera;
                camera.id = QString::fromLatin1(id);
                camera.name = QStringLiteral("Camera ") + camera.id;
                cameras.append(camera);
            }
            return cameras;
        };
        // The first camera wins, so cam-a is the starting choice.
        d.resolveCamera = [](const QList<CameraDeviceInfo> &cameras) {
            return cameras.isEmpty() ? std::nullopt : std::optional<CameraDeviceInfo>(cameras.front());
        };
        d.storePreferredCamera = [this](const QString &id) { storedCameras.append(id); };
        model = std::make_unique<Game3DGameViewModel>(resources.path(), openStandardSettings(), std::move(d));
    }
};

} // namespace

TEST_F(Game3DGameViewQml, TheDisplayShowsTheModelAndPlayIsRefusedDuringTheIntro)
{
    ScreenFixture f;
    QmlTestHarness harness;
    ASSERT_TRUE(open(harness, f));
    EXPECT_EQ(text(harness, u"scoreText"_s), u"得分: 0"_s);
    EXPECT_EQ(text(harness, u"levelTitle"_s), u"关卡"_s);
    EXPECT_EQ(text(harness, u"levelProgress"_s), u"等待加载..."_s);
    EXPECT_TRUE(shown(harness, u"loadingOverlay"_s));

    // Thirty frames with a single landmark, handed over without a file. The scenario's id, "test",
    // is what appears in the level title below.
    f.apply(recordingWith(30, {{u"nose"_s}}));
    harness.settle();
    EXPECT_FALSE(shown(harness, u"loadingOverlay"_s));
    EXPECT_TRUE(shown(harness, u"levelIntroOverlay"_s));
    EXPECT_EQ(text(harness, u"levelIntroText"_s), u"第 1 关: test"_s);
    EXPECT_EQ(text(harness, u"levelTitle"_s), u"第 1 关: test"_s);
    click(harness, u"playPauseButton"_s);
    EXPECT_FALSE(f.model->isAnimating()) << "refused during the intro";

    // Only the fake clock moves here; the step scheduled for the end of the intro runs inside this
    // call.
    f.finishIntro();
    harness.settle();
    EXPECT_FALSE(shown(harness, u"levelIntroOverlay"_s));
    // Each row is checked before its click: playing once the intro ends, paused after the first
    // click, playing again after the second. The symbol names what a click would do, not the
    // current state.
    const struct
    {
        bool animating;
        const char *symbol;
    } states[] = {{true, "pause.fill"}, {false, "play.fill"}, {true, "pause.fill"}};
    for (const auto &s : states) {
        SCOPED_TRACE(s.symbol);
        EXPECT_EQ(f.model->isAnimating(), s.animating);
        EXPECT_EQ(harness.property(u"playPauseButton"_s, "symbolName").toString(), QString::fromLatin1(s.symbol));
        click(harness, u"playPauseButton"_s);
    }
}

TEST_F(Game3DGameViewQml, OverlaysFollowTheCameraStatusAndALoadFailure)
{
    const struct
    {
        CameraAuthorizationStatus status;
        bool overlay;
        // Not read for the authorized case, where no overlay is expected.
        const char *button; // empty: none
    } cases[] = {
        {CameraAuthorizationStatus::authorized, false, ""},
        {CameraAuthorizationStatus::notDetermined, true, "授权使用相机"},
        {CameraAuthorizationStatus::denied, true, "前往设置"},
        {CameraAuthorizationStatus::restricted, true, "前往设置"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.status));
        ScreenFixture f(c.status);
        QmlTestHarness harness;
        ASSERT_TRUE(open(harness, f));
        EXPECT_EQ(shown(harness, u"permissionOverlay"_s), c.overlay);
        // Shown without access, the screen asks for it once (start).
        EXPECT_EQ(f.accessRequests, c.status == CameraAuthorizationStatus::authorized ? 0 : 1);
        if (c.overlay) {
            EXPECT_EQ(text(harness, u"permissionMessage"_s), u"体感全身训练球需要使用相机识别全身动作。"_s);
            EXPECT_EQ(text(harness, u"permissionAction"_s), QString::fromUtf8(c.button));
        }

        // A load failure lies above everything and offers only the way back.
        f.model->handleScenarioLoadFailure(u"找不到数据文件: HandsUp.json"_s);
        harness.settle();
        EXPECT_TRUE(shown(harness, u"loadFailureOverlay"_s));
        EXPECT_EQ(text(harness, u"loadFailureTitle"_s), u"加载失败"_s);
        EXPECT_EQ(text(harness, u"loadFailureMessage"_s), u"找不到数据文件: HandsUp.json"_s);
        auto *failure = qobject_cast<QQuickItem *>(harness.find(u"loadFailureOverlay"_s));
        auto *permission = qobject_cast<QQuickItem *>(harness.find(u"permissionOverlay"_s));
        // Siblings of equal z are painted in child order, so the higher index lies on top.
        const QList<QQuickItem *> layers = failure->parentItem()->childItems();
        EXPECT_GT(layers.indexOf(failure), layers.indexOf(permission));
        // The signal is looked up by its text signature on the loaded root object. The spy has to
        // exist before the click to count it.
        QSignalSpy dismissed(harness.root(), SIGNAL(dismissRequested()));
        click(harness, u"loadFailureBackButton"_s);
        EXPECT_EQ(dismissed.count(), 1);
    }
}

TEST_F(Game3DGameViewQml, ACameraChoiceIsRememberedAndClosingStopsTheGame)
{
    ScreenFixture f;
    // Done before the screen loads, so the menu already has a selected camera to show.
    f.model->refreshCameras();
    QmlTestHarness harness;
    QObject *root = open(harness, f);
    ASSERT_TRUE(root);
    EXPECT_EQ(harness.property(u"cameraMenu"_s, "selectedCamera").toMap().value(u"id"_s).toString(), u"cam-a"_s);

    // Remembered even without a capture source.
    QMetaObject::invokeMethod(harness.find(u"cameraMenu"_s), "select", Q_ARG(QString, u"cam-b"_s));
    harness.settle();
    // Exactly one entry: the starting choice of cam-a was not stored, only the one made in the
    // menu.
    EXPECT_EQ(f.storedCameras, QStringList{u"cam-b"_s});
    EXPECT_EQ(harness.property(u"cameraMenu"_s, "selectedCamera").toMap().value(u"id"_s).toString(), u"cam-b"_s);

    // The level has to be playing first, or the last check would hold without closing having
    // stopped anything.
    f.apply(recordingWith(30, {{u"nose"_s}}));
    f.finishIntro();
    ASSERT_TRUE(f.model->isAnimating());
    QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
    click(harness, u"closeButton"_s);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(f.model->isAnimating()) << "closing does what leaving does";
}
