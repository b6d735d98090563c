#pragma once
// The four-corner tutorial before the first training-ball game: four circles over a mirrored camera
// picture, reached with hands and feet in six steps (each corner alone, then both upper and both lower
// circles at once). The model runs its own capture (30 frames/s, enabled) and 2D body chain, tests
// every frame against the current step and advances at most one step a frame.
//
// Coordinates: targets are normalized points of the picture shown (origin lower left, y up), and that
// picture is mirrored. So each pose is compared mirrored: x becomes 1 − x and left and right joints
// swap names, as the training-ball game swaps them. The upper-left circle then belongs to the pose's
// "right" wrist, which is the player's own left hand.
//
// Main thread only; the chain reports there, and its poses are handled on a later turn.
#include "camera/CameraAuthorization.h"
#include "camera/CameraDeviceInfo.h"
#include "monitoring/CameraPreviewSource.h"
#include "pose/Pose.h"
#include "pose/VideoProcessingChain.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "gamehost/GameRawValueText.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class VideoCapture;

enum class TutorialTargetID { leftTop, rightTop, rightBottom, leftBottom };

template <>
struct EngineRawValues<TutorialTargetID>
{
    static constexpr std::array<std::string_view, 4> values{"leftTop", "rightTop", "rightBottom", "leftBottom"};
};

struct TutorialTarget
{
    TutorialTargetID id;
    BodyJoint2D joint;
    QPointF normalizedPoint;
};

struct TutorialStep
{
    QString instruction;
    std::vector<TutorialTargetID> targets;
};

class Game3DTutorialViewModel : public QObject, public VideoProcessingChainDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding makes the tutorial's model.")

    Q_PROPERTY(QString instructionText READ instructionText NOTIFY stateChanged)
    // Target names ("leftTop" …) of the circles to draw, in the order of allTargetIDs.
    Q_PROPERTY(QStringList activeTargetIDs READ activeTargetNames NOTIFY stateChanged)
    // Every target as {id, x, y}, in the order of allTargetIDs.
    Q_PROPERTY(QVariantList targets READ targetList CONSTANT)
    Q_PROPERTY(bool tutorialCompleted READ tutorialCompleted NOTIFY stateChanged)
    Q_PROPERTY(bool hasPoseInFrame READ hasPoseInFrame NOTIFY stateChanged)
    Q_PROPERTY(int activeStepIndex READ activeStepIndex NOTIFY stateChanged)
    // The picture of the session shown, always mirrored.
    Q_PROPERTY(CameraPreviewSource *previewSource READ previewSource CONSTANT)
    Q_PROPERTY(bool hasCameraSession READ hasCameraSession NOTIFY stateChanged)

public:
    struct Dependencies
    {
        std::function<std::shared_ptr<VideoCapture>()> makeVideoCapture; // 30 frames/s, enabled
        std::function<std::shared_ptr<VideoProcessingChain>(const std::shared_ptr<VideoCapture> &)>
            makeProcessingChain;
        std::function<QList<CameraDeviceInfo>()> availableCameras;
        std::function<std::optional<CameraDeviceInfo>(const QList<CameraDeviceInfo> &)> resolveCamera;

        static Dependencies standard();
    };

    static constexpr double detectionThreshold = 0.12;
    static const std::vector<TutorialTargetID> &allTargetIDs();
    static QString targetName(TutorialTargetID id);

    explicit Game3DTutorialViewModel(QObject *parent = nullptr);
    explicit Game3DTutorialViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~Game3DTutorialViewModel() override;

    // When the screen is shown: capture, camera choice and chain, then the first step. Does nothing
    // once a capture exists.
    Q_INVOKABLE void start();
    // When the screen goes away: the chain stops and the preview shows nothing; capture and chain stay.
    Q_INVOKABLE void stop();
    // Stops, then announces cameraReleased once the capture has really let go of the camera (at once
    // without a capture), so that the next screen can open it.
    Q_INVOKABLE void releaseCamera();

    // One frame's poses: the largest by area counts, the earlier on a tie.
    void handlePoses(const std::vector<Pose> &poses);
    void handle(const std::optional<Pose> &pose);
    void evaluate(const Pose &pose);
    void updateActiveTargets();
    void updateInstructionText();
    QString targetDescription(const std::vector<TutorialTargetID> &ids) const;
    static QString displayName(BodyJoint2D joint);
    // The pose's landmarks as the mirrored picture shows them.
    static std::vector<Pose::LandmarkInfo> landmarksAsShown(const Pose &pose);

    const std::map<TutorialTargetID, TutorialTarget> &targetDefinitions() const { return m_targetDefinitions; }
    const std::vector<TutorialStep> &steps() const;

    const QString &instructionText() const { return m_instructionText; }
    const std::vector<TutorialTargetID> &activeTargetIDs() const { return m_activeTargetIDs; }
    QStringList activeTargetNames() const;
    QVariantList targetList() const;
    bool tutorialCompleted() const { return m_tutorialCompleted; }
    bool hasPoseInFrame() const { return m_hasPoseInFrame; }
    int activeStepIndex() const { return m_activeStepIndex; }
    CameraPreviewSource *previewSource() const { return m_previewSource; }
    bool hasCameraSession() const { return m_previewSource->hasCapture(); }
    const std::shared_ptr<VideoCapture> &videoCapture() const { return m_videoCapture; }
    const std::shared_ptr<VideoProcessingChain> &processingChain() const { return m_videoProcessingChain; }

    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &didDetect, const VideoFrame &in) override;
    void videoProcessingChain(VideoProcessingChain &, const VisionRequestError &didFailWithError) override;

signals:
    void stateChanged();
    void cameraReleased();

private:
    template<typename T>
    void publish(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit stateChanged();
    }

    Dependencies m_dependencies;
    QString m_instructionText;
    std::vector<TutorialTargetID> m_activeTargetIDs;
    bool m_tutorialCompleted = false;
    bool m_hasPoseInFrame = false;
    CameraPreviewSource *m_previewSource;
    std::shared_ptr<VideoCapture> m_videoCapture;
    std::shared_ptr<VideoProcessingChain> m_videoProcessingChain;
    std::map<TutorialTargetID, TutorialTarget> m_targetDefinitions;
    mutable std::optional<std::vector<TutorialStep>> m_steps;
    int m_activeStepIndex = 0;
};
