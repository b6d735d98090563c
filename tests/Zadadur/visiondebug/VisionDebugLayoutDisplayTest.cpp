// The 2D and 3D diagnostics screens in every language of the picker, laid out where the main window lays
// them out: in its detail area (at display mode "automatic") for a 1920 × 1080 window and for the
// window's minimum size, and at the screens' own minimum width. Each screen waiting for a body, showing
// a frame (read-outs, joint table, framing badge, the Ski panel's evidence), and behind the permission
// card of both statuses. Over the model rigs, with a plain item in place of the page, which the layout
// check does not walk anyway.
#include "../shell/MainWindowTesting.h"
#include "LayoutCheck.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "Vision2DDebugModelRig.h"
#include "Vision3DDebugModelRig.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Place
{
    const char *name;
    QSize size;
    qreal multiplier;
};

// The detail area of the main window at this size, and its display multiplier.
Place detailArea(const char *name, QSize window)
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    EXPECT_NE(loadMainWindow(harness, navigation, rig, window), nullptr);
    EXPECT_TRUE(harness.waitForRendered());
    EXPECT_EQ(harness.window()->size(), window);
    auto *detail = qobject_cast<QQuickItem *>(harness.find(u"detail"_s));
    if (!detail)
        return {name, {}, 0};
    return {name, detail->size().toSize(), harness.property(u"mainContent"_s, "pointMultiplier").toReal()};
}

enum class Shown { waiting, frame, askingForAccess, denied };

const char *nameOf(Shown shown)
{
    switch (shown) {
    case Shown::waiting: return "waiting for a body";
    case Shown::frame: return "showing a frame";
    case Shown::askingForAccess: return "asking for the camera";
    case Shown::denied: return "camera denied";
    }
    return "";
}

CameraAuthorizationStatus authorizationOf(Shown shown)
{
    switch (shown) {
    case Shown::askingForAccess: return CameraAuthorizationStatus::notDetermined;
    case Shown::denied: return CameraAuthorizationStatus::denied;
    default: return CameraAuthorizationStatus::authorized;
    }
}

class VisionDebugLayoutDisplayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        places = {detailArea("detail area of 1920×1080", {1920, 1080}),
                  detailArea("detail area of 1120×700", {1120, 700})};
        // The screens' own minimum width, at the height the smallest window leaves them.
        places.push_back({"minimum width", {760, places[1].size.height()}, places[1].multiplier});
    }

    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        for (const Place &place : places)
            ASSERT_FALSE(place.size.isEmpty()) << place.name;
    }
    void TearDown() override
    {
        harness.reset();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The screen pushed onto a stack inside a display layout, as the main window's detail area holds
    // it, reading from the right in a right-to-left language as the main window does.
    QQuickItem *open(const QString &screenPath, QObject *model)
    {
        harness = std::make_unique<QmlTestHarness>();
        QObject *root = harness->loadInline(R"(
            import QtQuick
            import QtQuick.Controls
            import Zadadur
            AppDisplayLayout {
                mode: "automatic"
                LayoutMirroring.enabled: L10n.mirrored
                LayoutMirroring.childrenInherit: true
                StackView {
                    id: stack
                    objectName: "detailStack"
                    anchors.fill: parent
                    initialItem: Item {}
                }
                function open(path, screenModel, page) {
                    const component = Qt.createComponent("qrc:/qt/qml/Zadadur/" + path)
                    stack.push(component.createObject(null, {model: screenModel, pageComponent: page}),
                               StackView.Immediate)
                }
            })",
                                            {}, places[0].size);
        if (!root)
            return nullptr;
        auto *component = new QQmlComponent(&harness->engine(), &harness->engine());
        component->setData("import QtQuick\nRectangle { objectName: \"pageStandIn\"; color: \"#101418\" }", QUrl());
        if (!QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, screenPath), Q_ARG(QVariant, QVariant::fromValue(model)),
                                       Q_ARG(QVariant, QVariant::fromValue(component))))
            return nullptr;
        return qobject_cast<QQuickItem *>(root);
    }

    // Every place, every language; with a shot name, pictures at the minimum width in French and German
    // are kept next to the test program (<shot>-<language>.png) for a look.
    void expectFitsEverywhere(QQuickItem *root, const QString &screen, Shown shown, const QString &shotName = {})
    {
        LayoutCheckOptions options;
        // Laid over the screen on purpose while the camera may not be used; the caption and the framing
        // badge float over the camera picture.
        options.overlays = {u"permissionCard"_s, u"referenceCaption"_s, u"framingBadge"_s};
        // The status line shows the model's text, which may be a failure of any length, on one line.
        options.mayElide = {u"trackingTitle"_s};
        for (const Place &place : places) {
            harness->window()->resize(place.size);
            root->setSize(place.size);
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                ASSERT_TRUE(harness->waitForRendered());
                EXPECT_EQ(root->property("pointMultiplier").toReal(), place.multiplier) << place.name;
                if (!shotName.isEmpty() && &place == &places.back()
                    && (language == AppLanguage::french || language == AppLanguage::german)) {
                    EXPECT_TRUE(harness->grab().save(
                        u"%1/%2-%3.png"_s.arg(QStringLiteral(SCREENSHOT_DIR), shotName, language.id())));
                }
                expectLayoutFits(harness->window(),
                                 u"%1 %2, %3"_s.arg(screen, QLatin1String(nameOf(shown)), QString::fromUtf8(place.name)),
                                 options);
            }
            chooseLanguage(AppLanguage::simplifiedChinese);
        }
    }

    static inline std::vector<Place> places;
    // Declared before the harness, so the screen goes before its model.
    std::unique_ptr<Vision3DDebugModelRig> rig3D;
    std::unique_ptr<Vision2DDebugModelRig> rig2D;
    std::unique_ptr<QmlTestHarness> harness;
};

TEST_F(VisionDebugLayoutDisplayTest, TheScreen3DFitsInEveryLanguage)
{
    for (const Shown shown : {Shown::frame, Shown::waiting, Shown::askingForAccess, Shown::denied}) {
        SCOPED_TRACE(nameOf(shown));
        harness.reset();
        rig3D = std::make_unique<Vision3DDebugModelRig>();
        Vision3DDebugModelRig &rig = *rig3D;
        rig.authorization = authorizationOf(shown);
        rig.make();
        QQuickItem *root = open(u"visiondebug/Vision3DDebugView.qml"_s, rig.model.get());
        ASSERT_NE(root, nullptr);
        if (shown == Shown::waiting || shown == Shown::frame) {
            ASSERT_TRUE(harness->waitFor([&] { return rig.model->isRunning(); }));
            rig.host->post(FakeVisionDebugPageHost::ready3DMessage());
            rig.answerCalls();
        }
        if (shown == Shown::frame) {
            rig.deliver(standingSkeleton(1), 1);
            rig.deliver(standingSkeleton(1.04), 1.04);
            ASSERT_TRUE(harness->waitFor([&] { return harness->property(u"jointInspector"_s, "opacity").toReal() == 1; }));
        }
        expectFitsEverywhere(root, u"3D diagnostics"_s, shown, shown == Shown::frame ? u"vision3d-760"_s : QString());
    }
}

TEST_F(VisionDebugLayoutDisplayTest, TheScreen2DWithItsSkiPanelFitsInEveryLanguage)
{
    for (const Shown shown : {Shown::frame, Shown::waiting, Shown::askingForAccess, Shown::denied}) {
        SCOPED_TRACE(nameOf(shown));
        harness.reset();
        rig2D = std::make_unique<Vision2DDebugModelRig>();
        Vision2DDebugModelRig &rig = *rig2D;
        rig.authorization = authorizationOf(shown);
        rig.make();
        QQuickItem *root = open(u"visiondebug/Vision2DDebugView.qml"_s, rig.model.get());
        ASSERT_NE(root, nullptr);
        if (shown == Shown::waiting || shown == Shown::frame) {
            ASSERT_TRUE(harness->waitFor([&] { return rig.model->isRunning(); }));
            rig.host->post(FakeVisionDebugPageHost::readyMessage());
            rig.answerCalls();
        }
        if (shown == Shown::frame) {
            rig.deliver(bodyFrame(1), 1);
            rig.deliver(bodyFrame(1.04), 1.04);
            ASSERT_TRUE(harness->waitFor([&] { return harness->property(u"jointInspector"_s, "opacity").toReal() == 1; }));
        }
        expectFitsEverywhere(root, u"2D diagnostics"_s, shown);
    }
}

} // namespace
