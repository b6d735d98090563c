#pragma once
// The scene of the hand-steered ball game as its model sees it: one ball the owner places, target
// spheres and hit bursts the model adds and removes. Scene units: the play field spans −8 to 8 on x and
// y, z is depth. TrainingBallGameSceneModel keeps the scene in memory and publishes it to a QML
// View3D (TrainingBallGameSceneView.qml), which draws the ball, the targets and a yellow particle burst
// for every hit. Main thread only.
#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <map>

class TrainingBallGameScene : public QObject
{
    Q_OBJECT

public:
    using NodeId = int;
    using QObject::QObject;

    // Without a ball the model moves nothing and hits nothing.
    virtual bool hasBall() const = 0;
    virtual QVector3D ballPosition() const = 0;
    virtual void setBallPosition(const QVector3D &position) = 0;
    // Radians about x, y and z.
    virtual QVector3D ballEulerAngles() const = 0;
    virtual void setBallEulerAngles(const QVector3D &angles) = 0;

    virtual NodeId addTarget(const QVector3D &position, float radius, const QColor &colour) = 0;
    virtual QVector3D targetPosition(NodeId target) const = 0;
    virtual void removeTarget(NodeId target) = 0;
    // A burst of yellow particles at the position, until removed.
    virtual NodeId addHitEffect(const QVector3D &position) = 0;
    virtual void removeHitEffect(NodeId effect) = 0;
};

class TrainingBallGameSceneModel : public TrainingBallGameScene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The owner of the game makes its scene.")
    Q_PROPERTY(bool hasBall READ hasBall NOTIFY ballChanged)
    Q_PROPERTY(QVector3D ballPosition READ ballPosition NOTIFY ballChanged)
    Q_PROPERTY(QVector3D ballEulerAngles READ ballEulerAngles NOTIFY ballChanged)
    Q_PROPERTY(float ballRadius READ ballRadius NOTIFY ballChanged)
    // Rows of {id, position (vector3d), radius, colour}.
    Q_PROPERTY(QVariantList targets READ targetList NOTIFY targetsChanged)
    // Rows of {id, position (vector3d)}.
    Q_PROPERTY(QVariantList hitEffects READ hitEffectList NOTIFY hitEffectsChanged)

public:
    using TrainingBallGameScene::TrainingBallGameScene;

    // The owner's ball.
    void placeBall(const QVector3D &position, float radius);

    bool hasBall() const override { return m_hasBall; }
    QVector3D ballPosition() const override { return m_ballPosition; }
    void setBallPosition(const QVector3D &position) override;
    QVector3D ballEulerAngles() const override { return m_ballEulerAngles; }
    void setBallEulerAngles(const QVector3D &angles) override;
    float ballRadius() const { return m_ballRadius; }

    NodeId addTarget(const QVector3D &position, float radius, const QColor &colour) override;
    QVector3D targetPosition(NodeId target) const override;
    void removeTarget(NodeId target) override;
    NodeId addHitEffect(const QVector3D &position) override;
    void removeHitEffect(NodeId effect) override;

    struct Target
    {
        QVector3D position;
        float radius = 0;
        QColor colour;
    };
    const std::map<NodeId, Target> &targets() const { return m_targets; }
    const std::map<NodeId, QVector3D> &hitEffects() const { return m_hitEffects; }
    QVariantList targetList() const;
    QVariantList hitEffectList() const;

signals:
    void ballChanged();
    void targetsChanged();
    void hitEffectsChanged();

private:
    bool m_hasBall = false;
    QVector3D m_ballPosition;
    QVector3D m_ballEulerAngles;
    float m_ballRadius = 0;
    std::map<NodeId, Target> m_targets;
    std::map<NodeId, QVector3D> m_hitEffects;
    NodeId m_nextId = 1;
};
