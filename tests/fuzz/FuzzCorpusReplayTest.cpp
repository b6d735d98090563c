// Each fuzz target's corpus, seeds and hostile inputs alike, goes through the target's entry point: an
// exception or a broken promise fails the case with the file's name; a crash ends the program.
#include "FuzzSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Declared by hand with C linkage, so the linker does not compare parameter types: a changed
// signature has to be changed here too.
extern "C" int ModelReaderFuzz(const uint8_t *data, size_t size);
extern "C" int PoseJsonFuzz(const uint8_t *data, size_t size);
extern "C" int LevelMetaFuzz(const uint8_t *data, size_t size);
extern "C" int MotionRecordingFuzz(const uint8_t *data, size_t size);

namespace {

struct Target
{
    const char *name; // its corpus folder
    int (*run)(const uint8_t *, size_t);
};

// A new target needs its declaration above, a row here and a corpus folder of the same name;
// without the folder, listing it throws.
const Target targets[] = {
    {"model_reader", ModelReaderFuzz},
    {"pose_json", PoseJsonFuzz},
    {"level_meta", LevelMetaFuzz},
    {"motion_recording", MotionRecordingFuzz},
};

std::vector<std::filesystem::path> corpusFiles(const char *target)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CORPUS_DIR) / target))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory order is unspecified; sorting replays the files in the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzCorpusReplayTest, EveryCorpusFilePassesItsTarget)
{
    // Set before the first target runs, so that a broken promise reaches the handlers below as an
    // exception.
    fuzz::throwOnFailure() = true;
    for (const Target &target : targets) {
        SCOPED_TRACE(target.name);
        const std::vector<std::filesystem::path> files = corpusFiles(target.name);
        EXPECT_GE(files.size(), 3u) << "the corpus lost its seeds";
        for (const std::filesystem::path &file : files) {
            std::ifstream stream(file, std::ios::binary);
            // Stream buffer iterators keep whitespace bytes that formatted reading would skip. An
            // empty file gives size 0 and possibly a null pointer, which a target has to accept.
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            try {
                EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0) << file;
            } catch (const std::exception &error) {
                // Caught per file, so the remaining files and targets still run.
                ADD_FAILURE() << file << ": " << error.what();
            } catch (...) {
                ADD_FAILURE() << file << ": an exception that is not a std::exception";
            }
        }
    }
}

} // namespace
