#pragma once
// What the parts of MonitoringScreenViewModel (MonitoringScreenViewModel*.cpp) share: the lookup keys of
// the texts more than one part shows. Private to those files.
#include "threading/MainThread.h"

#include <QString>

namespace MonitoringScreenParts {

using namespace Qt::StringLiterals;

inline const QString noCameraSelectedName = u"未选择摄像头"_s;
inline const QString noCameraName = u"无摄像头"_s;
inline const QString noUsableCameraText = u"未检测到可用摄像头"_s;
inline const QString noCameraFoundText = u"未检测到摄像头"_s;
inline const QString cameraGivesNoPictureText = u"摄像头没有画面，请检查摄像头或视频文件能否使用。"_s;
inline const QString noHeadText = u"未检测到头部，请调整坐姿、距离或光线。"_s;
inline const QString airPodsNotConnectedText = u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s;

} // namespace MonitoringScreenParts
