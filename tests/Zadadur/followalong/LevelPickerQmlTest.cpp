// A follow-along level picker over a catalogue the test gives, the store on a temporary root, a chooser
// that answers with a path and an import the test drives: the tiles and their order, the catalogue's
// error, deleting, importing with its phases and counters, playing and leaving a game, and an import
// whose screen goes away.
#include "FakeVideoImport.h"
#include "FollowAlongGameFixture.h"
#include "QmlTestHarness.h"
#include "followalong/FollowAlongLevelPickerModel.h"

#include <QQuickItem>
#include <QTest>

namespace {

// A built-in level of which only number and title matter to a test. No title and an empty title
// are different: the first leaves the tile to show the number, the second is shown as it is.
FollowAlongLevel record(qint64 number, std::optional<QString> title = std::nullopt)
{
    FollowAlongLevel level;
    level.number = number;
    level.title = std::move(title);
    level.videoFile = QStringLiteral("clip.mp4");
    level.poseFile = QStringLiteral("pose.json");
    level.landmarks = {QStringLiteral("right_wrist_1")};
    return level;
}

// Each test calls open() with the catalogue it wants, then acts through clicks and keys on the
// real QML screen and compares the tiles with what the picker and the store hold. The import
// stands still until the test completes its staging or reports from a run, so each phase can be
// looked at.
class LevelPickerTest : public FollowAlongGameFixture
{
protected:
    void TearDown() override
    {
        // The screen goes first because it holds a plain pointer to the picker. What their
        // destruction posts is run before the fixture takes down what the game models use.
        harness.reset();
        picker.reset();
        runPosted();
        FollowAlongGameFixture::TearDown();
    }

    // Builds the picker and shows the game's own screen. To open a second time in one test, reset
    // the harness and then the picker first; otherwise assigning the new picker would destroy the
    // old one under a screen that still shows it.
    void open(CustomLevelGame game, LevelCatalogueResult catalogue)
    {
        writeRecording(recording({FrameData(0, 0, {recordedPose(standingBody())})}));
        // An empty file is enough: the levels from record() name this video, and opening for
        // writing creates it.
        QFile(folder.filePath("clip.mp4")).open(QIODevice::WriteOnly);
        FollowAlongLevelPickerModel::Dependencies d;
        // Counts the calls, so that a test can tell a fresh read of the catalogue from a list that
        // was kept.
        d.loadLevels = [this, catalogue] {
            ++catalogueLoads;
            return catalogue;
        };
        d.resourcesDirectory = folder.path();
        d.store = &imports.store;
        // Captures the fixture and not the value, so a test can set the answer after the picker is
        // open.
        d.chooseVideo = [this] { return chosen; };
        d.importServices = imports.services();
        // Notes the level the picker hands over, then builds a real game model on the fixture's
        // dependencies; the parent comes from the picker.
        d.makeGameModel = [this](CustomLevelGame game, const PlayableLevel &level, QObject *parent) {
            played.push_back(level);
            return makeFollowAlongGameViewModel(game, level, dependencies(), parent);
        };
        picker = std::make_unique<FollowAlongLevelPickerModel>(game, d);
        static const std::map<CustomLevelGame, QString> screens{
            {CustomLevelGame::dance, "followalong/DanceTrainingGameView.qml"},
            {CustomLevelGame::kungFu, "followalong/KungFuTrainingGameView.qml"},
            {CustomLevelGame::workout, "followalong/WorkoutTrainingGameView.qml"}};
        harness = std::make_unique<QmlTestHarness>();
        ASSERT_NE(harness->load(screens.at(game), {{"viewModel", QVariant::fromValue<QObject *>(picker.get())}}, {800, 700}),
                  nullptr);
        harness->settle();
    }

    // Puts a finished level straight into the store, without the picker's import. The title comes
    // from the video's file name. The picker does not notice by itself: the caller reloads its
    // list and settles the screen.
    CustomLevel addCustom(const QString &title, int minutesAgo, std::optional<CustomLevelGame> game = std::nullopt)
    {
        const PendingImport pending =
            imports.store.stageImport(imports.video(title + ".mp4"), game.value_or(picker->game()), std::nullopt, {});
        // The level is finished by a store whose clock runs behind, which gives it an exact age
        // without waiting: 30 minutes ago is 30 * 60 = 1800 seconds back.
        CustomLevelStore dated([minutesAgo] { return QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo); });
        return dated.finalizeImport(pending, FakeVideoImport::result().poseData, "landscape");
    }

    QList<QQuickItem *> items(const QString &name) const { return harness->visibleItems(name); }
    // The label texts in the order of the visible tiles. A tile without that label gives an empty
    // text and is not skipped, so the list is as long as the number of tiles.
    QStringList tileTexts(const QString &tile, const QString &label) const
    {
        QStringList texts;
        for (QQuickItem *item : items(tile)) {
            auto *text = item->findChild<QObject *>(label);
            texts << (text ? text->property("text").toString() : QString());
        }
        return texts;
    }
    // The assertion on a missing item leaves only this method, and the test goes on with the
    // failure noted. The screen is settled after the click, so callers can check the result at
    // once.
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(harness->window(), button, {}, centre.toPoint());
        harness->settle();
    }
    QQuickItem *item(const char *name) const { return qobject_cast<QQuickItem *>(harness->find(QLatin1String(name))); }
    QString text(const char *name) const { return harness->property(QLatin1String(name), "text").toString(); }
    // False both for an item that does not exist and for one that is hidden, itself or through a
    // parent.
    bool shows(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    // Declared before the picker, which holds a pointer to its store, so that it is destroyed
    // after it.
    FakeVideoImport imports;
    std::unique_ptr<FollowAlongLevelPickerModel> picker;
    std::unique_ptr<QmlTestHarness> harness;
    // None stands for a chooser that was cancelled.
    std::optional<QUrl> chosen;
    // The levels handed to makeGameModel, in the order they were opened.
    std::vector<PlayableLevel> played;
    int catalogueLoads = 0;
};

// The catalogue comes as 3, 1, 2 to show the sorting by number. Work out shows titles, with the
// number where there is none; Dance shows the number even where a title exists, and in a larger
// size.
TEST_F(LevelPickerTest, BuiltInTilesAreSortedAndLabelledPerGame)
{
    const std::vector<FollowAlongLevel> catalogue{record(3, "Squats"), record(1), record(2, "")};
    open(CustomLevelGame::workout, catalogue);
    EXPECT_EQ(text("pickerTitle"), "Select a Level");
    EXPECT_FALSE(shows("catalogueError"));
    EXPECT_EQ(tileTexts("builtInLevelTile", "builtInLevelLabel"), (QStringList{"1", "", "Squats"}));
    EXPECT_EQ(items("builtInLevelTile")[0]->findChild<QObject *>("builtInLevelLabel")->property("font").value<QFont>().pixelSize(), 22);
    EXPECT_EQ(items("importTile").size(), 1);

    // The screen before the picker it points to, as in TearDown.
    harness.reset();
    picker.reset();
    open(CustomLevelGame::dance, catalogue);
    EXPECT_EQ(tileTexts("builtInLevelTile", "builtInLevelLabel"), (QStringList{"1", "2", "3"})) << "Dance shows numbers";
    EXPECT_EQ(items("builtInLevelTile")[0]->findChild<QObject *>("builtInLevelLabel")->property("font").value<QFont>().pixelSize(), 44);
}

// The tiles' titles are one role and share one size: that at which the longest takes two lines, wrapped
// between words, down to 11; past that it wraps on. None is cut or runs out of its tile.
TEST_F(LevelPickerTest, ALongBuiltInTitleShrinksToTwoLinesAndIsNeverCut)
{
    // The bounds for one title in the shared size. All sizes are 11 here, even for the short title
    // that would fit in a larger one, because the longest title decides for the whole grid.
    struct Case {
        QString title;
        int largestSize; // at most
        int smallestSize; // at least
        int lines; // at most
    };
    const Case cases[]{
        {"Squats", 11, 11, 1},
        {"High and Low Blocks", 11, 11, 2},
        {"Reiterstand-Fauststöße", 11, 11, 2},
        {"横蹴りコンビネーション", 11, 11, 2},
        {"Enchaînement de coups de pied latéraux", 11, 11, 3},
    };
    std::vector<FollowAlongLevel> catalogue;
    // Numbers run from 1 in the order of the cases, so the sorted tiles keep that order and tile i
    // belongs to case i.
    for (const Case &c : cases)
        catalogue.push_back(record(qint64(catalogue.size() + 1), c.title));
    open(CustomLevelGame::kungFu, catalogue);
    ASSERT_TRUE(harness->waitForRendered());
    const QList<QQuickItem *> tiles = items("builtInLevelTile");
    // Has to stop the test on a mismatch, since the loop uses the tile's index on the array of
    // cases.
    ASSERT_EQ(tiles.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.title.toStdString());
        QObject *label = tiles[i]->findChild<QObject *>("builtInLevelLabel");
        EXPECT_EQ(label->property("text").toString(), c.title);
        const int size = label->property("font").value<QFont>().pixelSize();
        EXPECT_LE(size, c.largestSize);
        EXPECT_GE(size, c.smallestSize);
        EXPECT_LE(label->property("lineCount").toInt(), c.lines);
        EXPECT_FALSE(label->property("truncated").toBool());
        // The tile is 110 wide and leaves 12 free; the 1 allows for rounding, so the text may
        // measure up to 99.
        EXPECT_LE(label->property("contentWidth").toDouble(), 110 - 12 + 1);
    }
}

// A broken catalogue takes away only the built-in tiles; importing stays possible and then uses
// the default scoring landmarks, as there is no built-in level to take them from.
TEST_F(LevelPickerTest, ACatalogueErrorShowsInRedAndTheImportTileStays)
{
    const LevelCatalogueError cases[]{
        {"WorkoutLevelConfig", 1, "未找到 WorkoutLevelConfig.json"},
        {"WorkoutLevelConfig", 2, "WorkoutLevelConfig.json 中的 levels 为空"},
        {"JSONDecoding", 1, "levels[0]: no value for the key \"landmarks\""},
    };
    for (const LevelCatalogueError &error : cases) {
        SCOPED_TRACE(error.text.toStdString());
        harness.reset();
        picker.reset();
        open(CustomLevelGame::workout, error);
        EXPECT_TRUE(shows("catalogueError"));
        EXPECT_EQ(text("catalogueError"), error.text) << "shown verbatim";
        const QColor colour = item("catalogueError")->property("color").value<QColor>();
        // Loose bounds that accept a shade of red and do not fix the exact colour.
        EXPECT_TRUE(colour.red() > 150 && colour.green() < 100 && colour.blue() < 100) << colour.name().toStdString();
        EXPECT_TRUE(items("builtInLevelTile").isEmpty());
        EXPECT_EQ(items("importTile").size(), 1);
        EXPECT_EQ(picker->inheritedLandmarks(), defaultScoringLandmarks());
    }
}

TEST_F(LevelPickerTest, CustomTilesComeNewestFirstBeforeTheImportTileAndDeleteAtOnce)
{
    open(CustomLevelGame::kungFu, std::vector<FollowAlongLevel>{record(1)});
    EXPECT_TRUE(items("customLevelTile").isEmpty());
    EXPECT_EQ(items("importTile").size(), 1);

    // Added oldest first, so that newest first cannot come from the order of adding. The title
    // with a tag in it shows that titles are not read as markup.
    addCustom("<i>Oldest", 30);
    addCustom("Middle", 20);
    addCustom("A very long title that takes more than two lines in a tile", 10);
    // Another game's level is never listed here.
    addCustom("Elsewhere", 1, CustomLevelGame::workout);
    picker->loadLevels();
    harness->settle();
    EXPECT_EQ(tileTexts("customLevelTile", "customLevelTitle"),
              (QStringList{"A very long title that takes more than two lines in a tile", "Middle", "<i>Oldest"}));
    ASSERT_EQ(items("importTile").size(), 1);
    const QPointF importAt = items("importTile")[0]->mapToScene({0, 0});
    const QPointF lastAt = items("customLevelTile")[2]->mapToScene({0, 0});
    // Last in reading order: in a lower row, or in the same row further right.
    EXPECT_TRUE(importAt.y() > lastAt.y() || (importAt.y() == lastAt.y() && importAt.x() > lastAt.x()))
        << "the import tile comes last";
    QObject *longTitle = items("customLevelTile")[0]->findChild<QObject *>("customLevelTitle");
    // The title needs more than two lines, so exactly 2 shows that the tile limits it.
    EXPECT_EQ(longTitle->property("lineCount").toInt(), 2);
    EXPECT_EQ(items("customLevelTile")[2]->findChild<QObject *>("customLevelTitle")->property("textFormat").toInt(),
              int(Qt::PlainText));

    // The delete item of the middle tile's context menu removes it without asking.
    click(items("customLevelTile")[1], Qt::RightButton);
    // A single item, though every custom tile can open a menu: the others must not have one
    // showing.
    ASSERT_EQ(items("deleteLevelItem").size(), 1) << "the menu of that tile only";
    QQuickItem *deleteItem = items("deleteLevelItem")[0];
    EXPECT_EQ(deleteItem->property("text").toString(), "Delete Level");
    click(deleteItem);
    EXPECT_EQ(tileTexts("customLevelTile", "customLevelTitle"),
              (QStringList{"A very long title that takes more than two lines in a tile", "<i>Oldest"}));

    // Deleting a level whose folder is already gone lists what the store has.
    const CustomLevel gone = imports.store.listCustomLevels(CustomLevelGame::kungFu).front();
    imports.store.deleteLevel(gone);
    picker->deleteCustom(canonicalText(gone.id));
    harness->settle();
    EXPECT_EQ(tileTexts("customLevelTile", "customLevelTitle"), QStringList{"<i>Oldest"});

    // The import tile has no menu.
    click(items("importTile")[0], Qt::RightButton);
    EXPECT_TRUE(items("deleteLevelItem").isEmpty());
}

// Walks one import through all its phases: chooser, copying, analysis, success and back to the
// grid. The fake import reports only when told to, so each screen can be checked before the next
// one comes.
TEST_F(LevelPickerTest, AnImportShowsItsProgressAndReturnsWithTheNewLevelFirst)
{
    open(CustomLevelGame::workout, std::vector<FollowAlongLevel>{record(2), record(1)});
    addCustom("Earlier", 5);
    picker->reloadCustomLevels();
    harness->settle();
    // Taken after the reload above, so that only a later read of the catalogue raises the count.
    const int loads = catalogueLoads;

    // Cancelling the chooser changes nothing.
    click(items("importTile")[0]);
    // No path has been chosen yet, so the click on the import tile must not start an import.
    EXPECT_FALSE(picker->importController());
    EXPECT_TRUE(shows("levelGrid"));

    chosen = imports.video("Jumping Jacks.mov");
    click(items("importTile")[0]);
    ASSERT_TRUE(picker->importController());
    EXPECT_TRUE(shows("videoImportView"));
    EXPECT_FALSE(shows("levelGrid"));
    EXPECT_EQ(text("importTitle"), "Video Import and Analysis");
    EXPECT_TRUE(shows("preparingContent"));

    imports.completeStaging();
    harness->settle();
    EXPECT_TRUE(shows("analyzingContent"));
    EXPECT_EQ(text("importPercent"), "0%");
    EXPECT_EQ(text("importCounter"), "0 frames processed");
    EXPECT_EQ(text("importElapsed"), "Elapsed 00:00");
    // The total of -1 means not known, and the counter then leaves it out. The percentage is cut
    // and not rounded: 0.426 gives 42%, while the bar keeps the exact value.
    imports.runs[0]->progress(0.426, 64, -1);
    harness->settle();
    EXPECT_EQ(text("importPercent"), "42%");
    EXPECT_EQ(text("importCounter"), "64 frames processed");
    EXPECT_DOUBLE_EQ(item("importProgress")->property("value").toDouble(), 0.426);
    // With a known total the counter changes to its other form, frame 150 of 150.
    imports.runs[0]->progress(1, 150, 150);
    harness->settle();
    EXPECT_EQ(text("importPercent"), "100%");
    EXPECT_EQ(text("importCounter"), "Frame 150 of 150");
    harness->grab().save(QStringLiteral(SCREENSHOT_DIR "/followalong-import-analyzing.png"));

    imports.runs[0]->completion(FakeVideoImport::result());
    harness->settle();
    EXPECT_TRUE(shows("successContent"));
    EXPECT_EQ(text("importedTitle"), "Jumping Jacks");
    EXPECT_EQ(text("doneButton"), "Done");

    // Return is "完成".
    QTest::keyClick(harness->window(), Qt::Key_Return);
    harness->settle();
    EXPECT_FALSE(picker->importController());
    EXPECT_TRUE(shows("levelGrid"));
    EXPECT_GT(catalogueLoads, loads) << "the grid reads the catalogue again when it comes back";
    // The import was finished just now and the other level is dated five minutes back, so the new
    // one comes first.
    EXPECT_EQ(tileTexts("customLevelTile", "customLevelTitle"), (QStringList{"Jumping Jacks", "Earlier"}));
    EXPECT_FALSE(picker->gameModel()) << "the new level is not opened";
    const std::vector<CustomLevel> listed = imports.store.listCustomLevels(CustomLevelGame::workout);
    EXPECT_EQ(listed.front().landmarks, std::vector<QString>{QStringLiteral("right_wrist_1")})
        << "the lowest level's landmarks go with the import";
}

// The kind of error decides what is offered: a failed write can be tried again, a video without a
// person cannot, because the same file would give the same result.
TEST_F(LevelPickerTest, AFailedImportShowsItsTextRetriesAndCancelsOnEscape)
{
    open(CustomLevelGame::kungFu, std::vector<FollowAlongLevel>{record(1)});
    chosen = imports.video("Form.mp4");
    click(items("importTile")[0]);
    imports.completeStaging();
    // The text given with the error is shown after the general message.
    imports.runs[0]->completion(OfflineAnalysisError(OfflineAnalysisError::Kind::diskWriteFailed, "No space left"));
    harness->settle();
    EXPECT_TRUE(shows("failureContent"));
    EXPECT_EQ(text("failureMessage"), "Couldn't save: No space left");
    EXPECT_TRUE(shows("retryButton"));
    EXPECT_EQ(text("cancelButton"), "Cancel");

    click(item("retryButton"));
    EXPECT_TRUE(shows("analyzingContent"));
    EXPECT_EQ(text("importPercent"), "0%");
    // The first run is still held by the fake, so it can report after the retry has begun; without
    // the check for the current run the bar would jump to 90%.
    imports.runs[0]->progress(0.9, 90, -1);
    harness->settle();
    EXPECT_EQ(text("importPercent"), "0%") << "the abandoned run's report is dropped";
    // The retry made a second run, which is the one the screen now listens to.
    imports.runs[1]->completion(OfflineAnalysisError(OfflineAnalysisError::Kind::noPersonDetected));
    harness->settle();
    EXPECT_EQ(text("failureMessage"), "No person was found in the video. Please use a video that shows body movement.");
    EXPECT_FALSE(shows("retryButton"));

    QTest::keyClick(harness->window(), Qt::Key_Escape);
    harness->settle();
    EXPECT_TRUE(shows("levelGrid"));
    EXPECT_TRUE(items("customLevelTile").isEmpty());
    // The failed import must leave nothing in the store either, and not only no tile.
    EXPECT_TRUE(imports.folders(CustomLevelGame::kungFu).isEmpty());
}

// The copy ends only after screen and picker are gone, so the cleanup cannot depend on them being
// alive.
TEST_F(LevelPickerTest, ClosingThePickerWhileTheVideoIsCopiedRemovesTheCopy)
{
    open(CustomLevelGame::dance, std::vector<FollowAlongLevel>{record(1)});
    chosen = imports.video("Late.mp4");
    click(items("importTile")[0]);
    // The copy has been asked for and is still open; the fake completes it below, after the picker
    // is destroyed.
    ASSERT_EQ(imports.stagings.size(), 1u);
    harness.reset();
    picker.reset();
    imports.completeStaging();
    EXPECT_TRUE(imports.folders(CustomLevelGame::dance).isEmpty());
    EXPECT_EQ(imports.cancels, 1);
}

TEST_F(LevelPickerTest, ATileOpensItsGameAndLeavingItDropsTheModel)
{
    open(CustomLevelGame::kungFu, std::vector<FollowAlongLevel>{record(2, "Kick"), record(1)});
    addCustom("Mine", 1);
    picker->reloadCustomLevels();
    harness->settle();

    // The levels were given as 2, 1 and are sorted, so the second tile is level 2, the one titled
    // Kick.
    click(items("builtInLevelTile")[1]);
    ASSERT_TRUE(picker->gameModel());
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].id(), "bundled:2");
    EXPECT_EQ(played[0].displayLabel, "Kick");
    EXPECT_TRUE(shows("followAlongGameView"));
    EXPECT_FALSE(shows("levelGrid"));
    // Guarded, so that it can be checked after leaving whether the model was really destroyed and
    // not only let go by the picker.
    QPointer<FollowAlongGameViewModel> first = picker->gameModel();
    EXPECT_TRUE(first->videoCapture()) << "the game screen starts its model";

    QMetaObject::invokeMethod(item("followAlongGameView"), "exit");
    harness->settle();
    // The model is deleted by a deferred delete, which settling the screen need not deliver, so it
    // is sent by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(shows("levelGrid"));

    // A custom level without landmarks plays the lowest built-in level's.
    click(items("customLevelTile")[0]);
    // The second entry is the custom level; the list is not cleared between games.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(played[1].isCustom());
    EXPECT_EQ(played[1].displayLabel, "Mine");
    // addCustom() stages the level with an empty list of landmarks, so this one can come only from
    // the built-in level.
    EXPECT_EQ(played[1].landmarks, std::vector<QString>{QStringLiteral("right_wrist_1")});
    model.reset(); // the fixture's own; the picker's goes with the picker
}

} // namespace
