// The restart target of a page-drawn game: reading the page's answer, and the poll that writes it into
// the controller.
#include "gamehost/GameRestartWebTarget.h"
#include "gamehost/GameWristRestartController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each row goes straight into the static unitRect, so no page or poller is involved. The rectangle
// stays in fractions of the page; scaling happens later, in the poller. The failed call carries
// the good rectangle on purpose: its value alone would pass, so the row shows that a call's
// failure outweighs it.
TEST(GameRestartPageTarget, ReadsTheAnswerOfThePage)
{
    const QJsonObject good{{"x", 0.25}, {"y", 0.5}, {"width", 0.1}, {"height", 0.2}};
    QJsonObject text = good;
    text["x"] = "0.25";
    QJsonObject missing = good;
    missing.remove("height");
    const struct {
        const char *name;
        GameWebCallResult result;
        std::optional<QRectF> expected;
    } cases[] = {
        {"a rectangle", {true, good, {}}, QRectF(0.25, 0.5, 0.1, 0.2)},
        {"null: no button", {true, QJsonValue(QJsonValue::Null), {}}, std::nullopt},
        {"a number as text", {true, text, {}}, std::nullopt},
        {"a missing height", {true, missing, {}}, std::nullopt},
        {"an array", {true, QJsonArray{0.25, 0.5, 0.1, 0.2}, {}}, std::nullopt},
        {"a failed call", {false, good, QStringLiteral("page error")}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameRestartPageTarget::unitRect(c.result), c.expected) << c.name;
}

// Keeps each probe's completion instead of answering it, so the test decides when an answer
// arrives, and the length of pending shows whether a probe is outstanding.
class FakeWebTarget : public GameRestartWebTarget
{
public:
    void probe(Completion completion) override { pending.push_back(std::move(completion)); }
    // Answers the oldest probe.
    void answer(std::optional<QRectF> rect)
    {
        // A fatal assertion leaves only this function, not the test that called it.
        ASSERT_FALSE(pending.empty());
        // Moved out and erased before it runs, so a completion that starts another probe can
        // append to pending without disturbing the one being called.
        Completion completion = std::move(pending.front());
        pending.erase(pending.begin());
        completion(rect);
    }
    std::vector<Completion> pending;
};

TEST(GameRestartWebTargetPoller, ProbesWhileActiveAndWritesScaledChanges)
{
    GameWristRestartController controller(GameWristRestartController::DetectionMode::body, false, {},
                                          [] { return CameraAuthorizationStatus::denied; }, [] { return 0.0; });
    FakeWebTarget target;
    GameRestartWebTargetPoller poller;
    poller.setController(&controller);
    poller.setWebTarget(&target);
    // Controller, target and size are all in place before activation, and setting them starts no
    // probe.
    poller.setSurfaceSize(QSizeF(1000, 700));
    EXPECT_TRUE(target.pending.empty()) << "inactive";

    poller.setActive(true);
    ASSERT_EQ(target.pending.size(), 1u) << "the first probe runs at once";
    QSignalSpy targets(&controller, &GameWristRestartController::targetChanged);
    target.answer(QRectF(0.4, 0.5, 0.144, 0.2));
    // Fractions times the surface: 0.4 * 1000 = 400, 0.5 * 700 = 350, 0.144 * 1000 = 144 and 0.2 *
    // 700 = 140.
    EXPECT_EQ(controller.target(), QRectF(400, 350, 144, 140));
    EXPECT_EQ(controller.surface(), QSizeF(1000, 700));
    EXPECT_EQ(targets.count(), 1);
    EXPECT_TRUE(target.pending.empty()) << "the next probe waits";

    // The wait runs the event loop until the next probe turns up; 5000 ms is only the upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.pending.empty(); }, 5000));
    target.answer(QRectF(0.4, 0.5, 0.144, 0.2));
    EXPECT_EQ(targets.count(), 1) << "the same answer writes nothing";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.pending.empty(); }, 5000));
    target.answer(std::nullopt);
    EXPECT_EQ(controller.target(), QRectF()) << "no button: the zero rectangle";

    // Going inactive drops the answer still due and stops the probing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.pending.empty(); }, 5000));
    poller.setActive(false);
    // The probe went out while the poller was active, but its answer comes after. Written, it
    // would make the target (100, 70, 100, 70); the zero rectangle must stay.
    target.answer(QRectF(0.1, 0.1, 0.1, 0.1));
    EXPECT_EQ(controller.target(), QRectF());
    const int probes = poller.probeCount();
    // Keeps the event loop running so that a probe still scheduled would show up in the count or
    // in pending.
    QTest::qWait(400);
    EXPECT_EQ(poller.probeCount(), probes);
    EXPECT_TRUE(target.pending.empty());
}

} // namespace
