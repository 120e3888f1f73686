#pragma once

#include "totals/totalsfields.h"

#include <QList>
#include <QString>

namespace zarno {

struct BuildTotals;

/**
 * @brief One line of the totals card, in the game's units: percents for defense, resistance and the
 * bonuses, magnitudes for status protection, feet and feet per second, hit points, per-second rates.
 */
struct TotalsRow {
    TotalsGroup group = TotalsGroup::Other;
    QString label;
    /// "11.25%", "1338.62 HP", "1.67 End/s"
    QString figure;
    double value = 0.0;
    /// In the units of value; 0 where the figure has no cap.
    double cap = 0.0;
    /// The figure before its cap, as shown; the figure itself where the cap did not cut it.
    QString uncappedFigure;
    /// The figure reached its cap (or went past it).
    bool capped = false;
    /// A line players aim at, in the units of value (the 45% of defense); 0 for none.
    double mark = 0.0;
    /// The row tells nothing while it is 0 and may fold away.
    bool foldsWhenZero = false;

    /// False before an archetype is chosen: there is no figure to show then, only "—".
    bool available = true;

    /// How far the bar against the cap is filled, 0 to 1.
    [[nodiscard]] double fraction() const;

    /// "Melee Defense 11.25%", "Recharge not available": what a screen reader says for the row.
    [[nodiscard]] QString accessibleText() const
    {
        return available ? label + u' ' + figure : label + QStringLiteral(" not available");
    }

    bool operator==(const TotalsRow &) const = default;
};

/// The rows of @p totals in the order and groups of totalsFields(): defense, resistance, status,
/// debuff resistance, movement and the others.
[[nodiscard]] QList<TotalsRow> totalsRows(const BuildTotals &totals);

/// @p percent with up to two decimals: "11.25%", "45%", "2.5%".
[[nodiscard]] QString percentText(double percent);

} // namespace zarno
