// The statistics section in the main window, in every language of the picker: the four reports and a
// session's detail, at the default window and display size, at the window's minimum size and at the
// largest display size, each scrolled through from its top to its end, fit their places (nothing
// leaves the window or its card, nothing is elided or broken inside a word, nothing lies over another),
// and right to left each is the mirror image of itself left to right.
#include "../shell/MainWindowTesting.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "StatisticsViewTesting.h"
#include "TestEnvironment.h"
#include "shell/ShellSettings.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalStatisticsScreenModel.h"

using namespace Qt::StringLiterals;

namespace {

// The window's own parts around the section (sidebar, toolbar) are the shell's screens, checked there.
LayoutCheckOptions sectionOnly()
{
    LayoutCheckOptions options;
    options.skip = {u"sidebar"_s, u"MainToolbar"_s};
    return options;
}

// Checks the screen at each page of its scrolling area, from the top to the end. Its top and its end in
// French, German, Russian and Arabic are kept beside the test program as <shot>-<language>.png and
// <shot>-end-<language>.png for a look.
void expectFitsScrolledThrough(QmlTestHarness &harness, QQuickItem *scrollView, const QString &screen,
                               const QString &shot)
{
    auto *flickable = scrollView ? scrollView->property("contentItem").value<QQuickItem *>() : nullptr;
    ASSERT_NE(flickable, nullptr) << screen.toStdString();
    const AppLanguage language = LocalizationManager::shared().language();
    for (qreal y = 0;;) {
        flickable->setProperty("contentY", y);
        ASSERT_TRUE(harness.waitForRendered());
        const qreal end = flickable->property("contentHeight").toDouble() - flickable->height();
        expectLayoutFits(harness.window(), y > 0 ? u"%1 scrolled by %2"_s.arg(screen).arg(qRound(y)) : screen,
                         sectionOnly());
        const bool shown = QList{AppLanguage::french, AppLanguage::german, AppLanguage::russian, AppLanguage::arabic}.contains(language);
        if (shown && y == 0)
            harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/%1-%2.png").arg(shot, language.id()));
        if (y >= end) {
            if (shown && y > 0)
                harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/%1-end-%2.png").arg(shot, language.id()));
            break;
        }
        y = std::min(end, y + flickable->height() * 0.9);
    }
    flickable->setProperty("contentY", 0);
}

TEST(StatisticsLayoutDisplay, ReportsAndDetailFitInEveryLanguageAndSize)
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    CervicalSessionRepository repository(CervicalDataStore::shared());
    repository.deleteAll();
    storeSampleSessions(repository);

    // The models outlive the views.
    AppNavigationModel navigation(AppSection::statistics);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
    auto *stack = qobject_cast<QQuickItem *>(harness.find(u"detailStack"_s));
    ASSERT_NE(stack, nullptr);
    QObject *screen = nullptr;
    ASSERT_TRUE(harness.waitFor([&] { return (screen = harness.find(u"statisticsView"_s)) != nullptr; }));
    auto *model = screen->property("screenModel").value<CervicalStatisticsScreenModel *>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));

    struct Size {
        QSize window;
        QString displayMode; // raw value
        QString name;
        QString tag; // in the screenshots' names
    };
    const Size sizes[] = {{{1920, 1080}, u"automatic"_s, u"1920×1080 Large · 1×"_s, u"default"_s},
                          {{1120, 700}, u"automatic"_s, u"1120×700 Large · 1×"_s, u"minimum"_s},
                          {{1920, 1080}, u"television"_s, u"1920×1080 最大 · 2×"_s, u"largest"_s}};
    const QList<std::pair<CervicalStatisticsScreenModel::Timeframe, QString>> reports{
        {CervicalStatisticsScreenModel::Timeframe::session, u"latest sessions"_s},
        {CervicalStatisticsScreenModel::Timeframe::day, u"today"_s},
        {CervicalStatisticsScreenModel::Timeframe::week, u"past 7 days"_s},
        {CervicalStatisticsScreenModel::Timeframe::month, u"past 30 days"_s}};
    // The durations and ratings the reports and the detail show are made in C++ when a report is loaded
    // or a detail opened: each language reloads the reports and opens the detail anew.
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.name.toStdString());
        ShellSettings::shared().setDisplayModeRawValue(size.displayMode);
        harness.window()->resize(size.window);
        ASSERT_TRUE(harness.waitFor([&] { return harness.window()->size() == size.window; }));
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            model->reloadStatistics();
            ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
            for (const auto &[timeframe, name] : reports) {
                model->setSelectedTimeframe(timeframe);
                ASSERT_TRUE(harness.waitForRendered());
                expectFitsScrolledThrough(harness, visibleItems(stack, u"statisticsReport"_s).value(0),
                                          u"statistics %1 at %2"_s.arg(name, size.name),
                                          u"statistics-layout-%1-%2"_s.arg(QString(name).replace(u' ', u'-'), size.tag));
            }

            model->setSelectedTimeframe(CervicalStatisticsScreenModel::Timeframe::session);
            ASSERT_TRUE(harness.waitForRendered());
            clickItem(harness, visibleItems(stack, u"statisticsSessionRow"_s).value(0));
            waitForStack(harness, stack);
            ASSERT_EQ(stack->property("depth").toInt(), 2);
            auto *detail = stack->property("currentItem").value<QQuickItem *>();
            expectFitsScrolledThrough(harness, visibleItems(detail, u"detailScroll"_s).value(0),
                                      u"session detail at %1"_s.arg(size.name),
                                      u"statistics-layout-detail-%1"_s.arg(size.tag));
            clickItem(harness, visibleItems(detail, u"backButton"_s).value(0));
            waitForStack(harness, stack);
            ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
        }
        // The reports' texts are made when they load, the detail's when it opens: each direction loads
        // them again, the detail opens in English.
        const MirrorCheckOptions mirrorSectionOnly{
            .keepsDirection = {{u"trendChartPlotArea"_s, u"a chart's time runs left to right, as its figures read"_s}},
            .skip = sectionOnly().skip};
        const auto reload = [&] {
            model->reloadStatistics();
            ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
        };
        for (const auto &[timeframe, name] : reports) {
            model->setSelectedTimeframe(timeframe);
            expectMirrorImage(harness.window(), u"statistics %1 at %2"_s.arg(name, size.name), mirrorSectionOnly, reload);
        }
        chooseLanguage(AppLanguage::english);
        reload();
        model->setSelectedTimeframe(CervicalStatisticsScreenModel::Timeframe::session);
        ASSERT_TRUE(harness.waitForRendered());
        clickItem(harness, visibleItems(stack, u"statisticsSessionRow"_s).value(0));
        waitForStack(harness, stack);
        ASSERT_EQ(stack->property("depth").toInt(), 2);
        expectMirrorImage(harness.window(), u"session detail at %1"_s.arg(size.name), mirrorSectionOnly);
        clickItem(harness, visibleItems(stack->property("currentItem").value<QQuickItem *>(), u"backButton"_s).value(0));
        waitForStack(harness, stack);
    }
    chooseLanguage(AppLanguage::simplifiedChinese);
    ShellSettings::shared().setDisplayModeRawValue(u"automatic"_s);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

} // namespace
