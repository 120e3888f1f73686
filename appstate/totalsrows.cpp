/*
 * Turns computed totals into display rows, one per field flagged as a row and in field order.
 * rowOf scales the raw figures into display units, and unavailableRow blanks the results when no
 * archetype is set.
 */
#include "appstate/totalsrows.h"

#include "totals/buildtotals.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

TotalsRow rowOf(const BuildTotals &totals, const TotalsField &field)
{
    const double scale = totalsUnitScale(field.unit);
    TotalsRow row;
    row.group = field.group;
    row.label = field.label;
    const double value = totals.figures.value(field.key);
    row.value = value * scale;
    // The formatter gets the raw value together with its unit, not the scaled one stored in the
    // row.
    row.figure = totalsFigureText(value, field.unit);
    row.cap = totals.caps.value(field.key) * scale;
    row.mark = field.mark * scale;
    row.foldsWhenZero = field.foldsWhenZero;
    const auto uncapped = totals.uncapped.constFind(field.key);
    const bool cut = uncapped != totals.uncapped.cend();
    row.uncappedFigure = cut ? totalsFigureText(*uncapped, field.unit) : row.figure;
    // An entry in uncapped means the cap cut the figure. Otherwise a tiny relative tolerance
    // absorbs rounding: with a cap of 45, a value of 44.99999999 counts as capped.
    row.capped = cut || (row.cap > 0.0 && row.value >= row.cap * (1.0 - 1e-9));
    return row;
}

/// @p counted's row as it stands with no figure, no bar and no cap.
TotalsRow unavailableRow(const TotalsRow &counted)
{
    // Value, cap and mark stay at 0, so a row that folds when zero is hidden by its group model.
    TotalsRow row;
    row.group = counted.group;
    row.label = counted.label;
    row.foldsWhenZero = counted.foldsWhenZero;
    row.figure = u"\u2014"_s;
    row.uncappedFigure = row.figure;
    row.available = false;
    return row;
}

} // namespace

double TotalsRow::fraction() const
{
    // Clamping keeps the bar in bounds: 120 against a cap of 100 gives 1, and -10 gives 0.
    return cap > 0.0 ? std::clamp(value / cap, 0.0, 1.0) : 0.0;
}

QString percentText(double percent)
{
    return shortNumber(percent) + u'%';
}

QList<TotalsRow> totalsRows(const BuildTotals &totals)
{
    QList<TotalsRow> rows;
    for (const TotalsField &field : totalsFields()) {
        if (field.row)
            rows.append(rowOf(totals, field));
    }
    // Without an archetype there is no base to count from: a figure would only mislead ("-100%", "0 HP").
    if (totals.archetype.isEmpty()) {
        // Rows are replaced in place, not removed, so their number and order stay the same with or
        // without an archetype.
        for (TotalsRow &row : rows)
            row = unavailableRow(row);
    }
    return rows;
}

} // namespace zarno
