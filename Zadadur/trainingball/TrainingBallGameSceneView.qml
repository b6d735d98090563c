import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Zadadur

// Draws the hand-steered ball game's scene: the ball, the coloured targets and, for every hit, a short
// burst of yellow particles (size 0.2, 50 a second for 0.1 s, living 0.5 s, flying off at 3 units a
// second in every direction). Scene units as the model uses them: the field spans ±8 on x and y.
View3D {
    id: root

    required property TrainingBallGameSceneModel scene
    // For pictures of a burst: each burst stands still once it is this many milliseconds old, and its
    // particles live on, since on a busy machine the first frame with particles (their shaders made)
    // may come seconds after the burst began. Negative lets the bursts run.
    property int frozenBurstTime: -1

    environment: SceneEnvironment {
        clearColor: "#14192a"
        backgroundMode: SceneEnvironment.Color
        antialiasingMode: SceneEnvironment.NoAA
    }

    PerspectiveCamera {
        id: camera
        // The whole field in view: ±8 at 20 units away needs 44° vertically.
        position: Qt.vector3d(0, 0, 20)
        fieldOfView: 50
        clipNear: 0.1
        clipFar: 100
    }
    camera: camera

    DirectionalLight {
        eulerRotation: Qt.vector3d(-30, -20, 0)
        brightness: 1.0
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(0, 180, 0)
        brightness: 0.4
    }

    Model {
        objectName: "ball"
        visible: root.scene.hasBall
        source: "#Sphere"
        position: root.scene.ballPosition
        // The built-in sphere is 100 units across.
        scale: Qt.vector3d(root.scene.ballRadius / 50, root.scene.ballRadius / 50, root.scene.ballRadius / 50)
        eulerRotation: Qt.vector3d(root.scene.ballEulerAngles.x * 180 / Math.PI,
                                   root.scene.ballEulerAngles.y * 180 / Math.PI,
                                   root.scene.ballEulerAngles.z * 180 / Math.PI)
        materials: PrincipledMaterial {
            baseColor: "#f2f4f8"
            roughness: 0.4
        }
    }

    Repeater3D {
        model: root.scene.targets
        delegate: Model {
            required property var modelData
            source: "#Sphere"
            position: modelData.position
            scale: Qt.vector3d(modelData.radius / 50, modelData.radius / 50, modelData.radius / 50)
            materials: PrincipledMaterial {
                baseColor: modelData.colour
                roughness: 0.5
            }
        }
    }

    Repeater3D {
        model: root.scene.hitEffects
        delegate: ParticleSystem3D {
            id: burst
            required property var modelData
            objectName: "hitEffect"
            position: modelData.position
            onTimeChanged: {
                if (root.frozenBurstTime >= 0 && time >= root.frozenBurstTime)
                    paused = true
            }

            SpriteParticle3D {
                id: spark
                color: "yellow"
                maxAmount: 10
                billboard: true
                blendMode: SpriteParticle3D.SourceOver
            }
            ParticleEmitter3D {
                particle: spark
                particleScale: 0.2
                lifeSpan: root.frozenBurstTime < 0 ? 500 : 60000
                emitBursts: EmitBurst3D {
                    time: 0
                    amount: 5
                    duration: 100
                }
                velocity: VectorDirection3D {
                    direction: Qt.vector3d(0, 0, 0)
                    directionVariation: Qt.vector3d(3, 3, 3)
                }
            }
        }
    }
}
