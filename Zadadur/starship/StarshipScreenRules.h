#pragma once
// The values the Starship game screen computes for its views: the status bar's six flight metrics, the
// game-over overlay's display multiplier, the camera permission message and the looks of the head
// direction and camera mode. Plain functions; StarshipScreenRules hands them to QML. Texts are lookup
// keys, looked up where they are shown.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct StarshipHUDMetric
{
    QString id;
    QString value;
    QString unitKey; // empty for none
    QString titleKey;
    QString icon; // a symbol name

    bool operator==(const StarshipHUDMetric &) const = default;
};

// Mileage, speed, supplies, fuel, combo and stability, in that order, the values in the stored language's
// number format. distance in metres.
std::vector<StarshipHUDMetric> starshipHudMetrics(double distanceTraveled, int resolvedSupplies, int fuel, int combo,
                                                  int stability);

// The game-over overlay's multiplier: with the circular restart, a larger environment multiplier is
// lowered to max((offered height − 200) / 460, 1) so the overlay fits; otherwise it is kept.
double starshipGameOverMultiplier(double environmentMultiplier, double offeredHeight, bool circularRestart);

// The status bar's and the control column's multiplier: the environment's, lowered where the screen
// offers the bar less room per point than the main window's minimum size does at "Large · 1×" (410 wide
// beside 120 of fixed margins, 390 high per point), never below 1. A larger display size then keeps the
// bar's proportions rather than filling the screen with it.
double starshipStatusBarMultiplier(double environmentMultiplier, double offeredWidth, double offeredHeight);

// By camera authorization status name ("denied", "notDetermined", …).
QString starshipCameraPermissionMessageKey(const QString &statusName);

class StarshipScreenRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Maps {id, value, unitKey, titleKey, icon}.
    Q_INVOKABLE static QVariantList hudMetrics(double distanceTraveled, int resolvedSupplies, int fuel, int combo,
                                               int stability);
    Q_INVOKABLE static double gameOverMultiplier(double environmentMultiplier, double offeredHeight,
                                                 bool circularRestart);
    Q_INVOKABLE static double statusBarMultiplier(double environmentMultiplier, double offeredWidth,
                                                  double offeredHeight);
    Q_INVOKABLE static QString cameraPermissionMessageKey(const QString &statusName);
    // {icon, color, wordKey} of a HeadDirection raw value; unknown for anything else.
    Q_INVOKABLE static QVariantMap directionLook(const QString &direction);
    // The camera-mode button's symbol for "thirdPerson", "cockpit" or "free".
    Q_INVOKABLE static QString cameraModeIcon(const QString &cameraMode);
};
