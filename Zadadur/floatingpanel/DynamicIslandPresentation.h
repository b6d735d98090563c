#pragma once
// What the floating panel draws (the posture, whether a session runs, whether the user opened the card)
// and the rules derived from it: when the card is open, the panel's size and place on a screen, and the
// texts of the card. Sizes and offsets are logical pixels of the screen, y downward; the floating panel
// never uses the main window's display multiplier. Texts are untranslated lookup keys. A plain value;
// any thread.
#include "monitoring/CervicalPostureState.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct DynamicIslandMetrics
{
    double outerWidth;
    double outerHeight;
    // The outer width minus the two ears.
    double bodyWidth;
    double earSide;
    double horizontalPadding;
    double verticalPadding;
    double bottomCornerRadius;
    double pictureSide;

    static const DynamicIslandMetrics &expanded();
    static const DynamicIslandMetrics &compact();
    static const DynamicIslandMetrics &forExpansion(bool isExpanded);
};

struct DynamicIslandPresentation
{
    CervicalPostureState poseState = CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center);
    bool isMonitoring = false;
    bool isManuallyExpanded = false;
    // Why sessions are not being stored, already looked up; empty while they are.
    QString sessionStorageIssueText;

    bool operator==(const DynamicIslandPresentation &) const = default;

    // Opened by hand, or by an alerting posture while a session runs; nothing else opens the card.
    bool isExpanded() const { return isManuallyExpanded || (isMonitoring && poseState.isAlerting()); }
    // The card grows by storageIssueHeight while it shows the storage issue (up to two lines).
    static constexpr double storageIssueHeight = 30;
    bool showsStorageIssue() const { return isExpanded() && !sessionStorageIssueText.isEmpty(); }
    QSizeF panelSize() const;
    static QSizeF panelSize(bool isExpanded);

    // The posture whose picture is shown: the straight centre look while no session runs.
    CervicalPostureState displayedPosture() const;
    // Empty while no session runs (the card then has no title line).
    QString titleKey() const;
    // The product name while no session runs (shown as a name, not looked up).
    QString headlineKey() const;
    bool headlineIsProductName() const { return !isMonitoring; }
    QString statusTextKey() const;
    // The status line, looked up in the chosen language.
    QString statusText() const;
};

// How far the panel's top edge lies above the screen's top edge: the panel hangs from the border.
double dynamicIslandTopOverhang(bool isExpanded);
// The panel's frame on a screen of this full geometry (not the available area): centred horizontally,
// its top edge the overhang above the screen's top.
QRectF dynamicIslandPanelFrame(const QRectF &screenGeometry, bool isExpanded);
// The same for the presentation's own size.
QRectF dynamicIslandPanelFrame(const QRectF &screenGeometry, const DynamicIslandPresentation &presentation);

// The screen the panel sits on: the current one while it is still connected, else the primary, else the
// first; nullptr when there is none.
template<typename Screen>
Screen *dynamicIslandTargetScreen(const QList<Screen *> &screens, Screen *current, Screen *primary)
{
    if (current && screens.contains(current))
        return current;
    if (primary && screens.contains(primary))
        return primary;
    return screens.isEmpty() ? nullptr : screens.first();
}
