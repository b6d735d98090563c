#pragma once
// The debug keyboard of the motion games. While enabled, the arrow keys, W A S D, space, the shift keys,
// P and R of the screen's window reach the game as GameKeyboardFrame reports and nothing else in the
// window sees them (an event filter on the window sees keys before any item or page). Keys are told by
// their physical position (the XKB key code, so the layout does not matter); the two keys of one game
// key count as one, held until both are up. Keys pass untouched while a text field has the focus, with
// Ctrl, Alt or Meta held, and while the window is not the active one. X11's auto-repeat arrives as
// release and press pairs marked as repeats: such a release leaves the key down. Losing the window's
// activity or the application's sends one report with lostFocus and nothing held.
//
// In QML:  GameKeyboardMonitor { isEnabled: …; onInput: (frame) => model.handleKeyboardFrame(frame) }
// Main thread only.
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

class QKeyEvent;
class QQuickWindow;

enum class GameDebugKey { left, right, up, down, jump, boost, pause, restart };

// Names for QML and logs: "left", "right", "up", "down", "jump", "boost", "pause", "restart".
QString gameDebugKeyName(GameDebugKey key);

class GameKeyboardFrame
{
    Q_GADGET
    QML_VALUE_TYPE(gameKeyboardFrame)
    // The names of the held keys, in the order of GameDebugKey.
    Q_PROPERTY(QStringList heldNames READ heldNames CONSTANT)
    // The name of the key that went down, "" for none.
    Q_PROPERTY(QString pressedName READ pressedName CONSTANT)
    Q_PROPERTY(bool lostFocus MEMBER lostFocus CONSTANT)

public:
    // Every game key down after the event.
    std::set<GameDebugKey> held;
    // The game key that went down with this event and was not held already; none for releases,
    // repeats and focus loss.
    std::optional<GameDebugKey> pressed;
    bool lostFocus = false;

    QStringList heldNames() const;
    QString pressedName() const { return pressed ? gameDebugKeyName(*pressed) : QString(); }
    Q_INVOKABLE bool isHeld(const QString &name) const { return heldNames().contains(name); }

    // The keys every game reads alike: losing the focus pauses a running game, the restart key restarts,
    // the pause key toggles the pause. True when the frame was one of these: the game's own keys then
    // wait for the next frame.
    bool applyCommands(bool isRunning, const std::function<void()> &togglePause,
                       const std::function<void()> &restart) const;

    bool operator==(const GameKeyboardFrame &) const = default;
};

class GameKeyboardMonitor : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEnabled READ isMonitoringEnabled WRITE setEnabledMonitoring NOTIFY isEnabledChanged)

public:
    // The key table: XKB key codes of physical keys.
    static const std::map<quint32, GameDebugKey> &keyTable();

    explicit GameKeyboardMonitor(QQuickItem *parent = nullptr);
    ~GameKeyboardMonitor() override;

    // Also for C++ owners; the input signal carries the same frames.
    std::function<void(const GameKeyboardFrame &)> onInput;

    bool isMonitoringEnabled() const { return m_enabled; }
    // Switching forgets the keys that are down, silently.
    void setEnabledMonitoring(bool enabled);

    // The window whose keys are watched: the item's window, or one given here (tests, C++ hosts).
    void startMonitoring(QQuickWindow *window);
    // Lets the window go and forgets the keys and onInput.
    void stopMonitoring();

    std::set<GameDebugKey> heldKeys() const;

signals:
    void isEnabledChanged();
    void input(const GameKeyboardFrame &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void detach();
    bool handle(QKeyEvent *event);
    void handleFocusLoss();
    void report(const GameKeyboardFrame &frame);

    bool m_enabled = false;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_observers;
    std::set<quint32> m_keys;
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;
};
