// The shell's models: the training catalogue and its destinations, the sections, the navigation model,
// the stored shell settings, the appearance, the symbol table and artwork, sharing and the Marathon
// harness window.
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/AppAppearance.h"
#include "shell/AppFeature.h"
#include "shell/AppInfo.h"
#include "shell/AppNavigationModel.h"
#include "shell/AppPalette.h"
#include "shell/ShellCatalogue.h"
#include "shell/ShellSettings.h"
#include "shell/SymbolIcon.h"
#include "system/ResourceLocator.h"
#include "system/DesktopColorScheme.h"
#include "system/StandardSettings.h"

#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQuickView>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps the list's order, so one comparison of string lists checks which features there are, their
// order and their number, and a failure prints the ids.
QStringList ids(const QList<AppFeature> &features)
{
    QStringList result;
    for (const AppFeature &feature : features)
        result << feature.id;
    return result;
}

// Runs first in this program: the catalogue is built once, on first use, in the language chosen then.
TEST(TrainingCatalogue, ListsTenFeaturesInOrderAndLooksUpTheFirstDescriptionOnce)
{
    // Both steps come before the first call of trainingFeatures() below: that call fixes the first
    // feature's description, so a catalogue built under another language would fail the English
    // text expected here.
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const QList<AppFeature> &catalogue = AppFeature::trainingFeatures();

    // The checks by index further down rest on this order: catalogue[4], for one, is vision3DDebug
    // and catalogue[5] vision2DDebug.
    EXPECT_EQ(ids(catalogue), QStringList({"headGame", "zodiac2048", "marathonRunner", "skiGame", "vision3DDebug",
                                           "vision2DDebug", "trainingBall", "dance", "kungFu", "workout"}));
    EXPECT_EQ(ids(AppFeature::headMotionFeatures()), QStringList({"headGame", "zodiac2048", "marathonRunner", "skiGame"}));

    const AppFeature &headGame = catalogue[0];
    // The title is expected in Chinese while English is chosen; of the two texts, only the
    // description shows the language in which the catalogue was built.
    EXPECT_EQ(headGame.title, "头控星舰");
    EXPECT_EQ(headGame.description,
              "Pilot a starship through obstacles with head movements, training your neck in every direction.");
    EXPECT_EQ(headGame.icon.kind, AppFeatureIcon::trainingAsset);
    EXPECT_EQ(headGame.icon.name, "head-starship");

    // The others keep their keys, so they follow a later language change; the first does not.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    EXPECT_EQ(AppFeature::trainingFeatures()[0].description, headGame.description);
    // `catalogue` is still the reference taken under English, so a Chinese text here shows that
    // the description is looked up when it is read, not when the list was made.
    EXPECT_EQ(catalogue[1].description, "基于头部方向控制棋盘滑动，融合认知与颈椎训练。");
    EXPECT_EQ(catalogue[2].tags, QStringList({"全身运动", "颈椎活动"}));
    EXPECT_EQ(catalogue[4].icon.kind, AppFeatureIcon::system);
    EXPECT_EQ(catalogue[4].icon.name, "viewfinder.circle");
    EXPECT_EQ(catalogue[5].icon.name, "viewfinder");
    EXPECT_EQ(catalogue[9].title, "Work out（健身）");
}

TEST(TrainingCatalogue, FeaturesAreIdentifiedByTheirIdAlone)
{
    // `a` and `b` share the id but differ in title, description, tags and icon; `c` has the same
    // texts as `a` under another id. Equality that looked at more than the id, or at less, would
    // fail one of the comparisons.
    AppFeature a{"dance", "A", "", {}, {}, {}};
    AppFeature b{"dance", "B", "other", {"x"}, {AppFeatureIcon::asset, "y"}, {}};
    AppFeature c{"workout", "A", "", {}, {}, {}};
    EXPECT_EQ(a, b);
    // Values that compare equal must hash alike, or a QSet or QHash could hold the same feature
    // twice.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
    EXPECT_EQ(AppFeature::find("kungFu")->title, "Kung Fu（功夫）");
    // Ids match by exact case, and an id without a feature gives a null pointer, which a caller
    // has to check before using it.
    EXPECT_EQ(AppFeature::find("KungFu"), nullptr);
}

TEST(TrainingCatalogue, EveryDestinationCreatesAFreshScreenOnEachCall)
{
    // The language belongs to the whole program, so the test chooses its own instead of taking
    // what an earlier test left.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QmlTestHarness harness;
    // Declared after the harness, so it is destroyed before the engine it was made with. The
    // screens live in the loop below and are gone before either, which matters because they are
    // handed a bare pointer to this component.
    QQmlComponent stubPage(&harness.engine());
    stubPage.setData("import QtQuick\nItem {}\n", QUrl());
    for (const AppFeature &feature : AppFeature::trainingFeatures()) {
        // Screens that run a web page need a display, which offscreen cannot give: their own display
        // tests open them through the catalogue.
        if (feature.id == "vision2DDebug" || feature.id == "vision3DDebug" || feature.id == "skiGame")
            continue;
        // The runner's page needs a display too: its screen gets a stub page here.
        const QVariantMap stubbed{{"pageLayer", QVariant::fromValue(&stubPage)}};
        // A feature's destination takes the engine alone and leaves no way to pass the stub page
        // in, so the runner's screen is made by calling its factory directly.
        const bool isRunner = feature.id == "marathonRunner";
        // The caller owns the screen it gets; both are released at the end of each turn of the
        // loop.
        std::unique_ptr<QObject> first(isRunner ? createMarathonRunnerScreen(harness.engine(), stubbed)
                                                : feature.destination(harness.engine()));
        std::unique_ptr<QObject> second(isRunner ? createMarathonRunnerScreen(harness.engine(), stubbed)
                                                 : feature.destination(harness.engine()));
        ASSERT_TRUE(first && second) << feature.id.toStdString();
        // Both screens are alive at this point, so different addresses do mean two objects. Had
        // the first been deleted already, the second could have been given its address.
        EXPECT_NE(first.get(), second.get());
        if (isRunner || QStringList{"headGame", "zodiac2048", "dance", "kungFu", "workout"}.contains(feature.id)) {
            // A real screen: each has a model of its own.
            EXPECT_NE(first->property("viewModel").value<QObject *>(), second->property("viewModel").value<QObject *>());
            EXPECT_EQ(first->property("navigationTitle").toString(), feature.title);
            continue;
        }
        if (feature.id == "trainingBall") {
            // A real screen: each has services (and so models) of its own.
            EXPECT_NE(first->property("services").value<QObject *>(), second->property("services").value<QObject *>());
            EXPECT_EQ(first->property("navigationTitle").toString(), feature.title);
            continue;
        }
        EXPECT_EQ(first->property("title").toString(), feature.title) << feature.id.toStdString();
        first->setProperty("titleKey", "changed");
        EXPECT_EQ(second->property("titleKey").toString(), feature.title) << "screens share state";
    }
}

TEST(TrainingCatalogue, TrainingBallScreenReadsTheStoredTutorialFlag)
{
    QmlTestHarness harness;
    const AppFeature *ball = AppFeature::find("trainingBall");
    // The flag is stored before the first screen is made and removed before the second, so the two
    // cover a stored true and an absent key, which must read as false.
    openStandardSettings()->setValue("Game3DOnboarding.TutorialCompleted", true);
    std::unique_ptr<QObject> done(ball->destination(harness.engine()));
    openStandardSettings()->remove("Game3DOnboarding.TutorialCompleted");
    std::unique_ptr<QObject> fresh(ball->destination(harness.engine()));
    // Checked after the key has been removed: the first screen still says true, so it keeps the
    // value it read when it was created.
    EXPECT_TRUE(done->property("tutorialCompleted").toBool());
    EXPECT_FALSE(fresh->property("tutorialCompleted").toBool());
}

TEST(ShellCatalogueForQml, DescribesFeaturesSectionsAndCreatesScreensOwnedByScript)
{
    QmlTestHarness harness;
    // Made after the harness, so the engine it points to outlives it.
    ShellCatalogue catalogue(&harness.engine());
    const QVariantList features = catalogue.headMotionFeatures();
    // Stops the test when the size is wrong, since features[3] below would otherwise read past the
    // end of the list.
    ASSERT_EQ(features.size(), 4);
    const QVariantMap ski = features[3].toMap();
    EXPECT_EQ(ski.value("id"), "skiGame");
    // Script gets the icon's kind as the enumerator's name, not as a number, so renaming the
    // enumerator has to be matched wherever QML compares this text.
    EXPECT_EQ(ski.value("iconKind"), "trainingAsset");
    EXPECT_EQ(ski.value("iconName"), "skiing");
    EXPECT_EQ(ski.value("tags").toStringList(), QStringList({"全身运动", "平衡训练"}));
    EXPECT_EQ(catalogue.trainingFeatures().size(), 10);

    QObject *screen = catalogue.createScreen("zodiac2048");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QQmlEngine::objectOwnership(screen), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(screen->parent(), &catalogue);
    // No script holds this screen, so the test deletes it. Deleting a child takes it off its
    // parent's list, and the catalogue does not delete it a second time.
    delete screen;
    // Stands before the call that gives the warning: an unknown id yields a warning and null, not
    // a crash or an empty screen.
    harness.expectWarning("cannot open the feature");
    EXPECT_EQ(catalogue.createScreen("chess"), nullptr);

    // toLocalFile() is empty for a URL that is not a local file, so this checks the kind of URL as
    // well as the file's presence.
    EXPECT_TRUE(QFileInfo::exists(catalogue.imageUrl("training-module").toLocalFile()));
    EXPECT_EQ(catalogue.section("settings").value("title"), "设置");
    // An unknown section gives an empty map, and the case of the letters counts.
    EXPECT_TRUE(catalogue.section("Settings").isEmpty());
}

TEST(AppSectionValue, HasFourSectionsInSidebarOrderWithTheirPresentation)
{
    // The three lists run in parallel: index i describes one section in each, so a new section
    // needs an entry in all of them at the same place.
    const QStringList raw{"healthMonitoring", "training", "statistics", "settings"};
    const QStringList titles{"健康监测", "训练", "统计分析", "设置"};
    const QStringList symbols{"heart.text.square", "figure.run", "chart.bar", "gearshape"};
    ASSERT_EQ(AppSection::allCases().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const AppSection section = AppSection::allCases()[size_t(i)];
        EXPECT_EQ(section.rawValue(), raw[i]);
        EXPECT_EQ(section.title(), titles[i]);
        EXPECT_EQ(section.systemImageName(), symbols[i]);
        // The raw value leads back to the same section, which a selection passed as text depends
        // on.
        EXPECT_EQ(AppSection::fromRawValue(raw[i]), section);
    }
    EXPECT_EQ(AppSection(AppSection::training).subtitle(), "让康复训练更有趣，让坚持变得更容易");
    EXPECT_FALSE(AppSection::fromRawValue("Training"));
}

TEST(AppNavigationModelState, StartsAtHealthMonitoringAndPublishesOnlyChanges)
{
    AppNavigationModel model;
    QSignalSpy changed(&model, &AppNavigationModel::selectedSectionChanged);
    EXPECT_EQ(model.selectedSection(), AppSection::healthMonitoring);
    model.setSelectedSection(AppSection::statistics);
    model.setSelectedSection(AppSection::statistics);
    EXPECT_EQ(changed.count(), 1);
    // Sets the section by property name and as text, the way QML does, and must end in the same
    // state as the typed setter.
    model.setProperty("selectedSection", "training");
    EXPECT_EQ(model.selectedSection(), AppSection::training);
    EXPECT_EQ(model.property("selectedSection").toString(), "training");
    model.setSelectedSectionRawValue("Training"); // refused with a warning
    EXPECT_EQ(model.selectedSection(), AppSection::training);
    // Two signals for four attempts: statistics and training each changed the section, while the
    // repeated statistics and the refused "Training" sent nothing.
    EXPECT_EQ(changed.count(), 2);
}

TEST(ShellStoredSettings, WriteRawValuesAndReadUnknownOnesAsDefaults)
{
    TestEnvironment::clearSettings();
    ShellSettings &settings = ShellSettings::shared();
    // The settings object is shared and holds on to what it read before, so clearing the store is
    // not enough: reload() makes it read the now absent keys as defaults.
    settings.reload();
    EXPECT_EQ(settings.appearanceRawValue(), "system");
    EXPECT_EQ(settings.displayModeRawValue(), "automatic");

    QSignalSpy appearanceChanged(&settings, &ShellSettings::appearanceChanged);
    settings.setAppearanceRawValue("light");
    settings.setDisplayModeRawValue("television");
    // Read back through newly opened settings, so the setter must have written to the store and
    // not only changed its own value.
    EXPECT_EQ(openStandardSettings()->value("Zadadur.appearance").toString(), "light");
    EXPECT_EQ(openStandardSettings()->value("Zadadur.displayMode").toString(), "television");
    // Two settings were written but one signal is expected: a change of display mode must not
    // announce a change of appearance.
    EXPECT_EQ(appearanceChanged.count(), 1);

    settings.setAppearanceRawValue("Dark"); // refused with a warning
    EXPECT_EQ(settings.appearance(), AppAppearance::light);

    // Written straight to the store, since the setter refuses such values; this is how a value the
    // program does not know can reach reload().
    openStandardSettings()->setValue("Zadadur.appearance", "Light");
    openStandardSettings()->setValue("Zadadur.displayMode", "Large");
    settings.reload();
    EXPECT_EQ(settings.appearance(), AppAppearance::system);
    EXPECT_EQ(settings.displayMode(), AppDisplayMode::automatic);
    // An unknown stored value is kept until the user chooses.
    EXPECT_EQ(openStandardSettings()->value("Zadadur.appearance").toString(), "Light");
}

TEST(AppAppearanceValue, HasThreeChoicesWithTheirTextsAndSymbols)
{
    const QStringList raw{"system", "light", "dark"};
    const QStringList titles{"跟随系统", "浅色", "深色"};
    const QStringList symbols{"circle.lefthalf.filled", "sun.max.fill", "moon.fill"};
    for (int i = 0; i < 3; ++i) {
        const AppAppearance appearance = AppAppearance::allCases()[size_t(i)];
        EXPECT_EQ(appearance.rawValue(), raw[i]);
        EXPECT_EQ(appearance.title(), titles[i]);
        EXPECT_EQ(appearance.symbolName(), symbols[i]);
        EXPECT_EQ(AppAppearance::fromRawValue(raw[i]), appearance);
    }
    EXPECT_EQ(AppAppearance(AppAppearance::light).descriptionText(), "始终使用浅色外观。");
    // Matches by exact case, so "System" gives no appearance at all instead of falling back to the
    // system one.
    EXPECT_FALSE(AppAppearance::fromRawValue("System"));
}

TEST(AppAppearanceApply, SetsThePaletteAndFollowsTheDesktopOnlyForSystem)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // Taken before this test applies any appearance: it is the colour that the system choice must
    // bring back once the desktop reports no preference again.
    const QColor desktopWindow = QGuiApplication::palette().color(QPalette::Window);
    DesktopColorScheme &desktop = DesktopColorScheme::shared();
    desktop.report(0);

    AppAppearance(AppAppearance::dark).apply(*app);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), AppAppearance::darkPalette().color(QPalette::Window));
    // 2 stands for light, the opposite of the applied choice, so a palette that followed the
    // desktop would visibly change here.
    desktop.report(2);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), AppAppearance::darkPalette().color(QPalette::Window))
        << "an explicit choice ignores the desktop";

    AppAppearance(AppAppearance::system).apply(*app);
    // The desktop's light report came while dark was chosen; it was remembered, and counts as soon
    // as the system choice is applied.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), AppAppearance::lightPalette().color(QPalette::Window));
    desktop.report(1);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), AppAppearance::darkPalette().color(QPalette::Window));
    desktop.report(0);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), desktopWindow);

    AppAppearance(AppAppearance::light).apply(*app);
    desktop.report(1);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), AppAppearance::lightPalette().color(QPalette::Window));
    // Lightness runs from 0 to 255. The wide gap between the two bounds catches palettes that were
    // swapped or have become alike, yet leaves room to adjust the shades.
    EXPECT_TRUE(AppAppearance::darkPalette().color(QPalette::Window).lightness() < 80);
    EXPECT_TRUE(AppAppearance::lightPalette().color(QPalette::Window).lightness() > 200);
    // The palette and the desktop's scheme are shared by the whole program, so both are put back
    // for the tests that follow.
    desktop.report(0);
    AppAppearance(AppAppearance::system).apply(*app);
}

// The screens' named colours follow the appearance the user chose, at once.
TEST(AppPaletteColours, FollowTheAppliedAppearance)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    DesktopColorScheme::shared().report(0);
    AppPalette palette;
    QSignalSpy changed(&palette, &AppPalette::changed);

    AppAppearance(AppAppearance::dark).apply(*app);
    // At least one signal, not exactly one: applying an appearance may announce itself more than
    // once, and what matters is that the colours are read again.
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(palette.isDark());
    EXPECT_EQ(palette.green(), QColor(0x30, 0xd1, 0x58));
    EXPECT_EQ(palette.windowBackground(), AppAppearance::darkPalette().color(QPalette::Window));
    EXPECT_GT(palette.primary().lightness(), 200) << "light text on a dark window";

    // Without this the signals from the dark choice would satisfy the next count even if the light
    // one sent none.
    changed.clear();
    AppAppearance(AppAppearance::light).apply(*app);
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(palette.isDark());
    EXPECT_EQ(palette.green(), QColor(0x34, 0xc7, 0x59));
    EXPECT_EQ(palette.named(u"orange"_s), palette.orange());
    EXPECT_EQ(palette.named(u"controlBackground"_s), AppAppearance::lightPalette().color(QPalette::Base));
    // An unknown name gives a fully transparent colour, which paints nothing.
    EXPECT_EQ(palette.named(u"no such colour"_s).alpha(), 0);
    // The tolerance allows for alpha rounded to 8 bits: 0.1 × 255 is 25.5, and 25/255 is about
    // 0.098, 26/255 about 0.102.
    EXPECT_NEAR(AppPalette::withOpacity(palette.red(), 0.1).alphaF(), 0.1, 0.01);
    EXPECT_LT(palette.underPageBackground().lightness(), palette.windowBackground().lightness());

    AppAppearance(AppAppearance::system).apply(*app);
}

TEST(DesktopColorSchemeValue, ReadsThePortalValues)
{
    EXPECT_EQ(DesktopColorScheme::schemeFromPortalValue(0), DesktopColorScheme::Scheme::noPreference);
    EXPECT_EQ(DesktopColorScheme::schemeFromPortalValue(1), DesktopColorScheme::Scheme::dark);
    EXPECT_EQ(DesktopColorScheme::schemeFromPortalValue(2), DesktopColorScheme::Scheme::light);
    // A number outside the three known ones counts as no preference, so an unexpected report from
    // the desktop does not force either palette.
    EXPECT_EQ(DesktopColorScheme::schemeFromPortalValue(7), DesktopColorScheme::Scheme::noPreference);
}

TEST(SymbolTable, EverySymbolTheShellNamesHasADrawableIcon)
{
    // These names are written out by hand, while the loops below collect the ones the models give.
    // A symbol named elsewhere has to be added here to be covered by this test.
    QStringList names{"chevron.right", "gearshape.fill", "tv", "globe", "info.circle.fill",
                      "play.fill", "stop.fill", "chart.bar.fill",
                      // The monitoring screen's.
                      "checkmark.circle.fill", "questionmark.circle.fill", "arrow.up.circle.fill",
                      "arrow.down.circle.fill", "exclamationmark.circle.fill", "xmark.circle.fill", "camera.fill",
                      "camera.viewfinder", "airpodspro", "camera", "arrow.clockwise", "exclamationmark.triangle.fill",
                      "waveform.path.ecg", "info.circle", "book", "arrow.up.right.square", "scope",
                      "camera.metering.center.weighted"};
    // The camera picker and the control-source picker.
    names << "camera.badge.ellipsis" << "checkmark";
    for (AppSection section : AppSection::allCases())
        names << section.systemImageName();
    for (AppAppearance appearance : AppAppearance::allCases())
        names << appearance.symbolName();
    for (const AppFeature &feature : AppFeature::trainingFeatures()) {
        // Other kinds of icon are image files and not in the symbol table;
        // EveryCatalogueImageIsOurValidDrawing checks those with the opposite condition.
        if (feature.icon.kind == AppFeatureIcon::system)
            names << feature.icon.name;
    }
    for (const QString &name : names) {
        const QString path = SymbolIcon::filePath(name);
        // An unmapped name ends the test at once, while a drawing that does not parse is only
        // recorded and the remaining names are still checked.
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << name.toStdString();
    }
    EXPECT_TRUE(SymbolIcon::filePath("no.such.symbol").isEmpty());
}

// Every symbol the table maps has its drawing among the copied icons: a new mapping without its file
// would draw nothing.
TEST(Artwork, EverySymbolOfTheTableHasAValidDrawing)
{
    QFile file(ResourceLocator::resourcePath(u"icons/symbols.json"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject symbols = QJsonDocument::fromJson(file.readAll()).object().value(u"symbols"_s).toObject();
    // A file that is not valid JSON, or has no "symbols" object, comes out as an empty object;
    // without this the loop would check nothing and the test would pass.
    ASSERT_FALSE(symbols.isEmpty());
    for (auto entry = symbols.begin(); entry != symbols.end(); ++entry) {
        const QString path = SymbolIcon::filePath(entry.key());
        ASSERT_FALSE(path.isEmpty()) << entry.key().toStdString();
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << entry.key().toStdString() << " → " << entry.value().toString().toStdString();
    }
}

TEST(Artwork, EveryCatalogueImageIsOurValidDrawing)
{
    // Made without an engine, which is enough for looking up image URLs, as no screen is created
    // here.
    ShellCatalogue catalogue;
    QStringList names{"training-module", "AirPodsEarbuds", "BatteryCharging", "AirPodsChargingCase"};
    // The motion set-up steps.
    names << "MarathonSetupCamera" << "MarathonSetupFullBody" << "MarathonSetupAirPods" << "MarathonAirPodsPoseForward"
          << "MarathonAirPodsPoseLeft" << "MarathonAirPodsPoseRight" << "MarathonAirPodsPoseDown" << "MarathonAirPodsPoseUp";
    for (const AppFeature &feature : AppFeature::trainingFeatures()) {
        if (feature.icon.kind != AppFeatureIcon::system)
            names << feature.icon.name;
    }
    for (const QString &name : names)
        EXPECT_TRUE(QSvgRenderer(catalogue.imageUrl(name).toLocalFile()).isValid()) << name.toStdString();
}

TEST(AboutSharing, OffersTheTextAndAWebLinkOnlyWhenItParses)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const QString text = "我发现了一个很棒的脊柱健康应用 Zadadur - 监测姿态、引导训练，一起来试试吧！";
    EXPECT_EQ(AppInfo::shareItems(), QStringList{text});
    // A link that is accepted follows the text as a second item, unchanged.
    EXPECT_EQ(AppInfo::shareItems("https://example.org/zadadur"), QStringList({text, "https://example.org/zadadur"}));
    EXPECT_EQ(AppInfo::shareItems("not a link"), QStringList{text});
    // It has a scheme but no host, so it is dropped like the plain words above, and the text is
    // still offered alone.
    EXPECT_EQ(AppInfo::shareItems("http://"), QStringList{text});

    AppInfo info;
    // The clipboard is read only after the copy reports success; otherwise it might still hold
    // something older.
    ASSERT_TRUE(info.copyShareText());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
