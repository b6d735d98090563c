/*
 * Makes a benchmark case for each listed model file, timing the model with its input preparation
 * but without a detector around it. Preparing a case loads the model; each run then resizes the
 * frame, fills the input tensor and invokes the interpreter.
 */
#include "VisionBenchCases.h"

#include "vision/TfliteInterpreter.h"
#include "vision/VisionModels.h"

#include <opencv2/imgproc.hpp>

std::vector<VisionBenchCase> modelBenchCases()
{
    std::vector<VisionBenchCase> cases;
    for (const char *file : {"face_detection_short_range.tflite", "face_detection_full_range.tflite", "face_landmark.tflite", "palm_detection_lite.tflite",
                             "palm_detection_full.tflite", "hand_landmark_lite.tflite", "hand_landmark_full.tflite",
                             "pose_detection.tflite", "pose_landmark_lite.tflite", "pose_landmark_full.tflite",
                             "pose_landmark_heavy.tflite"}) {
        std::string name = file;
        // Cuts at the first dot: "palm_detection_lite.tflite" becomes "palm_detection_lite".
        name = name.substr(0, name.find('.'));
        const QString fileName = QString::fromLatin1(file);
        cases.push_back({name, [fileName](int threads) {
                             auto interpreter = std::make_shared<TfliteInterpreter>(
                                 TfliteModel::load(VisionModels::path(fileName)), threads);
                             return [interpreter](const cv::Mat &frame) {
                                 // The shape is batch, height, width, channels, while cv::Size
                                 // wants the width first, so index 2 comes before index 1.
                                 const auto &shape = interpreter->inputInfo(0).shape;
                                 cv::Mat rgb;
                                 cv::resize(frame, rgb, cv::Size(shape[2], shape[1]), 0, 0, cv::INTER_LINEAR);
                                 cv::cvtColor(rgb, rgb, cv::COLOR_BGR2RGB);
                                 // This Mat stands for the tensor's own memory, so convertTo has
                                 // to find the matching size and type; otherwise it would allocate
                                 // a new buffer and the model would not see the picture.
                                 cv::Mat input = interpreter->inputImage(0);
                                 // Maps 0 to -1 and 255 to 1; a value of 51 becomes 0.4 - 1 =
                                 // -0.6.
                                 rgb.convertTo(input, CV_32FC3, 2.0 / 255.0, -1.0);
                                 interpreter->invoke();
                                 return true;
                             };
                         },
                         false});
    }
    return cases;
}
