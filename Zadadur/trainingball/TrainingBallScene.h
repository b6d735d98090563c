#pragma once
// The training-ball game's 3D scene as plain data: every node is an id with a transform, a material and
// a visibility, so tests read the scene directly and the screen's View3D draws it (equal objects as one
// instanced model). Lengths are scene units, times seconds of the media clock, colours RGBA from 0 to 1.
//
// Effects (a target's burst, a passed target's fade, a live joint's flash and pulse) are timed states:
// a node carries its effect and start time, and displayed() gives its look at the scene's current time.
// advance() moves that time on and removes the nodes whose leaving effect has ended.
//
// Main thread only. changed() is emitted once per turn of the event loop after any change.
#include <QColor>
#include <QObject>
#include <QQuaternion>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

enum class SceneNodeRole { target, bone, axis, trajectory, livePlane, floorGrid, liveJoint, liveBone };
enum class SceneGeometry { sphere, cylinder, plane, lines };

struct SceneEffect
{
    enum Kind { none, hitBurst, naturalFade, liveFlash };
    Kind kind = none;
    double start = 0;
    // A live joint's size pulse runs beside its flash.
    std::optional<double> pulseStart;
};

struct SceneNode
{
    SceneNodeRole role = SceneNodeRole::target;
    SceneGeometry geometry = SceneGeometry::sphere;
    QVector3D position;
    QQuaternion rotation;
    float scale = 1;
    float radius = 0; // sphere and cylinder
    float height = 0; // cylinder
    float width = 0;  // plane (its height is `length`)
    float length = 0;
    QColor diffuse;
    QColor emission = Qt::black;
    float emissionIntensity = 0;
    float opacity = 1;
    bool lit = true; // false: the constant lighting model
    bool doubleSided = false;
    bool hidden = false;
    std::vector<QVector3D> points; // lines: vertices in scene space, joined in order
    float vertexAlpha = 0.7f;      // lines: every vertex colour's alpha
    SceneEffect effect;
};

struct SceneCamera
{
    QVector3D position;
    QVector3D eulerDegrees;
    float fieldOfView = 100;
    float nearPlane = 0.01f;
    float farPlane = 100;
};

class TrainingBallScene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The training-ball model owns its scene")

    // What the screen's View3D binds to besides the instanced models (built-in meshes are 100 units).
    Q_PROPERTY(QColor backgroundColor READ backgroundColorValue CONSTANT)
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY changed)
    Q_PROPERTY(QVector3D cameraEulerRotation READ cameraEulerRotation NOTIFY changed)
    Q_PROPERTY(float cameraFieldOfView READ cameraFieldOfView NOTIFY changed)
    Q_PROPERTY(float cameraFarPlane READ cameraFarPlane NOTIFY changed)
    Q_PROPERTY(bool hasLivePlane READ hasLivePlane NOTIFY changed)
    Q_PROPERTY(QVector3D livePlanePosition READ livePlanePosition NOTIFY changed)
    Q_PROPERTY(QVector3D livePlaneScale READ livePlaneScale NOTIFY changed)
    Q_PROPERTY(QColor livePlaneColor READ livePlaneColor NOTIFY changed)
    Q_PROPERTY(bool hasFloor READ hasFloor NOTIFY changed)
    Q_PROPERTY(QVector3D floorPosition READ floorPosition NOTIFY changed)
    Q_PROPERTY(QVector3D floorScale READ floorScale NOTIFY changed)
    Q_PROPERTY(bool hasRunningEffects READ hasRunningEffects NOTIFY changed)

public:
    using NodeId = int;

    // Effect timings.
    static constexpr double hitHold = 0.35, hitGrow = 0.15, hitShrink = 0.3, hitFade = 0.3;
    static constexpr double hitDuration = hitHold + hitGrow + hitShrink; // 0.8
    static constexpr double fadeDuration = 0.35;
    static constexpr double flashHold = 0.35, flashFade = 0.3;
    static constexpr double pulseGrow = 0.08, pulseShrink = 0.12;

    explicit TrainingBallScene(QObject *parent = nullptr);

    QColor backgroundColor{QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1)};
    SceneCamera camera;

    NodeId add(SceneNode node);
    void remove(NodeId id);
    bool contains(NodeId id) const;
    // The node as stored (its resting state); the id must be in the scene.
    SceneNode &node(NodeId id);
    const SceneNode &node(NodeId id) const;
    // The node as drawn now: its effect applied.
    SceneNode displayed(NodeId id) const;
    // Every node id in the scene, ascending.
    std::vector<NodeId> ids() const;
    std::vector<NodeId> ids(SceneNodeRole role) const;

    // Media time that displayed() uses.
    double now() const { return m_now; }
    // Moves the time on, removes nodes whose leaving effect has ended and ends finished flashes.
    void advance(double now);
    bool hasRunningEffects() const { return !m_running.empty(); }

    // Announces a change (compressed to one changed() per event-loop turn).
    void touch();
    quint64 revision() const { return m_revision; }

    // Builders (no state of their own).
    static SceneNode makeSphereNode(const QColor &color, const QVector3D &position);
    static SceneNode makeBoneCylinderNode(const QColor &color, const QVector3D &from, const QVector3D &to);
    static SceneNode makeLineSegmentNode(const QVector3D &from, const QVector3D &to, const QColor &color);
    static SceneNode makeTrajectoryLineNode(std::vector<QVector3D> points, const QColor &color);
    // The rotation that turns the Y axis toward `to - from`; identity when the direction is (nearly) Y.
    static QQuaternion boneRotation(const QVector3D &from, const QVector3D &to);
    // A bone node before boneRotation turns it lies along this axis.
    static constexpr QVector3D boneAxis{0, 1, 0};

    // A new flash restarts a running one; a node already leaving the scene keeps its effect.
    void startEffect(NodeId id, SceneEffect::Kind kind, double time);
    void startPulse(NodeId id, double time);

    // The live colour a flash returns to.
    QColor livePointColor{QColor::fromRgbF(0.0f, 0.85f, 0.2f, 1)};
    QColor highlightColor{QColor::fromRgbF(1.0f, 0.8f, 0.0f, 1)};
    QColor naturalFadeColor{QColor::fromRgbF(0.35f, 0.35f, 0.35f, 1)};

    QColor backgroundColorValue() const { return backgroundColor; }
    QVector3D cameraPosition() const { return camera.position; }
    QVector3D cameraEulerRotation() const { return camera.eulerDegrees; }
    float cameraFieldOfView() const { return camera.fieldOfView; }
    float cameraFarPlane() const { return camera.farPlane; }
    bool hasLivePlane() const { return firstOf(SceneNodeRole::livePlane) != nullptr; }
    QVector3D livePlanePosition() const;
    QVector3D livePlaneScale() const;
    QColor livePlaneColor() const;
    bool hasFloor() const { return firstOf(SceneNodeRole::floorGrid) != nullptr; }
    QVector3D floorPosition() const;
    QVector3D floorScale() const;

signals:
    void changed();

private:
    const SceneNode *firstOf(SceneNodeRole role) const;

private:
    void markRunning(NodeId id);

    std::vector<std::optional<SceneNode>> m_nodes;
    std::vector<NodeId> m_free;
    // Nodes with an effect under way: advance() visits only these.
    std::vector<NodeId> m_running;
    double m_now = 0;
    quint64 m_revision = 0;
    bool m_notifyPending = false;
};
