// The .tflite reader: the shipped models load with their known inputs and outputs; bad, truncated or
// corrupted files and operators outside the supported set fail with ModelLoadError naming the file;
// half-precision and sparse weights are expanded exactly.
#include "TinyTflite.h"
#include "vision/TfliteInterpreter.h"
#include "vision/TfliteModel.h"
#include "vision/TfliteReference.h"
#include "vision/VisionModels.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>

namespace {

// Uses EXPECT because a function returning a value cannot use ASSERT. If the file cannot be
// opened, the failure is recorded and an empty vector comes back, so callers that index into the
// result rely on the shipped file being present.
std::vector<uint8_t> readModelBytes(const QString &name)
{
    QFile file(VisionModels::path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray data = file.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

// Loads `bytes`; returns the error message, or "" when the model loaded.
std::string loadError(const std::vector<uint8_t> &bytes, const QString &name = QStringLiteral("sample.tflite"))
{
    // Only ModelLoadError is turned into text. Any other exception leaves the function and fails
    // the calling test, so the tests built on this helper also check the type of the error. The
    // loaded model itself is dropped.
    try {
        TfliteModel::fromBytes(bytes, name);
        return {};
    } catch (const ModelLoadError &error) {
        return error.what();
    }
}

// Expected shapes of one shipped model. outputShapes follows the order of the outputs in the file,
// because the test compares them by index.
struct ShippedModel
{
    const char *file;
    std::vector<int> inputShape;
    std::vector<std::vector<int>> outputShapes;
};

const std::vector<ShippedModel> shippedModels = {
    {"face_detection_short_range.tflite", {1, 128, 128, 3}, {{1, 896, 16}, {1, 896, 1}}},
    {"face_landmark.tflite", {1, 192, 192, 3}, {{1, 1, 1, 1404}, {1, 1, 1, 1}}},
    {"hand_landmark_lite.tflite", {1, 224, 224, 3}, {{1, 63}, {1, 1}, {1, 1}, {1, 63}}},
    {"hand_landmark_full.tflite", {1, 224, 224, 3}, {{1, 63}, {1, 1}, {1, 1}, {1, 63}}},
    {"palm_detection_lite.tflite", {1, 192, 192, 3}, {{1, 2016, 18}, {1, 2016, 1}}},
    {"palm_detection_full.tflite", {1, 192, 192, 3}, {{1, 2016, 18}, {1, 2016, 1}}},
    {"pose_detection.tflite", {1, 224, 224, 3}, {{1, 2254, 12}, {1, 2254, 1}}},
    {"pose_landmark_lite.tflite", {1, 256, 256, 3}, {{1, 195}, {1, 1}, {1, 256, 256, 1}, {1, 64, 64, 39}, {1, 117}}},
    {"pose_landmark_full.tflite", {1, 256, 256, 3}, {{1, 195}, {1, 1}, {1, 256, 256, 1}, {1, 64, 64, 39}, {1, 117}}},
    {"pose_landmark_heavy.tflite", {1, 256, 256, 3}, {{1, 195}, {1, 1}, {1, 256, 256, 1}, {1, 64, 64, 39}, {1, 117}}},
};

TEST(TfliteModelTest, ShippedModelsLoadWithTheirInputsAndOutputs)
{
    // One test walks the whole table. SCOPED_TRACE adds the file name to each failure, which the
    // bare shape comparisons would not show.
    for (const ShippedModel &expected : shippedModels) {
        SCOPED_TRACE(expected.file);
        const auto model = TfliteModel::load(VisionModels::path(QString::fromLatin1(expected.file)));
        // ASSERT rather than EXPECT, because the next line reads inputs()[0]. The size check on
        // the outputs guards the indexed loop below in the same way.
        ASSERT_EQ(model->inputs().size(), 1u);
        EXPECT_EQ(model->inputs()[0].shape, expected.inputShape);
        ASSERT_EQ(model->outputs().size(), expected.outputShapes.size());
        for (size_t i = 0; i < expected.outputShapes.size(); ++i)
            EXPECT_EQ(model->outputs()[i].shape, expected.outputShapes[i]) << "output " << i;
        // Weights are folded: every constant an operation reads is there in full, as floats except
        // for the few integer parameters (sizes, paddings, axes).
        for (const auto &op : model->operations())
            for (int index : op.inputs) {
                // A negative index marks an optional input that was left out, such as the -1 the
                // small models below pass for a missing bias. It must be tested first, or it would
                // be used to index the tensor list. Tensors that are not constant get their data
                // only when the model runs.
                if (index < 0 || !model->tensors()[index].isConstant)
                    continue;
                const auto &tensor = model->tensors()[index];
                // A constant has its data in either values or ints, so the larger size is the one
                // that is filled. Comparing it with elementCount catches weights that were left
                // compressed or only partly expanded.
                EXPECT_EQ(std::max(tensor.values.size(), tensor.ints.size()), tensor.elementCount()) << tensor.name;
            }
    }
}

TEST(TfliteModelTest, MissingFileAndBadMagicAreNamed)
{
    // Three kinds of unreadable input: a path that does not exist, a whole file with a damaged
    // identifier, and buffers too short to hold even the first offset.
    try {
        TfliteModel::load(QStringLiteral("/nonexistent/folder/absent_model.tflite"));
        // FAIL is reached only when load returns normally. It ends the test at once, so the
        // remaining checks do not run after this failure.
        FAIL() << "loaded a missing file";
    } catch (const ModelLoadError &error) {
        EXPECT_NE(std::string(error.what()).find("absent_model.tflite"), std::string::npos) << error.what();
    }

    std::vector<uint8_t> bytes = readModelBytes(QStringLiteral("face_detection_short_range.tflite"));
    // The identifier fills bytes 4 to 7, so this turns "TFL3" into "TXL3" and leaves the rest of
    // the file intact. The model is then passed under another name, to show that the message uses
    // the name given by the caller.
    bytes[5] = 'X';
    const std::string error = loadError(bytes, QStringLiteral("renamed.tflite"));
    EXPECT_NE(error.find("renamed.tflite"), std::string::npos) << error;
    EXPECT_NE(error.find("bad magic"), std::string::npos) << error;

    // With no bytes, or with three, there is not even room for the 4-byte root offset at the start
    // of the file. The loader has to report this before it reads that offset.
    for (const std::vector<uint8_t> &tiny : {std::vector<uint8_t>{}, std::vector<uint8_t>{0, 0, 0}})
        EXPECT_NE(loadError(tiny), "");
}

TEST(TfliteModelTest, TruncatedFilesFailAtEveryTestedLength)
{
    // Each file is cut at 656 lengths: 256 from the first loop and 400 from the second.
    for (const char *file : {"face_detection_short_range.tflite", "hand_landmark_lite.tflite"}) {
        SCOPED_TRACE(file);
        const std::vector<uint8_t> bytes = readModelBytes(QString::fromLatin1(file));
        std::vector<size_t> lengths;
        for (size_t n = 0; n < 256; ++n) // the header and the root table
            lengths.push_back(n);
        // k = 1 gives size - 1, which drops just the last byte, and k = 400 gives size - 1 - (size
        // - 257) = 256, the length right after those of the first loop. The file must have at
        // least 257 bytes, or the unsigned subtraction would wrap.
        for (size_t k = 1; k <= 400; ++k) // spread over the whole file, the last byte included
            lengths.push_back(bytes.size() - 1 - (bytes.size() - 257) * (k - 1) / 399);
        for (size_t length : lengths) {
            // The cut is copied into a vector of its own, so a read beyond it falls outside that
            // vector instead of landing in the rest of the file, where it would go unnoticed.
            const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(length));
            const std::string error = loadError(cut, QString::fromLatin1(file));
            EXPECT_NE(error, "") << "loaded with only " << length << " of " << bytes.size() << " bytes";
            // An empty message was already reported by the check above, so looking for the file
            // name in it would only add a second failure for the same length.
            if (!error.empty()) {
                EXPECT_NE(error.find(file), std::string::npos) << error;
            }
        }
    }
}

// Random damage anywhere must end in a clean load or a ModelLoadError, never in a crash or a read
// outside the file (run under a sanitizer to see the latter).
TEST(TfliteModelTest, CorruptedBytesNeverEscapeAsAnythingButModelLoadError)
{
    const std::vector<uint8_t> original = readModelBytes(QStringLiteral("face_detection_short_range.tflite"));
    // The seed is fixed and the output of mt19937 is set by the standard, so each run damages the
    // same bytes and a failing trial can be repeated.
    std::mt19937 random(20240611);
    int rejected = 0, loaded = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<uint8_t> bytes = original;
        // Mostly the structure at the start and end (tables, vectors), sometimes the weights.
        const size_t span = trial % 4 == 0 ? bytes.size() : 4096;
        // Each trial overwrites one to eight bytes. Every fourth trial draws from the whole file,
        // the other even ones from the first 4096 bytes, and odd ones are mirrored to the last
        // 4096. The file must not be shorter than 4096 bytes, or the index would leave the vector.
        for (int k = 0; k < 1 + trial % 8; ++k) {
            size_t at = random() % span;
            if (trial % 2)
                at = bytes.size() - 1 - at;
            // The new byte may equal the old one and a position may be drawn twice, so a trial can
            // change fewer bytes than it draws, or none at all.
            bytes[at] = uint8_t(random());
        }
        try {
            const auto model = TfliteModel::fromBytes(bytes, QStringLiteral("damaged.tflite"));
            // Loading alone is not enough: damage that the loader accepts must also get through
            // building the engine and one run. A VisionRequestError from either step counts as a
            // rejection, while any other exception type fails the test.
            TfliteInterpreter interpreter(model);
            interpreter.invoke();
            ++loaded;
        } catch (const ModelLoadError &) {
            ++rejected;
        } catch (const VisionRequestError &) {
            ++rejected;
        }
    }
    // Both counters must move. Without a rejection the damage never reached the structure, and
    // without a load the engine was never run on damaged data.
    EXPECT_GT(rejected, 0);
    EXPECT_GT(loaded, 0); // damaged weights still make a runnable model
}

TEST(TfliteModelTest, OperatorsOutsideTheSetAreNamed)
{
    // The same two-tensor model is used for the codes below, so once it loads with code 19, the
    // later failures come from the operator code and not from the model around it.
    EXPECT_EQ(loadError(tiny::singleOperator(19).bytes()), ""); // RELU, to show the fixture itself is sound

    const std::string softmax = loadError(tiny::singleOperator(25).bytes(), QStringLiteral("softmax.tflite"));
    EXPECT_NE(softmax.find("softmax.tflite"), std::string::npos) << softmax;
    EXPECT_NE(softmax.find("unsupported builtin operator 25"), std::string::npos) << softmax;

    // Code 32 is the builtin code that stands for a custom operator. The message must then give
    // the custom name, since the number 32 alone would not tell which operator is meant.
    tiny::Model custom = tiny::singleOperator(32);
    custom.ops[0].custom = "Landmarks2TransformMatrix";
    const std::string customError = loadError(custom.bytes());
    EXPECT_NE(customError.find("custom operator Landmarks2TransformMatrix"), std::string::npos) << customError;

    // 150 does not fit the signed one-byte code field, so the writer stores 127 there and 150 in
    // the wider field. Seeing 150 in the message shows that the reader uses the wider one.
    const std::string newer = loadError(tiny::singleOperator(150).bytes());
    EXPECT_NE(newer.find("unsupported builtin operator 150"), std::string::npos) << newer;
}

TEST(TfliteModelTest, InconsistentGraphsAreRejected)
{
    // damage edits a model that would load as it stands, and message is a part of the error
    // expected from that one edit.
    struct Case
    {
        const char *name;
        std::function<void(tiny::Model &)> damage;
        const char *message;
    };
    // The edits start from tensor 0 (in), tensor 1 (out) and one operator between them. Index 7 is
    // therefore missing, an operator reading tensor 1 reads its own output, a second copy of the
    // operator writes tensor 1 again, and the added "idle" becomes tensor 2, which no operator
    // writes.
    const std::vector<Case> cases = {
        {"wrong output shape", [](tiny::Model &m) { m.tensors[1].shape = {1, 2, 3, 1}; }, "output shape [1,2,3,1]"},
        {"missing tensor", [](tiny::Model &m) { m.ops[0].inputs = {7}; }, "missing tensor 7"},
        {"read before written", [](tiny::Model &m) { m.ops[0].inputs = {1}; }, "reads tensor 1 before it is computed"},
        {"written twice", [](tiny::Model &m) { m.ops.push_back(m.ops[0]); }, "already set"},
        {"integer input", [](tiny::Model &m) { m.tensors[0].type = tiny::int32; }, "not a float tensor"},
        {"quantized type", [](tiny::Model &m) { m.tensors[1].type = 9; }, "unsupported type 9"},
        {"negative dimension", [](tiny::Model &m) { m.tensors[0].shape = {1, -2, 2, 1}; }, "unsupported shape"},
        {"output listed twice", [](tiny::Model &m) { m.outputs = {1, 1}; }, "listed twice"},
        {"output never computed", [](tiny::Model &m) { m.tensors.push_back({"idle", {1}}); m.outputs = {2}; }, "not computed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh model, so the edits do not add up and every message
        // belongs to one cause.
        tiny::Model m = tiny::singleOperator(19);
        c.damage(m);
        const std::string error = loadError(m.bytes());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Sizes computed from a file's shapes are checked in 64 bits: a sum or product that leaves its type is
// refused at load, naming the tensor or operator, before anything is allocated for it.
TEST(TfliteModelTest, ShapesWhoseSizesOverflowAreRefused)
{
    constexpr int largest = 1 << 24; // the most elements one tensor may have
    // Lists the same input tensor `copies` times instead of adding that many tensors. The summed
    // length can then pass 2^32 in a tiny file, although each single tensor stays within the
    // limit. Field 0 of the options is the axis.
    auto concatenation = [](const std::vector<int32_t> &inShape, int copies, const std::vector<int32_t> &outShape) {
        tiny::Model m;
        const int in = m.tensor({"in", inShape});
        const int joined = m.tensor({"joined", outShape});
        auto options = tiny::table();
        options->set(0, tiny::i32(0));
        m.ops.push_back({2, std::vector<int32_t>(size_t(copies), in), {joined}, 10, options});
        m.inputs = {in};
        m.outputs = {joined};
        return m;
    };
    // The added tensor gets index 2 and no operator uses it, so these cases also show that shapes
    // are checked for tensors outside the computation.
    auto withTensor = [](tiny::TensorSpec tensor) {
        tiny::Model m = tiny::singleOperator(19);
        m.tensor(std::move(tensor));
        return m;
    };
    struct Case
    {
        const char *name;
        tiny::Model model;
        const char *message;
    };
    // The sizes are chosen to look harmless when they wrap. 65536 to the fourth power is 2^64,
    // which becomes 0 in 64 bits. With 2147483647, two factors still fit in 64 bits and the third
    // overflows. 2^24 floats would need 67108864 bytes, but the file gives 4.
    const std::vector<Case> cases = {
        // 257 × 2^24 = 2^32 + 2^24: summed in int it wraps round to the 2^24 the output claims, and the
        // reference evaluator then writes 257 slices into a buffer of one.
        {"summed axis beyond int", concatenation({largest}, 257, {largest}),
         "operator 0 (CONCATENATION): the inputs' summed length along axis 0 4311744512 overflows a tensor dimension"},
        {"product beyond 64 bits", withTensor({"wide", {65536, 65536, 65536, 65536}}),
         "tensor 2 (wide) has an unsupported shape [65536,65536,65536,65536] (its element count overflows)"},
        {"product beyond 64 bits, six dimensions",
         withTensor({"wider", {2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647}}),
         "(its element count overflows)"},
        {"negative dimension", withTensor({"minus", {4, -1}}), "tensor 2 (minus) has an unsupported shape [4,-1] (a dimension is not positive)"},
        {"constant bytes for 2^24 floats given in four", withTensor({"weights", {largest}, tiny::float32, tiny::floats({1})}),
         "constant tensor 2 (weights) has 4 bytes for shape [16777216]"},
        {"external bytes of a huge size", [] {
             tiny::TensorSpec weights("weights", {4});
             // A nonzero offset makes the writer store an external position and length instead of
             // inline data.
             weights.externalOffset = 16;
             // The largest 64-bit value: 16 + (2^64 - 1) wraps to 15, so a check that simply added
             // offset and size would take the range to be inside the file.
             weights.externalSize = ~uint64_t(0);
             tiny::Model m = tiny::singleOperator(19);
             m.tensor(weights);
             return m;
         }(),
         "buffer data outside the file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = loadError(c.model.bytes(), QStringLiteral("huge.tflite"));
        EXPECT_NE(error.find("huge.tflite: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The reference evaluator checks every access against the buffer's length: inputs of the wrong size
// are an error naming the tensor, never a read past them.
TEST(TfliteModelTest, TheReferenceEvaluatorStaysInsideItsBuffers)
{
    // This relu model has one input of shape [1,2,2,1], which is 4 values. The buffers tried first
    // hold 0 and 3 values.
    const auto model = TfliteModel::fromBytes(tiny::singleOperator(19).bytes(), QStringLiteral("relu.tflite"));
    for (const std::vector<float> &input : {std::vector<float> {}, std::vector<float> {1, -1, 2}}) {
        SCOPED_TRACE(input.size());
        // evaluate takes one buffer per tensor, indexed like model->tensors(). The caller fills
        // the input at index 0 and leaves the others empty.
        std::vector<std::vector<float>> values(model->tensors().size());
        values[0] = input;
        try {
            TfliteReference::evaluate(*model, values);
            FAIL() << "evaluated with " << input.size() << " of 4 input values";
        } catch (const VisionRequestError &error) {
            EXPECT_EQ(std::string(error.what()), "relu.tflite: operation 0 reaches outside the buffer of tensor 0 (in)");
        }
    }
    // The counterpart with all 4 values: the negative ones become 0, and evaluate itself fills the
    // empty buffer of tensor 1. This shows that the errors above came from the input size alone.
    std::vector<std::vector<float>> values(model->tensors().size());
    values[0] = {1, -1, 2, -2};
    TfliteReference::evaluate(*model, values);
    EXPECT_EQ(values[1], (std::vector<float> {1, 0, 2, 0}));
}

// input [1,2] · fp16 weights [3,2] (behind DEQUANTIZE) + bias, on both engines.
TEST(TfliteModelTest, HalfPrecisionWeightsAreExpandedExactly)
{
    tiny::Model m;
    const int in = m.tensor({"in", {1, 2}});
    // 1, 2 / 0.5, -1 / 65504 (largest half), 2^-24 (smallest subnormal)
    const int half = m.tensor({"w16", {3, 2}, tiny::float16, tiny::halves({0x3C00, 0x4000, 0x3800, 0xBC00, 0x7BFF, 0x0001})});
    // The tensor has no data of its own. It is the output of the DEQUANTIZE operator below, and
    // the loader has to turn it into a constant.
    const int weights = m.tensor({"w", {3, 2}});
    const int bias = m.tensor({"b", {3}, tiny::float32, tiny::floats({0.25f, 0, 0})});
    const int out = m.tensor({"out", {1, 3}});
    m.ops.push_back({6, {half}, {weights}});
    // The options table is empty, so each of its fields takes the default value.
    m.ops.push_back({9, {in, weights, bias}, {out}, 8, tiny::table()});
    m.inputs = {in};
    m.outputs = {out};
    const auto model = TfliteModel::fromBytes(m.bytes(), QStringLiteral("half.tflite"));
    ASSERT_EQ(model->operations().size(), 1u); // DEQUANTIZE folded
    EXPECT_TRUE(model->tensors()[half].values.empty()); // its half-precision source is not kept
    const std::vector<float> &w = model->tensors()[weights].values;
    // Compared without tolerance, because a float can hold every half-precision value exactly,
    // including the subnormal 2^-24.
    EXPECT_EQ(w, (std::vector<float>{1, 2, 0.5f, -1, 65504, 0x1p-24f}));

    for (auto engine : {TfliteInterpreter::Engine::xnnpack, TfliteInterpreter::Engine::reference}) {
        TfliteInterpreter interpreter(model, 1, engine);
        interpreter.input(0)[0] = 3;
        interpreter.input(0)[1] = 4;
        interpreter.invoke();
        // With input [3, 4]: 3·1 + 4·2 + 0.25 = 11.25, then 3·0.5 - 4·1 = -2.5, then 3·65504 =
        // 196512. The 4·2^-24 added to the last sum is too small to change a float of that size.
        EXPECT_FLOAT_EQ(interpreter.output(0)[0], 11.25f);
        EXPECT_FLOAT_EQ(interpreter.output(0)[1], -2.5f);
        EXPECT_FLOAT_EQ(interpreter.output(0)[2], 196512.0f);
    }
}

TEST(TfliteModelTest, SparseWeightsAreDensified)
{
    // The segments 0, 1, 3 give row 0 the first stored entry and row 1 the next two. The indices
    // 2, 0, 1 are their columns, so the values 1, 2, 0.5 land at (0,2), (1,0) and (1,1).
    const auto model = TfliteModel::fromBytes(tiny::sparseModel({0, 1, 3}, {2, 0, 1}).bytes(), QStringLiteral("sparse.tflite"));
    // Tensor 3 is the last step of the chain: sparse (1) is densified to dense16 (2), which is
    // converted to w (3).
    EXPECT_EQ(model->tensors()[3].values, (std::vector<float>{0, 0, 1, 2, 0.5f, 0}));
    for (auto engine : {TfliteInterpreter::Engine::xnnpack, TfliteInterpreter::Engine::reference}) {
        TfliteInterpreter interpreter(model, 1, engine);
        // The temporary vector lives until the end of the full statement, so its iterator is still
        // valid while copy_n runs.
        std::copy_n(std::vector<float>{1, 2, 3}.begin(), 3, interpreter.input(0));
        interpreter.invoke();
        // Row 0 gives 1·3 = 3 and row 1 gives 2·1 + 0.5·2 = 3.
        EXPECT_FLOAT_EQ(interpreter.output(0)[0], 3.0f);
        EXPECT_FLOAT_EQ(interpreter.output(0)[1], 3.0f);
    }

    // order comes last and has a default, so only the two traversal cases need to state it.
    struct Case
    {
        const char *name;
        std::vector<int32_t> segments;
        std::vector<uint8_t> indices;
        int values;
        const char *message;
        std::vector<int32_t> order = {0, 1};
    };
    // Each case breaks one rule of the good model. A row has columns 0 to 2, so index 3 is
    // outside; a segment end of 9 passes the three stored indices; two rows need three segment
    // bounds; three indices need exactly three values; and the order must name each dimension
    // once.
    const std::vector<Case> bad = {
        {"index outside the row", {0, 1, 3}, {2, 0, 3}, 3, "index outside its dimension"},
        {"segment past the indices", {0, 1, 9}, {2, 0, 1}, 3, "bad segments"},
        {"too few segments", {0, 1}, {2, 0, 1}, 3, "too few segments"},
        {"too few values", {0, 1, 3}, {2, 0, 1}, 2, "fewer values"},
        {"too many values", {0, 1, 3}, {2, 0, 1}, 5, "more values"},
        {"repeated dimension", {0, 1, 3}, {2, 0, 1}, 3, "bad traversal order", {1, 1}},
        {"dimension outside the tensor", {0, 1, 3}, {2, 0, 1}, 3, "bad traversal order", {0, 2}},
    };
    for (const Case &c : bad) {
        SCOPED_TRACE(c.name);
        const std::string error = loadError(tiny::sparseModel(c.segments, c.indices, c.values, c.order).bytes());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Block-sparse weights [2,4] in 1x2 blocks, as converters write them for sparse fully connected layers:
// [[1, 2, 0, 0], [0, 0, 3, 4]] kept as one block per row.
TEST(TfliteModelTest, BlockSparseWeightsAreDensified)
{
    tiny::Model m;
    const int in = m.tensor({"in", {1, 4}});
    // In each dimension table, field 0 says whether the dimension is dense (0) or sparse (1), and
    // field 1 gives the size of a dense one.
    auto rows = tiny::table();
    rows->set(0, tiny::u8(0)).set(1, tiny::i32(2));
    auto blockColumns = tiny::table();
    // Segments 0, 1, 2 give each row one block, and the indices 0, 1 put it in block column 0 for
    // row 0 and block column 1 for row 1. Both lists are stored as int32 here, while sparseModel
    // stores its indices as single bytes.
    blockColumns->set(0, tiny::u8(1))
        .set(2, tiny::u8(1)).set(3, tiny::sparseIndexVector(std::vector<int32_t>{0, 1, 2}))
        .set(4, tiny::u8(1)).set(5, tiny::sparseIndexVector(std::vector<int32_t>{0, 1}));
    auto inBlock = tiny::table();
    inBlock->set(0, tiny::u8(0)).set(1, tiny::i32(2));
    // The order visits rows, then block columns, then positions inside a block, which count as
    // dimension 2. Field 1 says that this block dimension belongs to tensor dimension 1. Block
    // column 1, position 0 is thus column 1·2 + 0 = 2.
    auto sparsity = tiny::table();
    sparsity->set(0, std::vector<int32_t>{0, 1, 2})
        .set(1, std::vector<int32_t>{1})
        .set(2, std::vector<tiny::TablePtr>{rows, blockColumns, inBlock});
    const int weights = m.tensor({"w", {2, 4}, tiny::float32, tiny::floats({1, 2, 3, 4}), sparsity});
    const int dense = m.tensor({"dense", {2, 4}});
    const int out = m.tensor({"out", {1, 2}});
    m.ops.push_back({124, {weights}, {dense}});
    m.ops.push_back({9, {in, dense, -1}, {out}});
    m.inputs = {in};
    m.outputs = {out};
    const auto model = TfliteModel::fromBytes(m.bytes(), QStringLiteral("blocks.tflite"));
    EXPECT_EQ(model->tensors()[dense].values, (std::vector<float>{1, 2, 0, 0, 0, 0, 3, 4}));
    TfliteInterpreter interpreter(model);
    std::copy_n(std::vector<float>{1, 10, 100, 1000}.begin(), 4, interpreter.input(0));
    interpreter.invoke();
    // The inputs are powers of ten, so each weight shows up in its own digit: 1·1 + 2·10 = 21 and
    // 3·100 + 4·1000 = 4300. A weight in the wrong column would change the sum.
    EXPECT_FLOAT_EQ(interpreter.output(0)[0], 21.0f);
    EXPECT_FLOAT_EQ(interpreter.output(0)[1], 4300.0f);
}

// Hand-computed results for the operators whose conventions are easy to get subtly wrong.
TEST(TfliteModelTest, OperatorConventionsMatchTensorFlowLite)
{
    struct Case
    {
        const char *name;
        tiny::Model model;
        std::vector<float> input;
        std::vector<float> expected;
    };
    std::vector<Case> cases;
    { // SAME padding with an even input and stride 2 pads only after: rows/columns 0-2, then 2-3.
        tiny::Model m;
        const int in = m.tensor({"in", {1, 4, 4, 1}});
        const int filter = m.tensor({"f", {1, 3, 3, 1}, tiny::float32, tiny::floats(std::vector<float>(9, 1.0f))});
        const int out = m.tensor({"out", {1, 2, 2, 1}});
        auto options = tiny::table();
        options->set(0, tiny::u8(0)).set(1, tiny::i32(2)).set(2, tiny::i32(2));
        m.ops.push_back({3, {in, filter, -1}, {out}, 1, options});
        m.inputs = {in};
        m.outputs = {out};
        // Inputs 1 to 16 under a filter of ones make each output the sum of its window. Top left
        // is 1+2+3+5+6+7+9+10+11 = 54, and top right has only columns 2 and 3: 3+4+7+8+11+12 = 45.
        // Padding before instead of after would give other sums.
        std::vector<float> input(16);
        for (int i = 0; i < 16; ++i)
            input[i] = float(i + 1);
        cases.push_back({"conv SAME stride 2", m, input, {54, 45, 72, 54}});
    }
    // [0, 1] widened by the three sampling conventions: half-pixel centers, aligned corners, and
    // the legacy one (source = output x scale).
    for (const auto &[name, alignCorners, halfPixel, width, expected] :
         {std::tuple<const char *, int, int, int, std::vector<float>>{"resize half-pixel", 0, 1, 4, {0, 0.25f, 0.75f, 1}},
          {"resize aligned corners", 1, 0, 3, {0, 0.5f, 1}},
          {"resize legacy", 0, 0, 4, {0, 0.5f, 1, 1}}}) {
        // Sources by output position: half-pixel (x + 0.5)·0.5 - 0.5 gives -0.25, 0.25, 0.75,
        // 1.25; aligned corners x·(2-1)/(3-1) gives 0, 0.5, 1; legacy x·0.5 gives 0, 0.5, 1, 1.5.
        // Positions outside 0 to 1 take the edge pixel.
        tiny::Model m;
        const int in = m.tensor({"in", {1, 1, 2, 1}});
        // The target size is an integer constant in the order height, width. It stays in integer
        // form instead of being turned into floats like the weights.
        const int size = m.tensor({"size", {2}, tiny::int32, tiny::ints({1, width})});
        const int out = m.tensor({"out", {1, 1, width, 1}});
        auto options = tiny::table();
        options->set(2, tiny::u8(alignCorners)).set(3, tiny::u8(halfPixel));
        m.ops.push_back({23, {in, size}, {out}, 15, options});
        m.inputs = {in};
        m.outputs = {out};
        cases.push_back({name, m, {0, 1}, expected});
    }
    { // Depth to space: channels (by, bx) of each pixel spread into a 2x2 block.
        tiny::Model m;
        const int in = m.tensor({"in", {1, 1, 2, 4}});
        const int out = m.tensor({"out", {1, 2, 4, 1}});
        auto options = tiny::table();
        options->set(0, tiny::i32(2));
        m.ops.push_back({5, {in}, {out}, 94, options});
        m.inputs = {in};
        m.outputs = {out};
        // Pixel 0 holds 0 1 2 3 and becomes the block 0 1 over 2 3; pixel 1 becomes 4 5 over 6 7.
        // Read row by row, that is 0 1 4 5, then 2 3 6 7.
        cases.push_back({"depth to space", m, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 4, 5, 2, 3, 6, 7}});
    }
    { // Max pooling 2x2 stride 2 with a fused RELU6, and a per-channel PRELU before it.
        tiny::Model m;
        const int in = m.tensor({"in", {1, 2, 2, 2}});
        const int alpha = m.tensor({"alpha", {1, 1, 2}, tiny::float32, tiny::floats({0.5f, 2.0f})});
        const int mid = m.tensor({"mid", {1, 2, 2, 2}});
        const int out = m.tensor({"out", {1, 1, 1, 2}});
        auto options = tiny::table();
        options->set(0, tiny::u8(1)).set(1, tiny::i32(2)).set(2, tiny::i32(2)).set(3, tiny::i32(2)).set(4, tiny::i32(2)).set(5, tiny::i8(3));
        m.ops.push_back({54, {in, alpha}, {mid}});
        m.ops.push_back({17, {mid}, {out}, 5, options});
        m.inputs = {in};
        m.outputs = {out};
        // Channel 0 is -8, -4, 9, -6 and becomes -4, -2, 9, -3 with slope 0.5; its maximum 9 is
        // cut to 6. Channel 1 is -1, -3, -2, -5 and becomes -2, -6, -4, -10 with slope 2; its
        // maximum -2 is raised to 0. Both ends of RELU6 are therefore used.
        cases.push_back({"prelu and max pool", m, {-8, -1, -4, -3, 9, -2, -6, -5}, {6, 0}});
    }
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = TfliteModel::fromBytes(c.model.bytes(), QString::fromLatin1(c.name));
        for (auto engine : {TfliteInterpreter::Engine::xnnpack, TfliteInterpreter::Engine::reference}) {
            TfliteInterpreter interpreter(model, 1, engine);
            std::copy(c.input.begin(), c.input.end(), interpreter.input(0));
            interpreter.invoke();
            // ASSERT keeps the loop below from reading past the output when an engine returns a
            // different size.
            ASSERT_EQ(interpreter.outputSize(0), c.expected.size());
            for (size_t i = 0; i < c.expected.size(); ++i)
                EXPECT_NEAR(interpreter.output(0)[i], c.expected[i], 1e-5) << "element " << i << " engine " << int(engine);
        }
    }
}

} // namespace
