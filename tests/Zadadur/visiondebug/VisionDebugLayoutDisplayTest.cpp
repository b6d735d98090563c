// The 2D and 3D diagnostics screens in every language of the picker, laid out where the main window lays
// them out: in its detail area at every display size for a 1920 × 1080 window and for the window's
// minimum size, and at the screens' own minimum width. Each screen showing a frame (read-outs, joint
// table, framing badge, the Ski panel's evidence; its menus opened and its lists scrolled to their end),
// with nobody in view, and behind the permission card of both statuses. Over the model rigs, with a
// plain item in place of the page, which the layout check does not walk anyway. Right to left, each is
// the mirror image of itself left to right.
#include "../shell/MainWindowTesting.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "Vision2DDebugModelRig.h"
#include "Vision3DDebugModelRig.h"
#include "VisionDebugHeaderTesting.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Place
{
    QString name;
    AppDisplayMode mode;
    QSize size;
    qreal multiplier;
};

// The detail area of the main window at this display size and window size, and its display multiplier.
Place detailArea(AppDisplayMode mode, QSize window)
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    ShellSettings::shared().setDisplayMode(mode);
    const QString name = u"detail area of %1×%2 at %3"_s.arg(window.width()).arg(window.height()).arg(mode.rawValue());
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    EXPECT_NE(loadMainWindow(harness, navigation, rig, window), nullptr);
    EXPECT_TRUE(harness.waitForRendered());
    EXPECT_EQ(harness.window()->size(), window);
    auto *detail = qobject_cast<QQuickItem *>(harness.find(u"detail"_s));
    // The window's content is one display layout over the whole window.
    const Place place{name, mode, detail ? detail->size().toSize() : QSize(), mode.pointMultiplier(QSizeF(window))};
    ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
    return place;
}

enum class Shown { frame, noBody, askingForAccess, denied };

const char *nameOf(Shown shown)
{
    switch (shown) {
    case Shown::noBody: return "with nobody in view";
    case Shown::frame: return "showing a frame";
    case Shown::askingForAccess: return "asking for the camera";
    case Shown::denied: return "camera denied";
    }
    return "";
}

// In the pictures' names.
const char *shortNameOf(Shown shown)
{
    switch (shown) {
    case Shown::noBody: return "nobody";
    case Shown::frame: return "frame";
    case Shown::askingForAccess: return "asking";
    case Shown::denied: return "denied";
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
        places = {detailArea(AppDisplayMode::automatic, {1920, 1080}), detailArea(AppDisplayMode::automatic, {1120, 700})};
        // The screens' own minimum width, at the height the smallest window leaves them.
        places.push_back({u"minimum width"_s, AppDisplayMode::automatic, {760, places[1].size.height()}, places[1].multiplier});
    }

    // The larger display sizes. In the smallest window they leave the screens less room than their own
    // minimum width; at 1.5× that room lies between the ones of 1× and of 2× (larger text in less room).
    static std::vector<Place> largerPlacesInTheDefaultWindow()
    {
        return {detailArea(AppDisplayMode::large, {1920, 1080}), detailArea(AppDisplayMode::television, {1920, 1080})};
    }
    static Place largestPlaceInTheSmallestWindow() { return detailArea(AppDisplayMode::television, {1120, 700}); }
    static std::vector<Place> largerPlaces()
    {
        std::vector<Place> larger = largerPlacesInTheDefaultWindow();
        larger.push_back(largestPlaceInTheSmallestWindow());
        return larger;
    }

    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        for (const Place &place : places)
            ASSERT_FALSE(place.size.isEmpty()) << place.name.toStdString();
    }
    void TearDown() override
    {
        harness.reset();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The screen pushed onto a stack inside a display layout, as the main window's detail area holds
    // it, reading from the right in a right-to-left language, popups too, as the main window does.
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
                // Its menus mirror as the main window's do.
                PopupMirroring {}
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

    // Every place, every language; showing a frame, pictures at the minimum width in French, German and
    // Arabic are kept next to the test program (<shot>-<language>.png) for a look, and in every state
    // saveLayoutPicture's, named by the shot name. The model builds its texts in the language of the moment and keeps them until its
    // next report: `restate` makes the report that the running screen would soon make anyway. Showing a
    // frame, the screen's menus are opened where they have least room (the minimum width at 1×, the
    // smallest window at 2×) and its lists scrolled through everywhere; the other states show the same
    // menus and no more rows.
    void expectFitsEverywhere(QQuickItem *root, const QString &screen, Shown shown,
                              const std::function<void()> &restate, const QString &shotName)
    {
        LayoutCheckOptions options;
        // Laid over the screen on purpose while the camera may not be used; the caption and the framing
        // badge float over the camera picture.
        options.overlays = {u"permissionCard"_s, u"referenceCaption"_s, u"framingBadge"_s};
        for (const Place &place : *checkedPlaces) {
            root->setProperty("mode", place.mode.rawValue());
            harness->window()->resize(place.size);
            root->setSize(place.size);
            // The window takes its new size when the display server answers, which a loaded machine delays.
            ASSERT_TRUE(harness->waitFor([&] { return harness->window()->size() == place.size; }))
                << place.name.toStdString() << ": the window stays " << harness->window()->width() << "×"
                << harness->window()->height();
            const bool everyMenu = &place == &checkedPlaces->back();
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                restate();
                // A text shrunk or wrapped in the first frame can resize its card in the next.
                ASSERT_TRUE(harness->waitForRendered());
                ASSERT_TRUE(harness->waitForRendered());
                EXPECT_EQ(root->property("pointMultiplier").toReal(), place.multiplier) << place.name.toStdString();
                if (shown == Shown::frame && place.name == u"minimum width"_s
                    && (language == AppLanguage::french || language == AppLanguage::german || language == AppLanguage::arabic)) {
                    EXPECT_TRUE(harness->grab().save(
                        u"%1/%2-%3.png"_s.arg(QStringLiteral(SCREENSHOT_DIR), shotName, language.id())));
                }
                const QString where = u"%1 %2, %3"_s.arg(screen, QLatin1String(nameOf(shown)), place.name);
                expectTheTitleBlockWhole(*harness, u"%1 in %2"_s.arg(where, language.id()));
                const MainWindowLayoutSize size{place.mode, place.size};
                const auto visit = [&](const QString &state) {
                    saveLayoutPicture(harness->window(), shotName, state, size);
                };
                bool fits = false;
                if (shown != Shown::frame) {
                    fits = expectLayoutFits(harness->window(), where, options);
                    visit(u"as shown"_s);
                }
                else if (everyMenu)
                    fits = expectEveryStateFits(harness->window(), where, options, visit);
                else {
                    fits = expectLayoutFits(harness->window(), where, options);
                    visit(u"as shown"_s);
                    fits = expectScrolledPagesFit(harness->window(), where, options, visit) && fits;
                }
                // Where joints lie below the last row in sight, the table shows that it scrolls.
                expectScrollBarShownAtRest(*harness, u"jointRowList"_s);
                // A picture of what failed, for a look.
                if (!fits) {
                    harness->grab().save(u"%1/layout-failure-%2-%3-%4.png"_s.arg(
                        QStringLiteral(SCREENSHOT_DIR), QString(where).replace(QRegularExpression(u"[^A-Za-z0-9]+"_s), u"-"_s),
                        language.id(), QString::number(place.size.width())));
                }
            }
            // Mirrored alike at every display size: checked at the first.
            if (place.mode == AppDisplayMode::automatic) {
                expectMirrorImage(harness->window(), u"%1 %2, %3"_s.arg(screen, QLatin1String(nameOf(shown)), place.name),
                                  mirrorOptions(), restate);
            }
        }
        chooseLanguage(AppLanguage::simplifiedChinese);
    }

    static MirrorCheckOptions mirrorOptions()
    {
        MirrorCheckOptions options;
        const QString figures = u"figures read left to right, in columns under their heading"_s;
        options.keepsDirection = {{u"inspectorColumns"_s, figures},
                                  {u"jointValues"_s, figures},
                                  {u"skiChipSymbol"_s, u"the arrow shows the way the skier turns on the screen"_s}};
        return options;
    }

    // Each state of one screen over its model rig (kept in `slot`), everywhere.
    template <typename Rig, typename Frame>
    void expectScreenFits(std::unique_ptr<Rig> &slot, const QString &screenPath, const QString &screen,
                          const QJsonObject &pageReady, const std::function<Frame(double)> &frameAt,
                          const QString &shotName)
    {
        for (const Shown shown : {Shown::frame, Shown::noBody, Shown::askingForAccess, Shown::denied}) {
            SCOPED_TRACE(nameOf(shown));
            harness.reset();
            slot = std::make_unique<Rig>();
            Rig &rig = *slot;
            rig.authorization = authorizationOf(shown);
            rig.make();
            QQuickItem *root = open(screenPath, rig.model.get());
            ASSERT_NE(root, nullptr);
            const bool runs = shown == Shown::frame || shown == Shown::noBody;
            if (runs) {
                ASSERT_TRUE(harness->waitFor([&] { return rig.model->isRunning(); }));
                rig.host->post(pageReady);
                rig.answerCalls();
            }
            double time = 1;
            const auto restate = [&] {
                if (shown == Shown::frame)
                    rig.deliver(frameAt(time), time);
                else if (shown == Shown::noBody)
                    rig.deliver(std::nullopt, time);
                else
                    rig.model->prepare();
                time += 0.04;
            };
            if (shown == Shown::frame) {
                restate();
                restate();
                ASSERT_TRUE(harness->waitFor([&] { return harness->property(u"jointInspector"_s, "opacity").toReal() == 1; }));
            }
            expectFitsEverywhere(root, screen, shown, restate,
                                 shown == Shown::frame ? shotName : u"%1-%2"_s.arg(shotName, QLatin1String(shortNameOf(shown))));
        }
    }

    void expectScreen2DFits(const QString &shotName = u"vision2d-760"_s)
    {
        expectScreenFits<Vision2DDebugModelRig, Vision2DDebugFrame>(
            rig2D, u"visiondebug/Vision2DDebugView.qml"_s, u"2D diagnostics"_s, FakeVisionDebugPageHost::readyMessage(),
            [](double time) { return bodyFrame(time); }, shotName);
    }

    static inline std::vector<Place> places;
    // Where the screens are laid out: `places` unless a test says otherwise.
    const std::vector<Place> *checkedPlaces = &places;
    // Declared before the harness, so the screen goes before its model.
    std::unique_ptr<Vision3DDebugModelRig> rig3D;
    std::unique_ptr<Vision2DDebugModelRig> rig2D;
    std::unique_ptr<QmlTestHarness> harness;
};

TEST_F(VisionDebugLayoutDisplayTest, TheScreen3DFitsInEveryLanguage)
{
    expectScreenFits<Vision3DDebugModelRig, SkiVision3DFrame>(
        rig3D, u"visiondebug/Vision3DDebugView.qml"_s, u"3D diagnostics"_s, FakeVisionDebugPageHost::ready3DMessage(),
        [](double time) { return standingSkeleton(time); }, u"vision3d-760"_s);
}

TEST_F(VisionDebugLayoutDisplayTest, TheScreen2DWithItsSkiPanelFitsInEveryLanguage)
{
    expectScreen2DFits();
}

// At 2× the smallest window leaves the screens less than their least width: they scroll sideways.
TEST_F(VisionDebugLayoutDisplayTest, TheScreen3DFitsAtTheLargerDisplaySizes)
{
    const std::vector<Place> larger = largerPlaces();
    checkedPlaces = &larger;
    expectScreenFits<Vision3DDebugModelRig, SkiVision3DFrame>(
        rig3D, u"visiondebug/Vision3DDebugView.qml"_s, u"3D diagnostics"_s, FakeVisionDebugPageHost::ready3DMessage(),
        [](double time) { return standingSkeleton(time); }, u"vision3d"_s);
}

// The 2D screen, with its Ski panel, takes longest: one window at a time.
TEST_F(VisionDebugLayoutDisplayTest, TheScreen2DWithItsSkiPanelFitsAtTheLargerDisplaySizesInTheDefaultWindow)
{
    const std::vector<Place> defaultWindow = largerPlacesInTheDefaultWindow();
    checkedPlaces = &defaultWindow;
    expectScreen2DFits(u"vision2d"_s);
}

TEST_F(VisionDebugLayoutDisplayTest, TheScreen2DWithItsSkiPanelFitsAtTheLargerDisplaySizesInTheSmallestWindow)
{
    const std::vector<Place> smallestWindow{largestPlaceInTheSmallestWindow()};
    checkedPlaces = &smallestWindow;
    expectScreen2DFits(u"vision2d"_s);
}

} // namespace
