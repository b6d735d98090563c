#pragma once
// How the training section lays its cards out: the column rule for the training grid (one to three
// columns of cards at least 360 points × multiplier wide) and a plainer adaptive grid for other
// sections. Widths are the full width of the section view in points. A plain value; any thread.
#include "shell/AppSection.h"
#include "shell/FeatureCardStyle.h"

class FeatureGridStyle
{
public:
    enum Kind { adaptive, fixed };

    static FeatureGridStyle makeAdaptive(double minimum, double spacing);
    static FeatureGridStyle makeFixed(int columns, double spacing, double minimum);
    // The style the section view uses for a width and a multiplier.
    static FeatureGridStyle forSection(AppSection section, double width, double multiplier);

    // The training grid's number of columns, 1 to 3.
    static int columnCount(double width, double scale);

    Kind kind() const { return m_kind; }
    int columns() const { return m_columns; }
    double spacing() const { return m_spacing; }
    double minimum() const { return m_minimum; }
    // The number of grid items: the columns of a fixed grid, one adaptive item otherwise.
    int itemCount() const { return m_kind == fixed ? m_columns : 1; }
    // The width every card is offered, at least 1 point.
    double cardWidth(double width) const;
    // Prominent cards in the training grid, standard ones elsewhere.
    FeatureCardStyle cardStyle() const { return m_kind == fixed ? FeatureCardStyle::prominent : FeatureCardStyle::standard; }

    bool operator==(const FeatureGridStyle &) const = default;

private:
    FeatureGridStyle(Kind kind, int columns, double spacing, double minimum)
        : m_kind(kind), m_columns(columns), m_spacing(spacing), m_minimum(minimum) {}

    Kind m_kind;
    int m_columns;
    double m_spacing;
    double m_minimum;
};
