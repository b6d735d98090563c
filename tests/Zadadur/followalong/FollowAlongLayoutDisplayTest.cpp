// The follow-along screens in the main window's detail area, in every language of the picker, at the
// default window size and at its minimum: each game's level picker, the Kung Fu game calibrating and in
// play on its player clip, and a video's import preparing, analysing, failed and done, fit their places
// (nothing leaves the window or its tile, nothing is elided or broken inside a word, nothing lies over
// another); each at rest, right to left, is the mirror image of itself left to right.
#include "../shell/MainWindowTesting.h"
#include "FakeVideoImport.h"
#include "FollowAlongDisplayLevels.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "camera/VideoCapture.h"
#include "followalong/FollowAlongLevelPickerModel.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Size {
    QSize window;
    QString name;
};

LayoutCheckOptions screenOnly()
{
    LayoutCheckOptions options;
    // The window's own parts around the detail area are the shell's screens, checked there.
    options.skip = {u"sidebar"_s, u"MainToolbar"_s};
    // The game's bar, banner and buttons lie over its video on purpose, and so does the box that says
    // why the level cannot be played.
    options.overlays = {u"gameHud"_s, u"errorBox"_s};
    return options;
}

// Checks the window in every language; `frame` for screens that never rest (a video playing). A screen
// at rest in German, Russian and Arabic is kept beside the test program as
// followalong-layout-<screen>-<language>.png; a picture of a playing screen holds up its video.
void expectFitsInEveryLanguage(QmlTestHarness &harness, const QString &screen, bool frame = false)
{
    for (const AppLanguage language : pickerLanguages()) {
        chooseLanguage(language);
        // The window's menu lays itself out again in the frame after the switch.
        ASSERT_TRUE(frame ? harness.waitForFrame() && harness.waitForFrame() : harness.waitForRendered());
        expectLayoutFits(harness.window(), screen, screenOnly());
        if (!frame && (language == AppLanguage::german || language == AppLanguage::russian || language == AppLanguage::arabic)) {
            const QString name = QString(screen).replace(u' ', u'-').replace(u"×"_s, u"x"_s).remove(u'·');
            harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-layout-%1-%2.png").arg(name, language.id()));
        }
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
        // The stack's screens destroy themselves when they leave it.
        QQmlEngine::setObjectOwnership(screen, QQmlEngine::JavaScriptOwnership);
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

// A video's import preparing, analysing, failed and done.
void checkImport(QmlTestHarness &harness, FollowAlongLevelPickerModel &picker, FakeVideoImport &imports, const Size &size)
{
    picker.chooseAndImport();
    QPointer<VideoImportAnalysisController> import = picker.importController();
    ASSERT_TRUE(import);
    import->startStagingIfNeeded();
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"preparingContent"_s).isEmpty(); }));
    expectFitsInEveryLanguage(harness, u"video import preparing at %1"_s.arg(size.name), true);
    imports.completeStaging();
    ASSERT_EQ(imports.runs.size(), 1u);
    imports.runs[0]->progress(0.426, 64, 150);
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"analyzingContent"_s).isEmpty(); }));
    expectFitsInEveryLanguage(harness, u"video import analysing at %1"_s.arg(size.name));
    imports.runs[0]->completion(OfflineAnalysisError(OfflineAnalysisError::Kind::noPersonDetected));
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"failureContent"_s).isEmpty(); }));
    expectFitsInEveryLanguage(harness, u"video import failed at %1"_s.arg(size.name));
    import->retryAnalysis();
    ASSERT_TRUE(harness.waitFor([&] { return imports.runs.size() == 2; }));
    imports.runs[1]->completion(FakeVideoImport::result());
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"successContent"_s).isEmpty(); }));
    expectFitsInEveryLanguage(harness, u"video import done at %1"_s.arg(size.name));
    import->cancel();
    ASSERT_TRUE(harness.waitFor([&] { return !picker.importController(); }));
    imports.runs.clear();
}

// The Kung Fu game on its first built-in level, calibrating and in play.
void checkGame(QmlTestHarness &harness, FollowAlongLevelPickerModel &picker, const Size &size)
{
    picker.playBuiltIn(0);
    QPointer<FollowAlongGameViewModel> model = picker.gameModel();
    ASSERT_TRUE(model);
    std::weak_ptr<VideoCapture> capture = model->videoCapture();
    ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"followAlongGameView"_s).isEmpty(); }));
    expectFitsInEveryLanguage(harness, u"kungFu game calibrating at %1"_s.arg(size.name), true);
    ASSERT_TRUE(harness.waitFor([&] { return !model->isCalibrating(); }, 60000))
        << model->bannerMessage().toStdString() << " " << model->errorText().toStdString();
    ASSERT_TRUE(harness.waitFor([&] { return model->score() > 0; }, 30000));
    expectFitsInEveryLanguage(harness, u"kungFu game in play at %1"_s.arg(size.name), true);
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-layout-play-%1.png").arg(size.window.width()));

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

    // The models outlive the views.
    AppNavigationModel navigation(AppSection::training);
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
    FollowAlongLayout screens(harness);

    const Size sizes[] = {{{1920, 1080}, u"1920×1080 Large · 1×"_s}, {{1120, 700}, u"1120×700 Large · 1×"_s}};
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.name.toStdString());
        harness.window()->resize(size.window);
        ASSERT_TRUE(harness.waitFor([&] { return harness.window()->size() == size.window; }));

        for (const CustomLevelGame game : allCustomLevelGames) {
            if (playGame && game != CustomLevelGame::kungFu)
                continue;
            FollowAlongLevelPickerModel picker(game, dependencies(game));
            ASSERT_TRUE(screens.open(picker));
            ASSERT_TRUE(harness.waitFor([&] { return !harness.visibleItems(u"builtInLevelTile"_s).isEmpty(); }));
            if (!playGame)
                expectFitsInEveryLanguage(harness, u"%1 level picker at %2"_s.arg(rawValue(game), size.name));
            if (game == CustomLevelGame::kungFu)
                playGame ? checkGame(harness, picker, size) : checkImport(harness, picker, imports, size);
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
