// The shell's QML views, loaded with fake models: they load without a QML warning, show their texts,
// scale with the display point multiplier and turn clicks into the right requests.
#include "fakes/MonitoringScreenFakes.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "support/AppVersion.h"
#include "localization/LocalizationManager.h"
#include "shell/AppAppearance.h"
#include "shell/AppDisplayLayout.h"
#include "shell/AppNavigationModel.h"
#include "followalong/FollowAlongLevelPickerModel.h"
#include "shell/ShellCatalogue.h"
#include "shell/ShellSettings.h"
#include "system/StandardSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QtQml/qqml.h>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a feature as the plain map that the QML cards read. The description is derived from the
// title, so a test that knows the title also knows the whole text: "乙训练" gives
// "乙训练的说明文字，介绍这个训练怎样进行。".
QVariantMap fakeFeature(const QString &id, const QString &title, const QStringList &tags,
                        const QString &iconKind = "trainingAsset", const QString &iconName = "dance")
{
    return {{"id", id},
            {"title", title},
            {"description", title + "的说明文字，介绍这个训练怎样进行。"},
            {"tags", tags},
            {"iconKind", iconKind},
            {"iconName", iconName}};
}

// The four entries differ in shape: one tag, two tags, no tag with a system icon, and one tag
// again. The grid tests count on there being four, which makes two full rows at two columns and
// more than one row at three.
QVariantList fakeFeatures()
{
    return {fakeFeature("alpha", "甲训练", {"颈椎活动"}), fakeFeature("beta", "乙训练", {"全身运动", "平衡训练"}),
            fakeFeature("gamma", "丙训练", {}, "system", "viewfinder"), fakeFeature("delta", "丁训练", {"力量"})};
}

// Fixture for tests that load one view each into their own QmlTestHarness and reach its items by
// name. The settings and the language live in shared objects that outlast a single test, so SetUp
// brings them back to a known state and a test may leave them changed.
class ShellViews : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store is emptied before the shared settings object rereads it. The other way round,
        // that object would keep the values an earlier test left in it.
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        // The expected texts are Chinese, and several tests end in English or German without
        // switching back, so the language is set again for each test.
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // Places the loaded view in a display layout of the given size, as the main window does.
    static AppDisplayLayout *placeInLayout(QmlTestHarness &harness, QSizeF size, const QString &mode = {})
    {
        // Call this only after the load has succeeded and when the root is an item, not a window:
        // the result of the cast is used without a check.
        auto *view = qobject_cast<QQuickItem *>(harness.root());
        // The layout belongs to the window's content item, so callers use the returned pointer
        // without deleting it.
        auto *layout = new AppDisplayLayout(harness.window()->contentItem());
        layout->setMode(mode);
        layout->setSize(size);
        // This changes the visual parent only. The layout becomes an ancestor of the view, which
        // is where the view's multiplier comes from, while ownership of the view stays where it
        // was.
        view->setParentItem(layout);
        // The view gets an explicit size of its own. Tests that later change the layout's size
        // therefore also set the view's width when the number of columns matters.
        view->setSize(size);
        harness.window()->resize(size.toSize());
        harness.settle();
        return layout;
    }

    // Lets replaced items go: a view that switches layouts keeps the old one until deferred deletion.
    static void settleAndCollect(QmlTestHarness &harness)
    {
        harness.settle();
        // Deferred deletions are not delivered by ordinary event processing from a test body, so
        // their event type is named here. Without it, a lookup such as find("sideBySideLayout")
        // could still return the layout that was just replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QQuickItem *item(QmlTestHarness &harness, const QString &name)
    {
        return qobject_cast<QQuickItem *>(harness.find(name));
    }

    // Sends a real mouse click to the middle of the item, so disabled or covered items react as
    // they would for a user. The item must not be null and its centre must lie inside the window,
    // since scene coordinates are used as window coordinates.
    static void click(QmlTestHarness &harness, QQuickItem *target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle();
    }
};

// Walks one card through a series of layouts and reads its "m" property after each step. There is
// no settle between a change and its check, so the new multiplier has to arrive synchronously
// through the bindings.
TEST_F(ShellViews, DisplayMultiplierFollowsTheEnclosingLayoutItsSizeAndMode)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/FeatureCardView.qml", {{"feature", fakeFeature("alpha", "甲训练", {})}}), nullptr);
    auto *view = qobject_cast<QQuickItem *>(harness.root());
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 1.0) << "outside any layout";

    AppDisplayLayout *layout = placeInLayout(harness, {1120, 700});
    // The layout has no mode of its own and the store is empty, so the size alone decides: 1.5
    // here and 1.8 at 2560 by 1440.
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 1.5);
    layout->setSize({2560, 1440});
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 1.8);
    // The stored mode is a factor on top of what the size gives: 1.8 times 1.5 for "large" is 2.7.
    ShellSettings::shared().setDisplayModeRawValue("large");
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 2.7);
    // A mode set on the layout takes precedence over the stored one, which is still "large": 1.8
    // times 2 is 3.6.
    layout->setMode("television");
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 3.6);
    auto *attached = qobject_cast<AppDisplayLayoutAttached *>(qmlAttachedPropertiesObject<AppDisplayLayout>(view));
    ASSERT_NE(attached, nullptr);
    // The growth is the multiplier relative to the 1.5 of the smaller size: 3.6 / 1.5 = 2.4. The
    // object attached to the view and the layout itself must agree on it.
    EXPECT_DOUBLE_EQ(attached->property("displayGrowth").toDouble(), 2.4);
    EXPECT_DOUBLE_EQ(layout->property("growth").toDouble(), 2.4);

    // The attached object fetched above is read again after the move, which shows that it notices
    // the change of parent and does not keep the growth of the layout it left.
    view->setParentItem(harness.window()->contentItem());
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 1.0) << "moved out of the layout";
    EXPECT_DOUBLE_EQ(attached->property("displayGrowth").toDouble(), 1.0);

    // A layout that follows another (the toolbar beside the content) takes its multiplier whatever its
    // own size and mode, and each change of it; left alone it works its own out again.
    AppDisplayLayout bar(harness.window()->contentItem());
    bar.setSize({2560, 40});
    bar.setMode("automatic");
    view->setParentItem(&bar);
    // From here the bar passes on the followed layout's 3.6, although its own mode is "automatic"
    // and its own height is only 40.
    bar.setFollows(layout);
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 3.6);
    // An empty mode hands the choice back to the stored "large", so the followed layout falls to
    // 1.8 times 1.5 = 2.7, and the view sees that through the bar.
    layout->setMode("");
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 2.7);
    bar.setSize({1120, 40});
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 2.7) << "its own size does not count";
    // The bar now counts for itself again: its width of 1120 gives 1.5, and its own "automatic"
    // mode keeps the stored "large" from raising it.
    bar.setFollows(nullptr);
    EXPECT_DOUBLE_EQ(view->property("m").toDouble(), 1.5);
    // The bar is a local object that is destroyed before the harness, so the view is moved back to
    // the window's content item first.
    view->setParentItem(harness.window()->contentItem());
}

// The layout of the card is chosen by "availableWidth", not by its actual width: the card stays
// 572 wide throughout, and only the property drops from 572 to 570 to bring the stacked form.
TEST_F(ShellViews, FeatureCardShowsItsTextsAndSwitchesLayoutAtTheThreshold)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/FeatureCardView.qml", {{"feature", fakeFeature("beta", "乙训练", {"全身运动", "平衡训练"})},
                                                          {"style", "prominent"}, {"availableWidth", 572}}),
              nullptr);
    auto *card = qobject_cast<QQuickItem *>(harness.root());
    placeInLayout(harness, {1200, 800});
    card->setWidth(572);
    settleAndCollect(harness);

    EXPECT_EQ(harness.property("cardTitle", "text").toString(), "乙训练");
    EXPECT_EQ(harness.property("cardDescription", "text").toString(), "乙训练的说明文字，介绍这个训练怎样进行。");
    // The font is scaled too: the standard card's test sees 20 pixels at multiplier 1, and 20
    // times the 1.5 of this layout is 30.
    EXPECT_EQ(harness.property("cardTitle", "font").value<QFont>().pixelSize(), 30);
    EXPECT_NE(harness.find("sideBySideLayout"), nullptr);
    // Only the picture scales, not the margin around it: 72 times 1.5 is 108, plus 12 on either
    // side makes 132.
    EXPECT_EQ(harness.property("iconTile", "width").toDouble(), 72 * 1.5 + 2 * 12);
    EXPECT_EQ(harness.property("iconTile", "color").value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(harness.property("cardTags", "visible").toBool());
    EXPECT_GE(card->height(), 192);

    card->setProperty("availableWidth", 570);
    settleAndCollect(harness);
    EXPECT_EQ(harness.find("sideBySideLayout"), nullptr);
    EXPECT_NE(harness.find("stackedLayout"), nullptr);

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    // The title doubles as the key for the translation, so a title that the language files know is
    // needed here. The same step swaps in a system icon, for which the tile is not black, and an
    // empty tag list.
    card->setProperty("feature", fakeFeature("x", "颈椎活动", {}, "system", "viewfinder"));
    settleAndCollect(harness);
    EXPECT_EQ(harness.property("cardTitle", "text").toString(), "Neck Mobility");
    EXPECT_FALSE(harness.property("cardTags", "visible").toBool()) << "no tags, no tag row";
    EXPECT_NE(harness.property("iconTile", "color").value<QColor>(), QColor(Qt::black));
}

// Without a layout around it the card works at multiplier 1, where the standard style changes its
// form exactly between 369 and 370 points.
TEST_F(ShellViews, StandardCardOutsideTheWindowUsesMultiplierOne)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/FeatureCardView.qml",
                           {{"feature", fakeFeature("alpha", "甲训练", {"颈椎活动"})}, {"availableWidth", 370}}),
              nullptr);
    EXPECT_NE(harness.find("sideBySideLayout"), nullptr);
    EXPECT_EQ(harness.property("cardTitle", "font").value<QFont>().pixelSize(), 20);
    harness.root()->setProperty("availableWidth", 369);
    settleAndCollect(harness);
    EXPECT_NE(harness.find("stackedLayout"), nullptr);
}

// The row picks its number of columns from its own width: all three tags side by side at 600
// points, one below the other at 90.
TEST_F(ShellViews, TagRowStacksTagsThatDoNotFitOnOneLine)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/TagRow.qml", {{"tags", QStringList{"全身运动", "平衡训练", "协调性"}}}, {600, 200}), nullptr);
    auto *row = qobject_cast<QQuickItem *>(harness.root());
    EXPECT_EQ(harness.property("tagGrid", "columns").toInt(), 3);
    const double oneLine = row->implicitHeight();

    row->setWidth(90);
    harness.settle();
    EXPECT_EQ(harness.property("tagGrid", "columns").toInt(), 1);
    // The bound is loose on purpose of fonts: three stacked lines come to at least three times one
    // line, which clears 2.5 lines less 8 whatever the exact text height is.
    EXPECT_GT(row->implicitHeight(), 2.5 * oneLine - 8);
    EXPECT_EQ(harness.property("tagChip", "text").toString(), "全身运动");
}

TEST_F(ShellViews, EmptyStateShowsItsButtonOnlyWithATitleAndAnAction)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/EmptyStateView.qml", {{"iconName", "figure.run"}, {"title", "标题"},
                                                         {"message", "说明"}, {"buttonTitle", "开始"}}),
              nullptr);
    EXPECT_EQ(harness.property("emptyStateTitle", "text").toString(), "标题");
    EXPECT_EQ(harness.property("emptyStateMessage", "text").toString(), "说明");
    // The title of the button is set but no action is, and a button that would do nothing stays
    // hidden.
    EXPECT_FALSE(harness.property("emptyStateButton", "visible").toBool());
    EXPECT_TRUE(harness.property("emptyStateSymbol", "visible").toBool());
    EXPECT_FALSE(harness.property("emptyStateAsset", "visible").toBool());

    QObject marker;
    // The outer function binds the marker as "target" and returns the callback, so that a click on
    // the button leaves a trace that C++ can read as the marker's object name.
    QJSValue action = harness.engine()
                          .evaluate("(function(target) { return function() { target.objectName = 'clicked' } })")
                          .call({harness.engine().newQObject(&marker)});
    // Wrapping an object without a parent hands it to the JavaScript side, whose collector may
    // then delete it. The marker lives on the stack, so ownership has to come back to C++, and
    // this has to follow the wrapping.
    QQmlEngine::setObjectOwnership(&marker, QQmlEngine::CppOwnership);
    harness.root()->setProperty("action", QVariant::fromValue(action));
    harness.root()->setProperty("assetIconName", "training-module");
    harness.settle();
    ASSERT_TRUE(harness.property("emptyStateButton", "visible").toBool());
    EXPECT_TRUE(harness.property("emptyStateAsset", "visible").toBool());
    click(harness, item(harness, "emptyStateButton"));
    EXPECT_EQ(marker.objectName(), "clicked");
}

// The width per card explains the columns: 1200 less 32 of padding and one gap of 24 leaves 1144,
// so two cards get 572 each, just enough for the side-by-side form. At 1000 two cards would get
// only 472, and the grid goes down to one column.
TEST_F(ShellViews, TrainingGridChoosesColumnsAndOpensTheClickedFeature)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/FeatureSectionView.qml", {{"section", "training"}, {"features", fakeFeatures()}}), nullptr);
    AppDisplayLayout *layout = placeInLayout(harness, {1200, 800});
    QObject *view = harness.root();

    EXPECT_EQ(view->property("title").toString(), "训练");
    EXPECT_EQ(harness.property("emptyStateTitle", "text").toString(), "训练");
    EXPECT_EQ(harness.property("emptyStateMessage", "text").toString(), "让康复训练更有趣，让坚持变得更容易");
    EXPECT_TRUE(harness.property("emptyStateAsset", "visible").toBool());
    EXPECT_EQ(harness.property("featureGrid", "columns").toInt(), 2);
    EXPECT_EQ(harness.property("featureCard_alpha", "width").toDouble(), 572);
    EXPECT_EQ(harness.property("featureCard_alpha", "sideBySide").toBool(), true);
    // Two rows of two, top-aligned, 24 points apart.
    auto *alpha = item(harness, "featureCell_alpha");
    auto *beta = item(harness, "featureCell_beta");
    auto *gamma = item(harness, "featureCell_gamma");
    EXPECT_EQ(alpha->y(), beta->y());
    EXPECT_DOUBLE_EQ(gamma->y(), std::max(alpha->height(), beta->height()) + 24);

    // The signal is declared in QML and has no C++ member to point at, so the spy needs the string
    // form with a QVariant parameter.
    QSignalSpy opened(view, SIGNAL(openFeature(QVariant)));
    click(harness, beta);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toMap().value("id"), "beta");
    // Gamma gets the focus as if by the Tab key, then Space opens it. The spy keeps both requests,
    // so this one is the second entry.
    gamma->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(harness.window(), Qt::Key_Space);
    harness.settle();
    ASSERT_EQ(opened.count(), 2) << "a focused card opens with the keyboard";
    EXPECT_EQ(opened[1][0].toMap().value("id"), "gamma");

    layout->setSize({1000, 800});
    view->setProperty("width", 1000);
    harness.settle();
    EXPECT_EQ(harness.property("featureGrid", "columns").toInt(), 1);
    layout->setSize({1800, 1000});
    view->setProperty("width", 1800);
    harness.settle();
    EXPECT_EQ(harness.property("featureGrid", "columns").toInt(), 3);

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(view->property("title").toString(), "Training");
}

// While one feature is being opened, its id sits in "pendingFeatureID". That disables the whole
// grid, so neither the pending card nor another can send a second request, and an empty id enables
// it again.
TEST_F(ShellViews, PendingOpeningDisablesEveryCardAndMarksOnlyThePendingOne)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/FeatureSectionView.qml",
                           {{"features", fakeFeatures()}, {"pendingFeatureID", "beta"}}),
              nullptr);
    placeInLayout(harness, {1200, 800});
    QObject *view = harness.root();
    for (const char *id : {"alpha", "beta", "gamma", "delta"}) {
        EXPECT_FALSE(harness.property(QString("featureCell_") + id, "enabled").toBool()) << id;
        // The indicator is checked on all four cards, so one that showed everywhere would fail
        // just like one that showed nowhere.
        EXPECT_EQ(harness.property(QString("pendingIndicator_") + id, "visible").toBool(), QString(id) == "beta") << id;
    }
    QSignalSpy opened(view, SIGNAL(openFeature(QVariant)));
    click(harness, item(harness, "featureCell_alpha"));
    click(harness, item(harness, "featureCell_beta"));
    EXPECT_EQ(opened.count(), 0);

    view->setProperty("pendingFeatureID", "");
    harness.settle();
    EXPECT_TRUE(harness.property("featureCell_alpha", "enabled").toBool());
    EXPECT_FALSE(harness.property("pendingIndicator_beta", "visible").toBool());
}

TEST_F(ShellViews, OtherSectionsUseThePlainerAdaptiveGrid)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/FeatureSectionView.qml", {{"section", "statistics"}, {"features", fakeFeatures()}}), nullptr);
    placeInLayout(harness, {1200, 800});
    EXPECT_EQ(harness.root()->property("title").toString(), "统计分析");
    EXPECT_TRUE(harness.property("emptyStateSymbol", "visible").toBool());
    EXPECT_FALSE(harness.property("emptyStateAsset", "visible").toBool());
    // Columns of at least 320 points, 16 apart, in the 1168 points inside the padding.
    EXPECT_EQ(harness.property("featureGrid", "columns").toInt(), 3);
    EXPECT_EQ(harness.property("featureGrid", "columnSpacing").toDouble(), 16);
    EXPECT_EQ(harness.property("featureCard_alpha", "style").toString(), "standard");
    // The columns share what the two gaps leave: (1168 - 32) / 3 is about 378.67, a fraction,
    // hence the tolerance.
    EXPECT_NEAR(harness.property("featureCell_alpha", "width").toDouble(), (1168 - 32) / 3.0, 0.01);
}

// Uses the real catalogue in place of the fake maps, so a renamed id or key would show here.
// "dance" is the counterexample: the catalogue can open it, but it is not among the head motion
// features.
TEST_F(ShellViews, RealCatalogueGridShowsTheFourHeadMotionGames)
{
    QmlTestHarness harness;
    ShellCatalogue catalogue;
    ASSERT_NE(harness.load("shell/FeatureSectionView.qml", {{"features", catalogue.headMotionFeatures()}}), nullptr);
    placeInLayout(harness, {1200, 800});
    EXPECT_EQ(harness.property("featureCard_headGame", "feature").toMap().value("title"), "头控星舰");
    for (const char *id : {"headGame", "zodiac2048", "marathonRunner", "skiGame"})
        EXPECT_NE(harness.find(QString("featureCard_") + id), nullptr) << id;
    EXPECT_EQ(harness.find("featureCard_dance"), nullptr);
}

TEST_F(ShellViews, SettingsPageWritesTheChoicesAndShowsTheVersion)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/SettingsView.qml", {}, {1600, 1000}), nullptr);
    placeInLayout(harness, {1600, 1000});
    EXPECT_EQ(harness.property("settingsTitle", "text").toString(), "设置");
    EXPECT_EQ(harness.property("settingsSubtitle", "text").toString(), "调整 Zadadur 的外观和偏好。");
    EXPECT_EQ(harness.property("versionText", "text").toString(), appVersionText());
    EXPECT_EQ(harness.property("settingsColumn", "width").toDouble(), 760);
    EXPECT_EQ(harness.property("appearanceDescription", "text").toString(), "外观会随桌面环境的颜色设置自动切换。");
    EXPECT_TRUE(harness.property("appearanceOption_system", "selected").toBool());

    click(harness, item(harness, "appearanceOption_light"));
    // The value is read from the store, not from the shared settings object, which shows that the
    // click was written through and not just kept in memory.
    EXPECT_EQ(openStandardSettings()->value("Zadadur.appearance").toString(), "light");
    EXPECT_TRUE(harness.property("appearanceOption_light", "selected").toBool());
    EXPECT_FALSE(harness.property("appearanceOption_system", "selected").toBool());
    EXPECT_EQ(harness.property("appearanceDescription", "text").toString(), "始终使用浅色外观。");
    click(harness, item(harness, "appearanceOption_light"));
    EXPECT_TRUE(harness.property("appearanceOption_light", "selected").toBool()) << "a second click keeps the choice";
    // Changes the setting behind the page's back. The buttons must follow the shared settings and
    // not a state of their own from the last click.
    ShellSettings::shared().setAppearanceRawValue("dark");
    EXPECT_TRUE(harness.property("appearanceOption_dark", "selected").toBool()) << "a change made elsewhere shows";
    EXPECT_FALSE(harness.property("appearanceOption_light", "selected").toBool());

    QObject *displayPicker = harness.find("displayModePicker");
    // Emits the picker's signal with an index, as choosing an entry would, without having to open
    // its popup. Index 2 must stay the television mode, since the page maps the position to the
    // stored value.
    QMetaObject::invokeMethod(displayPicker, "activated", Q_ARG(int, 2));
    harness.settle();
    EXPECT_EQ(openStandardSettings()->value("Zadadur.displayMode").toString(), "television");
    EXPECT_EQ(displayPicker->property("displayText").toString(), "最大 · 2×");
    EXPECT_EQ(harness.property("settingsHeaderTile", "width").toDouble(), 56) << "the tile does not scale";

    QObject *languagePicker = harness.find("languagePicker");
    // Index 1 is English; index 0 is the entry that follows the system, as the test below reads
    // it.
    QMetaObject::invokeMethod(languagePicker, "activated", Q_ARG(int, 1));
    harness.settle();
    EXPECT_EQ(openStandardSettings()->value("Zadadur.language").toString(), "en");
    EXPECT_EQ(harness.property("settingsTitle", "text").toString(), "Settings");
    EXPECT_EQ(languagePicker->property("currentText").toString(), "English");
    EXPECT_TRUE(harness.property("versionText", "text").toString().startsWith("Version "));
}

// "跟随系统" names both the theme that follows the desktop and the language that does; German words them
// apart ("Systemsprache" is the language's only).
TEST_F(ShellViews, TheThemeAndTheLanguageFollowTheSystemInTheirOwnWords)
{
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/SettingsView.qml", {}, {1600, 1000}), nullptr);
    placeInLayout(harness, {1600, 1000});
    EXPECT_EQ(harness.property("appearanceOption_system", "text").toString(), "Wie im System");
    QString firstLanguage;
    // Asks the picker for the text of its first entry without selecting it, so the language stays
    // German for the check.
    QMetaObject::invokeMethod(harness.find("languagePicker"), "textAt", Q_RETURN_ARG(QString, firstLanguage),
                              Q_ARG(int, 0));
    EXPECT_EQ(firstLanguage, "Systemsprache");
}

// Follows a choice from the settings to the palette the QML window sees and on to the painted
// pixels. Setting the raw value comes first, and applyAppearance then brings it to the views.
TEST_F(ShellViews, ChosenAppearanceReachesTheViewsPalette)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/AboutWindow.qml"), nullptr);
    ShellSettings::shared().setAppearanceRawValue("dark");
    ShellSettings::shared().applyAppearance();
    harness.settle();
    const QColor darkWindow = AppAppearance::darkPalette().color(QPalette::Window);
    EXPECT_EQ(harness.root()->property("palette").value<QObject *>()->property("window").value<QColor>(), darkWindow);
    // A pixel close to the corner lies clear of the window's contents and shows the bare
    // background.
    EXPECT_EQ(harness.grab().pixelColor(2, 2).rgb(), darkWindow.rgb());

    ShellSettings::shared().setAppearanceRawValue("light");
    ShellSettings::shared().applyAppearance();
    harness.settle();
    EXPECT_EQ(harness.grab().pixelColor(2, 2).rgb(), AppAppearance::lightPalette().color(QPalette::Window).rgb());
    // SetUp reloads the settings but does not apply the appearance, so the light palette is taken
    // back here to keep it from reaching later tests.
    ShellSettings::shared().setAppearanceRawValue("system");
    ShellSettings::shared().applyAppearance();
}

TEST_F(ShellViews, DisplayPickerShowsTheStoredChoiceAndTreatsUnknownValuesAsAutomatic)
{
    // Names are compared with their case: "Large" is not "large", so it counts as unknown and the
    // picker shows the automatic entry with factor 1. The reload is needed because the value is
    // written past the shared settings object.
    openStandardSettings()->setValue("Zadadur.displayMode", "Large");
    ShellSettings::shared().reload();
    QmlTestHarness harness;
    ASSERT_NE(harness.load("shell/AppDisplayPicker.qml"), nullptr);
    EXPECT_EQ(harness.property("displayPickerTitle", "text").toString(), "大屏显示");
    EXPECT_EQ(harness.property("displayModePicker", "displayText").toString(), "大号 · 1×");
    ShellSettings::shared().setDisplayModeRawValue("large");
    harness.settle();
    EXPECT_EQ(harness.property("displayModePicker", "displayText").toString(), "特大 · 1.5×");
    harness.root()->setProperty("labelVisible", false);
    harness.settle();
    EXPECT_FALSE(harness.property("displayPickerTitle", "visible").toBool());
}

TEST_F(ShellViews, AboutWindowSharesThroughTheClipboardAndClosesOnEscape)
{
    QmlTestHarness harness;
    QObject *window = harness.load("shell/AboutWindow.qml", {}, {});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->property("title").toString(), "关于 Zadadur");
    // The load passes an empty size, so the 400 by 400 come from the window. The content must keep
    // 20 points clear on both sides, which is why its right edge may reach 380.
    EXPECT_EQ(harness.window()->size(), QSize(400, 400));
    EXPECT_EQ(harness.property("aboutName", "text").toString(), "Zadadur");
    EXPECT_EQ(harness.property("aboutVersion", "text").toString(), appVersionText());
    EXPECT_EQ(harness.property("aboutTagline", "text").toString(), "专注脊柱健康");
    auto *content = item(harness, "aboutContent");
    EXPECT_GE(content->x(), 20);
    EXPECT_LE(content->x() + content->width(), 380);

    // Cleared first so that text left on the clipboard by something else cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    click(harness, item(harness, "shareButton"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("我发现了一个很棒的脊柱健康应用 Zadadur"));
    EXPECT_TRUE(harness.property("shareConfirmation", "visible").toBool());

    // Key presses go to the active window, so it is activated before Escape is sent.
    harness.window()->requestActivate();
    harness.settle();
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    harness.settle();
    EXPECT_FALSE(harness.window()->isVisible());
}

TEST_F(ShellViews, MainMenuHasTheFiveMenusWithCtrlShortcutsAndAsksForAbout)
{
    QmlTestHarness harness;
    QObject *bar = harness.load("shell/MainMenuBar.qml");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(harness.property("applicationMenu", "title").toString(), "Zadadur");
    EXPECT_EQ(harness.property("fileMenu", "title").toString(), "文件");
    EXPECT_EQ(harness.property("editMenu", "title").toString(), "编辑");
    EXPECT_EQ(harness.property("viewMenu", "title").toString(), "显示");
    EXPECT_EQ(harness.property("windowMenu", "title").toString(), "窗口");
    EXPECT_EQ(harness.property("aboutAction", "text").toString(), "关于 Zadadur");
    EXPECT_EQ(harness.property("quitAction", "shortcut").value<QKeySequence>(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(harness.property("closeWindowAction", "shortcut").value<QKeySequence>(), QKeySequence("Ctrl+W"));
    EXPECT_EQ(harness.property("fullScreenAction", "shortcut").value<QKeySequence>(), QKeySequence("Ctrl+F"));

    QSignalSpy about(bar, SIGNAL(aboutRequested()));
    // Triggers the action directly, without opening the menu. The bar only passes the wish on as a
    // signal and leaves showing the window to its owner.
    QMetaObject::invokeMethod(harness.find("aboutAction"), "trigger");
    EXPECT_EQ(about.count(), 1);

    LocalizationManager::shared().setLanguage(AppLanguage::english);
    EXPECT_EQ(harness.property("fileMenu", "title").toString(), "File");
    EXPECT_EQ(harness.property("quitAction", "text").toString(), "Quit Zadadur");
}

TEST_F(ShellViews, AGameScreenFromTheGridGoesBackOffTheStackAndIsDestroyed)
{
    // The models outlive the views.
    AppNavigationModel navigation(AppSection::training);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    auto *content = qobject_cast<QQuickItem *>(
        harness.load("shell/MainContentView.qml", {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                                                   {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
                     {1280, 800}));
    ASSERT_NE(content, nullptr);
    content->setSize({1280, 800});
    harness.settle();
    QObject *stack = harness.find("detailStack");
    ASSERT_NE(stack, nullptr);
    // Opening a card of the training grid pushes a new screen of that game.
    const QVariant dance = QVariantMap{{"id", "dance"}};
    QMetaObject::invokeMethod(harness.find("trainingSection"), "openFeature", Q_ARG(QVariant, dance));
    // The depth changes as soon as the push starts, so the wait also covers "busy" until the
    // transition is over; the back button is then at rest when it is clicked.
    EXPECT_TRUE(harness.waitFor(
        [&] { return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool(); }));
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    auto *screen = stack->property("currentItem").value<QQuickItem *>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->property("navigationTitle").toString(), "Dance（视频跟练）");
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching the dead screen.
    QPointer<QQuickItem> pushed = screen;
    click(harness, qobject_cast<QQuickItem *>(screen->findChild<QObject *>("backButton")));
    EXPECT_TRUE(harness.waitFor([&] {
        // Sent on each round of the wait, because the stack may ask for the deletion only after
        // its transition has ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !stack->property("busy").toBool() && pushed.isNull();
    })) << "a screen taken off the stack is destroyed";
    EXPECT_EQ(stack->property("depth").toInt(), 1);
}

TEST_F(ShellViews, TheFollowAlongEntriesOpenTheirGamesLevelPickers)
{
    const std::pair<const char *, CustomLevelGame> entries[]{
        {"dance", CustomLevelGame::dance}, {"kungFu", CustomLevelGame::kungFu}, {"workout", CustomLevelGame::workout}};
    for (const auto &[id, game] : entries) {
        SCOPED_TRACE(id);
        QmlTestHarness harness;
        // The screen under test comes from the catalogue and not from a file, so an empty item
        // serves as its place in the window.
        auto *host = qobject_cast<QQuickItem *>(harness.loadInline("import QtQuick\nItem {}\n", {}, {900, 700}));
        ASSERT_NE(host, nullptr);
        ShellCatalogue catalogue(&harness.engine());
        QPointer<QQuickItem> screen = qobject_cast<QQuickItem *>(catalogue.createScreen(QString::fromLatin1(id)));
        ASSERT_TRUE(screen);
        // Gives the screen a visual parent so that it is shown and the harness finds its items.
        // Ownership does not pass to the host.
        screen->setParentItem(host);
        harness.settle();
        auto *picker = screen->property("viewModel").value<FollowAlongLevelPickerModel *>();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->game(), game);
        // With the screen as its parent the model goes when the screen goes, and neither the
        // catalogue nor the caller has to delete it.
        EXPECT_EQ(picker->parent(), screen.data()) << "the screen owns its model";
        EXPECT_EQ(harness.property("pickerTitle", "text").toString(), "关卡选择");
        EXPECT_FALSE(picker->levels().empty()) << "the built-in catalogue is read when the grid shows";
        // The test holds the screen itself and deletes it while the engine and the catalogue still
        // exist, since both are local to this round of the loop.
        delete screen.data();
    }
}

} // namespace
