#pragma once
// Replays a script of calls on a Marathon run and writes one canonical line per call: the snapshot
// after it. Serves the golden logs and the determinism checks.
//
// Script: one call per line; '#' starts a comment; blank lines are skipped.
//   engine <classic|shenzhen> [seed]   a new engine (no seed: the engine's default)
//   tick <seconds> [x<count>]          seconds as a number or a fraction ("1/60"); repeated count
//                                      times, one line after the last
//   enqueue <action>                   a one-shot action (raw value: turnLeft, turnRight, jump, crouch)
//   hold <action> | release <action>   press or release of a held action
//   speed <m/s> [inspect]              setRunningSpeed, with scene inspection when "inspect" follows
//   stopLocomotion | pause | resume    stopLocomotion, pauseForTrackingLoss, resumeAfterTrackingLoss
//   present <on|off>                   setPresentationHeld
//   reset [seed]                       reset
// A line that is none of these fails the parse with its line number.
//
// Canonical line: the snapshot's fields as key=value in field order, except the two lists, which close
// the line (they are long): floats as %.17g, flags as 0/1, absent values as "none", enums by raw
// value (phases and reasons by case name), lists in order between [ ], entries separated by ';'.
#include "marathon/MarathonRunEngine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MarathonReplayCall
{
    enum class Op { engine, tick, enqueue, hold, release, speed, stopLocomotion, pause, resume, present, reset };
    Op op = Op::tick;
    int line = 0; // in the script, from 1
    double value = 0; // tick seconds, speed
    int repeat = 1; // tick
    MarathonRunnerAction action = MarathonRunnerAction::jump; // enqueue, hold, release
    bool flag = false; // speed: inspect; present: on
    MarathonCourse course = MarathonCourse::classic; // engine
    std::optional<std::uint64_t> seed; // engine, reset
};

// Throws std::invalid_argument naming the line for anything the format above does not allow.
std::vector<MarathonReplayCall> parseMarathonReplay(std::string_view script);

void applyMarathonReplayCall(MarathonRunEngine &engine, const MarathonReplayCall &call);

// Applies the calls in order and returns the canonical line after each.
std::vector<std::string> replayMarathon(MarathonRunEngine &engine, const std::vector<MarathonReplayCall> &calls);

std::string canonicalMarathonSnapshot(const MarathonRunSnapshot &snapshot);

// Compares two logs line by line: numbers within the tolerance, everything else exactly. Empty when
// they agree, else a description of the first difference.
std::string compareMarathonLogs(const std::vector<std::string> &expected, const std::vector<std::string> &actual,
                                double tolerance);
