#pragma once
// Test fixture: copies the video stream of a file into a QuickTime file whose track carries a display
// rotation, as phones record portrait video. cv::VideoWriter cannot write that metadata.
#include <QString>

// rotationDegrees: the clockwise turn that shows the picture upright (a phone held upright: 90).
// Returns false when the copy fails.
bool writeRotatedCopy(const QString &source, const QString &target, int rotationDegrees);
