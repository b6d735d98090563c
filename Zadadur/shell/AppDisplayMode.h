#pragma once
// The display size the user chose ("Zadadur.displayMode") and the display point multiplier that every
// view inside the main window scales its fonts, icons and fixed frames by. Sizes are logical pixels
// ("points"). A plain value; any thread.
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

class QSettings;

class AppDisplayMode
{
public:
    enum Value { automatic, large, television };

    static inline const QString storageKey = QStringLiteral("Zadadur.displayMode");

    constexpr AppDisplayMode(Value value = automatic) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<AppDisplayMode, 3> &allCases();
    // Exactly one of the three raw values, matched case-sensitively.
    static std::optional<AppDisplayMode> fromRawValue(const QString &rawValue);
    // The stored choice; automatic when absent or not one of the raw values.
    static AppDisplayMode stored(const QSettings &defaults);

    QString rawValue() const;
    QString id() const { return rawValue(); }
    // The picker row's untranslated text.
    QString pickerTitle() const;
    // The factor applied to the automatic value.
    double factor() const;

    // The multiplier for a container of this size: 1.5 to 2.0 from the size, times the mode's factor.
    // Never zero, negative or non-finite.
    double pointMultiplier(QSizeF containerSize) const;
    double pointMultiplier(double width, double height) const { return pointMultiplier(QSizeF(width, height)); }

private:
    Value m_value;
};

// A size in points at multiplier 1 scaled and rounded to a whole point, halves away from zero.
double displayScaled(double points, double multiplier);

// How far views have grown past "Large · 1×" in a window up to 1920 × 1200 (the multiplier 1.5): 1 there
// and below, 2 at "Largest · 2×". Items drawn at a fixed size at 1× (dialogs, menu rows, text floors)
// scale by this rather than by the multiplier, which is already 1.5 at the smallest display size.
double displayGrowth(double multiplier);
