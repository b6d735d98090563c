// The .tflite reader on arbitrary bytes: it either refuses them with ModelLoadError or yields a graph
// the engines can trust (every index in range, every constant an operation reads there in full).
#include "FuzzSupport.h"
#include "vision/TfliteModel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Loads the input as a model, then walks the resulting graph and checks each tensor index and each
// constant that an operation reads. Only ModelLoadError counts as a refusal; another exception
// leaves the function and ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceDiagnostics();
    std::shared_ptr<const TfliteModel> model;
    try {
        model = TfliteModel::fromBytes(std::vector<uint8_t>(data, data + size), QStringLiteral("fuzz.tflite"));
    } catch (const ModelLoadError &) {
        return 0;
    }

    const std::vector<TfliteModel::Tensor> &tensors = model->tensors();
    const auto inRange = [&](int index) { return index >= 0 && size_t(index) < tensors.size(); };
    for (const TfliteModel::Operation &op : model->operations()) {
        for (const int index : op.inputs) {
            // An operation may leave an input out with -1; outputs and the model's own inputs and
            // outputs may not.
            fuzz::check(index == -1 || inRange(index), "an operation reads a tensor that does not exist");
            if (inRange(index) && tensors[size_t(index)].isConstant) {
                const TfliteModel::Tensor &tensor = tensors[size_t(index)];
                // The larger size is taken because a constant may fill either list: with shape {1,
                // 2, 2, 2}, 8 values and no ints give 8, the element count.
                fuzz::check(std::max(tensor.values.size(), tensor.ints.size()) == tensor.elementCount(),
                    "a constant that an operation reads is not there in full");
            }
        }
        for (const int index : op.outputs)
            fuzz::check(inRange(index), "an operation writes a tensor that does not exist");
    }
    for (const int index : model->inputTensors())
        fuzz::check(inRange(index), "a model input does not exist");
    for (const int index : model->outputTensors())
        fuzz::check(inRange(index), "a model output does not exist");
    fuzz::check(model->inputs().size() == model->inputTensors().size(), "input descriptions do not match the inputs");
    fuzz::check(model->outputs().size() == model->outputTensors().size(), "output descriptions do not match the outputs");
    // Only counts are compared: an operation that contributes to no model output would make them
    // differ.
    fuzz::check(model->operationsLeadingTo(model->outputTensors()).size() == model->operations().size(),
        "operationsLeadingTo does not cover every operation");
    return 0;
}
