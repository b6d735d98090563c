#pragma once
// Owns the floating panel: builds it once, keeps it at the top centre of its screen, sizes it for the
// pill or the card, follows the monitoring screen model (whether a session runs and the posture) and
// decides when the card is open: opened by a click on the pill, closed by a mouse-down in another
// application (X11; where that cannot be seen, when the application loses the focus), and open by
// itself while a session shows an alerting posture.
//
// The application delegate makes the one manager and hands it to whoever needs it. It holds the
// monitoring screen model and the navigation model weakly; it follows the model's isMonitoring(),
// currentPostureState() and sessionStorageIssueText() (and their change signals) and calls its
// toggleMonitoring(). Main thread only.
#include "floatingpanel/DynamicIslandPresentation.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class AppNavigationModel;
class DynamicIslandPanel;
class GlobalMouseDownMonitor;
class MonitoringScreenViewModel;
class QQmlEngine;

class QVariantAnimation;

class DynamicIslandManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The floating panel's manager is made by the application.")
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY presentationChanged)
    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY presentationChanged)
    Q_PROPERTY(bool isManuallyExpanded READ isManuallyExpanded NOTIFY presentationChanged)
    // Whether the last change of the presentation opened or closed the card with an animation.
    Q_PROPERTY(bool animatesExpansion READ animatesExpansion NOTIFY presentationChanged)
    Q_PROPERTY(QString poseAssetName READ poseAssetName NOTIFY presentationChanged)
    // Lookup keys; the headline is the product name (not looked up) while no session runs.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY presentationChanged)
    Q_PROPERTY(QString headlineKey READ headlineKey NOTIFY presentationChanged)
    Q_PROPERTY(bool headlineIsProductName READ headlineIsProductName NOTIFY presentationChanged)
    Q_PROPERTY(QString statusTextKey READ statusTextKey NOTIFY presentationChanged)
    // Already looked up; empty while sessions are being stored.
    Q_PROPERTY(QString sessionStorageIssueText READ sessionStorageIssueText NOTIFY presentationChanged)

public:
    // Durations of the fade-in and of the window's resize, milliseconds.
    static constexpr int fadeInDuration = 200;
    static constexpr int frameAnimationDuration = 220;

    explicit DynamicIslandManager(QObject *parent = nullptr);
    ~DynamicIslandManager() override;

    // Builds and shows the panel once; later calls do nothing. The panel's QML runs in `engine` (one of
    // its own when null).
    void setUp(MonitoringScreenViewModel *monitoringViewModel, AppNavigationModel *navigationModel,
               std::function<void()> revealMainWindow, QQmlEngine *engine = nullptr);

    // Closes and destroys the panel before its QML engine goes, at the end of the process.
    void tearDown();

    const DynamicIslandPresentation &presentation() const { return m_presentation; }
    DynamicIslandPanel *panel() const { return m_panel.get(); }
    QScreen *targetScreen() const { return m_targetScreen; }
    MonitoringScreenViewModel *monitoringViewModel() const { return m_monitoringViewModel; }
    AppNavigationModel *navigationModel() const;
    bool hasOutsideClickMonitor() const { return m_outsideClickMonitorInstalled; }

    bool isExpanded() const { return m_presentation.isExpanded(); }
    bool isMonitoring() const { return m_presentation.isMonitoring; }
    bool isManuallyExpanded() const { return m_presentation.isManuallyExpanded; }
    bool animatesExpansion() const { return m_animatesExpansion; }
    QString poseAssetName() const { return m_presentation.displayedPosture().assetName(); }
    QString titleKey() const { return m_presentation.titleKey(); }
    QString headlineKey() const { return m_presentation.headlineKey(); }
    bool headlineIsProductName() const { return m_presentation.headlineIsProductName(); }
    QString statusTextKey() const { return m_presentation.statusTextKey(); }
    QString sessionStorageIssueText() const { return m_presentation.sessionStorageIssueText; }

    void refreshPresentation(bool animated);
    void layoutPanel(bool animated);
    // A click on the compact panel.
    void pillTap();
    // A mouse-down outside the application (or the loss of focus where such clicks cannot be seen).
    void handleOutsideClick();

    // The card's buttons (a test's stand-in records them).
    Q_INVOKABLE virtual void toggleMonitoring();
    Q_INVOKABLE virtual void showStatistics();
    Q_INVOKABLE virtual void revealMainWindow();

signals:
    void presentationChanged();

private slots:
    // A change signal of the model: refreshes once monitoring, the posture or the storage issue differs.
    void modelChanged();

protected:
    // Shows `presentation` as it is, without a model: for a test's stand-in.
    void showPresentation(const DynamicIslandPresentation &presentation);

private:
    void observeModel();
    void installOutsideClickMonitor();
    void removeOutsideClickMonitor();
    void setFrame(const QRect &frame, bool animated);
    bool isPointerOverOwnWindow() const;

    DynamicIslandPresentation m_presentation;
    bool m_animatesExpansion = false;
    std::unique_ptr<DynamicIslandPanel> m_panel;
    QPointer<QScreen> m_targetScreen;
    QPointer<MonitoringScreenViewModel> m_monitoringViewModel;
    QPointer<AppNavigationModel> m_navigationModel;
    std::function<void()> m_revealMainWindow;
    bool m_isManuallyExpanded = false;
    std::optional<std::tuple<bool, CervicalPostureState, QString>> m_lastModelState;

    std::unique_ptr<GlobalMouseDownMonitor> m_outsideClickMonitor;
    QMetaObject::Connection m_focusLossConnection;
    bool m_outsideClickMonitorInstalled = false;
    QPointer<QVariantAnimation> m_frameAnimation;
};
