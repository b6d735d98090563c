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

public:
    enum Shape { Spheres, Cylinders };
    Q_ENUM(Shape)

    explicit TrainingBallInstances(QQuick3DObject *parent = nullptr);

    TrainingBallScene *scene() const { return m_scene; }
    void setScene(TrainingBallScene *scene);
    Shape shape() const { return m_shape; }
    void setShape(Shape shape);

    // Depth ahead of the camera beyond which nothing is put in the table: a target there is under a
    // pixel at 720 lines (0.2 across, 100° of view), and a long recording holds thousands of them.
    static constexpr float drawDistance = 120;

    // The table for a scene: its shown nodes of the shape between just behind the camera and
    // drawDistance ahead of it. Also used by benchmarks.
    static QByteArray instanceTable(const TrainingBallScene &scene, Shape shape, int *count);

signals:
    void sceneChanged();
    void shapeChanged();

protected:
    QByteArray getInstanceBuffer(int *instanceCount) override;

private:
    QPointer<TrainingBallScene> m_scene;
    Shape m_shape = Spheres;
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
};

// Few-sided meshes of the built-ins' size (a sphere 100 across, a cylinder 100 across and 100 tall along
// Y): thousands of instances must stay cheap for a software renderer, and targets are small on screen.
class TrainingBallMesh : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrainingBallInstances::Shape shape READ shape WRITE setShape NOTIFY shapeChanged)

public:
    explicit TrainingBallMesh(QQuick3DObject *parent = nullptr);

    TrainingBallInstances::Shape shape() const { return m_shape; }
    void setShape(TrainingBallInstances::Shape shape);

signals:
    void shapeChanged();

private:
    void rebuild();

    TrainingBallInstances::Shape m_shape = TrainingBallInstances::Spheres;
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
