#pragma once
// Loads a view of the application's QML module (by its path inside the module, e.g. "shell/MainWindow.qml")
// with the given initial properties (fake view models are plain QObjects), shows it in a window, finds
// items by objectName and grabs pictures. Any QML warning or error during the harness's life fails the
// running test.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include <QQuickWindow>
class QQuickItem;
class QQmlComponent;

class QmlTestHarness
{
public:
    QmlTestHarness();
    ~QmlTestHarness();
    QmlTestHarness(const QmlTestHarness &) = delete;
    QmlTestHarness &operator=(const QmlTestHarness &) = delete;

    QQmlEngine &engine() { return *m_engine; }
    // Also fails the test on the warnings of another engine (the application's own, in end-to-end tests).
    void watch(QQmlEngine &engine);

    // Returns the root object or nullptr (the errors are recorded as warnings).
    QObject *load(const QString &modulePath, const QVariantMap &initialProperties = {}, QSize size = {800, 600});
    // The same for QML text that is not part of the module (environment checks, small fixtures).
    QObject *loadInline(const QByteArray &qml, const QVariantMap &initialProperties = {}, QSize size = {800, 600});
    QObject *root() const { return m_root; }
    QQuickWindow *window() const { return m_window; }

    // The first object below the root (the root included) with this objectName, or nullptr.
    QObject *find(const QString &objectName) const;
    QVariant property(const QString &objectName, const char *name) const;
    // The visible items of the window with this objectName, in the order they are laid out (repeated
    // delegates, tiles …).
    QList<QQuickItem *> visibleItems(const QString &objectName) const;
    // Lets pending events, bindings and animations run for the given time. Only for showing that nothing
    // more happens; to wait for something, wait for it (waitFor, waitForRendered).
    void settle(int milliseconds = 50);
    // Waits until the view has come to rest and the window has rendered it: no animation running (an
    // endless one, such as a spinning busy indicator, never ends: wait for something else there), no
    // picture or Loader still loading, and a frame rendered after that. A screenshot taken then shows the
    // final state. Returns whether it came to rest in time.
    bool waitForRendered(int timeoutMilliseconds = 20000);
    // The same for a window of the application's own.
    static bool waitForRendered(QQuickWindow *window, int timeoutMilliseconds = 20000);
    // Waits until the window has rendered a frame after what happened so far, animations or not: for
    // screens that never rest (a game in play, a video), before a screenshot of their current state.
    bool waitForFrame(int timeoutMilliseconds = 20000);
    // Waits until no animation (transition, Behavior, animator) is running.
    bool waitForAnimations(int timeoutMilliseconds = 20000);
    // Processes events until the predicate holds or the time runs out; returns whether it held. The
    // default leaves room for a loaded 2-core machine: a wait that holds returns at once anyway.
    static bool waitFor(const std::function<bool()> &predicate, int timeoutMilliseconds = 20000);
    QImage grab();

    QStringList warnings() const { return m_warnings; }
    // Warnings that are expected (matched by substring) are not reported as failures.
    void expectWarning(const QString &substring) { m_expected << substring; }

private:
    QObject *create(QQmlComponent &component, const QVariantMap &initialProperties, QSize size);
    void record(const QString &message);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QObject> m_root;
    QPointer<QQuickWindow> m_window;
    bool m_ownsWindow = false;
    QStringList m_warnings;
    QStringList m_expected;
    QtMessageHandler m_previousHandler = nullptr;
};
