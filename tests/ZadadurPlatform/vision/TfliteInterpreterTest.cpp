// The XNNPACK engine against the plain reference evaluation on every shipped model, on real pictures
// (a face and a body are found where a person is, and nothing in an empty picture), and its use from
// several threads with one shared model.
#include "TestData.h"
#include "TinyTflite.h"
#include "vision/TfliteInterpreter.h"
#include "vision/VisionModels.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

const char *const modelFiles[] = {
    "face_detection_short_range.tflite", "face_landmark.tflite", "hand_landmark_lite.tflite",
    "hand_landmark_full.tflite", "palm_detection_lite.tflite", "palm_detection_full.tflite",
    "pose_detection.tflite", "pose_landmark_lite.tflite", "pose_landmark_full.tflite", "pose_landmark_heavy.tflite",
};

// A smooth, picture-like deterministic input in [-1, 1].
void fillPictureLikeInput(TfliteInterpreter &interpreter)
{
    const std::vector<int> &shape = interpreter.inputInfo(0).shape;
    const int h = shape[1], w = shape[2], c = shape[3];
    float *in = interpreter.input(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < c; ++k)
                in[(size_t(y) * w + x) * c + k] =
                    0.8f * std::sin(0.045f * float(x) + 0.9f * float(k)) * std::cos(0.06f * float(y)) +
                    0.15f * std::sin(0.31f * float(x * y % 97));
}

// Largest difference over the output, relative to the output's largest magnitude (at least 1), so that
// one tolerance serves heads whose values are near 1 and heads whose values reach thousands.
double relativeDifference(const TfliteInterpreter &a, const TfliteInterpreter &b, int output)
{
    double difference = 0, scale = 1;
    for (size_t i = 0; i < a.outputSize(output); ++i) {
        difference = std::max(difference, double(std::fabs(a.output(output)[i] - b.output(output)[i])));
        scale = std::max(scale, double(std::fabs(b.output(output)[i])));
    }
    return difference / scale;
}

// Float rounding in a different order over tens of layers: measured differences stay below 2e-5 of
// the output's range, except for the body segmentation mask (a 256x256 logit map up-sampled through
// several stages), which reaches 2e-4.
double engineTolerance(const TfliteModel::TensorInfo &output)
{
    return output.shape == std::vector<int>{1, 256, 256, 1} ? 1e-3 : 1e-4;
}

class EngineAgreement : public testing::TestWithParam<const char *>
{
};

TEST_P(EngineAgreement, XnnpackEqualsTheReferenceEvaluation)
{
    const auto model = TfliteModel::load(VisionModels::path(QString::fromLatin1(GetParam())));
    TfliteInterpreter reference(model, 1, TfliteInterpreter::Engine::reference);
    TfliteInterpreter single(model, 1);
    TfliteInterpreter threaded(model, 4);
    for (TfliteInterpreter *interpreter : {&reference, &single, &threaded})
        fillPictureLikeInput(*interpreter);
    reference.invoke();
    single.invoke();
    threaded.invoke();
    for (int o = 0; o < int(model->outputs().size()); ++o) {
        const double tolerance = engineTolerance(model->outputs()[o]);
        EXPECT_LT(relativeDifference(single, reference, o), tolerance) << "output " << o;
        EXPECT_LT(relativeDifference(threaded, reference, o), tolerance) << "output " << o;
        for (size_t i = 0; i < single.outputSize(o); ++i)
            ASSERT_TRUE(std::isfinite(single.output(o)[i])) << "output " << o << " element " << i;
    }
    // Inputs keep their contents and a second run repeats the first exactly.
    std::vector<float> first(single.output(0), single.output(0) + single.outputSize(0));
    single.invoke();
    EXPECT_TRUE(std::equal(first.begin(), first.end(), single.output(0)));
}

INSTANTIATE_TEST_SUITE_P(ShippedModels, EngineAgreement, testing::ValuesIn(modelFiles),
                         [](const testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

// The picture scaled (stretched) to the model's input, RGB in [-1, 1]; sigmoid of the best score.
float bestDetectionScore(const char *modelFile, const cv::Mat &bgr)
{
    const auto model = TfliteModel::load(VisionModels::path(QString::fromLatin1(modelFile)));
    TfliteInterpreter interpreter(model, 2);
    const auto &shape = interpreter.inputInfo(0).shape;
    cv::Mat rgb;
    cv::resize(bgr, rgb, cv::Size(shape[2], shape[1]), 0, 0, cv::INTER_AREA);
    cv::cvtColor(rgb, rgb, cv::COLOR_BGR2RGB);
    cv::Mat input = interpreter.inputImage(0);
    rgb.convertTo(input, CV_32FC3, 2.0 / 255.0, -1.0);
    if (input.data != reinterpret_cast<uchar *>(interpreter.input(0)))
        ADD_FAILURE() << "the input image does not share the input buffer";
    interpreter.invoke();
    const float *scores = interpreter.output(1);
    const float best = *std::max_element(scores, scores + interpreter.outputSize(1));
    return 1.0f / (1.0f + std::exp(-best));
}

TEST(TfliteInterpreterTest, DetectorsFindThePersonInRealPicturesAndNothingInAnEmptyOne)
{
    for (const char *file : {"astronaut.png", "messi5.jpg"})
        ASSERT_TRUE(TestData::exists(QString::fromLatin1(file))) << TestData::missingMessage(QString::fromLatin1(file)).toStdString();
    const cv::Mat astronaut = cv::imread(TestData::path(QStringLiteral("astronaut.png")).toStdString());
    const cv::Mat messi = cv::imread(TestData::path(QStringLiteral("messi5.jpg")).toStdString());
    ASSERT_FALSE(astronaut.empty());
    ASSERT_FALSE(messi.empty());
    const cv::Mat empty(480, 640, CV_8UC3, cv::Scalar(128, 128, 128));

    EXPECT_GT(bestDetectionScore("face_detection_short_range.tflite", astronaut), 0.6f);
    EXPECT_LT(bestDetectionScore("face_detection_short_range.tflite", empty), 0.3f);
    // messi5 is wide: a square crop around the player keeps him at his own proportions.
    const cv::Mat player = messi(cv::Rect(messi.cols / 2 - messi.rows / 2, 0, messi.rows, messi.rows));
    EXPECT_GT(bestDetectionScore("pose_detection.tflite", player), 0.6f);
    EXPECT_LT(bestDetectionScore("pose_detection.tflite", empty), 0.3f);
}

TEST(TfliteInterpreterTest, OneModelServesInterpretersOnSeveralThreads)
{
    const auto model = TfliteModel::load(VisionModels::path(QStringLiteral("face_detection_short_range.tflite")));
    TfliteInterpreter alone(model);
    fillPictureLikeInput(alone);
    alone.invoke();
    const std::vector<float> expected(alone.output(0), alone.output(0) + alone.outputSize(0));

    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Half of them on more than one thread: those share one worker pool while running at once.
            TfliteInterpreter interpreter(model, t % 2 ? 2 : 1);
            fillPictureLikeInput(interpreter);
            for (int run = 0; run < 5; ++run) {
                interpreter.invoke();
                if (!std::equal(expected.begin(), expected.end(), interpreter.output(0)))
                    ++mismatches[t];
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

// A result that nothing reads (a head the converter kept) must not stop the graph from running.
TEST(TfliteInterpreterTest, OperationsLeadingNowhereDoNotDisturbTheRest)
{
    tiny::Model m;
    const int in = m.tensor({"in", {1, 2, 2, 1}});
    const int used = m.tensor({"used", {1, 2, 2, 1}});
    const int unused = m.tensor({"unused", {1, 1}});
    const int axes = m.tensor({"axes", {2}, tiny::int32, tiny::ints({1, 2})});
    m.ops.push_back({40, {in, axes}, {unused}});
    m.ops.push_back({19, {in}, {used}});
    m.inputs = {in};
    m.outputs = {used};
    const auto model = TfliteModel::fromBytes(m.bytes(), QStringLiteral("unused.tflite"));
    for (auto engine : {TfliteInterpreter::Engine::xnnpack, TfliteInterpreter::Engine::reference}) {
        TfliteInterpreter interpreter(model, 1, engine);
        const std::vector<float> input = {-1, 2, -3, 4};
        std::copy(input.begin(), input.end(), interpreter.input(0));
        interpreter.invoke();
        EXPECT_EQ(std::vector<float>(interpreter.output(0), interpreter.output(0) + 4), (std::vector<float>{0, 2, 0, 4}));
    }
}

// This XNNPACK has no concatenation: joining heads into an output works, a join that feeds further
// operations is refused with a clear error (the reference engine still runs it).
TEST(TfliteInterpreterTest, ConcatenationInsideTheGraphIsRefusedByXnnpack)
{
    auto build = [](bool internal) {
        tiny::Model m;
        const int in = m.tensor({"in", {1, 2, 1}});
        const int a = m.tensor({"a", {1, 2, 1}});
        const int b = m.tensor({"b", {1, 2, 1}});
        const int joined = m.tensor({"joined", {1, 4, 1}});
        auto options = tiny::table();
        options->set(0, tiny::i32(1));
        m.ops.push_back({19, {in}, {a}});
        m.ops.push_back({14, {in}, {b}});
        m.ops.push_back({2, {a, b}, {joined}, 10, options});
        m.inputs = {in};
        m.outputs = {joined};
        if (internal) {
            const int after = m.tensor({"after", {1, 4, 1}});
            m.ops.push_back({19, {joined}, {after}});
            m.outputs = {after};
        }
        return TfliteModel::fromBytes(m.bytes(), QStringLiteral("joined.tflite"));
    };
    const std::vector<float> input = {-1.0f, 2.0f};
    const std::vector<float> expected = {0.0f, 2.0f, 1.0f / (1.0f + std::exp(1.0f)), 1.0f / (1.0f + std::exp(-2.0f))};
    for (auto engine : {TfliteInterpreter::Engine::xnnpack, TfliteInterpreter::Engine::reference}) {
        TfliteInterpreter interpreter(build(false), 1, engine);
        std::copy(input.begin(), input.end(), interpreter.input(0));
        interpreter.invoke();
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(interpreter.output(0)[i], expected[i], 1e-6) << i;
    }
    try {
        TfliteInterpreter interpreter(build(true));
        FAIL() << "an inner concatenation was accepted";
    } catch (const VisionRequestError &error) {
        EXPECT_NE(std::string(error.what()).find("joined.tflite"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("CONCATENATION"), std::string::npos) << error.what();
    }
    TfliteInterpreter reference(build(true), 1, TfliteInterpreter::Engine::reference);
    std::copy(input.begin(), input.end(), reference.input(0));
    reference.invoke();
    EXPECT_NEAR(reference.output(0)[3], expected[3], 1e-6);
}

} // namespace
