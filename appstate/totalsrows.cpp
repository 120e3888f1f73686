#include "appstate/totalsrows.h"

#include "totals/buildtotals.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The players' names of the defense types, in the order of DefenseType.
constexpr std::array<const char16_t *, defenseTypeCount> defenseNames{
    u"Smashing", u"Lethal", u"Fire", u"Cold", u"Energy", u"Negative", u"Psionic", u"Toxic", u"Melee", u"Ranged", u"AoE"};

/// Defense past this line makes most attacks of even-level foes miss as often as they can.
constexpr double defenseMark = 45.0;

/// Up to two decimals, without trailing zeros.
QString shortNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0"_s ? u"0"_s : text;
}

QString perSecondText(double value, const QString &unit)
{
    return QString::number(value, 'f', 2) + u' ' + unit;
}

/// Marks @p row capped where the cap cut it or the figure stands right at the cap.
TotalsRow withCapMarked(TotalsRow row, bool cut)
{
    row.capped = cut || (row.cap > 0.0 && row.value >= row.cap * (1.0 - 1e-9));
    return row;
}

/// A percent row from a fraction of the totals, with its cap and its uncapped figure under @p key.
TotalsRow percentRow(const BuildTotals &totals, const QString &label, const QString &key, double fraction)
{
    TotalsRow row;
    row.label = label;
    row.value = fraction * 100.0;
    row.figure = percentText(row.value);
    row.cap = totals.caps.value(key) * 100.0;
    const auto uncapped = totals.uncapped.constFind(key);
    row.uncappedFigure = uncapped == totals.uncapped.cend() ? row.figure : percentText(*uncapped * 100.0);
    return withCapMarked(row, uncapped != totals.uncapped.cend());
}

/// A rate per second whose cap and uncapped figure are kept as bonuses over the base rate under @p key.
TotalsRow rateRow(const BuildTotals &totals, const QString &label, const QString &key, double bonus, double perSecond, const QString &unit)
{
    TotalsRow row;
    row.label = label;
    row.value = perSecond;
    row.figure = perSecondText(perSecond, unit);
    // perSecond is the base rate times (1 + bonus): the same base turns cap and uncapped into rates.
    const double base = 1.0 + bonus > 0.0 ? perSecond / (1.0 + bonus) : 0.0;
    if (totals.caps.contains(key))
        row.cap = base * (1.0 + totals.caps.value(key));
    const auto uncapped = totals.uncapped.constFind(key);
    row.uncappedFigure = uncapped == totals.uncapped.cend() ? row.figure : perSecondText(base * (1.0 + *uncapped), unit);
    return withCapMarked(row, uncapped != totals.uncapped.cend());
}

TotalsRow absoluteRow(const BuildTotals &totals, const QString &label, const QString &key, double value, const QString &unit)
{
    TotalsRow row;
    row.label = label;
    row.value = value;
    const QString suffix = unit.isEmpty() ? QString() : u' ' + unit;
    row.figure = shortNumber(value) + suffix;
    row.cap = totals.caps.value(key);
    const auto uncapped = totals.uncapped.constFind(key);
    row.uncappedFigure = uncapped == totals.uncapped.cend() ? row.figure : shortNumber(*uncapped) + suffix;
    return withCapMarked(row, uncapped != totals.uncapped.cend());
}

/// A row that shows no figure, no bar and no cap.
TotalsRow unavailableRow(const QString &label)
{
    TotalsRow row;
    row.label = label;
    row.figure = u"\u2014"_s;
    row.uncappedFigure = row.figure;
    row.available = false;
    return row;
}

} // namespace

double TotalsRow::fraction() const
{
    return cap > 0.0 ? std::clamp(value / cap, 0.0, 1.0) : 0.0;
}

QString percentText(double percent)
{
    return shortNumber(percent) + u'%';
}

QList<TotalsRow> totalsRows(const BuildTotals &totals)
{
    QList<TotalsRow> rows;
    for (int type = 0; type < defenseTypeCount; ++type) {
        TotalsRow row
            = percentRow(totals, QString::fromUtf16(defenseNames.at(type)) + u" Defense"_s, u"defense."_s + defenseTypeKey(type), totals.defense.at(type));
        row.mark = defenseMark;
        rows.append(row);
    }
    for (int type = 0; type < damageTypeCount; ++type)
        rows.append(percentRow(
            totals, QString::fromUtf16(defenseNames.at(type)) + u" Resistance"_s, u"resistance."_s + damageTypeKey(type), totals.resistance.at(type)));
    rows.append(percentRow(totals, u"Recharge"_s, u"recharge"_s, totals.recharge));
    rows.append(percentRow(totals, u"Damage"_s, u"damage"_s, totals.damage));
    rows.append(percentRow(totals, u"Accuracy"_s, u"accuracy"_s, totals.accuracy));
    rows.append(percentRow(totals, u"To-Hit"_s, u"toHit"_s, totals.toHit));
    rows.append(absoluteRow(totals, u"Max HP"_s, u"maxHitPoints"_s, totals.maxHitPoints, u"HP"_s));
    rows.append(rateRow(totals, u"Regeneration"_s, u"regeneration"_s, totals.regeneration, totals.regenerationPerSecond, u"HP/s"_s));
    rows.append(rateRow(totals, u"Recovery"_s, u"recovery"_s, totals.recovery, totals.recoveryPerSecond, u"End/s"_s));
    rows.append(absoluteRow(totals, u"Max Endurance"_s, u"maxEndurance"_s, totals.maxEndurance, {}));
    TotalsRow use;
    use.label = u"Endurance Use"_s;
    use.value = totals.enduranceUse;
    use.figure = perSecondText(totals.enduranceUse, u"End/s"_s);
    use.uncappedFigure = use.figure;
    rows.append(use);
    TotalsRow net;
    net.label = u"Net Endurance"_s;
    net.value = totals.netEndurance;
    net.figure = perSecondText(totals.netEndurance, u"End/s"_s);
    net.uncappedFigure = net.figure;
    rows.append(net);
    // Without an archetype there is no base to count from: a figure would only mislead ("-100%", "0 HP").
    if (totals.archetype.isEmpty()) {
        for (TotalsRow &row : rows)
            row = unavailableRow(row.label);
    }
    return rows;
}

} // namespace zarno
