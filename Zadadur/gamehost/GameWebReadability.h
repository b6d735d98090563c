#pragma once
// How a game page's own texts read: the text scale it applies through its CSS variable
// "--zadadur-ui-size" (always in 1...4, starting at 1) and the reading direction of the screen that shows
// it, as the root element's "dir" (left to right at first), which the page's logical CSS follows. A plain
// value; the page view evaluates the scripts it hands out.
#include <QString>
#include <optional>

class GameWebReadability
{
public:
    double multiplier() const { return m_multiplier; }
    // Stores the clamped value (not finite: 1) and returns the script that applies it, or nothing when
    // the stored value did not change.
    std::optional<QString> set(double multiplier);
    bool isRightToLeft() const { return m_rightToLeft; }
    // Stores the direction and returns the script that applies it, or nothing when it did not change.
    std::optional<QString> setRightToLeft(bool rightToLeft);
    // The script that applies the stored scale and direction (sent again after every finished load).
    QString applyScript() const;

    static double clamped(double multiplier);
    // The shortest text that reads back as the same double, always with a fractional part ("1.0", "2.25").
    static QString decimalText(double value);

private:
    QString sizeScript() const;
    QString directionScript() const;

    double m_multiplier = 1.0;
    bool m_rightToLeft = false;
};
