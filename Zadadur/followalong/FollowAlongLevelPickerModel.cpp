/*
 * Drives the root screen of a follow-along game, which shows the level grid, a running game or a
 * video import. A chosen level is first resolved to a PlayableLevel, then select() builds a game
 * model from it, which lives until exitGame(); an import lives from startImport() to
 * importFinished() in the same way. m_gameModel and m_import decide what shows, contentChanged
 * announces a switch between them, and playing a level or choosing a video does nothing while
 * either is set. The catalogue, the store, the video chooser and the game factory are reached
 * through Dependencies, so they can be replaced as a set.
 */
#include "followalong/FollowAlongLevelPickerModel.h"

#include "system/ResourceLocator.h"

using namespace Qt::StringLiterals;

FollowAlongGameViewModel *makeFollowAlongGameViewModel(CustomLevelGame game, const PlayableLevel &level,
    std::optional<FollowAlongGameViewModel::Dependencies> dependencies, QObject *parent)
{
    // standard() is called only when no dependencies were given; given ones are moved out of the
    // by-value parameter.
    FollowAlongGameViewModel::Dependencies d =
        dependencies ? std::move(*dependencies) : FollowAlongGameViewModel::Dependencies::standard();
    switch (game) {
    case CustomLevelGame::dance:
        return new DanceGameViewModel(level, std::move(d), parent);
    case CustomLevelGame::kungFu:
        return new KungFuGameViewModel(level, std::move(d), parent);
    case CustomLevelGame::workout:
        return new WorkoutGameViewModel(level, std::move(d), parent);
    }
    // Reached when game matches none of the cases; select() takes the null as "stay on the grid".
    return nullptr;
}

FollowAlongLevelPickerModel::Dependencies FollowAlongLevelPickerModel::Dependencies::standard(CustomLevelGame game)
{
    Dependencies d;
    d.resourcesDirectory = ResourceLocator::resourcesDirectory();
    // The directory is captured by value, so changing resourcesDirectory afterwards does not
    // change where this function reads.
    d.loadLevels = [game, directory = d.resourcesDirectory] { return loadLevelCatalogue(game, directory); };
    d.store = &CustomLevelStore::shared();
    d.chooseVideo = &chooseVideoToImport;
    d.importServices = VideoImportServices::standard(CustomLevelStore::shared());
    // The game parameter here hides the outer one: the factory builds whatever game it is called
    // with.
    d.makeGameModel = [](CustomLevelGame game, const PlayableLevel &level, QObject *parent) {
        return makeFollowAlongGameViewModel(game, level, std::nullopt, parent);
    };
    return d;
}

FollowAlongLevelPickerModel::FollowAlongLevelPickerModel(CustomLevelGame game, QObject *parent)
    : FollowAlongLevelPickerModel(game, Dependencies::standard(game), parent)
{
}

FollowAlongLevelPickerModel::FollowAlongLevelPickerModel(CustomLevelGame game, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_dependencies(std::move(dependencies))
{
}

FollowAlongLevelPickerModel::~FollowAlongLevelPickerModel()
{
    // The picker going away ends its import like "取消" (the controller removes what it staged).
    if (m_import) {
        // Disconnected first, so that nothing the controller emits while it is destroyed reaches a
        // picker that is itself half gone. Deleting it here, before QObject would delete it as a
        // child, also means the picker's members still exist.
        disconnect(m_import, nullptr, this, nullptr);
        delete m_import.data();
    }
}

std::vector<QString> FollowAlongLevelPickerModel::inheritedLandmarks() const
{
    // The leading :: picks the free function over this member. The result comes from the built-in
    // levels, so it depends on loadLevels() having filled them.
    return ::inheritedLandmarks(m_levels);
}

void FollowAlongLevelPickerModel::loadLevels()
{
    LevelCatalogueResult result = m_dependencies.loadLevels();
    if (auto *error = std::get_if<LevelCatalogueError>(&result)) {
        m_errorMessage = error->text;
    } else {
        m_levels = std::move(std::get<std::vector<FollowAlongLevel>>(result));
        // playBuiltIn() indexes this sorted order, the same one levelsVariant() hands to QML.
        sortLevelsByNumber(m_levels);
    }
    // Emitted after a failure too, because errorMessage notifies through the same signal.
    emit levelsChanged();
    reloadCustomLevels();
}

void FollowAlongLevelPickerModel::reloadCustomLevels()
{
    // Replaces the list, so a pointer obtained from findCustom() must not be used after this.
    m_customLevels = m_dependencies.store->listCustomLevels(m_game);
    emit customLevelsChanged();
}

void FollowAlongLevelPickerModel::playBuiltIn(int index)
{
    if (m_import || m_gameModel || index < 0 || size_t(index) >= m_levels.size())
        return;
    if (const std::optional<PlayableLevel> level =
            playableLevel(m_game, m_levels[size_t(index)], m_dependencies.resourcesDirectory))
        select(*level);
}

void FollowAlongLevelPickerModel::playCustom(const QString &id)
{
    if (m_import || m_gameModel)
        return;
    const CustomLevel *custom = findCustom(id);
    if (!custom)
        return;
    if (const std::optional<PlayableLevel> level = playableLevel(*custom, *m_dependencies.store, inheritedLandmarks()))
        select(*level);
}

void FollowAlongLevelPickerModel::select(const PlayableLevel &level)
{
    // The picker is the parent, so a game still open is destroyed along with it.
    m_gameModel = m_dependencies.makeGameModel(m_game, level, this);
    if (!m_gameModel)
        return;
    m_selectedLevel = level;
    emit contentChanged();
}

void FollowAlongLevelPickerModel::exitGame()
{
    if (!m_gameModel)
        return;
    // The screen lets go of the model first (it stops it as it goes).
    FollowAlongGameViewModel *leaving = m_gameModel;
    // The member is cleared before the signal so that bindings read null. The object itself goes
    // through deleteLater(), which keeps it alive for handlers still running on the stack.
    m_gameModel = nullptr;
    m_selectedLevel.reset();
    emit contentChanged();
    leaving->deleteLater();
}

void FollowAlongLevelPickerModel::deleteCustom(const QString &id)
{
    // custom points into m_customLevels, so the reload has to wait until the store is done with
    // it.
    if (const CustomLevel *custom = findCustom(id)) {
        try {
            m_dependencies.store->deleteLevel(*custom);
        } catch (const std::exception &) {
            // The level stays listed if it is still there; nothing is shown.
        }
    }
    reloadCustomLevels();
}

void FollowAlongLevelPickerModel::chooseAndImport()
{
    if (m_import || m_gameModel)
        return;
    if (const std::optional<QUrl> video = m_dependencies.chooseVideo())
        startImport(*video);
}

void FollowAlongLevelPickerModel::startImport(const QUrl &video)
{
    if (m_import)
        return;
    m_import = new VideoImportAnalysisController(video, m_game, inheritedLandmarks(), m_dependencies.importServices, this);
    // Queued although both objects share a thread: importFinished() then runs from the event loop,
    // after the controller's emitting code has returned. If finished arrives twice, the second
    // call finds m_import null and stops.
    connect(m_import, &VideoImportAnalysisController::finished, this, &FollowAlongLevelPickerModel::importFinished,
            Qt::QueuedConnection);
    emit contentChanged();
}

void FollowAlongLevelPickerModel::importFinished()
{
    // Whatever the outcome: back to the grid with the list read again; a new level is not opened.
    if (!m_import)
        return;
    VideoImportAnalysisController *leaving = m_import;
    m_import = nullptr;
    emit contentChanged();
    leaving->deleteLater();
    reloadCustomLevels();
}

const CustomLevel *FollowAlongLevelPickerModel::findCustom(const QString &id) const
{
    // Comparing as QUuid ignores letter case and braces in the text. Text that is not a UUID
    // becomes the null UUID, which matches only a level with a null id.
    const QUuid wanted(id);
    for (const CustomLevel &level : m_customLevels) {
        if (level.id == wanted)
            return &level;
    }
    return nullptr;
}

QVariantList FollowAlongLevelPickerModel::levelsVariant() const
{
    QVariantList list;
    for (const FollowAlongLevel &level : m_levels) {
        QString label = QString::number(level.number);
        if (m_game != CustomLevelGame::dance && level.title)
            label = *level.title;
        list.append(QVariantMap{{u"number"_s, level.number}, {u"label"_s, label}});
    }
    return list;
}

QVariantList FollowAlongLevelPickerModel::customLevelsVariant() const
{
    QVariantList list;
    for (const CustomLevel &level : m_customLevels)
        list.append(QVariantMap{{u"id"_s, canonicalText(level.id)}, {u"title"_s, level.title}});
    return list;
}
