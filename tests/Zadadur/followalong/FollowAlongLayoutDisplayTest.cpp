// The follow-along screens in the main window's detail area, in every language of the picker, at the
// default window size and at its minimum: each game's level picker with a custom level, scrolled through
// and at the default window with the level's menu open, also at "Largest · 2×" at the minimum; the Kung Fu
// game calibrating and in play on its player clip; and a video's import preparing, analysing, failed and
// done. They fit their places (nothing leaves the window or its tile, nothing is elided or broken inside a
// word, nothing lies over another); each at rest, right to left, is the mirror image of itself left to
// right. Each screen is opened once a window size and stepped through its languages, states and display
// sizes.
#include "../shell/MainWindowTesting.h"
#include "FakeVideoImport.h"
#include "FollowAlongDisplayLevels.h"
#include "LayoutCheck.h"
#include "MainWindowScreenHost.h"
#include "MirrorCheck.h"
#include "camera/VideoCapture.h"
#include "followalong/FollowAlongLevelPickerModel.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How much of a state to walk: as shown, with its scrolling views paged through, or with its menus and
// popups opened too (once a screen and language: they are the same in its other states and sizes).
enum class Walk { shown, scrolled, everyState };

LayoutCheckOptions screenOnly()
{
    LayoutCheckOptions options;
    // The window's own parts around the detail area are the shell's screens, checked there.
    options.skip = {u"sidebar"_s, u"MainToolbar"_s};
    // The game's bar, banner and buttons lie over its video on purpose, and so does the box that says
    // why the level cannot be played.
    options.overlays = {u"gameHud"_s, u"errorBox"_s};
    // The menu bar's menus are the shell's, opened in its own layout test.
    options.skip += {u"applicationMenu"_s, u"fileMenu"_s, u"editMenu"_s, u"viewMenu"_s, u"windowMenu"_s};
    return options;
}

// Checks the window in every language; `frame` for screens that never rest (a video playing). A screen
// at rest in German, Russian and Arabic is kept beside the test program as
// followalong-layout-<screen>-<language>.png; a picture of a playing screen holds up its video. With
// ZADADUR_LAYOUT_SCREENSHOTS set, every state walked in the languages a person looks at is kept too.
void expectFitsInEveryLanguage(QmlTestHarness &harness, const QString &screen, bool frame = false,
                               Walk walk = Walk::shown)
{
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        // The window's menu lays itself out again in the frame after the switch.
        ASSERT_TRUE(frame ? harness.waitForFrame() && harness.waitForFrame() : harness.waitForRendered());
        const QString name = QString(screen).replace(u' ', u'-').replace(u"×"_s, u"x"_s).remove(u'·');
        const LayoutStateVisit visit = [&](const QString &state) {
            if (!qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS") || !reviewedLanguages().contains(language.id()))
                return;
            QString file = u"followalong-layout-%1-%2-%3.png"_s.arg(name, state, language.id());
            file.replace(QRegularExpression(u"[^A-Za-z0-9._-]+"_s), u"-"_s);
            harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + file);
        };
        if (walk == Walk::everyState)
            expectEveryStateFits(harness.window(), screen, screenOnly(), visit);
        else if (expectLayoutFits(harness.window(), screen, screenOnly()) && walk == Walk::scrolled)
            expectScrolledPagesFit(harness.window(), screen, screenOnly(), visit);
        if (walk != Walk::everyState)
            visit(u"as-shown"_s);
        // The picker's grid, where it goes on below the window, says so at rest.
        expectScrollBarShownAtRest(harness, u"levelGrid"_s);
        if (!frame && (language == AppLanguage::german || language == AppLanguage::russian || language == AppLanguage::arabic))
            harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-layout-%1-%2.png").arg(name, language.id()));
    }
    if (!frame) {
        chooseLanguage(AppLanguage::english);
        // The style turns the progress bar's fill to the reading side by scaling it, which leaves the fill's
        // own place inside the turned item as it was.
        const MirrorCheckOptions options{
            .keepsDirection = {{u"importProgress"_s, u"the style turns its fill by a scale, not by its place"_s}},
            .skip = screenOnly().skip};
        expectMirrorImage(harness.window(), screen, options);
    }
    chooseLanguage(AppLanguage::simplifiedChinese);
}

// Chooses the display size in place and waits for the window to have laid it out.
bool showDisplaySize(QmlTestHarness &harness, AppDisplayMode mode, bool frame)
{
    ShellSettings::shared().setDisplayMode(mode);
    return frame ? harness.waitForFrame() && harness.waitForFrame() : harness.waitForRendered();
}

class FollowAlongLayout
{
public:
    FollowAlongLayout(QmlTestHarness &harness) : m_harness(harness)
    {
        m_detail = qobject_cast<QQuickItem *>(harness.find(u"detail"_s));
    }

    // The game's picker screen over `picker`, pushed onto the detail area's stack as a game is opened.
    bool open(FollowAlongLevelPickerModel &picker)
    {
        static const std::map<CustomLevelGame, QByteArray> screens{
            {CustomLevelGame::dance, "DanceTrainingGameView"},
            {CustomLevelGame::kungFu, "KungFuTrainingGameView"},
            {CustomLevelGame::workout, "WorkoutTrainingGameView"}};
        QQmlComponent component(&m_harness.engine());
        component.setData("import Zadadur\n" + screens.at(picker.game()) + " {}\n", QUrl());
        QObject *screen = component.createWithInitialProperties({{u"viewModel"_s, QVariant::fromValue<QObject *>(&picker)}});
        if (!screen || !m_detail)
            return false;
        // The stack's screens destroy themselves when they leave it. Parented as the catalogue parents them:
        // a stack holds its screen without a reference, so an unparented one is the garbage collector's to
        // take while it still shows.
        QQmlEngine::setObjectOwnership(screen, QQmlEngine::JavaScriptOwnership);
        screen->setParent(m_detail);
        QQmlContext context(qmlContext(m_detail));
        context.setContextProperty(u"openedScreen"_s, screen);
        QQmlExpression(&context, m_detail, u"stack.push(openedScreen)"_s).evaluate();
        return waitForStack(2);
    }

    bool close()
    {
        QQmlExpression(qmlContext(m_detail), m_detail, u"stack.pop()"_s).evaluate();
        const bool closed = waitForStack(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

private:
    bool waitForStack(int depth)
    {
        QObject *stack = m_detail->property("stack").value<QObject *>();
        return m_harness.waitFor([&] { return stack->property("depth").toInt() == depth && !stack->property("busy").toBool(); });
    }

    QmlTestHarness &m_harness;
    QQuickItem *m_detail = nullptr;
};

const QString displaySizeNames[] = {u"Large · 1×"_s, u"Larger · 1.5×"_s, u"Largest · 2×"_s};

QString sizeName(const QString &window, AppDisplayMode mode)
{
    return window + u' ' + displaySizeNames[static_cast<int>(AppDisplayMode::Value(mode))];
}

// The current state at each of `modes`, chosen in place, in every language; back at "Large · 1×".
void expectFitsAtEverySize(QmlTestHarness &harness, const QString &state, const QString &window,
                           const QList<AppDisplayMode> &modes, bool frame = false, Walk walk = Walk::scrolled)
{
    for (const AppDisplayMode mode : modes) {
        ASSERT_TRUE(showDisplaySize(harness, mode, frame));
        // The level tiles grow with the display size from their 110 points at "Large · 1×", as the picker's
        // title does: at "Largest · 2×" they would otherwise hold their titles at a fraction of its size.
        if (QObject *picker = harness.find(u"levelPicker"_s)) {
            const double side = 110 * displayGrowth(picker->property("m").toDouble());
            for (QQuickItem *tile : harness.visibleItems(u"builtInLevelTile"_s) + harness.visibleItems(u"importTile"_s))
                EXPECT_DOUBLE_EQ(tile->height(), side) << state.toStdString() << " at " << mode.rawValue().toStdString();
        }
        expectFitsInEveryLanguage(harness, u"%1 at %2"_s.arg(state, sizeName(window, mode)), frame,
                                  mode == AppDisplayMode::automatic ? walk : Walk::scrolled);
    }
    ASSERT_TRUE(showDisplaySize(harness, AppDisplayMode::automatic, frame));
}

// A video's import preparing, analysing, failed and done.
void checkImport(QmlTestHarness &harness, FollowAlongLevelPickerModel &picker, FakeVideoImport &imports,
                 const QString &window, const QList<AppDisplayMode> &modes)
{
    picker.chooseAndImport();
    QPointer<VideoImportAnalysisController> import = picker.importController();
    ASSERT_TRUE(import);
    import->startStagingIfNeeded();
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"preparingContent"_s).isEmpty(); }));
    expectFitsAtEverySize(harness, u"video import preparing"_s, window, modes, true, Walk::shown);
    imports.completeStaging();
    ASSERT_EQ(imports.runs.size(), 1u);
    imports.runs[0]->progress(0.426, 64, 150);
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"analyzingContent"_s).isEmpty(); }));
    expectFitsAtEverySize(harness, u"video import analysing"_s, window, modes, false, Walk::shown);
    imports.runs[0]->completion(OfflineAnalysisError(OfflineAnalysisError::Kind::noPersonDetected));
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"failureContent"_s).isEmpty(); }));
    expectFitsAtEverySize(harness, u"video import failed"_s, window, modes, false, Walk::shown);
    import->retryAnalysis();
    ASSERT_TRUE(harness.waitFor([&] { return imports.runs.size() == 2; }));
    imports.runs[1]->completion(FakeVideoImport::result());
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"successContent"_s).isEmpty(); }));
    expectFitsAtEverySize(harness, u"video import done"_s, window, modes, false, Walk::shown);
    import->cancel();
    ASSERT_TRUE(harness.waitFor([&] { return !picker.importController(); }));
    imports.runs.clear();
}

// The Kung Fu game on its first built-in level, calibrating and in play.
void checkGame(QmlTestHarness &harness, FollowAlongLevelPickerModel &picker, const QString &window,
               const QList<AppDisplayMode> &modes)
{
    picker.playBuiltIn(0);
    QPointer<FollowAlongGameViewModel> model = picker.gameModel();
    ASSERT_TRUE(model);
    std::weak_ptr<VideoCapture> capture = model->videoCapture();
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"followAlongGameView"_s).isEmpty(); }));
    expectFitsAtEverySize(harness, u"kungFu game calibrating"_s, window, modes, true, Walk::shown);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isCalibrating(); }, 60000))
        << model->bannerMessage().toStdString() << " " << model->errorText().toStdString();
    ASSERT_TRUE(harness.waitFor([&] { return model->score() > 0; }, 30000));
    expectFitsAtEverySize(harness, u"kungFu game in play"_s, window, modes, true, Walk::shown);
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-layout-play-%1.png").arg(harness.window()->width()));

    picker.exitGame();
    ASSERT_TRUE(harness.waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return model.isNull() && !harness.visibleItems(u"levelGrid"_s).isEmpty();
    }));
    if (auto alive = capture.lock()) {
        bool stopped = false;
        alive->performAfterPendingSessionOperations([&stopped] { stopped = true; });
        EXPECT_TRUE(waitUntil([&] { return stopped; }));
    }
}

// The pickers of the three games and from the Kung Fu picker an import, or the Kung Fu game, at both sizes.
void checkScreens(bool playGame)
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const PlayerClipCamera camera(CustomLevelGame::kungFu);
    FakeVideoImport imports;
    std::optional<QUrl> chosen = imports.video(u"Horse Stance Practice.mp4"_s);
    const auto dependencies = [&](CustomLevelGame game) {
        FollowAlongLevelPickerModel::Dependencies d = FollowAlongLevelPickerModel::Dependencies::standard(game);
        d.store = &imports.store;
        d.chooseVideo = [&chosen] { return chosen; };
        d.importServices = imports.services();
        return d;
    };

    // A custom level of each game; their tiles' menu is one, opened in the Kung Fu picker.
    for (const CustomLevelGame game : allCustomLevelGames) {
        const PendingImport pending = imports.store.stageImport(imports.video(u"Horse Stance Practice.mp4"_s), game,
                                                                std::nullopt, {});
        imports.store.finalizeImport(pending, FakeVideoImport::result().poseData, u"landscape"_s);
    }

    // The models outlive the views.
    AppNavigationModel navigation(AppSection::training);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
    FollowAlongLayout screens(harness);

    // The pickers at "Largest · 2×" at the smallest window, which leaves them the least room of the larger
    // sizes; the import, whose texts take the detail area's width, at "Large · 1×"; the game at the sizes
    // of its window.
    const struct {
        QSize size;
        QString name;
        QList<AppDisplayMode> modes;
    } windows[] = {{{1920, 1080}, u"1920×1080"_s, {AppDisplayMode::automatic}},
                   {{1120, 700}, u"1120×700"_s, {AppDisplayMode::automatic, AppDisplayMode::television}}};
    const QList<AppDisplayMode> largeOnly{AppDisplayMode::automatic};
    for (const auto &window : windows) {
        SCOPED_TRACE(window.name.toStdString());
        const bool menus = &window == &windows[0];
        harness.window()->resize(window.size);
        ASSERT_TRUE(harness.waitFor([&] { return harness.window()->size() == window.size; }));

        for (const CustomLevelGame game : allCustomLevelGames) {
            if (playGame && game != CustomLevelGame::kungFu)
                continue;
            FollowAlongLevelPickerModel picker(game, dependencies(game));
            ASSERT_TRUE(screens.open(picker));
            ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"builtInLevelTile"_s).isEmpty(); }));
            if (!playGame)
                expectFitsAtEverySize(harness, u"%1 level picker"_s.arg(rawValue(game)), window.name, window.modes,
                                      false, menus && game == CustomLevelGame::kungFu ? Walk::everyState : Walk::scrolled);
            if (game == CustomLevelGame::kungFu)
                playGame ? checkGame(harness, picker, window.name, window.modes)
                         : checkImport(harness, picker, imports, window.name, largeOnly);
            ASSERT_TRUE(screens.close());
        }
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

TEST(FollowAlongLayoutDisplay, PickersAndImportFitInEveryLanguageAndSize)
{
    checkScreens(false);
}

TEST(FollowAlongLayoutDisplay, KungFuGameFitsInEveryLanguageAndSize)
{
    checkScreens(true);
}

} // namespace
