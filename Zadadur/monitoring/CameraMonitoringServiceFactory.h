#pragma once
// The camera monitoring service the health-monitoring screens run: the camera posture service on the
// given capture source, analysing at most 5 frames per second. Main thread.
#include "monitoring/CervicalMonitoringServicing.h"

#include <functional>
#include <memory>

class VideoCapture;

std::shared_ptr<CervicalMonitoringServicing> makeHealthMonitoringCameraService(const std::shared_ptr<VideoCapture> &capture);
