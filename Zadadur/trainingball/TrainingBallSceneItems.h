#pragma once
// What the training-ball screen's View3D draws the scene data with: one instance table per shape (every
// sphere, every cylinder), one line geometry for all joint paths, and the floor's grid picture.
// Built-in meshes are 100 units across, so instance scales are sizes / 100. Each rebuilds from the
// scene when the scene announces a change. Main (GUI) thread.
#include "trainingball/TrainingBallScene.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/qquick3dgeometry.h>
#include <QtQuick3D/qquick3dinstancing.h>
#include <QtQuick3D/qquick3dtexturedata.h>

class TrainingBallInstances : public QQuick3DInstancing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrainingBallScene *scene READ scene WRITE setScene NOTIFY sceneChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Shape { Spheres, Cylinders };
    Q_ENUM(Shape)

    explicit TrainingBallInstances(QQuick3DObject *parent = nullptr);

    TrainingBallScene *scene() const { return m_scene; }
    void setScene(TrainingBallScene *scene);
    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    // Instances in the last table built.
    int count() const { return m_count; }

    // The table for a scene; also used by benchmarks.
    static QByteArray instanceTable(const TrainingBallScene &scene, Shape shape, int *count);

signals:
    void sceneChanged();
    void shapeChanged();
    void countChanged();

protected:
    QByteArray getInstanceBuffer(int *instanceCount) override;

private:
    QPointer<TrainingBallScene> m_scene;
    Shape m_shape = Spheres;
    int m_count = 0;
};

class TrainingBallTrajectories : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrainingBallScene *scene READ scene WRITE setScene NOTIFY sceneChanged)

public:
    explicit TrainingBallTrajectories(QQuick3DObject *parent = nullptr);

    TrainingBallScene *scene() const { return m_scene; }
    void setScene(TrainingBallScene *scene);

signals:
    void sceneChanged();

private:
    void rebuild();

    QPointer<TrainingBallScene> m_scene;
    quint64 m_builtRevision = 0;
    QByteArray m_builtSignature;
};

// 512 × 512: the background, a thin line every 32 pixels and a stronger one every 256 (black at 10 %).
class TrainingBallGridTexture : public QQuick3DTextureData
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TrainingBallGridTexture(QQuick3DObject *parent = nullptr);

    static QImage gridPicture(const QColor &background);
};
