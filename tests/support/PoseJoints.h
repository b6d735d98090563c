#pragma once
// A recorded pose as a map from landmark name to its point, for comparing joints by name.
#include "levels/VideoPoseData.h"

#include <QPointF>
#include <QString>

#include <map>

inline std::map<QString, QPointF> jointsOf(const PoseDataRecord &pose)
{
    std::map<QString, QPointF> joints;
    for (const LandmarkData &landmark : pose.landmarks())
        joints[landmark.name()] = QPointF(landmark.x(), landmark.y());
    return joints;
}
