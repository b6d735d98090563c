/*
 * Holds the ball, the targets and the hit bursts in memory and announces changes through three
 * signals, one for each group. The ball is a few fields, while targets and bursts sit in maps
 * keyed by the id returned when they were added. The list functions turn those maps into rows of
 * plain variants in ascending id order, rebuilt on each call.
 */
#include "trainingball/TrainingBallGameScene.h"

void TrainingBallGameSceneModel::placeBall(const QVector3D &position, float radius)
{
    m_hasBall = true;
    m_ballPosition = position;
    m_ballRadius = radius;
    emit ballChanged();
}

void TrainingBallGameSceneModel::setBallPosition(const QVector3D &position)
{
    m_ballPosition = position;
    emit ballChanged();
}

void TrainingBallGameSceneModel::setBallEulerAngles(const QVector3D &angles)
{
    m_ballEulerAngles = angles;
    emit ballChanged();
}

TrainingBallGameScene::NodeId TrainingBallGameSceneModel::addTarget(const QVector3D &position, float radius,
                                                                    const QColor &colour)
{
    // Targets and hit effects draw from this one counter, so an id handed out for one kind does
    // not turn up in the other.
    const NodeId id = m_nextId++;
    m_targets[id] = {position, radius, colour};
    emit targetsChanged();
    return id;
}

QVector3D TrainingBallGameSceneModel::targetPosition(NodeId target) const
{
    const auto found = m_targets.find(target);
    // An unknown or already removed id yields the origin, which looks the same as a target
    // standing there.
    return found == m_targets.end() ? QVector3D() : found->second.position;
}

void TrainingBallGameSceneModel::removeTarget(NodeId target)
{
    // Removing an unknown id changes nothing and emits nothing.
    if (m_targets.erase(target))
        emit targetsChanged();
}

TrainingBallGameScene::NodeId TrainingBallGameSceneModel::addHitEffect(const QVector3D &position)
{
    const NodeId id = m_nextId++;
    m_hitEffects[id] = position;
    emit hitEffectsChanged();
    return id;
}

void TrainingBallGameSceneModel::removeHitEffect(NodeId effect)
{
    if (m_hitEffects.erase(effect))
        emit hitEffectsChanged();
}

QVariantList TrainingBallGameSceneModel::targetList() const
{
    QVariantList list;
    for (const auto &[id, target] : m_targets)
        list.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("position"), QVariant::fromValue(target.position)},
                                {QStringLiteral("radius"), target.radius},
                                {QStringLiteral("colour"), target.colour}});
    return list;
}

QVariantList TrainingBallGameSceneModel::hitEffectList() const
{
    QVariantList list;
    for (const auto &[id, position] : m_hitEffects)
        list.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("position"), QVariant::fromValue(position)}});
    return list;
}
