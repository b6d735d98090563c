// The main window's own screens in every language of the picker, at the screens' layout sizes (every
// display size at the default window, 1× and 2× at the smallest): the training grid and the settings, each scrolled through to its end, the
// menu bar's menus and the settings' pickers opened, and the sidebar beside them with every earbuds line;
// and the About window. No text leaves its card or the window, is cut, broken inside a word or laid over
// another; right to left, each is the mirror image of itself left to right.
#include "GlyphInk.h"
#include "LayoutCheck.h"
#include "MainWindowTesting.h"
#include "MirrorCheck.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ShellLayout : public testing::Test
{
protected:
    void SetUp() override { startMainWindowLayoutTest(); }
    void TearDown() override { endMainWindowLayoutTest(); }
};

// The visible items of a control type (its C++ class) below `root`, in the order they are laid out.
QList<QQuickItem *> visibleControls(QQuickItem *root, const char *className)
{
    QList<QQuickItem *> found;
    if (!root->isVisible())
        return found;
    if (root->inherits(className))
        found << root;
    for (QQuickItem *child : root->childItems())
        found << visibleControls(child, className);
    return found;
}

// The text a control shows its title in.
QQuickItem *titleOf(QQuickItem *control)
{
    for (QQuickItem *child : control->childItems()) {
        if (child->inherits("QQuickText"))
            return child;
        if (QQuickItem *title = titleOf(child))
            return title;
    }
    return nullptr;
}

QRectF drawnTextRect(QQuickItem *text)
{
    return text->mapRectToScene(text->boundingRect());
}

int pixelSizeOf(const QQuickItem *text)
{
    return text->property("font").value<QFont>().pixelSize();
}

// The menu bar's titles stand clearly apart, by more than a word space: a title of two words (Hindi
// "संपादित करें") would otherwise read as one phrase with the next.
void expectMenuBarTitlesApart(QQuickWindow *window, const QString &where)
{
    QList<QQuickItem *> titles;
    for (QQuickItem *item : visibleControls(window->contentItem(), "QQuickMenuBarItem"))
        titles << titleOf(item);
    ASSERT_EQ(titles.size(), 5) << where.toStdString();
    std::sort(titles.begin(), titles.end(),
              [](QQuickItem *a, QQuickItem *b) { return drawnTextRect(a).left() < drawnTextRect(b).left(); });
    for (qsizetype i = 1; i < titles.size(); ++i) {
        const qreal wordSpace = QFontMetricsF(titles[i]->property("font").value<QFont>()).horizontalAdvance(u' ');
        EXPECT_GE(drawnTextRect(titles[i]).left() - drawnTextRect(titles[i - 1]).right(), 2 * wordSpace)
            << where.toStdString() << ": \"" << titles[i - 1]->property("text").toString().toStdString() << "\" and \""
            << titles[i]->property("text").toString().toStdString() << "\" run together";
    }
}

// The text's ink, as drawn in the window's picture, keeps clear of the row's top and bottom edges: a
// script that reaches above or below the Latin line (Devanagari's vowel signs, Arabic's marks) is neither
// cut nor pressed against the next row: an eighth of the text's size stays clear. `rect` is the row's, in
// the window; `text` its title.
void expectInkInsideRow(const QImage &picture, const QRectF &rect, QQuickItem *text, const QString &where)
{
    const QRectF drawn = drawnTextRect(text);
    const QRect crop = QRectF(drawn.left(), rect.top(), drawn.width(), rect.height()).toAlignedRect() & picture.rect();
    const QRect ink = GlyphInk::inkBounds(GlyphInk::inkMask(picture.copy(crop)));
    const QString label = text->property("text").toString();
    ASSERT_FALSE(ink.isEmpty()) << where.toStdString() << ": no ink where " << label.toStdString() << " is";
    const int clearance = std::max(1, pixelSizeOf(text) / 8);
    EXPECT_GE(ink.top(), clearance) << where.toStdString() << ": " << label.toStdString() << " touches its row's top ("
                                    << pixelSizeOf(text) << " px)";
    EXPECT_LE(ink.bottom(), crop.height() - 1 - clearance)
        << where.toStdString() << ": " << label.toStdString() << " touches its row's bottom (" << pixelSizeOf(text) << " px)";
}

// The menu bar's titles (`className` QQuickMenuBarItem, with no menu open) or the open menu's rows
// (QQuickMenuItem) each as tall as their text needs.
void expectRowsHoldTheirText(QQuickWindow *window, const char *className, const QString &where)
{
    const QImage picture = window->grabWindow();
    for (QQuickItem *item : visibleControls(window->contentItem(), className)) {
        // A menu bar's rule along its foot is drawn under the titles: a row is taken to end above it.
        if (QQuickItem *title = titleOf(item); title && !title->property("text").toString().isEmpty())
            expectInkInsideRow(picture, item->mapRectToScene(QRectF(0, 0, item->width(), item->height() - 1)), title, where);
    }
}

// The earbuds' lines of every Bluetooth state; connected twice, before and after their data comes.
const struct {
    AirPodsBluetoothConnectionState state;
    AirPodsMonitoringStatus status;
} earbudsLines[] = {{AirPodsBluetoothConnectionState::authorizationNotDetermined, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::authorizationDenied, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::authorizationRestricted, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::disconnected, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::connected, AirPodsMonitoringStatus::idle},
                    {AirPodsBluetoothConnectionState::connected, AirPodsMonitoringStatus::calibrationRequired}};

// One size a test, so that the sizes spread over the program's shards.
class ShellLayoutAtSize : public ShellLayout, public testing::WithParamInterface<MainWindowLayoutSize>
{
};

TEST_P(ShellLayoutAtSize, TheShellsScreensFitInEveryState)
{
    const MainWindowLayoutSize &size = GetParam();
    // The pointer where no control lies at any size (the menu bar's empty end, or off the window): one
    // left over a control with a tool tip would open it on a page that is leaving the window.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topRight());
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, size.window), nullptr);
    QQuickWindow *window = harness.window();
    // The menu bar is the same over every screen: its menus are opened over the settings alone.
    LayoutCheckOptions menusOpenedElsewhere;
    menusOpenedElsewhere.skip = {QStringLiteral("applicationMenu"), QStringLiteral("fileMenu"), QStringLiteral("editMenu"),
                                 QStringLiteral("viewMenu"), QStringLiteral("windowMenu")};
    ASSERT_TRUE(showAtLayoutSize(harness, size));
    // Right to left, each screen is the mirror image of itself left to right (once a size: the check
    // lays the English texts out both ways itself), its menus and pickers opened: the menu bar's over the
    // settings, as the walk below opens them.
    for (const QString &section : {QStringLiteral("settings"), QStringLiteral("training")}) {
        navigation.setSelectedSectionRawValue(section);
        const bool settings = section == QStringLiteral("settings");
        expectMirrorImage(window, QStringLiteral("%1 (%2)").arg(section, size.name()),
                          {.skip = settings ? QSet<QString>{QStringLiteral("sidebar")}
                                            : menusOpenedElsewhere.skip + QSet<QString>{QStringLiteral("sidebar")},
                           .openPopups = true});
    }
    navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
    expectMirrorImage(window, QStringLiteral("sidebar (%1)").arg(size.name()),
                      {.skip = menusOpenedElsewhere.skip + QSet<QString>{QStringLiteral("detail")}, .openPopups = true});
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        SCOPED_TRACE(size.name().toStdString() + ' ' + language.id().toStdString());

        navigation.setSelectedSectionRawValue(QStringLiteral("settings"));
        // Off the menu bar's titles, whose first stands at the other end when the direction changes.
        parkPointer(window);
        ASSERT_TRUE(harness.waitForRendered());
        const QString settings = QStringLiteral("settings (%1)").arg(size.name());
        expectEveryStateFits(window, settings, {}, [&](const QString &state) {
            saveLayoutPicture(window, QStringLiteral("settings"), state, size);
            if (state == QStringLiteral("as shown"))
                expectRowsHoldTheirText(window, "QQuickMenuBarItem", settings + QStringLiteral(", menu bar"));
            else if (state.startsWith(QStringLiteral("menu ")))
                expectRowsHoldTheirText(window, "QQuickMenuItem", settings + QStringLiteral(", ") + state);
        });
        expectMenuBarTitlesApart(window, settings);
        expectScrollBarShownAtRest(harness, QStringLiteral("settingsScroll"));
        // A card's heading wraps rather than shrink below the cards' body text.
        auto *subtitle = harness.find(QStringLiteral("settingsSubtitle"));
        ASSERT_NE(subtitle, nullptr);
        const int bodySize = subtitle->property("font").value<QFont>().pixelSize();
        for (QQuickItem *heading : harness.visibleItems(QStringLiteral("settingsCardHeading")))
            EXPECT_GE(heading->property("font").value<QFont>().pixelSize(), bodySize) << heading->property("text").toString().toStdString();

        // The pointer off the pickers, whose hover would otherwise show their tool tip after the
        // settings page has left the window.
        parkPointer(window);
        navigation.setSelectedSectionRawValue(QStringLiteral("training"));
        ASSERT_TRUE(harness.waitForRendered());
        saveLayoutPicture(window, QStringLiteral("training"), QStringLiteral("as shown"), size);
        expectScrolledPagesFit(window, QStringLiteral("training (%1)").arg(size.name()), menusOpenedElsewhere,
                               [&](const QString &state) { saveLayoutPicture(window, QStringLiteral("training"), state, size); });
        expectScrollBarShownAtRest(harness, QStringLiteral("sectionScroll"));

        // The sidebar with the longest title selected, under every earbuds line.
        navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
        for (const auto &line : earbudsLines) {
            rig.fakeAirPods().reportStatus(line.status);
            rig.model->requestAirPodsStartAvailability();
            rig.fakeAirPods().answer(line.state);
            ASSERT_TRUE(harness.waitForRendered());
            expectLayoutFits(window, QStringLiteral("sidebar (%1)").arg(size.name()), menusOpenedElsewhere);
        }
        saveLayoutPicture(window, QStringLiteral("sidebar"), QStringLiteral("earbuds"), size);
        // The list is as tall as its rows: where the window is low the whole sidebar scrolls rather
        // than the list cutting rows off.
        auto *list = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("sidebarList")));
        ASSERT_NE(list, nullptr);
        for (const QString &section : {QStringLiteral("healthMonitoring"), QStringLiteral("training"),
                                       QStringLiteral("statistics"), QStringLiteral("settings")}) {
            auto *row = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("sidebarRow_") + section));
            ASSERT_NE(row, nullptr);
            const QRectF inList = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
            EXPECT_GE(inList.top(), 0) << section.toStdString();
            EXPECT_LE(inList.bottom(), list->height() + 0.5) << section.toStdString();
        }
        // The sections' titles are one role: drawn at one size.
        const QList<QQuickItem *> titles = harness.visibleItems(QStringLiteral("sidebarRowTitle"));
        ASSERT_EQ(titles.size(), 4);
        for (QQuickItem *title : titles) {
            EXPECT_EQ(title->property("font").value<QFont>().pixelSize(),
                      titles.first()->property("font").value<QFont>().pixelSize())
                << title->property("text").toString().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, ShellLayoutAtSize, testing::ValuesIn(mainWindowLayoutSizes()),
                         [](const testing::TestParamInfo<MainWindowLayoutSize> &info) {
                             return QStringLiteral("%1_%2").arg(info.param.mode.rawValue()).arg(info.param.window.width()).toStdString();
                         });

TEST_F(ShellLayout, TheAboutWindowFits)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load(QStringLiteral("shell/AboutWindow.qml"), {}, {400, 400}), nullptr);
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        ASSERT_TRUE(harness.waitForRendered());
        expectEveryStateFits(harness.window(), QStringLiteral("About"));
        // With the note that sharing copied the text, as it shows for a moment after a click.
        QObject *confirmation = harness.find(QStringLiteral("shareConfirmation"));
        ASSERT_NE(confirmation, nullptr);
        confirmation->setProperty("visible", true);
        ASSERT_TRUE(harness.waitForRendered());
        expectLayoutFits(harness.window(), QStringLiteral("About, share text copied"));
        saveLayoutPicture(harness.window(), QStringLiteral("about"), QStringLiteral("shared"), {AppDisplayMode::automatic, {400, 400}});
        confirmation->setProperty("visible", false);
    }
    expectMirrorImage(harness.window(), QStringLiteral("About"));
}

} // namespace
