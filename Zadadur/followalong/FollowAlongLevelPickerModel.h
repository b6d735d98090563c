#pragma once
// The state of a follow-along game's root screen (Dance, Kung Fu, Work out): the built-in levels of the
// game's catalogue, the user's custom levels of the game, and which of the three contents shows: the
// level grid, the game of the chosen level (a game model made for each choice and dropped on leaving)
// or the import of a chosen video. Main thread only.
#include "followalong/FollowAlongGameViewModel.h"
#include "followalong/VideoImportAnalysis.h"
#include "levels/LevelCatalogue.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

// A new model of the game for one level, owned by parent; the standard dependencies when none are given.
FollowAlongGameViewModel *makeFollowAlongGameViewModel(CustomLevelGame game, const PlayableLevel &level,
    std::optional<FollowAlongGameViewModel::Dependencies> dependencies = std::nullopt, QObject *parent = nullptr);

class FollowAlongLevelPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The training catalogue makes the picker's model")
    // "dance", "kungFu" or "workout".
    Q_PROPERTY(QString game READ gameName CONSTANT)
    // {number, label} per built-in level, sorted by number; label: the number for Dance, else the
    // title when present.
    Q_PROPERTY(QVariantList levels READ levelsVariant NOTIFY levelsChanged)
    // {id, title} per custom level, newest first.
    Q_PROPERTY(QVariantList customLevels READ customLevelsVariant NOTIFY customLevelsChanged)
    // Empty while the catalogue loaded; shown verbatim.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY levelsChanged)
    // The chosen level's model while its game shows, else null.
    Q_PROPERTY(FollowAlongGameViewModel *gameModel READ gameModel NOTIFY contentChanged)
    // The running import while its screen shows, else null; it takes precedence over a game.
    Q_PROPERTY(VideoImportAnalysisController *importController READ importController NOTIFY contentChanged)

public:
    struct Dependencies
    {
        std::function<LevelCatalogueResult()> loadLevels; // the game's catalogue, file order
        QString resourcesDirectory; // where the catalogue's files are looked up
        const CustomLevelStore *store = nullptr;
        std::function<std::optional<QUrl>()> chooseVideo;
        VideoImportServices importServices;
        std::function<FollowAlongGameViewModel *(CustomLevelGame, const PlayableLevel &, QObject *parent)> makeGameModel;

        static Dependencies standard(CustomLevelGame game);
    };

    explicit FollowAlongLevelPickerModel(CustomLevelGame game, QObject *parent = nullptr);
    FollowAlongLevelPickerModel(CustomLevelGame game, Dependencies dependencies, QObject *parent = nullptr);
    ~FollowAlongLevelPickerModel() override;

    CustomLevelGame game() const { return m_game; }
    QString gameName() const { return rawValue(m_game); }
    const std::vector<FollowAlongLevel> &levels() const { return m_levels; }
    const std::vector<CustomLevel> &customLevels() const { return m_customLevels; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    FollowAlongGameViewModel *gameModel() const { return m_gameModel; }
    VideoImportAnalysisController *importController() const { return m_import; }
    const std::optional<PlayableLevel> &selectedLevel() const { return m_selectedLevel; }
    std::vector<QString> inheritedLandmarks() const;

    // Whenever the grid comes on screen: the catalogue (a failure keeps the levels and sets the
    // message; a success does not clear an earlier message), then the custom levels.
    Q_INVOKABLE void loadLevels();
    Q_INVOKABLE void reloadCustomLevels();
    // A tile's action: the game of that level, or nothing when its files can't be found.
    Q_INVOKABLE void playBuiltIn(int index);
    Q_INVOKABLE void playCustom(const QString &id);
    // The game screen's exit: back to the grid; the game's model goes.
    Q_INVOKABLE void exitGame();
    // At once, without asking; a failure is ignored. The custom levels are reloaded.
    Q_INVOKABLE void deleteCustom(const QString &id);
    // The import tile's action: asks for a video and, when one was chosen, shows its import.
    Q_INVOKABLE void chooseAndImport();
    void startImport(const QUrl &video);

signals:
    void levelsChanged();
    void customLevelsChanged();
    void contentChanged();

private:
    void select(const PlayableLevel &level);
    void importFinished();
    const CustomLevel *findCustom(const QString &id) const;
    QVariantList levelsVariant() const;
    QVariantList customLevelsVariant() const;

    const CustomLevelGame m_game;
    Dependencies m_dependencies;
    std::vector<FollowAlongLevel> m_levels;
    std::vector<CustomLevel> m_customLevels;
    std::optional<QString> m_errorMessage;
    std::optional<PlayableLevel> m_selectedLevel;
    QPointer<FollowAlongGameViewModel> m_gameModel;
    QPointer<VideoImportAnalysisController> m_import;
};
