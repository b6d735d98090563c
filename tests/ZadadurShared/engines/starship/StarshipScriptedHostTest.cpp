// A perfect host playing whole Starship runs at 1/60 s frames: the traces of seeds 1 and 42 (every
// world event and engine call) against golden files, and the same runs with NaN and infinite steps
// mixed in. Numbers compare within 1e-9, everything else exactly; run with ZADADUR_UPDATE_GOLDENS=1
// to rewrite the goldens from the current rules (then read the difference).
#include "StarshipScriptedHost.h"

#include "../marathon/MarathonReplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
constexpr double frameStep = 1.0 / 60;
constexpr int frameLimit = 120 * 60;
const std::uint64_t seeds[] = {1, 42};

std::string goldenPath(std::uint64_t seed)
{
    return std::string(TEST_SOURCE_DIR) + "/starship/data/host-seed" + std::to_string(seed) + ".golden";
}

std::vector<std::string> readLines(const std::string &path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Frames until the run is over or two minutes have passed.
StarshipScriptedHost play(std::uint64_t seed, bool alsoNonFiniteSteps = false)
{
    StarshipScriptedHost host(seed);
    for (int frame = 0; frame < frameLimit && host.engine().phase() != StarshipRunEngine::Phase::gameOver; ++frame)
        host.frame(frameStep, alsoNonFiniteSteps);
    return host;
}

TEST(StarshipScriptedHost, GoldenTraces)
{
    const bool update = std::getenv("ZADADUR_UPDATE_GOLDENS") != nullptr;
    for (std::uint64_t seed : seeds) {
        const StarshipScriptedHost host = play(seed);
        if (update) {
            std::ofstream out(goldenPath(seed));
            for (const std::string &line : host.trace())
                out << line << '\n';
            continue;
        }
        const std::vector<std::string> golden = readLines(goldenPath(seed));
        ASSERT_FALSE(golden.empty()) << goldenPath(seed) << " is missing";
        const std::string difference = compareMarathonLogs(golden, host.trace(), 1e-9);
        EXPECT_TRUE(difference.empty()) << "seed " << seed << ": " << difference;
    }
}

TEST(StarshipScriptedHost, NonFiniteStepsChangeNothing)
{
    for (std::uint64_t seed : seeds) {
        const StarshipScriptedHost plain = play(seed);
        const StarshipScriptedHost mixed = play(seed, true);
        EXPECT_EQ(mixed.trace(), plain.trace()) << "seed " << seed;
        EXPECT_EQ(mixed.world(), plain.world()) << "seed " << seed;
    }
}

} // namespace
