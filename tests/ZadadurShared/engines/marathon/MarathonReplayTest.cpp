// Replays of scripted Marathon runs: golden logs, the same script twice, copies made mid-run, and the
// script format's errors. Golden logs compare numbers within 1e-9 and everything else exactly; run
// with ZADADUR_UPDATE_GOLDENS=1 to rewrite them from the current rules (then read the difference).
#include "MarathonReplay.h"
#include "MarathonTestSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
const char *const scripts[] = {"classic-seed1", "shenzhen-seed2"};

std::string dataPath(const std::string &name)
{
    return std::string(TEST_SOURCE_DIR) + "/marathon/data/" + name;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::vector<MarathonReplayCall> script(const std::string &name)
{
    const std::string text = readFile(dataPath(name + ".replay"));
    EXPECT_FALSE(text.empty()) << name;
    return parseMarathonReplay(text);
}

std::vector<std::string> replay(const std::vector<MarathonReplayCall> &calls)
{
    MarathonRunEngine engine;
    return replayMarathon(engine, calls);
}

TEST(MarathonReplay, GoldenLogs)
{
    const bool update = std::getenv("ZADADUR_UPDATE_GOLDENS") != nullptr;
    for (const std::string name : scripts) {
        const std::vector<std::string> log = replay(script(name));
        const std::string goldenPath = dataPath(name + ".golden");
        if (update) {
            std::ofstream out(goldenPath);
            for (const std::string &line : log)
                out << line << '\n';
            continue;
        }
        const std::string golden = readFile(goldenPath);
        ASSERT_FALSE(golden.empty()) << goldenPath << " is missing";
        const std::string difference = compareMarathonLogs(lines(golden), log, tolerance);
        EXPECT_TRUE(difference.empty()) << name << ": " << difference;
    }
}

TEST(MarathonReplay, SameScriptGivesTheSameLog)
{
    for (const std::string name : scripts) {
        const std::vector<MarathonReplayCall> calls = script(name);
        EXPECT_EQ(replay(calls), replay(calls)) << name;
    }
}

TEST(MarathonReplay, CopyMadeMidRunContinuesAlike)
{
    for (const std::string name : scripts) {
        const std::vector<MarathonReplayCall> calls = script(name);
        const std::vector<std::string> whole = replay(calls);
        for (std::size_t split = 1; split < calls.size(); split += 2) {
            MarathonRunEngine original;
            replayMarathon(original, {calls.begin(), calls.begin() + split});
            MarathonRunEngine copy = original;
            const std::vector<MarathonReplayCall> rest(calls.begin() + split, calls.end());
            const std::vector<std::string> fromOriginal = replayMarathon(original, rest);
            const std::vector<std::string> fromCopy = replayMarathon(copy, rest);
            EXPECT_EQ(fromCopy, fromOriginal) << name << " split at call " << split;
            EXPECT_EQ(fromCopy, std::vector<std::string>(whole.begin() + split, whole.end()))
                << name << " split at call " << split;
        }
    }
}

TEST(MarathonReplay, ScriptErrorsNameTheLine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"engine classic\nwalk 3\n", "line 2: unknown call"},
        {"# comment\n\nengine marathon\n", "line 3: not a course"},
        {"tick fast\n", "line 1: not a number of seconds"},
        {"tick 1/60 60\n", "line 1: not a repeat count"},
        {"tick 1/60 x0\n", "line 1: not a repeat count"},
        {"enqueue TurnLeft\n", "line 1: not a runner action"},
        {"hold\n", "line 1: wrong number of words"},
        {"speed 10 quickly\n", "line 1: expected: speed"},
        {"present maybe\n", "line 1: expected: present"},
        {"reset -1\n", "line 1: not a seed"},
        {"pause now\n", "line 1: wrong number of words"},
    };
    for (const auto &[text, message] : cases) {
        try {
            parseMarathonReplay(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument &error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
    const auto calls = parseMarathonReplay("engine shenzhen 7 # comment\n  tick 1/60 x3\r\nspeed 12 inspect\n");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].seed, 7u);
    EXPECT_EQ(calls[0].course, MarathonCourse::shenzhen);
    EXPECT_EQ(calls[1].line, 2);
    EXPECT_EQ(calls[1].repeat, 3);
    EXPECT_DOUBLE_EQ(calls[1].value, 1.0 / 60);
    EXPECT_TRUE(calls[2].flag);
}

TEST(MarathonReplay, LogComparisonTolerance)
{
    const std::vector<std::string> expected = {"distance=80 heading=-1.5707963267948966 phase=running"};
    EXPECT_EQ(compareMarathonLogs(expected, {"distance=80.0000000001 heading=-1.5707963267948968 phase=running"},
                                  tolerance),
              "");
    EXPECT_NE(compareMarathonLogs(expected, {"distance=80.00001 heading=-1.5707963267948966 phase=running"},
                                  tolerance),
              "");
    EXPECT_NE(compareMarathonLogs(expected, {"distance=80 heading=-1.5707963267948966 phase=gameOver"}, tolerance),
              "");
    EXPECT_NE(compareMarathonLogs(expected, {}, tolerance), "");
}

} // namespace
