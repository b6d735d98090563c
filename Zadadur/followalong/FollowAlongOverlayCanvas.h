#pragma once
// The canvas over a follow-along game's picture (Dance, Kung Fu, Work out draw alike): the target joints
// with their hit glow, the live skeleton with a picture on every joint, the score pop-ups and, while the
// player calibrates, the start circle with its hold progress.
//
// The drawing is one pure function of a plain state and the media time. The item copies the model's
// state on the GUI thread whenever the model publishes and draws it in paint() (render thread). It keeps
// no timer: between the model's updates the picture stands still. Points are overlay points, times
// seconds of the model's media clock.
#include "followalong/FollowAlongPose.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>
#include <vector>

class FollowAlongGameViewModel;
class QPainter;

struct FollowAlongOverlayPopup
{
    QString name; // the joint's key
    QPointF anchor;
    QString text; // "+n", already translated
    double lastHitAt = 0;
};

struct FollowAlongOverlayState
{
    JointPoints targetPoints;
    QMap<QString, double> hitTimestamps;
    JointPoints livePoints;
    std::vector<FollowAlongOverlayPopup> popups;
    bool isCalibrating = false;
    QPointF startCircleCenter;
    double startCircleProgress = 0;
};

// The colour of a joint by the first of "shoulder" (orange), "elbow" (yellow), "wrist" (pink), "hip"
// (purple), "knee" (indigo), "ankle" (teal) its lower-cased name contains; red for every other name.
QColor skeletonSegmentColor(const QString &jointName);

// The 21 bones of the live skeleton.
const std::vector<std::pair<QString, QString>> &followAlongSkeletonPairs();

// A joint picture by its picture name; a null image when there is none.
using LandmarkPictureLookup = std::function<QImage(const QString &pictureName)>;

struct FollowAlongOverlayStyle
{
    static constexpr double hitGlowSeconds = 0.35;
    static constexpr double targetRadius = 20;
    static constexpr double targetGlowGrowth = 14;
    static constexpr double hitRingGap = 6;
    static constexpr double jointPictureSize = 34;
    static constexpr double popupHoldSeconds = 0.7;
    static constexpr double popupOffset = 80;
    static constexpr double popupRiseSpeed = 70;
    static constexpr double popupMaximumRise = 24;
    static constexpr double startCircleRadius = 44;
    static constexpr double startCircleInset = 8;
};

// Draws the five layers, later ones on top. `pictures` defaults to the shared joint-picture cache.
void drawFollowAlongOverlay(QPainter &painter, const FollowAlongOverlayState &state, double now,
                            const std::vector<std::pair<QString, QString>> &skeletonPairs = followAlongSkeletonPairs(),
                            const LandmarkPictureLookup &pictures = {});

// The drawing state of a model now, pop-up texts translated.
FollowAlongOverlayState followAlongOverlayState(const FollowAlongGameViewModel &model);

class FollowAlongOverlayCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FollowAlongGameViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)

public:
    explicit FollowAlongOverlayCanvas(QQuickItem *parent = nullptr);

    FollowAlongGameViewModel *viewModel() const;
    void setViewModel(FollowAlongGameViewModel *model);
    const FollowAlongOverlayState &state() const { return m_state; }

    void paint(QPainter *painter) override;

signals:
    void viewModelChanged();

private:
    void takeState();

    QPointer<FollowAlongGameViewModel> m_model;
    FollowAlongOverlayState m_state;
    std::function<double()> m_clock;
};
