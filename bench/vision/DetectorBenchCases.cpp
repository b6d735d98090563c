/*
 * Builds the benchmark cases that run the face, body and hand detectors through their public
 * calls. Each case joins three parts: a source of pictures, a factory turning a thread count into
 * detector settings, and a run function that calls the detector and judges the result. Preparing a
 * case creates the detector and its pictures; the runner it returns then picks a BGRA picture for
 * each call and passes it on. The detector lives as long as the runner, so tracking carries over
 * from one run to the next unless the run function resets it first.
 */
#include "VisionBenchCases.h"

#include "vision/BodyPoseDetector.h"
#include "vision/FaceDetector.h"
#include "vision/HandPoseDetector.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <functional>
#include <map>

namespace {

// Reads a test picture and stretches it to exactly `size`, whatever its proportions. A picture
// that can't be read gives an empty Mat, which the callers check for or pass on to BgraFrames to
// drop.
cv::Mat bgraStill(const char *fileName, cv::Size size = {640, 480})
{
    const cv::Mat picture = cv::imread(std::string(ZADADUR_TESTDATA_DIR) + "/" + fileName, cv::IMREAD_COLOR);
    if (picture.empty())
        return {};
    cv::Mat resized, bgra;
    cv::resize(picture, resized, size, 0, 0, cv::INTER_AREA);
    cv::cvtColor(resized, bgra, cv::COLOR_BGR2BGRA);
    return bgra;
}

// A 1280x720 webcam frame, mid-grey, with the astronaut's portrait shrunk so that her face is about 6.5 %
// of the frame wide.
cv::Mat smallFaceFrame()
{
    const cv::Mat portrait = bgraStill("astronaut.png", {460, 460});
    if (portrait.empty())
        return {};
    cv::Mat frame(720, 1280, CV_8UC4, cv::Scalar(128, 128, 128, 255));
    // The region is a view into the frame, so copying into it paints the frame itself. That holds
    // while the portrait has the region's size and type (460x460, four channels); otherwise copyTo
    // would allocate a new buffer and leave the frame grey. The square ends at x 860 and y 610,
    // inside 1280x720.
    portrait.copyTo(frame(cv::Rect(400, 150, 460, 460)));
    return frame;
}

// Two people: the player on the left of basketball1.png beside his mirror image with the shins hidden
// (the body detector scores the picture's other player, cut off and seen from the side, too low).
cv::Mat twoPlayersStill()
{
    const cv::Mat picture = bgraStill("basketball1.png");
    if (picture.empty())
        return {};
    // The left 300 of 640 columns. With the mirror image attached the result is 600x480, and the
    // grey block set below covers the mirrored half's bottom 100 rows, x 300 to 599 and y 380 to
    // 479. hconcat copies the pixels, so the original player keeps his shins.
    const cv::Mat player = picture(cv::Rect(0, 0, 300, 480));
    cv::Mat mirrored, both;
    cv::flip(player, mirrored, 1);
    cv::hconcat(player, mirrored, both);
    both(cv::Rect(300, 380, 300, 100)).setTo(cv::Scalar(128, 128, 128, 255));
    return both;
}

// The frame as a camera hands it over (BGRA). A frame is converted the first time it comes (that run
// pays about 0.2 ms for it) and reused after; stills are converted once, before any run, and taken in
// turn, one per run.
class BgraFrames
{
public:
    // Empty stills are dropped here, so the modulo in operator() picks among real pictures. With
    // none left, the runner uses the frames it is given.
    explicit BgraFrames(std::vector<cv::Mat> stills)
    {
        for (cv::Mat &still : stills) {
            if (!still.empty())
                m_stills.push_back(std::move(still));
        }
    }

    VisionImage operator()(const cv::Mat &frame)
    {
        if (!m_stills.empty())
            return {m_stills[m_next++ % m_stills.size()], 1};
        // The key is the address of the frame's pixels, so the caller has to keep its frames alive
        // and unchanged between runs: a buffer refilled with another picture would get the old
        // conversion back. Repeated frames, as when 60 runs cycle through fewer pictures, are
        // found here again.
        cv::Mat &converted = m_converted[frame.data];
        if (converted.empty())
            cv::cvtColor(frame, converted, cv::COLOR_BGR2BGRA);
        return {converted, 1};
    }

private:
    std::vector<cv::Mat> m_stills;
    size_t m_next = 0;
    std::map<const uchar *, cv::Mat> m_converted;
};

// `stills` makes the pictures (none: the benchmark's frames).
template<typename Detector, typename Settings, typename Run>
VisionBenchCase detectorCase(std::string name, std::function<std::vector<cv::Mat>()> stills, Settings settings, Run run)
{
    // Everything slow happens in this outer function, outside the timed runs: loading the detector
    // and reading the stills. Each thread count gets a new detector, so no tracking leaks from the
    // one-thread pass into the next.
    return {std::move(name), [stills, settings, run](int threads) mutable {
                auto detector = std::make_shared<Detector>(settings(threads));
                auto frames = std::make_shared<BgraFrames>(stills ? stills() : std::vector<cv::Mat>{});
                // std::function needs a copyable callable, hence the shared pointers; copies of
                // the runner go on using the same detector and the same position in the stills.
                return std::function<bool(const cv::Mat &)>(
                    [detector, frames, run](const cv::Mat &frame) { return run(*detector, (*frames)(frame)); });
            }};
}

// Returns a function rather than the picture, so the file is read when a case is prepared and
// cases left out by the filter read nothing.
std::function<std::vector<cv::Mat>()> still(const char *fileName)
{
    return [fileName] { return std::vector<cv::Mat>{bgraStill(fileName)}; };
}

} // namespace

std::vector<VisionBenchCase> detectorBenchCases()
{
    const auto faceSettings = [](int threads) {
        FaceDetector::Settings settings;
        settings.threads = threads;
        return settings;
    };
    // Takes the model and the body limit now and returns the function of the thread count that
    // detectorCase expects. Without a second argument the limit is the runner's own default.
    const auto bodySettings = [](PoseLandmarkRunner::Model model, int maximumBodies = PoseLandmarkRunner::Settings{}.maximumBodies) {
        return [model, maximumBodies](int threads) {
            BodyPoseDetector::Settings settings;
            settings.pass.model = model;
            settings.pass.threads = threads;
            settings.pass.maximumBodies = maximumBodies;
            return settings;
        };
    };
    const auto handSettings = [](int threads) {
        HandPoseDetector::Settings settings;
        settings.threads = threads;
        return settings;
    };
    // A hit needs more than a face: the first one reported must also have a yaw. The other faces
    // are not looked at.
    const auto faces = [](FaceDetector &d, const VisionImage &image) {
        const std::vector<FaceObservation> found = d.detectFaces(image);
        return !found.empty() && found[0].yaw.has_value();
    };
    // The reset is part of the timed run. Without it the runs after the first could follow the
    // face already found instead of searching for it.
    const auto facesAfresh = [faces](FaceDetector &d, const VisionImage &image) {
        d.resetTracking();
        return faces(d, image);
    };
    const auto bodies2D = [](BodyPoseDetector &d, const VisionImage &image) { return !d.detectBodies(image).empty(); };
    const auto bodies3D = [](BodyPoseDetector &d, const VisionImage &image) { return !d.detectBodies3D(image).empty(); };
    // Both results are computed and timed, but the hit is judged by the first of the pair alone.
    const auto bodiesBoth = [](BodyPoseDetector &d, const VisionImage &image) {
        return !d.detectBodiesIn2DAnd3D(image).first.empty();
    };
    const auto bodiesAfresh = [bodies2D](BodyPoseDetector &d, const VisionImage &image) {
        d.resetTracking();
        return bodies2D(d, image);
    };
    // Two people: a run finds what it looks for when it reports both.
    const auto twoBodies = [](BodyPoseDetector &d, const VisionImage &image) { return d.detectBodies(image).size() == 2; };
    const auto twoBodiesAfresh = [twoBodies](BodyPoseDetector &d, const VisionImage &image) {
        d.resetTracking();
        return twoBodies(d, image);
    };
    const auto hands = [](HandPoseDetector &d, const VisionImage &image) { return !d.detectHands(image, 2).empty(); };

    const std::function<std::vector<cv::Mat>()> smallFace = [] { return std::vector<cv::Mat>{smallFaceFrame()}; };
    // The same size and grey as smallFaceFrame, so the two differ by the portrait alone. Mat takes
    // rows before columns, hence 720 first.
    const std::function<std::vector<cv::Mat>()> emptyFrame = [] {
        return std::vector<cv::Mat>{cv::Mat(720, 1280, CV_8UC4, cv::Scalar(128, 128, 128, 255))};
    };
    const auto lite = bodySettings(PoseLandmarkRunner::Model::lite);
    const auto full = bodySettings(PoseLandmarkRunner::Model::full);
    // One body at most: the pass as it was before it reported more, for comparison.
    const auto liteOneBody = bodySettings(PoseLandmarkRunner::Model::lite, 1);
    const std::function<std::vector<cv::Mat>()> onePerson = still("messi5.jpg");
    const std::function<std::vector<cv::Mat>()> twoPeople = [] { return std::vector<cv::Mat>{twoPlayersStill()}; };

    // An empty `{}` for the stills selects the benchmark's own frames. Names become report keys,
    // so they must be unique or a later case overwrites an earlier one's figures.
    return {
        detectorCase<FaceDetector>("detector_face", {}, faceSettings, faces),
        detectorCase<FaceDetector>("detector_face_tracked", still("astronaut.png"), faceSettings, faces),
        detectorCase<FaceDetector>("detector_face_1280x720_empty", emptyFrame, faceSettings, faces),
        detectorCase<FaceDetector>("detector_face_1280x720_found", smallFace, faceSettings, facesAfresh),
        detectorCase<FaceDetector>("detector_face_1280x720_tracked", smallFace, faceSettings, faces),
        detectorCase<BodyPoseDetector>("detector_body2d", {}, lite, bodies2D),
        detectorCase<BodyPoseDetector>("detector_body3d", {}, lite, bodies3D),
        detectorCase<BodyPoseDetector>("detector_body2d_and_3d", {}, lite, bodiesBoth),
        detectorCase<BodyPoseDetector>("detector_body2d_found", onePerson, lite, bodiesAfresh),
        detectorCase<BodyPoseDetector>("detector_body2d_found_one_body_at_most", onePerson, liteOneBody, bodiesAfresh),
        detectorCase<BodyPoseDetector>("detector_body2d_found_two_people", twoPeople, lite, twoBodiesAfresh),
        detectorCase<BodyPoseDetector>("detector_body2d_full_found", onePerson, full, bodiesAfresh),
        detectorCase<BodyPoseDetector>("detector_body2d_full_found_two_people", twoPeople, full, twoBodiesAfresh),
        detectorCase<BodyPoseDetector>("detector_body2d_tracked", still("messi5.jpg"), lite, bodies2D),
        detectorCase<BodyPoseDetector>("detector_body2d_tracked_one_body_at_most", onePerson, liteOneBody, bodies2D),
        detectorCase<BodyPoseDetector>("detector_body2d_tracked_two_people", twoPeople, lite, twoBodies),
        detectorCase<BodyPoseDetector>("detector_body2d_full_tracked", still("messi5.jpg"), full, bodies2D),
        detectorCase<BodyPoseDetector>("detector_body3d_tracked", still("messi5.jpg"), lite, bodies3D),
        detectorCase<BodyPoseDetector>("detector_body2d_and_3d_tracked", still("messi5.jpg"), lite, bodiesBoth),
        detectorCase<HandPoseDetector>("detector_hands", {}, handSettings, hands),
        detectorCase<HandPoseDetector>("detector_hands_tracked", still("messi5.jpg"), handSettings, hands),
    };
}
