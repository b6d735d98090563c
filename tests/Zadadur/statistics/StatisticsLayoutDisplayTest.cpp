// The statistics section in the main window, in every language of the picker: the four reports and a
// session's detail, at every display size at the default and at the smallest window, each scrolled
// through from its top to its end and the detail's dialogs opened, fit their places (nothing leaves the
// window or its card, nothing is elided or broken inside a word, nothing lies over another), and right to
// left each is the mirror image of itself left to right.
#include "../shell/MainWindowTesting.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "ScrollBarShown.h"
#include "StatisticsViewTesting.h"
#include "TestEnvironment.h"
#include "shell/ShellSettings.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalStatisticsScreenModel.h"
#include "statistics/StatisticsFonts.h"

using namespace Qt::StringLiterals;

namespace {

// The window's own parts around the section (sidebar, toolbar, the menu bar's menus) are the shell's
// screens, checked there.
LayoutCheckOptions sectionOnly()
{
    LayoutCheckOptions options;
    options.skip = {u"sidebar"_s,  u"MainToolbar"_s, u"applicationMenu"_s, u"fileMenu"_s,
                    u"editMenu"_s, u"viewMenu"_s,    u"windowMenu"_s};
    return options;
}

// A dialog's message is body text: where a dialog shows, its message is drawn no smaller than the
// titles of its buttons.
const struct {
    const char *message;
    QStringList buttons;
} dialogTexts[] = {{"deleteConfirmationMessage", {u"confirmDeleteButton"_s, u"cancelDeleteButton"_s}},
                   {"deleteFailedMessage", {u"deleteFailedOkButton"_s}}};

void expectMessagesNotSmallerThanButtons(const QmlTestHarness &harness, const QString &where)
{
    const auto pixelSize = [](const QObject *text) { return text->property("font").value<QFont>().pixelSize(); };
    for (const auto &dialog : dialogTexts) {
        for (const QQuickItem *message : harness.visibleItems(QString::fromUtf8(dialog.message))) {
            for (const QString &name : dialog.buttons) {
                for (const QQuickItem *button : harness.visibleItems(name)) {
                    const auto *title = button->property("contentItem").value<QQuickItem *>();
                    ASSERT_NE(title, nullptr) << name.toStdString();
                    EXPECT_GE(pixelSize(message), pixelSize(title))
                        << where.toStdString() << ": " << message->property("text").toString().toStdString()
                        << " smaller than " << title->property("text").toString().toStdString();
                }
            }
        }
    }
}

// The statistics keep their design sizes at every display size: the detail's texts, the way back
// included, are drawn at the fixed fonts whatever the window's multiplier.
void expectFixedSizes(QQuickItem *detail, const QString &where)
{
    const struct {
        QString name;
        int pixelSize;
    } texts[] = {{u"backButton"_s, StatisticsFonts::detail().pixelSize()},
                 {u"detailStart"_s, StatisticsFonts::title().pixelSize()},
                 {u"detailCardTitle"_s, StatisticsFonts::heading().pixelSize()}};
    for (const auto &text : texts) {
        const QList<QQuickItem *> items = visibleItems(detail, text.name);
        EXPECT_FALSE(items.isEmpty()) << where.toStdString() << ": no " << text.name.toStdString();
        for (const QQuickItem *item : items)
            EXPECT_EQ(item->property("font").value<QFont>().pixelSize(), text.pixelSize)
                << where.toStdString() << ": " << text.name.toStdString();
    }
}

// One display size a test, so that the sizes spread over the program's entries.
class StatisticsLayoutAtSize : public testing::TestWithParam<MainWindowLayoutSize>
{
protected:
    void SetUp() override { startMainWindowLayoutTest(); }
    void TearDown() override { endMainWindowLayoutTest(); }
};

TEST_P(StatisticsLayoutAtSize, ReportsAndDetailFitInEveryLanguage)
{
    const MainWindowLayoutSize &size = GetParam();
    CervicalSessionRepository repository(CervicalDataStore::shared());
    repository.deleteAll();
    storeSampleSessions(repository);

    // The models outlive the views.
    AppNavigationModel navigation(AppSection::statistics);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, size.window), nullptr);
    auto *stack = qobject_cast<QQuickItem *>(harness.find(u"detailStack"_s));
    ASSERT_NE(stack, nullptr);
    QObject *screen = nullptr;
    ASSERT_TRUE(harness.waitFor([&] { return (screen = harness.find(u"statisticsView"_s)) != nullptr; }));
    auto *model = screen->property("screenModel").value<CervicalStatisticsScreenModel *>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));

    const QList<std::pair<CervicalStatisticsScreenModel::Timeframe, QString>> reports{
        {CervicalStatisticsScreenModel::Timeframe::session, u"latest sessions"_s},
        {CervicalStatisticsScreenModel::Timeframe::day, u"today"_s},
        {CervicalStatisticsScreenModel::Timeframe::week, u"past 7 days"_s},
        {CervicalStatisticsScreenModel::Timeframe::month, u"past 30 days"_s}};
    // The durations and ratings the reports and the detail show are made in C++ when a report is loaded
    // or a detail opened: each language reloads the reports and opens the detail anew. The reports have
    // no popups of their own; the detail's dialogs are opened at every size, their room changing with it.
    ASSERT_TRUE(showAtLayoutSize(harness, size));
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        model->reloadStatistics();
        ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
        for (const auto &[timeframe, name] : reports) {
            model->setSelectedTimeframe(timeframe);
            ASSERT_TRUE(harness.waitForRendered());
            const QString shot = u"statistics-"_s + QString(name).replace(u' ', u'-');
            const QString where = u"statistics %1 at %2"_s.arg(name, size.name());
            expectLayoutFits(harness.window(), where, sectionOnly());
            saveLayoutPicture(harness.window(), shot, u"as shown"_s, size);
            expectScrolledPagesFit(harness.window(), where, sectionOnly(),
                                   [&](const QString &state) { saveLayoutPicture(harness.window(), shot, state, size); });
            expectScrollBarShownAtRest(harness, u"statisticsReport"_s);
        }

        model->setSelectedTimeframe(CervicalStatisticsScreenModel::Timeframe::session);
        ASSERT_TRUE(harness.waitForRendered());
        clickItem(harness, visibleItems(stack, u"statisticsSessionRow"_s).value(0));
        waitForStack(harness, stack);
        ASSERT_EQ(stack->property("depth").toInt(), 2);
        auto *detail = stack->property("currentItem").value<QQuickItem *>();
        ASSERT_NE(detail, nullptr);
        const QString where = u"session detail at %1"_s.arg(size.name());
        expectFixedSizes(detail, where);
        expectEveryStateFits(harness.window(), where, sectionOnly(), [&](const QString &state) {
            saveLayoutPicture(harness.window(), u"statistics-detail"_s, state, size);
            expectMessagesNotSmallerThanButtons(harness, where + u", "_s + state);
        });
        expectScrollBarShownAtRest(harness, u"detailScroll"_s);
        clickItem(harness, visibleItems(detail, u"backButton"_s).value(0));
        waitForStack(harness, stack);
        ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
    }
    // Mirrored alike at every display size: checked at 1× and at 2× in the default window. The
    // reports' texts are made when they load, the detail's when it opens: each direction loads them
    // again, the detail opens in English.
    if (size.mode == AppDisplayMode::automatic || (size.mode == AppDisplayMode::television && size.window == QSize(1920, 1080))) {
        const MirrorCheckOptions mirrorSectionOnly{
            .keepsDirection = {{u"trendChartPlotArea"_s, u"a chart's time runs left to right, as its figures read"_s}},
            .skip = sectionOnly().skip};
        const auto reload = [&] {
            model->reloadStatistics();
            ASSERT_TRUE(harness.waitFor([&] { return !model->isLoading(); }));
        };
        for (const auto &[timeframe, name] : reports) {
            model->setSelectedTimeframe(timeframe);
            expectMirrorImage(harness.window(), u"statistics %1 at %2"_s.arg(name, size.name()), mirrorSectionOnly, reload);
        }
        chooseLanguage(AppLanguage::english);
        reload();
        model->setSelectedTimeframe(CervicalStatisticsScreenModel::Timeframe::session);
        ASSERT_TRUE(harness.waitForRendered());
        clickItem(harness, visibleItems(stack, u"statisticsSessionRow"_s).value(0));
        waitForStack(harness, stack);
        ASSERT_EQ(stack->property("depth").toInt(), 2);
        expectMirrorImage(harness.window(), u"session detail at %1"_s.arg(size.name()), mirrorSectionOnly);
        clickItem(harness, visibleItems(stack->property("currentItem").value<QQuickItem *>(), u"backButton"_s).value(0));
        waitForStack(harness, stack);
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySize, StatisticsLayoutAtSize, testing::ValuesIn(mainWindowLayoutSizes()),
                         [](const testing::TestParamInfo<MainWindowLayoutSize> &info) {
                             return QStringLiteral("%1_%2").arg(info.param.mode.rawValue()).arg(info.param.window.width()).toStdString();
                         });

} // namespace
