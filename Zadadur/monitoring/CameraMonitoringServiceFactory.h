#pragma once
// The camera monitoring service the health-monitoring screens run: the camera posture service on the
// given capture source, analysing at most 5 frames per second (while the earbuds' yaw correction
// consumes the camera yaw; one every 0.3 s otherwise). The service asks the capture for just the frames
// it analyses. Main thread.
#include "monitoring/CervicalMonitoringServicing.h"

#include <functional>
#include <memory>

class VideoCapture;

std::shared_ptr<CervicalMonitoringServicing> makeHealthMonitoringCameraService(const std::shared_ptr<VideoCapture> &capture);
