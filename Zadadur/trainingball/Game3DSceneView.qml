import QtQuick
import QtQuick3D
import Zadadur

// Draws the training-ball model's scene data: equal objects as instanced models (every sphere, every
// cylinder), all joint paths as one line geometry, the floor grid and the translucent live plane. Once
// made it asks the model to set the scene up, a turn of the event loop later; while effects run it moves
// them on every frame.
View3D {
    id: root

    required property Game3DGameViewModel model
    readonly property TrainingBallScene sceneData: model.scene

    // Drawn straight into the window, under the screen's items: no texture of its own to fill and copy.
    // The window clears the picture then, so the background is a backdrop carried by the camera.
    renderMode: View3D.Underlay

    environment: SceneEnvironment {
        clearColor: root.sceneData.backgroundColor
        backgroundMode: SceneEnvironment.Color
        antialiasingMode: SceneEnvironment.NoAA
    }

    Component.onCompleted: Qt.callLater(root.model.setupScene)

    PerspectiveCamera {
        id: camera
        position: root.sceneData.cameraPosition
        eulerRotation: root.sceneData.cameraEulerRotation
        fieldOfView: root.sceneData.cameraFieldOfView
        fieldOfViewOrientation: PerspectiveCamera.Vertical
        clipNear: 0.01
        clipFar: root.sceneData.cameraFarPlane

        Model {
            objectName: "backdrop"
            readonly property real distance: camera.clipFar * 0.95
            source: "#Rectangle"
            position: Qt.vector3d(0, 0, -distance)
            // 100 units across: wide enough for 100° of view at any window shape up to 2.5:1.
            scale: Qt.vector3d(distance * 0.07, distance * 0.07, 1)
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseColor: root.sceneData.backgroundColor
            }
        }
    }
    camera: camera

    DirectionalLight {
        position: Qt.vector3d(5, 10, 5)
        eulerRotation: Qt.vector3d(-45, 200, 0)
        brightness: 0.8
    }
    DirectionalLight {
        // Soft fill from the camera's side, standing in for the ambient light.
        eulerRotation: Qt.vector3d(0, 180, 0)
        brightness: 0.5
    }

    Model {
        objectName: "floor"
        visible: root.sceneData.hasFloor
        source: "#Rectangle"
        position: root.sceneData.floorPosition
        eulerRotation: Qt.vector3d(-90, 0, 0)
        scale: root.sceneData.floorScale
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
            diffuseMap: Texture {
                textureData: TrainingBallGridTexture {}
                tilingModeHorizontal: Texture.Repeat
                tilingModeVertical: Texture.Repeat
                scaleU: 10
                scaleV: 10
                generateMipmaps: true
                mipFilter: Texture.Linear
            }
        }
    }

    Model {
        objectName: "trajectories"
        geometry: TrainingBallTrajectories { scene: root.sceneData }
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            vertexColorsEnabled: true
            cullMode: Material.NoCulling
        }
    }

    Model {
        objectName: "spheres"
        geometry: TrainingBallMesh { shape: TrainingBallInstances.Spheres }
        instancing: TrainingBallInstances {
            objectName: "sphereInstances"
            scene: root.sceneData
            shape: TrainingBallInstances.Spheres
        }
        materials: DefaultMaterial { diffuseColor: "white" }
    }

    Model {
        objectName: "cylinders"
        geometry: TrainingBallMesh { shape: TrainingBallInstances.Cylinders }
        instancing: TrainingBallInstances {
            objectName: "cylinderInstances"
            scene: root.sceneData
            shape: TrainingBallInstances.Cylinders
        }
        materials: DefaultMaterial { diffuseColor: "white" }
    }

    Model {
        objectName: "livePlane"
        visible: root.sceneData.hasLivePlane
        source: "#Rectangle"
        position: root.sceneData.livePlanePosition
        scale: root.sceneData.livePlaneScale
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
            diffuseColor: Qt.rgba(root.sceneData.livePlaneColor.r, root.sceneData.livePlaneColor.g, root.sceneData.livePlaneColor.b, 1)
            opacity: root.sceneData.livePlaneColor.a
        }
    }

    FrameAnimation {
        running: root.sceneData.hasRunningEffects
        onTriggered: root.model.advanceEffects()
    }
}
