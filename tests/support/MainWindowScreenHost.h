#pragma once
// A pushed screen where the main window shows it, for the layout checks: the main window itself (menu
// bar, toolbar with the screen's title and toolbar content, sidebar) over fakes, with the screen pushed
// onto its detail stack, inside the display layout that sets the point multiplier. The screen's web page
// or 3D layer can be replaced by a plain item: the layout check walks neither.
#include "QmlTestHarness.h"
#include "fakes/MonitoringScreenFakes.h"
#include "shell/AppNavigationModel.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSize>
#include <QVariantMap>

struct LayoutWindowSize {
    const char *name;
    QSize size;
};

// The default window at "Large · 1×" and the main window's minimum size.
inline const LayoutWindowSize layoutWindowSizes[] = {{"1920×1080", {1920, 1080}}, {"1120×700", {1120, 700}}};

// The languages whose pictures a person looks at: the longest texts (French, German, Russian), the
// scripts drawn in faces of their own (Japanese, Hindi) and the one that reads from the right (Arabic).
inline const QStringList &reviewedLanguages()
{
    static const QStringList languages{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ru"),
                                       QStringLiteral("ja"), QStringLiteral("hi"), QStringLiteral("ar")};
    return languages;
}

class MainWindowScreenHost
{
public:
    MainWindowScreenHost()
    {
        harness.load(QStringLiteral("shell/MainWindow.qml"),
                     {{QStringLiteral("navigationModel"), QVariant::fromValue<QObject *>(&navigation)},
                      {QStringLiteral("monitoringViewModel"), QVariant::fromValue(rig.model.get())}},
                     layoutWindowSizes[0].size);
        QQmlComponent pusher(&harness.engine());
        pusher.setData(R"(
            import QtQuick
            import QtQuick.Controls
            QtObject {
                property Component plainLayer: Component { Item { objectName: "plainLayer" } }
                function push(stack, path, properties, plainLayerProperty) {
                    const component = Qt.createComponent("qrc:/qt/qml/Zadadur/" + path)
                    if (component.status !== Component.Ready) {
                        console.warn(component.errorString())
                        return null
                    }
                    if (plainLayerProperty.length > 0)
                        properties[plainLayerProperty] = plainLayer
                    const screen = component.createObject(null, properties)
                    stack.push(screen, {}, StackView.Immediate)
                    return screen
                }
                function pop(stack) { stack.pop(null, StackView.Immediate) }
            })",
                        QUrl());
        m_pusher.reset(pusher.create());
    }

    bool isLoaded() const { return harness.window() && m_pusher; }

    // The screen of the module's file, made with the properties and pushed; `plainLayerProperty` names
    // the screen's property for its page or scene layer, to put a plain item there (empty: keep it).
    QQuickItem *push(const QString &path, QVariantMap properties, const QString &plainLayerProperty = {})
    {
        QVariant screen;
        QMetaObject::invokeMethod(m_pusher.get(), "push", Q_RETURN_ARG(QVariant, screen),
                                  Q_ARG(QVariant, QVariant::fromValue(harness.find(QStringLiteral("detailStack")))),
                                  Q_ARG(QVariant, path), Q_ARG(QVariant, properties),
                                  Q_ARG(QVariant, plainLayerProperty));
        m_screen = screen.value<QQuickItem *>();
        // Parented as the catalogue parents the screens it makes: a collection never takes a parented
        // object, so a collection falling in a screen's teardown leaves it alone, as in the application.
        if (m_screen)
            m_screen->setParent(m_pusher.get());
        harness.settle();
        return m_screen;
    }

    // Back to the training grid; a screen that does not destroy itself when removed is the caller's.
    void pop()
    {
        QMetaObject::invokeMethod(m_pusher.get(), "pop",
                                  Q_ARG(QVariant, QVariant::fromValue(harness.find(QStringLiteral("detailStack")))));
        harness.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window at this size, laid out and drawn; `rests` is false for a screen that never comes to rest
    // (a busy indicator spins on it).
    bool show(QSize size, bool rests = true)
    {
        harness.window()->resize(size);
        // The detail area, beside the sidebar, reaches the window's far edge once laid out anew.
        const auto laidOut = [&] {
            if (harness.window()->contentItem()->size() != QSizeF(size))
                return false;
            if (!m_screen)
                return true;
            const QRectF shown = m_screen->mapRectToScene(QRectF(0, 0, m_screen->width(), m_screen->height()));
            return qAbs(shown.right() - size.width()) < 1 || qAbs(shown.left()) < 1;
        };
        if (!harness.waitFor(laidOut))
            return false;
        return rests ? harness.waitForRendered() : harness.waitForFrame();
    }

    // With ZADADUR_LAYOUT_SCREENSHOTS set, a picture of the window in the reviewed languages, for a person
    // to look at.
    void saveForReview(const QString &screen, const QString &language, const char *size)
    {
        if (!qEnvironmentVariableIsSet("ZADADUR_LAYOUT_SCREENSHOTS") || !reviewedLanguages().contains(language))
            return;
        QString name = QStringLiteral("layout-%1-%2-%3.png").arg(screen, language, QString::fromUtf8(size));
        name.replace(u' ', u'-').remove(u',').replace(QStringLiteral("×"), QStringLiteral("x"));
        harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name);
    }

    AppNavigationModel navigation{AppSection::training};
    MonitoringScreenRig rig;
    QmlTestHarness harness;

private:
    std::unique_ptr<QObject> m_pusher;
    QPointer<QQuickItem> m_screen;
};
