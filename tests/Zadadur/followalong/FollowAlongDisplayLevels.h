#pragma once
// What the follow-along display tests share: a game's first built-in level, played against the game's
// player clip as the camera.
#include "TestEnvironment.h"
#include "camera/CameraPreferences.h"
#include "fakes/ScriptedCamera.h"
#include "followalong/PlayableLevel.h"
#include "system/ResourceLocator.h"

#include <QDir>

#include <optional>

inline QString followAlongPlayerClip(CustomLevelGame game)
{
    return QDir(QStringLiteral(FOLLOW_ALONG_TEST_DATA)).filePath(rawValue(game) + "_player.mp4");
}

// The first built-in level of a game; none when the catalogue can't be read.
inline std::optional<PlayableLevel> firstBuiltInLevel(CustomLevelGame game)
{
    const LevelCatalogueResult result = loadLevelCatalogue(game, ResourceLocator::resourcesDirectory());
    if (!std::holds_alternative<std::vector<FollowAlongLevel>>(result))
        return std::nullopt;
    std::vector<FollowAlongLevel> levels = std::get<std::vector<FollowAlongLevel>>(result);
    if (levels.empty())
        return std::nullopt;
    sortLevelsByNumber(levels);
    return playableLevel(game, levels.front(), ResourceLocator::resourcesDirectory());
}

// The player clip as the only camera, chosen, while it lives.
class PlayerClipCamera
{
public:
    explicit PlayerClipCamera(CustomLevelGame game) : m_environment(followAlongPlayerClip(game))
    {
        CameraPreferences::setPreferredUniqueID("file:" + followAlongPlayerClip(game));
    }

private:
    CameraTest::CameraFileEnvironment m_environment;
};
