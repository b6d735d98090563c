/*
 * Filters the key events of one window, remembers the physical codes that are down and turns
 * changes into GameKeyboardFrame reports, which go to onInput and then to the input signal.
 * Entering a scene attaches the filter and the two focus observers; leaving it, or
 * stopMonitoring(), detaches them and forgets the keys. Focus loss leaves through the same
 * report() with no key held. On the receiving side, applyCommands() lets a game deal with pause
 * and restart before its own keys.
 */
#include "gamehost/GameKeyboardMonitor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

QString gameDebugKeyName(GameDebugKey key)
{
    switch (key) {
    case GameDebugKey::left: return QStringLiteral("left");
    case GameDebugKey::right: return QStringLiteral("right");
    case GameDebugKey::up: return QStringLiteral("up");
    case GameDebugKey::down: return QStringLiteral("down");
    case GameDebugKey::jump: return QStringLiteral("jump");
    case GameDebugKey::boost: return QStringLiteral("boost");
    case GameDebugKey::pause: return QStringLiteral("pause");
    case GameDebugKey::restart: return QStringLiteral("restart");
    }
    return {};
}

QStringList GameKeyboardFrame::heldNames() const
{
    QStringList names;
    for (const GameDebugKey key : held)
        names.append(gameDebugKeyName(key));
    return names;
}

bool GameKeyboardFrame::applyCommands(bool isRunning, const std::function<void()> &togglePause,
                                      const std::function<void()> &restart) const
{
    // Focus loss uses up the frame even when the game is not running. The toggle is called only
    // for a running game, since toggling a paused one would resume it.
    if (lostFocus) {
        if (isRunning)
            togglePause();
        return true;
    }
    if (pressed == GameDebugKey::restart)
        restart();
    else if (pressed == GameDebugKey::pause)
        togglePause();
    else
        return false;
    return true;
}

const std::map<quint32, GameDebugKey> &GameKeyboardMonitor::keyTable()
{
    static const std::map<quint32, GameDebugKey> table{
        {38, GameDebugKey::left},   // A
        {113, GameDebugKey::left},  // left arrow
        {40, GameDebugKey::right},  // D
        {114, GameDebugKey::right}, // right arrow
        {25, GameDebugKey::up},     // W
        {111, GameDebugKey::up},    // up arrow
        {39, GameDebugKey::down},   // S
        {116, GameDebugKey::down},  // down arrow
        {65, GameDebugKey::jump},   // space
        {50, GameDebugKey::boost},  // left shift
        {62, GameDebugKey::boost},  // right shift
        {33, GameDebugKey::pause},  // P
        {27, GameDebugKey::restart}, // R
    };
    return table;
}

GameKeyboardMonitor::GameKeyboardMonitor(QQuickItem *parent) : QQuickItem(parent)
{
}

GameKeyboardMonitor::~GameKeyboardMonitor()
{
    stopMonitoring();
}

void GameKeyboardMonitor::setEnabledMonitoring(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Cleared before the signal, so a handler that asks for heldKeys() finds none. A key still
    // down comes back with its next auto-repeat press and then counts as newly pressed.
    m_keys.clear();
    m_enabled = enabled;
    emit isEnabledChanged();
}

void GameKeyboardMonitor::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The item follows its scene: value.window is null when it is taken out, and then only the
    // detaching happens.
    detach();
    if (value.window)
        startMonitoring(value.window);
}

void GameKeyboardMonitor::startMonitoring(QQuickWindow *window)
{
    // Starting again first drops the earlier window and its observers; otherwise one focus loss
    // would be reported by both sets.
    detach();
    if (!window)
        return;
    m_window = window;
    window->installEventFilter(this);
    // The first change must be compared with the real state at this moment, not with the member's
    // initial value.
    m_applicationState = QGuiApplication::applicationState();
    m_observers.append(connect(window, &QWindow::activeChanged, this, [this] {
        // activeChanged also fires when the window becomes active, which is no loss.
        if (m_window && !m_window->isActive())
            handleFocusLoss();
    }));
    m_observers.append(connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                               [this](Qt::ApplicationState state) {
                                   // Only the step out of the active state counts, so going from
                                   // inactive to hidden reports nothing more. The window's
                                   // observer may report the same loss too, so a receiver can get
                                   // two lostFocus frames in a row.
                                   const bool left = m_applicationState == Qt::ApplicationActive
                                                  && state != Qt::ApplicationActive;
                                   m_applicationState = state;
                                   if (left)
                                       handleFocusLoss();
                               }));
}

void GameKeyboardMonitor::stopMonitoring()
{
    detach();
    onInput = nullptr;
}

void GameKeyboardMonitor::detach()
{
    // The QPointer is null once the window has been destroyed, and then there is no filter left to
    // remove.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    for (const QMetaObject::Connection &connection : std::as_const(m_observers))
        disconnect(connection);
    m_observers.clear();
    m_keys.clear();
}

std::set<GameDebugKey> GameKeyboardMonitor::heldKeys() const
{
    std::set<GameDebugKey> held;
    // at() finds each code, because handle() inserts only codes it has found in the table.
    for (const quint32 code : m_keys)
        held.insert(keyTable().at(code));
    return held;
}

bool GameKeyboardMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.data() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return handle(static_cast<QKeyEvent *>(event));
    return QQuickItem::eventFilter(watched, event);
}

bool GameKeyboardMonitor::handle(QKeyEvent *event)
{
    // Returning false lets the event go on to the window; true ends it here.
    if (!m_enabled || !m_window || !m_window->isActive())
        return false;
    // A text field being edited gets its keys.
    if (QQuickItem *focus = m_window->activeFocusItem()) {
        if (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"))
            return false;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const auto found = keyTable().find(event->nativeScanCode());
    if (found == keyTable().end())
        return false;

    const GameDebugKey key = found->second;
    // Taken before m_keys changes, to tell a new press from a second key or a repeat. With A down,
    // pressing the left arrow reports left as held but not as pressed; letting A go then keeps
    // left held through code 113.
    const std::set<GameDebugKey> heldBefore = heldKeys();
    GameKeyboardFrame frame;
    if (event->type() == QEvent::KeyPress) {
        m_keys.insert(found->first);
        if (!heldBefore.contains(key))
            frame.pressed = key;
    } else if (event->isAutoRepeat()) {
        // The release half of an auto-repeat pair: the key is still down, and its press reports.
        return true;
    } else {
        m_keys.erase(found->first);
    }
    frame.held = heldKeys();
    report(frame);
    return true;
}

void GameKeyboardMonitor::handleFocusLoss()
{
    if (!m_enabled)
        return;
    // Key releases may go elsewhere once the focus is gone, so keys kept here could stay held for
    // good.
    m_keys.clear();
    GameKeyboardFrame frame;
    frame.lostFocus = true;
    report(frame);
}

void GameKeyboardMonitor::report(const GameKeyboardFrame &frame)
{
    if (onInput)
        onInput(frame);
    emit input(frame);
}
