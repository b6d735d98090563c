/*
 * Turns scene nodes into data for Qt Quick 3D: instance tables for spheres and cylinders, one line
 * geometry for trajectories, low-detail meshes and a grid picture. Instances and trajectories
 * attach to a scene through follow(), after which its changed() signal marks the table dirty or
 * rebuilds the lines. Both leave out what lies outside a depth window around the camera. Table
 * sizes are relative to a mesh of radius 50 and height 100, so the mesh dimensions and those
 * divisors must change together.
 */
#include "trainingball/TrainingBallSceneItems.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Trajectories are drawn as lines by TrainingBallTrajectories and the planes are not instanced, so
// they match no shape.
bool drawnAs(SceneNodeRole role, TrainingBallInstances::Shape shape)
{
    switch (role) {
    case SceneNodeRole::target:
    case SceneNodeRole::liveJoint:
        return shape == TrainingBallInstances::Spheres;
    case SceneNodeRole::bone:
    case SceneNodeRole::axis:
    case SceneNodeRole::liveBone:
        return shape == TrainingBallInstances::Cylinders;
    default:
        return false;
    }
}

// The instanced models are drawn lit with the instance colour; emission adds a share of its colour on
// top, so a flash or burst reads brighter than the resting colour.
QColor shownColor(const SceneNode &node)
{
    // Intensity 0.5 gives k = 0.2, so a channel of 0.5 that also emits 0.5 shows as 0.6. The clamp
    // caps k at 0.48, and a channel stops at 1, the top of the normal colour range.
    const float k = std::clamp(node.emissionIntensity, 0.0f, 1.2f) * 0.4f;
    const auto channel = [k](float diffuse, float emitted) { return std::min(1.0f, diffuse + emitted * k); };
    return QColor::fromRgbF(channel(node.diffuse.redF(), node.emission.redF()),
        channel(node.diffuse.greenF(), node.emission.greenF()), channel(node.diffuse.blueF(), node.emission.blueF()),
        node.diffuse.alphaF() * node.opacity);
}

// Points `current` at `scene` and calls `update` now and on every change of the scene; false when
// nothing changed.
bool follow(QObject *owner, QPointer<TrainingBallScene> &current, TrainingBallScene *scene,
    const std::function<void()> &update)
{
    if (current == scene)
        return false;
    if (current)
        QObject::disconnect(current, nullptr, owner, nullptr);
    current = scene;
    if (current)
        QObject::connect(current, &TrainingBallScene::changed, owner, update);
    // Must come after `current` is set, because the trajectory rebuild reads the scene through it
    // at once.
    update();
    return true;
}

} // namespace

TrainingBallInstances::TrainingBallInstances(QQuick3DObject *parent)
    : QQuick3DInstancing(parent)
{
}

void TrainingBallInstances::setScene(TrainingBallScene *scene)
{
    if (follow(this, m_scene, scene, [this] { markDirty(); }))
        emit sceneChanged();
}

void TrainingBallInstances::setShape(Shape shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    markDirty();
    emit shapeChanged();
}

QByteArray TrainingBallInstances::instanceTable(const TrainingBallScene &scene, Shape shape, int *count)
{
    QByteArray table;
    int n = 0;
    // The camera looks down +Z (the corridor); the window keeps what it can show at a pixel or more.
    const float nearest = scene.camera.position.z() - 1;
    const float farthest = scene.camera.position.z() + drawDistance;
    for (const TrainingBallScene::NodeId id : scene.ids()) {
        const SceneNode &stored = scene.node(id);
        // Tested by the stored centre, before an effect moves it. With the camera at z = 0, a node
        // at −0.5 stays and one at −1.5 is left out.
        if (stored.hidden || !drawnAs(stored.role, shape) || stored.position.z() < nearest
            || stored.position.z() > farthest)
            continue;
        // Without effect or pulse displayed() would return the stored look, so it is called just
        // for nodes in motion.
        const SceneNode node = stored.effect.kind == SceneEffect::none && !stored.effect.pulseStart ? stored
                                                                                                    : scene.displayed(id);
        // A bone of radius 0.01 and height 0.5 gets the size (0.0002, 0.005, 0.0002). The lower
        // limit on the height keeps a bone between two equal points from being scaled to zero
        // along its axis.
        QVector3D size;
        if (node.geometry == SceneGeometry::sphere)
            size = QVector3D(1, 1, 1) * (node.radius / 50 * node.scale);
        else
            size = QVector3D(node.radius / 50, std::max(node.height, 0.0001f) / 100, node.radius / 50) * node.scale;
        const auto entry = calculateTableEntryFromQuaternion(node.position, size, node.rotation, shownColor(node));
        table.append(reinterpret_cast<const char *>(&entry), sizeof(entry));
        ++n;
    }
    *count = n;
    return table;
}

QByteArray TrainingBallInstances::getInstanceBuffer(int *instanceCount)
{
    if (!m_scene) {
        *instanceCount = 0;
        return {};
    }
    return instanceTable(*m_scene, m_shape, instanceCount);
}

TrainingBallTrajectories::TrainingBallTrajectories(QQuick3DObject *parent)
    : QQuick3DGeometry(parent)
{
}

void TrainingBallTrajectories::setScene(TrainingBallScene *scene)
{
    if (follow(this, m_scene, scene, [this] { rebuild(); }))
        emit sceneChanged();
}

void TrainingBallTrajectories::rebuild()
{
    struct Vertex
    {
        // Seven floats without padding, 28 bytes; the colour offset of 12 bytes below rests on
        // this order.
        float x, y, z, r, g, b, a;
    };
    std::vector<Vertex> vertices;
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    QVector3D high = -low;
    if (m_scene) {
        // As the instances: only the stretch the camera can show. A path's points are in frame order,
        // so that stretch is found by depth.
        const float nearest = m_scene->camera.position.z() - 1;
        const float farthest = m_scene->camera.position.z() + TrainingBallInstances::drawDistance;
        const auto byDepth = [](const QVector3D &p, float z) { return p.z() < z; };
        for (const TrainingBallScene::NodeId id : m_scene->ids(SceneNodeRole::trajectory)) {
            const SceneNode &line = m_scene->node(id);
            if (line.hidden || line.points.size() < 2)
                continue;
            const QColor c = line.diffuse.toRgb();
            // The search needs points with rising z. Stepping back one point keeps the segment
            // that crosses the near edge: with depths 0, 2, 4, 6 and the edge at 3, it lands on 4
            // and the line starts at 2.
            auto first = std::lower_bound(line.points.begin(), line.points.end(), nearest, byDepth);
            if (first != line.points.begin())
                --first;
            // The loop still reaches `last` as p + 1, so a segment crossing the far edge is drawn
            // too: with that edge at 5, the piece from 4 to 6 stays.
            const auto last = std::lower_bound(first, line.points.end(), farthest, byDepth);
            for (auto p = first; p != last && p + 1 != line.points.end(); ++p) {
                // The Lines primitive takes separate pairs, so inner points are written twice: n
                // points give 2(n − 1) vertices.
                for (const QVector3D &v : {*p, *(p + 1)}) {
                    vertices.push_back({v.x(), v.y(), v.z(), c.redF(), c.greenF(), c.blueF(), line.vertexAlpha});
                    low = QVector3D(std::min(low.x(), v.x()), std::min(low.y(), v.y()), std::min(low.z(), v.z()));
                    high = QVector3D(std::max(high.x(), v.x()), std::max(high.y(), v.y()), std::max(high.z(), v.z()));
                }
            }
        }
    }
    // Drops the attributes of the last build, which would otherwise pile up with each rebuild.
    clear();
    setPrimitiveType(PrimitiveType::Lines);
    setStride(int(sizeof(Vertex)));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, 3 * sizeof(float), Attribute::F32Type);
    setVertexData(QByteArray(reinterpret_cast<const char *>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex))));
    // With no vertices `low` still lies above `high`, so an empty box at the origin is set
    // instead.
    if (vertices.empty())
        setBounds(QVector3D(), QVector3D());
    else
        setBounds(low, high);
    update();
}

TrainingBallMesh::TrainingBallMesh(QQuick3DObject *parent)
    : QQuick3DGeometry(parent)
{
    // setShape() does nothing when given the initial shape, so the first mesh has to be built
    // here.
    rebuild();
}

void TrainingBallMesh::setShape(TrainingBallInstances::Shape shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    rebuild();
    emit shapeChanged();
}

void TrainingBallMesh::rebuild()
{
    struct Vertex
    {
        QVector3D position;
        QVector3D normal;
    };
    std::vector<Vertex> vertices;
    const auto triangle = [&vertices](const Vertex &a, const Vertex &b, const Vertex &c) {
        vertices.insert(vertices.end(), {a, b, c});
    };
    constexpr int sides = 10;
    const auto around = [](int k) { return 2 * M_PI * double(k) / sides; };
    if (m_shape == TrainingBallInstances::Spheres) {
        constexpr int stacks = 6;
        // Stack 0 is the top pole and stack 6 the bottom. The unit vector is the normal and, times
        // 50, the position, so neighbouring faces shade smoothly.
        const auto point = [&](int stack, int side) {
            const double polar = M_PI * double(stack) / stacks;
            const QVector3D n(float(std::sin(polar) * std::cos(around(side))), float(std::cos(polar)),
                float(std::sin(polar) * std::sin(around(side))));
            return Vertex{n * 50, n};
        };
        for (int stack = 0; stack < stacks; ++stack) {
            for (int side = 0; side < sides; ++side) {
                const Vertex a = point(stack, side), b = point(stack, side + 1);
                const Vertex c = point(stack + 1, side), d = point(stack + 1, side + 1);
                // At the top pole a and b fall together, at the bottom c and d, so one triangle of
                // the pair would have no area and is left out. The corners run counter-clockwise
                // seen from outside, which makes the outer side the front face.
                if (stack > 0)
                    triangle(a, b, c);
                if (stack < stacks - 1)
                    triangle(b, d, c);
            }
        }
    } else {
        // A tube along Y, the direction of boneAxis, without end caps. Its normals are level, and
        // the corners again run counter-clockwise from outside.
        for (int side = 0; side < sides; ++side) {
            const auto rim = [&](int k, float y) {
                const QVector3D n(float(std::cos(around(k))), 0, float(std::sin(around(k))));
                return Vertex{QVector3D(n.x() * 50, y, n.z() * 50), n};
            };
            const Vertex a = rim(side, -50), b = rim(side + 1, -50), c = rim(side, 50), d = rim(side + 1, 50);
            triangle(a, c, b);
            triangle(b, c, d);
        }
    }
    clear();
    setPrimitiveType(PrimitiveType::Triangles);
    setStride(int(sizeof(Vertex)));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, int(sizeof(QVector3D)), Attribute::F32Type);
    setVertexData(QByteArray(reinterpret_cast<const char *>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex))));
    setBounds(QVector3D(-50, -50, -50), QVector3D(50, 50, 50));
    update();
}

TrainingBallGridTexture::TrainingBallGridTexture(QQuick3DObject *parent)
    : QQuick3DTextureData(parent)
{
    // ARGB32 pixels have a byte order that depends on the machine; RGBA8888 has the fixed order
    // that the RGBA8 texture format expects.
    const QImage picture = gridPicture(QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1)).convertToFormat(QImage::Format_RGBA8888);
    setSize(picture.size());
    setFormat(Format::RGBA8);
    setHasTransparency(false);
    // QByteArray copies the pixels, which is needed since `picture` ends with the constructor.
    setTextureData(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
}

QImage TrainingBallGridTexture::gridPicture(const QColor &background)
{
    QImage picture(512, 512, QImage::Format_ARGB32);
    picture.fill(background);
    QPainter painter(&picture);
    const QColor line(0, 0, 0, 26);
    painter.setPen(QPen(line, 1));
    for (int p = 0; p <= 512; p += 32) {
        painter.drawLine(p, 0, p, 512);
        painter.drawLine(0, p, 512, p);
    }
    // These positions are multiples of 32, so the strokes go over lines already drawn, and the
    // doubled ink sets the middle and the edges apart.
    painter.setPen(QPen(line, 1.5));
    for (int p : {0, 256, 512}) {
        painter.drawLine(p, 0, p, 512);
        painter.drawLine(0, p, 512, p);
    }
    return picture;
}
