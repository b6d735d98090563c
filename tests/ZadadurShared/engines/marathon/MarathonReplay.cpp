/*
 * Turns a text script into a list of engine calls, runs them on a MarathonRunEngine and writes the
 * engine's snapshot after every call as one line of text. A script goes through
 * parseMarathonReplay, its calls through replayMarathon, and the resulting log can be held against
 * an expected one with compareMarathonLogs. Parsing finishes before the engine is touched, so a
 * bad script throws without having run anything. The snapshot writer and the comparison share one
 * punctuation: a separator character added to the first must be known to the second, or numbers
 * are no longer recognised as numbers.
 */
#include "MarathonReplay.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

// The carriage return counts as a blank, so scripts with Windows line ends parse the same. The
// words are views into the line and live only as long as its text; a blank line gives an empty
// list.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return result;
        // The last word has no blank after it: find_first_of then gives npos, which the minimum
        // turns into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        result.push_back(line.substr(at, end - at));
        at = end;
    }
}

// Succeeds only when the whole text is one number. Empty text, a leading plus sign, trailing
// characters such as "12a" and values out of range for the type all give nullopt, and an unsigned
// type refuses "-1". The locale plays no part.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

struct ScriptError : std::invalid_argument
{
    ScriptError(int line, const std::string &what)
        : std::invalid_argument("line " + std::to_string(line) + ": " + what)
    {
    }
};

// Takes a plain number or a fraction. "1/60" is divided here, giving the same double as 1.0 / 60
// in code, which a rounded decimal might not. Only the first slash splits, so "1/2/3" fails on the
// denominator "2/3".
double parseSeconds(std::string_view text, int line)
{
    const std::size_t slash = text.find('/');
    const auto numerator = parseNumber<double>(text.substr(0, slash));
    const auto denominator =
        slash == std::string_view::npos ? std::optional(1.0) : parseNumber<double>(text.substr(slash + 1));
    if (!numerator || !denominator)
        throw ScriptError(line, "not a number of seconds: " + std::string(text));
    return slash == std::string_view::npos ? *numerator : *numerator / *denominator;
}

// A seed left out is allowed and gives nullopt; one that is there but malformed throws, so a
// typing error can't pass for a missing seed.
std::optional<std::uint64_t> parseSeed(const std::vector<std::string_view> &w, std::size_t index, int line)
{
    if (w.size() <= index)
        return std::nullopt;
    const auto seed = parseNumber<std::uint64_t>(w[index]);
    if (!seed)
        throw ScriptError(line, "not a seed: " + std::string(w[index]));
    return seed;
}

// Needs at least one word, since the first one picks the call. Some fields serve several calls:
// value holds seconds for tick and metres per second for speed, and flag holds inspect for speed
// and on for present.
MarathonReplayCall parseCall(const std::vector<std::string_view> &w, int line)
{
    using Op = MarathonReplayCall::Op;
    MarathonReplayCall call;
    call.line = line;
    const std::string_view name = w[0];
    // The counts include the call's name. Each branch checks them before it reads w[1] or w[2],
    // which would otherwise be out of range; the action lambda below relies on that too.
    auto expectWords = [&](std::size_t least, std::size_t most) {
        if (w.size() < least || w.size() > most)
            throw ScriptError(line, "wrong number of words for " + std::string(name));
    };
    auto action = [&] {
        const auto parsed = fromRawValue<MarathonRunnerAction>(w[1]);
        if (!parsed)
            throw ScriptError(line, "not a runner action: " + std::string(w[1]));
        return *parsed;
    };

    if (name == "engine") {
        expectWords(2, 3);
        call.op = Op::engine;
        const auto course = fromRawValue<MarathonCourse>(w[1]);
        if (!course)
            throw ScriptError(line, "not a course: " + std::string(w[1]));
        call.course = *course;
        call.seed = parseSeed(w, 2, line);
    } else if (name == "tick") {
        expectWords(2, 3);
        call.op = Op::tick;
        call.value = parseSeconds(w[1], line);
        if (w.size() == 3) {
            // "tick 1/60 x90" stands for ninety ticks of a sixtieth of a second. The x is
            // required, so a bare "90" is refused, as are "x0" and negative counts.
            const auto repeat = w[2].starts_with('x') ? parseNumber<int>(w[2].substr(1)) : std::nullopt;
            if (!repeat || *repeat < 1)
                throw ScriptError(line, "not a repeat count: " + std::string(w[2]));
            call.repeat = *repeat;
        }
    } else if (name == "enqueue" || name == "hold" || name == "release") {
        expectWords(2, 2);
        call.op = name == "enqueue" ? Op::enqueue : name == "hold" ? Op::hold : Op::release;
        call.action = action();
    } else if (name == "speed") {
        expectWords(2, 3);
        call.op = Op::speed;
        const auto speed = parseNumber<double>(w[1]);
        // The third word may only be inspect, which is why the word count alone can set the flag
        // below.
        if (!speed || (w.size() == 3 && w[2] != "inspect"))
            throw ScriptError(line, "expected: speed <m/s> [inspect]");
        call.value = *speed;
        call.flag = w.size() == 3;
    } else if (name == "present") {
        expectWords(2, 2);
        if (w[1] != "on" && w[1] != "off")
            throw ScriptError(line, "expected: present on|off");
        call.op = Op::present;
        call.flag = w[1] == "on";
    } else if (name == "reset") {
        expectWords(1, 2);
        call.op = Op::reset;
        call.seed = parseSeed(w, 1, line);
    } else if (name == "stopLocomotion" || name == "pause" || name == "resume") {
        expectWords(1, 1);
        call.op = name == "pause" ? Op::pause : name == "resume" ? Op::resume : Op::stopLocomotion;
    } else {
        throw ScriptError(line, "unknown call: " + std::string(name));
    }
    return call;
}

// Formatting of the canonical line.
class LineWriter
{
public:
    LineWriter &text(std::string_view value)
    {
        m_line += value;
        return *this;
    }
    LineWriter &number(double value)
    {
        // The longest result has 24 characters (sign, 17 digits, point and an exponent such as
        // e-308), so 32 always suffice and the error code needs no check.
        char buffer[32];
        // Seventeen significant digits bring every finite double back exactly when parsed, so
        // distinct values never share a text. The price is longer numbers: 0.1 is written
        // 0.10000000000000001.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        m_line.append(buffer, result.ptr);
        return *this;
    }
    LineWriter &integer(std::int64_t value)
    {
        m_line += std::to_string(value);
        return *this;
    }
    LineWriter &flag(bool value) { return text(value ? "1" : "0"); }
    LineWriter &vector(const MarathonVector3 &value)
    {
        return text("(").number(value.x).text(",").number(value.y).text(",").number(value.z).text(")");
    }
    // Puts a space before each key except at the start of the line, so callers never write the
    // gaps between fields.
    LineWriter &field(std::string_view key) { return text(m_line.empty() ? "" : " ").text(key).text("="); }
    // Moves the text out, so it has to be the last call on a writer.
    std::string take() { return std::move(m_line); }

private:
    std::string m_line;
};

std::string_view runPhaseName(MarathonRunPhase phase)
{
    switch (phase) {
    case MarathonRunPhase::running: return "running";
    case MarathonRunPhase::pausedForTrackingLoss: return "pausedForTrackingLoss";
    case MarathonRunPhase::offTrackFalling: return "offTrackFalling";
    case MarathonRunPhase::gameOver: return "gameOver";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, compilers
    // can warn when a new phase lacks a name.
    return "?";
}

// Which details may be read depends on the kind: an obstacle collision must carry its obstacle
// type, and a wrong turn both its turns, because they are dereferenced without a test.
void writeReason(LineWriter &out, const std::optional<MarathonRunGameOverReason> &reason)
{
    if (!reason) {
        out.text("none");
        return;
    }
    switch (reason->kind()) {
    case MarathonRunGameOverReason::Kind::obstacleCollision:
        out.text("obstacleCollision(").text(rawValue(*reason->obstacleType())).text(")");
        break;
    case MarathonRunGameOverReason::Kind::wrongTurn:
        out.text("wrongTurn(").text(rawValue(*reason->expectedTurn())).text(",");
        out.text(rawValue(*reason->actualTurn())).text(")");
        break;
    case MarathonRunGameOverReason::Kind::offTrack: out.text("offTrack"); break;
    }
}

// Splits a canonical line into tokens: runs of the separators, and what lies between them.
std::vector<std::string_view> tokens(std::string_view line)
{
    // Minus sign, point and exponent are not separators, so a number stays in one piece: "lane=-1
    // score=20" gives "lane", "=", "-1", " ", "score", "=", "20". Neighbouring separators form one
    // token, such as "=(" before a vector.
    constexpr std::string_view separators = " =()[],;:";
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < line.size()) {
        const bool separator = separators.find(line[at]) != std::string_view::npos;
        std::size_t end = at;
        while (end < line.size() && (separators.find(line[end]) != std::string_view::npos) == separator)
            ++end;
        result.push_back(line.substr(at, end - at));
        at = end;
    }
    return result;
}

} // namespace

// Throws at the first line it can't read and then returns no calls. A '#' starts a comment
// anywhere in a line.
std::vector<MarathonReplayCall> parseMarathonReplay(std::string_view script)
{
    std::vector<MarathonReplayCall> calls;
    int line = 0;
    while (!script.empty()) {
        // Blank and comment lines are counted too, so the numbers in errors and calls match the
        // script as written.
        ++line;
        const std::size_t newline = script.find('\n');
        std::string_view text = script.substr(0, newline);
        // The last line may lack a newline. Without this case npos + 1 would wrap to 0, nothing
        // would be removed and the loop would never end.
        script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);
        text = text.substr(0, text.find('#'));
        const std::vector<std::string_view> w = words(text);
        if (!w.empty())
            calls.push_back(parseCall(w, line));
    }
    return calls;
}

void applyMarathonReplayCall(MarathonRunEngine &engine, const MarathonReplayCall &call)
{
    using Op = MarathonReplayCall::Op;
    switch (call.op) {
    // Replaces the whole engine, so nothing from earlier calls carries over.
    case Op::engine: engine = MarathonRunEngine(call.seed, call.course); break;
    case Op::tick:
        for (int i = 0; i < call.repeat; ++i)
            engine.tick(call.value);
        break;
    case Op::enqueue: engine.enqueue(call.action); break;
    case Op::hold: engine.setHeld(call.action, true); break;
    case Op::release: engine.setHeld(call.action, false); break;
    case Op::speed: engine.setRunningSpeed(call.value, call.flag); break;
    case Op::stopLocomotion: engine.stopLocomotion(); break;
    case Op::pause: engine.pauseForTrackingLoss(); break;
    case Op::resume: engine.resumeAfterTrackingLoss(); break;
    case Op::present: engine.setPresentationHeld(call.flag); break;
    case Op::reset: engine.reset(call.seed); break;
    }
}

// Log entry i belongs to calls[i], and a repeated tick adds a single entry, taken after its last
// repetition. The caller's engine is left in the state the last call produced.
std::vector<std::string> replayMarathon(MarathonRunEngine &engine, const std::vector<MarathonReplayCall> &calls)
{
    std::vector<std::string> log;
    for (const MarathonReplayCall &call : calls) {
        applyMarathonReplayCall(engine, call);
        log.push_back(canonicalMarathonSnapshot(engine.snapshot()));
    }
    return log;
}

// Field order, names and punctuation are all compared, so changing them here makes previously
// stored logs differ. In both lists a semicolon parts the items and a colon the values within one;
// an empty list is written as "[]".
std::string canonicalMarathonSnapshot(const MarathonRunSnapshot &s)
{
    LineWriter out;
    out.field("course").text(rawValue(s.course));
    out.field("lane").integer(s.lane);
    out.field("inspection").flag(s.isSceneInspection);
    out.field("completed").flag(s.completed);
    out.field("phase").text(runPhaseName(s.phase));
    out.field("position").vector(s.player.position);
    out.field("heading").number(s.player.directionRadians);
    out.field("jumping").flag(s.player.isJumping);
    out.field("crouching").flag(s.player.isCrouching);
    out.field("falling").flag(s.player.isFalling);
    out.field("distance").number(s.distanceMeters);
    out.field("score").integer(s.score);
    out.field("speed").number(s.speed);
    out.field("cleared").integer(s.clearedObstacles);
    out.field("current");
    s.currentSegmentID ? out.integer(*s.currentSegmentID) : out.text("none");
    out.field("reason");
    writeReason(out, s.gameOverReason);
    out.field("turnWindow").flag(s.isInTurnWindow);
    out.field("queued").text(s.queuedTurn ? rawValue(*s.queuedTurn) : "none");
    out.field("segments").text("[");
    for (std::size_t i = 0; i < s.visibleSegments.size(); ++i) {
        const MarathonTrackSegment &segment = s.visibleSegments[i];
        out.text(i ? ";" : "").integer(segment.id).text(":").text(rawValue(segment.type)).text(":");
        out.vector(segment.startPosition).text(":").number(segment.headingRadians).text(":");
        out.number(segment.length).text(":").number(segment.width).text(":").number(segment.distanceStart);
    }
    out.text("]").field("obstacles").text("[");
    for (std::size_t i = 0; i < s.visibleObstacles.size(); ++i) {
        const MarathonObstacle &obstacle = s.visibleObstacles[i];
        out.text(i ? ";" : "").integer(obstacle.id).text(":").text(rawValue(obstacle.type)).text(":");
        out.integer(obstacle.segmentID).text(":").vector(obstacle.position).text(":");
        out.number(obstacle.headingRadians).text(":").vector(obstacle.size).text(":").flag(obstacle.isActive);
    }
    out.text("]");
    return out.take();
}

// Returns empty text when the logs match, otherwise a description of the first difference. Tokens
// that are numbers on both sides may differ by the tolerance: with 1e-6, 7.2 matches 7.2000001 but
// not 7.21. All other tokens must be identical. Ids, scores and flags are numbers too, so a
// tolerance of 1 or more would let them differ.
std::string compareMarathonLogs(const std::vector<std::string> &expected, const std::vector<std::string> &actual,
                                double tolerance)
{
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        const std::vector<std::string_view> want = tokens(expected[i]);
        const std::vector<std::string_view> got = tokens(actual[i]);
        // Equal token counts are checked first, because the loop indexes both lists with the same
        // t.
        bool same = want.size() == got.size();
        for (std::size_t t = 0; same && t < want.size(); ++t) {
            const auto a = parseNumber<double>(want[t]);
            const auto b = parseNumber<double>(got[t]);
            same = a && b ? std::abs(*a - *b) <= tolerance : want[t] == got[t];
        }
        if (!same) {
            std::ostringstream message;
            message << "line " << i + 1 << " differs\n  expected: " << expected[i] << "\n  actual:   " << actual[i];
            return message.str();
        }
    }
    // Checked after the shared lines, so that a run which went astray reports where it first
    // differed rather than just its length.
    if (expected.size() != actual.size())
        return "expected " + std::to_string(expected.size()) + " lines, got " + std::to_string(actual.size());
    return {};
}
