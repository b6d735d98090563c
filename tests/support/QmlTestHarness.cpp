#include "QmlTestHarness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>
#include <gtest/gtest.h>

#include <atomic>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

namespace {
QmlTestHarness *g_current = nullptr;
}

QmlTestHarness::QmlTestHarness() : m_engine(std::make_unique<QQmlEngine>())
{
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->setOutputWarningsToStandardError(false);
    QObject::connect(m_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            record(error.toString());
    });
    g_current = this;
    m_previousHandler = qInstallMessageHandler(&QmlTestHarness::messageHandler);
}

QmlTestHarness::~QmlTestHarness()
{
    if (m_ownsWindow && m_window)
        delete m_window.data();
    else if (m_root)
        delete m_root.data();
    settle(0);
    m_engine.reset();
    qInstallMessageHandler(m_previousHandler);
    g_current = nullptr;
    QStringList unexpected;
    for (const QString &warning : m_warnings) {
        const bool expected = std::any_of(m_expected.begin(), m_expected.end(),
                                          [&](const QString &s) { return warning.contains(s); });
        if (!expected)
            unexpected << warning;
    }
    if (!unexpected.isEmpty())
        ADD_FAILURE() << "QML warnings:\n" << unexpected.join(u'\n').toStdString();
}

void QmlTestHarness::watch(QQmlEngine &engine)
{
    QObject::connect(&engine, &QQmlEngine::warnings, m_engine.get(), [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            record(error.toString());
    });
}

void QmlTestHarness::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool fromQml = category.startsWith("qml") || category.startsWith("js") || category.startsWith("qt.qml")
                         || category.startsWith("qt.quick");
    if (g_current && type != QtDebugMsg && type != QtInfoMsg && fromQml)
        g_current->record(message);
    if (g_current && g_current->m_previousHandler)
        g_current->m_previousHandler(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(message));
}

void QmlTestHarness::record(const QString &message)
{
    m_warnings << message;
}

QObject *QmlTestHarness::load(const QString &modulePath, const QVariantMap &initialProperties, QSize size)
{
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/") + modulePath));
    return create(component, initialProperties, size);
}

QObject *QmlTestHarness::loadInline(const QByteArray &qml, const QVariantMap &initialProperties, QSize size)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("inline.qml")));
    return create(component, initialProperties, size);
}

QObject *QmlTestHarness::create(QQmlComponent &component, const QVariantMap &initialProperties, QSize size)
{
    if (component.isError()) {
        for (const QQmlError &error : component.errors())
            record(error.toString());
        return nullptr;
    }
    QObject *object = component.createWithInitialProperties(initialProperties);
    if (!object) {
        for (const QQmlError &error : component.errors())
            record(error.toString());
        return nullptr;
    }
    m_root = object;
    if (auto *window = qobject_cast<QQuickWindow *>(object)) {
        m_window = window;
        m_ownsWindow = true;
        if (size.isValid())
            window->resize(size);
    } else if (auto *item = qobject_cast<QQuickItem *>(object)) {
        auto *window = new QQuickWindow();
        m_window = window;
        m_ownsWindow = true;
        item->setParentItem(window->contentItem());
        item->setParent(window);
        window->resize(size);
        item->setSize(size);
    }
    if (m_window)
        m_window->show();
    settle();
    return object;
}

QObject *QmlTestHarness::find(const QString &objectName) const
{
    if (!m_root)
        return nullptr;
    if (m_root->objectName() == objectName)
        return m_root;
    if (QObject *found = m_root->findChild<QObject *>(objectName))
        return found;
    // Items created by views and loaders are children of the visual tree, not always QObject children.
    if (m_window) {
        const std::function<QObject *(QQuickItem *)> search = [&](QQuickItem *item) -> QObject * {
            if (item->objectName() == objectName)
                return item;
            if (QObject *child = item->findChild<QObject *>(objectName))
                return child;
            for (QQuickItem *child : item->childItems())
                if (QObject *found = search(child))
                    return found;
            return nullptr;
        };
        return search(m_window->contentItem());
    }
    return nullptr;
}

QList<QQuickItem *> QmlTestHarness::visibleItems(const QString &objectName) const
{
    QList<QQuickItem *> found;
    if (!m_window)
        return found;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName() == objectName && item->isVisible())
            found << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(m_window->contentItem());
    return found;
}

QVariant QmlTestHarness::property(const QString &objectName, const char *name) const
{
    QObject *object = find(objectName);
    return object ? object->property(name) : QVariant();
}

void QmlTestHarness::settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < milliseconds);
}

bool QmlTestHarness::waitFor(const std::function<bool()> &predicate, int timeoutMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

namespace {
// Animations of QML (Behaviors, transitions, the GUI thread's side of animators; pause phases count too)
// run on the thread's QML animation timer; C++ ones (QPropertyAnimation) are counted by the unified timer.
bool animationRunning()
{
    QQmlAnimationTimer *qml = QQmlAnimationTimer::instance(false);
    QUnifiedTimer *all = QUnifiedTimer::instance(false);
    return (qml && qml->runningAnimationCount() > 0) || (all && all->runningAnimationCount() > 0);
}

// Pictures (Image, AnimatedImage, BorderImage) and Loaders that have not finished loading.
bool somethingLoading(QQuickItem *item)
{
    if (item->inherits("QQuickImageBase") || item->inherits("QQuickLoader")) {
        const QVariant status = item->property("status");
        if (status.isValid() && status.toInt() == 2) // Image.Loading and Loader.Loading are both 2
            return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), somethingLoading);
}
} // namespace

bool QmlTestHarness::waitForAnimations(int timeoutMilliseconds)
{
    return waitFor([] { return !animationRunning(); }, timeoutMilliseconds);
}

bool QmlTestHarness::animationsRunning()
{
    return animationRunning();
}

bool QmlTestHarness::waitForRendered(int timeoutMilliseconds)
{
    return waitForRendered(m_window, timeoutMilliseconds);
}

namespace {
bool processEventsUntil(const QDeadlineTimer &deadline, const std::function<bool()> &condition)
{
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Delivers what was posted, then waits until the window has rendered a frame; true at once for a window
// that shows nothing (hidden, not exposed).
bool renderFrame(const QPointer<QQuickWindow> &window, const QDeadlineTimer &deadline)
{
    QCoreApplication::sendPostedEvents();
    if (!window || !window->isExposed())
        return true;
    // The render thread may report both. A frame synchronized before this call may still be swapped
    // after it, showing the scene without what just changed: only the swap of a frame synchronized
    // (and so polished) from now on counts.
    std::atomic<bool> synchronized = false;
    std::atomic<bool> swapped = false;
    const QMetaObject::Connection syncing = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [&synchronized] { synchronized = true; }, Qt::DirectConnection);
    const QMetaObject::Connection swapping = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&synchronized, &swapped] {
            if (synchronized.load())
                swapped = true;
        },
        Qt::DirectConnection);
    window->update();
    const bool rendered = processEventsUntil(deadline, [&] { return swapped.load() || !window; });
    QObject::disconnect(syncing);
    QObject::disconnect(swapping);
    return rendered;
}
} // namespace

bool QmlTestHarness::waitForRendered(QQuickWindow *window, int timeoutMilliseconds)
{
    const QDeadlineTimer deadline(timeoutMilliseconds);
    const QPointer<QQuickWindow> shown(window);
    const auto atRest = [&] {
        QCoreApplication::sendPostedEvents();
        return !animationRunning() && !(shown && somethingLoading(shown->contentItem()));
    };
    // Rendering the frame after the view came to rest may start nothing new.
    return processEventsUntil(deadline, atRest) && renderFrame(shown, deadline) && processEventsUntil(deadline, atRest);
}

bool QmlTestHarness::waitForFrame(int timeoutMilliseconds)
{
    return waitForFrame(m_window, timeoutMilliseconds);
}

bool QmlTestHarness::waitForFrame(QQuickWindow *window, int timeoutMilliseconds)
{
    return renderFrame(window, QDeadlineTimer(timeoutMilliseconds));
}

QImage QmlTestHarness::grab()
{
    if (!m_window)
        return {};
    settle();
    return m_window->grabWindow();
}
