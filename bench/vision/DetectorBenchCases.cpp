#include "VisionBenchCases.h"

#include "vision/BodyPoseDetector.h"
#include "vision/FaceDetector.h"
#include "vision/HandPoseDetector.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <map>

namespace {

// The frame as a camera hands it over (BGRA). A frame is converted the first time it comes (that run
// pays about 0.2 ms for it) and reused after; a still picture is converted once, before any run.
class BgraFrames
{
public:
    explicit BgraFrames(const char *stillPicture = nullptr)
    {
        if (!stillPicture)
            return;
        const cv::Mat picture = cv::imread(std::string(ZADADUR_TESTDATA_DIR) + "/" + stillPicture, cv::IMREAD_COLOR);
        if (!picture.empty()) {
            cv::Mat resized;
            cv::resize(picture, resized, cv::Size(640, 480), 0, 0, cv::INTER_AREA);
            cv::cvtColor(resized, m_still, cv::COLOR_BGR2BGRA);
        }
    }

    VisionImage operator()(const cv::Mat &frame)
    {
        if (!m_still.empty())
            return {m_still, 1};
        cv::Mat &converted = m_converted[frame.data];
        if (converted.empty())
            cv::cvtColor(frame, converted, cv::COLOR_BGR2BGRA);
        return {converted, 1};
    }

private:
    cv::Mat m_still;
    std::map<const uchar *, cv::Mat> m_converted;
};

template<typename Detector, typename Settings, typename Run>
VisionBenchCase detectorCase(std::string name, const char *stillPicture, Settings settings, Run run)
{
    return {std::move(name), [stillPicture, settings, run](int threads) mutable {
                auto detector = std::make_shared<Detector>(settings(threads));
                auto frames = std::make_shared<BgraFrames>(stillPicture);
                return std::function<void(const cv::Mat &)>(
                    [detector, frames, run](const cv::Mat &frame) { run(*detector, (*frames)(frame)); });
            }};
}

} // namespace

std::vector<VisionBenchCase> detectorBenchCases()
{
    const auto faceSettings = [](int threads) {
        FaceDetector::Settings settings;
        settings.threads = threads;
        return settings;
    };
    const auto bodySettings = [](int threads) {
        BodyPoseDetector::Settings settings;
        settings.pass.threads = threads;
        return settings;
    };
    const auto handSettings = [](int threads) {
        HandPoseDetector::Settings settings;
        settings.threads = threads;
        return settings;
    };
    const auto faces = [](FaceDetector &d, const VisionImage &image) { d.detectFaces(image); };
    const auto bodies2D = [](BodyPoseDetector &d, const VisionImage &image) { d.detectBodies(image); };
    const auto bodies3D = [](BodyPoseDetector &d, const VisionImage &image) { d.detectBodies3D(image); };
    const auto bodiesBoth = [](BodyPoseDetector &d, const VisionImage &image) { d.detectBodiesIn2DAnd3D(image); };
    const auto hands = [](HandPoseDetector &d, const VisionImage &image) { d.detectHands(image, 2); };

    return {
        detectorCase<FaceDetector>("detector_face", nullptr, faceSettings, faces),
        detectorCase<FaceDetector>("detector_face_tracked", "astronaut.png", faceSettings, faces),
        detectorCase<BodyPoseDetector>("detector_body2d", nullptr, bodySettings, bodies2D),
        detectorCase<BodyPoseDetector>("detector_body3d", nullptr, bodySettings, bodies3D),
        detectorCase<BodyPoseDetector>("detector_body2d_and_3d", nullptr, bodySettings, bodiesBoth),
        detectorCase<BodyPoseDetector>("detector_body2d_tracked", "messi5.jpg", bodySettings, bodies2D),
        detectorCase<BodyPoseDetector>("detector_body3d_tracked", "messi5.jpg", bodySettings, bodies3D),
        detectorCase<BodyPoseDetector>("detector_body2d_and_3d_tracked", "messi5.jpg", bodySettings, bodiesBoth),
        detectorCase<HandPoseDetector>("detector_hands", nullptr, handSettings, hands),
        detectorCase<HandPoseDetector>("detector_hands_tracked", "messi5.jpg", handSettings, hands),
    };
}
