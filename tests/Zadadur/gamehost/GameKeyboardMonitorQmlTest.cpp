// The debug keyboard with synthetic key events of the window (XKB key codes, as X11 sends them).
#include "QmlTestHarness.h"
#include "gamehost/GameKeyboardMonitor.h"
#include "localization/LocalizationManager.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

using Key = GameDebugKey;

// X11 key codes.
constexpr quint32 codeA = 38, codeLeft = 113, codeRight = 114, codeR = 27, codeSpace = 65, codeLeftShift = 50,
                  codeRightShift = 62, codeCapsLock = 66;

// Sends made-up key events to a real window and checks what the keyboard monitor makes of them. An
// event goes to the window, where the monitor either takes it and emits a frame, which the fixture
// collects, or lets it pass to the item that has the focus, which counts it or types it. A frame
// carries the game keys held, the one newly pressed and whether the focus was lost. The window has
// to be active and the root item focused before keys are sent, which the setup sees to. The last
// test loads the overlay around the monitor, and checks its hint row, its button and the frames it
// passes on.
class GameKeyboardMonitorQml : public testing::Test
{
protected:
    void SetUp() override
    {
        // The root's counter tells keys that passed from keys the monitor swallowed: only the
        // former reach the focused item and raise itemKeys.
        root = harness.loadInline(R"(
            import QtQuick
            import Zadadur
            Item {
                property int itemKeys: 0
                focus: true
                Keys.onPressed: itemKeys += 1
                GameKeyboardMonitor { objectName: "monitor"; isEnabled: true }
                TextInput { objectName: "field"; width: 100; height: 20 }
            }
        )");
        // A fatal failure in the setup keeps the test body from running, so the tests can use root
        // and monitor without checking them.
        ASSERT_NE(root, nullptr);
        monitor = qobject_cast<GameKeyboardMonitor *>(harness.find("monitor"));
        ASSERT_NE(monitor, nullptr);
        QObject::connect(monitor, &GameKeyboardMonitor::input, monitor,
                         [this](const GameKeyboardFrame &frame) { frames.push_back(frame); });
        harness.window()->requestActivate();
        // Keys are ignored while another window is active, as a later test shows, so sending
        // before the activation has arrived would record nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(harness.window()));
        // Puts the focus on the counting item and not on the text field, which would keep the keys
        // for itself.
        qobject_cast<QQuickItem *>(root)->forceActiveFocus();
    }

    // Sends one key event to the window, as the platform would.
    void send(QEvent::Type type, quint32 code, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        // The Qt key is unknown and the text empty in each event sent from here, so the monitor
        // can tell keys apart only by the native scan code, the fourth argument.
        QKeyEvent event(type, Qt::Key_unknown, modifiers, code, 0, 0, QString(), autoRepeat);
        // sendEvent delivers before it returns, so the frames can be checked on the next line
        // without running the event loop.
        QCoreApplication::sendEvent(harness.window(), &event);
    }
    void press(quint32 code, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        send(QEvent::KeyPress, code, modifiers, autoRepeat);
    }
    void release(quint32 code, bool autoRepeat = false) { send(QEvent::KeyRelease, code, {}, autoRepeat); }
    int itemKeys() const { return root->property("itemKeys").toInt(); }

    // Needs at least one recorded frame; back() on an empty vector is undefined.
    GameKeyboardFrame last() const { return frames.back(); }
    static GameKeyboardFrame frame(std::set<Key> held, std::optional<Key> pressed = {}, bool lostFocus = false)
    {
        GameKeyboardFrame result;
        result.held = std::move(held);
        result.pressed = pressed;
        result.lostFocus = lostFocus;
        return result;
    }

    QmlTestHarness harness;
    QObject *root = nullptr;
    GameKeyboardMonitor *monitor = nullptr;
    std::vector<GameKeyboardFrame> frames;
};

TEST_F(GameKeyboardMonitorQml, TwoKeysOfOneGameKeyCountAsOne)
{
    // A and the left arrow are the same game key. Only the first press names it as pressed; the
    // second leaves the held set as it is. Releasing A keeps left held, because the arrow is still
    // down, and only the last release empties the set. Each of the four events gives a frame, even
    // when nothing changed.
    press(codeA);
    press(codeLeft);
    release(codeA);
    release(codeLeft);
    const std::vector<GameKeyboardFrame> expected{frame({Key::left}, Key::left), frame({Key::left}),
                                                  frame({Key::left}), frame({})};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(root->property("itemKeys").toInt(), 0) << "the monitor swallows the keys it maps";
}

TEST_F(GameKeyboardMonitorQml, AutoRepeatKeepsTheKeyHeld)
{
    press(codeLeft);
    // X11 repeats a held key as a release and press pair, both marked as repeats.
    release(codeLeft, true);
    press(codeLeft, {}, true);
    release(codeLeft, true);
    press(codeLeft, {}, true);
    // Five events give three frames: the real press and the two repeated presses, which no longer
    // name a pressed key. The repeated releases report nothing; taken as real, they would make the
    // held key flicker.
    const std::vector<GameKeyboardFrame> expected{frame({Key::left}, Key::left), frame({Key::left}), frame({Key::left})};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(monitor->heldKeys(), std::set<Key>{Key::left});
    release(codeLeft);
    EXPECT_EQ(last(), frame({}));
}

TEST_F(GameKeyboardMonitorQml, ShiftsAreOneBoost)
{
    press(codeLeftShift, Qt::ShiftModifier);
    press(codeRightShift, Qt::ShiftModifier);
    release(codeLeftShift);
    // The right Shift is still down, so letting go of the left one doesn't end the boost.
    EXPECT_EQ(last(), frame({Key::boost}));
    release(codeRightShift);
    const std::vector<GameKeyboardFrame> expected{frame({Key::boost}, Key::boost), frame({Key::boost}),
                                                  frame({Key::boost}), frame({})};
    EXPECT_EQ(frames, expected);
    // Shift with a game key is still the game key.
    press(codeSpace, Qt::ShiftModifier);
    // Shift alone doesn't turn a game key into a shortcut, unlike Ctrl, Alt and Meta in the next
    // test.
    EXPECT_EQ(last(), frame({Key::jump}, Key::jump));
}

TEST_F(GameKeyboardMonitorQml, KeysThatPassUntouched)
{
    // Left and space are game keys when pressed alone, so here it is the modifier that makes them
    // pass. Caps Lock passes without one.
    const struct {
        const char *name;
        quint32 code;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Ctrl-R", codeR, Qt::ControlModifier},
        {"Alt-left", codeLeft, Qt::AltModifier},
        {"Meta-space", codeSpace, Qt::MetaModifier},
        {"caps lock", codeCapsLock, {}},
    };
    for (const auto &c : cases) {
        const int before = itemKeys();
        press(c.code, c.modifiers);
        // One more key on the item means that the event went through the monitor unswallowed.
        EXPECT_EQ(itemKeys(), before + 1) << c.name;
    }
    EXPECT_TRUE(frames.empty());

    // A text field being edited gets its keys.
    auto *field = qobject_cast<QQuickItem *>(harness.find("field"));
    field->forceActiveFocus();
    // Built by hand because a text field inserts the event's text, which send() leaves empty. The
    // scan code is still that of a game key, so the monitor has to give way to the field.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, {}, codeA, 0, 0, QStringLiteral("a"));
    QCoreApplication::sendEvent(harness.window(), &typed);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("a"));
    EXPECT_TRUE(frames.empty());

    // Switched off: everything passes, silently, also the focus loss.
    qobject_cast<QQuickItem *>(root)->forceActiveFocus();
    monitor->setEnabledMonitoring(false);
    const int before = itemKeys();
    press(codeRight);
    EXPECT_EQ(itemKeys(), before + 1);
    // Reported the way the platform reports it; settle() lets the change arrive before the next
    // one is made.
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    harness.settle();
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    harness.settle();
    EXPECT_TRUE(frames.empty());
}

TEST_F(GameKeyboardMonitorQml, EachFocusLossReportsOnce)
{
    press(codeRight);
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    harness.settle();
    // The loss empties the held set although no release was sent: the release may go to another
    // application, and the key would otherwise stay held.
    EXPECT_EQ(last(), frame({}, {}, true));
    EXPECT_TRUE(monitor->heldKeys().empty());
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationHidden);
    harness.settle();
    EXPECT_EQ(frames.size(), 2u) << "leaving the active state is one report, not every later change";
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    harness.settle();

    // Another window taking the activation is the window's focus loss.
    press(codeRight);
    QWindow other;
    other.resize(50, 50);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !harness.window()->isActive(); }));
    harness.settle();
    EXPECT_EQ(last(), frame({}, {}, true));
    // Two presses and two losses, one by the application's state and one by another window.
    EXPECT_EQ(frames.size(), 4u);
    // While another window is active, the game's window keys are not handled.
    press(codeRight);
    // sendEvent reaches the window whether or not it is active, so the key did arrive and was
    // turned down for lack of activation.
    EXPECT_EQ(frames.size(), 4u);
}

// The layer a game screen lays over itself: the hint row only when asked for, its button naming the way
// back while the keyboard is on, the screen's hint with the pause and restart keys only then, and the
// monitor's reports passed on.
TEST(GameKeyboardMonitorOverlayQml, ShowsTheHintRowOnlyWhenAskedAndPassesTheKeysOn)
{
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        GameKeyboardMonitorOverlay {
            property int toggles: 0
            property string frames
            width: 1000
            height: 600
            hint: "按住 WASD 或方向键操控星舰"
            onToggle: toggles += 1
            onInput: frame => frames += frame.heldNames.join(",") + ";"
        }
    )", {}, {1000, 600});
    ASSERT_NE(root, nullptr);
    // False both for an item that doesn't exist and for one that is hidden, so the checks don't
    // depend on how the overlay leaves the row out.
    const auto shown = [&](const char *name) {
        auto *item = qobject_cast<QQuickItem *>(harness.find(QString::fromLatin1(name)));
        return item && item->isVisible();
    };
    EXPECT_FALSE(shown("keyboardHintRow")) << "the games pass showsHint false";

    const struct {
        bool enabled;
        const char *button;
        bool hintShown;
    } cases[] = {{false, "键盘调试", false}, {true, "返回体感操控", true}};
    root->setProperty("showsHint", true);
    for (const auto &c : cases) {
        root->setProperty("isEnabled", c.enabled);
        harness.settle();
        ASSERT_TRUE(shown("keyboardHintRow"));
        EXPECT_EQ(harness.property(QStringLiteral("keyboardHintToggle"), "text").toString(), QString::fromUtf8(c.button));
        EXPECT_EQ(shown("keyboardHintText"), c.hintShown) << c.enabled;
    }
    // The loop's last case left the keyboard on, which is when the hint is shown with the pause
    // and restart keys added to it.
    EXPECT_EQ(harness.property(QStringLiteral("keyboardHintText"), "text").toString(),
              QStringLiteral("按住 WASD 或方向键操控星舰 · P 暂停 · R 重开"));
    // At most 560 wide plus its padding, centred, 24 above the bottom.
    auto *row = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("keyboardHintRow")));
    // Two hundred wide characters are far more than the row can hold, so the limit on its width is
    // what gets measured.
    root->setProperty("hint", QString(200, QChar(u'键')));
    harness.settle();
    EXPECT_LE(row->width(), 560 + 14);
    // In a scene 1000 wide and 600 high the row's lower edge lies at 576 and its middle at 500,
    // even with the overlong hint.
    EXPECT_DOUBLE_EQ(row->mapToScene({0, row->height()}).y(), 600 - 24);
    EXPECT_DOUBLE_EQ(row->mapToScene({0, 0}).x() + row->width() / 2, 500);

    auto *button = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("keyboardHintToggle")));
    // The click is given in window coordinates, so the middle of the button is mapped out of its
    // own.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                      button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
    // The button only asks for the change: the key sent below is still reported, so the click by
    // itself has not switched the monitor off.
    EXPECT_EQ(root->property("toggles").toInt(), 1);

    harness.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harness.window()));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, codeLeft, 0, 0);
    QCoreApplication::sendEvent(harness.window(), &press);
    // One press gives one frame. Its held names are joined by commas and closed by a semicolon, so
    // a second frame would show up as further text.
    EXPECT_EQ(root->property("frames").toString(), QStringLiteral("left;"));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(u'\n').toStdString();
}

} // namespace
