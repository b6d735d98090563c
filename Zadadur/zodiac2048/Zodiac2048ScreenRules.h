#pragma once
// The measures and pictures of the zodiac 2048 screen that are worth a table test: how the play area is
// shared between the help column, the board and the right column, and which picture file a tile shows.
// The palette of the screen's views lives here too. Pure functions; the QML side reads them through
// the singletons below.
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct Zodiac2048PlayAreaLayout
{
    double contentWidth = 49; // the columns and their gaps: wider than the play area where it scrolls sideways
    double usableWidth = 1;  // W: the width left after the two column gaps, at least the columns' least
    double leftWidth = 0;    // L: the help column
    double rightCap = 320;   // C: how wide the right column may grow
    double rightWidth = 320; // R: the right column
    double boardSide = 1;    // S
    double tileSize = 1;     // T: the board of four tiles and five gaps of 8 measures exactly S

    bool operator==(const Zodiac2048PlayAreaLayout &) const = default;
};

// width, height: the play area. cameraPreviewWidth counts only while the camera picture is shown.
// multiplier: the display size's point multiplier, which the columns' texts grow by.
Zodiac2048PlayAreaLayout zodiac2048PlayAreaLayout(double width, double height, double cameraPreviewWidth,
                                                  bool showsCameraPicture, double multiplier = 1);
// The least width of the columns and their gaps at the multiplier: a narrower play area scrolls sideways.
double zodiac2048PlayAreaLeastWidth(double multiplier);

// The picture file of a tile value in imagesFolder: <Name>.svg, then <Name>.png, then <Name>.PNG, the
// first that exists and reads as a picture. None for values without a zodiac name or without a file.
std::optional<QString> zodiacTileImagePath(int tileValue, const QString &imagesFolder);

class Zodiac2048ScreenRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Keys contentWidth, usableWidth, leftWidth, rightCap, rightWidth, boardSide, tileSize.
    Q_INVOKABLE static QVariantMap playAreaLayout(double width, double height, double cameraPreviewWidth,
                                                  bool showsCameraPicture, double multiplier);
    Q_INVOKABLE static double playAreaLeastWidth(double multiplier) { return zodiac2048PlayAreaLeastWidth(multiplier); }
    // The least height of the play area: its board at its least side.
    Q_INVOKABLE static double playAreaLeastHeight(double multiplier) { return 180 * multiplier; }
    // A file URL of the tile's picture in the resources' images folder; "" when there is none.
    Q_INVOKABLE static QString tileImageSource(int tileValue);
    // The ready text, localized, which the status card leaves out.
    Q_INVOKABLE static QString readyStatusText();
};

// The six colours of the zodiac 2048 screens, and the warm grey of the banner title.
class DuvidizPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    Q_PROPERTY(QColor bamboo READ bamboo CONSTANT)
    Q_PROPERTY(QColor pine READ pine CONSTANT)
    Q_PROPERTY(QColor wood READ wood CONSTANT)
    Q_PROPERTY(QColor mist READ mist CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor warmGrey READ warmGrey CONSTANT)

public:
    using QObject::QObject;

    static QColor paper() { return QColor::fromRgbF(0.98f, 0.97f, 0.95f); }
    static QColor bamboo() { return QColor::fromRgbF(0.45f, 0.65f, 0.35f); }
    static QColor pine() { return QColor::fromRgbF(0.28f, 0.38f, 0.25f); }
    static QColor wood() { return QColor::fromRgbF(0.35f, 0.30f, 0.25f); }
    static QColor mist() { return QColor::fromRgbF(0.80f, 0.85f, 0.80f, 0.5f); }
    static QColor ink() { return QColor::fromRgbF(0.15f, 0.18f, 0.15f); }
    static QColor warmGrey() { return QColor::fromRgbF(0.46f, 0.43f, 0.40f); }
};
