#pragma once
// The text scale a game page applies through its CSS variable "--zadadur-ui-size": always in 1...4,
// starting at 1. A plain value; the page view evaluates the scripts it hands out.
#include <QString>
#include <optional>

class GameWebReadability
{
public:
    double multiplier() const { return m_multiplier; }
    // Stores the clamped value (not finite: 1) and returns the script that applies it, or nothing when
    // the stored value did not change.
    std::optional<QString> set(double multiplier);
    // The script that applies the stored value (sent again after every finished load).
    QString applyScript() const;

    static double clamped(double multiplier);
    // The shortest text that reads back as the same double, always with a fractional part ("1.0", "2.25").
    static QString decimalText(double value);

private:
    double m_multiplier = 1.0;
};
