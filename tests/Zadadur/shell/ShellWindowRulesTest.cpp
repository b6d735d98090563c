// The floating panel's presentation and geometry rules and the sidebar's AirPods line, as tables.
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "monitoring/MonitoringScreenViewModel.h"
#include "app/AppDelegate.h"
#include "floatingpanel/DynamicIslandManager.h"
#include "floatingpanel/DynamicIslandPresentation.h"
#include "shell/SidebarStatusTexts.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

using Posture = CervicalPostureState;
// The two straight looks differ in direction alone, so tests can check that the direction counts
// in equality and in the chosen picture.
const Posture straightCentre = Posture::lookingStraight(Posture::StraightDirection::center);
const Posture straightLeft = Posture::lookingStraight(Posture::StraightDirection::left);

// One row of the expansion table: posture, monitoring and manual go into the presentation, and
// expanded is the answer expected from it.
struct ExpansionCase
{
    // Becomes the suffix of the generated test's name, so it must be unique within the table and
    // hold only letters, digits and underscores.
    const char *name;
    Posture posture;
    bool monitoring;
    bool manual;
    bool expanded;
};

class PanelExpansion : public testing::TestWithParam<ExpansionCase>
{
};

// The single expected flag also selects the expected size, so a panel that reports itself open but
// keeps the pill's size fails here.
TEST_P(PanelExpansion, OpensByHandOrByAnAlertingPostureWhileMonitoring)
{
    const ExpansionCase &c = GetParam();
    const DynamicIslandPresentation presentation{c.posture, c.monitoring, c.manual};
    EXPECT_EQ(presentation.isExpanded(), c.expanded);
    EXPECT_EQ(presentation.panelSize(), c.expanded ? QSizeF(364, 136) : QSizeF(160, 36));
    // The storage issue takes room of its own on the card, none on the pill.
    DynamicIslandPresentation withIssue = presentation;
    // The issue line adds 30 to the height of the open card, 136 to 166, while the closed pill
    // stays at 160 by 36. The width does not change in either form.
    withIssue.sessionStorageIssueText = QStringLiteral("会话数据库操作失败：disk I/O error");
    EXPECT_EQ(withIssue.panelSize(), c.expanded ? QSizeF(364, 166) : QSizeF(160, 36));
    const QRectF screen(0, 0, 1000, 800);
    EXPECT_EQ(dynamicIslandPanelFrame(screen, withIssue).size(), withIssue.panelSize());
    // The corner is compared with the overload that knows nothing of the issue, so the extra
    // height has to go downwards. On this screen the open card keeps x = (1000 - 364) / 2 = 318
    // with or without the issue text.
    EXPECT_EQ(dynamicIslandPanelFrame(screen, withIssue).topLeft(), dynamicIslandPanelFrame(screen, c.expanded).topLeft());
}

// Posture counts only while monitoring: the same emergency posture stays closed when idle and
// opens when monitoring. While monitoring, a missing head and a look down of less than ten percent
// keep the pill closed. Opening by hand works even when idle.
INSTANTIATE_TEST_SUITE_P(
    States, PanelExpansion,
    testing::Values(ExpansionCase{"idleStraight", straightCentre, false, false, false},
                    ExpansionCase{"idleEmergencyStaysClosed", Posture::cervicalSpineEmergency, false, false, false},
                    ExpansionCase{"idleByHand", straightCentre, false, true, true},
                    ExpansionCase{"monitoringStraight", straightLeft, true, false, false},
                    ExpansionCase{"monitoringNoHead", Posture::noHeadDetected, true, false, false},
                    ExpansionCase{"monitoringLessThanTenPercent", Posture::lookingDownLessTenPercent, true, false, false},
                    ExpansionCase{"monitoringModerate", Posture::lookingDownSlightly, true, false, true},
                    ExpansionCase{"monitoringSevere", Posture::cervicalSpineEmergency, true, false, true},
                    ExpansionCase{"monitoringSevereByHand", Posture::cervicalSpineEmergency, true, true, true}),
    [](const testing::TestParamInfo<ExpansionCase> &info) { return std::string(info.param.name); });

// Pins the default member values, so a presentation that has not been filled in yet shows the
// closed pill.
TEST(PanelPresentation, InitialValueIsAClosedIdleStraightLook)
{
    const DynamicIslandPresentation initial;
    EXPECT_EQ(initial.poseState, straightCentre);
    EXPECT_FALSE(initial.isMonitoring);
    EXPECT_FALSE(initial.isManuallyExpanded);
    EXPECT_FALSE(initial.isExpanded());
}

TEST(PanelPresentation, EqualityTakesTheDirectionOfAStraightLookIntoAccount)
{
    // The inner parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((DynamicIslandPresentation{straightLeft, true, false}), (DynamicIslandPresentation{straightLeft, true, false}));
    EXPECT_NE((DynamicIslandPresentation{straightLeft, true, false}), (DynamicIslandPresentation{straightCentre, true, false}));
    // Posture and monitoring agree here, so the manual flag alone has to make the two values
    // unequal.
    EXPECT_NE((DynamicIslandPresentation{straightLeft, true, false}), (DynamicIslandPresentation{straightLeft, true, true}));
}

// One row of the text table. The Chinese strings are the localization keys themselves, compared
// before any translation, and picture is the asset name compared letter for letter.
struct TextCase
{
    Posture posture;
    bool monitoring;
    QString title;
    QString headline;
    QString status;
    QString picture;
};

TEST(PanelPresentation, TextsAndPictureByState)
{
    // The first row passes an emergency posture with monitoring off and still expects the idle
    // texts and the centred straight picture, so a stale posture must not show through when idle.
    // A missing head while monitoring borrows the same picture and reads as good posture.
    const QList<TextCase> cases{
        {Posture::cervicalSpineEmergency, false, "", "Zadadur", "点击下方按钮开始", "GiraffeStrightCenter"},
        {Posture::cervicalSpineEmergency, true, "严重低头", "颈椎前倾过大", "立即调整坐姿，放松肩颈", "GiraffeLay"},
        {Posture::lookingDownSlightly, true, "中度低头", "请抬头回正", "保持视线平视前方", "GiraffeHeadDown"},
        {Posture::noHeadDetected, true, "监测中", "姿态良好", "继续保持", "GiraffeStrightCenter"},
        {Posture::lookingUpLeft, true, "监测中", "姿态良好", "继续保持", "GiraffeHeadUpLeft"},
        {straightLeft, true, "监测中", "姿态良好", "继续保持", "GiraffeStrightLeft"},
    };
    for (const TextCase &c : cases) {
        // All rows run inside one test, so the trace is what tells which posture and mode a
        // failure belongs to.
        SCOPED_TRACE(c.posture.description().toStdString() + (c.monitoring ? " monitoring" : " idle"));
        // Manual expansion is held at true for the whole table, leaving posture and monitoring as
        // the only inputs that vary.
        const DynamicIslandPresentation presentation{c.posture, c.monitoring, true};
        EXPECT_EQ(presentation.titleKey(), c.title);
        EXPECT_EQ(presentation.headlineKey(), c.headline);
        // The product name is the headline exactly when idle; the flag lets a caller tell it apart
        // from a headline that is a key.
        EXPECT_EQ(presentation.headlineIsProductName(), !c.monitoring);
        EXPECT_EQ(presentation.statusTextKey(), c.status);
        EXPECT_EQ(presentation.displayedPosture().assetName(), c.picture);
    }
}

// One presentation object is asked twice with the language switched in between, so the translation
// has to be looked up on each call and not stored when the value is built. The language manager is
// shared, and this test leaves it on simplified Chinese.
TEST(PanelPresentation, StatusTextFollowsTheChosenLanguage)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    const DynamicIslandPresentation presentation{Posture::lookingDownSlightly, true, false};
    EXPECT_EQ(presentation.statusText(), "Keep your eyes level");
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    EXPECT_EQ(presentation.statusText(), "保持视线平视前方");
}

TEST(PanelMetrics, ExpandedAndCompactQuantities)
{
    const DynamicIslandMetrics &e = DynamicIslandMetrics::expanded();
    const DynamicIslandMetrics &c = DynamicIslandMetrics::compact();
    // The outer width is the body plus one ear on each side: 320 + 2 * 22 = 364 for the card and
    // 132 + 2 * 14 = 160 for the pill. Changing one of the three numbers means changing another.
    EXPECT_EQ(e.outerWidth - 2 * e.earSide, e.bodyWidth);
    EXPECT_EQ(c.outerWidth - 2 * c.earSide, c.bodyWidth);
    // Both arrays deduce their element type, so the metrics must all be double for the comparison
    // to compile. The order of the members has to match the order of the numbers below.
    EXPECT_EQ((std::array{e.outerWidth, e.outerHeight, e.bodyWidth, e.earSide, e.horizontalPadding, e.verticalPadding,
                          e.bottomCornerRadius, e.pictureSide}),
              (std::array{364.0, 136.0, 320.0, 22.0, 18.0, 14.0, 30.0, 36.0}));
    EXPECT_EQ((std::array{c.outerWidth, c.outerHeight, c.bodyWidth, c.earSide, c.horizontalPadding, c.verticalPadding,
                          c.bottomCornerRadius, c.pictureSide}),
              (std::array{160.0, 36.0, 132.0, 14.0, 14.0, 7.0, 18.0, 22.0}));
}

struct FrameCase
{
    const char *name;
    QRectF screen;
    bool expanded;
    QRectF frame;
};

class PanelFrame : public testing::TestWithParam<FrameCase>
{
};

// Uses the overload that takes a plain expanded flag; the expansion test ties the presentation
// overload to the same top left corner.
TEST_P(PanelFrame, HangsFromTheTopCentreOfTheScreen)
{
    const FrameCase &c = GetParam();
    EXPECT_EQ(dynamicIslandPanelFrame(c.screen, c.expanded), c.frame);
}

// The x is the screen's left plus half the spare width, for example 1920 + (1440 - 160) / 2 =
// 2560. The y is the screen's top minus 6 for the pill or minus 4 for the card, as in 1080 - 4 =
// 1076. Both start from the screen's own origin, so screens beside or below the first work too. An
// odd width gives 602.5, which must not be rounded.
INSTANTIATE_TEST_SUITE_P(
    Screens, PanelFrame,
    testing::Values(FrameCase{"compactFullHd", {0, 0, 1920, 1080}, false, {880, -6, 160, 36}},
                    FrameCase{"expandedFullHd", {0, 0, 1920, 1080}, true, {778, -4, 364, 136}},
                    FrameCase{"compactSecondScreenRight", {1920, 0, 1440, 900}, false, {2560, -6, 160, 36}},
                    FrameCase{"expandedScreenBelow", {0, 1080, 1280, 800}, true, {458, 1076, 364, 136}},
                    FrameCase{"oddWidthKeepsTheHalfPoint", {0, 0, 1365, 768}, false, {602.5, -6, 160, 36}}),
    [](const testing::TestParamInfo<FrameCase> &info) { return std::string(info.param.name); });

TEST(PanelScreen, KeepsAConnectedScreenElsePrimaryElseFirst)
{
    // Plain integers stand in for screens, since only their addresses are compared. The variable c
    // is left out of the list to play a screen that is no longer connected.
    int a = 0, b = 0, c = 0;
    const QList<int *> screens{&a, &b};
    // The second argument is the screen in use and the third the primary. A screen still in the
    // list wins even though the primary is a different one.
    EXPECT_EQ(dynamicIslandTargetScreen(screens, &b, &a), &b);
    EXPECT_EQ(dynamicIslandTargetScreen(screens, &c, &a), &a) << "a disconnected screen is replaced by the primary";
    // The cast gives the null the same pointer type as the list's elements; a bare nullptr would
    // not fit the deduced type.
    EXPECT_EQ(dynamicIslandTargetScreen(screens, static_cast<int *>(nullptr), &b), &b);
    EXPECT_EQ(dynamicIslandTargetScreen(screens, &c, &c), &a) << "without a listed primary the first screen";
    // With no screens the result is null even though both candidates are non-null, so callers have
    // to handle null.
    EXPECT_EQ(dynamicIslandTargetScreen(QList<int *>{}, &a, &a), nullptr);
}

TEST(SidebarStatus, PostureDescriptionByTheModelsPublishedValue)
{
    // Going through every posture value checks that the plain enum value alone is enough to
    // recover the same description.
    for (const Posture &posture : Posture::allValues())
        EXPECT_EQ(SidebarStatusTexts::postureDescription(posture.value()), posture.description());
    // The direction is part of the enumerator, so a left look has a key of its own. The QByteArray
    // makes this a comparison of characters, not of pointers.
    EXPECT_EQ(QMetaEnum::fromType<Posture::Value>().valueToKey(int(straightLeft.value())), QByteArray("lookingStraightLeft"));
}

TEST(SidebarStatus, FirstLineByBluetoothConnectionState)
{
    using S = AirPodsBluetoothConnectionState;
    // Denied and restricted authorization share one text, while an undetermined one has its own.
    // The results are keys, so the chosen language plays no part.
    const QList<std::pair<S, QString>> table{{S::authorizationNotDetermined, "AirPods 状态未知"},
                                             {S::authorizationDenied, "AirPods 状态不可用"},
                                             {S::authorizationRestricted, "AirPods 状态不可用"},
                                             {S::disconnected, "AirPods 未连接"},
                                             {S::connected, "AirPods 已连接"}};
    for (const auto &[state, text] : table)
        EXPECT_EQ(SidebarStatusTexts::connectionTextKey(state), text);
}

TEST(MainWindowFrame, SavedFrameElseVisibleAreaElseDefault)
{
    const QRect saved(40, 60, 1300, 800);
    const QRect visible(0, 25, 1440, 875);
    EXPECT_EQ(AppDelegate::initialMainWindowFrame(saved, {visible}), saved);
    EXPECT_EQ(AppDelegate::initialMainWindowFrame(std::nullopt, {visible}), visible) << "first launch fills the visible area";
    // A null rectangle counts as no saved frame, the same as nullopt.
    EXPECT_EQ(AppDelegate::initialMainWindowFrame(QRect(), {visible}), visible);
    // With neither a saved frame nor a screen the fixed 1920 by 1080 default is the last resort.
    EXPECT_EQ(AppDelegate::initialMainWindowFrame(std::nullopt, {}), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(AppDelegate::initialMainWindowFrame(std::nullopt, {QRect(), visible}), visible) << "an empty screen is skipped";

    TestEnvironment::clearSettings();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "ZadadurTest", "frame");
    // The user-scope file outlives the process, so values left by an earlier run must go before
    // the check that nothing is saved.
    settings.clear();
    EXPECT_FALSE(AppDelegate::savedMainWindowFrame(settings).has_value());
    AppDelegate::saveMainWindowFrame(settings, visible);
    EXPECT_EQ(AppDelegate::savedMainWindowFrame(settings), visible);
    // Pins the stored key. Renaming it would make frames saved under the old name unreadable, and
    // windows would open as on a first launch.
    EXPECT_TRUE(settings.contains("ZadadurMainWindowV3"));
    // A value that cannot be read as a frame gives nullopt, which leads back to the visible area.
    settings.setValue("ZadadurMainWindowV3", "not a frame");
    EXPECT_FALSE(AppDelegate::savedMainWindowFrame(settings).has_value());
}

// Each screen's available area, the primary screen's first.
const QList<QRect> oneScreen{{0, 0, 1920, 1040}};
const QList<QRect> twoSideBySide{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
// The second screen covers x from -1280 to 0 and y from -400 to 624, so negative coordinates are
// valid positions here.
const QList<QRect> secondLeftAbove{{0, 0, 1920, 1080}, {-1280, -400, 1280, 1024}};
// Smaller than the 1120 by 700 minimum window, to show which limit wins.
const QList<QRect> smallScreen{{0, 0, 1024, 600}};

struct SavedFrameCase
{
    const char *name;
    QRect saved;
    QList<QRect> screens;
    QRect frame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const SavedFrameCase &c, std::ostream *out)
{
    *out << c.name;
}

class SavedMainWindowFrame : public testing::TestWithParam<SavedFrameCase>
{
};

// Each layout is run through both functions, so the launch path has to give the same frame as the
// fitting function called directly.
TEST_P(SavedMainWindowFrame, IsFittedOntoTheScreenItOverlapsMostElseThePrimary)
{
    const SavedFrameCase &c = GetParam();
    const QRect initial = AppDelegate::initialMainWindowFrame(c.saved, c.screens);
    EXPECT_EQ(initial, c.frame) << QDebug::toString(initial).toStdString();
    EXPECT_EQ(AppDelegate::fitMainWindowFrame(c.saved, c.screens), c.frame);
}

// The screen with the largest overlapping area is chosen, or the primary if none overlaps. The
// size is raised to at least 1120 by 700, then capped to that screen's area, and the frame is
// moved inside. A frame from x 1000 to 2300 has 920 on the first screen and 380 on the second, so
// it moves to 1920 - 1300 = 620. One from 1800 has only 120 on the first and moves to 1920. With
// no screens the frame is returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SavedMainWindowFrame,
    testing::Values(SavedFrameCase{"insideKept", {40, 60, 1300, 800}, oneScreen, {40, 60, 1300, 800}},
                    SavedFrameCase{"fillingTheAreaKept", {0, 0, 1920, 1040}, oneScreen, {0, 0, 1920, 1040}},
                    SavedFrameCase{"onTheSecondScreenKept", {2000, 200, 1600, 1000}, twoSideBySide, {2000, 200, 1600, 1000}},
                    SavedFrameCase{"onAScreenAtNegativeCoordinatesKept", {-1200, -350, 1200, 900}, secondLeftAbove,
                                   {-1200, -350, 1200, 900}},
                    SavedFrameCase{"hugeShrinksToTheArea", {0, 0, 60000, 60000}, oneScreen, {0, 0, 1920, 1040}},
                    SavedFrameCase{"hugeFarAwayShrinksOntoThePrimary", {-90000, 70000, 60000, 60000}, twoSideBySide,
                                   {0, 0, 1920, 1080}},
                    SavedFrameCase{"tinyOffEveryScreenGrowsOntoThePrimary", {-5000, -5000, 10, 10}, oneScreen,
                                   {0, 0, 1120, 700}},
                    SavedFrameCase{"offEveryScreenOfTwoGoesToThePrimary", {9000, 100, 1300, 800}, twoSideBySide,
                                   {620, 100, 1300, 800}},
                    SavedFrameCase{"mostlyOnTheSecondMovesFullyOntoIt", {1800, 100, 1300, 800}, twoSideBySide,
                                   {1920, 100, 1300, 800}},
                    SavedFrameCase{"mostlyOnTheFirstMovesFullyOntoIt", {1000, 100, 1300, 800}, twoSideBySide,
                                   {620, 100, 1300, 800}},
                    SavedFrameCase{"spanningTwoTakesTheOneItOverlapsMost", {1000, 0, 5000, 3000}, twoSideBySide,
                                   {1920, 0, 2560, 1440}},
                    SavedFrameCase{"partlyAboveTheTopMovesDown", {100, -300, 1300, 800}, oneScreen, {100, 0, 1300, 800}},
                    SavedFrameCase{"partlyBelowTheBottomMovesUp", {100, 900, 1300, 800}, oneScreen, {100, 240, 1300, 800}},
                    SavedFrameCase{"partlyOnTheScreenLeftAbove", {-1500, -600, 1300, 800}, secondLeftAbove,
                                   {-1280, -400, 1280, 800}},
                    SavedFrameCase{"belowTheMinimumGrows", {100, 100, 800, 500}, oneScreen, {100, 100, 1120, 700}},
                    SavedFrameCase{"smallScreenCapsTheMinimum", {0, 0, 1920, 1080}, smallScreen, {0, 0, 1024, 600}},
                    SavedFrameCase{"tinyOnASmallScreenTakesAllOfIt", {-5000, -5000, 10, 10}, smallScreen, {0, 0, 1024, 600}},
                    SavedFrameCase{"noScreenKnownKeepsTheFrame", {40, 60, 1300, 800}, {}, {40, 60, 1300, 800}}),
    [](const testing::TestParamInfo<SavedFrameCase> &info) { return std::string(info.param.name); });

// The argument has to match whole, with its case and its single dash, and may stand anywhere after
// the program name. The seconds option begins with the same letters but does not start the harness
// by itself.
TEST(LaunchArguments, OnlyTheExactSoakArgumentStartsTheHarness)
{
    EXPECT_TRUE(AppDelegate::isMarathonAutoRun({"zadadur", "-MarathonAutoRun"}));
    EXPECT_TRUE(AppDelegate::isMarathonAutoRun({"zadadur", "-MarathonAutoRunSeconds", "60", "-MarathonAutoRun"}));
    EXPECT_FALSE(AppDelegate::isMarathonAutoRun({"zadadur", "-MarathonAutoRunSeconds", "60"}));
    EXPECT_FALSE(AppDelegate::isMarathonAutoRun({"zadadur", "--MarathonAutoRun"}));
    EXPECT_FALSE(AppDelegate::isMarathonAutoRun({"zadadur", "-marathonautorun"}));
    EXPECT_FALSE(AppDelegate::isMarathonAutoRun({"zadadur"}));
}

} // namespace
