/*
 * Runs a parsed model either through XNNPACK or through the reference evaluator, behind one set of
 * input and output buffers. The constructor picks the wanted outputs, sizes the buffers and then,
 * for XNNPACK, translates the live operations into a subgraph and a runtime that hold raw pointers
 * into those buffers. That is why the buffers are not resized in that mode after construction, and
 * why invoke needs no copying there. The reference engine instead copies the inputs into a table
 * with one entry per tensor and copies the results back out. Worker pools are shared across the
 * process by thread count.
 */
#include "vision/TfliteInterpreter.h"

#include "vision/TfliteReference.h"

#include <pthreadpool.h>
#include <xnnpack.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using Op = TfliteModel::OpKind;

const char *kindName(Op kind)
{
    switch (kind) {
    case Op::add: return "ADD";
    case Op::concatenation: return "CONCATENATION";
    case Op::conv2d: return "CONV_2D";
    case Op::depthwiseConv2d: return "DEPTHWISE_CONV_2D";
    case Op::depthToSpace: return "DEPTH_TO_SPACE";
    case Op::fullyConnected: return "FULLY_CONNECTED";
    case Op::logistic: return "LOGISTIC";
    case Op::maxPool2d: return "MAX_POOL_2D";
    case Op::mean: return "MEAN";
    case Op::pad: return "PAD";
    case Op::prelu: return "PRELU";
    case Op::relu: return "RELU";
    case Op::reshape: return "RESHAPE";
    case Op::resizeBilinear: return "RESIZE_BILINEAR";
    }
    return "?";
}

// The byte count is turned into floats, and since the division drops the remainder, one more is
// added: 16 bytes would give 5 floats.
constexpr size_t inputSlack = XNN_EXTRA_BYTES / sizeof(float) + 1;

// The result is kept in a static, so after a failed start each later XNNPACK interpreter throws
// the same error instead of going on with an engine that did not start.
void initializeXnnpack()
{
    static std::once_flag once;
    static xnn_status status = xnn_status_success;
    std::call_once(once, [] { status = xnn_initialize(nullptr); });
    if (status != xnn_status_success)
        throw VisionRequestError("the inference engine (XNNPACK) cannot start on this processor (status " +
                                 std::to_string(int(status)) + ")");
}

// One worker pool per thread count for the whole process. Two pools busy at once would ask for more
// threads than there are cores, and a pool is only as fast as its most delayed worker (every layer
// ends in a barrier): invokes then take a hundred times longer. On a shared pool, interpreters running
// at once on different threads take turns layer by layer (the pool serializes its callers).
std::shared_ptr<pthreadpool> sharedPool(int threads)
{
    static std::mutex mutex;
    // Weak pointers let a pool's threads end with the last interpreter that uses it; the stale
    // entry is replaced at the next request for that count.
    static std::map<int, std::weak_ptr<pthreadpool>> pools;
    std::lock_guard lock(mutex);
    if (auto pool = pools[threads].lock())
        return pool;
    pthreadpool_t created = pthreadpool_create(size_t(threads));
    if (!created)
        return nullptr;
    std::shared_ptr<pthreadpool> pool(created, pthreadpool_destroy);
    pools[threads] = pool;
    return pool;
}

} // namespace

struct TfliteInterpreter::Xnnpack
{
    std::shared_ptr<pthreadpool> pool; // declared first: released after the runtime that uses it
    xnn_subgraph_t subgraph = nullptr;
    xnn_runtime_t runtime = nullptr;
    // A list does not move its elements as it grows, so the data pointers already given to XNNPACK
    // keep pointing at live memory.
    std::list<std::vector<float>> ownedConstants; // zero biases; must outlive the runtime

    // The checks for null matter because buildXnnpack can throw between creating the subgraph and
    // the runtime. The runtime goes first, and only after this body do the pool and the zero
    // biases go away.
    ~Xnnpack()
    {
        if (runtime)
            xnn_delete_runtime(runtime);
        if (subgraph)
            xnn_delete_subgraph(subgraph);
    }
};

// The standard lets the core count be reported as 0 when unknown, which the lower bound turns into
// 1. Otherwise 2 gives 1, 6 gives 3 and 16 gives 4.
int TfliteInterpreter::defaultThreadCount()
{
    return int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
}

TfliteInterpreter::TfliteInterpreter(std::shared_ptr<const TfliteModel> model, int threads, Engine engine,
                                     const std::vector<std::string> &outputs)
    : m_model(std::move(model)), m_engine(engine), m_threads(std::max(1, threads))
{
    if (!m_model)
        throw VisionRequestError("no model to run");
    const auto &infos = m_model->outputs();
    // With no names given, the flags start true and the loop below does nothing; with names, they
    // start false and each name switches one on. Repeating a name changes nothing.
    m_computed.assign(infos.size(), outputs.empty());
    for (const std::string &name : outputs) {
        const auto found = std::find_if(infos.begin(), infos.end(), [&](const auto &info) { return info.name == name; });
        if (found == infos.end())
            throw VisionRequestError(m_model->fileName().toStdString() + " has no output named \"" + name + "\"");
        m_computed[size_t(found - infos.begin())] = true;
    }
    // Input buffers must have their final size before buildXnnpack runs, since it stores their
    // addresses in the runtime.
    const auto &tensors = m_model->tensors();
    for (int index : m_model->inputTensors())
        m_inputs.emplace_back(tensors[index].elementCount() + inputSlack, 0.0f);
    for (size_t i = 0; i < m_model->outputTensors().size(); ++i) {
        const int index = m_model->outputTensors()[i];
        m_outputs.emplace_back(m_computed[i] ? tensors[index].elementCount() : 0, 0.0f);
        if (m_computed[i])
            m_computedTensors.push_back(index);
    }
    if (m_engine == Engine::xnnpack)
        buildXnnpack();
}

// Defined here because destroying m_xnnpack needs the full type, which the header only declares.
TfliteInterpreter::~TfliteInterpreter() = default;

float *TfliteInterpreter::input(int index)
{
    return m_inputs.at(size_t(index)).data();
}

// The returned image borrows the input buffer and must not outlive the interpreter. OpenCV calls
// write into it only when the result has the same size and type; otherwise they give the cv::Mat
// new memory and the model input stays as it was.
cv::Mat TfliteInterpreter::inputImage(int index)
{
    const std::vector<int> &shape = inputInfo(index).shape;
    if (shape.size() != 4 || shape[0] != 1 || shape[3] > CV_CN_MAX)
        throw VisionRequestError(m_model->fileName().toStdString() + ": input " + std::to_string(index) +
                                 " is not one image");
    return cv::Mat(shape[1], shape[2], CV_32FC(shape[3]), input(index));
}

const float *TfliteInterpreter::output(int index) const
{
    if (!computes(index))
        throw VisionRequestError(m_model->fileName().toStdString() + ": output " + std::to_string(index) +
                                 " is not computed");
    return m_outputs[size_t(index)].data();
}

bool TfliteInterpreter::computes(int index) const
{
    return index >= 0 && size_t(index) < m_computed.size() && m_computed[size_t(index)];
}

const TfliteModel::TensorInfo &TfliteInterpreter::inputInfo(int index) const
{
    return m_model->inputs().at(size_t(index));
}

const TfliteModel::TensorInfo &TfliteInterpreter::outputInfo(int index) const
{
    return m_model->outputs().at(size_t(index));
}

size_t TfliteInterpreter::outputSize(int index) const
{
    return m_outputs.at(size_t(index)).size();
}

void TfliteInterpreter::invoke()
{
    if (m_engine == Engine::xnnpack) {
        const xnn_status status = xnn_invoke_runtime(m_xnnpack->runtime);
        if (status != xnn_status_success)
            throw VisionRequestError(m_model->fileName().toStdString() + ": inference failed (XNNPACK status " +
                                     std::to_string(int(status)) + ")");
        return;
    }
    // The reference path works on a table indexed by tensor. The inputs are copied in without
    // their slack, so each of these entries has exactly the tensor's element count.
    const auto &tensors = m_model->tensors();
    m_referenceValues.resize(tensors.size());
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        const int index = m_model->inputTensors()[i];
        m_referenceValues[index].assign(m_inputs[i].begin(), m_inputs[i].begin() + tensors[index].elementCount());
    }
    TfliteReference::evaluate(*m_model, m_referenceValues, m_computedTensors);
    for (size_t i = 0; i < m_outputs.size(); ++i)
        if (m_computed[i])
            m_outputs[i] = m_referenceValues[m_model->outputTensors()[i]];
}

// Translates the model in five steps: find the live operations, give each joined tensor its slice,
// define values and nodes in model order, confirm that the wanted outputs are written, and create
// the runtime. A step that fails throws with the file name, and the half-built state is freed by
// the Xnnpack destructor.
void TfliteInterpreter::buildXnnpack()
{
    initializeXnnpack();
    const TfliteModel &model = *m_model;
    const auto &tensors = model.tensors();
    const std::string file = model.fileName().toStdString();
    auto fail = [&](const std::string &what) -> void {
        throw VisionRequestError(file + ": the inference engine cannot run this model (" + what + ")");
    };

    // Where each computed output lives, and which operations lead to one: XNNPACK gives no memory to a
    // value that nothing reads, so operations whose results go nowhere are left out.
    std::vector<int> outputSlot(tensors.size(), -1);
    for (size_t i = 0; i < model.outputTensors().size(); ++i)
        if (m_computed[i])
            outputSlot[model.outputTensors()[i]] = int(i);
    const std::vector<bool> live = model.operationsLeadingTo(m_computedTensors);
    std::vector<int> readers(tensors.size(), 0);
    // Only live operations count as readers. A joined tensor read solely by a dropped operation is
    // still acceptable below.
    for (size_t k = 0; k < model.operations().size(); ++k)
        if (live[k])
            for (int index : model.operations()[k].inputs)
                if (index >= 0)
                    ++readers[index];

    // This XNNPACK has no concatenation. In the models we run, CONCATENATION only joins output heads:
    // each input then becomes an output of its own, written straight into its slice of the joined
    // buffer. That needs the slices to be contiguous (nothing but ones before the axis).
    struct Slice
    {
        int output;
        size_t offset;
    };
    std::vector<std::optional<Slice>> sliceOf(tensors.size());
    for (size_t k = 0; k < model.operations().size(); ++k) {
        const auto &op = model.operations()[k];
        if (op.kind != Op::concatenation || !live[k])
            continue;
        const int out = op.outputs[0];
        const std::string label = "operator " + std::to_string(k) + " (CONCATENATION)";
        // The joined tensor itself does not become an XNNPACK value, so it can only be an end
        // result and cannot feed another operation.
        if (outputSlot[out] < 0 || readers[out] > 0)
            fail(label + " feeds other operations");
        // Joining [1, 512, 16] and [1, 384, 16] along axis 1 puts the parts at offsets 0 and 8192
        // of one buffer. With a first dimension of 2 the rows of both parts would interleave, and
        // no single offset could describe a part.
        for (int d = 0; d < op.axis; ++d)
            if (tensors[out].shape[d] != 1)
                fail(label + " joins along an inner axis");
        // No node is created for the join, so there is nowhere to apply a clamp.
        if (op.outputMin != -std::numeric_limits<float>::infinity() || op.outputMax != std::numeric_limits<float>::infinity())
            fail(label + " has a fused activation");
        size_t offset = 0;
        for (int index : op.inputs) {
            // A tensor becomes one external value with one address. It therefore cannot fill two
            // slices, nor a slice and an output buffer of its own.
            if (sliceOf[index] || outputSlot[index] >= 0 || std::count(op.inputs.begin(), op.inputs.end(), index) > 1)
                fail(label + " joins a tensor that is also used elsewhere as an output");
            sliceOf[index] = Slice{outputSlot[out], offset};
            offset += tensors[index].elementCount();
        }
    }

    // Stored in the member before anything is created, so that a throw below still releases the
    // handles.
    m_xnnpack = std::make_unique<Xnnpack>();
    Xnnpack &x = *m_xnnpack;
    auto check = [&](xnn_status status, const std::string &what) {
        if (status != xnn_status_success)
            fail(what + ", status " + std::to_string(int(status)));
    };
    check(xnn_create_subgraph(uint32_t(tensors.size()), 0, &x.subgraph), "subgraph");

    std::vector<uint32_t> ids(tensors.size(), XNN_INVALID_VALUE_ID);
    std::vector<xnn_external_value> externals;
    auto defineValue = [&](int index, const std::vector<size_t> &dims, const float *data, uint32_t flags,
                           uint32_t externalId) {
        uint32_t id = XNN_INVALID_VALUE_ID;
        check(xnn_define_tensor_value(x.subgraph, xnn_datatype_fp32, dims.size(), dims.data(), data, externalId,
                                      flags, &id),
              "tensor " + std::to_string(index) + " (" + tensors[index].name + ")");
        return id;
    };
    auto dimsOf = [&](int index) { return std::vector<size_t>(tensors[index].shape.begin(), tensors[index].shape.end()); };
    // Defines a tensor the first time an operation mentions it and returns the same id afterwards,
    // which is what connects a producer to its readers. A constant brings its data, a graph input
    // or output brings its buffer through externals, and anything else is left for XNNPACK to
    // place.
    auto value = [&](int index) -> uint32_t {
        if (ids[index] != XNN_INVALID_VALUE_ID)
            return ids[index];
        const auto &tensor = tensors[index];
        uint32_t flags = 0, externalId = XNN_INVALID_VALUE_ID;
        const float *data = nullptr;
        if (tensor.isConstant) {
            data = tensor.values.data();
        } else if (std::find(model.inputTensors().begin(), model.inputTensors().end(), index) != model.inputTensors().end()) {
            flags = XNN_VALUE_FLAG_EXTERNAL_INPUT;
            externalId = uint32_t(index);
            const size_t slot = std::find(model.inputTensors().begin(), model.inputTensors().end(), index) - model.inputTensors().begin();
            externals.push_back({externalId, m_inputs[slot].data()});
        } else if (outputSlot[index] >= 0 || sliceOf[index]) {
            flags = XNN_VALUE_FLAG_EXTERNAL_OUTPUT;
            externalId = uint32_t(index);
            float *target = sliceOf[index] ? m_outputs[sliceOf[index]->output].data() + sliceOf[index]->offset
                                           : m_outputs[outputSlot[index]].data();
            externals.push_back({externalId, target});
        }
        ids[index] = defineValue(index, dimsOf(index), data, flags, externalId);
        return ids[index];
    };
    // Supplies the bias of a layer that has none. The vector must outlast this call, hence
    // ownedConstants; owner only names the tensor in an error message.
    auto zeros = [&](size_t count, int owner) {
        x.ownedConstants.emplace_back(count, 0.0f);
        const std::vector<size_t> dims{count};
        return defineValue(owner, dims, x.ownedConstants.back().data(), 0, XNN_INVALID_VALUE_ID);
    };

    for (size_t k = 0; k < model.operations().size(); ++k) {
        const auto &op = model.operations()[k];
        if (op.kind == Op::concatenation || !live[k])
            continue;
        const std::string label = "operator " + std::to_string(k) + " (" + kindName(op.kind) + ")";
        const int inIndex = op.inputs[0];
        const uint32_t in = value(inIndex);
        const uint32_t out = value(op.outputs[0]);
        const auto &outShape = tensors[op.outputs[0]].shape;
        xnn_status status = xnn_status_success;
        switch (op.kind) {
        case Op::conv2d:
        case Op::depthwiseConv2d: {
            const auto &filterShape = tensors[op.inputs[1]].shape;
            // A regular filter is laid out as [output channels, height, width, input channels], a
            // depthwise one as [1, height, width, output channels].
            const int outChannels = op.kind == Op::conv2d ? filterShape[0] : filterShape[3];
            const uint32_t bias = op.inputs.size() > 2 && op.inputs[2] >= 0 ? value(op.inputs[2]) : zeros(size_t(outChannels), op.outputs[0]);
            if (op.kind == Op::conv2d)
                status = xnn_define_convolution_2d(x.subgraph, op.padTop, op.padRight, op.padBottom, op.padLeft,
                                                   op.kernelH, op.kernelW, op.strideH, op.strideW, op.dilationH,
                                                   op.dilationW, 1, size_t(filterShape[3]), size_t(outChannels),
                                                   op.outputMin, op.outputMax, in, value(op.inputs[1]), bias, out, 0);
            else
                status = xnn_define_depthwise_convolution_2d(
                    x.subgraph, op.padTop, op.padRight, op.padBottom, op.padLeft, op.kernelH, op.kernelW, op.strideH,
                    op.strideW, op.dilationH, op.dilationW, op.depthMultiplier, size_t(tensors[inIndex].shape[3]),
                    op.outputMin, op.outputMax, in, value(op.inputs[1]), bias, out, 0);
            break;
        }
        case Op::maxPool2d:
            if (op.kernelH * op.kernelW == 1)
                fail(label + " pools a single pixel");
            status = xnn_define_max_pooling_2d(x.subgraph, op.padTop, op.padRight, op.padBottom, op.padLeft,
                                               op.kernelH, op.kernelW, op.strideH, op.strideW, 1, 1, op.outputMin,
                                               op.outputMax, in, out, 0);
            break;
        case Op::add:
            status = xnn_define_add2(x.subgraph, op.outputMin, op.outputMax, in, value(op.inputs[1]), out, 0);
            break;
        case Op::depthToSpace:
            status = xnn_define_depth_to_space(x.subgraph, in, out, uint32_t(op.blockSize), 0);
            break;
        case Op::fullyConnected: {
            const int units = tensors[op.inputs[1]].shape[0];
            const uint32_t bias = op.inputs.size() > 2 && op.inputs[2] >= 0 ? value(op.inputs[2]) : zeros(size_t(units), op.outputs[0]);
            status = xnn_define_fully_connected(x.subgraph, op.outputMin, op.outputMax, in, value(op.inputs[1]), bias,
                                                out, XNN_FLAG_TENSORFLOW_RESHAPE_2D);
            break;
        }
        case Op::logistic:
            status = xnn_define_sigmoid(x.subgraph, in, out, 0);
            break;
        case Op::relu:
            status = xnn_define_clamp(x.subgraph, 0.0f, std::numeric_limits<float>::infinity(), in, out, 0);
            break;
        // A general mean is not needed: the model reader admits only the mean over height and
        // width, which is global average pooling.
        case Op::mean:
            status = xnn_define_global_average_pooling_2d(x.subgraph, -std::numeric_limits<float>::infinity(),
                                                          std::numeric_limits<float>::infinity(), in, out, 0);
            break;
        case Op::pad: {
            std::vector<size_t> before(op.padBefore.begin(), op.padBefore.end());
            std::vector<size_t> after(op.padAfter.begin(), op.padAfter.end());
            status = xnn_define_static_constant_pad(x.subgraph, before.data(), after.data(), 0.0f, in, out, 0);
            break;
        }
        case Op::prelu: {
            // XNNPACK wants the slopes as one vector of the channel count.
            const int alphaIndex = op.inputs[1];
            const std::vector<size_t> dims{size_t(tensors[inIndex].shape.back())};
            // Slopes stored as [1, 1, 32] are defined here as [32]. This bypasses value(), which
            // would declare them with the file's shape.
            const uint32_t slope = defineValue(alphaIndex, dims, tensors[alphaIndex].values.data(), 0, XNN_INVALID_VALUE_ID);
            status = xnn_define_prelu(x.subgraph, in, slope, out, 0);
            break;
        }
        case Op::reshape: {
            const std::vector<size_t> dims(outShape.begin(), outShape.end());
            status = xnn_define_static_reshape(x.subgraph, dims.size(), dims.data(), in, out, 0);
            break;
        }
        case Op::resizeBilinear: {
            // No flag means half-pixel centers. Align corners and the legacy mapping each have
            // their own flag, and the model reader rejects align corners combined with half-pixel
            // centers.
            uint32_t flags = 0;
            if (op.alignCorners)
                flags = XNN_FLAG_ALIGN_CORNERS;
            else if (!op.halfPixelCenters)
                flags = XNN_FLAG_TENSORFLOW_LEGACY_MODE;
            status = xnn_define_static_resize_bilinear_2d(x.subgraph, size_t(outShape[1]), size_t(outShape[2]), in,
                                                          out, flags);
            break;
        }
        case Op::concatenation:
            break;
        }
        check(status, label);
    }
    // A part that no node produces would leave its slice at the initial zeros without any error.
    // Constants are refused too, as value() defines them with their own data and does not tie them
    // to the output buffer.
    for (size_t index = 0; index < tensors.size(); ++index)
        if (sliceOf[index] && (ids[index] == XNN_INVALID_VALUE_ID || tensors[index].isConstant))
            fail("a joined output part is not computed by the graph");
    // For an input, value() picks the input branch and does not register the slice, so it would
    // stay unwritten.
    for (int index : model.inputTensors())
        if (sliceOf[index])
            fail("a graph input is joined into an output");
    // Every output must come out of the graph, joined or not.
    for (size_t i = 0; i < model.outputTensors().size(); ++i) {
        const int index = model.outputTensors()[i];
        if (!m_computed[i])
            continue;
        bool joined = false;
        // A joined output has no id of its own; having at least one slice is the proof that it is
        // filled.
        for (const auto &slice : sliceOf)
            joined = joined || (slice && slice->output == int(i));
        if (ids[index] == XNN_INVALID_VALUE_ID && !joined)
            fail("output " + std::to_string(i) + " is not computed");
    }
    // With one thread the pool stays null and XNNPACK runs the layers on the calling thread.
    if (m_threads > 1) {
        x.pool = sharedPool(m_threads);
        if (!x.pool)
            fail("cannot start worker threads");
    }
    check(xnn_create_runtime_v2(x.subgraph, x.pool.get(), 0, &x.runtime), "runtime");
    check(xnn_setup_runtime(x.runtime, externals.size(), externals.data()), "runtime setup");
}
