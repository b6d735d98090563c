#pragma once
// A plain, slow evaluation of a TfliteModel's graph: straightforward loops over NHWC tensors with
// double accumulators, written to follow TensorFlow Lite's reference kernels rather than to be fast.
// It is the oracle the XNNPACK engine is tested against, and a fallback for debugging a model. A pure
// function of its arguments: safe from any thread.
#include <vector>

class TfliteModel;

namespace TfliteReference {

// `values` holds one vector per tensor of the model; the graph inputs must be filled in (each with
// the tensor's element count). Computes the operations in order, filling in the other tensors: all of
// them, or only those that lead to the tensors `wanted` when that is not empty. Every buffer access is
// checked: one that would fall outside a tensor's buffer (an input of the wrong size, say) throws
// VisionRequestError naming the operation and the tensor, and nothing is read or written outside.
void evaluate(const TfliteModel &model, std::vector<std::vector<float>> &values, const std::vector<int> &wanted = {});

} // namespace TfliteReference
