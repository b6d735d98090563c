import QtQml

// Clears a piece of screen state `delay` ms after each schedule(). A newer schedule does not put off an
// earlier one: every scheduled clear comes at its own time.
QtObject {
    id: root

    property int delay: 200
    property var dueTimes: []

    signal due()

    function schedule() {
        root.dueTimes = root.dueTimes.concat([Date.now() + root.delay])
        if (!root.timer.running)
            root.startNext()
    }

    function startNext() {
        if (root.dueTimes.length === 0)
            return
        root.timer.interval = Math.max(0, root.dueTimes[0] - Date.now())
        root.timer.start()
    }

    readonly property Timer timer: Timer {
        onTriggered: {
            root.dueTimes = root.dueTimes.slice(1)
            root.due()
            root.startNext()
        }
    }
}
