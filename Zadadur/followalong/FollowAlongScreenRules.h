#pragma once
// The rules of a follow-along game screen that are not drawing: where the small camera panel stands and
// when the combo chip shows. Sizes are fixed points of the screen's area (origin top left, y down).
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class FollowAlongScreenRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double panelDragThreshold READ panelDragThreshold CONSTANT)
    Q_PROPERTY(double comboChipTickMilliseconds READ comboChipTickMilliseconds CONSTANT)

public:
    using QObject::QObject;

    // The panel is placed and kept inside the area as 240 x 220 (picture, caption and spacing).
    static constexpr double panelHalfWidth = 120;
    static constexpr double panelHalfHeight = 110;
    static constexpr double panelMargin = 16;
    static constexpr double comboChipSeconds = 1.5;
    static constexpr int comboChipMinimum = 3;

    static double panelDragThreshold() { return 10; }
    static double comboChipTickMilliseconds() { return 200; }

    // The panel's lower leading corner 16 pt from the leading and bottom edges: the left one, or the right
    // one in a right-to-left layout.
    Q_INVOKABLE static QPointF defaultPanelCenter(QSizeF area, bool rightToLeft = false);
    // The centre kept 120 pt from the left and right edges and 110 pt from the top and bottom; an area
    // narrower than 240 (lower than 220) keeps the panel at the left (top) edge.
    Q_INVOKABLE static QPointF clampPanelCenter(QPointF center, QSizeF area);
    Q_INVOKABLE static bool showsComboChip(int comboCount, double comboLastHit, double now);
};
