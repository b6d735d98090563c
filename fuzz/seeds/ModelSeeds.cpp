// Writes the model_reader corpus: small models built the way the loader tests build them, a few
// damaged copies, and hostile graphs. Not part of the build; run it by hand when the seeds change:
//   g++ -std=c++20 -I tests/ZadadurPlatform/vision fuzz/seeds/ModelSeeds.cpp -o /tmp/model-seeds
//   /tmp/model-seeds fuzz/corpus/model_reader fuzz/pending/model_reader
#include "TinyTflite.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string folder;
std::string pendingFolder; // inputs that today's reader fails on (fuzz/pending/README.md)

void write(const std::string &name, const std::vector<uint8_t> &bytes, bool pending = false)
{
    std::ofstream((pending ? pendingFolder : folder) + "/" + name, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), long(bytes.size()));
}

// DEQUANTIZE of fp16 filter weights, then a 2x2 CONV_2D with VALID padding and a bias.
tiny::Model halfConvolution()
{
    tiny::Model m;
    const int in = m.tensor({"in", {1, 3, 3, 2}});
    const int half = m.tensor({"f16", {1, 2, 2, 2}, tiny::float16, tiny::halves({0x3C00, 0x4000, 0x3800, 0xBC00, 0x3C00, 0x0001, 0x7BFF, 0x3800})});
    const int filter = m.tensor({"f", {1, 2, 2, 2}});
    const int bias = m.tensor({"b", {1}, tiny::float32, tiny::floats({0.5f})});
    const int out = m.tensor({"out", {1, 2, 2, 1}});
    auto options = tiny::table();
    options->set(0, tiny::u8(1)).set(1, tiny::i32(1)).set(2, tiny::i32(1)).set(3, tiny::u8(3));
    m.ops.push_back({6, {half}, {filter}});
    m.ops.push_back({3, {in, filter, bias}, {out}, 1, options});
    m.inputs = {in};
    m.outputs = {out};
    return m;
}

// `count` inputs of `elements` floats each, joined along axis 0.
tiny::Model concatenation(int count, int elements)
{
    tiny::Model m;
    std::vector<int32_t> parts;
    for (int i = 0; i < count; ++i)
        parts.push_back(m.tensor({"in" + std::to_string(i), {elements}}));
    const int joined = m.tensor({"joined", {int32_t(int64_t(count) * elements)}});
    auto options = tiny::table();
    options->set(0, tiny::i32(0));
    m.ops.push_back({2, parts, {joined}, 10, options});
    m.inputs = parts;
    m.outputs = {joined};
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <corpus folder> <pending folder>\n";
        return 2;
    }
    folder = argv[1];
    pendingFolder = argv[2];
    write("relu.tflite", tiny::singleOperator(19).bytes());
    write("half-convolution-relu6.tflite", halfConvolution().bytes());
    write("sparse-weights.tflite", tiny::sparseModel({0, 1, 3}, {2, 0, 1}).bytes());
    write("concatenation.tflite", concatenation(2, 3).bytes());

    const std::vector<uint8_t> conv = halfConvolution().bytes();
    write("truncated-header.tflite", {conv.begin(), conv.begin() + 6});
    write("truncated-half.tflite", {conv.begin(), conv.begin() + long(conv.size() / 2)});
    write("truncated-last-byte.tflite", {conv.begin(), conv.end() - 1});

    // The joined tensor has 257 · 2^24 elements: more than 2^32, so a 32-bit count wraps to 2^24.
    write("concatenation-257x2pow24.tflite", concatenation(257, 1 << 24).bytes(), true);
    tiny::Model huge = tiny::singleOperator(19);
    huge.tensors[0].shape = huge.tensors[1].shape = {1 << 16, 1 << 16, 1 << 16, 1};
    write("shape-2pow48.tflite", huge.bytes());
    tiny::Model negative = tiny::singleOperator(19);
    negative.tensors[0].shape = negative.tensors[1].shape = {1, -2, 2, 1};
    write("negative-dimension.tflite", negative.bytes());
    tiny::Model shortConstant = halfConvolution();
    shortConstant.tensors[1].data.resize(6);
    write("constant-too-short.tflite", shortConstant.bytes());
    return 0;
}
