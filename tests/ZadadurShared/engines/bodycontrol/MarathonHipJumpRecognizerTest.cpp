// The hip-jump recognizer, watched through the body-pose classifier with a one-frame calibration, so
// that from the second frame on every flag shows: ready as jumpTrackingReady, a take-off candidate as
// jump motion without jumping, a flight as jumping, a confirmed take-off as the jump trigger.
#include "marathon/MarathonBodyPoseActionClassifier.h"

#include "SyntheticBody.h"

#include <gtest/gtest.h>

namespace {

struct Flags
{
    bool ready = false;
    bool candidate = false;
    bool airborne = false;
    bool jump = false;

    bool operator==(const Flags &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Flags &flags)
{
    return out << "{ready " << flags.ready << ", candidate " << flags.candidate << ", airborne " << flags.airborne
               << ", jump " << flags.jump << "}";
}

constexpr Flags none{};
constexpr Flags ready{.ready = true};
constexpr Flags candidate{.ready = true, .candidate = true};
constexpr Flags takeOff{.ready = true, .airborne = true, .jump = true};
constexpr Flags flying{.ready = true, .airborne = true};

// A classifier calibrated on its first frame, fed at 30 frames per second.
struct Watcher
{
    Watcher()
        : classifier(MarathonBodyPoseActionTuning(1, 0.5, 0.2, 0.35, 0.12, 15, std::nullopt, 6, 0.05, 3, 3, 0.45, 0.5))
    {
        EXPECT_EQ(classifier.classify(stream.pose({}), next()).bodyAction, MarathonBodyAction::calibrating);
    }

    double next() { return double(frames++) / 30; }
    Flags flags(const MarathonBodyPoseActionFrame &frame) const
    {
        EXPECT_NE(frame.bodyAction, MarathonBodyAction::noPose);
        const bool airborne = frame.bodyAction == MarathonBodyAction::jumping;
        return {frame.jumpTrackingReady, frame.isJumpMotion && !airborne, airborne,
                frame.triggeredAction == MarathonRunnerAction::jump};
    }
    Flags see(const SyntheticBody &body) { return flags(classifier.classify(stream.pose(body), next())); }
    Flags seeAt(const SyntheticBody &body, double time) { return flags(classifier.classify(stream.pose(body), time)); }
    // Frames of a still body until the ground is known.
    void learnGround()
    {
        for (int i = 0; i < 6; ++i)
            see({});
        ASSERT_EQ(see({}), ready);
    }

    MarathonBodyPoseActionClassifier classifier;
    SyntheticPoseStream stream{6, 0.0002};
    int frames = 0;
};

SyntheticBody lifted(double torsoLengths)
{
    SyntheticBody body;
    body.lift = torsoLengths * body.torso;
    return body;
}

TEST(MarathonHipJumpRecognizer, LearnsTheGroundOnceTheHistorySpans018Seconds)
{
    Watcher watcher;
    // The first frame calibrated; frames 2 to 6 span less than 0.18 s, the seventh spans 0.2 s.
    for (int frame = 2; frame <= 6; ++frame)
        EXPECT_EQ(watcher.see({}), none) << frame;
    EXPECT_EQ(watcher.see({}), ready);
    EXPECT_EQ(watcher.see({}), ready);
}

TEST(MarathonHipJumpRecognizer, ShortGapsKeepTheGroundLongOnesLearnAgain)
{
    Watcher watcher;
    watcher.learnGround();
    SyntheticBody noRightHip;
    noRightHip.hidden = {EngineVision2DJoint::rightHip};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(watcher.see(noRightHip), none) << i;
    EXPECT_EQ(watcher.see({}), ready) << "three hip-less frames within 0.65 s keep the ground";

    for (int i = 0; i < 20; ++i) // 0.67 s without hips
        watcher.see(noRightHip);
    EXPECT_EQ(watcher.see({}), none) << "a longer gap learns again";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(watcher.see({}), none) << i;
    EXPECT_EQ(watcher.see({}), ready);
}

TEST(MarathonHipJumpRecognizer, RepeatedTimestampOrLargerTorsoLearnsAgain)
{
    struct Case
    {
        const char *name;
        bool repeatTimestamp;
        double torso;
    };
    for (const Case c : {Case{"repeated timestamp", true, 0.3}, Case{"torso up by half", false, 0.45},
                         Case{"torso up by a third", false, 0.4}}) {
        SCOPED_TRACE(c.name);
        Watcher watcher;
        watcher.learnGround();
        SyntheticBody body;
        body.torso = c.torso;
        const bool relearns = c.repeatTimestamp || c.torso > 0.3 * 1.4;
        if (c.repeatTimestamp) {
            const double last = double(watcher.frames - 1) / 30;
            EXPECT_EQ(watcher.seeAt(body, last), none);
        } else {
            EXPECT_EQ(watcher.see(body), relearns ? none : ready);
        }
        if (!relearns)
            continue;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(watcher.see(body), none) << i;
        EXPECT_EQ(watcher.see(body), ready);
    }
}

TEST(MarathonHipJumpRecognizer, RiseTakeOffFlightAndLanding)
{
    Watcher watcher;
    watcher.learnGround();
    for (int i = 0; i < 30; ++i)
        watcher.see({});
    // The hip rises by 0.3 torso lengths within 0.1 s and stays up for 0.3 s, then comes back.
    const std::vector<std::pair<double, Flags>> frames = {
        {0.1, ready},  {0.2, ready}, // the smoothed hip is not yet high
        {0.3, candidate}, {0.3, takeOff}, // confirmed on the next frame, 1/30 s >= 0.03 s later
        {0.3, flying}, {0.3, flying}, {0.3, flying}, {0.3, flying}, {0.3, flying}, {0.3, flying}, {0.3, flying},
        {0, flying}, // back within 0.07 torso lengths of the ground ...
        {0, flying}, {0, flying}, // ... for less than 0.08 s
        {0, ready}, // landed
        {0, ready},
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(watcher.see(lifted(frames[i].first)), frames[i].second) << "frame " << i;
}

TEST(MarathonHipJumpRecognizer, FlightLongerThan14SecondsLearnsAgain)
{
    Watcher watcher;
    watcher.learnGround();
    EXPECT_EQ(watcher.see(lifted(0.2)), ready);
    EXPECT_EQ(watcher.see(lifted(0.4)), candidate);
    EXPECT_EQ(watcher.see(lifted(0.5)), takeOff);
    const double takeOffTime = double(watcher.frames - 1) / 30;
    Flags flags = flying;
    while (flags == flying)
        flags = watcher.see(lifted(0.5));
    EXPECT_EQ(flags, none);
    EXPECT_GT(double(watcher.frames - 1) / 30 - takeOffTime, 1.4);
    EXPECT_LT(double(watcher.frames - 1) / 30 - takeOffTime, 1.4 + 0.04);
}

// A squat lowers the hips by more than 0.15 torso lengths: the ground stays where it was, so standing
// up again is no jump.
TEST(MarathonHipJumpRecognizer, SquattingDoesNotMoveTheGround)
{
    Watcher watcher;
    watcher.learnGround();
    SyntheticBody squat;
    squat.shoulderDrop = squat.hipDrop = 0.3 * squat.torso;
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(watcher.see(squat), ready) << i;
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(watcher.see({}), ready) << i;
}

} // namespace
