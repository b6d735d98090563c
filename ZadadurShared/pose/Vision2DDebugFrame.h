#pragma once
// One 2D diagnostic frame: the joints of one body (or the two wrists of the hands) in the detector's
// normalized image coordinates of the analysed picture (0 to 1, origin lower left, y up), neither
// rotated nor mirrored. The frame only records isMirrored and imageRotationDegrees; consumers apply
// them to place the points over what they show. A plain value, safe to hand between threads.
//
// Pictures are upright: our frames are upright and unmirrored, as the webcam sends them (the camera layer
// neither turns nor mirrors them). Data records what is true of our pictures: a debug frame's rotation
// is 0, and isMirrored only says that the picture shown is mirrored. A function written for pictures
// turned by 90° keeps its arithmetic and is fed through one adapter that hands it the coordinates it
// expects.
#include "pose/Vision2DDebugJoint.h"

#include <QMetaType>
#include <QPointF>
#include <QSizeF>
#include <map>
#include <vector>

struct VideoFrame;

struct Vision2DDebugPoint
{
    QPointF location;
    float confidence = 0;

    bool operator==(const Vision2DDebugPoint &) const = default;
};

struct Vision2DDebugFrame
{
    double timestamp = 0;            // seconds
    float observationConfidence = 0; // 0 when there was no observation
    std::map<Vision2DDebugJoint, Vision2DDebugPoint> points; // a joint not found is absent
    QSizeF imageSize{0, 0};          // pixels of the analysed picture; 0 by 0 without one
    bool isMirrored = false;
    double imageRotationDegrees = 0; // 0 for every frame of our cameras (pictures are upright)

    bool operator==(const Vision2DDebugFrame &) const = default;
};

// Views receive frames as QVariant values.
Q_DECLARE_METATYPE(Vision2DDebugFrame)

// Builds a frame from one body observation (or none: a frame without points). Every joint with finite
// coordinates is kept, whatever its confidence.
Vision2DDebugFrame makeVision2DDebugFrame(const BodyPoseObservation *observation, const VideoFrame &frame,
                                          bool isMirrored, double timestamp, double imageRotationDegrees);

// The most confident body (the earlier one on equal confidence), or none.
const BodyPoseObservation *mostConfidentBody(const std::vector<BodyPoseObservation> &bodies);

// A frame of the hands' wrists: leftWrist and rightWrist by chirality (hands of unknown chirality and
// hands without a wrist point are left out; of two hands of one side the more confident wrist wins;
// a wrist of confidence 0 is not added). The observation confidence is the best hand's, 0 without hands.
Vision2DDebugFrame makeHandsVision2DDebugFrame(const std::vector<HandPoseObservation> &hands, const VideoFrame &frame,
                                               bool isMirrored, double timestamp, double imageRotationDegrees);
