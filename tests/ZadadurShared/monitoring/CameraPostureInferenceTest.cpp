// The camera posture rule at every boundary, and the inference around a scripted face detector.
#include "monitoring/CervicalPostureInference.h"
#include "monitoring/PostureThresholds.h"
#include "TestNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Direction = CervicalPostureState::StraightDirection;
using State = CervicalPostureState;

// Turns a state into text so that a failed comparison prints both states readably. The direction
// is part of the text, so straight-left and straight-centre count as different. It reads
// direction() only for lookingStraight, the one kind here that is built with a direction.
std::string nameOf(const State &state)
{
    switch (state.kind()) {
    case State::Case::lookingStraight:
        return "lookingStraight(" + State::rawValue(*state.direction()).toStdString() + ")";
    case State::Case::noHeadDetected:
        return "noHeadDetected";
    case State::Case::lookingUpLeft:
        return "lookingUpLeft";
    case State::Case::lookingUpRight:
        return "lookingUpRight";
    case State::Case::lookingDownLessTenPercent:
        return "lookingDownLessTenPercent";
    case State::Case::lookingDownSlightly:
        return "lookingDownSlightly";
    case State::Case::cervicalSpineEmergency:
        return "cervicalSpineEmergency";
    }
    // Reached only by a kind without a case above. Two such states would both read "?" and compare
    // equal, so a new kind needs its own case here.
    return "?";
}

// One row of the table below. The name also becomes the last part of the test's name, so it has to
// be unique and made of letters, digits and underscores.
struct CameraPoseCase
{
    const char *name;
    double pitch;
    double yaw;
    State expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CameraPoseCase. Without it a failure would show the row as raw bytes.
void PrintTo(const CameraPoseCase &c, std::ostream *out)
{
    *out << c.name;
}

class ClassifyCameraHeadPose : public testing::TestWithParam<CameraPoseCase>
{
};

TEST_P(ClassifyCameraHeadPose, GivesTheClassOfTheFirstTestThatHolds)
{
    const CameraPoseCase &c = GetParam();
    EXPECT_EQ(nameOf(CervicalPostureInference::classifyCameraHeadPose(c.pitch, c.yaw)), nameOf(c.expected));
}

// The bounds 20°, 10°, 5°, -12° and 8° in radians, written out instead of taken from
// PostureThresholds: a changed threshold then fails the table instead of moving its rows along.
// They have to match to the last bit, since the rows also test the neighbouring double.
const double severe = 0.3490658503988659;
const double moderate = 0.17453292519943295;
const double slight = 0.08726646259971647;
const double up = -0.20943951023931953;
const double side = 0.13962634015954636;

// std::nextafter(x, 0.0) is the closest double to x on the side of zero. For a positive bound that
// is just below it, for the negative bounds just above: a hair over -12° the head no longer counts
// as raised, and yaw 0.2, being over 0.1396, makes it straight left.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassifyCameraHeadPose,
    testing::Values(
        // Looking down: each bound already counts, the value just below falls to the next test.
        CameraPoseCase{"pitch_0_35", 0.35, 0, State::cervicalSpineEmergency},
        CameraPoseCase{"pitch_20_degrees", severe, 0, State::cervicalSpineEmergency},
        CameraPoseCase{"just_below_20_degrees", std::nextafter(severe, 0.0), 0, State::lookingDownSlightly},
        CameraPoseCase{"pitch_10_degrees", moderate, 0, State::lookingDownSlightly},
        CameraPoseCase{"just_below_10_degrees", std::nextafter(moderate, 0.0), 0, State::lookingDownLessTenPercent},
        CameraPoseCase{"pitch_5_degrees", slight, 0, State::lookingDownLessTenPercent},
        CameraPoseCase{"pitch_0_087_straight_left", 0.087, 0.2, State::lookingStraight(Direction::left)},
        CameraPoseCase{"pitch_0_087_straight_right", 0.087, -0.2, State::lookingStraight(Direction::right)},
        CameraPoseCase{"pitch_0_087_straight_centre", 0.087, 0, State::lookingStraight(Direction::center)},
        // Down wins over any yaw.
        CameraPoseCase{"down_wins_over_yaw", moderate, 1.0, State::lookingDownSlightly},
        // Looking up: the side comes from the sign of the yaw, 0 counting as right.
        CameraPoseCase{"up_yaw_0", -0.25, 0, State::lookingUpRight},
        CameraPoseCase{"up_yaw_0_01", -0.25, 0.01, State::lookingUpLeft},
        CameraPoseCase{"up_yaw_negative", -0.25, -0.5, State::lookingUpRight},
        CameraPoseCase{"pitch_minus_12_degrees", up, 0.2, State::lookingUpLeft},
        CameraPoseCase{"just_above_minus_12_degrees", std::nextafter(up, 0.0), 0.2, State::lookingStraight(Direction::left)},
        // Straight: the horizontal bound of 8° counts on both sides.
        CameraPoseCase{"yaw_minus_8_degrees", 0, -side, State::lookingStraight(Direction::right)},
        CameraPoseCase{"yaw_minus_0_1", 0, -0.1, State::lookingStraight(Direction::center)},
        CameraPoseCase{"just_inside_minus_8", 0, std::nextafter(-side, 0.0), State::lookingStraight(Direction::center)},
        CameraPoseCase{"yaw_8_degrees", 0, side, State::lookingStraight(Direction::left)},
        CameraPoseCase{"just_inside_8", 0, std::nextafter(side, 0.0), State::lookingStraight(Direction::center)},
        // Not-a-number: a pitch fails every pitch test; a yaw fails both yaw tests and the up test's "≤ 0".
        CameraPoseCase{"pitch_nan_yaw_left", kNaN, 0.2, State::lookingStraight(Direction::left)},
        CameraPoseCase{"pitch_nan_yaw_right", kNaN, -0.2, State::lookingStraight(Direction::right)},
        CameraPoseCase{"pitch_nan_yaw_0", kNaN, 0, State::lookingStraight(Direction::center)},
        CameraPoseCase{"yaw_nan", 0, kNaN, State::lookingStraight(Direction::center)},
        CameraPoseCase{"yaw_nan_looking_up", -0.25, kNaN, State::lookingUpLeft},
        CameraPoseCase{"yaw_nan_looking_down", severe, kNaN, State::cervicalSpineEmergency},
        CameraPoseCase{"both_nan", kNaN, kNaN, State::lookingStraight(Direction::center)}),
    [](const testing::TestParamInfo<CameraPoseCase> &info) { return std::string(info.param.name); });

// Ties the thresholds to whole degrees. The tolerance of 1e-15 only absorbs the rounding of the
// multiplication by π/180, and is far smaller than a change of any bound by a fraction of a
// degree.
TEST(CameraPostureThresholds, AreTheDegreeBoundsInRadians)
{
    const double degree = M_PI / 180;
    EXPECT_NEAR(PostureThresholds::severeDownPitch, 20 * degree, 1e-15);
    EXPECT_NEAR(PostureThresholds::moderateDownPitch, 10 * degree, 1e-15);
    EXPECT_NEAR(PostureThresholds::slightDownPitch, 5 * degree, 1e-15);
    EXPECT_NEAR(PostureThresholds::lookingUpPitch, -12 * degree, 1e-15);
    EXPECT_NEAR(PostureThresholds::horizontalYaw, 8 * degree, 1e-15);
}

// --- infer ------------------------------------------------------------------------------------------

struct ScriptedFaces
{
    // The order matters: between faces of equal area the inference takes the earlier one.
    std::vector<FaceObservation> faces;
    // While set, every request throws this text instead of returning the faces.
    std::optional<std::string> failure;
    int calls = 0;
    int lastOrientation = 0;
    cv::Size lastSize;
};

// The inference owns the detector, but the script belongs to the test. A test can therefore change
// the answers after the detector has been made, and the script has to outlive the detector.
class RecordingFaceDetector : public FaceRectanglesDetecting
{
public:
    explicit RecordingFaceDetector(ScriptedFaces *script)
        : m_script(script)
    {
    }
    std::vector<FaceObservation> detectFaces(const VisionImage &image) override
    {
        // Counted and recorded before the throw, so that failed requests show up in the script as
        // well.
        ++m_script->calls;
        m_script->lastOrientation = image.orientation;
        m_script->lastSize = image.bgra.size();
        if (m_script->failure)
            throw VisionRequestError(*m_script->failure);
        return m_script->faces;
    }

private:
    ScriptedFaces *m_script;
};

// Builds a face with optional angles, because a detector may leave them out. The confidence is the
// same for every face, so it cannot decide which one is chosen.
FaceObservation faceIn(QRectF box, std::optional<double> pitch, std::optional<double> yaw)
{
    FaceObservation f;
    f.boundingBox = box;
    f.confidence = 0.9f;
    f.pitch = pitch;
    f.yaw = yaw;
    return f;
}

class CameraPostureInfer : public testing::Test
{
protected:
    std::optional<CervicalPostureInference::Result> infer(bool isMirrored = false,
                                                          ImagePropertyOrientation orientation = ImagePropertyOrientation::up)
    {
        return inference.infer(picture, orientation, isMirrored);
    }

    // The console lines `work` prints.
    std::string printedBy(const std::function<void()> &work)
    {
        // GoogleTest allows one capture of stdout at a time, so `work` must not start its own. A
        // result of the work has to leave through a captured variable, since only the text is
        // returned.
        testing::internal::CaptureStdout();
        work();
        return testing::internal::GetCapturedStdout();
    }

    // Declared before the inference and so destroyed after it, which keeps the detector's pointer
    // to the script valid to the end.
    ScriptedFaces script;
    CervicalPostureInference inference{[this] { return std::make_unique<RecordingFaceDetector>(&script); }};
    // cv::Mat takes rows first and cv::Size takes width first: 48 rows of 64 columns are the
    // cv::Size(64, 48) expected below.
    cv::Mat picture = cv::Mat(48, 64, CV_8UC4, cv::Scalar(0, 0, 0, 255));
};

TEST_F(CameraPostureInfer, NoFaceGivesNothingAndTheDetectorSeesThePictureAsOriented)
{
    EXPECT_FALSE(infer(false, ImagePropertyOrientation::leftMirrored));
    EXPECT_EQ(script.calls, 1);
    // Orientation 5 swaps width and height when applied, yet the size seen stays 64 × 48: the
    // picture is handed over unrotated, with its orientation beside it.
    EXPECT_EQ(script.lastOrientation, 5);
    EXPECT_EQ(script.lastSize, cv::Size(64, 48));
}

TEST_F(CameraPostureInfer, TheLargestFaceWinsAndAmongEqualsTheFirst)
{
    // Each face would give another class, so the state tells which one was chosen: pitch 0.25
    // means a slight look down and 0.4 an emergency. The areas 0.25 × 0.5 and 0.5 × 0.25 are exact
    // in binary, so the tie is a real one.
    script.faces = {faceIn({0.0, 0.0, 0.25, 0.5}, 0.0, 0.3),   // area 0.125
                    faceIn({0.5, 0.5, 0.5, 0.25}, 0.25, 0.0),  // area 0.125: equal, comes later
                    faceIn({0.3, 0.3, 0.1, 0.1}, 0.4, 0.0)};   // smaller
    std::optional<CervicalPostureInference::Result> result = infer();
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingStraight(left)");
    EXPECT_EQ(result->yawRadians, 0.3);

    // A strictly larger face later in the list replaces the chosen one.
    script.faces.push_back(faceIn({0.1, 0.1, 0.5, 0.5}, 0.4, -0.05));
    // The added face has area 0.25 against 0.125, and its pitch of 0.4 lies over the 20° bound of
    // 0.349.
    result = infer();
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "cervicalSpineEmergency");
    EXPECT_EQ(result->yawRadians, -0.05);
}

TEST_F(CameraPostureInfer, MissingAnglesCountAsZeroButOnlyAPresentYawIsReturned)
{
    script.faces = {faceIn({0, 0, 0.5, 0.5}, std::nullopt, -0.2)};
    std::optional<CervicalPostureInference::Result> result = infer();
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingStraight(right)");
    EXPECT_EQ(result->yawRadians, -0.2);

    // No yaw: classified with yaw 0 (so a raised head is "up right") and no yaw returned.
    script.faces = {faceIn({0, 0, 0.5, 0.5}, -0.3, std::nullopt)};
    // Mirrored on purpose: with no yaw there is nothing to flip, and the result must stay empty
    // instead of holding a negated zero.
    result = infer(true);
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingUpRight");
    EXPECT_FALSE(result->yawRadians);

    script.faces = {faceIn({0, 0, 0.5, 0.5}, std::nullopt, std::nullopt)};
    result = infer();
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingStraight(center)");
    EXPECT_FALSE(result->yawRadians);
}

TEST_F(CameraPostureInfer, OnlyAMirroredPictureFlipsTheYawBeforeClassifying)
{
    // Unmirrored, a face turned towards the picture's right is the person's turn to their own left.
    script.faces = {faceIn({0, 0, 0.5, 0.5}, 0.0, 0.2)};
    std::optional<CervicalPostureInference::Result> result = infer(false);
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingStraight(left)");
    EXPECT_EQ(result->yawRadians, 0.2);

    // Mirrored, the same face shows a turn to their own right.
    result = infer(true);
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingStraight(right)");
    // The flipped yaw is returned too, not just used for the class, so state and angle agree on
    // the side.
    EXPECT_EQ(result->yawRadians, -0.2);

    // The flip also decides the side of a raised head.
    script.faces = {faceIn({0, 0, 0.5, 0.5}, -0.3, 0.1)};
    result = infer(false);
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingUpLeft");
    // Yaw 0.1 becomes -0.1, which is not above zero and therefore means right.
    result = infer(true);
    ASSERT_TRUE(result);
    EXPECT_EQ(nameOf(result->state), "lookingUpRight");
}

TEST_F(CameraPostureInfer, AFailedRequestPrintsOneLineAndGivesNothing)
{
    script.failure = "the picture is not BGRA";
    std::optional<CervicalPostureInference::Result> result;
    const std::string printed = printedBy([&] { result = infer(); });
    EXPECT_FALSE(result);
    EXPECT_EQ(printed, "[CervicalPostureInference] face rectangles request failed: the picture is not BGRA\n");

    // The detector is kept: the next request works again.
    script.failure.reset();
    script.faces = {faceIn({0, 0, 0.5, 0.5}, 0.0, 0.0)};
    EXPECT_TRUE(infer());
    EXPECT_EQ(script.calls, 2);
}

// The factory runs at the first request and not in the constructor. Its outcome is kept either
// way: a detector is used again, and a failure is repeated without another attempt.
TEST(CameraPostureInferDetector, IsMadeOnceOnFirstUseAndADetectorThatCannotBeMadeFailsEveryRequest)
{
    int made = 0;
    ScriptedFaces script;
    CervicalPostureInference inference([&] {
        ++made;
        return std::make_unique<RecordingFaceDetector>(&script);
    });
    EXPECT_EQ(made, 0);
    // The pixels are left uninitialised, which does no harm because neither detector below reads
    // them.
    const cv::Mat picture(4, 4, CV_8UC4);
    inference.infer(picture, ImagePropertyOrientation::up, false);
    inference.infer(picture, ImagePropertyOrientation::up, false);
    EXPECT_EQ(made, 1);

    int attempts = 0;
    // The return type is spelled out because the body only throws, and the lambda would otherwise
    // be deduced to return void.
    CervicalPostureInference broken([&]() -> std::unique_ptr<FaceRectanglesDetecting> {
        ++attempts;
        throw VisionRequestError("face_detection_short_range.tflite is missing");
    });
    testing::internal::CaptureStdout();
    EXPECT_FALSE(broken.infer(picture, ImagePropertyOrientation::up, false));
    EXPECT_FALSE(broken.infer(picture, ImagePropertyOrientation::up, false));
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string line =
        "[CervicalPostureInference] face rectangles request failed: face_detection_short_range.tflite is missing\n";
    // Both requests print the full line although the factory ran once, so the text of the first
    // failure has to be remembered.
    EXPECT_EQ(printed, line + line);
    EXPECT_EQ(attempts, 1);
}

} // namespace
