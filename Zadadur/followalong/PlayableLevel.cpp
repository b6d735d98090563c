/*
 * Turns catalogue records and imported levels into the one value a game screen plays, and gives
 * that value its identity text and hash. Both playableLevel overloads look up the video first and
 * the pose second and stop at the first one missing, so a level that comes out has both locations.
 * The joint list for imported levels without one of their own is worked out by inheritedLandmarks
 * and passed in by the caller.
 */
#include "followalong/PlayableLevel.h"

#include "levels/BundledResources.h"
#include "levels/CustomLevelStore.h"

#include <QHash>

QString PlayableLevel::id() const
{
    if (const auto *custom = std::get_if<Custom>(&source))
        return QStringLiteral("custom:") + canonicalText(custom->id);
    return QStringLiteral("bundled:") + QString::number(std::get<Bundled>(source).number);
}

size_t qHash(const PlayableLevel &level, size_t seed)
{
    // Mixes in the members that the defaulted operator== compares, so equal levels hash alike. A
    // member taken out of the comparison must leave this list too.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, level.source.index());
    if (const auto *custom = std::get_if<PlayableLevel::Custom>(&level.source))
        seed = combine(seed, custom->id);
    else
        seed = combine(seed, std::get<PlayableLevel::Bundled>(level.source).number);
    seed = combine(seed, level.videoURL);
    seed = combine(seed, level.poseURL);
    for (const QString &landmark : level.landmarks)
        seed = combine(seed, landmark);
    seed = combine(seed, level.orientation);
    seed = combine(seed, level.displayLabel);
    return seed;
}

std::optional<PlayableLevel> playableLevel(
    CustomLevelGame game, const FollowAlongLevel &record, const QString &resourcesDirectory)
{
    const std::optional<QUrl> videoURL = bundleResourceURL(resourcesDirectory, record.videoFile);
    if (!videoURL)
        return std::nullopt;
    const std::optional<QUrl> poseURL = bundleResourceURL(resourcesDirectory, record.poseFile);
    if (!poseURL)
        return std::nullopt;
    const QString number = QString::number(record.number);
    return PlayableLevel{PlayableLevel::Bundled{record.number}, *videoURL, *poseURL, record.landmarks,
        record.orientation.value_or(QStringLiteral("landscape")),
        game == CustomLevelGame::dance ? number : record.title.value_or(number)};
}

const std::vector<QString> &defaultScoringLandmarks()
{
    static const std::vector<QString> joints{QStringLiteral("left_wrist_1"), QStringLiteral("right_wrist_1"),
        QStringLiteral("left_ankle_1"), QStringLiteral("right_ankle_1")};
    return joints;
}

std::vector<QString> inheritedLandmarks(const std::vector<FollowAlongLevel> &sortedLevels)
{
    // The empty test comes first because front() on an empty vector is undefined.
    return sortedLevels.empty() ? defaultScoringLandmarks() : sortedLevels.front().landmarks;
}

std::optional<PlayableLevel> playableLevel(const CustomLevel &level, const CustomLevelStore &store,
    const std::vector<QString> &inheritedLandmarks)
{
    const std::optional<QUrl> videoURL = store.videoURL(level);
    if (!videoURL)
        return std::nullopt;
    const std::optional<QUrl> poseURL = store.poseURL(level);
    if (!poseURL)
        return std::nullopt;
    // Only an empty joint list is replaced; a custom level that names a single joint keeps just
    // that one.
    return PlayableLevel{PlayableLevel::Custom{level.id}, *videoURL, *poseURL,
        level.landmarks.empty() ? inheritedLandmarks : level.landmarks, level.orientation, level.title};
}
