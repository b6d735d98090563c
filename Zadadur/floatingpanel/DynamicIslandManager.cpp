/*
 * Drives the floating panel from two inputs, the monitoring model's state and the user's clicks.
 * Both lead to refreshPresentation, which builds a new presentation from the model and the
 * manual-open flag, compares it with the stored one, tells QML, then resizes the window and
 * switches the outside-click monitor. Screen changes skip that path and only lay the panel out
 * again. setUp has to come first: without a model there is nothing to refresh, and without a panel
 * nothing to lay out.
 */
#include "floatingpanel/DynamicIslandManager.h"

#include "monitoring/MonitoringScreenViewModel.h"
#include "shell/AppNavigationModel.h"
#include "floatingpanel/DynamicIslandPanel.h"
#include "system/GlobalMouseDownMonitor.h"
#include "threading/MainThread.h"

#include <QCursor>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QScreen>
#include <QVariantAnimation>
#include <QWindow>

namespace {

// The platform's ease-in-ease-out timing curve.
QEasingCurve easeInEaseOut()
{
    // The two control points mirror each other, so half the time gives half the way: growing from
    // height 36 to 136 in 220 ms, the panel is 86 high after 110 ms.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

} // namespace

DynamicIslandManager::DynamicIslandManager(QObject *parent) : QObject(parent)
{
}

DynamicIslandManager::~DynamicIslandManager()
{
    tearDown();
}

AppNavigationModel *DynamicIslandManager::navigationModel() const
{
    return m_navigationModel.data();
}

void DynamicIslandManager::showPresentation(const DynamicIslandPresentation &presentation)
{
    // Only the stored value and the signal: the window is not laid out and no outside-click
    // monitor is installed.
    m_presentation = presentation;
    m_animatesExpansion = false;
    emit presentationChanged();
}

void DynamicIslandManager::setUp(MonitoringScreenViewModel *monitoringViewModel, AppNavigationModel *navigationModel,
                                 std::function<void()> revealMainWindow, QQmlEngine *engine)
{
    if (m_panel)
        return;
    m_monitoringViewModel = monitoringViewModel;
    m_navigationModel = navigationModel;
    m_revealMainWindow = std::move(revealMainWindow);

    // No current screen yet, so the primary one wins. Later layouts pass m_targetScreen instead,
    // which keeps the panel where it is when another screen becomes primary.
    m_targetScreen = dynamicIslandTargetScreen(QGuiApplication::screens(), static_cast<QScreen *>(nullptr),
                                               QGuiApplication::primaryScreen());

    auto panel = std::make_unique<DynamicIslandPanel>(engine);
    if (!engine)
        panel->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QPointer<DynamicIslandManager> self(this);
    panel->onPillTap = [self] {
        if (self)
            self->pillTap();
    };
    // Asked at each press, so the panel needs no notice when the card opens or closes.
    panel->shouldInterceptTaps = [self] { return self ? !self->isExpanded() : false; };
    // Set before setSource, which creates the root object; the QML can then use both values in its
    // first bindings.
    panel->setInitialProperties({{QStringLiteral("manager"), QVariant::fromValue(this)},
                                 {QStringLiteral("shadowMargin"), panel->shadowMargin()}});
    panel->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/floatingpanel/DynamicIslandView.qml")));
    m_panel = std::move(panel);

    refreshPresentation(true);
    // refreshPresentation returns early when the model's state equals the default presentation, so
    // the first frame has to be set here.
    layoutPanel(false);

    // Transparent before it is shown, so the panel does not appear at full strength for a moment
    // before the fade begins.
    m_panel->setOpacity(0);
    m_panel->show();
    auto *fade = new QPropertyAnimation(m_panel.get(), "opacity", m_panel.get());
    fade->setDuration(fadeInDuration);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    observeModel();

    auto relayout = [self] {
        if (self)
            self->layoutPanel(false);
    };
    auto watchScreen = [this, relayout](QScreen *screen) {
        // Queued, so the layout runs from the event loop after the code that emitted the signal
        // has returned.
        connect(screen, &QScreen::geometryChanged, this, relayout, Qt::QueuedConnection);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [watchScreen, relayout](QScreen *screen) {
        watchScreen(screen);
        relayout();
    }, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, relayout, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, relayout, Qt::QueuedConnection);
}

void DynamicIslandManager::tearDown()
{
    // May run twice, explicitly and again from the destructor; each step does nothing the second
    // time.
    removeOutsideClickMonitor();
    if (m_frameAnimation)
        m_frameAnimation->stop();
    m_panel.reset();
}

void DynamicIslandManager::observeModel()
{
    MonitoringScreenViewModel *model = m_monitoringViewModel;
    if (!model)
        return;
    connect(model, &MonitoringScreenViewModel::isMonitoringChanged, this, &DynamicIslandManager::modelChanged);
    connect(model, &MonitoringScreenViewModel::currentPostureStateChanged, this, &DynamicIslandManager::modelChanged);
    connect(model, &MonitoringScreenViewModel::sessionStorageIssueTextChanged, this, &DynamicIslandManager::modelChanged);
    // Forgetting the last state makes the call below count as a change, so the model's present
    // state is picked up without waiting for a signal.
    m_lastModelState.reset();
    modelChanged();
}

void DynamicIslandManager::modelChanged()
{
    MonitoringScreenViewModel *model = m_monitoringViewModel;
    if (!model)
        return;
    const std::tuple<bool, CervicalPostureState, QString> state{model->isMonitoring(), model->currentPostureState(),
                                                                 model->sessionStorageIssueText()};
    if (m_lastModelState && *m_lastModelState == state)
        return;
    m_lastModelState = state;
    // The tuple only decides whether to refresh. refreshPresentation reads the model anew, so if
    // the model has moved on before it runs, the latest values are shown.
    postToMainThread(this, [this] { refreshPresentation(true); });
}

void DynamicIslandManager::refreshPresentation(bool animated)
{
    MonitoringScreenViewModel *model = m_monitoringViewModel;
    if (!model)
        return;
    DynamicIslandPresentation next;
    next.poseState = model->currentPostureState();
    next.isMonitoring = model->isMonitoring();
    next.isManuallyExpanded = m_isManuallyExpanded;
    next.sessionStorageIssueText = model->sessionStorageIssueText();
    if (next == m_presentation)
        return;
    // Only opening or closing is animated. If a session starts while the card is open by hand, the
    // presentation differs but isExpanded stays true, so the texts change and the frame is set at
    // once.
    const bool changed = next.isExpanded() != m_presentation.isExpanded();
    // This and the presentation are stored before the signal, because QML reads the properties
    // back when it is emitted.
    m_animatesExpansion = animated && changed;
    m_presentation = next;
    emit presentationChanged();

    layoutPanel(animated && changed);

    // A card opened by posture gets the monitor too, though handleOutsideClick then finds nothing
    // to close.
    if (m_presentation.isExpanded())
        installOutsideClickMonitor();
    else
        removeOutsideClickMonitor();
}

void DynamicIslandManager::layoutPanel(bool animated)
{
    if (!m_panel)
        return;
    QScreen *screen = dynamicIslandTargetScreen(QGuiApplication::screens(), m_targetScreen.data(),
                                                QGuiApplication::primaryScreen());
    if (!screen)
        return;
    m_targetScreen = screen;
    const QRectF frame = dynamicIslandPanelFrame(QRectF(screen->geometry()), m_presentation);
    setFrame(frame.toRect(), animated);
}

void DynamicIslandManager::setFrame(const QRect &frame, bool animated)
{
    // Two running animations would both write the window's frame. The new one starts from the
    // current geometry, so a card tapped halfway through a resize continues from there without a
    // jump.
    if (m_frameAnimation)
        m_frameAnimation->stop();
    if (!animated || !m_panel->isVisible()) {
        m_panel->setContentGeometry(frame);
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(frameAnimationDuration);
    animation->setEasingCurve(easeInEaseOut());
    animation->setStartValue(m_panel->contentGeometry());
    animation->setEndValue(frame);
    // The animation belongs to the manager rather than the panel, hence the guarded pointer.
    QPointer<DynamicIslandPanel> panel = m_panel.get();
    connect(animation, &QVariantAnimation::valueChanged, this, [panel](const QVariant &value) {
        if (panel)
            panel->setContentGeometry(value.toRect());
    });
    m_frameAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DynamicIslandManager::pillTap()
{
    // Through the panel this only opens the card: taps are intercepted only while it is compact,
    // and then the flag is false.
    m_isManuallyExpanded = !m_isManuallyExpanded;
    refreshPresentation(true);
}

void DynamicIslandManager::handleOutsideClick()
{
    if (!m_isManuallyExpanded)
        return;
    // This withdraws only the manual opening; an alerting posture during a session still keeps the
    // card open.
    m_isManuallyExpanded = false;
    refreshPresentation(true);
}

bool DynamicIslandManager::isPointerOverOwnWindow() const
{
    const QPoint pointer = QCursor::pos();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        // frameGeometry includes the window's decorations, so a press on a title bar of the
        // application counts as its own.
        if (window->isVisible() && window->visibility() != QWindow::Minimized
            && window->frameGeometry().contains(pointer))
            return true;
    }
    return false;
}

void DynamicIslandManager::installOutsideClickMonitor()
{
    if (m_outsideClickMonitorInstalled)
        return;
    QPointer<DynamicIslandManager> self(this);
    if (GlobalMouseDownMonitor::isSupported()) {
        // The monitor hears every press on the display; the application's own windows take theirs.
        auto monitor = std::make_unique<GlobalMouseDownMonitor>([self] {
            // Posted rather than run in place: closing the card can reach
            // removeOutsideClickMonitor, which destroys the monitor whose callback this is.
            postToMainThread(self.data(), [self] {
                if (self && !self->isPointerOverOwnWindow())
                    self->handleOutsideClick();
            });
        });
        // A monitor that is supported but not available is dropped at the end of this block, and
        // the focus-loss fallback below takes over.
        if (monitor->isAvailable()) {
            m_outsideClickMonitor = std::move(monitor);
            m_outsideClickMonitorInstalled = true;
            return;
        }
    }
    // Without global clicks, leaving the application is the nearest sign of a click elsewhere.
    m_focusLossConnection = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                    [self](Qt::ApplicationState state) {
                                        if (self && state != Qt::ApplicationActive)
                                            self->handleOutsideClick();
                                    }, Qt::QueuedConnection);
    m_outsideClickMonitorInstalled = true;
}

void DynamicIslandManager::removeOutsideClickMonitor()
{
    // At most one of the two mechanisms is active; clearing both means the caller need not know
    // which.
    m_outsideClickMonitor.reset();
    if (m_focusLossConnection)
        disconnect(m_focusLossConnection);
    m_focusLossConnection = {};
    m_outsideClickMonitorInstalled = false;
}

void DynamicIslandManager::toggleMonitoring()
{
    if (m_monitoringViewModel)
        m_monitoringViewModel->toggleMonitoring();
}

void DynamicIslandManager::showStatistics()
{
    // The section is chosen before the window is revealed, so it comes up on the statistics.
    // Without a navigation model the window is still revealed.
    if (AppNavigationModel *navigation = navigationModel())
        navigation->setSelectedSection(AppSection::statistics);
    revealMainWindow();
}

void DynamicIslandManager::revealMainWindow()
{
    if (m_revealMainWindow)
        m_revealMainWindow();
}
