/*
 * Keeps scene nodes in a vector of optional slots, where an id is a slot index, and works out how
 * a node looks at a given moment. Adding reuses a freed slot before it grows the vector, so an id
 * kept after its node is gone may later name another node. Starting an effect or pulse puts the
 * node on a running list; advance() sets the time, retires what has ended and frees the slots of
 * leaving nodes. displayed() applies the effect to a copy and leaves the stored node alone.
 */
#include "trainingball/TrainingBallScene.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace {

// The clamp holds an effect at its first look when its start lies ahead of the scene's time.
float progress(double elapsed, double duration)
{
    return float(std::clamp(elapsed / duration, 0.0, 1.0));
}

float lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

bool leavesScene(SceneEffect::Kind kind)
{
    return kind == SceneEffect::hitBurst || kind == SceneEffect::naturalFade;
}

} // namespace

TrainingBallScene::TrainingBallScene(QObject *parent)
    : QObject(parent)
{
}

TrainingBallScene::NodeId TrainingBallScene::add(SceneNode node)
{
    // Worked out before `node` is moved from. A node that arrives with an effect must join the
    // running list, or advance() would not end it.
    const bool running = node.effect.kind != SceneEffect::none || node.effect.pulseStart;
    NodeId id;
    if (!m_free.empty()) {
        id = m_free.back();
        m_free.pop_back();
        m_nodes[size_t(id)] = std::move(node);
    } else {
        id = NodeId(m_nodes.size());
        m_nodes.emplace_back(std::move(node));
    }
    if (running)
        markRunning(id);
    touch();
    return id;
}

void TrainingBallScene::remove(NodeId id)
{
    if (!contains(id))
        return;
    // The id must leave the running list before its slot is emptied, because advance()
    // dereferences the slot of each id on it.
    if (const auto found = std::find(m_running.begin(), m_running.end(), id); found != m_running.end())
        m_running.erase(found);
    m_nodes[size_t(id)].reset();
    m_free.push_back(id);
    touch();
}

bool TrainingBallScene::contains(NodeId id) const
{
    return id >= 0 && size_t(id) < m_nodes.size() && m_nodes[size_t(id)].has_value();
}

// The reference points into the vector, so an add() that grows it leaves the reference dangling.
// Writing through it announces nothing and starts no effect: call touch() after an edit, and
// startEffect() or startPulse() for effects.
SceneNode &TrainingBallScene::node(NodeId id)
{
    return *m_nodes.at(size_t(id));
}

const SceneNode &TrainingBallScene::node(NodeId id) const
{
    return *m_nodes.at(size_t(id));
}

std::vector<TrainingBallScene::NodeId> TrainingBallScene::ids() const
{
    std::vector<NodeId> result;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i])
            result.push_back(NodeId(i));
    }
    return result;
}

std::vector<TrainingBallScene::NodeId> TrainingBallScene::ids(SceneNodeRole role) const
{
    std::vector<NodeId> result;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i] && m_nodes[i]->role == role)
            result.push_back(NodeId(i));
    }
    return result;
}

SceneNode TrainingBallScene::displayed(NodeId id) const
{
    SceneNode shown = node(id);
    const SceneEffect &effect = shown.effect;
    const double elapsed = m_now - effect.start;
    switch (effect.kind) {
    case SceneEffect::none:
        break;
    case SceneEffect::hitBurst:
        // Yellow at once; after the hold it swells, shrinks and fades out together.
        shown.diffuse = highlightColor;
        shown.emission = highlightColor;
        shown.emissionIntensity = 1.2f;
        // The fade runs beside the growth and the shrinking. At elapsed 0.65, t is 0.3: the shrink
        // is half done, so the scale is 1.35 − 1.15 × 0.5 = 0.775, and the opacity has just
        // reached 0. The node stays, unseen, until 0.8.
        if (elapsed > hitHold) {
            const double t = elapsed - hitHold;
            shown.scale = t < hitGrow ? lerp(1, 1.35f, progress(t, hitGrow))
                                      : lerp(1.35f, 0.2f, progress(t - hitGrow, hitShrink));
            shown.opacity = 1 - progress(t, hitFade);
        }
        break;
    case SceneEffect::naturalFade: {
        const float t = progress(elapsed, fadeDuration);
        shown.diffuse = naturalFadeColor;
        shown.emission = Qt::black;
        shown.emissionIntensity = 0;
        shown.opacity = 1 - t;
        shown.scale = lerp(1, 0.15f, t);
        shown.position += QVector3D(0, -0.05f, -0.25f) * t;
        break;
    }
    case SceneEffect::liveFlash:
        shown.diffuse = highlightColor;
        shown.emission = highlightColor;
        // The glow falls to 0.5, the intensity advance() stores when the flash is over, so its
        // strength doesn't jump there.
        shown.emissionIntensity = elapsed <= flashHold ? 1.0f : 1 - 0.5f * progress(elapsed - flashHold, flashFade);
        break;
    }
    if (effect.pulseStart) {
        // The pulse multiplies the scale, so it combines with what the effect above has set. At t
        // = 0.04 the factor is 1.3, at 0.08 it peaks at 1.6.
        const double t = m_now - *effect.pulseStart;
        shown.scale *= t < pulseGrow ? lerp(1, 1.6f, progress(t, pulseGrow))
                                     : lerp(1.6f, 1, progress(t - pulseGrow, pulseShrink));
    }
    return shown;
}

void TrainingBallScene::advance(double now)
{
    // Set even when nothing runs, so that an effect started later is measured against the current
    // time.
    m_now = now;
    if (m_running.empty())
        return;
    std::vector<NodeId> still;
    std::vector<NodeId> leaving;
    for (const NodeId id : m_running) {
        SceneNode &n = *m_nodes[size_t(id)];
        const double elapsed = now - n.effect.start;
        if ((n.effect.kind == SceneEffect::hitBurst && elapsed >= hitDuration)
            || (n.effect.kind == SceneEffect::naturalFade && elapsed >= fadeDuration)) {
            leaving.push_back(id);
            continue;
        }
        if (n.effect.kind == SceneEffect::liveFlash && elapsed >= flashHold + flashFade) {
            n.effect.kind = SceneEffect::none;
            n.diffuse = livePointColor;
            n.emission = livePointColor;
            n.emissionIntensity = 0.5f;
        }
        if (n.effect.pulseStart && now - *n.effect.pulseStart >= pulseGrow + pulseShrink)
            n.effect.pulseStart.reset();
        // A joint whose flash has ended stays listed while its pulse runs, and the other way
        // round.
        if (n.effect.kind != SceneEffect::none || n.effect.pulseStart)
            still.push_back(id);
    }
    m_running = std::move(still);
    for (const NodeId id : leaving) {
        m_nodes[size_t(id)].reset();
        m_free.push_back(id);
    }
    // Announced while effects run even if none has ended, since displayed() gives a new look for
    // the new time.
    touch();
}

void TrainingBallScene::startEffect(NodeId id, SceneEffect::Kind kind, double time)
{
    SceneNode &n = node(id);
    if (leavesScene(n.effect.kind))
        return;
    n.effect.kind = kind;
    n.effect.start = time;
    markRunning(id);
    touch();
}

void TrainingBallScene::startPulse(NodeId id, double time)
{
    node(id).effect.pulseStart = time;
    markRunning(id);
    touch();
}

// Keeps ids unique in the list. A doubled id would put a leaving node's slot into m_free twice,
// and two later add() calls would then share one id.
void TrainingBallScene::markRunning(NodeId id)
{
    if (std::find(m_running.begin(), m_running.end(), id) == m_running.end())
        m_running.push_back(id);
}

void TrainingBallScene::touch()
{
    ++m_revision;
    if (m_notifyPending)
        return;
    m_notifyPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a change made by a receiver queues a further
            // notice instead of being swallowed.
            m_notifyPending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

QQuaternion TrainingBallScene::boneRotation(const QVector3D &from, const QVector3D &to)
{
    const QVector3D d = to - from;
    const float length = d.length();
    const QVector3D n = length > 0 ? d / length : boneAxis;
    const QVector3D axis = QVector3D::crossProduct(boneAxis, n);
    // The cross product's length is the sine of the angle, so this catches directions along Y both
    // ways, where no turning axis can be found, and two equal points, for which n is boneAxis. A
    // downward bone needs no turn: a cylinder looks the same from both ends.
    if (axis.length() <= 0.001f)
        return {};
    const float angle = std::acos(std::clamp(QVector3D::dotProduct(boneAxis, n), -1.0f, 1.0f));
    return QQuaternion::fromAxisAndAngle(axis.normalized(), qRadiansToDegrees(angle));
}

SceneNode TrainingBallScene::makeSphereNode(const QColor &color, const QVector3D &position)
{
    SceneNode node;
    node.role = SceneNodeRole::target;
    node.geometry = SceneGeometry::sphere;
    node.radius = 0.1f;
    node.diffuse = color;
    node.emission = color;
    node.emissionIntensity = 0.5f;
    node.position = position;
    return node;
}

SceneNode TrainingBallScene::makeBoneCylinderNode(const QColor &color, const QVector3D &from, const QVector3D &to)
{
    SceneNode node;
    node.role = SceneNodeRole::bone;
    node.geometry = SceneGeometry::cylinder;
    node.radius = 0.01f;
    node.height = (to - from).length();
    node.diffuse = color;
    node.emission = color;
    node.emissionIntensity = 0.3f;
    // The cylinder is centred on its position, so from (0, 0, 0) to (0, 2, 0) it needs position
    // (0, 1, 0) and height 2.
    node.position = (from + to) / 2;
    node.rotation = boneRotation(from, to);
    return node;
}

SceneNode TrainingBallScene::makeLineSegmentNode(const QVector3D &from, const QVector3D &to, const QColor &color)
{
    SceneNode node = makeBoneCylinderNode(color, from, to);
    node.role = SceneNodeRole::axis;
    node.radius = 0.005f;
    node.emission = Qt::black;
    node.emissionIntensity = 0;
    node.lit = false;
    return node;
}

SceneNode TrainingBallScene::makeTrajectoryLineNode(std::vector<QVector3D> points, const QColor &color)
{
    SceneNode node;
    node.role = SceneNodeRole::trajectory;
    node.geometry = SceneGeometry::lines;
    node.points = std::move(points);
    node.diffuse = color;
    node.vertexAlpha = 0.7f;
    node.lit = false;
    node.doubleSided = true;
    return node;
}

// Returns the match with the lowest id, or null. The pointer goes into the node vector, so use it
// before nodes are added or removed.
const SceneNode *TrainingBallScene::firstOf(SceneNodeRole role) const
{
    for (const auto &node : m_nodes) {
        if (node && node->role == role)
            return &*node;
    }
    return nullptr;
}

QVector3D TrainingBallScene::livePlanePosition() const
{
    const SceneNode *plane = firstOf(SceneNodeRole::livePlane);
    return plane ? plane->position : QVector3D();
}

QVector3D TrainingBallScene::livePlaneScale() const
{
    const SceneNode *plane = firstOf(SceneNodeRole::livePlane);
    return plane ? QVector3D(plane->width / 100, plane->length / 100, 1) : QVector3D(1, 1, 1);
}

QColor TrainingBallScene::livePlaneColor() const
{
    const SceneNode *plane = firstOf(SceneNodeRole::livePlane);
    if (!plane)
        return Qt::transparent;
    QColor color = plane->diffuse;
    // The node's opacity replaces the alpha of its diffuse colour; the two are not multiplied.
    color.setAlphaF(plane->opacity);
    return color;
}

QVector3D TrainingBallScene::floorPosition() const
{
    const SceneNode *floor = firstOf(SceneNodeRole::floorGrid);
    return floor ? floor->position : QVector3D();
}

QVector3D TrainingBallScene::floorScale() const
{
    const SceneNode *floor = firstOf(SceneNodeRole::floorGrid);
    return floor ? QVector3D(floor->width / 100, floor->length / 100, 1) : QVector3D(1, 1, 1);
}
