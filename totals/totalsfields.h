#pragma once

#include <QList>
#include <QString>

namespace zarno {

struct BuildTotals;

/// The groups the totals come in, in the order players read them.
enum class TotalsGroup { Defense, Resistance, Status, DebuffResistance, Movement, Other };

/// How a field's figure is written: fractions as percents, magnitudes bare, lengths and speeds in feet.
enum class TotalsUnit { Percent, Magnitude, Feet, FeetPerSecond, HitPoints, HitPointsPerSecond, EndurancePerSecond, Plain };

/**
 * @brief One figure of the totals: its key in the JSON form, what players call it, its unit and group.
 *
 * The key is dotted where the JSON form nests it ("mezProtection.held"); BuildTotals::figures holds
 * the figure and, where the game caps it, BuildTotals::caps the cap, both under the key.
 */
struct TotalsField {
    QString key;
    QString label;
    TotalsUnit unit = TotalsUnit::Percent;
    TotalsGroup group = TotalsGroup::Other;
    /// A line players aim at, in the units of the figure (the 45 % of defense as 0.45); 0 for none.
    double mark = 0.0;
    /// A figure shown as a row of the totals (false for the bonuses behind a rate that is shown).
    bool row = true;
    /// A row that tells nothing while it is 0 (no hold protection) may fold away.
    bool foldsWhenZero = false;
};

/// Every field of the totals, in the order of their rows.
[[nodiscard]] const QList<TotalsField> &totalsFields();

/// "Status", "Debuff Resistance", ...
[[nodiscard]] QString totalsGroupTitle(TotalsGroup group);
inline constexpr int totalsGroupCount = int(TotalsGroup::Other) + 1;

/// @p value of a field in @p unit as players read it: "11.25%", "10.38", "28.35 ft/s", "1338.62 HP".
[[nodiscard]] QString totalsFigureText(double value, TotalsUnit unit);

/// How many units of a figure stand for one of its value: 100 for percents, 1 for all else.
[[nodiscard]] double totalsUnitScale(TotalsUnit unit);

/// Up to two decimals, without trailing zeros: "11.25", "45", "2.5".
[[nodiscard]] QString shortNumber(double value);

} // namespace zarno
