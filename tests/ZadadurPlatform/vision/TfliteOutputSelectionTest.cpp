// Computing only the outputs a caller names: the outputs asked for come out exactly as when every
// output is computed, on both engines; the others are not computed; an unknown name is an error.
#include "TinyTflite.h"
#include "vision/TfliteInterpreter.h"
#include "vision/VisionModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Engine = TfliteInterpreter::Engine;

// Fills the input with a fixed wave between -0.7 and 0.7, shifted from channel to channel. Two
// interpreters filled this way get identical input, so their outputs can be compared directly. The
// input must have four dimensions, in the order batch, height, width, channels, with a batch of
// one.
void fillWaveInput(TfliteInterpreter &interpreter)
{
    const std::vector<int> &shape = interpreter.inputInfo(0).shape;
    const int h = shape[1], w = shape[2], c = shape[3];
    float *in = interpreter.input(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < c; ++k)
                in[(size_t(y) * w + x) * c + k] = 0.7f * std::sin(0.05f * float(x) + float(k)) * std::cos(0.07f * float(y));
}

// Copies the output so that two interpreters can be compared as whole vectors. Call it only for an
// output the interpreter computes, since output() throws for the others.
std::vector<float> outputValues(const TfliteInterpreter &interpreter, int index)
{
    return {interpreter.output(index), interpreter.output(index) + interpreter.outputSize(index)};
}

// Returns the position in the model's own output list, or -1 when no output has that name. The
// same index works for every interpreter of the model, whichever outputs it was asked for.
int outputIndex(const TfliteModel &model, const std::string &name)
{
    for (int o = 0; o < int(model.outputs().size()); ++o)
        if (model.outputs()[o].name == name)
            return o;
    return -1;
}

void checkWithoutMask(const std::shared_ptr<const TfliteModel> &model)
{
    // All the outputs checked here except Identity_2, whose shape is tested below to make sure
    // that the one left out is the full-size mask.
    const std::vector<std::string> kept = {"Identity", "Identity_1", "Identity_3", "Identity_4"};
    ASSERT_GE(outputIndex(*model, "Identity_2"), 0);
    EXPECT_EQ(model->outputs()[outputIndex(*model, "Identity_2")].shape, (std::vector<int>{1, 256, 256, 1}));
    for (int threads : {1, 4}) {
        // With no names given, the interpreter computes every output and serves as the yardstick.
        // Both use the same thread count, so the choice of outputs is the only difference between
        // them.
        TfliteInterpreter all(model, threads);
        TfliteInterpreter some(model, threads, Engine::xnnpack, kept);
        fillWaveInput(all);
        fillWaveInput(some);
        all.invoke();
        some.invoke();
        for (int o = 0; o < int(model->outputs().size()); ++o) {
            const bool wanted = std::find(kept.begin(), kept.end(), model->outputs()[o].name) != kept.end();
            // ASSERT, because reading a wanted output that was not computed would throw in the
            // comparison below.
            ASSERT_EQ(some.computes(o), wanted) << model->outputs()[o].name;
            if (wanted) {
                // Exact equality without a tolerance: leaving an output out must not change a
                // single bit of the others.
                EXPECT_EQ(outputValues(some, o), outputValues(all, o))
                    << model->outputs()[o].name << ", " << threads << " threads";
            }
        }
        EXPECT_EQ(some.outputSize(outputIndex(*model, "Identity_2")), 0u);
    }
}

// Two outputs from one input: "joined" (relu and logistic heads joined) and "alone" (a logistic head).
std::shared_ptr<const TfliteModel> twoHeadModel()
{
    // For input [-1, 2], the relu head gives [0, 2] and the logistic head about [0.27, 0.88], so
    // "joined" is [0, 2, 0.27, 0.88] and "alone" is [0.27, 0.88]. "alone" needs none of the three
    // operators behind "joined", so either output can be asked for without the other.
    tiny::Model m;
    const int in = m.tensor({"in", {1, 2, 1}});
    const int a = m.tensor({"a", {1, 2, 1}});
    const int b = m.tensor({"b", {1, 2, 1}});
    const int joined = m.tensor({"joined", {1, 4, 1}});
    const int alone = m.tensor({"alone", {1, 2, 1}});
    auto options = tiny::table();
    options->set(0, tiny::i32(1));
    m.ops.push_back({19, {in}, {a}});
    m.ops.push_back({14, {in}, {b}});
    m.ops.push_back({2, {a, b}, {joined}, 10, options});
    m.ops.push_back({14, {in}, {alone}});
    m.inputs = {in};
    // The order fixes the indices used by the test below: 0 is "joined" and 1 is "alone".
    m.outputs = {joined, alone};
    return TfliteModel::fromBytes(m.bytes(), QStringLiteral("heads.tflite"));
}

TEST(TfliteOutputSelectionTest, EachEngineComputesTheNamedOutputsAsTheFullGraphDoes)
{
    const auto model = twoHeadModel();
    const std::vector<float> input = {-1.0f, 2.0f};
    struct Case
    {
        std::vector<std::string> outputs;
        bool joined, alone;
    };
    // An empty list asks for everything. The last case names the outputs in reverse and one of
    // them twice, and the results must still sit at the model's own indices.
    const Case cases[] = {{{}, true, true}, {{"alone"}, false, true}, {{"joined"}, true, false},
                          {{"alone", "joined", "alone"}, true, true}};
    for (Engine engine : {Engine::xnnpack, Engine::reference}) {
        TfliteInterpreter all(model, 1, engine);
        std::copy(input.begin(), input.end(), all.input(0));
        all.invoke();
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "engine " << int(engine) << ", " << c.outputs.size() << " names");
            TfliteInterpreter some(model, 1, engine, c.outputs);
            std::copy(input.begin(), input.end(), some.input(0));
            some.invoke();
            EXPECT_EQ(some.computes(0), c.joined);
            EXPECT_EQ(some.computes(1), c.alone);
            for (int o : {0, 1}) {
                if (some.computes(o)) {
                    EXPECT_EQ(outputValues(some, o), outputValues(all, o)) << "output " << o;
                } else {
                    EXPECT_EQ(some.outputSize(o), 0u);
                    // Asking for an output that was left out is an error, so a caller cannot
                    // mistake it for real data.
                    EXPECT_THROW(some.output(o), VisionRequestError);
                }
            }
        }
    }
}

TEST(TfliteOutputSelectionTest, AnUnknownOutputNameIsAnErrorNamingIt)
{
    const auto model = twoHeadModel();
    for (Engine engine : {Engine::xnnpack, Engine::reference}) {
        for (const std::vector<std::string> &names :
             {std::vector<std::string>{"segmentation"}, std::vector<std::string>{"alone", ""}}) {
            try {
                // The error has to come from the constructor, as invoke is not called here. In
                // both lists the unknown name is the last one, and in the second it follows a
                // known name, so one valid name must not hide it.
                TfliteInterpreter interpreter(model, 1, engine, names);
                // ADD_FAILURE records the problem and goes on, so the remaining engines and names
                // are still tried.
                ADD_FAILURE() << "an unknown output was accepted";
            } catch (const VisionRequestError &error) {
                const std::string what = error.what();
                EXPECT_NE(what.find("heads.tflite"), std::string::npos) << what;
                EXPECT_NE(what.find("\"" + names.back() + "\""), std::string::npos) << what;
            }
        }
    }
}

// The body landmark models without their segmentation mask: the landmarks, presence, heatmaps and
// metric landmarks equal those of the whole graph, on one thread and on several.
TEST(TfliteOutputSelectionTest, TheBodyModelsWithoutTheirMaskGiveTheSameLandmarks)
{
    for (const char *file : {"pose_landmark_lite.tflite", "pose_landmark_full.tflite"}) {
        SCOPED_TRACE(file);
        const auto model = TfliteModel::load(VisionModels::path(QString::fromLatin1(file)));
        checkWithoutMask(model);
    }
    // The reference engine, asked for the presence score alone, agrees with XNNPACK.
    const auto model = TfliteModel::load(VisionModels::path(QStringLiteral("pose_landmark_lite.tflite")));
    // Only one output is asked for, yet it is read further down by its index in the full output
    // list, the same index as for the interpreter that computes everything.
    TfliteInterpreter reference(model, 1, Engine::reference, {"Identity_1"});
    TfliteInterpreter fast(model, 1);
    fillWaveInput(reference);
    fillWaveInput(fast);
    reference.invoke();
    fast.invoke();
    const int presence = outputIndex(*model, "Identity_1");
    // Two different engines may round differently, so this comparison has a tolerance, unlike the
    // exact ones within a single engine.
    EXPECT_NEAR(reference.output(presence)[0], fast.output(presence)[0], 1e-4);
}

} // namespace
