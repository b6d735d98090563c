#include "trainingball/TrainingBallSceneItems.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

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
    for (const TrainingBallScene::NodeId id : scene.ids()) {
        const SceneNode &stored = scene.node(id);
        if (stored.hidden || !drawnAs(stored.role, shape))
            continue;
        const SceneNode node = stored.effect.kind == SceneEffect::none && !stored.effect.pulseStart ? stored
                                                                                                    : scene.displayed(id);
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
    int n = 0;
    QByteArray table = instanceTable(*m_scene, m_shape, &n);
    *instanceCount = n;
    if (n != m_count) {
        m_count = n;
        emit countChanged();
    }
    return table;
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
    // Paths change only with a new scenario or a new selection: skip the rebuild otherwise.
    QByteArray signature;
    std::vector<TrainingBallScene::NodeId> shown;
    if (m_scene) {
        for (const TrainingBallScene::NodeId id : m_scene->ids(SceneNodeRole::trajectory)) {
            if (m_scene->node(id).hidden)
                continue;
            shown.push_back(id);
            signature.append(reinterpret_cast<const char *>(&id), sizeof(id));
            const qsizetype points = qsizetype(m_scene->node(id).points.size());
            signature.append(reinterpret_cast<const char *>(&points), sizeof(points));
        }
    }
    if (signature == m_builtSignature && !signature.isEmpty())
        return;
    m_builtSignature = signature;

    struct Vertex
    {
        float x, y, z, r, g, b, a;
    };
    std::vector<Vertex> vertices;
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    QVector3D high = -low;
    for (const TrainingBallScene::NodeId id : shown) {
        const SceneNode &line = m_scene->node(id);
        const QColor c = line.diffuse.toRgb();
        for (size_t k = 0; k + 1 < line.points.size(); ++k) {
            for (const QVector3D &p : {line.points[k], line.points[k + 1]}) {
                vertices.push_back({p.x(), p.y(), p.z(), c.redF(), c.greenF(), c.blueF(), line.vertexAlpha});
                low = QVector3D(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()));
                high = QVector3D(std::max(high.x(), p.x()), std::max(high.y(), p.y()), std::max(high.z(), p.z()));
            }
        }
    }
    clear();
    setPrimitiveType(PrimitiveType::Lines);
    setStride(int(sizeof(Vertex)));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, 3 * sizeof(float), Attribute::F32Type);
    setVertexData(QByteArray(reinterpret_cast<const char *>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex))));
    if (vertices.empty())
        setBounds(QVector3D(), QVector3D());
    else
        setBounds(low, high);
    update();
}

TrainingBallGridTexture::TrainingBallGridTexture(QQuick3DObject *parent)
    : QQuick3DTextureData(parent)
{
    const QImage picture = gridPicture(QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1)).convertToFormat(QImage::Format_RGBA8888);
    setSize(picture.size());
    setFormat(Format::RGBA8);
    setHasTransparency(false);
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
    painter.setPen(QPen(line, 1.5));
    for (int p : {0, 256, 512}) {
        painter.drawLine(p, 0, p, 512);
        painter.drawLine(0, p, 512, p);
    }
    return picture;
}
