// The window activity observer with a fake window and a sleep monitor the test signals: one delivery
// per turn of the main thread, never the same value twice.
#include "gamehost/GameWindowActivityObserver.h"
#include "system/SystemSleepMonitor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Drives GameWindowActivityTracker through every input it is given here: the fake window's three
// flags, its closing signal, sleep and wake, and the application state. The tracker folds these
// into one active value and passes it to a callback, which the fixture records in delivered.
// Reports come through the event loop, so a test makes its changes, calls turn() and then compares
// the whole list. The last delivered value carries over from step to step, which is why most tests
// first consume the initial true.
class FakeActivityWindow : public GameActivityWindow
{
public:
    bool isVisible() const override { return visible; }
    bool isMinimized() const override { return minimized; }
    bool isExposed() const override { return exposed; }

    // The flags are edited before the signal goes out, so a listener reads the new state; an empty
    // edit still signals, with nothing changed.
    void change(const std::function<void(FakeActivityWindow &)> &edit)
    {
        edit(*this);
        emit stateChanged();
    }

    bool visible = true;
    bool minimized = false;
    bool exposed = true;
};

class GameWindowActivity : public testing::Test
{
protected:
    void SetUp() override
    {
        tracker.onActivityChanged = [this](bool active) { delivered.push_back(active); };
        auto owned = std::make_unique<FakeActivityWindow>();
        // The raw pointer is taken before the move, which leaves owned null. The tracker then owns
        // the window, and the test keeps this pointer just to edit it.
        window = owned.get();
        tracker.setWindow(std::move(owned));
    }

    void turn() { QCoreApplication::processEvents(); }

    // Declared before the tracker, which holds its address: members are destroyed in reverse
    // order, so the monitor outlives it.
    SystemSleepMonitor sleep;
    GameWindowActivityTracker tracker{&sleep};
    FakeActivityWindow *window = nullptr;
    std::vector<bool> delivered;
};

TEST_F(GameWindowActivity, AVisibleWindowReportsTrueOnTheNextTurn)
{
    EXPECT_TRUE(delivered.empty()) << "never within the call";
    turn();
    EXPECT_EQ(delivered, std::vector<bool>{true});
    // Nothing changed: nothing delivered.
    window->change([](auto &) {});
    turn();
    EXPECT_EQ(delivered, std::vector<bool>{true});
}

TEST_F(GameWindowActivity, EachReasonReportsFalseAndItsEndTrue)
{
    turn();
    // Each end must undo its begin completely. The next row expects a fresh false, which comes
    // only if the last delivered value is true again.
    const struct {
        const char *name;
        std::function<void()> begin;
        std::function<void()> end;
    } reasons[] = {
        {"minimised", [&] { window->change([](auto &w) { w.minimized = true; }); },
         [&] { window->change([](auto &w) { w.minimized = false; }); }},
        {"hidden", [&] { window->change([](auto &w) { w.visible = false; }); },
         [&] { window->change([](auto &w) { w.visible = true; }); }},
        {"not exposed", [&] { window->change([](auto &w) { w.exposed = false; }); },
         [&] { window->change([](auto &w) { w.exposed = true; }); }},
        {"asleep", [&] { sleep.handlePrepareForSleep(true); }, [&] { sleep.handlePrepareForSleep(false); }},
        {"application hidden", [] { QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationHidden); },
         [] { QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive); }},
    };
    for (const auto &reason : reasons) {
        delivered.clear();
        reason.begin();
        // Application state changes go through Qt's window system queue; flushing handles them
        // before the turn that is to deliver their result.
        QWindowSystemInterface::flushWindowSystemEvents();
        turn();
        EXPECT_EQ(delivered, std::vector<bool>{false}) << reason.name;
        reason.end();
        QWindowSystemInterface::flushWindowSystemEvents();
        turn();
        EXPECT_EQ(delivered, (std::vector<bool>{false, true})) << reason.name;
    }

    // An application that is merely inactive (another application has the focus) stays visible.
    delivered.clear();
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    QWindowSystemInterface::flushWindowSystemEvents();
    turn();
    EXPECT_TRUE(delivered.empty());
    // The application state belongs to the whole process, so it is put back for the tests that
    // follow.
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    QWindowSystemInterface::flushWindowSystemEvents();
}

TEST_F(GameWindowActivity, OnlyTheLastOfOneTurnIsDelivered)
{
    turn();
    delivered.clear();
    window->change([](auto &w) { w.minimized = true; });
    window->change([](auto &w) { w.minimized = false; });
    turn();
    EXPECT_TRUE(delivered.empty()) << "false then true within one turn: true again, already delivered";

    window->change([](auto &w) { w.minimized = true; });
    // Two reasons overlap within one turn. Restoring the window ends the first, but sleep still
    // holds, so the turn yields one false and waking yields the true.
    sleep.handlePrepareForSleep(true);
    window->change([](auto &w) { w.minimized = false; });
    turn();
    EXPECT_EQ(delivered, std::vector<bool>{false}) << "still asleep";
    sleep.handlePrepareForSleep(false);
    turn();
    EXPECT_EQ(delivered, (std::vector<bool>{false, true}));
}

TEST_F(GameWindowActivity, ClosingLeavingAndDismantling)
{
    turn();
    delivered.clear();
    // Closing alone makes the window inactive: the fake's flags still say visible, exposed and not
    // minimised.
    emit window->closing();
    turn();
    EXPECT_EQ(delivered, std::vector<bool>{false});

    // Another window evaluates afresh; the last delivered value is kept across windows.
    tracker.setWindow(std::make_unique<FakeActivityWindow>());
    turn();
    EXPECT_EQ(delivered, (std::vector<bool>{false, true}));
    tracker.setWindow(nullptr);
    turn();
    EXPECT_EQ(delivered, (std::vector<bool>{false, true, false}));

    // A delivery already scheduled is dropped when the observers go.
    tracker.setWindow(std::make_unique<FakeActivityWindow>());
    // The last delivered value is false and the new window is active, so a true is pending here.
    // Had it survived the removal, the list would have a fourth entry.
    tracker.removeObservers();
    turn();
    EXPECT_EQ(delivered, (std::vector<bool>{false, true, false}));
    sleep.handlePrepareForSleep(true);
    turn();
    EXPECT_EQ(delivered.size(), 3u) << "no observers, no reports";
}

TEST(SystemSleepMonitor, PrepareForSleepIsSleepAndWake)
{
    SystemSleepMonitor monitor;
    int sleeps = 0, wakes = 0;
    // Both signals are emitted on this thread and run the lambdas directly, so the counts are
    // right without a turn of the event loop.
    QObject::connect(&monitor, &SystemSleepMonitor::willSleep, [&] { ++sleeps; });
    QObject::connect(&monitor, &SystemSleepMonitor::didWake, [&] { ++wakes; });
    monitor.handlePrepareForSleep(true);
    EXPECT_TRUE(monitor.isSleeping());
    monitor.handlePrepareForSleep(false);
    EXPECT_FALSE(monitor.isSleeping());
    EXPECT_EQ(sleeps, 1);
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(SystemSleepMonitor::shared(), SystemSleepMonitor::shared());
}

} // namespace
